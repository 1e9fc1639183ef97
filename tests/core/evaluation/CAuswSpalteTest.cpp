/*
 * Tests how CAuswertung hands one column's texts and slot flag to a CAuswSpalte for a layer or
 * report type code. It also covers how means are formatted, how a selected range gives sums, means
 * and counts, and what Reset clears. Labelled gives every column distinct texts, so the copied
 * strings reveal which column a code picked.
 */
#include "core/evaluation/CAuswertung.h"

#include "support/DezimalLiteral.h"

#include <gtest/gtest.h>

namespace {

// Each column's texts carry the column number, each slot flag its slot + 10.
CAuswertung Labelled()
{
    CAuswertung a;
    for (int col = 0; col < kAuswSpalten; ++col) {
        const QString n = QString::number(col);
        a.m_strSD[col] = "SD" + n;
        a.m_strAnforderung[col] = "A" + n;
        a.m_strGrenzEinzel[col] = "E" + n;
        a.m_strSumme[col] = "S" + n;
        a.m_strMittel[col] = "M" + n;
        a.m_strAbrDicke[col] = "AD" + n;
        a.m_strAnforderung2[col] = "A2" + n;
        a.m_strGrenzMittel[col] = "G" + n;
    }
    // Flags 10 to 15 differ from the 0 that a code without a slot leaves.
    a.m_bSlotAktiv = {10, 11, 12, 13, 14, 15};
    return a;
}

TEST(CAuswSpalte, LayerCodesPickColumnAndSlot)
{
    const CAuswertung a = Labelled();
    struct Case
    {
        int code;
        int column;
        int slot; // expected flag
    };
    // Code 4 maps to column 7, which has no slot flag, so its flag stays 0.
    const Case cases[] = {{0, 0, 10}, {1, 6, 15}, {2, 1, 11}, {3, 3, 12},
                          {4, 7, 0},  {5, 4, 13}, {6, 5, 14}};
    for (const Case& c : cases) {
        CAuswSpalte s;
        a.GetLayerStrings(c.code, s);
        const QString n = QString::number(c.column);
        EXPECT_EQ(s.m_strSD, "SD" + n) << c.code;
        EXPECT_EQ(s.m_strAnforderung, "A" + n);
        EXPECT_EQ(s.m_strGrenzEinzel, "E" + n);
        EXPECT_EQ(s.m_strSumme, "S" + n);
        EXPECT_EQ(s.m_strMittel, "M" + n);
        EXPECT_EQ(s.m_strAbrDicke, "AD" + n);
        EXPECT_EQ(s.m_strAnforderung2, "A2" + n);
        EXPECT_EQ(s.m_strGrenzMittel, "G" + n);
        EXPECT_EQ(s.m_bSlotAktiv, c.slot);
    }
    CAuswSpalte s;
    // Code 7 is outside the mapping: the texts stay empty and the flag stays 0.
    a.GetLayerStrings(7, s);
    EXPECT_EQ(s.m_strSD, "");
    EXPECT_EQ(s.m_bSlotAktiv, 0);
}

TEST(CAuswSpalte, TypeCodesOfTheReports)
{
    const CAuswertung a = Labelled();
    // Types 0 and 6 both lead to column 0; byType2 is byType shifted one up, with type 0 taking
    // column 7.
    const int byType[] = {0, 6, 1, 3, 4, 5, 0}; // columns for types 0..6
    const int byType2[] = {7, 0, 6, 1, 3, 4, 5, 0}; // columns for types 0..7
    for (int type = 0; type < 7; ++type) {
        CAuswSpalte s;
        a.GetLayerStringsByType(type, s);
        EXPECT_EQ(s.m_strSD, "SD" + QString::number(byType[type])) << type;
    }
    for (int type = 0; type < 8; ++type) {
        CAuswSpalte s;
        a.GetLayerStringsByType2(type, s);
        EXPECT_EQ(s.m_strSD, "SD" + QString::number(byType2[type])) << type;
    }
}

// A mean is the exact sum divided by the count, rounded half up once.
TEST(FormatMittel, RoundsTheExactQuotientHalfUp)
{
    const struct
    {
        Dezimal summe;
        int anzahl;
        const char* mittel;
    } cases[] = {
        {5690.40_dz, 301, "18.90"}, // 18.9049834: 1.7e-5 below the half
        {2056.60_dz, 501, "4.10"},  // 4.1049900: 1.0e-5 below the half
        {16.50_dz, 4, "4.13"},      // exactly on the half
        {12.50_dz, 3, "4.17"},
        {4.0_dz, 1, "4.00"},
    };
    // 5690.40 / 301 is 18.90498..., which rounds once to 18.90; rounding first to three places
    // would give 18.905 and then 18.91.
    for (const auto& c : cases)
        EXPECT_EQ(FormatMittel(c.summe, c.anzahl), QString::fromLatin1(c.mittel)) << c.anzahl;
}

// Sums and means of the evaluated range: n - 1 values v and one value w.
TEST(CAuswertung, SumsAndMeansOfTheRangeAreExact)
{
    const struct
    {
        int n;
        Dezimal v;
        Dezimal w;
        const char* summe;
        const char* mittel;
    } cases[] = {
        {301, 18.9_dz, 20.4_dz, "5690.40", "18.90"},
        {501, 4.1_dz, 6.6_dz, "2056.60", "4.10"},
        {4, 4.1_dz, 4.2_dz, "16.50", "4.13"},
    };
    for (const auto& c : cases) {
        CAuswertung a;
        a.m_strSD[kSpalteDeckschicht] = "19.0";
        for (int i = 0; i < c.n; ++i) {
            CAuswertungszeile z;
            // The first n - 1 rows hold v and the last holds w, so the first case sums 300 x 18.9
            // + 20.4 = 5690.40.
            z.SetValue(kSpalteDeckschicht, i + 1 < c.n ? c.v : c.w);
            a.m_Zeilen.push_back(z);
        }
        // Both ends are inclusive: rows 0 to n - 1 give the count n.
        a.SelectRange(0, c.n - 1);
        EXPECT_EQ(a.m_strSumme[kSpalteDeckschicht], QString::fromLatin1(c.summe)) << c.n;
        EXPECT_EQ(a.m_strMittel[kSpalteDeckschicht], QString::fromLatin1(c.mittel)) << c.n;
        EXPECT_EQ(a.m_nAnzahl[2], c.n);
    }
}

TEST(CAuswertung, ResetEmptiesTextsAndRange)
{
    CAuswertung a = Labelled();
    // Reset puts the billing area back to -1 and clears texts, slot flags and counts.
    a.m_nAbrBerID = 3;
    a.m_nAnzahl[2] = 5;
    a.Reset();
    EXPECT_EQ(a.m_nAbrBerID, -1);
    EXPECT_EQ(a.m_strSD[3], "");
    EXPECT_EQ(a.m_bSlotAktiv[5], 0);
    EXPECT_EQ(a.m_nAnzahl[2], 0);
}

} // namespace

TEST(CAuswertung, BinderDeckVariantsAreFourAndEleven)
{
    CAuswertung a;
    // Of these variants only 4 and 11 count as binder-deck.
    for (const int variante : {0, 2, 3, 4, 8, 11, 12}) {
        a.m_nVariante = variante;
        EXPECT_EQ(a.IsBinderDeckVariant(), variante == 4 || variante == 11) << variante;
    }
}
