#pragma once
// Stored texts that a file of the program (Windows-1252) cannot hold, as the
// writer of that file meets them: each with its record and field as the
// user knows them and its characters. Such a text may stand where the user
// cannot change it (a row in use, a field without an editor), so the writer
// does not refuse it: it writes each such character as its token
// (ZeichenToken), after the user agreed to the one question that names the
// texts (FremdeTexteFrage). Nothing ever comes back from a file as "?".

#include <QString>

#include <vector>

struct FremderText
{
    // "Messung Nr. 12 im Aufmaßblatt Nr. 2 der Bauleistung \"B 27\"".
    QString satz;
    // "Bemerkungen".
    QString feld;
    // Each character the file cannot hold, once (FremdeZeichen).
    std::vector<char32_t> zeichen;
};

// The texts of one file: the first ones with their records, all of them
// counted, every character among them once.
class FremdeTexte
{
public:
    // How many texts the question names one by one.
    static constexpr size_t kGenannt = 10;

    // Notes a text with its characters. True when it is one of the texts
    // named (Genannte()), whose record the caller may describe later.
    bool Add(const QString& satz, const QString& feld, const std::vector<char32_t>& zeichen);

    bool IsEmpty() const { return m_anzahl == 0; }
    int Anzahl() const { return m_anzahl; }
    std::vector<FremderText>& Genannte() { return m_genannte; }
    const std::vector<FremderText>& Genannte() const { return m_genannte; }
    // Every character of all the texts, once, in the order met.
    const std::vector<char32_t>& Zeichen() const { return m_zeichen; }

private:
    std::vector<FremderText> m_genannte;
    std::vector<char32_t> m_zeichen;
    int m_anzahl = 0;
};

// The one question (Yes/No) before a file with such texts is written: it
// names the texts (record, field, characters; past the first ten their
// count), says what the file holds instead of each character and that the
// stored texts stay as they are. `hinweis`, when not empty, is a line of
// the file's own on what becomes of the tokens.
QString FremdeTexteFrage(const FremdeTexte& texte, const QString& hinweis);
