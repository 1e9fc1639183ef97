// Typed numbers of named fields: what is read, and the refusal that names
// the field for what is not a number the field holds.

#include "core/model/Eingabezahl.h"

#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace {

using Fehler = Eingabezahl::Fehler;

TEST(Eingabezahl, ANumberFieldRefusesWhatItCannotHoldByName)
{
    const struct
    {
        const char* text;
        Zahlbereich bereich;
        Fehler fehler;
        double wert;
        const char* meldung;
    } cases[] = {
        {"12,5", {}, Fehler::Keiner, 12.5, ""},
        {"-3", {}, Fehler::Keiner, -3.0, ""},
        {"abc", {}, Fehler::KeineZahl, 0,
         "Das Eingabefeld \"Feld\" enthält keine gültige Zahl!\n"},
        {"", {}, Fehler::KeineZahl, 0, "Das Eingabefeld \"Feld\" enthält keine gültige Zahl!\n"},
        // Beyond a single: stored it would be infinite.
        {"1e39", {}, Fehler::KeineZahl, 0,
         "Das Eingabefeld \"Feld\" enthält keine gültige Zahl!\n"},
        {"100", kProzent, Fehler::Keiner, 100.0, ""},
        {"0", kProzent, Fehler::Keiner, 0.0, ""},
        {"101", kProzent, Fehler::Bereich, 0,
         "Der Wert im Eingabefeld \"Feld\" muss zwischen 0 und 100 % sein!\n"},
        {"-0,1", kProzent, Fehler::Bereich, 0,
         "Der Wert im Eingabefeld \"Feld\" muss zwischen 0 und 100 % sein!\n"},
        {"999,9", kSolldicke, Fehler::Keiner, 999.9, ""},
        {"1000", kSolldicke, Fehler::Bereich, 0,
         "Der Wert im Eingabefeld \"Feld\" muss kleiner als 1.000 cm sein!\n"},
    };
    for (const auto& c : cases) {
        const Eingabezahl zahl = LeseZahl(QString::fromUtf8(c.text), QStringLiteral("Feld"), c.bereich);
        EXPECT_EQ(zahl.fehler, c.fehler) << c.text;
        EXPECT_EQ(zahl.meldung, QString::fromUtf8(c.meldung)) << c.text;
        if (zahl.Gelesen()) {
            EXPECT_DOUBLE_EQ(zahl.wert, c.wert) << c.text;
        }
    }
}

TEST(Eingabezahl, AStationIsReadAsTypedStationsAreAndStaysBelow10000Km)
{
    const struct
    {
        const char* text;
        bool profilNr;
        Fehler fehler;
        const char* station; // the figure the field keeps
    } cases[] = {
        {"12+34", false, Fehler::Keiner, "12.034"},   {"12 + 034", false, Fehler::Keiner, "12.034"},
        {"12,034", false, Fehler::Keiner, "12.034"},  {"17", false, Fehler::Keiner, "17.000"},
        {"9999,999", false, Fehler::Keiner, "9999.999"}, {"10000", false, Fehler::Bereich, ""},
        {"-10000", false, Fehler::Bereich, ""},      {"abc", false, Fehler::KeineZahl, ""},
        {"", false, Fehler::KeineZahl, ""},          {"1+2+3", false, Fehler::KeineZahl, ""},
        // Whole metres: rounded once, and shown as 10000 + 000 is 10,000 km.
        {"12,0005", false, Fehler::Keiner, "12.001"}, {"9999,9994", false, Fehler::Keiner, "9999.999"},
        {"9999,9996", false, Fehler::Bereich, ""},   {"-9999,9996", false, Fehler::Bereich, ""},
        // Whole profiles, never cut: 12,7 is no profile, 12,50 neither.
        {"12", true, Fehler::Keiner, "12"},          {"1e3", true, Fehler::Keiner, "1000"},
        {"12,7", true, Fehler::KeineZahl, ""},       {"12,50", true, Fehler::KeineZahl, ""},
        {"12+34", true, Fehler::KeineZahl, ""},      {"10000", true, Fehler::Bereich, ""},
    };
    for (const auto& c : cases) {
        const Eingabezahl station =
            LeseStation(QString::fromLatin1(c.text), QStringLiteral("Anfang"), c.profilNr);
        EXPECT_EQ(station.fehler, c.fehler) << c.text;
        if (station.Gelesen()) {
            EXPECT_EQ(station.genau.Text(), QString::fromLatin1(c.station)) << c.text;
            EXPECT_EQ(station.wert, station.genau.Wert()) << c.text;
        }
    }
    EXPECT_EQ(LeseStation(QStringLiteral("abc"), QStringLiteral("Anfang")).meldung,
              QString::fromUtf8("Das Eingabefeld \"Anfang\" enthält keine gültige Station!\n"));
    EXPECT_EQ(LeseStation(QStringLiteral("9999,9996"), QStringLiteral("Ende")).meldung,
              QString::fromUtf8("Der Wert im Eingabefeld \"Ende\" muss kleiner als 10.000 km sein!\n"));
    EXPECT_EQ(LeseStation(QStringLiteral("10000"), QString()).meldung,
              QString::fromUtf8("Stationswerte müssen kleiner als 10.000 km sein!"));
    EXPECT_EQ(LeseStation(QStringLiteral("12,7"), QStringLiteral("Ende"), true).meldung,
              QString::fromUtf8("Das Eingabefeld \"Ende\" enthält keine ganze Zahl!\n"));
}

