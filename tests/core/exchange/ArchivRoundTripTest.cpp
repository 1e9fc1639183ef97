#include "ExchangeFixture.h"

#include "core/exchange/ArchivFormat.h"
#include "core/exchange/CArchivExport.h"
#include "core/exchange/CArchivImport.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CCsvZeile.h"
#include "core/model/CDatei.h"
#include "core/model/CZTVT.h"

#include <QFile>

namespace {

using ArchivFormat::Abschnitt;

class ArchivRoundTripTest : public ExchangeFixture
{
protected:
    // Opens m_fresh, an empty database with the currencies only, and
    // imports the archive into it.
    void ImportIntoFresh(const QString& path)
    {
        ASSERT_TRUE(m_fresh.Open(m_freshFile.Path()));
        AddCurrencies(m_fresh);
        ScriptedImportUi ui;
        ui.datei = {path, true};
        CArchivImport import(m_fresh, ui);
        ASSERT_TRUE(import.Import());
    }

    void RoundTripWithDates(qint64 datum);

    TestDatabase m_freshFile;
    CDb m_fresh;
};

// Writes the actual bytes beside the expected file when they differ, so a
// deliberate change of the format can be checked and taken over.
void ExpectSameAsGolden(const QByteArray& actual, const QString& golden)
{
    const QByteArray expected = [&] {
        QFile file(golden);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    if (actual != expected) {
        QFile out(golden + QStringLiteral(".actual"));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    ASSERT_FALSE(expected.isEmpty()) << golden.toStdString() << " is missing";
    EXPECT_TRUE(actual == expected) << "compare " << golden.toStdString() << ".actual";
}

TEST_F(ArchivRoundTripTest, ExportImportExportGivesTheGoldenFileTwice)
{
    BuildFixtureProject();
    const QString first = m_dir.File(QStringLiteral("first.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    EXPECT_FALSE(m_db.m_bModified) << "the export only reads";
    EXPECT_TRUE(m_messages.Shown().empty());
    ExpectSameAsGolden(ReadBytes(first), TestDataPath(QStringLiteral("exchange/Fixture.edx")));

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_fresh.m_bModified);
    CBaumassnahme imported;
    imported.Baumassnahme_ID = 0;
    ASSERT_TRUE(m_fresh.GetBaumassnahme(imported));
    EXPECT_EQ(imported.Bemerkungen, QStringLiteral("Zeile 1\r\nZeile 2\tmit Tab; und € sowie ;"))
        << "a literal escape token reads back as its character";
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();

    const QString second = m_dir.File(QStringLiteral("second.edx"));
    ASSERT_TRUE(ExportTo(m_fresh, 0, second));
    EXPECT_TRUE(ReadBytes(second) == ReadBytes(first));
    if (ReadBytes(second) != ReadBytes(first))
        QFile::copy(second, TestDataPath(QStringLiteral("exchange/Fixture.edx.second")));
}

TEST_F(ArchivRoundTripTest, StationsBeforeKmZeroComeBackAsExported)
{
    BuildFixtureProject();
    // The dialogs and the sheet take stations before km 0; move every
    // station of the project there.
    for (const char* table : {"Bauleistung", "Objekt", "Abrechnungsbereich", "Aufmassblatt"})
        Sql(QStringLiteral("UPDATE %1 SET Station_Anfang = Station_Anfang - 20, Station_Ende = Station_Ende - 20")
                .arg(QLatin1String(table)));
    Sql(QStringLiteral("UPDATE Messpunkt SET Station = Station - 20"));
    const QString first = m_dir.File(QStringLiteral("negativ.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    ASSERT_TRUE(ReadBytes(first).contains(";-7.500;-6.250;")) << "the work item's range";

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    CBauleistung bl;
    bl.Bauleistung_ID = 0;
    ASSERT_TRUE(m_fresh.GetBauleistung(bl));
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
    Sql(QStringLiteral("UPDATE ZTVT SET ED_ATS = 1.15, AD_ATS = 12.45"));
    Sql(QStringLiteral("UPDATE Bauleistung SET BaulosTyp = 3, BaulosM2 = 6000.04, GrossesBaulos = 1"));
    const QString first = m_dir.File(QStringLiteral("figuren.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    EXPECT_TRUE(ReadBytes(first).contains(";1.200;12.500;")) << "the ZTV T tolerances";
    EXPECT_FALSE(ReadBytes(first).contains("1.150"));

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    CBauleistung bl;
    bl.Bauleistung_ID = 0;
    ASSERT_TRUE(m_fresh.GetBauleistung(bl));
    EXPECT_FALSE(bl.Baulos.GrossesBaulos);
    EXPECT_EQ(bl.Baulos.GetM2Text(), QStringLiteral("6000.0"));
    CZTVT ztvt;
    ztvt.ZTVT_ID = bl.ZTVT_ID;
    ASSERT_TRUE(m_fresh.GetZTVT(ztvt));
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
    for (const char* spalte : {"aufgestellt_am", "LastKalDate"})
        Sql(QStringLiteral("UPDATE Aufmassblatt SET %1 = ?").arg(QLatin1String(spalte)), {datum});
    for (const char* spalte : {"Auswertungsdatum", "AD_Datum"})
        Sql(QStringLiteral("UPDATE Bauleistung SET %1 = ?").arg(QLatin1String(spalte)), {datum});
    const QString first = m_dir.File(QStringLiteral("datum.edx"));
    ASSERT_TRUE(ExportTo(m_db, 0, first));
    ASSERT_EQ(ReadBytes(first).count(QByteArray::number(datum)), 8) << "two dates each of two sheets and two work items";

    ASSERT_NO_FATAL_FAILURE(ImportIntoFresh(first));
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    const QString second = m_dir.File(QStringLiteral("datum2.edx"));
    ASSERT_TRUE(ExportTo(m_fresh, 0, second));
    EXPECT_TRUE(ReadBytes(second) == ReadBytes(first));
}

TEST_F(ArchivRoundTripTest, DatesIn2040ComeBackAsExported)
{
    RoundTripWithDates(2208988800); // 01.01.2040 00:00 UTC, beyond 32 bits
}

TEST_F(ArchivRoundTripTest, LastSecondOf2099ComesBackAsExported)
{
    RoundTripWithDates(4102441199); // 31.12.2099 23:59:59 local time
}

TEST_F(ArchivRoundTripTest, EverySectionHasItsFieldCount)
{
    BuildFixtureProject();
    CDatei datei;
    CArchivExport exporter(m_db);
    ASSERT_TRUE(exporter.Build(0, datei));
    const QStringList& lines = datei.Lines();
    EXPECT_EQ(lines.first(), QStringLiteral("[Version: Korvanex 2.6.18]"));
    EXPECT_EQ(lines.last(), QStringLiteral("[**END MESSUNGEN**]"));
    qsizetype previousEnd = 0;
    const int records[] = {1, 2, 1, 1, 4, 2, 4};
    int n = 0;
    for (const Abschnitt abschnitt : ArchivFormat::kAlleAbschnitte) {
        const ArchivFormat::Lage lage = ArchivFormat::Find(lines, abschnitt);
        ASSERT_TRUE(lage.IsClosed());
        EXPECT_EQ(lage.begin, previousEnd + 1) << "sections follow each other in order";
        previousEnd = lage.end;
        EXPECT_EQ(lage.end - lage.begin - 1, records[n++]) << ArchivFormat::Name(abschnitt).toStdString();
        for (qsizetype i = lage.FirstRecord(); i < lage.end; ++i) {
            EXPECT_EQ(CCsvZeile(lines.at(i)).CountChar(u';') , ArchivFormat::FieldCount(abschnitt))
                << lines.at(i).toStdString();
        }
    }
}

TEST_F(ArchivRoundTripTest, EmptyProjectGivesSixteenLines)
{
    Sql(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name, Auftraggeber_ID, "
                       "Auftragnehmer_ID) VALUES (4, 'Leer', 0, 0)"));
    const QString path = m_dir.File(QStringLiteral("leer.edx"));
    ASSERT_TRUE(ExportTo(m_db, 4, path));
    EXPECT_EQ(ReadBytes(path), ReadBytes(TestDataPath(QStringLiteral("exchange/LeereBaumassnahme.edx"))));
    EXPECT_EQ(ReadBytes(path).count("\r\n"), 16);
}

} // namespace
