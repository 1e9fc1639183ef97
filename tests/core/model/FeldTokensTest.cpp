#include "core/model/FeldTokens.h"

#include "core/model/Windows1252.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A field holds no separator, no line break and no character the file
// cannot hold.
bool FeldTauglich(const QString& geschrieben)
{
    return !FremdesZeichen(geschrieben) && !geschrieben.contains(u';') && !geschrieben.contains(u'\n')
           && !geschrieben.contains(u'\r') && !geschrieben.contains(u'\t');
}

// Every text comes back as it was given, a typed text that looks like a
// token too; the field holds each as the table says.
TEST(FeldTokens, EveryTextComesBackAsWritten)
{
    const struct
    {
        const char* text;    // UTF-8
        const char* written; // as the field holds it
    } cases[] = {
        {"a;b\tc\r\nd", "a{#SK#}b{#TAB#}c{#CR#}{#LF#}d"},
        {"Abt. \xC5\x81\xC3\xB3" "d\xC5\xBA", "Abt. {#U+0141#}\xC3\xB3" "d{#U+017A#}"},
        {"Los {#U+0141#}od {#SK#} Nord", "Los {#U+007B#}#U+0141#}od {#U+007B#}#SK#} Nord"},
        {"Kern {#U+2713#}", "Kern {#U+007B#}#U+2713#}"},
        {"{#LF#}{#CR#}{#TAB#}", "{#U+007B#}#LF#}{#U+007B#}#CR#}{#U+007B#}#TAB#}"},
        {"{#U+007B#}", "{#U+007B#}#U+007B#}"},
        {"{#U+1F600#}", "{#U+007B#}#U+1F600#}"},
        {"{{#SK#}", "{{#U+007B#}#SK#}"},
        {"a{\n", "a{{#LF#}"},
        {"{;", "{{#SK#}"},
        {"{\xC5\x81#}", "{{#U+0141#}#}"},
        {"Kante\xEF\xBB\xBFNord", "Kante{#U+FEFF#}Nord"},
        {"a\xEF\xBB\xBF\xEF\xBF\xBE", "a{#U+FEFF#}{#U+FFFE#}"},
        {"\xF0\x9F\x98\x80", "{#U+1F600#}"},
        // Nothing the reader takes as a token: written as typed.
        {"C{#}", "C{#}"},
        {"{#sk#} {#U+0041#} {#U+0141}", "{#sk#} {#U+0041#} {#U+0141}"},
        {"{#U+01410#} {#U+D83D#} {#", "{#U+01410#} {#U+D83D#} {#"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString written = MitTokens(text);
        EXPECT_EQ(written, QString::fromUtf8(c.written)) << c.text;
        EXPECT_TRUE(FeldTauglich(written)) << c.text;
        EXPECT_EQ(TokensZurueck(written), text) << c.text;
    }
}

// Texts put together from pieces of tokens, characters the tokens stand
// for and characters the file cannot hold, in every order: none reads back
// as anything but itself.
TEST(FeldTokens, NoTextOfTokenPiecesReadsBackAsAnother)
{
    const std::vector<QString> stuecke = {
        QStringLiteral("{"),     QStringLiteral("#"),   QStringLiteral("{#"),      QStringLiteral("#}"),
        QStringLiteral("SK"),    QStringLiteral("LF"),  QStringLiteral("U+007B"),  QStringLiteral("U+0141"),
        QStringLiteral(";"),     QStringLiteral("\n"),  QString::fromUtf8("Ł"),    QString(QChar(0xFEFF)),
        QString::fromUtf8("😀"), QStringLiteral("0"),   QStringLiteral("{#SK#}"),  QStringLiteral("{#U+007B#}"),
    };
    std::vector<QString> texte = {QString()};
    for (int anzahl = 1; anzahl <= 4; ++anzahl) {
        std::vector<QString> laenger;
        for (const QString& text : texte) {
            for (const QString& stueck : stuecke)
                laenger.push_back(text + stueck);
        }
        for (const QString& text : laenger) {
            const QString written = MitTokens(text);
            ASSERT_TRUE(FeldTauglich(written)) << text.toStdString();
            ASSERT_EQ(TokensZurueck(written), text) << text.toStdString() << " written " << written.toStdString();
        }
        texte = std::move(laenger);
    }
}

// What an older version wrote reads as it always did: its four escape
// tokens, also where a typed one stands, and its tokens of characters the
// encoding lacks. A "{#U+007B#}", which none of them wrote, reads as "{".
TEST(FeldTokens, FilesOfOlderVersionsReadAsBefore)
{
    const struct
    {
        const char* feld;
        const char* text; // UTF-8
    } cases[] = {
        {"x{#SK#}y", "x;y"},
        {"{#LF#}{#CR#}{#TAB#}", "\n\r\t"},
        {"{{#SK#}#SK#}", "{;#SK#}"},
        {"{#U+0141#}{#U+1F600#}", "\xC5\x81\xF0\x9F\x98\x80"},
        {"x{#U+FEFF#}", "x\xEF\xBB\xBF"},
        {"a{#U+007B#}b", "a{b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TokensZurueck(QString::fromUtf8(c.feld)), QString::fromUtf8(c.text)) << c.feld;
}

// A lone surrogate half is no character: the field holds the replacement
// character's token, which reads back as that character.
TEST(FeldTokens, ALoneSurrogateHalfIsWrittenAsTheReplacementCharacter)
{
    const QString written = MitTokens(QString(QChar(0xDC00)) + u'x');
    EXPECT_EQ(written, QStringLiteral("{#U+FFFD#}x"));
    EXPECT_EQ(TokensZurueck(written), QString(QChar(0xFFFD)) + u'x');
}

} // namespace