TEST(Eingabezahl, AWholeNumberFieldTakesWholeNumbersOnly)
{
    constexpr Zahlbereich kMeter{0.0, 32768.0, false, "mindestens 0 und kleiner als 32.768 m"};
    const struct
    {
        const char* text;
        Fehler fehler;
        const char* zahl; // the number kept, or the refusal
    } cases[] = {
        {"12", Fehler::Keiner, "12"},
        {"1e3", Fehler::Keiner, "1000"},
        {"12,0", Fehler::Keiner, "12"},
        {"0", Fehler::Keiner, "0"},
        {"12,7", Fehler::KeineZahl, "Das Eingabefeld \"Abstand\" enthält keine ganze Zahl!\n"},
        {"1.234", Fehler::KeineZahl, "Das Eingabefeld \"Abstand\" enthält keine ganze Zahl!\n"},
        {"-5", Fehler::Bereich,
         "Der Wert im Eingabefeld \"Abstand\" muss mindestens 0 und kleiner als 32.768 m sein!\n"},
        {"40000", Fehler::Bereich,
         "Der Wert im Eingabefeld \"Abstand\" muss mindestens 0 und kleiner als 32.768 m sein!\n"},
        {"zehn", Fehler::KeineZahl, "Das Eingabefeld \"Abstand\" enthält keine gültige Zahl!\n"},
    };
    for (const auto& c : cases) {
        const Eingabezahl zahl = LeseGanzzahl(QString::fromUtf8(c.text), QStringLiteral("Abstand"), kMeter);
        EXPECT_EQ(zahl.fehler, c.fehler) << c.text;
        EXPECT_EQ(zahl.Gelesen() ? zahl.genau.Text() : zahl.meldung, QString::fromUtf8(c.zahl)) << c.text;
    }
}

TEST(Eingabezahl, AFigureIsReadExactlyAsTypedWithItsDigits)
{
    const struct
    {
        const char* text;
        Zahlbereich bereich;
        Fehler fehler;
        const char* genau; // the figure kept, or the refusal
    } cases[] = {
        // Ties of the typed decimal, which the nearest binary values miss.
        {"12,345", kNichtNegativ, Fehler::Keiner, "12.35"},
        {" 4.255 ", kSchichtdicke, Fehler::Keiner, "4.26"},
        {"1e3", kNichtNegativ, Fehler::Keiner, "1000.00"},
        {"0", kSchichtdicke, Fehler::Keiner, "0.00"},
        {"-0,001", kNichtNegativ, Fehler::Keiner, "0.00"},
        {"-1", kNichtNegativ, Fehler::Bereich,
         "Der Wert im Eingabefeld \"Feld\" muss mindestens 0 sein!\n"},
        // 999.999 is kept as 1000.00, which the field cannot hold.
        {"999,999", kSchichtdicke, Fehler::Bereich,
         "Der Wert im Eingabefeld \"Feld\" muss mindestens 0 und kleiner als 1.000 cm sein!\n"},
        {"12;5", kNichtNegativ, Fehler::KeineZahl,
         "Das Eingabefeld \"Feld\" enthält keine gültige Zahl!\n"},
        // Beyond a single, and beyond what a decimal keeps to the cent.
        {"1e39", kNichtNegativ, Fehler::KeineZahl,
         "Das Eingabefeld \"Feld\" enthält keine gültige Zahl!\n"},
        {"1e36", kNichtNegativ, Fehler::KeineZahl,
         "Das Eingabefeld \"Feld\" enthält keine gültige Zahl!\n"},
        // The exponent applies to every digit typed: 1000 and 10, as written.
        {"1000000000000000000000000000000000000000e-36", kSchichtdicke, Fehler::Bereich,
         "Der Wert im Eingabefeld \"Feld\" muss mindestens 0 und kleiner als 1.000 cm sein!\n"},
        {"0.0000000000000000001e20", kSchichtdicke, Fehler::Keiner, "10.00"},
    };
    for (const auto& c : cases) {
        const Eingabezahl zahl = LeseDezimal(QString::fromUtf8(c.text), QStringLiteral("Feld"), c.bereich, 2);
        EXPECT_EQ(zahl.fehler, c.fehler) << c.text;
        EXPECT_EQ(zahl.Gelesen() ? zahl.genau.Text() : zahl.meldung, QString::fromUtf8(c.genau)) << c.text;
    }
    // A field left shows the figure it keeps, or what was typed.
    EXPECT_EQ(ZahlFeldText(QStringLiteral("12,345"), kNichtNegativ, 2), "12.35");
    EXPECT_EQ(ZahlFeldText(QStringLiteral("  "), kNichtNegativ, 2), "");
    EXPECT_EQ(ZahlFeldText(QStringLiteral("-5"), kNichtNegativ, 2), "-5");
    // Where 0 or less is none, a figure kept as 0 shows empty.
    EXPECT_EQ(ZahlFeldText(QStringLiteral("0,04"), kSolldicke, 1, true), "");
    EXPECT_EQ(ZahlFeldText(QStringLiteral("1,15"), kSolldicke, 1, true), "1.2");
}

