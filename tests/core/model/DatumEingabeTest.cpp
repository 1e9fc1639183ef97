/*
 * Tests ParseDatum, which reads a typed date into a QDate. Parts may be split by dots, commas,
 * slashes or dashes, or the date may be six or eight bare digits. Only real days from 1970 through
 * 2099 are accepted; anything else gives no value.
 */
#include "core/model/DatumEingabe.h"

#include <gtest/gtest.h>

namespace {

TEST(DatumEingabe, ReadsDatesAsPeopleTypeThem)
{
    const struct
    {
        const char* text;
        QDate expected; // invalid: not readable
    } cases[] = {
        {"24.12.2024", QDate(2024, 12, 24)},
        {"3.5.2023", QDate(2023, 5, 3)},
        {"03.05.2023", QDate(2023, 5, 3)},
        {"24.12.24", QDate(2024, 12, 24)},
        {"24122024", QDate(2024, 12, 24)},
        {"241224", QDate(2024, 12, 24)},
        {" 1,2/2024 ", QDate(2024, 2, 1)},
        {"1-2-24", QDate(2024, 2, 1)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"01.01.1970", QDate(1970, 1, 1)},
        {"31.12.2099", QDate(2099, 12, 31)},
        // Two-digit years from 1970 to 2069.
        {"1.1.69", QDate(2069, 1, 1)},
        {"1.1.70", QDate(1970, 1, 1)},
        {"31.12.99", QDate(1999, 12, 31)},
        {"1.1.00", QDate(2000, 1, 1)},
        // Nothing that is not exactly one day.
        {"31.02.2024", QDate()},
        {"29.02.2023", QDate()},
        {"00.05.2023", QDate()},
        {"24.13.2024", QDate()},
        {"24.12.202", QDate()},
        {"24.12.2", QDate()},
        {"24.12.", QDate()},
        {"24.12", QDate()},
        {"2412", QDate()},
        {"2412202", QDate()},
        {"24..2024", QDate()},
        {"24.12.2024.", QDate()},
        {"123.1.2024", QDate()},
        {"24.12.20x4", QDate()},
        {"-1.12.2024", QDate()},
        {"31.12.1969", QDate()},
        {"01.01.2100", QDate()},
        {"", QDate()},
    };
    // Both the value and its presence are checked. A readable text must give exactly the expected
    // day, and an unreadable one must give no value at all.
    for (const auto& c : cases) {
        const std::optional<QDate> read = ParseDatum(QString::fromLatin1(c.text));
        EXPECT_EQ(read.value_or(QDate()), c.expected) << c.text;
        EXPECT_EQ(read.has_value(), c.expected.isValid()) << c.text;
    }
}

} // namespace
