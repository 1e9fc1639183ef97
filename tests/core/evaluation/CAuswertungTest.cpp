/*
 * Tests the full evaluation of a work item read from a database. The fixture opens a test
 * database, shapes a work item and inserts regulation rows, objects, a sheet, points and
 * measurements in one transaction. Evaluate then writes the work item, commits and runs Calculate.
 * The tests read the regulation header, each column's target, limit, sum, mean and
 * billing-thickness texts, the rows with their marks and station texts, and the compensation that
 * ComputeAusgleich derives from the means. Every Add and With call must come before Evaluate,
 * because Evaluate ends the transaction and Calculate reads only what has been written.
 */
#include "core/evaluation/CAuswertung.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_AbrBer.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "core/evaluation/CAusgleich.h"
#include "core/model/CBauleistung.h"
#include "core/platform/DaoTransaction.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "EvaluationRows.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace {

// The work item's ID, which SetUp also makes the database's current work item.
constexpr int32_t kBL = 1;
constexpr int kTragschichtATS = 3; // "AC 32 T S", an asphalt base course
constexpr int kDeckschichtAB = 1;
constexpr int kDeckschichtPA11 = 20;

// A regulation's name, its version and whether it is an own definition; these feed the header
// text.
struct Regel
{
    QString vorschrift;
    QString fassung;
    bool eigeneDef = false;
};

