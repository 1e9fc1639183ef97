/*
 * Carries out the 2.3 data step with prepared statements that are made once in the constructor and
 * reused for every work item. Run clears layers 4 and 5 of all measurements and moves the base
 * course fields of every work item. It then passes each work item to MergeWorkItem. That method
 * groups the item's measurements by running number and folds the later members of each group into
 * the first, deleting them. It also merges the texts and masks of their sheets and deletes sheets
 * left without measurements. m_sheets, m_remaining and m_source hold per-item state and are reset
 * in each MergeWorkItem that has something to merge.
 */
#include "core/db/upgrade/UpgradeSheetMerge.h"

#include "core/platform/Clock.h"
#include "core/platform/DaoDatabase.h"

#include <map>

namespace {

const char* const kSource = "UpgradeSheetMerge";

// A measured value that fills an empty one: a thickness, or -1 for "#".
bool IsSet(double value)
{
    return value > 0 || value == -1;
}

} // namespace

UpgradeSheetMerge::UpgradeSheetMerge(DaoDatabase& db)
    : m_db(db)
    , m_selectKeys(db.Handle(),
                   QStringLiteral("SELECT m.Aufmassblatt_ID, m.LfdNr FROM Aufmassblatt a JOIN "
                                  "Messung m ON m.Aufmassblatt_ID = a.Aufmassblatt_ID WHERE "
                                  "a.Bauleistung_ID = ? ORDER BY a.LfdNr, a.Aufmassblatt_ID, "
                                  "m.LfdNr"),
                   kSource)
    , m_selectMeasurement(db.Handle(),
                          QStringLiteral("SELECT Bemerkungen, Schicht1, Schicht2, Schicht3, "
                                         "Schicht4, Schicht5 FROM Messung WHERE "
                                         "Aufmassblatt_ID = ? AND LfdNr = ?"),
                          kSource)
    , m_selectSheets(db.Handle(),
                     QStringLiteral("SELECT Aufmassblatt_ID, Teilleistung1, Teilleistung2, "
                                    "Teilleistung3, MessType1, MessType2, MessType3, MessType4, "
                                    "MessType5 FROM Aufmassblatt WHERE Bauleistung_ID = ?"),
                     kSource)
    , m_updateMeasurement(db.Handle(),
                          QStringLiteral("UPDATE Messung SET Bemerkungen = ?, Schicht1 = ?, "
                                         "Schicht2 = ?, Schicht3 = ?, Schicht4 = ?, Schicht5 = ? "
                                         "WHERE Aufmassblatt_ID = ? AND LfdNr = ?"),
                          kSource)
    , m_deleteMeasurement(
          db.Handle(),
          QStringLiteral("DELETE FROM Messung WHERE Aufmassblatt_ID = ? AND LfdNr = ?"), kSource)
    , m_updateSheet(
          db.Handle(),
          QStringLiteral("UPDATE Aufmassblatt SET Teilleistung1 = ?, Teilleistung2 = ?, "
                         "Teilleistung3 = ?, MessType1 = ?, MessType2 = ?, MessType3 = ?, "
                         "MessType4 = ?, MessType5 = ?, geaendert_am = ? "
                         "WHERE Aufmassblatt_ID = ?"),
          kSource)
    , m_deleteSheet(db.Handle(),
                    QStringLiteral("DELETE FROM Aufmassblatt WHERE Aufmassblatt_ID = ?"), kSource)
{
}

void UpgradeSheetMerge::Run()
{
    // Rows without values (NULL, read as 0) are left as they are, so a large
    // table is not rewritten for nothing.
    m_db.Execute(QStringLiteral(
        "UPDATE Messung SET Schicht4 = 0, Schicht5 = 0 WHERE Schicht4 <> 0 OR Schicht5 <> 0"));
    // The braces end this select before the update below writes the same table.
    std::vector<int32_t> workItems;
    {
        DaoStatement select(m_db.Handle(),
                            QStringLiteral("SELECT Bauleistung_ID FROM Bauleistung ORDER BY "
                                           "Bauleistung_ID"),
                            kSource);
        while (select.Step())
            workItems.push_back(static_cast<int32_t>(select.ColumnInt64(0)));
    }
    // COALESCE turns NULL into 0, so a work item without base course 1 gets zeros in base course
    // 2. Base course 1 and the foundation fields are zeroed on every row.
    m_db.Execute(QStringLiteral(
        "UPDATE Bauleistung SET Tragschicht2_ID = COALESCE(Tragschicht_ID, 0), "
        "AD_Tragschicht2 = COALESCE(AD_Tragschicht, 0), "
        "Soll_Tragschicht2 = COALESCE(Soll_Tragschicht, 0), Tragschicht_ID = 0, "
        "Soll_Tragschicht = 0, Fundschicht_ID = 0, AD_Fundchicht = 0, Soll_Fundschicht = 0"));
    for (const int32_t id : workItems)
        MergeWorkItem(id);
}

