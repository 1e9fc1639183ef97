#include "core/exchange/ArchivFelder.h"

#include "core/model/CCsvZeile.h"

#include <gtest/gtest.h>

namespace {

using ArchivFormat::Abschnitt;

// A record line of the section with `text` in field `field`, the other
// fields empty.
CCsvZeile Zeile(Abschnitt abschnitt, int field, const char* text)
{
    QStringList fields;
    for (int i = 0; i < ArchivFormat::FieldCount(abschnitt); ++i)
        fields << QString();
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
        // Decimals within single precision.
        {Abschnitt::Messpunkte, 4, "3.4e38", true},
        {Abschnitt::Messpunkte, 4, "-3.5e38", false},
        // Whole numbers within their columns.
        {Abschnitt::Aufmassblaetter, 2, "32767", true},
        {Abschnitt::Aufmassblaetter, 2, "-1", false},
        {Abschnitt::Aufmassblaetter, 13, "31", true},
        {Abschnitt::Aufmassblaetter, 13, "32", false},
        {Abschnitt::Aufmassblaetter, 12, "1.5", false},
        {Abschnitt::Aufmassblaetter, 9, "2147483647", true},
        {Abschnitt::Aufmassblaetter, 9, "2147483648", false},
        {Abschnitt::Objekte, 1, "x1", false},
        {Abschnitt::Objekte, 1, "1e3", false}, // the import reads 1
        {Abschnitt::Objekte, 1, " 12", true},
        // Numbers are read as they stand: an escaped tab before one reads as 0.
        {Abschnitt::Objekte, 3, "{#TAB#}5", false},
        {Abschnitt::Aufmassblaetter, 13, " 7", true},
        {Abschnitt::Aufmassblaetter, 13, "7abc", false},
        // Text fields are not numbers.
        {Abschnitt::Objekte, 2, "abc", true},
    };
    for (const Case& c : cases) {
        const std::optional<QString> fehler = ArchivFelder::PruefeZeile(c.abschnitt, Zeile(c.abschnitt, c.field, c.text));
        EXPECT_EQ(!fehler.has_value(), c.ok) << ArchivFormat::Name(c.abschnitt).toStdString() << " field "
                                             << c.field << " \"" << c.text << "\": "
                                             << fehler.value_or(QString()).toStdString();
    }
}

TEST(ArchivFelderTest, FieldCountsOfTheLayouts)
{
    EXPECT_TRUE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Bauleistungen, 186));
    EXPECT_TRUE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Bauleistungen, 168)) << "the earlier layout";
    for (int count : {10, 167, 169, 185, 187})
        EXPECT_FALSE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Bauleistungen, count)) << count;
    EXPECT_TRUE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Messungen, 16));
    EXPECT_FALSE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Messungen, 15));
    EXPECT_FALSE(ArchivFelder::IsFieldCountAllowed(Abschnitt::Objekte, 168));

    EXPECT_EQ(ArchivFelder::PruefeZeile(Abschnitt::Objekte, CCsvZeile(QStringLiteral("0;1;a"))),
              QStringLiteral("Abschnitt OBJEKTE: 3 Felder statt 17"));
    const QString lang(200, u'7');
    EXPECT_EQ(ArchivFelder::PruefeZeile(Abschnitt::Messungen, Zeile(Abschnitt::Messungen, 3, qPrintable(lang))),
              QStringLiteral("Feld 4 (Schicht2): \"777777777777777777777777777777...\" ist zu groß, um "
                             "gespeichert zu werden"))
        << "a long field is quoted cut short";
}

} // namespace
