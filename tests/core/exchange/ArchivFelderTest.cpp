#include "core/exchange/ArchivFelder.h"

#include "core/model/CCsvZeile.h"

#include <gtest/gtest.h>

namespace {

using ArchivFormat::Abschnitt;
using ArchivFormat::Layout;

// A record line of the section with `text` in field `field`, the ids 0
// and the other fields empty; a work item of the current layout has every
// layer. Field `ohne` is emptied first: a layer's mix, or field 168 for
// the earlier layout.
CCsvZeile Zeile(Abschnitt abschnitt, int field, const char* text, int ohne = -1)
{
    QStringList fields;
    for (int i = 0; i < ArchivFormat::FieldCount(abschnitt); ++i)
        fields << QString();
    fields[0] = QStringLiteral("0");
    if (abschnitt == Abschnitt::Aufmassblaetter)
        fields[1] = QStringLiteral("0");
    if (abschnitt == Abschnitt::Bauleistungen) {
        fields[21] = QStringLiteral("AC 8 D S");
        fields[22] = QStringLiteral("AC 16 B S");
        fields[23] = QStringLiteral("AC 32 T S");
        fields[168] = QStringLiteral("0.00");
        fields[171] = QStringLiteral("AC 16 T S");
        fields[172] = QStringLiteral("FS");
    }
    if (ohne >= 0)
        fields[ohne].clear();
    fields[field] = QString::fromUtf8(text);
    return CCsvZeile(fields.join(u';'));
}

TEST(ArchivFelderTest, ValuesAtTheEdgesOfTheirRanges)
{
    struct Case
    {
        Abschnitt abschnitt;
        int field;
        const char* text;
        bool ok;
        int ohne = -1; // a field emptied: the mix of a layer the work item lacks, or 168
    };
    const Case cases[] = {
        // Thicknesses and series values, checked as single precision stores them.
        {Abschnitt::Messungen, 2, "-1.000", true},
        {Abschnitt::Messungen, 2, "0", true},
        {Abschnitt::Messungen, 2, " 4,1", true},
        {Abschnitt::Messungen, 2, "999.999", true},
        {Abschnitt::Messungen, 2, "999.99999999", false},
        {Abschnitt::Messungen, 2, "1000", false},
        {Abschnitt::Messungen, 2, "-0.5", false},
        {Abschnitt::Messungen, 2, "-inf", false},
        {Abschnitt::Messungen, 2, "", true},
        {Abschnitt::Messungen, 2, "   ", true},
        // Running numbers of points and measurements.
        {Abschnitt::Messungen, 1, "999999.5", true},
        {Abschnitt::Messungen, 1, "1000000", false},
        {Abschnitt::Messungen, 1, "-1", false},
        // Stations, before km 0 as well.
        {Abschnitt::Messpunkte, 2, "9999.999", true},
        {Abschnitt::Messpunkte, 2, "10000", false},
        {Abschnitt::Messpunkte, 2, "-0.001", true},
        {Abschnitt::Messpunkte, 2, "-9999.999", true},
        {Abschnitt::Messpunkte, 2, "-10000", false},
        {Abschnitt::Messpunkte, 2, "-9999.9999", false}, // -10,000 in single precision
        // The points' partial areas, as their fields take them.
        {Abschnitt::Messpunkte, 4, "9999999.99", true},
        {Abschnitt::Messpunkte, 4, "9999999.995", false}, // shown as 10000000.00
        {Abschnitt::Messpunkte, 10, "-0.004", true},       // shown as 0.00
        {Abschnitt::Messpunkte, 8, "-0.01", false},
        {Abschnitt::Messpunkte, 4, "3.4e38", false},
        {Abschnitt::Messpunkte, 4, "-3.5e38", false},
        // Whole numbers within their columns.
        {Abschnitt::Aufmassblaetter, 2, "32767", true},
        {Abschnitt::Aufmassblaetter, 2, "-1", false},
        {Abschnitt::Aufmassblaetter, 13, "31", true},
        {Abschnitt::Aufmassblaetter, 13, "32", false},
        {Abschnitt::Aufmassblaetter, 12, "1.5", false},
        // Dates: 64-bit seconds of the years the date fields take (local time).
        {Abschnitt::Aufmassblaetter, 9, "0", true},
        {Abschnitt::Aufmassblaetter, 9, "-3600", true},      // 01.01.1970 00:00
        {Abschnitt::Aufmassblaetter, 9, "-3601", false},     // 31.12.1969
        {Abschnitt::Aufmassblaetter, 9, "2147483648", true}, // 19.01.2038
        {Abschnitt::Aufmassblaetter, 11, "2208988800", true}, // 01.01.2040
        {Abschnitt::Aufmassblaetter, 11, "4102441199", true}, // 31.12.2099 23:59:59
        {Abschnitt::Aufmassblaetter, 11, "4102441200", false}, // 01.01.2100
        {Abschnitt::Aufmassblaetter, 9, "99999999999999999999", false},
        {Abschnitt::Aufmassblaetter, 9, "2208988800.5", false},
        {Abschnitt::Aufmassblaetter, 9, "22e8", false}, // the import reads 22
        {Abschnitt::Bauleistungen, 35, "4102354800", true},
        {Abschnitt::Bauleistungen, 56, "-99999999999", false},
        // Ids are never empty.
        {Abschnitt::Messungen, 0, "", false},
        {Abschnitt::Aufmassblaetter, 1, " ", false},
        {Abschnitt::Objekte, 0, "3", true},
        // The ranges of the dialogs and editors.
        {Abschnitt::Bauleistungen, 38, "99.9", true},    // Rautiefe, mm
        {Abschnitt::Bauleistungen, 38, "100.0", false},
        {Abschnitt::Bauleistungen, 38, "-5", false},
        {Abschnitt::Bauleistungen, 38, "1e30", false},
        {Abschnitt::Bauleistungen, 44, "9999999.0", true}, // BaulosM2, m²
        {Abschnitt::Bauleistungen, 44, "9999999.9", true},
        {Abschnitt::Bauleistungen, 44, "9999999.95", false}, // shown as 10000000.0
        {Abschnitt::Bauleistungen, 44, "-0.5", false},
        {Abschnitt::Bauleistungen, 136, "0", true},          // AEP_TS, a price
        {Abschnitt::Bauleistungen, 168, "1e30", true},
        {Abschnitt::Bauleistungen, 136, "1e35", false},        // beyond what typing takes
        {Abschnitt::Bauleistungen, 136, "3e38", false},
        {Abschnitt::Bauleistungen, 137, "-0.01", false},
        {Abschnitt::Bauleistungen, 139, "9999999.99", true}, // Flaeche_GesamtesLos, m²
        {Abschnitt::Bauleistungen, 149, "10000000", false},  // Teilflaeche_DeckePlusTS
        {Abschnitt::Bauleistungen, 170, "-1", false},        // Teilflaeche_TS2
        {Abschnitt::Bauleistungen, 24, "999.94", true},      // Soll_Deckschicht, cm
        {Abschnitt::Bauleistungen, 24, "999.95", false},     // shown as 1000.0
        // A target of 0 or less is none, as the work-item dialog shows it;
        // one of a layer the work item lacks stays whatever number it holds.
        {Abschnitt::Bauleistungen, 24, "-1.0", true},
        {Abschnitt::Bauleistungen, 173, "-5", true},
        {Abschnitt::Bauleistungen, 26, "1000", false},         // Soll_Abi2 has no layer to lack
        {Abschnitt::Bauleistungen, 25, "1e30", true, 22},
        {Abschnitt::Bauleistungen, 25, "1e39", false, 22},     // no single holds it
        {Abschnitt::Bauleistungen, 174, "abc", false, 172},
        {Abschnitt::Bauleistungen, 27, "1000", false, 168},    // the earlier layout's base course 2
        {Abschnitt::Bauleistungen, 173, "abc", true, 168},     // the earlier layout drops the field
        {Abschnitt::Bauleistungen, 82, "999.949", true},   // ED_ATS, cm, shown as 999.9
        {Abschnitt::Bauleistungen, 82, "999.990", false},  // shown as 1000.0
        {Abschnitt::Bauleistungen, 82, "-1.000", false},
        {Abschnitt::Bauleistungen, 83, "100.000", true},   // AD_ATS, %
        {Abschnitt::Bauleistungen, 83, "150.000", false},
        {Abschnitt::Bauleistungen, 83, "-5.000", false},
        {Abschnitt::Bauleistungen, 97, "100.049", true},   // ZTV Asphalt, %, shown as 100.0
        {Abschnitt::Bauleistungen, 97, "100.050", false},  // shown as 100.1
        {Abschnitt::Bauleistungen, 114, "-0.049", true},   // shown as 0.0
        {Abschnitt::Bauleistungen, 115, "-0.1", false},
        {Abschnitt::Bauleistungen, 113, "-1", true},       // def_ZTVT_ID is an id, no percentage
        {Abschnitt::Objekte, 1, "x1", false},
        {Abschnitt::Objekte, 1, "1e3", false}, // the import reads 1
        {Abschnitt::Objekte, 1, " 12", true},
        // Numbers are read as they stand: an escaped tab before one reads as 0.
        {Abschnitt::Objekte, 3, "{#TAB#}5", false},
        {Abschnitt::Aufmassblaetter, 13, " 7", true},
        {Abschnitt::Aufmassblaetter, 13, "7abc", false},
        // A field is one number, read whole as typing reads it.
        {Abschnitt::Bauleistungen, 136, "1.048.576,25", false},
        {Abschnitt::Bauleistungen, 44, "1048576.25 m2", false},
        {Abschnitt::Messungen, 2, "4.1abc", false},
        {Abschnitt::Messpunkte, 2, "12.500 km", false},
        {Abschnitt::Messungen, 1, "1.0.1", false},
        {Abschnitt::Objekte, 0, "12abc", false},
        {Abschnitt::Bauleistungen, 45, "16x", false},
        {Abschnitt::Aufmassblaetter, 9, "1650000000s", false},
        // Text fields are not numbers.
        {Abschnitt::Objekte, 2, "abc", true},
    };
    for (const Case& c : cases) {
        const std::optional<ArchivFelder::Feldfehler> fehler =
            ArchivFelder::PruefeZeile(c.abschnitt, Zeile(c.abschnitt, c.field, c.text, c.ohne), Layout::Aktuell);
        EXPECT_EQ(!fehler.has_value(), c.ok) << ArchivFormat::Name(c.abschnitt).toStdString() << " field "
                                             << c.field << " \"" << c.text << "\": "
                                             << (fehler ? fehler->text.toStdString() : std::string());
    }
}

TEST(ArchivFelderTest, LinesOfEarlierVersionsMayBeShorterButNoLineLonger)
{
    for (int count : {1, 10, 150, 167, 168, 169, 185, 186})
        EXPECT_TRUE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Bauleistungen, count, Layout::Frueher)) << count;
    EXPECT_FALSE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Bauleistungen, 187, Layout::Frueher));
    for (int count : {1, 8, 16})
        EXPECT_TRUE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Messungen, count, Layout::Frueher)) << count;
    EXPECT_FALSE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Messungen, 17, Layout::Frueher));
    EXPECT_FALSE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Objekte, 168, Layout::Frueher));
    // A line of the layout this version writes has every field of its section.
    for (int count : {1, 168, 185, 187})
        EXPECT_FALSE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Bauleistungen, count, Layout::Aktuell)) << count;
    EXPECT_TRUE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Bauleistungen, 186, Layout::Aktuell));
    EXPECT_FALSE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Messungen, 15, Layout::Aktuell));
    EXPECT_TRUE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Messungen, 16, Layout::Aktuell));
    // The version line this program writes names its layout; any other
    // first line, or none, an earlier one.
    EXPECT_EQ(ArchivFormat::LayoutOf({QString::fromLatin1(ArchivFormat::kVersionLine),
                                      QStringLiteral("[**BEGIN BAUMASSNAHME**]")}),
              Layout::Aktuell);
    EXPECT_EQ(ArchivFormat::LayoutOf({QStringLiteral("[Version: Korvanex 2.5.0]")}), Layout::Frueher);
    EXPECT_EQ(ArchivFormat::LayoutOf({QStringLiteral("[**BEGIN BAUMASSNAHME**]")}), Layout::Frueher);
    EXPECT_EQ(ArchivFormat::LayoutOf({}), Layout::Frueher);

    // The fault of a line, told as a damaged line or as a number its field does not take.
    const auto fehler = [](Abschnitt abschnitt, const CCsvZeile& zeile, Layout layout = Layout::Frueher) {
        const std::optional<ArchivFelder::Feldfehler> f = ArchivFelder::PruefeZeile(abschnitt, zeile, layout);
        if (!f)
            return QString();
        return (f->ausserhalb ? QStringLiteral("außerhalb: ") : QStringLiteral("beschädigt: ")) + f->text;
    };
    EXPECT_EQ(fehler(Abschnitt::Objekte, CCsvZeile(QStringLiteral("0;1;a"))), QString());
    EXPECT_EQ(fehler(Abschnitt::Objekte, CCsvZeile(QStringLiteral("0;1;a")), Layout::Aktuell),
              QStringLiteral("beschädigt: Abschnitt OBJEKTE: 3 Felder statt 17"));
    EXPECT_EQ(fehler(Abschnitt::Objekte, CCsvZeile(QStringLiteral("0;1;a") + QString(15, u';'))),
              QStringLiteral("beschädigt: Abschnitt OBJEKTE: 18 Felder statt höchstens 17"));
    EXPECT_EQ(fehler(Abschnitt::Messungen, CCsvZeile(QString())),
              QStringLiteral("beschädigt: Feld 1 (Aufmassblatt_ID) ist leer"))
        << "an empty line in a section is no record";
    EXPECT_EQ(fehler(Abschnitt::Bauleistungen, Zeile(Abschnitt::Bauleistungen, 38, "-5")),
              QStringLiteral("außerhalb: Feld 39 (Rautiefe): \"-5\" muss mindestens 0 und kleiner als 100 mm sein"));
    EXPECT_EQ(fehler(Abschnitt::Aufmassblaetter, Zeile(Abschnitt::Aufmassblaetter, 9, "5e9")),
              QStringLiteral("außerhalb: Feld 10 (aufgestellt_am): \"5e9\" ist weder 0 (kein Datum) noch ein Datum "
                             "der Jahre 1970 bis 2099 in Sekunden seit 1970"));
    EXPECT_EQ(fehler(Abschnitt::Bauleistungen, Zeile(Abschnitt::Bauleistungen, 136, "3e38")),
              QStringLiteral("außerhalb: Feld 137 (AEP_TS): \"3e38\" muss mindestens 0 und kleiner als 10^35 sein"));
    EXPECT_EQ(fehler(Abschnitt::Bauleistungen, Zeile(Abschnitt::Bauleistungen, 136, "1.048.576,25")),
              QStringLiteral("beschädigt: Feld 137 (AEP_TS): \"1.048.576,25\" ist keine Zahl"));
    EXPECT_EQ(fehler(Abschnitt::Aufmassblaetter, Zeile(Abschnitt::Aufmassblaetter, 12, "1.5")),
              QStringLiteral("beschädigt: Feld 13 (PruefOK): \"1.5\" ist keine ganze Zahl von -2147483648 bis "
                             "2147483647"))
        << "a switch is no figure a user types";
    const QString lang(200, u'7');
    EXPECT_EQ(fehler(Abschnitt::Messungen, Zeile(Abschnitt::Messungen, 3, qPrintable(lang))),
              QStringLiteral("außerhalb: Feld 4 (Schicht2): \"777777777777777777777777777777...\" ist weder -1 "
                             "(nicht gemessen) noch eine Dicke von 0 bis unter 1.000 cm"))
        << "a long field is quoted cut short";
}

} // namespace
