/*
 * Keeps the combo box and its file section in step. Open stores the file and section, then loads.
 * LoadShownTexts clears the box, reads the file and adds each entry line through AddToList.
 * AddEntry adds to the box before it appends to the section and writes the file.
 */
#include "gui/controls/CFileComboBox.h"

#include "core/platform/MessageBox.h"

bool CFileComboBox::Open(const QString& fileName, const QString& section)
{
    m_datei.SetFileName(fileName);
    m_section = FileComboSection(section);
    return LoadEntries();
}

bool CFileComboBox::LoadEntries()
{
    return LoadShownTexts(false);
}

bool CFileComboBox::LoadShownTexts(bool firstFieldOnly)
{
    clear();
    if (!m_datei.Load())
        return false;
    for (const QString& line : m_section.EntryLines(m_datei)) {
        // Any negative result stops the load, the duplicate's -3 as well as -1.
        if (AddToList(firstFieldOnly ? FileComboSection::ShownText(line) : line) < 0) {
            ShowMessage(QStringLiteral("Fehler beim Einlesen der ListBox-Einträge"), MsgIcon::Stop);
            return false;
        }
    }
    return true;
}

bool CFileComboBox::AddEntry(const QString& text)
{
    const int added = AddToList(text);
    if (added == -3)
        return false;
    if (added < 0) {
        ShowMessage(QStringLiteral("Fehler beim Hinzufügen der ListBox-Einträge"), MsgIcon::Stop);
        return false;
    }
    m_section.AppendEntry(m_datei, text);
    return SaveFile();
}

int CFileComboBox::AddToList(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (Contains(trimmed))
        return -3;
    const int before = count();
    addItem(trimmed);
    // An unchanged count means addItem refused the text, as it does once the box holds maxCount
    // entries.
    return count() > before ? count() - 1 : -1;
}

bool CFileComboBox::Contains(const QString& text) const
{
    // A fixed-string match ignores letter case.
    return findText(text.trimmed(), Qt::MatchFixedString) >= 0;
}

bool CFileComboBox::SaveFile()
{
    return m_datei.Save();
}
