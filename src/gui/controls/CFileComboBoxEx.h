#pragma once
// A file combo box whose entry lines hold several ";"-separated fields, the
// first one shown; the second is the entry's value. A new entry goes to the
// start of its section; adding a text that is there (when allowed) replaces
// its line, so the newest value counts.

#include "gui/controls/CFileComboBox.h"

#include <QStringList>

class CFileComboBoxEx : public CFileComboBox
{
    Q_OBJECT

public:
    using CFileComboBox::CFileComboBox;
    using CFileComboBox::AddEntry;

    bool LoadEntries() override;

    // The value of entry `index`: the second field of the first line of the
    // whole file that begins with the entry's text and ";" (empty when none).
    QString GetValue(int index) const;
    QString GetValueOfText(const QString& text) const;
    // The first entry whose value equals `value`, -1 when none.
    int FindValue(const QString& value) const;
    // The first line of the file that begins with the text.
    QString GetLine(const QString& text) const;

    // Adds the line "text;value" (AddEntry of the two fields).
    bool AddEntryValue(const QString& text, const QString& value, bool allowPresent);
    // Adds the fields as one line at the start of the section and writes the
    // file. A first field already shown gives false without a message unless
    // allowPresent, which replaces its line. False after "Fehler beim
    // Einlesen der ListBox-Einträge" when the box takes no more entries, and
    // when the file cannot be written.
    bool AddEntry(const QStringList& fields, bool allowPresent);
};