void UpgradeSheetMerge::MergeWorkItem(int32_t bauleistungId)
{
    const std::vector<Key> keys = LoadKeys(bauleistungId);
    // Measurements with one running number, in list order: the first takes
    // in the others. Groups are merged in the order of their first member.
    std::map<double, size_t> groupOf;
    std::vector<std::vector<size_t>> groups;
    for (size_t i = 0; i < keys.size(); ++i) {
        // try_emplace keeps the first group index found for each running number. Keys (7,1),
        // (7,2), (9,1), (9,3) give groups [0,2], [1] and [3].
        const auto [it, added] = groupOf.try_emplace(keys[i].lfdNr, groups.size());
        if (added)
            groups.emplace_back();
        groups[it->second].push_back(i);
    }
    // As many groups as keys means that no running number repeats, so the item's sheets are never
    // loaded.
    if (groups.size() == keys.size())
        return;
    LoadSheets(bauleistungId);
    m_remaining.clear();
    // Counts the measurements of each sheet; in the example, sheets 7 and 9 both start at 2.
    for (const Key& key : keys)
        ++m_remaining[key.sheetId];
    m_source = -1;
    // Groups of one are skipped. For group [0,2], a is (7,1) and b is (9,1). b's values go into a
    // and b is deleted. Sheet 9 is merged into sheet 7 and becomes m_source, and its count drops
    // to 1, so sheet 9 survives the final check.
    for (const std::vector<size_t>& group : groups) {
        if (group.size() < 2)
            continue;
        Measurement a = ReadMeasurement(keys[group.front()]);
        for (size_t k = 1; k < group.size(); ++k) {
            const Measurement b = ReadMeasurement(keys[group[k]]);
            if (MergeValues(a, b))
                WriteMeasurement(a);
            DeleteMeasurement(b);
            const int32_t sheetB = b.key.sheetId;
            // When b comes from a different sheet than the last one merged from, that last sheet
            // is deleted if it has no measurements left. b's sheet is then merged into a's sheet.
            if (sheetB != m_source) {
                if (m_source != -1)
                    DeleteSheetIfEmpty(m_source);
                MergeSheets(a.key.sheetId, sheetB);
                m_source = sheetB;
            }
            --m_remaining[sheetB];
        }
    }
    // The last source is checked here, because the loop checks a source only when a new one
    // replaces it.
    if (m_source != -1)
        DeleteSheetIfEmpty(m_source);
}

std::vector<UpgradeSheetMerge::Key> UpgradeSheetMerge::LoadKeys(int32_t bauleistungId)
{
    DaoStatementRun run(m_selectKeys);
    m_selectKeys.Bind(1, bauleistungId);
    std::vector<Key> keys;
    while (m_selectKeys.Step())
        keys.push_back(
            {static_cast<int32_t>(m_selectKeys.ColumnInt64(0)), m_selectKeys.ColumnDouble(1)});
    return keys;
}

UpgradeSheetMerge::Measurement UpgradeSheetMerge::ReadMeasurement(const Key& key)
{
    DaoStatementRun run(m_selectMeasurement);
    m_selectMeasurement.Bind(1, key.sheetId);
    m_selectMeasurement.Bind(2, key.lfdNr);
    // A key with no matching row yields empty remarks and zero layers.
    Measurement m{key, {}, {}};
    if (m_selectMeasurement.Step()) {
        m.bemerkungen = m_selectMeasurement.ColumnText(0);
        for (int k = 0; k < 5; ++k)
            m.schicht[k] = m_selectMeasurement.ColumnDouble(1 + k);
    }
    return m;
}

void UpgradeSheetMerge::LoadSheets(int32_t bauleistungId)
{
    DaoStatementRun run(m_selectSheets);
    m_selectSheets.Bind(1, bauleistungId);
    m_sheets.clear();
    while (m_selectSheets.Step()) {
        Sheet sheet;
        for (int k = 0; k < 3; ++k)
            sheet.teilleistung[k] = m_selectSheets.ColumnText(1 + k);
        for (int k = 0; k < 5; ++k)
            sheet.messType[k] = static_cast<int>(m_selectSheets.ColumnInt64(4 + k));
        m_sheets.emplace(static_cast<int32_t>(m_selectSheets.ColumnInt64(0)), std::move(sheet));
    }
}

