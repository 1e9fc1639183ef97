/*
 * Holds the upgrade ladder as one constant table and tells each pass where it enters that table.
 * Each rung gives the stored numbers that enter the structure chain and the data chain at that
 * rung. It also gives the step for each chain (nullptr for none) and the version and date the rung
 * leads to. The runner walks from the entry index to the end of the table, so the row order is the
 * order in which the steps run. ProgressText and RungDate turn a rung's version fields into the
 * progress line and into the date for the version row.
 */
#include "core/db/upgrade/UpgradeLadder.h"

#include "core/db/upgrade/BuiltInRows.h"
#include "core/db/upgrade/UpgradeSteps.h"

namespace {

using S = UpgradeSteps;

// Tables and columns of version 1.5 are created whatever the one before did.
bool Structure15(S& s)
{
    s.u03.CreateTableMessmethode();
    s.u03.CreateTableOrt();
    s.u03.AddFields();
    return true;
}

// Rows must stay in ascending version order, because a pass runs every rung after its entry. The
// two entry ranges can differ. Stored 16 enters the data chain at the 1.7 rung (15 to 16) but
// enters the structure chain one rung later (16 to 17). Only the last rung takes its version and
// date from BuiltInRows, so a data pass that completes ends on that version.
constexpr UpgradeRung kRungs[] = {
    {10, 11, [](S& s) { return s.u01.AddStationFields(); }, 10, 11,
     [](S& s) { return s.u01.Update(); }, "1.2", 11, 10, 1999, false},
    {12, 12, [](S& s) { return s.u02.AddEigeneDefField(); }, 12, 12,
     [](S& s) { return s.u02.Update(); }, "1.4", 23, 6, 2000, false},
    {14, 14, Structure15, 14, 14, [](S& s) { return s.u03.Update(); }, "1.5", 14, 5,
     2006, false},
    {15, 15, [](S& s) { return s.u05.AddDefZTVTField(); }, 15, 16,
     [](S& s) { return s.u05.Update(); }, "1.7", 25, 10, 2009, true},
    {16, 17, [](S& s) { return s.u07.Struct18(); }, 17, 17,
     [](S& s) { return s.u07.Update18(); }, "1.8", 15, 7, 2013, true},
    {18, 18, [](S& s) { return s.u07.Struct19(); }, 18, 18, nullptr, "1.9", 15, 8, 2013,
     true},
    {19, 19, [](S& s) { return s.u07.Struct20(); }, 19, 19,
     [](S& s) { return s.u07.Update20(); }, "2.0", 20, 8, 2013, true},
    {20, 20, [](S& s) { return s.u07.Struct21(); }, 20, 20,
     [](S& s) { return s.u07.Update21(); }, "2.1", 14, 10, 2013, true},
    {21, 21, [](S& s) { return s.u07.Struct22(); }, 21, 21,
     [](S& s) { return s.u07.Update22(); }, "2.2", 4, 11, 2013, true},
    {22, 22, [](S& s) { return s.u07.Struct23(); }, 22, 22,
     [](S& s) { return s.u07.Update23(); }, "2.3", 20, 11, 2013, true},
    {23, 23, [](S& s) { return s.u07.Struct24(); }, 23, 23, nullptr, "2.4", 3, 2, 2014,
     true},
    {24, 24, [](S& s) { return s.u07.Struct25(); }, 24, 24,
     [](S& s) { return s.u07.Update25(); }, "2.5", 31, 3, 2014, true},
    {25, 25, [](S& s) { return s.u07.Struct26(); }, 25, 25,
     [](S& s) { return s.u07.Update26(); }, "2.6", 22, 4, 2014, true},
    {26, 26, [](S& s) { return s.u07.Struct27(); }, 26, 26, nullptr, "2.7", 22, 5, 2014,
     true},
    {27, 27, [](S& s) { return s.u07.Struct28(); }, 27, 27, nullptr, "2.8", 8, 10, 2014,
     true},
    {28, 28, nullptr, 28, 28, nullptr, "2.9", 9, 4, 2015, true},
    {29, 29, [](S& s) { return s.u07.Struct30(); }, 29, 29, nullptr, "3.0", 21, 6, 2016,
     true},
    {30, 30, [](S& s) { return s.u07.Struct31(); }, 30, 30, nullptr, "3.1", 15, 8, 2016,
     true},
    {31, 31, nullptr, 31, 31, [](S& s) { return s.u07.Update32(); }, "3.2", 19, 1, 2017,
     true},
    {32, 32, nullptr, 32, 32, [](S& s) { return s.u07.Update33(); }, "3.3", 19, 4, 2017,
     true},
    {33, 33, [](S& s) { return s.u07.Struct34(); }, 33, 33, nullptr, "3.4", 23, 8, 2017,
     true},
    {34, 34, [](S& s) { return s.u07.Struct35(); }, 34, 34,
     [](S& s) { return s.u07.Update35(); }, "3.5", 5, 9, 2018, true},
    {35, 35, [](S& s) { return s.u07.Struct36(); }, 35, 35, nullptr, "3.6", 5, 8, 2019,
     true},
    {36, 36, [](S& s) { return s.u07.Struct37(); }, 36, 36, nullptr, "3.7", 14, 2, 2020,
     true},
    {37, 37, [](S& s) { return s.u07.Struct38(); }, 37, 37, nullptr, "3.8", 20, 7, 2020,
     true},
    {38, 39, [](S& s) { return s.u07.Struct40(); }, 38, 39,
     [](S& s) { return s.u07.Update40(); }, BuiltInRows::kCurrentVersion,
     BuiltInRows::kCurrentVersionDay, BuiltInRows::kCurrentVersionMonth,
     BuiltInRows::kCurrentVersionYear, true},
};

} // namespace

std::span<const UpgradeRung> UpgradeLadderRungs()
{
    return kRungs;
}

// Linear search for the first rung whose structure range holds the number; for 16 it stops at
// index 4. A number outside every range, such as 40, runs past the end and returns the count, so
// the runner's loop runs nothing.
size_t FirstStructureRung(int storedNumber)
{
    size_t i = 0;
    while (i < std::size(kRungs)
           && !(kRungs[i].structureFrom <= storedNumber && storedNumber <= kRungs[i].structureTo))
        ++i;
    return i;
}

// Same search over the data ranges; 16 stops at index 3, one rung before its structure entry.
size_t FirstDataRung(int storedNumber)
{
    size_t i = 0;
    while (i < std::size(kRungs)
           && !(kRungs[i].dataFrom <= storedNumber && storedNumber <= kRungs[i].dataTo))
        ++i;
    return i;
}

// Day and month are padded with zeros to two digits, so day 4 prints as 04; the year is printed as
// stored.
QString ProgressText(const UpgradeRung& rung)
{
    return QStringLiteral("Update auf Version %1 vom %2.%3.%4")
        .arg(QLatin1String(rung.version))
        .arg(rung.day, 2, 10, QLatin1Char('0'))
        .arg(rung.month, 2, 10, QLatin1Char('0'))
        .arg(rung.year);
}

QDateTime RungDate(const UpgradeRung& rung)
{
    return BuiltInRows::VersionDate(rung.day, rung.month, rung.year);
}
