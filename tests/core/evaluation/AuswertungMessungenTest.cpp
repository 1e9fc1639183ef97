#include "core/evaluation/AuswertungMessungen.h"

#include "core/db/CDb.h"
#include "core/model/CBauleistung.h"
#include "core/platform/DaoStatement.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "EvaluationRows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

constexpr int32_t kBL = 1;

struct Gelesen
{
    int32_t blatt;
    float lfdNr;
    float station;
    QString lza;

    bool operator==(const Gelesen&) const = default;
};

void PrintTo(const Gelesen& g, std::ostream* os)
{
    *os << "sheet " << g.blatt << " number " << g.lfdNr << " at " << g.station << " " << g.lza.toStdString();
}

// The measurements of the work item with their points, as one join of the
// two tables gives them.
std::vector<Gelesen> PerJoin(CDb& db)
{
    DaoStatement query(db.m_db.Handle(),
                       QStringLiteral("SELECT m.Aufmassblatt_ID, m.LfdNr, p.Station, p.LZA FROM Aufmassblatt AS a "
                                      "JOIN Messung AS m ON m.Aufmassblatt_ID = a.Aufmassblatt_ID "
                                      "LEFT JOIN Messpunkt AS p ON p.Bauleistung_ID = ?1 AND p.LfdNr = m.LfdNr "
                                      "WHERE a.Bauleistung_ID = ?1 ORDER BY a.Aufmassblatt_ID, m.LfdNr"),
                       "test");
    query.Bind(1, kBL);
    std::vector<Gelesen> rows;
    while (query.Step())
        rows.push_back({static_cast<int32_t>(query.ColumnInt64(0)), query.ColumnFloat(1), query.ColumnFloat(2),
                        query.ColumnText(3)});
    return rows;
}

std::vector<Gelesen> PerAuswertung(CDb& db)
{
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = kBL;
    AuswertungMessungen messungen(db, bauleistung);
    std::vector<Gelesen> rows;
    messungen.Lesen([&](const AuswertungMessung& m) { rows.push_back({m.aufmassblattID, m.lfdNr, m.station, m.lza}); });
    EXPECT_GE(messungen.Reservierung(), static_cast<int>(rows.size()));
    return rows;
}

// Each measurement finds the point of its running number as a join of the
// tables finds it: sheets whose numbers interleave, a sheet that starts
// below the one before, a step far past many points of other sheets, a
// measurement without a point (another work item has one of that number)
// and running numbers stored as texts, which sort after every number.
TEST(AuswertungMessungen, FindTheirPointsAsAJoinFindsThem)
{
    ScriptedMessages messages;
    TestDatabase file;
    CDb db;
    ASSERT_TRUE(db.Open(file.Path()));
    DaoDatabase& d = db.m_db;
    const QString positions[] = {QStringLiteral("li"), QStringLiteral("re")};
    for (int i = 1; i <= 40; ++i)
        InsertMesspunkt(d, kBL, static_cast<float>(i), static_cast<float>(i) / 100.0f, positions[i % 2]);
    InsertMesspunkt(d, 2, 41.0f, 9.0f, QStringLiteral("mi"));
    d.Execute(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA) VALUES (1, 'x', 0.5, 'mi')"));
    const struct
    {
        int32_t blatt;
        std::vector<float> nummern;
    } blaetter[] = {{10, {1, 3, 5}}, {11, {2, 4, 35}}, {12, {6, 41}}};
    for (const auto& b : blaetter) {
        InsertAufmassblatt(d, MakeSheet(b.blatt, kBL));
        for (const float nr : b.nummern)
            InsertMessung(d, b.blatt, nr, {4.0f, 8.0f, 0, 0, 0});
    }
    d.Execute(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr) VALUES (12, 'x')"));
    d.Execute(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr) VALUES (12, 'y')"));

    const std::vector<Gelesen> erwartet = PerJoin(db);
    ASSERT_EQ(erwartet.size(), 10u);
    EXPECT_EQ(erwartet[5], (Gelesen{11, 35.0f, 0.35f, QStringLiteral("re")}));
    EXPECT_EQ(erwartet[7], (Gelesen{12, 41.0f, 0.0f, QString()}));
    EXPECT_EQ(erwartet[8], (Gelesen{12, 0.0f, 0.5f, QStringLiteral("mi")}));
    EXPECT_EQ(PerAuswertung(db), erwartet);
}

// The rows are reserved by the table's highest row number, which bounds the
// measurements of any work item; a row number far beyond every work item's
// size (set by hand) falls back to counting the work item's measurements.
TEST(AuswertungMessungen, ReserveByTheHighestRowNumberOrByTheirCount)
{
    const struct
    {
        const char* fremdeZeile; // a measurement of another work item
        int reservierung;
    } faelle[] = {
        {"INSERT INTO Messung (Aufmassblatt_ID, LfdNr) VALUES (20, 1)", 4},
        {"INSERT INTO Messung (rowid, Aufmassblatt_ID, LfdNr) VALUES (1000000, 20, 1)", 1'000'000},
        {"INSERT INTO Messung (rowid, Aufmassblatt_ID, LfdNr) VALUES (1000001, 20, 1)", 3},
        {"INSERT INTO Messung (rowid, Aufmassblatt_ID, LfdNr) VALUES (9223372036854775807, 20, 1)", 3},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fremdeZeile);
        ScriptedMessages messages;
        TestDatabase file;
        CDb db;
        ASSERT_TRUE(db.Open(file.Path()));
        DaoDatabase& d = db.m_db;
        InsertAufmassblatt(d, MakeSheet(10, kBL));
        InsertAufmassblatt(d, MakeSheet(20, 2));
        for (const float nr : {1.0f, 2.0f, 3.0f})
            InsertMessung(d, 10, nr, {4.0f, 8.0f, 0, 0, 0});
        d.Execute(QString::fromLatin1(fall.fremdeZeile));
        CBauleistung bauleistung;
        bauleistung.Bauleistung_ID = kBL;
        AuswertungMessungen messungen(db, bauleistung);
        EXPECT_EQ(messungen.Reservierung(), fall.reservierung);
    }
}

} // namespace
