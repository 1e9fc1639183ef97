/*
 * Tests CStringEx field access, counting, replacing and searching, and CFieldTokenizer's walk over
 * separated fields. A field index that is negative or past the end yields an empty string.
 * Separators may be longer than one character.
 */
#include "core/model/CFieldTokenizer.h"
#include "core/model/CStringEx.h"

#include <gtest/gtest.h>

namespace {

TEST(CStringEx, GetField)
{
    const struct
    {
        const char* text;
        const char* separator;
        int n;
        const char* expected;
    } cases[] = {
        {"a;b;;c", ";", 0, "a"},  {"a;b;;c", ";", 1, "b"},    {"a;b;;c", ";", 2, ""},
        {"a;b;;c", ";", 3, "c"},  {"a;b;;c", ";", 4, ""},     {"a;b;;c", ";", -1, ""},
        {"", ";", 0, ""},         {"abc", ";", 0, "abc"},     {"a::b::c", "::", 2, "c"},
        {"a;b;", ";", 2, ""},     {"a;b;", ";", 3, ""},
    };
    for (const auto& c : cases) {
        const CStringEx text(QString::fromLatin1(c.text));
        const QString separator = QString::fromLatin1(c.separator);
        EXPECT_EQ(text.GetField(separator, c.n), QString::fromLatin1(c.expected))
            << c.text << " field " << c.n;
        // GetFieldByChar must agree with GetField wherever the separator is a single character.
        if (separator.size() == 1) {
            EXPECT_EQ(text.GetFieldByChar(separator[0], c.n), QString::fromLatin1(c.expected));
        }
    }
}

TEST(CStringEx, CountFields)
{
    const struct
    {
        const char* text;
        const char* separator;
        int expected;
    } cases[] = {
        {"abc", ";", 1}, {"a;b;c", ";", 3}, {"", ";", 1}, {";;", ";", 3}, {"aaaa", "aa", 3},
        {"aaa", "aa", 2},
    };
    // CountSubstrings counts fields, that is separators plus one, using matches that do not
    // overlap. aaaa holds two aa and gives 3, and an empty text gives 1.
    for (const auto& c : cases) {
        const CStringEx text(QString::fromLatin1(c.text));
        EXPECT_EQ(text.CountSubstrings(QString::fromLatin1(c.separator)), c.expected) << c.text;
    }
    // CountChar counts fields as well: two tabs give 3.
    EXPECT_EQ(CStringEx(QStringLiteral("a\tb\tc")).CountChar(u'\t'), 3);
}

TEST(CStringEx, ReplaceAll)
{
    const struct
    {
        const char* text;
        const char* find;
        const char* replacement;
        bool all;
        const char* expected;
        int count;
    } cases[] = {
        {"12.5", ".", " + ", true, "12 + 5", 1}, {"aaa", "a", "aa", true, "aaaaaa", 3},
        {"aaa", "a", "aa", false, "aaaa", 1},    {"abc", "x", "y", true, "abc", 0},
        {"a.b.c", ".", "", true, "abc", 2},      {"abab", "ab", "b", true, "bb", 2},
    };
    // ReplaceAll returns how many replacements it made, and inserted text is not searched again.
    // Replacing a with aa in aaa makes three replacements; with all false, only the first match is
    // replaced.
    for (const auto& c : cases) {
        CStringEx text(QString::fromLatin1(c.text));
        EXPECT_EQ(text.ReplaceAll(QString::fromLatin1(c.find), QString::fromLatin1(c.replacement),
                                  c.all),
                  c.count)
            << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.text;
    }
}

TEST(CStringEx, FindFrom)
{
    const CStringEx text(QStringLiteral("1.2.3"));
    // The search includes the start index; a start past the last match, at the end, or negative
    // gives -1.
    EXPECT_EQ(text.FindFrom(u'.', 0), 1);
    EXPECT_EQ(text.FindFrom(u'.', 2), 3);
    EXPECT_EQ(text.FindFrom(u'.', 4), -1);
    EXPECT_EQ(text.FindFrom(u'.', 5), -1);
    EXPECT_EQ(text.FindFrom(u'.', -1), -1);
}

TEST(CFieldTokenizer, WalksFieldsThenGivesEmpty)
{
    CFieldTokenizer fields(QStringLiteral("Station\t\tDicke"), u'\t');
    EXPECT_EQ(fields.Next(), QStringLiteral("Station"));
    // Two tabs in a row give an empty field, and past the end Next keeps giving empty strings.
    EXPECT_EQ(fields.Next(), QString());
    EXPECT_EQ(fields.Next(), QStringLiteral("Dicke"));
    EXPECT_EQ(fields.Next(), QString());
    EXPECT_EQ(fields.Next(), QString());

    CFieldTokenizer empty(QString(), u'\t');
    EXPECT_EQ(empty.Next(), QString());
}

} // namespace
