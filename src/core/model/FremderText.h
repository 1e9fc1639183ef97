#pragma once
// Stored texts that a file of the program (Windows-1252) cannot hold, as the
// writer of that file meets them: each text once, with its characters and
// every record and field it stands in, as the user knows them. Such a text
// may stand where the user cannot change it (a row in use, a field without
// an editor), so the writer does not refuse it: it writes each such
// character as its token (ZeichenToken), after the user agreed to the one
// question that names the texts (FremdeTexteFrage). Nothing ever comes back
// from a file as "?".

#include <QHash>
#include <QString>

#include <vector>

// Where a text stands: "Messung Nr. 12 im Aufmaßblatt Nr. 2 der Bauleistung
// \"B 27\"", field "Bemerkungen".
struct FremderOrt
{
    QString satz;
    QString feld;
};

struct FremderText
{
    // The text as stored.
    QString text;
    // Each character the file cannot hold, once (FremdeZeichen).
    std::vector<char32_t> zeichen;
    // The records and fields it stands in, in the order met.
    std::vector<FremderOrt> orte;
};

// The texts of one file, each once, in the order met.
class FremdeTexte
{
public:
    // Where Add noted a place: the caller may name its record later (Ort).
    struct Stelle
    {
        size_t text;
        size_t ort;
    };

    // Notes `text`, which holds characters the file cannot hold, at its
    // record and field; a text met before gets the place added.
    Stelle Add(const QString& text, const QString& satz, const QString& feld);
    FremderOrt& Ort(Stelle stelle) { return m_texte[stelle.text].orte[stelle.ort]; }

    bool IsEmpty() const { return m_texte.empty(); }
    const std::vector<FremderText>& Texte() const { return m_texte; }
    // Every character of all the texts, once, in the order met.
    const std::vector<char32_t>& Zeichen() const { return m_zeichen; }

    // How many characters the question names with their tokens; the rule
    // it states covers the rest.
    static constexpr size_t kGenannteZeichen = 10;

private:
    std::vector<FremderText> m_texte;
    QHash<QString, size_t> m_index;
    std::vector<char32_t> m_zeichen;
};

// The one question (Yes/No) before a file with such texts is written: it
// names every text once (as SichtbarerText shows it) with its characters
// and every record and field it stands in, says what the file holds instead
// of each character and that the stored texts stay as they are. `hinweis`,
// when not empty, is a line of the file's own on what becomes of the
// tokens. However long it grows, the message box shows it all (its text
// scrolls where the screen is too small).
QString FremdeTexteFrage(const FremdeTexte& texte, const QString& hinweis);
