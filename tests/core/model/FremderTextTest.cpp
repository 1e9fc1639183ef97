/*
 * Checks FremdeTexte, which records texts holding characters the target file cannot store, with
 * the record and field each text sits in. It also checks FremdeTexteFrage, which turns that record
 * into the question asked before writing. The question names each text once with its places and
 * its characters in order of appearance. It then lists each character's {#U+XXXX#} token, adds the
 * optional hint line, and ends with the yes/no question.
 */
#include "core/model/FremderText.h"

#include "core/model/Windows1252.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Every text once, however many there are: a text met in several records is
// named once with each of them, the fields of one record in one line; the
// first ten characters with their tokens, the rest under the same rule.
TEST(FremdeTexte, TheQuestionNamesEveryTextOnceWithAllItsPlaces)
{
    // Seventeen texts, each holding its own character from U+0410 to U+0420 plus U+0410 again.
    // Seventeen distinct characters therefore come from this loop alone.
    FremdeTexte texte;
    for (int i = 0; i < 17; ++i) {
        // For i = 0 the text "Kern АА" repeats U+0410, yet the question names it once. For i = 1
        // it names "Б" before "А", in the order they appear.
        const QString text = QStringLiteral("Kern ") + QChar(0x0410 + i) + QChar(0x0410);
        texte.Add(text, QStringLiteral("Messung Nr. %1").arg(i + 1), QStringLiteral("Bemerkungen"));
    }
    const QString kunde = QString::fromUtf8("Abt. Łódź");
    const QString gegenpol = QString::fromUtf8("ST RO Ł30");
    // kunde sits in three different records, while gegenpol sits twice in the same record. That
    // pair is merged into one line "Felder \"Feld 2\" und \"Feld 3\"".
    const std::pair<const QString*, const char*> orte[] = {
        {&kunde, "Baumaßnahme \"P\""},
        {&gegenpol, "Aufmaßblatt Nr. 1"},
        {&gegenpol, "Aufmaßblatt Nr. 1"},
        {&kunde, "Bauleistung \"B 27\""},
        {&kunde, "Abrechnungsbereich Nr. 1 bis 9"},
    };
    // Numbers the fields 1 to 5 in the order the places are added.
    int feld = 0;
    for (const auto& [text, satz] : orte)
        texte.Add(*text, QString::fromUtf8(satz), QStringLiteral("Feld %1").arg(++feld));
    // A record named once the rows are read.
    const FremdeTexte::Stelle spaeter = texte.Add(gegenpol, QString(), QStringLiteral("Gegenpol"));
    // Add hands back a Stelle through which the place stays writable, so the record name set
    // afterwards is the one the question shows ("Bauleistung \"B 28\"").
    texte.Ort(spaeter).satz = QStringLiteral("Bauleistung \"B 28\"");

    // 17 loop texts plus kunde and gegenpol make 19 texts. The characters are 17 plus "Ł" and "ź",
    // since gegenpol's "Ł" is already known, which also makes 19.
    ASSERT_EQ(texte.Texte().size(), 19u);
    EXPECT_EQ(texte.Zeichen().size(), 19u);
    // With an empty hint no hint line appears; the second test shows where a hint goes.
    const QString frage = FremdeTexteFrage(texte, QString());
    EXPECT_TRUE(frage.startsWith(QString::fromUtf8(
        "Gespeicherte Texte enthalten Zeichen,\ndie die Datei nicht aufnehmen kann:\n\n"
        "Text \"Kern АА\" mit \"А\" (U+0410):\n    Messung Nr. 1, Feld \"Bemerkungen\"\n"
        "Text \"Kern БА\" mit \"Б\" (U+0411) und \"А\" (U+0410):\n    Messung Nr. 2, Feld \"Bemerkungen\"\n")))
        << frage.toStdString();
    EXPECT_TRUE(frage.contains(QString::fromUtf8(
        "Text \"Kern РА\" mit \"Р\" (U+0420) und \"А\" (U+0410):\n    Messung Nr. 17, Feld \"Bemerkungen\"\n"
        "Text \"Abt. Łódź\" mit \"Ł\" (U+0141) und \"ź\" (U+017A):\n"
        "    Baumaßnahme \"P\", Feld \"Feld 1\"\n"
        "    Bauleistung \"B 27\", Feld \"Feld 4\"\n"
        "    Abrechnungsbereich Nr. 1 bis 9, Feld \"Feld 5\"\n"
        "Text \"ST RO Ł30\" mit \"Ł\" (U+0141):\n"
        "    Aufmaßblatt Nr. 1, Felder \"Feld 2\" und \"Feld 3\"\n"
        "    Bauleistung \"B 28\", Feld \"Gegenpol\"\n\n"
        "Die Datei enthält an Stelle jedes dieser Zeichen seinen Code:\n"
        "    \"А\" (U+0410) als {#U+0410#}\n")))
        << frage.toStdString();
    // Although kunde and gegenpol are added several times, each heads one entry only.
    EXPECT_EQ(frage.count(QStringLiteral("Abt. ")), 1);
    EXPECT_EQ(frage.count(QStringLiteral("ST RO")), 1);
    EXPECT_FALSE(frage.contains(QStringLiteral("weitere Text")));
    // The token list names the first ten characters, U+0410 to U+0419. The other 19 - 10 = 9 are
    // summed up in one line.
    EXPECT_TRUE(frage.endsWith(QString::fromUtf8("    \"Й\" (U+0419) als {#U+0419#}\n"
                                                 "und 9 weitere Zeichen ebenso\n"
                                                 "Die gespeicherten Texte bleiben, wie sie sind.\n\n"
                                                 "Soll die Datei so geschrieben werden?")))
        << frage.toStdString();
}

