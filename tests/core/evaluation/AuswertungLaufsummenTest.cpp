/*
 * Checks that the lookups of AuswertungLaufsummen give the same column sums as
 * AuswertungLaufsummen::Sum adding row by row. The test uses 400 random rows from a fixed seed, so
 * every run sees the same data. Every 37th row from row 5 is a comment row without values, and
 * every 11th row gets a replaced surface value.
 */
#include "core/evaluation/AuswertungLaufsummen.h"

#include "core/evaluation/CAuswertung.h"

#include <gtest/gtest.h>

#include <random>

TEST(AuswertungLaufsummen, LookUpsEqualTheRowByRowSums)
{
    CAuswertung a;
    a.m_strSD = {"10.0", "6.0", "3.0", "4.0", "10.0", "28.0", "", "20.0"};
    std::mt19937 random(17);
    std::uniform_int_distribution<int> tenths(0, 120);
    for (int i = 0; i < 400; ++i) {
        CAuswertungszeile z;
        z.m_bKommentar = i % 37 == 5 ? 1 : 0;
        for (int c = 0; c < kAuswSpalten; ++c) {
            const int t = tenths(random);
            // Draws of 10 or less, which would be values up to 1.0, stay unset, so many cells
            // remain empty.
            if (!z.m_bKommentar && t > 10)
                z.SetValue(c, t / 10.0);
        }
        if (i % 11 == 0)
            z.SetReplaced(kSpalteDeckschicht, Dezimal(3, 0));
        a.m_Zeilen.push_back(z);
    }
    a.m_nErsteZeile = 23;
    a.m_nLetzteZeile = 399;
    const AuswertungLaufsummen laufsummen(a);
    // The ends 400 and 450 lie past m_nLetzteZeile and past the last row.
    for (const int to : {23, 24, 51, 200, 399, 400, 450}) {
        const Spaltensummen s = laufsummen.Get(23, to);
        EXPECT_EQ(s, AuswertungLaufsummen::Sum(a, 23, to)) << to;
        // Neither a column without target thickness nor the second binder layer.
        EXPECT_EQ(s.anzahl[kSpalteTragschicht2], 0);
        EXPECT_EQ(s.anzahl[kSpalteAbi2], 0);
    }
    EXPECT_EQ(laufsummen.Get(30, 100), AuswertungLaufsummen::Sum(a, 30, 100));
    EXPECT_GT(laufsummen.Get(23, 400).anzahl[kSpalteDeckschicht], 300);
}
