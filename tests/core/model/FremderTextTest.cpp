#include "core/model/FremderText.h"

#include "core/model/Windows1252.h"

#include <gtest/gtest.h>

namespace {

// Many texts with many characters: the first ten texts by name, the rest
// counted; the first ten characters with their tokens, the rest counted
// under the same rule.
TEST(FremdeTexte, TheQuestionNamesTheFirstTextsAndCountsTheRest)
{
    FremdeTexte texte;
    for (int i = 0; i < 13; ++i) {
        const QString text = QStringLiteral("Kern ") + QChar(0x0410 + i) + QChar(0x0410);
        EXPECT_EQ(texte.Add(QStringLiteral("Messung Nr. %1").arg(i + 1), QStringLiteral("Bemerkungen"),
                            FremdeZeichen(text)),
                  i < 10);
    }
    EXPECT_EQ(texte.Anzahl(), 13);
    ASSERT_EQ(texte.Zeichen().size(), 13u);
    const QString frage = FremdeTexteFrage(texte, QString());
    EXPECT_TRUE(frage.startsWith(QString::fromUtf8(
        "Gespeicherte Texte enthalten Zeichen,\ndie die Datei nicht aufnehmen kann:\n\n"
        "Messung Nr. 1:\n    Feld \"Bemerkungen\": \"А\" (U+0410)\n"
        "Messung Nr. 2:\n    Feld \"Bemerkungen\": \"Б\" (U+0411) und \"А\" (U+0410)\n")))
        << frage.toStdString();
    EXPECT_TRUE(frage.contains(QString::fromUtf8("Messung Nr. 10:\n    Feld \"Bemerkungen\": \"Й\" (U+0419) und "
                                                 "\"А\" (U+0410)\nund 3 weitere Texte\n\n"
                                                 "Die Datei enthält an Stelle jedes dieser Zeichen seinen Code:\n"
                                                 "    \"А\" (U+0410) als {#U+0410#}\n")))
        << frage.toStdString();
    EXPECT_TRUE(frage.endsWith(QString::fromUtf8("    \"Й\" (U+0419) als {#U+0419#}\n"
                                                 "und 3 weitere Zeichen ebenso\n"
                                                 "Die gespeicherten Texte bleiben, wie sie sind.\n\n"
                                                 "Soll die Datei so geschrieben werden?")))
        << frage.toStdString();
    EXPECT_FALSE(frage.contains(QStringLiteral("Messung Nr. 11")));
}

} // namespace
