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

TEST(Windows1252, TheFilesHoldATextOrNameItsFirstForeignCharacter)
{
    const struct
    {
        const char* text; // UTF-8
        std::optional<char32_t> fremd;
    } cases[] = {
        {"Stra\xC3\x9F" "e \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x82\xAC \xC3\x98 ; \"x\" \\ \t\r\n", std::nullopt},
        {"\xE2\x80\x9E" "Abt.\xE2\x80\x9C \xE2\x80\x93 \xC5\xA0", std::nullopt}, // „“ – Š
        {"", std::nullopt},
        {"Stra\xC3\x9F" "e \xC5\x81\xC3\xB3" "d\xC5\xBA", U'\u0141'}, // Łódź
        {"ok \xE2\x9C\x93", U'\u2713'},                    // ✓
        {"\xE4\xB8\xAD", U'\u4E2D'},                       // 中
        {"\xE2\x89\xA4 5", U'\u2264'},                     // ≤
        {"a\xF0\x9F\x98\x80" "b", U'\U0001F600'},         // outside the basic plane
        {"a\xE2\x80\x8B" "b", U'\u200B'},                  // invisible
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(FremdesZeichen(text), c.fremd) << c.text;
        if (!c.fremd) {
            EXPECT_EQ(FromWindows1252(ToWindows1252(text)), text) << c.text;
        }
    }
    EXPECT_EQ(ZeichenBenennung(U'\u0141'), QString::fromUtf8("\"\xC5\x81\" (U+0141)"));
    EXPECT_EQ(ZeichenBenennung(U'\U0001F600'), QString::fromUtf8("\"\xF0\x9F\x98\x80\" (U+1F600)"));
    EXPECT_EQ(FremdesZeichenMeldung(QStringLiteral("Name"), U'\u4E2D'),
              QString::fromUtf8("Das Eingabefeld \"Name\"\nenth\xC3\xA4lt das Zeichen \"\xE4\xB8\xAD\" (U+4E2D),\n"
                                "das die Dateien des Programms (Archiv, CSV) nicht aufnehmen k\xC3\xB6nnen.\n\n"
                                "Bitte ersetzen Sie das Zeichen."));
}

} // namespace