bool UpgradeSheetMerge::MergeValues(Measurement& a, const Measurement& b)
{
    bool changed = false;
    for (size_t k = 0; k < a.schicht.size(); ++k) {
        // Only empty (0) slots are filled, so a {0, 4, 0} and b {3, 5, -1} give a {3, 4, -1}.
        // Remarks "x" and "y" give "x y"; equal remarks are not repeated.
        if (a.schicht[k] == 0 && IsSet(b.schicht[k])) {
            a.schicht[k] = b.schicht[k];
            changed = true;
        }
    }
    if (!b.bemerkungen.isEmpty() && b.bemerkungen != a.bemerkungen) {
        a.bemerkungen += u' ' + b.bemerkungen;
        changed = true;
    }
    return changed;
}

void UpgradeSheetMerge::MergeSheets(int32_t sheetA, int32_t sheetB)
{
    Sheet& sa = m_sheets[sheetA];
    Sheet& sb = m_sheets[sheetB];
    const Sheet beforeA = sa;
    const Sheet beforeB = sb;
    // Bits 1, 2 and 8 record whether b has its first, second and third text. For b texts ["A", "",
    // "C"] the mask is 9, so A and C are appended to a's first and third texts, and a's first and
    // third masks are set to 9.
    const int mask = (sb.teilleistung[0].isEmpty() ? 0 : 1) + (sb.teilleistung[1].isEmpty() ? 0 : 2)
                     + (sb.teilleistung[2].isEmpty() ? 0 : 8);
    for (size_t k = 0; k < 3; ++k) {
        if (sb.teilleistung[k].isEmpty())
            continue;
        sa.teilleistung[k] += sb.teilleistung[k];
        sb.teilleistung[k].clear();
        sa.messType[k] = mask;
    }
    // Clears bit 1 in the second and third masks when a's first mask is 0, and clears bit 2 in the
    // third when the second is 0. Only the first three of the five masks are touched.
    if (sa.messType[0] == 0) {
        sa.messType[1] &= ~1;
        sa.messType[2] &= ~1;
    }
    if (sa.messType[1] == 0)
        sa.messType[2] &= ~2;
    for (size_t k = 0; k < 3; ++k)
        sb.messType[k] = 0;
    WriteSheetIfChanged(sheetA, beforeA);
    WriteSheetIfChanged(sheetB, beforeB);
}

void UpgradeSheetMerge::WriteSheetIfChanged(int32_t id, const Sheet& before)
{
    const Sheet& sheet = m_sheets[id];
    // Comparing with the copy taken before the merge skips the UPDATE, and the new geaendert_am,
    // for a sheet that did not change.
    if (sheet.teilleistung == before.teilleistung && sheet.messType == before.messType)
        return;
    DaoStatementRun run(m_updateSheet);
    for (int k = 0; k < 3; ++k)
        m_updateSheet.Bind(1 + k, sheet.teilleistung[k]);
    for (int k = 0; k < 5; ++k)
        m_updateSheet.Bind(4 + k, int32_t{sheet.messType[k]});
    m_updateSheet.Bind(9, int64_t{CurrentTime()});
    m_updateSheet.Bind(10, id);
    m_updateSheet.Step();
}

void UpgradeSheetMerge::DeleteSheetIfEmpty(int32_t id)
{
    // A sheet is deleted only when every measurement it held in this work item has been merged
    // away.
    if (m_remaining[id] != 0)
        return;
    DaoStatementRun run(m_deleteSheet);
    m_deleteSheet.Bind(1, id);
    m_deleteSheet.Step();
}

void UpgradeSheetMerge::WriteMeasurement(const Measurement& m)
{
    DaoStatementRun run(m_updateMeasurement);
    m_updateMeasurement.Bind(1, m.bemerkungen);
    for (int k = 0; k < 5; ++k)
        m_updateMeasurement.Bind(2 + k, m.schicht[k]);
    m_updateMeasurement.Bind(7, m.key.sheetId);
    m_updateMeasurement.Bind(8, m.key.lfdNr);
    m_updateMeasurement.Step();
}

void UpgradeSheetMerge::DeleteMeasurement(const Measurement& m)
{
    DaoStatementRun run(m_deleteMeasurement);
    m_deleteMeasurement.Bind(1, m.key.sheetId);
    m_deleteMeasurement.Bind(2, m.key.lfdNr);
    m_deleteMeasurement.Step();
}
