// The program's number texts must not follow the C library's numeric locale,
// which a plug-in or a stray setlocale() may switch to a decimal comma.

#include "core/model/CCsvZeile.h"
#include "core/model/CKonvert.h"
#include "core/model/Eingabezahl.h"
#include "core/model/StringHelpers.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Puts LC_NUMERIC on German for each test, which is skipped when that locale is not installed, and
// back to "C" afterwards.
class GermanNumericLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            GTEST_SKIP() << "German locale not installed";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

TEST_F(GermanNumericLocale, FormattingDoesNotChange)
{
    // These expected texts hold under the C locale as well; FormatPositive keeps its point though
    // the German locale uses a comma.
    EXPECT_EQ(CKonvert::FloatToText(12.034f, 0, 3), QStringLiteral("12 + 034"));
    EXPECT_EQ(CKonvert::FloatToText(1.5f, 1, 2), QStringLiteral("1,50"));
    EXPECT_EQ(FormatPositive(2.5, 2), QStringLiteral("2.50"));
    QString text = QStringLiteral("12.5");
    // NormalizeNumber rewrites the text in place: "12.5" becomes "12,500" with three decimals.
    CKonvert::NormalizeNumber(text, 1, 3);
    EXPECT_EQ(text, QStringLiteral("12,500"));
}

TEST_F(GermanNumericLocale, ParsingDoesNotChange)
{
    EXPECT_DOUBLE_EQ(LocaleAtof(u"3.75"), 3.75);
    EXPECT_DOUBLE_EQ(LocaleAtof(u"3,75"), 3.75);
    // Either separator is read, and the field text is written with a point and two decimals.
    EXPECT_EQ(ZahlFeldText(QStringLiteral("1.5"), kNichtNegativ, 2), QStringLiteral("1.50"));
    EXPECT_EQ(ZahlFeldText(QStringLiteral("1,5"), kNichtNegativ, 2), QStringLiteral("1.50"));
    // GetDouble(1) reads the second ';'-separated field.
    EXPECT_DOUBLE_EQ(CCsvZeile(QStringLiteral("1;2.75")).GetDouble(1), 2.75);
}

} // namespace
