#include "core/model/Windows1252.h"

#include "core/model/FeldTokens.h"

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
    EXPECT_EQ(FremdesZeichenMeldung(QStringLiteral("Name"), u"Kern \u4E2D"),
              QString::fromUtf8("Das Eingabefeld \"Name\"\nenth\xC3\xA4lt das Zeichen \"\xE4\xB8\xAD\" (U+4E2D),\n"
                                "das die Dateien des Programms (Archiv, CSV) nicht aufnehmen k\xC3\xB6nnen.\n\n"
                                "Bitte ersetzen Sie das Zeichen."));
}

// A character that shows nothing (a format or control character, a space
// the files lack, one without a glyph) is named by its code point alone, in
// a name and in a text a message shows; a long text is cut.
TEST(Windows1252, AMessageShowsACharacterThatShowsNothingByItsCodePoint)
{
    const struct
    {
        char32_t zeichen;
        const char* benennung; // UTF-8
    } namen[] = {
        {0xFEFF, "U+FEFF (unsichtbar)"},   {0x200B, "U+200B (unsichtbar)"}, {0x2003, "U+2003 (unsichtbar)"},
        {0x0085, "U+0085 (unsichtbar)"},   {0x2028, "U+2028 (unsichtbar)"}, {0xE000, "U+E000 (unsichtbar)"},
        {0xFE0F, "U+FE0F (unsichtbar)"},   {0xD83D, "U+D83D (unsichtbar)"}, {0x0378, "U+0378 (unsichtbar)"},
        {0x0141, "\"\xC5\x81\" (U+0141)"}, {0x1F600, "\"\xF0\x9F\x98\x80\" (U+1F600)"},
    };
    for (const auto& n : namen)
        EXPECT_EQ(ZeichenBenennung(n.zeichen), QString::fromUtf8(n.benennung)) << n.benennung;

    const struct
    {
        const char* text; // UTF-8
        const char* gezeigt;
    } texte[] = {
        {"Nord\xEF\xBB\xBF" "rand", "Nord<U+FEFF>rand"},
        {"a\xE2\x80\x8B" "b\xE2\x80\x83" "c", "a<U+200B>b<U+2003>c"},
        {"Zeile\r\nzwei\tdrei", "Zeile<U+000D><U+000A>zwei<U+0009>drei"},
        {"a b\xC2\xA0" "c \xC5\x81", "a b\xC2\xA0" "c \xC5\x81"}, // the blanks the files hold stay
    };
    for (const auto& t : texte)
        EXPECT_EQ(SichtbarerText(QString::fromUtf8(t.text)), QString::fromUtf8(t.gezeigt)) << t.gezeigt;
    // A lone half of a surrogate pair has no glyph.
    EXPECT_EQ(SichtbarerText(QString::fromUtf8("\xF0\x9F\x98\x80 ") + QChar(0xD83D)),
              QString::fromUtf8("\xF0\x9F\x98\x80 <U+D83D>"));
    EXPECT_EQ(SichtbarerText(QString(50, u'x')), QString(50, u'x'));
    EXPECT_EQ(SichtbarerText(QString(51, u'x')), QString(50, u'x') + QChar(0x2026));
    // A character beyond the basic plane counts once and is never cut in two.
    const QString lachen = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(SichtbarerText(QString(3, u'x') + lachen + lachen, 4), QString(3, u'x') + lachen + QChar(0x2026));
    EXPECT_EQ(SichtbarerText(QString(400, QChar(0xFEFF)), 2), QStringLiteral("<U+FEFF><U+FEFF>") + QChar(0x2026));
}

