#pragma once
// A named section of a text file that keeps the entries of a file combo box,
// so that texts typed once are offered again. The section runs from the
// first line that begins with "[**BEGIN <name>**]" (so text after it on that
// line does not matter) to the line that is exactly "[**END <name>**]"; the
// rest of the file is left as it is. An entry line holds the entry's text,
// or its fields joined by ";" with the text shown first.

#include <QString>
#include <QStringList>

class CDatei;

class FileComboSection
{
public:
    explicit FileComboSection(QString name = {}) : m_strName(std::move(name)) {}

    QString BeginLine() const;
    QString EndLine() const;

    // The entry lines in file order, up to the END line or the end of the
    // file. A file without the BEGIN line, or one that ends with it, gives
    // one empty entry, as the combo boxes have always loaded it.
    QStringList EntryLines(const CDatei& file) const;
    // Puts the line before the END line, or appends the whole section with
    // it when the file has no END line.
    void AppendEntry(CDatei& file, const QString& line) const;
    // Puts the line right after the BEGIN line, or appends the whole section
    // with it when the file has no BEGIN line.
    void PrependEntry(CDatei& file, const QString& line) const;
    // Removes the section's entry lines whose shown text equals `text`, both
    // trimmed, ignoring letter case (what the combo boxes count as the same entry).
    void RemoveEntries(CDatei& file, const QString& text) const;

    // The text shown for an entry line: its first ";" field.
    static QString ShownText(const QString& line);
    // The first line of the whole file that begins with the text (any
    // section); empty when none does.
    static QString LineStartingWith(const CDatei& file, const QString& text);
    // The second field of the first line of the whole file that begins with
    // the text followed by ";"; empty when there is none.
    static QString ValueOfText(const CDatei& file, const QString& text);

private:
    // Index of the BEGIN line, -1 when missing.
    qsizetype BeginIndex(const CDatei& file) const;
    // Index of the END line after `from`, -1 when missing.
    qsizetype EndIndex(const CDatei& file, qsizetype from) const;
    void AppendSection(CDatei& file, const QString& line) const;

    QString m_strName;
};
