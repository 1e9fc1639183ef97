/*
 * Checks small value records: the ids and default limits of new records, Clear and the identity
 * comparisons, and the device report text. It checks SD factor texts derived from percentage
 * tolerances and the choice of factor texts in CZTVA by the flags for lot size, porous asphalt and
 * TS2 only. It also covers the naming rules of CZTVA and the names of Messsystematik masks.
 * Decimal values are written with the _dz literal.
 */
#include "core/model/CAG.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CMessmethode.h"
#include "core/model/CWaehrung.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"
#include "core/model/Messsystematik.h"
#include "core/model/SdFactor.h"
#include "support/DezimalLiteral.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueRecords, NewRecordsCarryTheirMarkerIds)
{
    // Each record type starts with its own marker id: -3, 255 or -1.
    EXPECT_EQ(CMessmethode().Messmethode_ID, -3);
    EXPECT_EQ(CWaehrung().Waehrungs_ID, 255);
    EXPECT_EQ(CZTVT().ZTVT_ID, -1);
    const CZTVA ztva;
    EXPECT_EQ(ztva.ZTV_Asphalt_ID, -1);
    EXPECT_EQ(ztva.def_ZTVT_ID, -1);
    // The porous-asphalt and TS2-only limits start at 15, 10, 25 and 15 percent, while AD_KL_DE
    // starts at 0.
    EXPECT_EQ(ztva.ED_PA, 15.0f);
    EXPECT_EQ(ztva.AD_GR_PA, 10.0f);
    EXPECT_EQ(ztva.AD_TDS_NurTS2, 25.0f);
    EXPECT_EQ(ztva.AD_KL_PA, 15.0f);
    EXPECT_EQ(ztva.AD_KL_DE3, 15.0f);
    EXPECT_EQ(ztva.AD_KL_DE4, 15.0f);
    EXPECT_EQ(ztva.AD_KL_DE, 0.0f);
}

TEST(ValueRecords, ClearEmptiesClientButDeviceKeepsIdAndInfo)
{
    CAG ag{7, QStringLiteral("Stadt"), QStringLiteral("Amt"), QStringLiteral("Ort")};
    // Clear sets the client's id to 0 and empties its three lines.
    ag.Clear();
    EXPECT_EQ(ag.Auftraggeber_ID, 0);
    EXPECT_TRUE(ag.AG1.isEmpty() && ag.AG2.isEmpty() && ag.AG3.isEmpty());

    CGeraetetyp device{4, QStringLiteral("MIT"), QStringLiteral("Scan"), QStringLiteral("1.1.20"),
                       QStringLiteral("note")};
    EXPECT_FALSE(device.IsEmpty());
    // A device's Clear empties only the fields IsEmpty checks, keeping Geraetetyp_ID and Info.
    device.Clear();
    EXPECT_TRUE(device.IsEmpty());
    EXPECT_EQ(device.Geraetetyp_ID, 4);
    EXPECT_EQ(device.Info, QStringLiteral("note"));
}

TEST(ValueRecords, DeviceIdentityIgnoresInfoAndId)
{
    const CGeraetetyp a{1, QStringLiteral("MIT"), QStringLiteral("Scan"), QString(),
                        QStringLiteral("a")};
    CGeraetetyp b = a;
    b.Geraetetyp_ID = 2;
    b.Info = QStringLiteral("b");
    // IsSameAs ignores the id and Info, while IsSameWithInfo also compares Info. Lastcalib takes
    // part in both.
    EXPECT_TRUE(a.IsSameAs(b));
    EXPECT_FALSE(a.IsSameWithInfo(b));
    b.Lastcalib = QStringLiteral("x");
    EXPECT_FALSE(a.IsSameAs(b));
}

