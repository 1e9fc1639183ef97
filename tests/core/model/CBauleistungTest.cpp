/*
 * Tests the work-item record: new-record defaults, equality, and the layout variant and target
 * texts derived from its layer ids. It also tests layer names and layer tests, flag bits, station
 * formatting and parsing, special captions, and the context that CZTVA takes from an item. Most
 * cases build an item with WithLayers and change one field at a time. The expected texts show that
 * stored figures are rounded to the digits each field displays before they are summed.
 */
#include "core/model/CBauleistung.h"

#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"

#include <gtest/gtest.h>

namespace {

// A work item with the given layers (mix ids; 0 = absent).
CBauleistung WithLayers(int16_t ds, int16_t bs, int16_t ts1, int16_t ts2 = 0, int16_t fs = 0)
{
    CBauleistung bl;
    bl.Deckschicht_ID = ds;
    bl.Binderschicht_ID = bs;
    bl.Tragschicht_ID = ts1;
    bl.Tragschicht2_ID = ts2;
    bl.Fundschicht_ID = fs;
    return bl;
}

TEST(CBauleistung, NewRecordDefaults)
{
    const CBauleistung bl;
    // Every reference id of a new record starts at -1, not 0.
    for (int16_t id : {bl.Auftraggeber_ID, bl.Auftragnehmer_ID, bl.ZTVT_ID, bl.ZTV_Asphalt_ID,
                       bl.TPD_ID, bl.LZA_ID, bl.QSNr_ID, bl.Gegenpol_ID, bl.Geraetetyp_ID,
                       bl.Messmethode_ID})
        EXPECT_EQ(id, -1);
    EXPECT_EQ(bl.Bauleistung_ID, -1);
    EXPECT_EQ(bl.Baumassnahme_ID, -1);
    EXPECT_TRUE(bl.PlusNotation);
    EXPECT_TRUE(bl.autom_Berechnung);
    EXPECT_FALSE(bl.HasDeckschicht() || bl.HasBinderschicht() || bl.HasTragschicht1()
                 || bl.HasTragschicht2() || bl.HasFundschicht());
    // Selectors 0..5 all give an empty target when no layer is set.
    for (int schicht = 0; schicht < 6; ++schicht)
        EXPECT_TRUE(bl.GetSollText(schicht).isEmpty()) << schicht;
}

TEST(CBauleistung, EqualityIncludesTheDates)
{
    CBauleistung a;
    CBauleistung b;
    EXPECT_TRUE(a == b);
    // The change date takes part in equality, and so does the nested Baulos.
    b.geaendert_am = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.Baulos.BaulosM2 = 6000.5f;
    EXPECT_FALSE(a == b);
}

TEST(CBauleistung, GetVariant)
{
    // Base-course kinds: 0 none (1), 1 ATS (2), 2 TDS (3), 15 outside (0).
    const struct
    {
        int16_t ds, bs, ts1, ts2;
        int variant;
    } cases[] = {
        {5, 3, 0, 0, 4},  {5, 3, 1, 0, 11}, {5, 3, 2, 0, 0},  {5, 3, 15, 0, 0},
        {5, 0, 0, 0, 1},  {5, 0, 1, 0, 2},  {5, 0, 8, 0, 3},  {0, 0, 1, 0, 2},
        {0, 0, 0, 4, 1},  {0, 3, 1, 0, 8},  {0, 3, 0, 4, 8},  {0, 3, 2, 8, 0},
        {0, 3, 0, 0, 0},  {0, 0, -1, 0, 0},
    };
    // A base course of kind 2 or 15 gives variant 0 whatever the other layers, and so does a
    // negative base id; a binder with neither kind 2 nor 15 gives 8.
    for (const auto& c : cases)
        EXPECT_EQ(WithLayers(c.ds, c.bs, c.ts1, c.ts2).GetVariant(), c.variant)
            << c.ds << "/" << c.bs << "/" << c.ts1 << "/" << c.ts2;
}

TEST(CBauleistung, GetSollGesamt)
{
    const struct
    {
        int16_t ds;
        float sollDS, sollBS, sollTS1, sollTS2;
        const char* expected;
    } cases[] = {
        {5, 4.0f, 0, 10.0f, 0, "14.0"},       {5, 4.0f, 4.5f, 10.0f, 0, "18.5"},
        {5, 4.0f, 4.5f, 10.0f, 8.0f, "26.5"}, {5, 4.0f, 4.5f, 0, 0, ""},
        {0, 4.0f, 0, 10.0f, 0, ""},           {0, 0, 4.5f, 10.0f, 0, "14.5"},
        {5, 4.0f, 0, -2.0f, 6.0f, "10.0"},    {5, 4.0f, 0, -2.0f, 0, ""},
    };
    // Every item has base 1. Totals add surface, binder and both base targets (4 + 4.5 + 10 + 8 =
    // 26.5), and the binder target counts with no binder id. There is no total without a base
    // target or with no surface layer. A negative base-1 target is left out (4 + 6 = 10.0).
    for (const auto& c : cases) {
        CBauleistung bl = WithLayers(c.ds, 0, 1);
        bl.Soll_Deckschicht = c.sollDS;
        bl.Soll_Abi1 = c.sollBS;
        bl.Soll_Tragschicht = c.sollTS1;
        bl.Soll_Tragschicht2 = c.sollTS2;
        EXPECT_EQ(bl.GetSollGesamt(), QString::fromLatin1(c.expected))
            << c.ds << " " << c.sollDS << " " << c.sollBS << " " << c.sollTS1 << " " << c.sollTS2;
    }
}

TEST(CBauleistung, SollAndBillingTexts)
{
    CBauleistung bl = WithLayers(0, 0, 0);
    bl.Soll_Deckschicht = 4.0f;
    bl.Soll_Abi2 = 3.5f;
    bl.Soll_Abi1 = 4.25f;
    // The surface target is given only when a surface layer is set.
    EXPECT_EQ(bl.GetSollTextDS(), QString()) << "no surface course";
    EXPECT_EQ(bl.GetSollTextAbi2(), QStringLiteral("3.5")) << "no layer test for Abi2";
    EXPECT_EQ(bl.GetSollTextBS(), QString());
    bl.Binderschicht_ID = 3;
    bl.Deckschicht_ID = 5;
    // 4.25 is shown with one digit as 4.3.
    EXPECT_EQ(bl.GetSollTextBS(), QStringLiteral("4.3"));
    EXPECT_EQ(bl.GetSollText(99), QStringLiteral("4.0")) << "other selectors count as DS";
    // The Decke text adds surface and binder: 4.0 + 4.25 gives 8.3.
    EXPECT_EQ(bl.GetSollTextDecke(), QStringLiteral("8.3"));

    bl.AD_Deckschicht = 3.625f;
    bl.AD_Fundchicht = 0;
    // Thicknesses show two digits (3.625 gives 3.63), a zero thickness gives an empty text, and
    // selector -1 gives the surface text.
    EXPECT_EQ(bl.GetADDeckschichtText(), QStringLiteral("3.63"));
    EXPECT_EQ(bl.GetADFundschichtText(), QString());
    EXPECT_EQ(bl.GetADText(-1), QStringLiteral("3.63"));
}

// Targets, lot area and tolerances stored with more digits than their
// fields show count as the figures the fields show.
TEST(CBauleistung, StoredFiguresAreTheFiguresTheirFieldsShow)
{
    CBauleistung bl = WithLayers(5, 3, 1);
    bl.Soll_Deckschicht = 4.45f;
    bl.Soll_Abi1 = 3.45f;
    bl.Soll_Tragschicht = 10.0f;
    // 4.45 counts as the 4.5 it shows, so the sums use 4.5 + 3.5 = 8.0 and 4.5 + 3.5 + 10 = 18.0
    // rather than 7.9 and 17.9.
    EXPECT_EQ(bl.GetSollTextDS(), QStringLiteral("4.5"));
    EXPECT_EQ(bl.GetSollTextBS(), QStringLiteral("3.5"));
    EXPECT_EQ(bl.GetSollTextDecke(), QStringLiteral("8.0"));
    EXPECT_EQ(bl.GetSollGesamt(), QStringLiteral("18.0"));
    bl.Soll_Abi1 = 0.04f; // kept as 0.0: no binder target
    EXPECT_EQ(bl.GetSollTextBS(), QString());
    EXPECT_EQ(bl.GetSollTextDecke(), QString());

    bl.Baulos = CBaulos{true, 3, 6000.049};
    // The lot area shows one decimal, so 6000.049 gives 6000.0.
    EXPECT_EQ(bl.Baulos.GetM2Text(), QStringLiteral("6000.0"));
    EXPECT_FALSE(bl.Baulos.IsGrossesBaulos());

    CZTVT ztvt;
    ztvt.ED_ATS = 1.149f;
    // ED_ATS 1.149 shows as 1.1 in the SD text.
    EXPECT_EQ(ztvt.SdText(), QStringLiteral("SD - 1.1"));
}

TEST(CBauleistung, LayerNames)
{
    CBauleistung bl = WithLayers(21, 4, 2, 3, 2);
    EXPECT_EQ(bl.GetDeckschichtName(), QStringLiteral("PA 8"));
    EXPECT_EQ(bl.GetBinderschichtName(), QStringLiteral("AC 16 B S"));
    EXPECT_EQ(bl.GetTragschichtName1(), QStringLiteral("Tragdeckschicht 1"));
    EXPECT_EQ(bl.GetTragschichtName2(), QStringLiteral("Tragschicht 2"));
    EXPECT_EQ(bl.GetSchichtName1(), QStringLiteral("schicht 1"));
    EXPECT_EQ(bl.GetSchichtName2(), QStringLiteral("schicht 2"));
    EXPECT_EQ(bl.GetFundschichtText(), QStringLiteral("HGT"));
    // GetTragschicht2Name also hands back a kind through its reference argument.
    int kind = 0;
    EXPECT_EQ(bl.GetTragschicht2Name(kind), QStringLiteral("AC 32 T S"));
    EXPECT_EQ(kind, 2);
    EXPECT_TRUE(bl.IsPA());

    // Without base 1, the base-2 name and the layer words lose their numbers.
    bl.Tragschicht_ID = 0;
    EXPECT_EQ(bl.GetTragschichtName1(), QString());
    EXPECT_EQ(bl.GetSchichtName1(), QString());
    EXPECT_EQ(bl.GetTragschichtName2(), QStringLiteral("Tragschicht"));
    EXPECT_EQ(bl.GetSchichtName2(), QStringLiteral("schicht"));
    bl.Fundschicht_ID = 4;
    // Foundation id 4 gives no text, where id 2 gave one.
    EXPECT_EQ(bl.GetFundschichtText(), QString());
}

TEST(CBauleistung, LayerTests)
{
    // NurTragschicht2 needs base 2 alone; NurTragschicht accepts both base courses but not a
    // foundation layer.
    EXPECT_TRUE(WithLayers(0, 0, 0, 1).IsNurTragschicht2());
    EXPECT_FALSE(WithLayers(0, 0, 1, 1).IsNurTragschicht2());
    EXPECT_TRUE(WithLayers(0, 0, 1, 1).IsNurTragschicht());
    EXPECT_FALSE(WithLayers(0, 0, 1, 1, 1).IsNurTragschicht());
    for (int16_t ds : {34, 35, 41, 42})
        EXPECT_TRUE(WithLayers(ds, 0, 0).IsDeckschichtOhneEinzelabzug()) << ds;
    EXPECT_FALSE(WithLayers(59, 0, 0).IsDeckschichtOhneEinzelabzug());
}

TEST(CBauleistung, Flags)
{
    CBauleistung bl;
    // SetFlags sets or clears all the given bits; TestFlags(2|1) is true with only bit 1 of the
    // two set, so one matching bit is enough.
    bl.SetFlags(1 | 8, true);
    EXPECT_TRUE(bl.IsFlag8());
    EXPECT_TRUE(bl.TestFlags(2 | 1));
    EXPECT_FALSE(bl.IsFlag16());
    bl.SetFlag16(true);
    bl.SetFlags(8, false);
    // Clearing 8 keeps bit 1 and the 16 set by SetFlag16.
    EXPECT_EQ(bl.Flags, 1 | 16);
}

TEST(CBauleistung, FormatStation)
{
    const struct
    {
        bool profil, plus;
        float station;
        const char* expected;
    } cases[] = {
        {false, true, 12.034f, "12 + 034"}, {false, false, 12.034f, "12,034"},
        {false, true, 0.5f, "0 + 500"},     {false, true, 0.0f, "0 + 000"},
        {true, true, 12.5f, "12"},          {true, false, -3.7f, "-3"},
        {true, true, 1e12f, "2147483647"},
    };
    // Stations show the whole part and three fractional digits, joined by " + " or a comma.
    // Profile numbers are cut to an integer toward zero (-3.7 gives -3), and 1e12 is held at the
    // largest int.
    for (const auto& c : cases) {
        CBauleistung bl;
        bl.ProfilNr = c.profil;
        bl.PlusNotation = c.plus;
        EXPECT_EQ(bl.FormatStation(c.station), QString::fromLatin1(c.expected)) << c.station;
    }
}

TEST(CBauleistung, NormalizeStationText)
{
    const struct
    {
        bool profil, plus;
        const char* typed;
        const char* expected;
    } cases[] = {
        {false, true, "12+34", "12 + 034"}, {false, false, "12+34", "12,034"},
        {false, true, "12,034", "12 + 034"}, {false, false, "1,5", "1,500"},
        {false, true, "", ""},               {true, true, "", ""},
        {true, true, "17,9", "17"},          {true, true, "abc", "0"},
        {false, true, "abc", "0 + 000"},
    };
    // Typed text is read and rewritten in the item's format. In "12+34" the part after + is padded
    // to 034, and "1,5" reads the comma as a decimal point. Empty text stays empty, and unreadable
    // text becomes zero.
    for (const auto& c : cases) {
        CBauleistung bl;
        bl.ProfilNr = c.profil;
        bl.PlusNotation = c.plus;
        QString text = QString::fromLatin1(c.typed);
        bl.NormalizeStationText(text);
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.typed;
    }
}

TEST(CBauleistung, AppendSpecialCaption)
{
    const QString base = QStringLiteral("Auswertung: ");
    CBauleistung bl;
    // With SpAuswertung 0 there is no caption; the bool changes the result only for value 3, which
    // has a caption only when it is true.
    EXPECT_EQ(bl.AppendSpecialCaption(base, true), QString());
    bl.SpAuswertung = 1;
    EXPECT_EQ(bl.AppendSpecialCaption(base, false),
              QStringLiteral("Auswertung: Deckschicht auf 4,8 cm reduziert (SH)"));
    bl.SpAuswertung = 2;
    EXPECT_EQ(bl.AppendSpecialCaption(base, false),
              QStringLiteral("Auswertung: Spezielle Behandlung der Einbau- und Schichtdicke (LSA)"));
    bl.SpAuswertung = 3;
    EXPECT_EQ(bl.AppendSpecialCaption(base, false), QString());
    EXPECT_EQ(bl.AppendSpecialCaption(base, true),
              QStringLiteral(
                  "Auswertung: Spezielle Behandlung der Einbau- und Schichtdicke (Autobahn GmbH)"));
}

TEST(CBauleistung, ZtvaContextFromTheWorkItem)
{
    CBauleistung bl = WithLayers(20, 0, 0);
    bl.Baulos.GrossesBaulos = true;
    CZTVA ztva;
    ztva.ED_DE = 10;
    // Surface id 20 makes the item PA, and the large-lot flag is copied as well; ED_DE 10 is
    // ignored in favour of a fixed value.
    ztva.SetBauleistung(bl);
    EXPECT_TRUE(ztva.m_bGrossesBaulos);
    EXPECT_TRUE(ztva.m_bPA);
    EXPECT_FALSE(ztva.m_bNurTS2);
    EXPECT_EQ(ztva.TextED_DE(), QStringLiteral("0.85 x SD")) << "PA 11 uses the fixed 15 %";

    // A second SetBauleistung replaces all three flags from the new item, and the same ED_DE 10
    // now gives 0.90 x SD.
    ztva.SetBauleistung(WithLayers(0, 0, 0, 1));
    EXPECT_FALSE(ztva.m_bGrossesBaulos);
    EXPECT_FALSE(ztva.m_bPA);
    EXPECT_TRUE(ztva.m_bNurTS2);
    EXPECT_EQ(ztva.TextED_DE(), QStringLiteral("0.90 x SD"));
}

} // namespace
