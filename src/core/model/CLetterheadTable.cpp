/*
 * Reads the preset rows of Briefkopf.txt through CDatei and keeps the rows that pass IsValidRow,
 * up to kMaxRows. SetCurrent then copies the fields of the chosen row into the current letterhead.
 * Load first resets the whole object, so any early return leaves the defaults.
 */
#include "core/model/CLetterheadTable.h"

#include "core/model/CCsvZeile.h"
#include "core/model/CDatei.h"
#include "core/platform/Settings.h"

#include <QDir>

namespace {

constexpr int kFields = 6;

bool IsValidSize(int size)
{
    return size >= 1 && size <= 99;
}

} // namespace

bool CLetterheadTable::IsValidRow(const QString& row)
{
    const CCsvZeile line(row);
    // CountChar gives the number of fields. "c;a;b;12;12;Arial" has six and passes, and a missing
    // or zero size fails IsValidSize.
    return line.CountChar(u';') >= kFields && IsValidSize(line.GetInt(3)) && IsValidSize(line.GetInt(4));
}

void CLetterheadTable::Load(const QString& folder)
{
    *this = CLetterheadTable();
    CDatei file;
    if (!file.LoadFile(QDir(folder).filePath(QStringLiteral("Briefkopf.txt"))))
        return;
    for (const QString& row : file.Lines()) {
        // Only kept rows count toward the limit; a skipped row takes no place.
        if (m_presets.size() == kMaxRows)
            break;
        if (IsValidRow(row))
            m_presets.append(row);
    }
    if (m_presets.isEmpty())
        return;

    const QString code = OpenSettings()->value(QStringLiteral("Letterhead/Code")).toString();
    for (const QString& row : std::as_const(m_presets)) {
        // The stored code is compared exactly, case and blanks included.
        if (CCsvZeile(row).GetField(0) == code) {
            SetCurrent(row);
            return;
        }
    }
    SetCurrent(m_presets.front());
}

void CLetterheadTable::SetCurrent(const QString& row)
{
    const CCsvZeile line(row);
    m_strCode = line.GetField(0);
    m_strLine1 = line.GetField(1);
    m_strLine2 = line.GetField(2);
    m_nSize1 = line.GetInt(3);
    m_nSize2 = line.GetInt(4);
    // Only the font is trimmed; the two text lines keep their blanks, as the row format requires.
    m_strFont = line.GetField(5).trimmed();
}