// A refusal names every character the files cannot hold, each once, in the
// order they stand; past five, their count.
TEST(Windows1252, ARefusalNamesEveryForeignCharacterOfTheText)
{
    const struct
    {
        const char* text; // UTF-8
        const char* zeichen;
        const char* bitte;
    } cases[] = {
        {"Stra\xC3\x9F" "e \xC5\x81\xC3\xB3" "d\xC5\xBA \xC5\x81",
         "die Zeichen \"\xC5\x81\" (U+0141) und \"\xC5\xBA\" (U+017A),\ndie", "die Zeichen"}, // Straße Łódź Ł
        {"\xE2\x9C\x93 a\xF0\x9F\x98\x80 \xE2\x89\xA4",
         "die Zeichen \"\xE2\x9C\x93\" (U+2713), \"\xF0\x9F\x98\x80\" (U+1F600) und \"\xE2\x89\xA4\" (U+2264),\ndie",
         "die Zeichen"},
        {"Nord\xEF\xBB\xBF", "das Zeichen U+FEFF (unsichtbar),\ndas", "das Zeichen"},
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0!", // Москва
         "die 6 Zeichen \"\xD0\x9C\" (U+041C), \"\xD0\xBE\" (U+043E), \"\xD1\x81\" (U+0441), "
         "\"\xD0\xBA\" (U+043A), \"\xD0\xB2\" (U+0432) und 1 weitere,\ndie",
         "die Zeichen"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FremdesZeichenMeldung(QStringLiteral("Ort"), QString::fromUtf8(c.text)),
                  QString::fromUtf8("Das Eingabefeld \"Ort\"\nenth\xC3\xA4lt %1 die Dateien des Programms (Archiv, "
                                    "CSV) nicht aufnehmen k\xC3\xB6nnen.\n\nBitte ersetzen Sie %2.")
                      .arg(QString::fromUtf8(c.zeichen), QString::fromUtf8(c.bitte)))
            << c.text;
    }
    EXPECT_TRUE(FremdeZeichen(u"Stra\u00dfe \u20ac \u201e\u201c").empty());
}

// What the files write for a character they cannot hold comes back as that
// character, and only that: a text that merely looks like a token stays.
TEST(Windows1252, TokensStandForTheCharactersTheEncodingLacks)
{
    const struct
    {
        const char* text;    // UTF-8
        const char* written; // as the files hold it
    } hin[] = {
        {"Abt. \xC5\x81\xC3\xB3" "d\xC5\xBA", "Abt. {#U+0141#}\xC3\xB3" "d{#U+017A#}"},
        {"a\xF0\x9F\x98\x80" "b\xE2\x80\x8B", "a{#U+1F600#}b{#U+200B#}"},
        {"Stra\xC3\x9F" "e \xE2\x82\xAC", "Stra\xC3\x9F" "e \xE2\x82\xAC"},
    };
    for (const auto& c : hin) {
        const QString text = QString::fromUtf8(c.text);
        const QString written = QString::fromUtf8(c.written);
        EXPECT_EQ(MitZeichenTokens(text), written) << c.text;
        EXPECT_FALSE(FremdesZeichen(written)) << c.written;
        EXPECT_EQ(TokensZurueck(written), text) << c.text;
    }
    EXPECT_EQ(MitZeichenTokens(QString(QChar(0xD83D)) + u'x'), QStringLiteral("{#U+FFFD#}x")) << "a lone half";
    EXPECT_EQ(ZeichenToken(U'\U0010FFFF'), QStringLiteral("{#U+10FFFF#}"));

    const char* const bleiben[] = {
        "{#U+0041#}",   // a character the encoding holds
        "{#U+00FC#}",   "{#U+20AC#}", "{#U+0141}", "{#U+141#}", "{#u+0141#}", "{#U+0141#",
        "{#U+01410#}",  // a needless leading zero
        "{#U+D83D#}",   // no code point
        "{#U+110000#}", "{#U+1234567#}", "{#U+#}", "{#U+",
    };
    for (const char* text : bleiben)
        EXPECT_EQ(TokensZurueck(QString::fromLatin1(text)), QString::fromLatin1(text)) << text;
    EXPECT_EQ(TokensZurueck(QStringLiteral("{#U+{#U+0141#}#}{#U+017A#}")),
              QString::fromUtf8("{#U+\xC5\x81#}\xC5\xBA"));
}

} // namespace
