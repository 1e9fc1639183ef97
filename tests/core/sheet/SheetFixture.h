#pragma once
// A project and work item with one measurement sheet on an open test database: stations
// 0 + 000 to 0 + 200 every 50 m, positions "li;mi;re", surface, binder and
// base course 1, and helpers to add measurements, points, objects and
// further sheets, and to read back what the sheet holds.

#include "core/db/WritesFixture.h"
#include "core/evaluation/CMessung.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/LZAList.h"

#include <array>
#include <vector>

// The rows of the fixture on any open database (also an application's).
namespace SheetRows {
inline constexpr int32_t kWorkItem = 1;
inline constexpr int32_t kSheet = 1;

// The project, the scheme, the work item and sheet 1, which become the
// current selection.
void Create(CDb& db);
// A measurement of sheet `sheet` with its measuring point.
void AddMessung(CDb& db, int32_t sheet, float lfdNr, float station, const QString& lza,
                const std::array<float, 5>& werte, const QString& bemerkung = {});
void AddSheet(CDb& db, int32_t id, int16_t lfdNr, float anfang, float ende);
void AddObjekt(CDb& db, int16_t lfdNr, float anfang, const QString& name);
} // namespace SheetRows

class SheetFixture : public WritesFixture
{
protected:
    static constexpr int32_t kWorkItem = SheetRows::kWorkItem;
    static constexpr int32_t kSheet = SheetRows::kSheet;

    void SetUp() override;

    void AddMessung(int32_t sheet, float lfdNr, float station, const QString& lza,
                    const std::array<float, 5>& werte, const QString& bemerkung = {})
    {
        SheetRows::AddMessung(m_db, sheet, lfdNr, station, lza, werte, bemerkung);
    }
    void AddSheet(int32_t id, int16_t lfdNr, float anfang, float ende)
    {
        SheetRows::AddSheet(m_db, id, lfdNr, anfang, ende);
    }
    void AddObjekt(int16_t lfdNr, float anfang, const QString& name)
    {
        SheetRows::AddObjekt(m_db, lfdNr, anfang, name);
    }
    // A billing area of the work item over the points von to bis.
    void AddAbrBereich(int16_t id, float von, float bis);
    // "von-bis" of each billing area of the work item, by id.
    QStringList AbrBereiche();

    // The work item, sheet and scheme as the view reads them.
    CBauleistung ReadBauleistung();
    CAufmassblatt ReadSheet(int32_t id = kSheet);
    LZAList ReadLza();
    // The sheet's measurements with their points, in running-number order.
    std::vector<CMessung> ReadMessungen(int32_t sheet = kSheet);
    // "LfdNr station lza values|remark" per measurement, for comparisons.
    QStringList MessungTexts(int32_t sheet = kSheet);
};
