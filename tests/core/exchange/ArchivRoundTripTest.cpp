/*
 * Round-trip tests for the archive exchange file. Most tests build the fixture project in m_db,
 * change a few stored values by SQL, and export project 0 with ExportTo. They then import that
 * file into the empty database m_fresh through ImportIntoFresh and check that the stored values
 * come back. A second export from m_fresh must match the first byte for byte. Two parameterised
 * suites run this path over inserted point numbers and over texts the file's character set cannot
 * hold. Other tests compare the fixture's export with a checked-in golden file, check the section
 * layout of the built lines, and check the file of an empty project.
 */
#include "ExchangeFixture.h"

#include "core/exchange/ArchivFormat.h"
#include "core/exchange/CArchivExport.h"
#include "core/exchange/CArchivImport.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/CMessung.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CCsvZeile.h"
#include "core/model/CDatei.h"
#include "core/model/CZTVT.h"
#include "core/model/Dezimal.h"
#include "core/model/FeldTokens.h"
#include "core/model/Windows1252.h"
#include "core/platform/DaoStatement.h"

#include <QFile>

namespace {

using ArchivFormat::Abschnitt;

// Extends the exchange fixture with a second database, m_fresh, which receives each import, so the
// source m_db stays unchanged for comparison.
class ArchivRoundTripTest : public ExchangeFixture
{
protected:
    // Opens m_fresh, an empty database with the currencies only, and
    // imports the archive into it.
    void ImportIntoFresh(const QString& path)
    {
        // ASSERT inside a helper returns only from the helper, so every caller wraps
        // ImportIntoFresh in ASSERT_NO_FATAL_FAILURE to stop the test when opening or importing
        // fails.
        ASSERT_TRUE(m_fresh.Open(m_freshFile.Path()));
        AddCurrencies(m_fresh);
        ScriptedImportUi ui;
        // The scripted UI answers the import's file choice with `path`, so no dialog is needed.
        ui.datei = {path, true};
        CArchivImport import(m_fresh, ui);
        ASSERT_TRUE(import.Import());
    }

    // Defined below the tests that need it, so both date tests share one body and differ only in
    // the value written to the four date columns.
    void RoundTripWithDates(qint64 datum);

    // The archive of m_fresh's project 0, written to `name`; empty when the
    // export failed.
    QByteArray ExportFresh(const char* name)
    {
        const QString path = m_dir.File(QLatin1String(name));
        // EXPECT rather than ASSERT, so a failed export is recorded and the caller still compares
        // the returned bytes, which then fail as empty.
        EXPECT_TRUE(ExportTo(m_fresh, 0, path));
        return ReadBytes(path);
    }

    // The figures of work item 0 in `db` that a single cannot hold, as the
    // program shows them: offered price and total area of the surface
    // course, its partial area, point 2's area and the lot area.
    static QStringList Figuren(CDb& db)
    {
        // Each Get call looks its record up by the key fields set just before it and fills in the
        // rest.
        CAbzugsberechnung abzug;
        abzug.Bauleistung_ID = 0;
        EXPECT_TRUE(db.GetAbzugsberechnung(abzug));
        CMesspunkt punkt;
        punkt.Bauleistung_ID = 0;
        punkt.LfdNr = 2;
        EXPECT_TRUE(db.GetMesspunkt(punkt));
        CBauleistung bl;
        bl.Bauleistung_ID = 0;
        EXPECT_TRUE(db.GetBauleistung(bl));
        QStringList figuren;
        // Each double goes through Dezimal with two decimals, so a stored 200000.015625 shows as
        // "200000.02". The lot area goes through GetM2Text instead, which the tests show with one
        // decimal, as in "3000000.1".
        for (const double wert : {abzug.AEP_DS, abzug.Flaeche_DS, abzug.Teilflaeche_DS, punkt.Flaeche_DS})
            figuren << Dezimal::AusWert(wert, 2).Text();
        return figuren << bl.Baulos.GetM2Text();
    }

