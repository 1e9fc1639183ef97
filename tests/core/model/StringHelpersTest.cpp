/*
 * Checks the StringHelpers functions. LocaleAtof and LocaleAtoi read leading numbers leniently.
 * ToLocaleDecimal and ToLocaleDecimalAll turn points into the separator kept by
 * SetUserDecimalSeparator, a setting shared by every caller. FormatPositive writes positive values
 * only. ShowDaoError and GetExceptionText turn a DaoException into message text, and
 * ScriptedMessages captures each box shown.
 */
#include "core/model/StringHelpers.h"

#include "core/platform/DaoException.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

TEST(LocaleAtof, ReadsCommaAndPointAlike)
{
    const struct
    {
        const char* text;
        double expected;
    } cases[] = {
        {"1,5", 1.5},      {"1.5", 1.5},   {"1.234,5", 1.234}, {"2,5 cm", 2.5}, {"3,75", 3.75},
        {"12.5 m", 12.5},  {"", 0.0},      {"abc", 0.0},       {" -0,25", -0.25}, {"nan", 0.0},
        {"inf", 0.0},      {"0x10", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LocaleAtof(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(LocaleAtoi, ReadsLeadingWholeNumber)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        {"-42x", -42}, {"   -42x", -42}, {"", 0}, {"+7", 7}, {"2,75", 2}, {"x1", 0},
        {"99999999999", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleAtoi(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// The separator is shared state, so it is reset with a null QChar after each test.
class LocaleDecimal : public ::testing::Test
{
protected:
    void SetUp() override { SetUserDecimalSeparator(u','); }
    void TearDown() override { SetUserDecimalSeparator(QChar()); }
};

TEST_F(LocaleDecimal, ReplacesUpToTheFirstLetterOrTab)
{
    const struct
    {
        const char* text;
        const char* head;
        const char* all;
    } cases[] = {
        {"12.50", "12,50", "12,50"},
        {"12.5 a.b", "12,5 a.b", "12,5 a,b"},
        {"1.5\t2.5", "1,5\t2.5", "1,5\t2,5"},
        {"-3,25", "-3,25", "-3,25"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLocaleDecimal(QString::fromLatin1(c.text)), QString::fromLatin1(c.head))
            << c.text;
        EXPECT_EQ(ToLocaleDecimalAll(QString::fromLatin1(c.text)), QString::fromLatin1(c.all))
            << c.text;
    }
}

TEST_F(LocaleDecimal, CharactersBeyondAsciiDoNotEndTheNumber)
{
    // µ (U+00B5) is no ASCII letter, so the later "3.5" is converted as well.
    EXPECT_EQ(ToLocaleDecimal(QStringLiteral("2.5\u00b5 3.5")), QStringLiteral("2,5\u00b5 3,5"));
}

TEST(UserDecimalSeparator, PointSeparatorLeavesNumbersAsTheyAre)
{
    // With '.' as separator, commas are not turned into points.
    SetUserDecimalSeparator(u'.');
    EXPECT_EQ(ToLocaleDecimal(QStringLiteral("1,5")), QStringLiteral("1.5"));
    // After a reset with a null QChar, UserDecimalSeparator still reports a non-null separator.
    SetUserDecimalSeparator(QChar());
    EXPECT_FALSE(UserDecimalSeparator().isNull());
}

TEST(FormatPositive, EmptyForZeroAndBelow)
{
    // Zero and negative values give an empty text; 2.625 rounds away from zero to "2.63".
    EXPECT_EQ(FormatPositive(0.0, 2), QString());
    EXPECT_EQ(FormatPositive(-3.0, 2), QString());
    EXPECT_EQ(FormatPositive(2.5, 2), QStringLiteral("2.50"));
    EXPECT_EQ(FormatPositive(2.625, 2), QStringLiteral("2.63"));
}

TEST(ShowDaoError, ShowsCodeSourceAndDescriptionInAPlainBox)
{
    ScriptedMessages messages;
    // The box text is "DAO error <code>, SOURCE = <source>, DESCR = <description>". The "%1" in
    // the description stays literally, and the box shows no icon and only OK.
    ShowDaoError(DaoException(19, QStringLiteral("SQLite"), QStringLiteral("UNIQUE constraint %1")));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              QStringLiteral("DAO error 19, SOURCE = SQLite, DESCR = UNIQUE constraint %1"));
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(messages.Shown()[0].buttons, MsgButtons::Ok);
}

// The engine's English text is not all a German user reads: full, read-only,
// locked and damaged files get a German first line before the box's text.
TEST(ShowDaoError, NamesWhatTheEngineReportsInGermanFirst)
{
    const struct
    {
        int code;
        const char* line;
    } cases[] = {
        {SQLITE_FULL, "Der Datenträger ist voll.\n"},
        {SQLITE_READONLY, "Die Datei ist schreibgeschützt.\n"},
        {SQLITE_READONLY_DBMOVED, "Die Datei ist schreibgeschützt.\n"},
        {SQLITE_BUSY, "Die Datenbank wird von einem anderen Programm benutzt.\n"},
        {SQLITE_LOCKED, "Die Datenbank wird von einem anderen Programm benutzt.\n"},
        {SQLITE_CORRUPT, "Die Datenbankdatei ist beschädigt.\n"},
        {SQLITE_NOTADB, "Die Datenbankdatei ist beschädigt.\n"},
        {SQLITE_CONSTRAINT_UNIQUE, ""},
        {SQLITE_IOERR_WRITE, ""},
        // The recordset's own codes.
        {3020, ""}, {3021, ""}, {3159, ""}, {3251, ""}, {3420, ""}, {3800, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ScriptedMessages messages;
        ShowDaoError(DaoException(c.code, QStringLiteral("DAO.Database"), QStringLiteral("engine text")));
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text,
                  QString::fromUtf8(c.line)
                      + QStringLiteral("DAO error %1, SOURCE = DAO.Database, DESCR = engine text").arg(c.code));
        EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::None);
        // GetExceptionText puts the same German line straight before the description, without the
        // "DAO error" frame.
        EXPECT_EQ(GetExceptionText(DaoException(c.code, {}, QStringLiteral("engine text")), QStringLiteral("Open")),
                  QString::fromUtf8(c.line) + QStringLiteral("engine text"));
    }
}

TEST(GetExceptionText, DescriptionOrContextWithHexCode)
{
    // A description is returned alone. Without one, the context is followed by ": Error " and the
    // code in lowercase hex, so 3044 → "be4" and -1 → "ffffffff".
    EXPECT_EQ(GetExceptionText(DaoException(1, {}, QStringLiteral("no such table")),
                               QStringLiteral("Open")),
              QStringLiteral("no such table"));
    EXPECT_EQ(GetExceptionText(DaoException(3044, {}, {}), QStringLiteral("Open")),
              QStringLiteral("Open: Error be4"));
    EXPECT_EQ(GetExceptionText(DaoException(-1, {}, {}), QStringLiteral("Update")),
              QStringLiteral("Update: Error ffffffff"));
}

} // namespace
