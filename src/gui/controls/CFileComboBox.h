#pragma once
// A combo box whose entries live in a named section of a text file, so that
// texts once entered are offered again. Entries are unique ignoring letter
// case; an added entry goes to the end of its section and the whole file is
// written back at once (a failed write leaves the old file as it was).
//
// Use: Open(file, section) to load; AddEntry(text) to remember a text.

#include "core/model/CDatei.h"
#include "core/model/FileComboSection.h"

#include <QComboBox>

class CFileComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    // Takes the file and section and loads the entries (LoadEntries).
    bool Open(const QString& fileName, const QString& section);

    // Reads the file and shows the section's entries in place of the present
    // ones. False without a message when the file cannot be read; false
    // after "Fehler beim Einlesen der ListBox-Einträge" when an entry is
    // there twice, the entries before it staying.
    virtual bool LoadEntries();
    // Adds the text to the box and to the end of the section, then writes
    // the file; false without a message when it is there already, after
    // "Fehler beim Hinzufügen der ListBox-Einträge" when the box takes no
    // more entries, and when the file cannot be written.
    virtual bool AddEntry(const QString& text);

    // Appends the trimmed text unless an entry equal to it, ignoring letter
    // case, is there: the new index, -3 when it is there, -1 when the box
    // takes no more entries (its maxCount).
    int AddToList(const QString& text);
    bool Contains(const QString& text) const;
    bool SaveFile();

protected:
    // Loads with each line's shown text (its first ";" field) or the whole line.
    bool LoadShownTexts(bool firstFieldOnly);

    CDatei m_datei;
    FileComboSection m_section;
};