// An open database with ZTV Asphalt row 1 and ZTV T row 1 and a work item
// that each test shapes before writing it.
class AuswertungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ASSERT stops the test here if the database cannot be opened.
        ASSERT_TRUE(m_db.Open(m_file.Path()));
        m_bl.Bauleistung_ID = kBL;
        m_bl.ZTV_Asphalt_ID = 1;
        m_bl.ZTVT_ID = 1;
        m_bl.PlusNotation = false;
        // Stations 1.0 to 1.25 km give the range "1,000 - 1,250" and the length 250 m checked in
        // RangeAndLength.
        m_bl.Station_Anfang = 1.0f;
        m_bl.Station_Ende = 1.25f;
        m_db.m_nBauleistungID = kBL;
        // One transaction for the fixture rows keeps the test fast.
        m_inserts.emplace(m_db.m_db);
    }

    // ED_DE 10 gives the surface single limit 0.90 x SD, and ED_DEATS 12 gives the total single
    // limit 0.88 x SD when there is no binder.
    void AddZTVA(const Regel& r, float edDe = 10, float vergueteterME = 10)
    {
        InsertRow<CTable_ZTVA>(m_db.m_db, [&](CTable_ZTVA& t) {
            t.ZTV_Asphalt_ID = 1;
            t.Vorschrift = r.vorschrift;
            t.Fassung = r.fassung;
            t.eigene_Def = r.eigeneDef;
            t.ED_DE = edDe;
            t.AD_GR_DE = 5;
            t.AD_KL_DE = 8;
            t.ED_DEBI = 10;
            t.ED_DEBIATS = 10;
            t.ED_DEATS = 12;
            t.AD_KL_DEBIATS = 6;
            t.vergueteter_ME = vergueteterME;
        });
    }

    // ED_ATS is the base-course tolerance in cm, giving SD - 1.5. AD_ATS is a mean reduction in
    // percent: 0 gives 1.00 x SD and 12.5 gives 0.875 x SD.
    void AddZTVT(const Regel& r, float edAts = 1.5f, float adAts = 5)
    {
        InsertRow<CTable_ZTVT>(m_db.m_db, [&](CTable_ZTVT& t) {
            t.ZTVT_ID = 1;
            t.Vorschrift = r.vorschrift;
            t.Fassung = r.fassung;
            t.ED_ATS = edAts;
            t.AD_ATS = adAts;
        });
    }

    // Surface course "AB" with its target thickness (0: no target).
    void WithDeckschicht(float sd)
    {
        m_bl.Deckschicht_ID = kDeckschichtAB;
        m_bl.Soll_Deckschicht = sd;
    }

    // Base course 1 of an asphalt base-course mix with its target thickness.
    void WithTragschicht1(float sd)
    {
        m_bl.Tragschicht_ID = kTragschichtATS;
        m_bl.Soll_Tragschicht = sd;
    }

    // ZTV Asphalt-StB 07 (not named separately) with an unnamed ZTV T row.
    void UseZtvAsphalt07()
    {
        AddZTVT({"ZTVT", ""});
        AddZTVA({"ZTV Asphalt - StB 07", "07"});
    }

    // Surface course 4.0 and base course 1 10.0 under ZTV Asphalt 07, with the
    // texture depth of `mm` taken off the surface course.
    void WithTextureDepth(float mm)
    {
        UseZtvAsphalt07();
        WithDeckschicht(4.0f);
        WithTragschicht1(10.0f);
        // With RautiefeOK set, Rautiefe in mm comes off the surface value: 3.0 mm turns 4.0 into
        // 3.7.
        m_bl.RautiefeOK = true;
        m_bl.Rautiefe = mm;
    }

    void AddObjekt(float von, float bis, bool messen, const QString& name)
    {
        InsertRow<CTable_Objekt>(m_db.m_db, [&](CTable_Objekt& t) {
            t.Bauleistung_ID = kBL;
            t.Station_Anfang = von;
            t.Station_Ende = bis;
            t.Messwerte_erfassen = messen;
            t.Name = name;
            // Objects get running numbers 1, 2, ... in the order they are added.
            t.LfdNr = ++m_objekte;
        });
    }

    // One sheet 1 with masks 1, 3, 11, 15, 31; a point and measurement per value set.
    // Without stations the points lie 10 m apart from km 1.0.
    void AddMeasurements(const std::vector<std::array<float, 5>>& werte,
                         const std::vector<float>& stations = {})
    {
        InsertAufmassblatt(m_db.m_db, MakeSheet(1, kBL));
        for (size_t i = 0; i < werte.size(); ++i) {
            const auto lfdNr = static_cast<float>(i + 1);
            const float station =
                i < stations.size() ? stations[i] : 1.0f + 0.01f * static_cast<float>(i);
            InsertMesspunkt(m_db.m_db, kBL, lfdNr, station);
            InsertMessung(m_db.m_db, 1, lfdNr, werte[i]);
        }
    }

    // Requirement texts and limits of one column: single value, then mean.
    void ExpectLimits(int col, const char* text1, const char* limit1, const char* text2,
                      const char* limit2)
    {
        EXPECT_EQ(m_a.m_strAnforderung[col], QString::fromUtf8(text1)) << "column " << col;
        EXPECT_EQ(m_a.m_strGrenzEinzel[col], QString::fromUtf8(limit1)) << "column " << col;
        EXPECT_EQ(m_a.m_strAnforderung2[col], QString::fromUtf8(text2)) << "column " << col;
        EXPECT_EQ(m_a.m_strGrenzMittel[col], QString::fromUtf8(limit2)) << "column " << col;
    }

    // LSA under ZTV Asphalt-StB 07 with 40 points whose base course 1
    // (series 4 - series 3) measures 10.0, except at the points `missing`.
    void AddLsaPointsMissingBaseCourse(std::initializer_list<int> missing)
    {
        AddZTVT({"ZTVT - StB 95", "98"}, 1.5f, 5);
        AddZTVA({"ZTV Asphalt - StB 07", "07"});
        // SpAuswertung 2 selects the LSA requirements, as the header case with "Anforderungen
        // gemäß LSA" shows.
        m_bl.SpAuswertung = 2;
        std::vector<std::array<float, 5>> werte(40, {4.0f, 4.0f, 4.0f, 14.0f, 0});
        for (int i : missing)
            werte[static_cast<size_t>(i)] = {4.0f, 4.0f, 4.0f, -1.0f, 0};
        AddMeasurements(werte);
    }

    void Evaluate()
    {
        // The work item row is written only here, so changes to m_bl after Evaluate reach nothing.
        InsertBauleistung(m_db.m_db, m_bl);
        m_inserts->Commit();
        // Resetting the optional ends the transaction before Calculate reads the database.
        m_inserts.reset();
        m_a.Calculate(m_db);
    }

    ScriptedMessages m_messages;
    TestDatabase m_file;
    CDb m_db;
    Bauleistung_Data m_bl;
    std::optional<DaoTransaction> m_inserts;
    CAuswertung m_a;
    int16_t m_objekte = 0;
};

struct HeaderCase
{
    Regel ztvt;
    Regel ztva;
    int spAuswertung;
    const char* expected;
};

class AuswertungHeaderTest : public AuswertungTest,
                             public ::testing::WithParamInterface<HeaderCase>
{
};

