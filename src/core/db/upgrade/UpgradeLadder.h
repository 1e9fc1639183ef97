#pragma once
// The ladder of upgrade steps from schema version 1.0 to 4.0, as one table.
// Both passes are chains: the stored version number (1.7 is 17) selects the
// first rung of each, and every later rung runs after it.

#include <QDateTime>
#include <QString>

#include <span>

class UpgradeSteps;

using UpgradeStepFn = bool (*)(UpgradeSteps&);

struct UpgradeRung
{
    // Stored numbers that enter the structure chain here (first, last).
    int structureFrom, structureTo;
    // nullptr: nothing to change. False fails the whole upgrade: the data
    // steps must never run on a schema they were not written for.
    UpgradeStepFn structure;
    // Stored numbers that enter the data chain here (first, last).
    int dataFrom, dataTo;
    UpgradeStepFn data; // nullptr: nothing to convert
    // The version the rung leads to and its date; only the rungs from 1.7 on
    // write them into the version row.
    const char* version;
    int day, month, year;
    bool setsVersion;
};

std::span<const UpgradeRung> UpgradeLadderRungs();

// Index of the rung where a chain starts for the stored number, or the
// number of rungs when the chain has no entry for it.
size_t FirstStructureRung(int storedNumber);
size_t FirstDataRung(int storedNumber);

// "Update auf Version 2.2 vom 04.11.2013".
QString ProgressText(const UpgradeRung& rung);
// Midnight of the rung's date in local time.
QDateTime RungDate(const UpgradeRung& rung);