TEST(ValueRecords, DeviceReportTextAddsTheNameOnlyWhenThereIsOne)
{
    CGeraetetyp geraet;
    geraet.Geraetetyp = QStringLiteral("MIT-SCAN-T3");
    EXPECT_EQ(geraet.GetReportText(), QStringLiteral("MIT-SCAN-T3"));
    geraet.Geraetename = QStringLiteral("Nr. 4711");
    // The name follows after ", " only when Geraetename is not empty.
    EXPECT_EQ(geraet.GetReportText(), QStringLiteral("MIT-SCAN-T3, Nr. 4711"));
}

TEST(SdFactor, FactorTexts)
{
    // PercentFactor(p) is 1 - p/100, so 10 → 0.9 and 7.5 → 0.925.
    EXPECT_EQ(PercentFactor(10), 0.9_dz);
    EXPECT_EQ(PercentFactor(7.5f), 0.925_dz);
    // FormatSdFactor writes at least two decimals and a third when the factor needs it. Factors of
    // 1.0 and above give an empty text.
    EXPECT_EQ(FormatSdFactor(0.9_dz), QStringLiteral("0.90 x SD"));
    EXPECT_EQ(FormatSdFactor(0.85_dz), QStringLiteral("0.85 x SD"));
    EXPECT_EQ(FormatSdFactor(0.925_dz), QStringLiteral("0.925 x SD"));
    EXPECT_EQ(FormatSdFactor(1.0_dz), QString());
    EXPECT_EQ(FormatSdFactor(1.05_dz), QString());

    CZTVT ztvt;
    // Unlike FormatSdFactor(1.0), FactorText of a new record writes "1.00 x SD".
    EXPECT_EQ(ztvt.FactorText(), QStringLiteral("1.00 x SD"));
    // ED_ATS 1.5 gives "SD - 1.5" and the tolerance 1.5. AD_ATS 5 percent gives the factor 0.95.
    ztvt.ED_ATS = 1.5f;
    ztvt.AD_ATS = 5;
    EXPECT_EQ(ztvt.SdText(), QStringLiteral("SD - 1.5"));
    EXPECT_EQ(ztvt.FactorText(), QStringLiteral("0.95 x SD"));
    EXPECT_EQ(ztvt.GetTolerance(), 1.5_dz);
}

