#include "core/model/Windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, DecodesTheHighControlRangeAndLatin1)
{
    const struct
    {
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {0x41, u'A'},     {0x80, 0x20AC}, {0x8A, 0x0160}, {0x96, 0x2013}, {0x9F, 0x0178},
        {0x81, 0x0081},   {0x9D, 0x009D}, {0xA0, 0x00A0}, {0xE4, 0x00E4}, {0xFC, 0x00FC},
        {0xFF, 0x00FF},   {0x00, 0x0000},
    };
    for (const auto& c : cases) {
        const char byte = static_cast<char>(c.byte);
        const QString text = FromWindows1252(QByteArrayView(&byte, 1));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text[0].unicode(), c.character) << int(c.byte);
        EXPECT_EQ(ToWindows1252(text), QByteArray(1, byte)) << int(c.byte);
    }
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
}

TEST(Windows1252, MissingCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(ToWindows1252(u"Stra\u00dfe \u20ac \u0416"), QByteArray("Stra\xdf" "e \x80 ?"));
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));
}

} // namespace