TEST_P(AuswertungHeaderTest, NamesTheRegulationsWithTheirVersions)
{
    const HeaderCase& c = GetParam();
    AddZTVT(c.ztvt);
    AddZTVA(c.ztva);
    m_bl.SpAuswertung = c.spAuswertung;
    Evaluate();
    EXPECT_EQ(m_a.m_strVorschriften, QString::fromUtf8(c.expected));
}

// Equal versions are named once as "Fassungen", and an empty version is left out. SpAuswertung
// picks the requirement suffix: 0 none, 1 SH, 2 LSA, 3 Autobahn GmbH. In the SH case with ZTV
// Asphalt 07 the ZTVT row is not named.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuswertungHeaderTest,
    ::testing::Values(
        HeaderCase{{"ZTVT - StB 95", "98"}, {"ZTV BEA", ""}, 0,
                   "gemäß ZTVT - StB 95 (Fassung: 98) und ZTV BEA"},
        HeaderCase{{"ZTVT - StB 95", "94"}, {"ZTV Asphalt", "94"}, 2,
                   "gemäß ZTVT - StB 95 und ZTV Asphalt (Fassungen: 94) "
                   "und Anforderungen gemäß LSA"},
        HeaderCase{{"ZTVT - StB 95", "98"}, {"ZTV Asphalt - StB 07", "07"}, 1,
                   "ZTV Asphalt - StB 07 (Fassung: 07) und Anforderungen gemäß SH"},
        HeaderCase{{"ZTVT - StB 95", "98"}, {"Eigene", "07", true}, 3,
                   "gemäß ZTVT - StB 95 (Fassung: 98) und Eigene (Fassung: 07) und Anforderungen "
                   "gemäß Autobahn GmbH"}));

TEST_F(AuswertungTest, SurfaceCourseLimits)
{
    UseZtvAsphalt07();
    WithDeckschicht(4.0f);
    Evaluate();
    // The target prints with one place and the limits with two: 4.0 x 0.90 = 3.60.
    EXPECT_EQ(m_a.m_strSD[kSpalteDeckschicht], "4.0");
    // Small Baulos: the mean takes AD_KL_DE 8.
    ExpectLimits(kSpalteDeckschicht, "0.90 x SD", "3.60", "0.92 x SD", "3.68");
    // Without a binder course its column has no target and no limits.
    EXPECT_EQ(m_a.m_strSD[kSpalteBinderschicht], "");
    ExpectLimits(kSpalteBinderschicht, "", "", "", "");
}

TEST_F(AuswertungTest, PorousAsphaltUsesItsFixedTolerances)
{
    UseZtvAsphalt07();
    m_bl.Deckschicht_ID = kDeckschichtPA11;
    m_bl.Soll_Deckschicht = 4.0f;
    m_bl.Baulos.GrossesBaulos = true;
    Evaluate();
    // These tolerances hold although the row's ED_DE is 10 and the lot is large.
    ExpectLimits(kSpalteDeckschicht, "0.85 x SD", "3.40", "0.90 x SD", "3.60");
}

TEST_F(AuswertungTest, AsphaltBaseCourseUnderZtvT)
{
    AddZTVT({"ZTVT - StB 95", "98"}, 1.5f, 0.0f);
    AddZTVA({"ZTV BEA", ""});
    WithDeckschicht(4.0f);
    WithTragschicht1(10.0f);
    Evaluate();
    // Tolerance 1.5 gives 10.0 - 1.5 = 8.50; AD_ATS 0 leaves the mean limit at SD.
    ExpectLimits(kSpalteTragschicht1, "SD - 1.5", "8.50", "1.00 x SD", "10.00");
    // The total target is surface plus base course 1, 4.0 + 10.0.
    EXPECT_EQ(m_a.m_strSD[kSpalteGesamt], "14.0");
    // No binder course: ED_DEATS 12; AD_KL_DEATS 0 gives no mean limit.
    ExpectLimits(kSpalteGesamt, "0.88 x SD", "12.32", "", "");
}