// A checker multiplying the printed factor gets the printed limit.
TEST(SdFactor, APrintedFactorShowsTheDigitsItHas)
{
    const struct
    {
        float prozent;
        const char* text;
        const char* grenzeBeiSD10; // SD 10.0 times the factor
    } cases[] = {
        {10.5f, "0.895 x SD", "8.95"},
        {12.45f, "0.875 x SD", "8.75"}, // the tolerance 12.5 as its editor shows it
        {10.0f, "0.90 x SD", "9.00"},
        {7.5f, "0.925 x SD", "9.25"},
        {0.0f, "1.00 x SD", "10.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prozent);
        // The printed factor holds every digit the limit needs: 0.895 × SD 10 = 8.95. A tolerance
        // of 0 prints "1.00 x SD" through SdFactorText.
        EXPECT_EQ(SdFactorText(PercentFactor(c.prozent)), QString::fromLatin1(c.text));
        EXPECT_EQ((10_dz * PercentFactor(c.prozent)).Text(2), QString::fromLatin1(c.grenzeBeiSD10));
    }
}

TEST(ZTVA, LimitChoiceBySizeAndPorousAsphalt)
{
    // With the small-lot flags, ED_DE 10 % gives 0.90, AD_KL_DE 8 % gives 0.92 and AD_KL_TDS 6 %
    // gives 0.94. vergueteter_ME 10 gives 1 + 10/100 = 1.1.
    CZTVA z;
    z.ED_DE = 10;
    z.AD_GR_DE = 5;
    z.AD_KL_DE = 8;
    z.AD_GR_TDS = 4;
    z.AD_KL_TDS = 6;
    z.vergueteter_ME = 10;
    EXPECT_EQ(z.TextED_DE(), QStringLiteral("0.90 x SD"));
    EXPECT_EQ(z.TextAD_DE(), QStringLiteral("0.92 x SD"));
    EXPECT_EQ(z.TextAD_TDS(), QStringLiteral("0.94 x SD"));
    EXPECT_EQ(z.FaktorVerguetet(), 1.1_dz);
    EXPECT_EQ(z.TextED_DEBI(), QString()) << "a tolerance of 0 needs no text";

    // A large lot takes the GR limits instead: 5 % → 0.95 and 4 % → 0.96.
    z.m_bGrossesBaulos = true;
    EXPECT_EQ(z.TextAD_DE(), QStringLiteral("0.95 x SD"));
    EXPECT_EQ(z.TextAD_TDS(), QStringLiteral("0.96 x SD"));

    // Porous asphalt switches to the PA defaults: ED_PA 15 % → 0.85, AD_GR_PA 10 % → 0.90 for a
    // large lot and AD_KL_PA 15 % → 0.85 for a small one.
    z.m_bPA = true;
    EXPECT_EQ(z.TextED_DE(), QStringLiteral("0.85 x SD"));
    EXPECT_EQ(z.TextAD_DE(), QStringLiteral("0.90 x SD"));
    z.m_bGrossesBaulos = false;
    EXPECT_EQ(z.TextAD_DE(), QStringLiteral("0.85 x SD"));

    // TS2 only takes AD_TDS_NurTS2, 25 % → 0.75.
    z.m_bNurTS2 = true;
    EXPECT_EQ(z.TextAD_TDS(), QStringLiteral("0.75 x SD"));
}

TEST(ZTVA, Naming)
{
    const struct
    {
        bool own;
        const char* vorschrift;
        const char* fassung;
        bool separately;
        bool ztvAsphalt;
    } cases[] = {
        {false, "ZTV Asphalt - StB 94", "98", true, true},
        {false, "ZTV Asphalt - StB 07", "07", false, true},
        {false, "ZTV Asphalt - StB 07", "", true, true},
        {false, "ZTV BEA", "07", true, false},
        {true, "ZTV Asphalt - StB 07", "07", true, false},
        {false, "ZTV Asphalt - StB 01", "94", true, true},
    };
    for (const auto& c : cases) {
        CZTVA z;
        z.eigene_Def = c.own;
        z.Vorschrift = QString::fromLatin1(c.vorschrift);
        z.Fassung = QString::fromLatin1(c.fassung);
        EXPECT_EQ(z.IsNamedSeparately(), c.separately) << c.vorschrift << " " << c.fassung;
        EXPECT_EQ(z.IsZTVAsphalt(), c.ztvAsphalt) << c.vorschrift << " " << c.fassung;
    }
}

TEST(ZTVA, RestoreFixedMeansKeepsThePorousSingleValue)
{
    CZTVA z;
    z.ED_PA = 12;
    z.AD_GR_PA = 0;
    z.AD_TDS_NurTS2 = 0;
    z.AD_KL_PA = 0;
    // RestoreFixedMeans puts AD_GR_PA, AD_TDS_NurTS2 and AD_KL_PA back to 10, 25 and 15 but leaves
    // the changed ED_PA at 12.
    z.RestoreFixedMeans();
    EXPECT_EQ(z.ED_PA, 12.0f);
    EXPECT_EQ(z.AD_GR_PA, 10.0f);
    EXPECT_EQ(z.AD_TDS_NurTS2, 25.0f);
    EXPECT_EQ(z.AD_KL_PA, 15.0f);
}

TEST(Messsystematik, NamesByMask)
{
    const struct
    {
        int mask;
        const char* name;
    } cases[] = {
        {0, "nicht gemessen"}, {1, "DS"}, {3, "DS+BS"}, {7, "DS+BS+TS1"}, {11, "DS+BS+TS2"},
        {15, "DS+BS+TS2+TS1"}, {31, "DS+BS+TS2+1+FS"}, {16, "FS"}, {20, "TS1+FS"},
        {28, "TS2+TS1+FS"}, {5, ""}, {32, ""}, {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetMesssystematikName(c.mask), QString::fromLatin1(c.name)) << c.mask;
}

} // namespace
