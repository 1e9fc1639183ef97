#pragma once
// A test database with position schemes and a work item to import into,
// and readers for the sheets, measurements and points the imports store.

#include "core/db/WritesFixture.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "support/TempDir.h"

#include <QStringList>

#include <vector>

class ImportFixture : public WritesFixture
{
protected:
    // Scheme ids of the set-up schemes.
    static constexpr int16_t kLiMiRe = 1;  // "li ; mi ; re"
    static constexpr int16_t kLiRe = 2;    // "li ; re"
    static constexpr int16_t kLinksRechts = 3; // "links ; rechts"

    void SetUp() override;

    // Surface, binder and base course 2 over km 0.100 - 0.900, scheme
    // "li ; mi ; re"; not stored yet.
    static CBauleistung Bauleistung();
    // Stores the work item and makes it the current one.
    CBauleistung Store(CBauleistung bauleistung);

    // The sheets of the work item in id order.
    std::vector<CAufmassblatt> Blaetter(int32_t bauleistungID);
    // "LfdNr|station|position|s1|s2|s3|s4|s5|remark" per measurement of the
    // sheet, in running-number order; values with one decimal, station
    // with three.
    QStringList Messungen(int32_t bauleistungID, int32_t aufmassblattID);
    // The heights and lateral position: "HoeheDecke|HoeheDeckbuch|Hoehe3|Hoehe4|Hoehe5|Lage".
    QStringList Hoehen(int32_t aufmassblattID);

    TempDir m_dir;
};
