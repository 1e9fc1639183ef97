/*
 * Loads only each line's first field into the box, while values are looked up in the file itself
 * rather than in the box. GetValue reads the file line for an entry's text, and FindValue scans
 * every entry in order. AddEntry puts the joined fields at the start of the section.
 */
#include "gui/controls/CFileComboBoxEx.h"

#include "core/platform/MessageBox.h"

bool CFileComboBoxEx::LoadEntries()
{
    return LoadShownTexts(true);
}

QString CFileComboBoxEx::GetValue(int index) const
{
    return GetValueOfText(itemText(index));
}

QString CFileComboBoxEx::GetValueOfText(const QString& text) const
{
    return FileComboSection::ValueOfText(m_datei, text);
}

int CFileComboBoxEx::FindValue(const QString& value) const
{
    for (int i = 0; i < count(); ++i)
        if (GetValue(i) == value)
            return i;
    return -1;
}

QString CFileComboBoxEx::GetLine(const QString& text) const
{
    return FileComboSection::LineStartingWith(m_datei, text);
}

bool CFileComboBoxEx::AddEntryValue(const QString& text, const QString& value, bool allowPresent)
{
    return AddEntry(QStringList{text, value}, allowPresent);
}

bool CFileComboBoxEx::AddEntry(const QStringList& fields, bool allowPresent)
{
    // An empty field list gives an empty text as the first field.
    const QString text = fields.value(0);
    const int added = AddToList(text);
    if (added == -1) {
        ShowMessage(QStringLiteral("Fehler beim Einlesen der ListBox-Einträge"), MsgIcon::Stop);
        return false;
    }
    if (added == -3) {
        if (!allowPresent)
            return false;
        // One line per text: a second one would stop every later load.
        m_section.RemoveEntries(m_datei, text);
        // The box keeps its existing entry but takes the new spelling of the text, since the match
        // ignored letter case.
        setItemText(findText(text.trimmed(), Qt::MatchFixedString), text.trimmed());
    }
    m_section.PrependEntry(m_datei, fields.join(QLatin1Char(';')));
    return SaveFile();
}