// A character that shows nothing is named by its code point, in the text
// and in the list of tokens; a long text is cut, so it does not stretch the
// question.
TEST(FremdeTexte, TheQuestionShowsInvisibleCharactersAndCutsLongTexts)
{
    FremdeTexte texte;
    // U+FEFF shows nothing, so it is written as <U+FEFF> in the text and as "U+FEFF (unsichtbar)"
    // without quotes.
    texte.Add(QString(QChar(0xFEFF)) + QStringLiteral("Nord"), QStringLiteral("Objekt Nr. 1"), QStringLiteral("Name des Objekts"));
    // The text is 6 + 300 + 1 = 307 characters long. The question keeps the first 50 ("Los 7 "
    // plus 44 x) and adds "…". The cut-off "Ł" is still named after "mit".
    texte.Add(QStringLiteral("Los 7 ") + QString(300, u'x') + QChar(0x0141), QStringLiteral("Baumaßnahme"),
              QStringLiteral("Name der Baumaßnahme"));
    // The hint stands on its own line between the token list and the closing sentences.
    const QString frage = FremdeTexteFrage(texte, QStringLiteral("Hinweis."));
    EXPECT_EQ(frage, QString::fromUtf8("Gespeicherte Texte enthalten Zeichen,\ndie die Datei nicht aufnehmen kann:\n\n"
                                       "Text \"<U+FEFF>Nord\" mit U+FEFF (unsichtbar):\n"
                                       "    Objekt Nr. 1, Feld \"Name des Objekts\"\n"
                                       "Text \"Los 7 %1…\" mit \"Ł\" (U+0141):\n"
                                       "    Baumaßnahme, Feld \"Name der Baumaßnahme\"\n\n"
                                       "Die Datei enthält an Stelle jedes dieser Zeichen seinen Code:\n"
                                       "    U+FEFF (unsichtbar) als {#U+FEFF#}\n"
                                       "    \"Ł\" (U+0141) als {#U+0141#}\n"
                                       "Hinweis.\n"
                                       "Die gespeicherten Texte bleiben, wie sie sind.\n\n"
                                       "Soll die Datei so geschrieben werden?")
                         .arg(QString(44, u'x')));
}

} // namespace