    // Supplies the file path that m_fresh opens in ImportIntoFresh. Until then m_fresh is
    // unopened.
    TestDatabase m_freshFile;
    CDb m_fresh;
};

// Writes the actual bytes beside the expected file when they differ, so a
// deliberate change of the format can be checked and taken over.
void ExpectSameAsGolden(const QByteArray& actual, const QString& golden)
{
    // A missing or unreadable golden file reads as empty, which the assertion below reports as
    // missing.
    const QByteArray expected = [&] {
        QFile file(golden);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The .actual file is written before the assertions, so it exists even when the golden file is
    // missing and can simply be copied over it.
    if (actual != expected) {
        QFile out(golden + QStringLiteral(".actual"));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    // This ASSERT ends only this helper, not the calling test, which goes on to its import checks.
    ASSERT_FALSE(expected.isEmpty()) << golden.toStdString() << " is missing";
    EXPECT_TRUE(actual == expected) << "compare " << golden.toStdString() << ".actual";
}

TEST_F(ArchivRoundTripTest, ExportImportExportGivesTheGoldenFileTwice)
{
    BuildFixtureProject();
    const QString first = m_dir.File(QStringLiteral("first.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    // Exporting must leave the source database's modified flag unset.
    EXPECT_FALSE(m_db.m_bModified) << "the export only reads";
    EXPECT_TRUE(m_messages.Shown().empty());
    // The first export of the fixture must equal the checked-in file. On a mismatch, the .actual
    // file beside it holds the new bytes.
    ExpectSameAsGolden(ReadBytes(first), TestDataPath(QStringLiteral("exchange/Fixture.edx")));

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    // The import is what sets the flag, since it writes the project into m_fresh.
    EXPECT_TRUE(m_fresh.m_bModified);
    CBaumassnahme imported;
    imported.Baumassnahme_ID = 0;
    ASSERT_TRUE(m_fresh.GetBaumassnahme(imported));
    // The stored remark holds CR LF, a tab, a semicolon, a euro sign and a literal token text. All
    // of them must survive the file's separators and escaping unchanged.
    EXPECT_EQ(imported.Bemerkungen, QStringLiteral("Zeile 1\r\nZeile 2\tmit Tab; und € sowie {#SK#}"))
        << "a typed escape token comes back as typed";
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();

    const QString second = m_dir.File(QStringLiteral("second.edx"));
    ASSERT_TRUE(ExportTo(m_fresh, 0, second));
    // Reading both files a second time on failure lets the copy below keep the second export for a
    // side-by-side check with the golden file.
    EXPECT_TRUE(ReadBytes(second) == ReadBytes(first));
    if (ReadBytes(second) != ReadBytes(first))
        QFile::copy(second, TestDataPath(QStringLiteral("exchange/Fixture.edx.second")));
}

TEST_F(ArchivRoundTripTest, StationsBeforeKmZeroComeBackAsExported)
{
    // Stations are shifted by 20 in every table that holds them, so the fixture's values fall
    // below zero and a sign lost anywhere breaks the comparison.
    BuildFixtureProject();
    // The dialogs and the sheet take stations before km 0; move every
    // station of the project there.
    for (const char* table : {"Bauleistung", "Objekt", "Abrechnungsbereich", "Aufmassblatt"})
        Sql(QStringLiteral("UPDATE %1 SET Station_Anfang = Station_Anfang - 20, Station_Ende = Station_Ende - 20")
                .arg(QLatin1String(table)));
    // Measurement points carry a single Station column instead of a start and end.
    Sql(QStringLiteral("UPDATE Messpunkt SET Station = Station - 20"));
    const QString first = m_dir.File(QStringLiteral("negativ.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    // The file shows the work item's range with three decimals. -7.500 and -6.250 are the
    // fixture's 12.5 and 13.75 less 20.
    ASSERT_TRUE(ReadBytes(first).contains(";-7.500;-6.250;")) << "the work item's range";

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    CBauleistung bl;
    bl.Bauleistung_ID = 0;
    ASSERT_TRUE(m_fresh.GetBauleistung(bl));
    // -7.5 and -6.25 are exact binary fractions, so comparing the singles with EXPECT_EQ is exact.
    EXPECT_EQ(bl.Station_Anfang, -7.5f);
    EXPECT_EQ(bl.Station_Ende, -6.25f);

    const QString second = m_dir.File(QStringLiteral("negativ2.edx"));
    ASSERT_TRUE(ExportTo(m_fresh, 0, second));
    EXPECT_TRUE(ReadBytes(second) == ReadBytes(first));
}

// Figures an older file stored with more digits than their fields show
// leave as the fields show them and come back so: the tolerances 1.15 cm
// and 12.45 % as 1.2 and 12.5, the lot of 6000.04 m² as a small one.
TEST_F(ArchivRoundTripTest, StoredFiguresLeaveAndComeBackAsTheirFieldsShowThem)
{
    BuildFixtureProject();
    // 1.15 and 12.45 hold more digits than the tolerance fields show, and 6000.04 more than the
    // lot area's one decimal.
    Sql(QStringLiteral("UPDATE ZTVT SET ED_ATS = 1.15, AD_ATS = 12.45"));
    // Lot type 3 with the large-lot flag set, so the test can show that the flag does not come
    // back for this area.
    Sql(QStringLiteral("UPDATE Bauleistung SET BaulosTyp = 3, BaulosM2 = 6000.04, GrossesBaulos = 1"));
    const QString first = m_dir.File(QStringLiteral("figuren.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    // The export writes each tolerance with three decimals after rounding it to the field's one
    // decimal: 12.45 leaves as 12.500.
    EXPECT_TRUE(ReadBytes(first).contains(";1.200;12.500;")) << "the ZTV T tolerances";
    // No trace of the unrounded value may reach the file.
    EXPECT_FALSE(ReadBytes(first).contains("1.150"));

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    CBauleistung bl;
    bl.Bauleistung_ID = 0;
    ASSERT_TRUE(m_fresh.GetBauleistung(bl));
    // After the round trip the lot is no longer flagged as large, and its area reads as 6000.0.
    EXPECT_FALSE(bl.Baulos.GrossesBaulos);
    EXPECT_EQ(bl.Baulos.GetM2Text(), QStringLiteral("6000.0"));
    CZTVT ztvt;
    ztvt.ZTVT_ID = bl.ZTVT_ID;
    ASSERT_TRUE(m_fresh.GetZTVT(ztvt));
    // 1.2f and 12.5f are the singles the import stores for the rounded figures. Comparing with the
    // same float literals is exact.
    EXPECT_EQ(ztvt.ED_ATS, 1.2f);
    EXPECT_EQ(ztvt.AD_ATS, 12.5f);

    const QString second = m_dir.File(QStringLiteral("figuren2.edx"));
    ASSERT_TRUE(ExportTo(m_fresh, 0, second));
    EXPECT_TRUE(ReadBytes(second) == ReadBytes(first));
}

// The project's sheet, evaluation and compensation dates all at `datum`:
// export, import into a fresh database, export again.
void ArchivRoundTripTest::RoundTripWithDates(qint64 datum)
{
    BuildFixtureProject();
    // The same value goes into both date columns of every sheet, bound as a parameter rather than
    // formatted into the SQL.
    for (const char* spalte : {"aufgestellt_am", "LastKalDate"})
        Sql(QStringLiteral("UPDATE Aufmassblatt SET %1 = ?").arg(QLatin1String(spalte)), {datum});
    for (const char* spalte : {"Auswertungsdatum", "AD_Datum"})
        Sql(QStringLiteral("UPDATE Bauleistung SET %1 = ?").arg(QLatin1String(spalte)), {datum});
    const QString first = m_dir.File(QStringLiteral("datum.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    // The number's digits are counted as a substring. Exactly 8 hits means each date was written
    // once in full and nowhere else.
    ASSERT_EQ(ReadBytes(first).count(QByteArray::number(datum)), 8) << "two dates each of two sheets and two work items";

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    const QString second = m_dir.File(QStringLiteral("datum2.edx"));
    ASSERT_TRUE(ExportTo(m_fresh, 0, second));
    EXPECT_TRUE(ReadBytes(second) == ReadBytes(first));
}

TEST_F(ArchivRoundTripTest, DatesIn2040ComeBackAsExported)
{
    // The value is larger than 2147483647, so it does not fit a signed 32-bit integer anywhere on
    // the way through the file.
    RoundTripWithDates(2208988800); // 01.01.2040 00:00 UTC, beyond 32 bits
}

TEST_F(ArchivRoundTripTest, LastSecondOf2099ComesBackAsExported)
{
    // Also above 2147483647, so both date tests cover the signed 32-bit limit with different
    // values.
    RoundTripWithDates(4102441199); // 31.12.2099 23:59:59 local time
}

// Every character the file holds, in every text the user can type that the
// archive carries: each comes back as it was stored, character for
// character, and the second export is the first byte for byte.
TEST_F(ArchivRoundTripTest, TextsOfEveryWindows1252CharacterComeBackAsStored)
{
    BuildFixtureProject();
    QByteArray bytes;
    // Every byte value from 1 to 255. Byte 0 is left out of the text.
    for (int b = 1; b < 256; ++b)
        bytes += static_cast<char>(b);
    // Umlauts, ß, €, Ø, „“, TAB, ";", quotes, backslash and line breaks among them.
    const QString alle = FromWindows1252(bytes);
    // Checks that the decoded text holds no character foreign to the file, so the export should
    // ask no question here.
    ASSERT_EQ(FremdesZeichen(alle), std::nullopt);
    // Twelve copies, each followed by CR LF, give the remark and comment columns a long text with
    // many line breaks.
    const QString lang = QString(alle + QStringLiteral("\r\n")).repeated(12);
    struct Texte
    {
        const char* tabelle;
        const char* spalten;
        const QString& text;
        // The project's rows of the table as "t", in a stable order.
        const char* von;
    };
    // Each entry names a table, its text columns, the text to store and a FROM clause. The FROM
    // clause orders the rows the same way in both databases, so the lists read below line up entry
    // for entry.
    const Texte texte[] = {
        {"Baumassnahme", "Name Kostenstelle OZ1 OZ2 OZ3 OZ4 OZ5", alle, "Baumassnahme t"},
        {"Baumassnahme", "Bemerkungen", lang, "Baumassnahme t"},
        {"Auftraggeber", "AG1 AG2 AG3", alle, "Auftraggeber t"},
        {"Auftragnehmer", "AN1 AN2 AN3", alle, "Auftragnehmer t ORDER BY AN1"},
        {"Bauleistung", "Name Kostenstelle OZ1 OZ2 OZ3 OZ4 OZ5 Auswertungsort AD_Ort Name_OB1 Name_OB2", alle,
         "Bauleistung t ORDER BY Name"},
        {"Bauleistung", "Bemerkungen AD_Bemerk1 AD_Bemerk7 AD_Bemerk12", lang, "Bauleistung t ORDER BY Name"},
        {"Objekt", "Name", alle, "Objekt t"},
        {"Abrechnungsbereich", "Kostenstelle OZ1 OZ2 OZ3 Bemerkungen", alle, "Abrechnungsbereich t"},
        {"Messpunkt", "Bemerkungen", lang, "Messpunkt t ORDER BY LfdNr"},
        {"Aufmassblatt", "Teilleistung1 Teilleistung2 Teilleistung3 Ort Bemerkungen", alle,
         "Aufmassblatt t JOIN Bauleistung b USING (Bauleistung_ID) ORDER BY b.Name"},
        {"Messung", "Bemerkungen", lang, "Messung t ORDER BY LfdNr"},
        {"Gegenpol", "Gegenpol", alle, "Bauleistung b JOIN Gegenpol t USING (Gegenpol_ID) ORDER BY b.Name"},
        {"Geraetetyp", "Geraetetyp Geraetename Lastcalib Info", alle,
         "Bauleistung b JOIN Geraetetyp t USING (Geraetetyp_ID) ORDER BY b.Name"},
        {"Messmethode", "Messmethode", alle,
         "Bauleistung b JOIN Messmethode t USING (Messmethode_ID) ORDER BY b.Name"},
        {"QSNr", "QSNr", alle, "Bauleistung b JOIN QSNr t USING (QSNr_ID) WHERE t.QSNr_ID > 0"},
    };
    // Every listed column of every row of the table gets the same text, one UPDATE per column.
    for (const Texte& t : texte) {
        for (const QString& spalte : QString::fromLatin1(t.spalten).split(u' '))
            Sql(QStringLiteral("UPDATE %1 SET %2 = ?").arg(QLatin1String(t.tabelle), spalte), {t.text});
    }
    // Rows found again by their texts stay apart; the blank QA number stays.
    Sql(QStringLiteral("UPDATE Gegenpol SET Gegenpol = Gegenpol || Gegenpol_ID"));
    Sql(QStringLiteral("UPDATE Auftragnehmer SET AN1 = AN1 || Auftragnehmer_ID"));
    Sql(QStringLiteral("UPDATE Bauleistung SET Name = Name || Bauleistung_ID"));
    // QSNr row 0 is left out of the reading query by its `t.QSNr_ID > 0` filter. It gets a single
    // blank rather than the long text.
    Sql(QStringLiteral("UPDATE QSNr SET QSNr = ' ' WHERE QSNr_ID = 0"));
    // Every text column of the rows each query reads.
    const auto gespeichert = [&](CDb& db) {
        QStringList gelesen;
        for (const Texte& t : texte) {
            const QStringList namen = QString::fromLatin1(t.spalten).split(u' ');
            // The FROM clause comes from `von`. For joined entries it brings in the work item b,
            // which fixes the order.
            DaoStatement q(db.m_db.Handle(),
                           QStringLiteral("SELECT t.%1 FROM %2")
                               .arg(namen.join(QLatin1String(", t.")), QLatin1String(t.von)),
                           "test");
            while (q.Step()) {
                for (int i = 0; i < namen.size(); ++i)
                    gelesen << QLatin1String(t.tabelle) + u'.' + namen[i] + u'=' + q.ColumnText(i);
            }
        }
        return gelesen;
    };
    const QStringList vorher = gespeichert(m_db);
    // More than 50 entries shows the queries really found rows, so matching lists cannot pass
    // trivially.
    ASSERT_GT(vorher.size(), 50);

    const QString first = m_dir.File(QStringLiteral("alle.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    const QStringList nachher = gespeichert(m_fresh);
    // Equal sizes first, so the loop below compares entries at the same index without going out of
    // range.
    ASSERT_EQ(nachher.size(), vorher.size());
    // Compared one by one so a failure reports the index and the differing entry.
    for (qsizetype i = 0; i < vorher.size(); ++i)
        EXPECT_EQ(nachher[i], vorher[i]) << i;

    const QString second = m_dir.File(QStringLiteral("alle2.edx"));
    ASSERT_TRUE(ExportTo(m_fresh, 0, second));
    // The second export is compared with the first byte for byte, so no character may be written
    // differently once it has passed through the import.
    EXPECT_TRUE(ReadBytes(second) == ReadBytes(first));
}

// Figures a single cannot hold (cents above 131,072, a lot area's tenth
// above 1,048,576 m²) are written and read back as they are stored.
TEST_F(ArchivRoundTripTest, FiguresBeyondASinglesReachComeBackExactly)
{
    BuildFixtureProject();
    // Single precision steps by 0.015625 between 131072 and 262144, so 131072.01 and 200000.01
    // need doubles to keep their cents. The same holds for 9999999.99.
    Sql(QStringLiteral("UPDATE Abzugsberechnung SET AEP_DS = ?, Flaeche_DS = ?, Teilflaeche_DS = ? "
                       "WHERE Bauleistung_ID = 0"),
        {200000.01, 9999999.99, 131072.01});
    Sql(QStringLiteral("UPDATE Messpunkt SET Flaeche_DS = ? WHERE Bauleistung_ID = 0 AND LfdNr = 2"), {200000.01});
    // Above 1048576 a single steps by 0.125, so the tenth of 3000000.1 needs a double.
    Sql(QStringLiteral("UPDATE Bauleistung SET BaulosM2 = ? WHERE Bauleistung_ID = 0"), {3000000.1});
    const QStringList figuren = {"200000.01", "9999999.99", "131072.01", "200000.01", "3000000.1"};
    // Checks that the stored doubles already show as expected before the export, so any later
    // difference comes from the round trip.
    ASSERT_EQ(Figuren(m_db), figuren);
    const QString first = m_dir.File(QStringLiteral("figuren.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    const QByteArray bytes = ReadBytes(first);
    // The lot area is written with one decimal between the fields before and after it.
    EXPECT_TRUE(bytes.contains(";3;3000000.1;16;")) << "field 44";
    EXPECT_TRUE(bytes.contains(";12.50;0.00;200000.01;7500.50;0.00;0.00;9999999.99;0.00;0.00;0.00;0.00;131072.01;"))
        << "fields 136 to 146";
    // Point 2's area is written with three decimals.
    EXPECT_TRUE(bytes.contains(";mi;0.000;0.000;200000.010;")) << "point 2";

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    // The imported figures must show exactly as the source's did, and the re-export from m_fresh
    // must repeat the first file's bytes.
    EXPECT_EQ(Figuren(m_fresh), figuren);
    EXPECT_TRUE(ExportFresh("figuren2.edx") == bytes);
}

// An older version stored these figures as singles, which the file holds
// widened to doubles: each reads as the hundredth it stood for, and the
// archive writes that figure.
TEST_F(ArchivRoundTripTest, SinglesAnOlderVersionStoredAreWrittenAsTheFiguresTheyShow)
{
    BuildFixtureProject();
    // 3.950000047683716 is the single nearest 3.95 widened to a double. 200000.015625 and
    // 131072.015625 are what 200000.01 and 131072.01 become as singles.
    Sql(QStringLiteral("UPDATE Abzugsberechnung SET AEP_DS = 3.950000047683716, Flaeche_DS = 200000.015625, "
                       "Teilflaeche_DS = 131072.015625 WHERE Bauleistung_ID = 0"));
    Sql(QStringLiteral("UPDATE Messpunkt SET Flaeche_DS = 200000.015625 WHERE Bauleistung_ID = 0 AND LfdNr = 2"));
    // 6000.0400390625 is 6000.04 as a single, shown as 6000.0 with the lot area's one decimal.
    Sql(QStringLiteral("UPDATE Bauleistung SET BaulosM2 = 6000.0400390625 WHERE Bauleistung_ID = 0"));
    // Each widened single reads as the hundredth it stood for: 200000.015625 rounds to 200000.02,
    // not to the .01 originally typed.
    const QStringList figuren = {"3.95", "200000.02", "131072.02", "200000.02", "6000.0"};
    EXPECT_EQ(Figuren(m_db), figuren);
    const QString path = m_dir.File(QStringLiteral("alt.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, path));
    const QByteArray bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.contains(";3;6000.0;16;")) << "field 44";
    EXPECT_TRUE(bytes.contains(";12.50;0.00;3.95;7500.50;0.00;0.00;200000.02;0.00;0.00;0.00;0.00;131072.02;"))
        << "fields 136 to 146";
    // Point 2's area goes through the same rounding and is then written with three decimals.
    EXPECT_TRUE(bytes.contains(";mi;0.000;0.000;200000.020;")) << "point 2";

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(path));
    // Only the figures are compared after import. This test makes no second export.
    EXPECT_EQ(Figuren(m_fresh), figuren);
}

// Inserted points keep their running numbers whatever digits these have,
// and so do the bounds of a billing area that name them: exported and
// imported into an empty database, each point and measurement comes back
// with its number, between the same points, and the second export is the
// first.
struct EingefuegtFall
{
    const char* name;
    // Inserted into work item 0 and sheet 0, each with the text the file holds.
    std::vector<std::pair<float, const char*>> punkte;
    // The defaults are the fixture's billing area, from point 1 to point 12.5.
    float von = 1.0f; // the billing area's bounds
    float bis = 12.5f;
    // The bounds as the export writes them, with the semicolons around them so the match is a
    // whole field.
    const char* bereich = ";1.0;12.5;"; // as the file holds them
};

// gtest prints the parameter by its name in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const EingefuegtFall& f, std::ostream* os)
{
    *os << f.name;
}

// Runs the round-trip fixture once for each EingefuegtFall below.
class ArchivEingefuegtTest : public ArchivRoundTripTest, public ::testing::WithParamInterface<EingefuegtFall>
{
protected:
    // Adds a point to work item 0 and a measurement to sheet 0 under the same running number, so
    // each inserted number appears twice in the file.
    void AddInsertedPoint(float lfdNr, const QString& bemerkung)
    {
        CMesspunkt punkt;
        punkt.Bauleistung_ID = 0;
        punkt.LfdNr = lfdNr;
        // Every inserted point gets the same station, so only its number sets its place among the
        // points.
        punkt.Station = 12.55f;
        punkt.Bemerkungen = bemerkung;
        ASSERT_TRUE(m_db.AddMesspunkt(punkt));
        CMessung messung;
        messung.Aufmassblatt_ID = 0;
        messung.LfdNr = lfdNr;
        messung.Bemerkungen = bemerkung;
        ASSERT_TRUE(m_db.AddMessung(messung));
    }

    // The points and measurements of work item 0 in the order of their
    // numbers, and the areas' bounds; numbers as stored, to the last bit.
    static QStringList Nummern(CDb& db)
    {
        // Three queries: the points, the measurements, and the billing areas' bounds. Each has its
        // column count.
        const struct
        {
            const char* sql;
            int spalten;
        } abfragen[] = {
            {"SELECT LfdNr, Station, LZA, Bemerkungen FROM Messpunkt WHERE Bauleistung_ID = 0 ORDER BY LfdNr", 4},
            {"SELECT LfdNr, Bemerkungen FROM Messung WHERE Aufmassblatt_ID = 0 ORDER BY LfdNr", 2},
            {"SELECT LfdNr_von, LfdNr_bis FROM Abrechnungsbereich", 2},
        };
        QStringList zeilen;
        for (const auto& abfrage : abfragen) {
            DaoStatement q(db.m_db.Handle(), QString::fromLatin1(abfrage.sql), "test");
            while (q.Step()) {
                QStringList spalten;
                for (int i = 0; i < abfrage.spalten; ++i)
                    spalten << (q.ColumnIsNumber(i) ? QString::number(q.ColumnDouble(i), 'g', 17) : q.ColumnText(i));
                zeilen << spalten.join(u'|');
            }
        }
        return zeilen;
    }
};

TEST_P(ArchivEingefuegtTest, InsertedPointsComeBackWithTheirNumbersBetweenTheSamePoints)
{
    const EingefuegtFall& f = GetParam();
    BuildFixtureProject();
    // Structured binding gives the number as a single and as the text the file is expected to
    // hold. Only the single goes into the database.
    for (const auto& [lfdNr, text] : f.punkte)
        ASSERT_NO_FATAL_FAILURE(AddInsertedPoint(lfdNr, QStringLiteral("nach ") + QLatin1String(text)));
    // The bounds are stored after the points exist, so the area can start and end at inserted
    // numbers.
    Sql(QStringLiteral("UPDATE Abrechnungsbereich SET LfdNr_von = ?, LfdNr_bis = ?"), {f.von, f.bis});
    const QStringList vorher = Nummern(m_db);
    const QString first = m_dir.File(QStringLiteral("eingefuegt.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    const QByteArray bytes = ReadBytes(first);
    for (const auto& [lfdNr, text] : f.punkte)
        EXPECT_EQ(bytes.count(QByteArray("\n0;") + text + ';'), 2) << text << ": the point and its measurement";
    EXPECT_TRUE(bytes.contains(f.bereich)) << f.bereich;

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    // The imported points, measurements and bounds must match the source to the last bit, in the
    // same order.
    EXPECT_EQ(Nummern(m_fresh), vorher);
    EXPECT_TRUE(ExportFresh("eingefuegt2.edx") == bytes);
}

INSTANTIATE_TEST_SUITE_P(
    ArchivRoundTrip, ArchivEingefuegtTest,
    ::testing::Values(EingefuegtFall{"ZweiPunkteImSelbenZehntel", {{12.875f, "12.875"}, {12.9375f, "12.9375"}}},
                      EingefuegtFall{"KurzVorDemNaechstenPunkt", {{12.97f, "12.97"}}},
                      EingefuegtFall{"FuenfmalDupliziert", {{2.95f, "2.95"}}},
                      EingefuegtFall{"NachDemLetztenPunkt", {{30.97f, "30.97"}}},
                      EingefuegtFall{"BereichUeberEingefuegtePunkte",
                                     {{2.95f, "2.95"}, {12.875f, "12.875"}, {12.9375f, "12.9375"},
                                      {12.97f, "12.97"}, {30.97f, "30.97"}},
                                     12.875f, 30.97f, ";12.875;30.97;"}),
    [](const ::testing::TestParamInfo<EingefuegtFall>& info) { return std::string(info.param.name); });

// A stored text the file cannot hold, in every kind of record and wherever
// the user could not change it: after the user's Yes it is written with the
// characters' tokens, its record and field named in the question, and the
// import gives it back exactly. So does a typed text that looks like a
// token, without a question.
struct FremdFall
{
    // Bound as parameter 1 with the test's text.
    const char* sql;   // sets the text ?1
    const char* lesen; // reads it in the database the file was imported into
    const char* text;
    // The question must name the record by this text. It is empty for the last two cases, whose
    // texts the file can hold as typed.
    const char* satz;  // as the question names them; "" for a text the file holds
    const char* feld;
};

// Runs the round-trip fixture once for each FremdFall below, with no members of its own.
class ArchivFremdTextTest : public ArchivRoundTripTest, public ::testing::WithParamInterface<FremdFall>
{
};

TEST_P(ArchivFremdTextTest, TextIsWrittenWithTokensAfterYesAndComesBackExactly)
{
    const FremdFall& f = GetParam();
    // The case texts are UTF-8 literals, so they are decoded as UTF-8 before they are stored.
    const QString text = QString::fromUtf8(f.text);
    BuildFixtureProject();
    Sql(QString::fromUtf8(f.sql), {text});
    // The answer is set before the export, which asks its question while it writes.
    m_messages.Answer(MsgAnswer::Yes);
    const QString first = m_dir.File(QStringLiteral("fremd.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    // Whether the text holds characters the file cannot hold decides whether exactly one question
    // or none is expected.
    const bool fremd = !FremdeZeichen(text).empty();
    ASSERT_EQ(m_messages.Shown().size(), fremd ? 1u : 0u);
    if (fremd) {
        // The question must show the text and list its foreign characters, and on a separate line
        // name the record and field.
        EXPECT_TRUE(m_messages.Texts()[0].contains(
            QStringLiteral("\nText \"%1\" mit %2:\n").arg(SichtbarerText(text), ZeichenListe(FremdeZeichen(text)))))
            << m_messages.Texts()[0].toStdString();
        EXPECT_TRUE(m_messages.Texts()[0].contains(
            QStringLiteral("\n    %1, Feld \"%2\"\n").arg(QString::fromUtf8(f.satz), QString::fromUtf8(f.feld))))
            << m_messages.Texts()[0].toStdString();
    }
    const QByteArray bytes = ReadBytes(first);
    // The file holds the text with its tokens, encoded as Windows-1252.
    EXPECT_TRUE(bytes.contains(ToWindows1252(MitTokens(text))));

    // Cleared so the check below sees only messages from the import.
    m_messages.Clear();
    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    DaoStatement q(m_fresh.m_db.Handle(), QString::fromUtf8(f.lesen), "test");
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.ColumnText(0), text);
    // m_fresh now holds the same text, so the second export meets the same question and gets the
    // same answer.
    m_messages.Answer(MsgAnswer::Yes);
    const QString second = m_dir.File(QStringLiteral("fremd2.edx"));
    ASSERT_TRUE(ExportTo(m_fresh, 0, second));
    // The second file must match the first byte for byte, tokens included.
    EXPECT_TRUE(ReadBytes(second) == bytes);
}

// The cases cover device type, remarks, name, order number, client line, counter pole, object,
// billing area, point, sheet and measurement. One point case uses a changed running number. The
// last two are typed token texts that must pass without a question.
INSTANTIATE_TEST_SUITE_P(
    ArchivRoundTrip, ArchivFremdTextTest,
    ::testing::Values(
        FremdFall{"UPDATE Geraetetyp SET Geraetetyp = ? WHERE Geraetetyp_ID = 0",
                  "SELECT g.Geraetetyp FROM Bauleistung b JOIN Geraetetyp g USING (Geraetetyp_ID) "
                  "WHERE b.Bauleistung_ID = 0",
                  "MIT-SCAN-Ł2", "Bauleistung \"Deckschicht Nord\"", "Gerätetyp"},
        FremdFall{"UPDATE Bauleistung SET Bemerkungen = ? WHERE Bauleistung_ID = 0",
                  "SELECT Bemerkungen FROM Bauleistung WHERE Bauleistung_ID = 0", "Straße Łódź;\r\nzwei",
                  "Bauleistung \"Deckschicht Nord\"", "Bemerkungen"},
        FremdFall{"UPDATE Baumassnahme SET Name = ?", "SELECT Name FROM Baumassnahme", "Straße Łódź ✓",
                  "Baumaßnahme \"Straße Łódź ✓\"", "Name der Baumaßnahme"},
        FremdFall{"UPDATE Baumassnahme SET OZ5 = ?", "SELECT OZ5 FROM Baumassnahme", "OZ ≤ 5",
                  "Baumaßnahme \"Straßenbau Süd; B 27\"", "Ordnungszahl 5"},
        FremdFall{"UPDATE Auftraggeber SET AG2 = ?",
                  "SELECT a.AG2 FROM Baumassnahme JOIN Auftraggeber a USING (Auftraggeber_ID)", "Abt. ≤ 3",
                  "Baumaßnahme \"Straßenbau Süd; B 27\"", "Auftraggeber, Zeile 2"},
        FremdFall{"UPDATE Gegenpol SET Gegenpol = ? WHERE Gegenpol_ID = 2",
                  "SELECT g.Gegenpol FROM Aufmassblatt a JOIN Gegenpol g ON g.Gegenpol_ID = a.Gegenpol3 "
                  "WHERE a.Aufmassblatt_ID = 0",
                  "GP 中", "Aufmaßblatt Nr. 1 der Bauleistung \"Deckschicht Nord\"", "Gegenpol 3"},
        FremdFall{"UPDATE Objekt SET Name = ?", "SELECT Name FROM Objekt", "Brücke Łódź",
                  "Objekt Nr. 1 der Bauleistung \"Deckschicht Nord\"", "Name des Objekts"},
        FremdFall{"UPDATE Abrechnungsbereich SET OZ2 = ?", "SELECT OZ2 FROM Abrechnungsbereich", "OZ ✓",
                  "Abrechnungsbereich Nr. 1 bis 12.5 der Bauleistung \"Deckschicht Nord\"", "Ordnungszahl 2"},
        FremdFall{"UPDATE Messpunkt SET Bemerkungen = ? WHERE LfdNr = 12.5",
                  "SELECT Bemerkungen FROM Messpunkt WHERE LfdNr = 12.5", "Riss 😀",
                  "Messpunkt Nr. 12.5 der Bauleistung \"Deckschicht Nord\"", "Bemerkungen"},
        FremdFall{"UPDATE Messpunkt SET Bemerkungen = ?, LfdNr = 1234.5625 WHERE LfdNr = 12.5",
                  "SELECT Bemerkungen FROM Messpunkt WHERE LfdNr = 1234.5625", "Riss 😀",
                  "Messpunkt Nr. 1234.5625 der Bauleistung \"Deckschicht Nord\"", "Bemerkungen"},
        FremdFall{"UPDATE Aufmassblatt SET Teilleistung2 = ? WHERE Aufmassblatt_ID = 1",
                  "SELECT Teilleistung2 FROM Aufmassblatt WHERE Aufmassblatt_ID = 1", "TL Łódź",
                  "Aufmaßblatt Nr. 1 der Bauleistung \"Tragschicht Süd\"", "Teilleistung 2"},
        FremdFall{"UPDATE Messung SET Bemerkungen = ? WHERE LfdNr = 13",
                  "SELECT Bemerkungen FROM Messung WHERE LfdNr = 13", "Kern Ø 10 ✓",
                  "Messung Nr. 13 im Aufmaßblatt Nr. 1 der Bauleistung \"Deckschicht Nord\"", "Bemerkungen"},
        FremdFall{"UPDATE Baumassnahme SET Bemerkungen = ?", "SELECT Bemerkungen FROM Baumassnahme",
                  "Kante\uFEFFNord", "Baumaßnahme \"Straßenbau Süd; B 27\"", "Bemerkungen (intern)"},
        FremdFall{"UPDATE Baumassnahme SET Name = ?", "SELECT Name FROM Baumassnahme",
                  "Los {#U+0141#}od {#SK#} Nord", "", ""},
        FremdFall{"UPDATE Aufmassblatt SET Bemerkungen = ? WHERE Aufmassblatt_ID = 1",
                  "SELECT Bemerkungen FROM Aufmassblatt WHERE Aufmassblatt_ID = 1", "Kern {#U+2713#}", "", ""}));

TEST_F(ArchivRoundTripTest, EverySectionHasItsFieldCount)
{
    BuildFixtureProject();
    // Builds the lines in memory without writing a file, so the layout can be checked line by
    // line.
    CDatei datei;
    CArchivExport exporter(m_db);
    ASSERT_TRUE(exporter.Build(0, datei));
    const QStringList& lines = datei.Lines();
    EXPECT_EQ(lines.first(), QStringLiteral("[Version: Korvanex 2.6.18]"));
    EXPECT_EQ(lines.last(), QStringLiteral("[**END MESSUNGEN**]"));
    qsizetype previousEnd = 0;
    // Expected record counts per section, in the order of kAlleAbschnitte.
    const int records[] = {1, 2, 1, 1, 4, 2, 4};
    int n = 0;
    for (const Abschnitt abschnitt : ArchivFormat::kAlleAbschnitte) {
        const ArchivFormat::Lage lage = ArchivFormat::Find(lines, abschnitt);
        ASSERT_TRUE(lage.IsClosed());
        // The first section starts right after the version line at index 0. Each later one starts
        // right after the previous section's end line, so no line lies between sections.
        EXPECT_EQ(lage.begin, previousEnd + 1) << "sections follow each other in order";
        previousEnd = lage.end;
        // The lines strictly between a section's opening and closing line are its records.
        EXPECT_EQ(lage.end - lage.begin - 1, records[n++]) << ArchivFormat::Name(abschnitt).toStdString();
        for (qsizetype i = lage.FirstRecord(); i < lage.end; ++i) {
            // A record with N fields holds N separators, by this check, so a missing or extra
            // field changes the count.
            EXPECT_EQ(CCsvZeile(lines.at(i)).CountChar(u';') , ArchivFormat::FieldCount(abschnitt))
                << lines.at(i).toStdString();
        }
    }
}

TEST_F(ArchivRoundTripTest, EmptyProjectGivesSixteenLines)
{
    // Project 4 is inserted bare, with no work items, referring to client and contractor 0.
    Sql(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name, Auftraggeber_ID, "
                       "Auftragnehmer_ID) VALUES (4, 'Leer', 0, 0)"));
    const QString path = m_dir.File(QStringLiteral("leer.edx"));
    ASSERT_TRUE(ExportTo(m_db, 4, path));
    // The empty project's export must equal the checked-in file exactly.
    EXPECT_EQ(ReadBytes(path), ReadBytes(TestDataPath(QStringLiteral("exchange/LeereBaumassnahme.edx"))));
    // Every line ends in CR LF. Counting them fixes the line count at 16 even if the golden file
    // itself were changed.
    EXPECT_EQ(ReadBytes(path).count("\r\n"), 16);
}

} // namespace
