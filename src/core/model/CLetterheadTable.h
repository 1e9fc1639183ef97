#pragma once
// The preset letterheads of the installation and the current one, whose two
// lines head every report. Presets are the rows of "Briefkopf.txt" in the
// program folder; the settings name the current one by its code.
//
// Row format (Windows-1252, one preset a line, at most 99 are kept):
//     code;line 1;line 2;size 1;size 2;font of line 1
// Sizes are points from 1 to 99; blanks around a line belong to it; line 2
// may be empty. Rows with fewer than six fields or a size outside 1 to 99
// are skipped.

#include <QString>
#include <QStringList>

class CLetterheadTable
{
public:
    static constexpr int kMaxRows = 99;

    // No presets, both sizes 18, every text empty.
    CLetterheadTable() = default;

    // Reads the presets from "Briefkopf.txt" in folder and makes current
    // the row whose code the setting "Letterhead"/"Code" names, else the
    // first. A missing file leaves no presets and an empty letterhead.
    void Load(const QString& folder);

    const QStringList& GetPresets() const { return m_presets; }

    QString GetCode() const { return m_strCode; }
    QString GetFont() const { return m_strFont; }
    int GetSize1() const { return m_nSize1; }
    int GetSize2() const { return m_nSize2; }
    QString GetLine1() const { return m_strLine1; }
    QString GetLine2() const { return m_strLine2; }

private:
    static bool IsValidRow(const QString& row);
    void SetCurrent(const QString& row);

    QStringList m_presets;
    QString m_strCode;
    QString m_strFont;
    int m_nSize1 = 18;
    int m_nSize2 = 18;
    QString m_strLine1;
    QString m_strLine2;
};
