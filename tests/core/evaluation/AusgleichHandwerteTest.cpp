// The figures the compensation sheet takes by hand: read exactly, or refused
// by the field's name with the work item left as it was.

#include "core/evaluation/AusgleichHandwerte.h"

#include "core/model/CBauleistung.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(AusgleichHandwerte, AThicknessItCannotHoldIsRefusedByName)
{
    const char* const namen[kAusgleichFelder] = {
        "Abrechnungsdicke Deckschicht",       "Abrechnungsdicke Binderschicht",
        "Abrechnungsdicke Tragschicht 2",     "Abrechnungsdicke Tragschicht 1",
        "Abrechnungsdicke Fundationsschicht", "Solldicke weitere Schicht 1",
        "Mittelwert weitere Schicht 1",       "Abrechnungsdicke weitere Schicht 1",
        "Solldicke weitere Schicht 2",        "Mittelwert weitere Schicht 2",
        "Abrechnungsdicke weitere Schicht 2"};
    for (int feld = 0; feld < kAusgleichFelder; ++feld) {
        ScriptedMessages messages;
        AusgleichTexte texte;
        texte.fill(QStringLiteral("4"));
        texte[feld] = QStringLiteral("1000");
        CBauleistung b;
        EXPECT_EQ(TakeAusgleichHandwerte(texte, b), feld);
        EXPECT_EQ(messages.Texts(),
                  QStringList{QString::fromUtf8("Der Wert im Eingabefeld \"%1\" muss mindestens 0 und "
                                                "kleiner als 1.000 cm sein!\n")
                                  .arg(QString::fromUtf8(namen[feld]))});
        EXPECT_EQ(b.AD_Deckschicht, 0.0f);
        EXPECT_EQ(b.AD_OB2, 0.0f);
    }
    AusgleichTexte texte;
    texte[kAdDeckschicht] = QStringLiteral("4,255");
    texte[kSollOB2] = QStringLiteral("3.5");
    CBauleistung b;
    b.AD_Abi1 = 7.0f;
    EXPECT_EQ(TakeAusgleichHandwerte(texte, b), -1);
    EXPECT_EQ(b.AD_Deckschicht, 4.26f); // the typed tie, not 4.25 of its binary value
    EXPECT_EQ(b.Soll_OB2, 3.5f);
    EXPECT_EQ(b.AD_Abi1, 0.0f); // blank: none
}

} // namespace
