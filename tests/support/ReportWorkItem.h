#pragma once
// A realistic work item for the report tests, the PDF checks and the
// benchmarks, written on a ReportFixture's database: surface course, binder
// course, both base courses and a foundation layer under ZTV Asphalt-StB 07
// and ZTVT-StB 95, a device and counter-poles, measuring points along the
// stationing (some thin, some missing, some with remarks, an inserted
// point), objects across the range, and a deduction record with prices and
// areas in "EUR".

#include <QString>

#include <cstdint>

class ReportFixture;

struct ReportWorkItemOptions
{
    int points = 60;
    int objects = 3;
    // Points per sheet; the sheets get the ids 1, 2, ...
    int pointsPerSheet = 100000;
    // Every how many points one is inserted (a running number x.5); 0: none.
    int insertedEvery = 25;
};

class ReportWorkItem
{
public:
    static constexpr int32_t kErstesBlatt = 1;

    // Turns the fixture's work item into such a work item, in one transaction.
    static void Write(ReportFixture& fixture, const ReportWorkItemOptions& options = {});
    // Stations of the points: from km 2.100 every 20 m.
    static float Station(int point);
};
