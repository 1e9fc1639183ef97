// The prices and total areas typed on the deduction pages: read exactly, or
// refused by the field's name with the record left as it was.

#include "core/evaluation/AbzugDaten.h"

#include "core/model/CAbzugsberechnung.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace {

// Expected text for a field that holds no figure; %1 takes the field's name as listed in the
// tests.
const QString kKeineZahl = QString::fromUtf8("Das Eingabefeld \"%1\" enthält keine gültige Zahl!\n");

TEST(AbzugDaten, APriceThatIsNoFigureIsRefusedByName)
{
    const char* const namen[] = {"Einheitspreis Tragschicht 1", "Einheitspreis Tragschicht 2",
                                 "Einheitspreis Binderschicht", "Einheitspreis Deckschicht"};
    // Each of the four prices is made invalid in turn. TakeAbzugPreise returns that field's index,
    // shows exactly one message naming it, and leaves every price at 0, including those read
    // before it.
    for (int feld = 0; feld < 4; ++feld) {
        ScriptedMessages messages;
        std::array<QString, 4> preise{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4")};
        preise[feld] = QStringLiteral("zwölf");
        CAbzugsberechnung abzug;
        EXPECT_EQ(TakeAbzugPreise(abzug, preise), feld);
        EXPECT_EQ(messages.Texts(), QStringList{kKeineZahl.arg(QString::fromUtf8(namen[feld]))});
        EXPECT_EQ(abzug.AEP_TS + abzug.AEP_TS2 + abzug.AEP_BS + abzug.AEP_DS, 0.0);
    }
    ScriptedMessages messages;
    CAbzugsberechnung abzug;
    // All valid: the comma in 12,345 is a decimal comma and the value keeps two places (12.35), an
    // empty field counts as 0, and -1 means nothing was refused.
    EXPECT_EQ(TakeAbzugPreise(abzug, {QStringLiteral("12,345"), QString(), QStringLiteral("9.8"),
                                      QStringLiteral("0")}),
              -1);
    EXPECT_EQ(abzug.AEP_TS, 12.35);
    EXPECT_EQ(abzug.AEP_TS2, 0.0);
    EXPECT_EQ(abzug.AEP_BS, 9.8);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST(AbzugDaten, AnAreaThatIsNoFigureIsRefusedByName)
{
    const char* const namen[] = {"Gesamtfläche",               "Gesamtfläche Tragschicht 1",
                                 "Gesamtfläche Tragschicht 2", "Gesamtfläche Binderschicht",
                                 "Gesamtfläche Deckschicht",   "Gesamtfläche Decke"};
    // An area lies below 10,000,000 m², as the lot area does: 5000 typed
    // before a shown 5000.00 is refused, never taken.
    for (const char* falsch : {"-500", "50005000,00", "10000000"}) {
        for (int feld = 0; feld < 6; ++feld) {
            SCOPED_TRACE(falsch);
            ScriptedMessages messages;
            QString gesamt = QStringLiteral("1000");
            std::array<QString, 5> flaechen;
            flaechen.fill(QStringLiteral("500"));
            (feld == 0 ? gesamt : flaechen[feld - 1]) = QString::fromLatin1(falsch);
            CAbzugsberechnung abzug;
            EXPECT_EQ(TakeAbzugFlaechen(abzug, gesamt, flaechen), feld);
            EXPECT_EQ(messages.Texts(),
                      QStringList{QString::fromUtf8("Der Wert im Eingabefeld \"%1\" muss mindestens 0 und "
                                                    "kleiner als 10.000.000 m² sein!\n")
                                      .arg(QString::fromUtf8(namen[feld]))});
            // A refused area leaves both the lot total and the Decke area at 0, whichever field
            // failed.
            EXPECT_EQ(abzug.Flaeche_GesamtesLos, 0.0);
            EXPECT_EQ(abzug.Flaeche_Decke, 0.0);
        }
    }
    CAbzugsberechnung abzug;
    // 1200,5 reads as 1200.5, and the five layer areas land in TS, TS2, BS, DS and Decke in the
    // order given.
    EXPECT_EQ(TakeAbzugFlaechen(abzug, QStringLiteral("1200,5"),
                                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("5")}),
              -1);
    EXPECT_EQ(abzug.Flaeche_GesamtesLos, 1200.5);
    const double flaechen[] = {abzug.Flaeche_TS, abzug.Flaeche_TS2, abzug.Flaeche_BS, abzug.Flaeche_DS,
                              abzug.Flaeche_Decke};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(flaechen[i], static_cast<double>(i + 1));
}

} // namespace
