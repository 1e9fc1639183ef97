/*
 * Locates, reads and edits one named section among a CDatei's lines, keeping no state but the
 * section name. BeginIndex finds the first line that starts with the BEGIN marker, and EndIndex
 * finds the exact END line from there. The entry methods read or insert between those two lines
 * through CDatei's AddLine, InsertLineAt and RemoveLineAt. The static helpers search the whole
 * file by line prefix, ignoring sections.
 */
#include "core/model/FileComboSection.h"

#include "core/model/CDatei.h"
#include "core/model/CStringEx.h"

#include <algorithm>

QString FileComboSection::BeginLine() const
{
    return QStringLiteral("[**BEGIN ") + m_strName + QStringLiteral("**]");
}

QString FileComboSection::EndLine() const
{
    return QStringLiteral("[**END ") + m_strName + QStringLiteral("**]");
}

qsizetype FileComboSection::BeginIndex(const CDatei& file) const
{
    const QStringList& lines = file.Lines();
    const QString begin = BeginLine();
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(begin))
            return i;
    return -1;
}

qsizetype FileComboSection::EndIndex(const CDatei& file, qsizetype from) const
{
    const QStringList& lines = file.Lines();
    const QString end = EndLine();
    // When BeginIndex gives -1, it is clamped to 0 here, so the search then starts at the first
    // line of the file.
    for (qsizetype i = std::max<qsizetype>(from, 0); i < lines.size(); ++i)
        if (lines.at(i) == end)
            return i;
    return -1;
}

QStringList FileComboSection::EntryLines(const CDatei& file) const
{
    const QStringList& lines = file.Lines();
    const qsizetype begin = BeginIndex(file);
    // A section whose END line directly follows BEGIN gives an empty list, unlike the one empty
    // entry returned here.
    if (begin < 0 || begin + 1 >= lines.size())
        return {QString()};
    QStringList entries;
    const QString end = EndLine();
    for (qsizetype i = begin + 1; i < lines.size() && lines.at(i) != end; ++i)
        entries << lines.at(i);
    return entries;
}

void FileComboSection::AppendSection(CDatei& file, const QString& line) const
{
    file.AddLine(BeginLine());
    file.AddLine(line);
    file.AddLine(EndLine());
}

void FileComboSection::AppendEntry(CDatei& file, const QString& line) const
{
    const qsizetype end = EndIndex(file, BeginIndex(file));
    if (end < 0)
        AppendSection(file, line);
    else
        file.InsertLineAt(end, line);
}

void FileComboSection::PrependEntry(CDatei& file, const QString& line) const
{
    const qsizetype begin = BeginIndex(file);
    if (begin < 0)
        AppendSection(file, line);
    else
        file.InsertLineAt(begin + 1, line);
}

void FileComboSection::RemoveEntries(CDatei& file, const QString& text) const
{
    const qsizetype begin = BeginIndex(file);
    if (begin < 0)
        return;
    const QString wanted = text.trimmed();
    const QString end = EndLine();
    // The index only advances when a line stays, because removing a line shifts the next one into
    // position i; the size is read again on each pass.
    for (qsizetype i = begin + 1; i < file.Lines().size() && file.Lines().at(i) != end;) {
        if (ShownText(file.Lines().at(i)).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            file.RemoveLineAt(i);
        else
            ++i;
    }
}

QString FileComboSection::ShownText(const QString& line)
{
    return CStringEx(line).GetFieldByChar(QLatin1Char(';'), 0);
}

QString FileComboSection::LineStartingWith(const CDatei& file, const QString& text)
{
    for (const QString& line : file.Lines())
        if (line.startsWith(text))
            return line;
    return {};
}

QString FileComboSection::ValueOfText(const CDatei& file, const QString& text)
{
    // The added ";" makes the text match a whole first field: for "Abc", a line "Abcd;5" does not
    // match, while a line "Abc;5" does.
    const QString line = LineStartingWith(file, text + QLatin1Char(';'));
    return CStringEx(line).GetFieldByChar(QLatin1Char(';'), 1);
}