// Figures an older file stored with more digits than their fields show are
// computed and printed as the fields show them: the tolerance 1.15 cm as
// 1.2, the 12.45 % as 12.5, the lot of 6000.04 m² as the small 6000.0.
TEST_F(AuswertungTest, StoredFiguresCountAsTheirFieldsShowThem)
{
    AddZTVT({"ZTVT", ""}, 1.15f, 12.45f);
    AddZTVA({"ZTV Asphalt - StB 07", "07"});
    WithDeckschicht(4.0f);
    WithTragschicht1(10.0f);
    m_bl.Baulos = CBaulos{true, 3, 6000.04f};
    Evaluate();
    // 10.0 - 1.2 = 8.80 and 10.0 x 0.875 = 8.75.
    ExpectLimits(kSpalteTragschicht1, "SD - 1.2", "8.80", "0.875 x SD", "8.75");
    ExpectLimits(kSpalteDeckschicht, "0.90 x SD", "3.60", "0.92 x SD", "3.68");
}

TEST_F(AuswertungTest, Flag8RelaxesBinderAndTotal)
{
    UseZtvAsphalt07();
    WithDeckschicht(4.0f);
    WithTragschicht1(10.0f);
    m_bl.Binderschicht_ID = 3;
    m_bl.Soll_Abi1 = 4.0f;
    // Flag 8 gives the binder 0.75 x SD and the total 0.85 x SD, with no mean limit for either;
    // the total target 4 + 4 + 10 = 18 gives 15.30.
    m_bl.Flags = 8;
    Evaluate();
    ExpectLimits(kSpalteBinderschicht, "0.75 x SD", "3.00", "", "");
    ExpectLimits(kSpalteGesamt, "0.85 x SD", "15.30", "", "");
    // The deck column adds the surface and binder targets, 4.0 + 4.0.
    EXPECT_EQ(m_a.m_strSD[kSpalteDecke], "8.0");
    ExpectLimits(kSpalteDecke, "0.90 x SD", "7.20", "", "8.00");
}

TEST_F(AuswertungTest, MeansRoundAHalfHundredthUp)
{
    UseZtvAsphalt07();
    WithDeckschicht(4.0f);
    std::vector<std::array<float, 5>> werte(6, {4.1f, 0, 0, 0, 0});
    werte.push_back({4.2f, 0, 0, 0, 0});
    werte.push_back({4.2f, 0, 0, 0, 0});
    AddMeasurements(werte);
    Evaluate();
    // Six values of 4.1 and two of 4.2 sum to 33.00, and 33.00 / 8 = 4.125 rounds up to 4.13.
    EXPECT_EQ(m_a.m_strSumme[kSpalteDeckschicht], "33.00");
    EXPECT_EQ(m_a.m_strMittel[kSpalteDeckschicht], "4.13");
    EXPECT_EQ(m_a.m_nAnzahl[2], 8);
    EXPECT_EQ(m_a.m_nMesszeilen, 8);

    // Rows 5 to 7 hold 4.1, 4.2 and 4.2: 12.50 / 3 = 4.1666... shows as 4.17, from three
    // measurement rows.
    m_a.SelectRange(5, 7);
    EXPECT_EQ(m_a.m_strSumme[kSpalteDeckschicht], "12.50");
    EXPECT_EQ(m_a.m_strMittel[kSpalteDeckschicht], "4.17");
    EXPECT_EQ(m_a.m_nMesszeilen, 3);
}

TEST_F(AuswertungTest, RangeAndLength)
{
    UseZtvAsphalt07();
    WithDeckschicht(0.0f);
    AddMeasurements({{4.0f, 0, 0, 0, 0}});
    Evaluate();
    EXPECT_EQ(m_a.m_strBereich, "1,000 - 1,250");
    EXPECT_EQ(m_a.m_strLaenge, "250");
}

TEST_F(AuswertungTest, RangeOfABillingArea)
{
    UseZtvAsphalt07();
    WithDeckschicht(4.0f);
    AddMeasurements({{4.0f, 0, 0, 0, 0}, {4.2f, 0, 0, 0, 0}, {4.4f, 0, 0, 0, 0}});
    InsertRow<CTable_AbrBer>(m_db.m_db, [](CTable_AbrBer& t) {
        t.Bauleistung_ID = kBL;
        t.AbrBer_ID = 0;
        t.Station_Anfang = 1.1f;
        t.Station_Ende = 1.2f;
    });
    Evaluate();
    // With a billing area chosen before SelectRange, range and length come from its stations, 1.1
    // to 1.2 km as 100 m. The mean of rows 1 and 2 is (4.2 + 4.4) / 2 = 4.30.
    m_a.m_nAbrBerID = 0;
    m_a.SelectRange(1, 2);
    EXPECT_EQ(m_a.m_strBereich, "1,100 - 1,200");
    EXPECT_EQ(m_a.m_strLaenge, "100");
    EXPECT_EQ(m_a.m_strMittel[kSpalteDeckschicht], "4.30");
    EXPECT_EQ(m_a.m_nMesszeilen, 2);
}

