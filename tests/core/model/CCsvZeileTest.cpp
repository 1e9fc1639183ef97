/*
 * Checks how CCsvZeile splits a semicolon line into fields and reads them as text, numbers and
 * flags. {#SK#} turns into a semicolon only in GetField. A field index past the end reads as
 * empty, zero or false. A whole number too large for an int saturates.
 */
#include "core/model/CCsvZeile.h"

#include <gtest/gtest.h>

namespace {

TEST(CCsvZeile, FieldsAsTextNumberAndFlag)
{
    const CCsvZeile line(QStringLiteral("12;Name{#SK#}x;1,5;0"));
    EXPECT_EQ(line.GetField(1), QStringLiteral("Name;x"));
    EXPECT_DOUBLE_EQ(line.GetDouble(2), 1.5);
    EXPECT_FALSE(line.GetBool(3));
    EXPECT_EQ(line.GetLong(0), 12);
    EXPECT_EQ(line.GetField(7), QString());
    EXPECT_EQ(line.GetInt(7), 0);
    EXPECT_DOUBLE_EQ(line.GetDouble(7), 0.0);
    EXPECT_FALSE(line.GetBool(7));
}

TEST(CCsvZeile, NumericFieldsReadLikeTypedNumbers)
{
    const CCsvZeile line(QStringLiteral("2,75;2.75;-3;x;99999999999;{#SK#}1"));
    EXPECT_DOUBLE_EQ(line.GetDouble(0), 2.75);
    EXPECT_DOUBLE_EQ(line.GetDouble(1), 2.75);
    EXPECT_EQ(line.GetInt(0), 2);
    EXPECT_TRUE(line.GetBool(2));
    EXPECT_FALSE(line.GetBool(3));
    // 99999999999 is beyond the int range and comes back as the int maximum.
    EXPECT_EQ(line.GetLong(4), 2147483647);
    // Numeric getters read the field as it stands, tokens included.
    EXPECT_EQ(line.GetInt(5), 0);
    EXPECT_EQ(line.GetField(5), QStringLiteral(";1"));
}

} // namespace
