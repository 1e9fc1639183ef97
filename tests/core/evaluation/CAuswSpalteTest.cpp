#include "core/evaluation/CAuswertung.h"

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
    a.GetLayerStrings(7, s);
    EXPECT_EQ(s.m_strSD, "");
    EXPECT_EQ(s.m_bSlotAktiv, 0);
}

TEST(CAuswSpalte, TypeCodesOfTheReports)
{
    const CAuswertung a = Labelled();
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

TEST(FormatMittel, RoundsAHalfHundredthUp)
{
    EXPECT_EQ(FormatMittel(4.1249995), "4.13");
    EXPECT_EQ(FormatMittel(4.1249), "4.12");
    EXPECT_EQ(FormatMittel(4.125), "4.13");
    EXPECT_EQ(FormatMittel(12.5 / 3), "4.17");
    EXPECT_EQ(FormatMittel(4.0), "4.00");
}

TEST(CAuswertung, ResetEmptiesTextsAndRange)
{
    CAuswertung a = Labelled();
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
    for (const int variante : {0, 2, 3, 4, 8, 11, 12}) {
        a.m_nVariante = variante;
        EXPECT_EQ(a.IsBinderDeckVariant(), variante == 4 || variante == 11) << variante;
    }
}
