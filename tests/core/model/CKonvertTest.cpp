/*
 * Tests CKonvert's number, date and text helpers. They format floats in three styles and clean and
 * normalise typed number text. They also turn seconds into a day.month.year date, scale points
 * into logical units, and escape the separator and line-break characters of a CSV line. The
 * current time is read from a clock the test can fix.
 */
#include "core/model/CKonvert.h"

#include "support/FixedClock.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <limits>

namespace {

TEST(CKonvert, FloatToText)
{
    // Type 0 writes the whole part, " + " and the fraction rounded to the given decimals: 4.25 to
    // one place gives 4 + 3. Type 1 writes a comma with at least one and at most three decimals,
    // so asking for 7 gives 2,500. Type 2 cuts toward zero, and type 9 gives the same form as type
    // 0 here. A float too large saturates at the int maximum, and NaN gives 0.
    const struct
    {
        float value;
        int type;
        int decimals;
        const char* expected;
    } cases[] = {
        {12.034f, 0, 3, "12 + 034"}, {1.5f, 1, 2, "1,50"},    {2.5f, 1, 7, "2,500"},
        {7.9f, 2, 3, "7"},           {-1.7f, 2, 3, "-1"},     {2.625f, 1, 2, "2,63"},
        {4.25f, 0, 1, "4 + 3"},      {1.0f, 1, 0, "1,0"},     {-1.5f, 0, 3, "-1 + 500"},
        {3.5f, 9, 2, "3 + 50"},      {1e20f, 2, 3, "2147483647"},
        {std::numeric_limits<float>::quiet_NaN(), 2, 3, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKonvert::FloatToText(c.value, c.type, c.decimals),
                  QString::fromLatin1(c.expected))
            << c.value << " type " << c.type;
}

TEST(CKonvert, CleanNumber)
{
    // The part after a plus sign becomes thousandths, so 12+34 gives 12.034. Commas turn into
    // dots, and text with two dots is left as it stands.
    const struct
    {
        const char* input;
        const char* expected;
    } cases[] = {
        {"12+34", "12.034"}, {"12 + 250", "12.250"}, {"1,5", "1.5"},     {"(0,05)", "0.005"},
        {".25", ".25"},      {"12.345", "12.345"}, {"1.2.3", "1.2.3"}, {"12", "12"},
        {"", ""},            {"1,2 3", "1.023"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.input);
        CKonvert::CleanNumber(text);
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.input;
    }
}

TEST(CKonvert, NormalizeNumber)
{
    const struct
    {
        const char* input;
        int type;
        int decimals;
        const char* expected;
    } cases[] = {
        {"12+34", 0, 3, "12 + 034"}, {"12,5", 1, 3, "12,500"}, {"1,25", 1, 3, "1,025"},
        {"1,250", 1, 3, "1,250"},    {"0,05", 0, 3, "0 + 005"}, {"", 1, 3, "0,000"},
        {"abc", 0, 3, "0 + 000"},    {"7,9", 2, 3, "7"},        {"1,25", 1, 0, "1,0"},
        {"1,25", 1, 5, "1,025"},     {" -42x", 2, 3, "-42"},    {"1e99", 1, 3, "0,000"},
        {"0x1A", 0, 3, "0 + 000"},   {"nan", 1, 3, "0,000"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.input);
        CKonvert::NormalizeNumber(text, c.type, c.decimals);
        EXPECT_EQ(text, QString::fromLatin1(c.expected))
            << c.input << " type " << c.type << " decimals " << c.decimals;
    }
}

TEST(CKonvert, CommaToDot)
{
    QString text = QStringLiteral("1,2,3");
    CKonvert::CommaToDot(text);
    EXPECT_EQ(text, QStringLiteral("1.2.3"));
}

TEST(CKonvert, TimeToDateText)
{
    // A time of zero prints the same date as the next case, not a 1970 date.
    EXPECT_EQ(CKonvert::TimeToDateText(0), QStringLiteral("01.01.2000"));
    EXPECT_EQ(CKonvert::TimeToDateText(946684800), QStringLiteral("01.01.2000"));
    // 2024-03-05 in Berlin, at the start and at the end of the local day.
    const qint64 dayStart = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    EXPECT_EQ(CKonvert::TimeToDateText(dayStart), QStringLiteral("05.03.2024"));
    EXPECT_EQ(CKonvert::TimeToDateText(dayStart + 86399), QStringLiteral("05.03.2024"));
    EXPECT_EQ(CKonvert::TimeToDateText(dayStart - 1), QStringLiteral("04.03.2024"));
    // Beyond 2038 the date still comes out right.
    EXPECT_EQ(CKonvert::TimeToDateText(4102444800 + 43200), QStringLiteral("01.01.2100"));
}

TEST(CKonvert, PointsToLogicalUnits)
{
    int himetric = 10;
    // 10 points give 360 HIMETRIC units and 30 LOMETRIC units, factors of 36 and 3.
    CKonvert::PointsToHimetric(himetric);
    EXPECT_EQ(himetric, 360);
    int lometric = 10;
    CKonvert::PointsToLometric(lometric);
    EXPECT_EQ(lometric, 30);
}

TEST(CKonvert, EscapeRoundTrip)
{
    const QString original = QStringLiteral("a;b\tc\r\nd");
    const QString escaped = CKonvert::Escape(original);
    // Each of semicolon, tab, CR and LF becomes its own token, in the order the characters stand.
    EXPECT_EQ(escaped, QStringLiteral("a{#SK#}b{#TAB#}c{#CR#}{#LF#}d"));
    QString back = escaped;
    CKonvert::Unescape(back);
    EXPECT_EQ(back, original);
}

TEST(CKonvert, UnescapeIsExact)
{
    const struct
    {
        const char* input;
        const char* expected;
    } cases[] = {
        {"x{#SK#}y", "x;y"},     {"{#sk#}", "{#sk#}"},     {"{#LF#}{#CR#}", "\n\r"},
        {"{#TAB", "{#TAB"},      {"{{#SK#}#SK#}", "{;#SK#}"}, {"", ""},
    };
    // Tokens match only in upper case and only when complete, and the replaced text is not scanned
    // again. So {{#SK#}#SK#} becomes {;#SK#}, and the trailing #SK#} stays as it is.
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.input);
        CKonvert::Unescape(text);
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.input;
    }
    // The four tokens alone do not keep a typed token (the archive's fields
    // do, FeldTokens).
    QString typed = CKonvert::Escape(QStringLiteral("x{#SK#}y"));
    CKonvert::Unescape(typed);
    EXPECT_EQ(typed, QStringLiteral("x;y"));
}

TEST(CKonvert, CurrentTimeComesFromTheClock)
{
    // With a FixedClock in place, the current time is the clock's value, and two calls give the
    // same number.
    FixedClock clock(1700000000);
    EXPECT_EQ(GetCurrentTimeAsLong(), 1700000000);
    EXPECT_EQ(GetCurrentTimeAsLong(), GetCurrentTimeAsLong());
}

} // namespace