TEST_F(AuswertungTest, ProfileNumbersHaveNoRange)
{
    UseZtvAsphalt07();
    WithDeckschicht(0.0f);
    m_bl.ProfilNr = true;
    AddMeasurements({{4.0f, 0, 0, 0, 0}});
    Evaluate();
    EXPECT_EQ(m_a.m_strBereich, "");
    EXPECT_EQ(m_a.m_strLaenge, "");
    // With profile numbers, the station column shows the point's number instead of a kilometre.
    EXPECT_EQ(m_a.m_Zeilen[0].GetStationText(), "1");
}

TEST_F(AuswertungTest, RepeatedStationsShowTheDittoMark)
{
    UseZtvAsphalt07();
    WithDeckschicht(4.0f);
    m_bl.PlusNotation = true;
    AddMeasurements({{4.0f, 0, 0, 0, 0}, {4.1f, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
                    {0.1f, 0.1f, 0.12f});
    Evaluate();
    ASSERT_EQ(m_a.GetRowCount(), 3);
    // Plus notation prints km 0.1 as "0 + 100"; the second point at the same station shows the
    // ditto mark instead.
    EXPECT_EQ(m_a.m_Zeilen[0].GetStationText(), "0 + 100");
    EXPECT_EQ(m_a.m_Zeilen[1].GetStationText(), "\"");
    EXPECT_EQ(m_a.m_Zeilen[2].GetStationText(), "0 + 120");
    // For the ditto row 1 the lookup gives row 0, whose station it repeats; row 2 has its own
    // station and gives itself.
    EXPECT_EQ(m_a.FindLastMeasuredRow(1), 0);
    EXPECT_EQ(m_a.FindLastMeasuredRow(2), 2);
    EXPECT_EQ(m_a.CountFilled(2), 2); // surface course; the third row has no value
    EXPECT_EQ(m_a.m_nAnzahl[2], 2);
}

TEST_F(AuswertungTest, RowsWithMarksCapsAndTextureDepth)
{
    WithTextureDepth(3.0f);
    m_bl.SpAuswertung = 1;
    // Masks 1, 3, 11, 15, 31: binder and base course 2 are absent here.
    AddMeasurements({{4.0f, 4.0f, 4.0f, 14.0f, 0}, {0.2f, 0.2f, 0.2f, 10.0f, 0},
                     {5.5f, 5.5f, 5.5f, 15.5f, 0}, {-1.0f, -1.0f, -1.0f, 10.0f, 0}});
    Evaluate();
    ASSERT_EQ(m_a.GetRowCount(), 4);
    const CAuswertungszeile& z0 = m_a.m_Zeilen[0];
    // 4.0 less the 3.0 mm texture depth is 3.7. Base course 1 is series 4 less series 3, 14.0 -
    // 4.0, and the total is 3.7 + 10.0.
    EXPECT_EQ(z0.GetWertText(kSpalteDeckschicht), "3.7");
    EXPECT_EQ(z0.GetWertText(kSpalteTragschicht1), "10.0");
    EXPECT_TRUE(z0.m_bKeineSchicht[kSpalteBinderschicht]);
    EXPECT_TRUE(z0.m_bKeineSchicht[kSpalteDecke]);
    EXPECT_EQ(z0.GetWertText(kSpalteGesamt), "13.7");
    EXPECT_EQ(z0.GetStationText(), "1,000");
    EXPECT_EQ(m_a.m_Zeilen[1].GetWertText(kSpalteDeckschicht), "");
    // 0.2 less 0.3 is -0.1, and a value that is not positive is marked and shown empty.
    EXPECT_TRUE(m_a.m_Zeilen[1].m_bNichtPositiv[kSpalteDeckschicht]);
    // SH caps 5.5 at 4.8; the texture depth then takes 0.3.
    EXPECT_EQ(m_a.m_Zeilen[2].GetWertText(kSpalteDeckschicht), "* 4.5");
    // A value of -1 marks the point missing, which also leaves the total missing.
    EXPECT_TRUE(m_a.m_Zeilen[3].m_bFehlt[kSpalteDeckschicht]);
    EXPECT_TRUE(m_a.m_Zeilen[3].m_bFehlt[kSpalteGesamt]);
}

// The texture depth is taken off exactly: 4.5 cm less 0.5 mm is 4.45 and
// shows 4.5 (half up), as 4.6 less 0.5 mm shows 4.6; 4.5 less 0.55 mm is
// 4.445 and shows 4.4. The total adds the value shown.
struct TextureFall
{
    float mm;
    float wert;
    const char* gezeigt;
    const char* gesamt;
};

class TextureDepthTest : public AuswertungTest, public ::testing::WithParamInterface<TextureFall>
{
};

TEST_P(TextureDepthTest, IsTakenOffExactly)
{
    const TextureFall& f = GetParam();
    WithTextureDepth(f.mm);
    AddMeasurements({{f.wert, f.wert, f.wert, f.wert + 10.0f, 0}});
    Evaluate();
    ASSERT_EQ(m_a.GetRowCount(), 1);
    // In the last case 4.0 less 0.5 mm is 3.95, shown as 4.0, and the total adds that 4.0 to 10.0.
    EXPECT_EQ(m_a.m_Zeilen[0].GetWertText(kSpalteDeckschicht), f.gezeigt);
    EXPECT_EQ(m_a.m_Zeilen[0].GetWertText(kSpalteGesamt), f.gesamt);
}

INSTANTIATE_TEST_SUITE_P(AuswertungTest, TextureDepthTest,
                         ::testing::Values(TextureFall{0.5f, 4.5f, "4.5", "14.5"},
                                           TextureFall{0.5f, 4.6f, "4.6", "14.6"},
                                           TextureFall{0.55f, 4.5f, "4.4", "14.4"},
                                           TextureFall{0.5f, 4.0f, "4.0", "14.0"}));

TEST_F(AuswertungTest, ObjectsGiveCommentRowsAndMayStopMeasuring)
{
    UseZtvAsphalt07();
    WithDeckschicht(0.0f);
    // Points lie at km 1.00, 1.01, 1.02 and 1.03. Point 2 falls inside the bridge, where measuring
    // is off, so it is dropped and three measurement rows remain. Each comment row comes before
    // the first point past its object's start.
    AddObjekt(1.005f, 1.015f, false, "Brücke");
    AddObjekt(1.025f, 1.1f, true, "Ortsdurchfahrt");
    AddMeasurements({{4.0f, 0, 0, 0, 0}, {4.1f, 0, 0, 0, 0}, {4.2f, 0, 0, 0, 0},
                     {4.3f, 0, 0, 0, 0}});
    Evaluate();
    QStringList shown;
    for (const CAuswertungszeile& z : m_a.m_Zeilen)
        shown << (z.m_bKommentar ? "# " + z.GetObjekt() : z.GetLfdNrText());
    EXPECT_EQ(shown, QStringList({"1", "# Brücke", "3", "# Ortsdurchfahrt", "4"}));
    EXPECT_EQ(m_a.m_nMesszeilen, 3);
}

// Descending stationing: the points run down the road, and a comment row
// stands between the points above and below its object's start.
TEST_F(AuswertungTest, DescendingStationingPutsObjectsBetweenThePointsAroundThem)
{
    UseZtvAsphalt07();
    WithDeckschicht(0.0f);
    m_bl.Flags = CBauleistung::kFlagAbsteigend;
    AddObjekt(1.005f, 1.1f, true, "Brücke");
    AddObjekt(1.025f, 1.1f, true, "Ortsdurchfahrt");
    AddMeasurements({{4.0f, 0, 0, 0, 0}, {4.1f, 0, 0, 0, 0}, {4.2f, 0, 0, 0, 0}, {4.3f, 0, 0, 0, 0}},
                    {1.03f, 1.02f, 1.01f, 1.0f});
    Evaluate();
    QStringList shown;
    for (const CAuswertungszeile& z : m_a.m_Zeilen)
        shown << (z.m_bKommentar ? "# " + z.GetObjekt() : z.GetLfdNrText());
    // Ortsdurchfahrt starts at 1.025, between points 1 (1.03) and 2 (1.02); Brücke starts at
    // 1.005, between points 3 (1.01) and 4 (1.00).
    EXPECT_EQ(shown, QStringList({"1", "# Ortsdurchfahrt", "2", "3", "# Brücke", "4"}));
}

TEST_F(AuswertungTest, StationOfADittoRowIsNeverTakenFromACommentRow)
{
    UseZtvAsphalt07();
    WithDeckschicht(4.0f);
    // Six objects at the first station: five comment rows before point 1,
    // the sixth between point 1 and point 2 at the same station.
    for (int i = 0; i < 6; ++i)
        AddObjekt(1.0f, 1.1f, true, QStringLiteral("Objekt %1").arg(i + 1));
    AddMeasurements({{4.0f, 0, 0, 0, 0}, {4.1f, 0, 0, 0, 0}}, {1.0f, 1.0f});
    Evaluate();
    // Rows: five comment rows, point 1, the sixth comment row, point 2.
    ASSERT_EQ(m_a.GetRowCount(), 8);
    ASSERT_TRUE(m_a.m_Zeilen[6].m_bKommentar);
    EXPECT_EQ(m_a.m_Zeilen[7].GetStationText(), "\"");
    // Row 7's ditto stands for point 1 in row 5, skipping the comment row 6.
    EXPECT_EQ(m_a.FindLastMeasuredRow(7), 5);
}

TEST_F(AuswertungTest, FivePercentRuleOfLsa)
{
    WithDeckschicht(4.0f);
    WithTragschicht1(10.0f);
    AddLsaPointsMissingBaseCourse({5, 17});
    Evaluate();
    // The base-course values missing at points 5 and 17 are filled with the single limit 10.0 -
    // 1.5 = 8.5, marked with "*" and still flagged missing.
    EXPECT_EQ(m_a.m_Zeilen[5].GetWertText(kSpalteTragschicht1), "* 8.5");
    EXPECT_TRUE(m_a.m_Zeilen[5].m_bFehlt[kSpalteTragschicht1]);
    EXPECT_EQ(m_a.m_Zeilen[17].GetWertText(kSpalteTragschicht1), "* 8.5");
    EXPECT_EQ(m_a.m_Zeilen[4].GetWertText(kSpalteTragschicht1), "10.0");
}

TEST_F(AuswertungTest, FivePercentRuleNeedsMoreThanFivePercent)
{
    WithDeckschicht(0.0f);
    WithTragschicht1(10.0f);
    AddLsaPointsMissingBaseCourse({5});
    Evaluate();
    // With one missing point out of 40, the value is left empty.
    EXPECT_EQ(m_a.m_Zeilen[5].GetWertText(kSpalteTragschicht1), "");
}

TEST_F(AuswertungTest, FivePercentRuleLeavesAColumnWithoutLimitAsMeasured)
{
    WithDeckschicht(4.0f);
    m_bl.Tragschicht_ID = 2; // "TDS" under a surface course: a target but no limits
    m_bl.Soll_Tragschicht = 10.0f;
    AddLsaPointsMissingBaseCourse({5, 17});
    Evaluate();
    ASSERT_EQ(m_a.m_strGrenzEinzel[kSpalteTragschicht1], "");
    // In a column without a single limit, a missing value stays empty but is still flagged
    // missing.
    EXPECT_EQ(m_a.m_Zeilen[5].GetWertText(kSpalteTragschicht1), "");
    EXPECT_TRUE(m_a.m_Zeilen[5].m_bFehlt[kSpalteTragschicht1]);
    // No value of 0 is counted into the mean.
    EXPECT_EQ(m_a.m_strMittel[kSpalteTragschicht1], "10.00");
    // 40 points less the two missing give 38 values, all 10.0.
    EXPECT_EQ(m_a.m_nAnzahl[0], 38);
}

TEST_F(AuswertungTest, TargetOfZeroGivesNoLimitsAndNoInfinity)
{
    UseZtvAsphalt07();
    WithDeckschicht(0.0f);
    m_bl.Binderschicht_ID = 3;
    AddMeasurements({{4.0f, 8.0f, 0, 0, 0}});
    Evaluate();
    CAusgleich ausgleich;
    // ComputeAusgleich fills the given CAusgleich from the evaluated means, so its texts are
    // checked as well.
    m_a.ComputeAusgleich(ausgleich);
    for (int col = 0; col < kAuswSpalten; ++col) {
        for (const QString& t : {m_a.m_strSD[col], m_a.m_strGrenzEinzel[col], m_a.m_strMittel[col],
                                 m_a.m_strAbrDicke[col]}) {
            EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << col << ": " << t.toStdString();
        }
    }
    for (const QString& t : ausgleich.m_strText)
        EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << t.toStdString();
}

// Surface course SD 4.0, mean 4.6; binder SD 4.0, mean 3.7; base course 1 SD 10, mean 9.8.
class AusgleichTexteTest : public AuswertungTest
{
protected:
    // nurEineSchicht is stored as Ausgleich_nur1Schicht; the two tests show it limits the
    // compensation to the binder.
    void Build(bool nurEineSchicht)
    {
        AddZTVT({"ZTVT - StB 95", "98"}, 1.5f, 5);
        AddZTVA({"ZTV Asphalt - StB 07", "07"}, 10, 10);
        WithDeckschicht(4.0f);
        WithTragschicht1(10.0f);
        m_bl.Binderschicht_ID = 3;
        m_bl.Soll_Abi1 = 4.0f;
        m_bl.autom_Berechnung = true;
        m_bl.Ausgleich_nur1Schicht = nurEineSchicht;
        m_bl.AD_Ort = "Kiel";
        // Masks without base course 2: 1, 3, 0, 7, 23.
        InsertAufmassblatt(m_db.m_db, MakeSheet(1, kBL, {1, 3, 0, 7, 23}));
        // Both points are alike: surface 4.6, binder 8.3 - 4.6 = 3.7 and base course 1 18.1 - 8.3
        // = 9.8, which are also the means.
        const std::array<float, 5> werte[] = {{4.6f, 8.3f, 0, 18.1f, 0},
                                              {4.6f, 8.3f, 0, 18.1f, 0}};
        for (int i = 0; i < 2; ++i) {
            InsertMesspunkt(m_db.m_db, kBL, static_cast<float>(i + 1), 1.0f + 0.1f * i);
            InsertMessung(m_db.m_db, 1, static_cast<float>(i + 1), werte[i]);
        }
        Evaluate();
        m_a.ComputeAusgleich(m_ausgleich);
    }

    CAusgleich m_ausgleich;
};

TEST_F(AusgleichTexteTest, OverAllLayers)
{
    Build(false);
    EXPECT_EQ(m_a.m_strMittel[kSpalteDeckschicht], "4.60");
    EXPECT_EQ(m_a.m_strMittel[kSpalteBinderschicht], "3.70");
    EXPECT_EQ(m_a.m_strMittel[kSpalteTragschicht1], "9.80");
    // The binder takes 0.3 (surface 4.6 to 4.3) and base course 1 takes 0.2 (4.3 to 4.1); the 0.1
    // left is 2.5 % of 4.0.
    EXPECT_EQ(m_ausgleich.m_strText,
              QStringList({"Ausgleich: 0.30 cm von 'Deckschicht' 4.60 nach 'Binderschicht' 3.70",
                           "Ausgleich: 0.20 cm von 'Deckschicht' 4.30 nach 'Tragschicht 1' 9.80",
                           "Deckschicht: 2.5 % vergüteter Mehreinbau, entspricht 0.10 cm"}));
    EXPECT_EQ(m_a.m_strAbrDicke[kSpalteDeckschicht], "4.10");
    EXPECT_EQ(m_a.m_strAbrDicke[kSpalteBinderschicht], "4.00");
    EXPECT_EQ(m_a.m_strAbrDicke[kSpalteTragschicht1], "10.00");
    // Deck adds surface and binder, 4.10 + 4.00, and the total adds base course 1, 8.10 + 10.00.
    EXPECT_EQ(m_a.m_strAbrDicke[kSpalteDecke], "8.10");
    EXPECT_EQ(m_a.m_strAbrDicke[kSpalteGesamt], "18.10");
    // The work item's AD_Ort reaches the compensation as its place.
    EXPECT_EQ(m_ausgleich.m_strOrt, "Kiel");
}

TEST_F(AusgleichTexteTest, OnlyOneLayer)
{
    Build(true);
    EXPECT_EQ(m_ausgleich.m_strText,
              QStringList({"Ausgleich: 0.30 cm von 'Deckschicht' 4.60 nach 'Binderschicht' 3.70",
                           "Deckschicht: 7.5 % vergüteter Mehreinbau, entspricht 0.30 cm"}));
    // Only the binder is filled, so base course 1 bills its mean 9.80 and the surface keeps 4.30,
    // 0.30 over SD.
    EXPECT_EQ(m_a.m_strAbrDicke[kSpalteTragschicht1], "9.80");
    EXPECT_EQ(m_a.m_strAbrDicke[kSpalteDeckschicht], "4.30");
}

} // namespace