TEST(Eingabezahl, AFormTakesAllItsFiguresOrNone)
{
    ScriptedMessages messages;
    float preis = 1.0f;
    float flaeche = 2.0f;
    const auto felder = [&](const char* preisText, const char* flaecheText) {
        return std::vector<Zahlfeld>{
            {QStringLiteral("Preis"), QString::fromUtf8(preisText), kNichtNegativ, &preis},
            {QString::fromUtf8("Fläche"), QString::fromUtf8(flaecheText), kNichtNegativ, &flaeche}};
    };
    EXPECT_EQ(TakeZahlfelder(felder("12,5", "abc")), 1);
    EXPECT_EQ(messages.Texts(),
              QStringList{QString::fromUtf8("Das Eingabefeld \"Fläche\" enthält keine gültige Zahl!\n")});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(preis, 1.0f);
    EXPECT_EQ(flaeche, 2.0f);
    EXPECT_EQ(TakeZahlfelder(felder("12,345", "")), -1);
    EXPECT_EQ(preis, 12.35f);
    EXPECT_EQ(flaeche, 0.0f);
}

// A figure goes to its column only when the column gives it back: a double
// keeps cents where a single has none, and beyond what a double keeps the
// figure is refused like any other it cannot hold.
TEST(Eingabezahl, AFormTakesOnlyFiguresItsColumnsGiveBack)
{
    const struct
    {
        const char* text;
        bool doppelt; // a double column, else a single one
        bool genommen;
    } cases[] = {
        {"200000,01", true, true},
        {"9999999,99", true, true},
        {"200000,01", false, false}, // 200000.015625 as a single
        {"131071,99", false, true},
        {"99999999999999999,99", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedMessages messages;
        float einfach = 1.0f;
        double doppelt = 1.0;
        Zahlfeld feld{QStringLiteral("Preis"), QString::fromLatin1(c.text), kNichtNegativ, &einfach};
        if (c.doppelt)
            feld.spalte = &doppelt;
        EXPECT_EQ(TakeZahlfelder({feld}), c.genommen ? -1 : 0);
        const double gespeichert = c.doppelt ? doppelt : einfach;
        if (c.genommen) {
            EXPECT_EQ(Dezimal::AusWert(gespeichert, 2), Dezimal::AusText(QString::fromLatin1(c.text)));
            EXPECT_TRUE(messages.Texts().isEmpty());
        } else {
            EXPECT_EQ(gespeichert, 1.0);
            EXPECT_EQ(messages.Texts(),
                      QStringList{QString::fromUtf8("Das Eingabefeld \"Preis\" enthält keine gültige Zahl!\n")});
        }
    }
}

// A figure stored with more digits than its field shows is the one figure
// typing it would give: its shortest decimal (a double that is exactly a
// single read as that single), rounded once to the field's digits.
TEST(Eingabezahl, AStoredFigureIsTheOneItsFieldShows)
{
    const struct
    {
        double wert;
        int stellen;
        const char* figur;
    } cases[] = {
        {1.149, 1, "1.1"},             // a tolerance stored as a double
        {1.149f, 1, "1.1"},            // ... and as a single
        {1.15f, 1, "1.2"},             // the single 1.149999976158142
        {1.149999976158142, 1, "1.2"},
        {6000.049, 1, "6000.0"},       // a lot area: a small lot
        {4.45f, 1, "4.5"},             // a target
        {-4.45f, 1, "-4.5"},
        {0.04f, 1, "0.0"},
        {12.345, 2, "12.35"},          // a price
        {1048576.25, 2, "1048576.25"}, // a double keeps the cents typed
        {200000.01f, 2, "200000.02"},  // the single 200000.015625
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wert);
        EXPECT_EQ(GespeicherteZahl(c.wert, c.stellen).Text(), QString::fromLatin1(c.figur));
        EXPECT_EQ(FormatStoredDecimal(c.wert, c.stellen), QString::fromLatin1(c.figur));
        EXPECT_EQ(Dezimal::AusWert(c.wert, c.stellen).Text(), QString::fromLatin1(c.figur));
    }
}

} // namespace
