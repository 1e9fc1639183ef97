#pragma once
// The data step to version 2.3. Base course 1 of every work item becomes base
// course 2, and the measurements of a work item that carry the same running
// number in several sheets are merged into the first of them, together with
// the kind texts and layer masks of the sheets they came from; a sheet that
// has been emptied that way is deleted. Runs in time linear in the number of
// measurements (apart from sorting).

#include "core/platform/DaoStatement.h"

#include <QString>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class DaoDatabase;

class UpgradeSheetMerge
{
public:
    explicit UpgradeSheetMerge(DaoDatabase& db);
    // Throws DaoException.
    void Run();

private:
    struct Key
    {
        int32_t sheetId;
        double lfdNr;
    };
    struct Measurement
    {
        Key key;
        QString bemerkungen;
        std::array<double, 5> schicht;
    };
    struct Sheet
    {
        std::array<QString, 3> teilleistung;
        std::array<int, 5> messType;
    };

    void MergeWorkItem(int32_t bauleistungId);
    // Keys of the work item's measurements: sheets by their running number,
    // then measurements by theirs.
    std::vector<Key> LoadKeys(int32_t bauleistungId);
    Measurement ReadMeasurement(const Key& key);
    void LoadSheets(int32_t bauleistungId);
    // Merges b into a; true when a changed.
    static bool MergeValues(Measurement& a, const Measurement& b);
    void MergeSheets(int32_t sheetA, int32_t sheetB);
    void WriteSheetIfChanged(int32_t id, const Sheet& before);
    void DeleteSheetIfEmpty(int32_t id);
    void WriteMeasurement(const Measurement& m);
    void DeleteMeasurement(const Measurement& m);

    DaoDatabase& m_db;
    DaoStatement m_selectKeys;
    DaoStatement m_selectMeasurement;
    DaoStatement m_selectSheets;
    DaoStatement m_updateMeasurement;
    DaoStatement m_deleteMeasurement;
    DaoStatement m_updateSheet;
    DaoStatement m_deleteSheet;
    std::unordered_map<int32_t, Sheet> m_sheets;
    // Measurements of each sheet not yet merged away.
    std::unordered_map<int32_t, int> m_remaining;
    // The sheet merged from last, -1 for none.
    int32_t m_source = -1;
};
