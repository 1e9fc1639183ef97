/*
 * Builds the database the selection-view tests use and starts the application on it. SetUp runs
 * AppFixture's setup and then WriteDatabase, which fills the database file through its own CDb and
 * closes it before any test starts the application. The data: one Auftraggeber, one Auftragnehmer,
 * two Lage_zur_Achse schemes, two projects, three work items, five sheets of two measurements
 * each, one object and one Abrechnungsbereich. StartWith writes the selection to settings before
 * starting, so the application begins with it. Sql, Count and Dump work on the running
 * application's database; the click helpers act on the view as a user does.
 */
#include "ViewAuswahlFixture.h"

#include "gui/controls/CListAufmassblaetter.h"
#include "gui/controls/JComboBox.h"
#include "gui/controls/ListBM.h"
#include "core/db/CDb.h"
#include "core/model/CBauleistung.h"
#include "core/platform/DaoStatement.h"
#include "support/TableDump.h"

#include <QTest>

namespace {

// Runs SQL straight on the database handle of the given CDb, not on the application's.
void Execute(CDb& db, const QString& sql)
{
    db.m_db.Execute(sql);
}

// Goes through CDb::AddBauleistung so the row is written as the application writes it; references
// use ID 1, matching the Auftraggeber and Auftragnehmer rows WriteDatabase inserts.
void AddBauleistung(CDb& db, int projekt, const QString& name, bool plus, bool profil, float von, float bis,
                    int lza, const QString& bemerkungen)
{
    CBauleistung bl;
    bl.Baumassnahme_ID = projekt;
    bl.Name = name;
    bl.PlusNotation = plus;
    bl.ProfilNr = profil;
    bl.Station_Anfang = von;
    bl.Station_Ende = bis;
    bl.LZA_ID = static_cast<int16_t>(lza);
    bl.Bemerkungen = bemerkungen;
    bl.Auftraggeber_ID = 1;
    bl.Auftragnehmer_ID = 1;
    bl.Deckschicht_ID = 1;
    bl.Binderschicht_ID = 1;
    bl.Soll_Deckschicht = 4.0f;
    bl.Soll_Abi1 = 8.0f;
    ASSERT_TRUE(db.AddBauleistung(bl));
}

// A sheet with two measurements, at running numbers first and first + 1.
void AddSheet(CDb& db, int workItem, int id, int lfdNr, int first)
{
    // Every sheet spans stations 1.0 to 2.0.
    Execute(db, QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, Station_Anfang, "
                               "Station_Ende, Ort, Bemerkungen, MessType1, MessType2, MessType3, MessType4, "
                               "MessType5) VALUES (%1, %2, %3, 1.0, 2.0, 'Köln', '', 1, 3, 0, 0, 0)")
                    .arg(id)
                    .arg(workItem)
                    .arg(lfdNr));
    // Each point is a Messpunkt of the work item and a Messung of the sheet, linked by LfdNr; its
    // station is 1.0 + LfdNr·0.01, so LfdNr 3 lies at 1.03.
    for (int lfd = first; lfd < first + 2; ++lfd) {
        Execute(db, QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Bemerkungen) "
                                   "VALUES (%1, %2, %3, 'li', '')")
                        .arg(workItem)
                        .arg(lfd)
                        .arg(1.0 + lfd * 0.01));
        Execute(db, QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, Schicht2, "
                                   "Schicht3, Schicht4, Schicht5, LageZurAchse) VALUES (%1, %2, '', 4.0, 12.0, "
                                   "0, 0, 0, -99999999)")
                        .arg(id)
                        .arg(lfd));
    }
}

} // namespace

void ViewAuswahlFixture::SetUp()
{
    AppFixture::SetUp();
    // The database must be written after the base setup and before any test calls Start.
    WriteDatabase();
}

void ViewAuswahlFixture::WriteDatabase()
{
    CDb db;
    // The file the application later opens.
    ASSERT_TRUE(db.Open(DbFile(QStringLiteral("Korvanex.mdb"))));
    Execute(db, QStringLiteral("INSERT INTO Auftraggeber (Auftraggeber_ID, AG1, AG2, AG3) "
                               "VALUES (1, 'Stadt Köln', 'Amt 66', 'Willy-Brandt-Platz 2')"));
    Execute(db, QStringLiteral("INSERT INTO Auftragnehmer (Auftragnehmer_ID, AN1, AN2, AN3) "
                               "VALUES (1, 'Asphaltbau Rhein GmbH', '', '')"));
    // The fixture's schemes in place of those a new database offers.
    Execute(db, QStringLiteral("DELETE FROM Lage_zur_Achse"));
    // AddBauleistung's lza argument refers to these IDs, 0 and 1.
    Execute(db, QStringLiteral("INSERT INTO Lage_zur_Achse (LZA_ID, LZA) VALUES (0, 'li ; re'), "
                               "(1, 'li ; mi1 ; mi2 ; mi3 ; re')"));
    // Project IDs 0 and 1; the first one's remarks hold a \r\n line break.
    Execute(db, QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Auftraggeber_ID, Auftragnehmer_ID, "
                               "Name, angelegt_am, geaendert_am, Bemerkungen, Kostenstelle) VALUES "
                               "(0, 1, 1, 'Ortsumgehung', 0, 0, 'Erster Abschnitt\r\nmit Vollsperrung', ''), "
                               "(1, 1, 1, 'Brückenbau', 0, 0, '', '')"));
    // The unnamed work item with plus notation, stations 1.0 to 12.25 and scheme 0.
    AddBauleistung(db, kProjekt, QString(), true, false, 1.0f, 12.25f, 0, QString());
    AddBauleistung(db, kProjekt, QStringLiteral("Los 1"), false, false, 0.5f, 10.125f, 1,
                   QStringLiteral("Nachtarbeit"));
    // kProjekt2's only work item, with profile numbers and scheme 0.
    AddBauleistung(db, kProjekt2, QStringLiteral("Widerlager"), true, true, 3.0f, 45.0f, 0, QString());
    // Regulations the work-item dialog accepts.
    Execute(db, QStringLiteral("UPDATE Bauleistung SET ZTVT_ID = (SELECT min(ZTVT_ID) FROM ZTVT), "
                               "ZTV_Asphalt_ID = (SELECT min(ZTV_Asphalt_ID) FROM ZTV_Asphalt), "
                               "TPD_ID = (SELECT min(TPD_ID) FROM TPD)"));
    // Sheet i+1 gets points 2i+1 and 2i+2, so sheet 1 holds points 1 and 2 and sheet 4 holds
    // points 7 and 8.
    for (int i = 0; i < 4; ++i)
        AddSheet(db, kOhneName, kBlatt[i], i + 1, 2 * i + 1);
    // The profile work item's single sheet, with points 1 and 2.
    AddSheet(db, kProfil, kBlattProfil, 1, 1);
    Execute(db, QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr, Station_Anfang, Station_Ende, LZA, "
                               "Messwerte_erfassen, Name) VALUES (0, 1, 1.0, 12.25, 'li', 1, 'Brücke')"));
    // Covers running numbers 1 to 4.
    Execute(db, QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, LfdNr_bis, "
                               "Station_Anfang, Station_Ende, Auftraggeber_ID, Auftragnehmer_ID, Kostenstelle) "
                               "VALUES (0, 0, 1, 4, 1.0, 1.5, 1, 1, 'KS')"));
    // Closed so the application can open the file when a test starts it.
    db.Close();
}

// A value of -1 stands for no selection at that level.
void ViewAuswahlFixture::StartWith(int baumassnahme, int bauleistung, int aufmassblatt)
{
    auto settings = OpenSettings();
    settings->setValue(QStringLiteral("Last Selection/BM_ID"), baumassnahme);
    settings->setValue(QStringLiteral("Last Selection/BL_ID"), bauleistung);
    settings->setValue(QStringLiteral("Last Selection/AB_ID"), aufmassblatt);
    // Releasing the settings object writes the values before the application reads them.
    settings.reset();
    ASSERT_TRUE(Start());
}

CViewAuswahl& ViewAuswahlFixture::View()
{
    return *qobject_cast<CViewAuswahl*>(Frame().GetView(ViewType::Auswahl));
}

// Unlike Execute, runs on the running application's database.
void ViewAuswahlFixture::Sql(const QString& sql)
{
    Db().m_db.Execute(sql);
}

// Quotes the table name and appends " WHERE " and the condition only when one is given, e.g.
// Count("Messung") runs SELECT count(*) FROM "Messung"; -1 means the query gave no row.
int ViewAuswahlFixture::Count(const QString& table, const QString& where)
{
    DaoStatement count(Db().m_db.Handle(),
                       QStringLiteral("SELECT count(*) FROM \"%1\"%2")
                           .arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                       "test");
    return count.Step() ? static_cast<int>(count.ColumnInt64(0)) : -1;
}

// Rows of the listed tables ordered by rowid, for comparing the database's state.
QStringList ViewAuswahlFixture::Dump()
{
    QStringList rows;
    for (const char* table : {"Baumassnahme", "Bauleistung", "Aufmassblatt", "Messung", "Messpunkt", "Objekt",
                              "Abrechnungsbereich", "Abzugsberechnung"})
        rows += DumpTable(Db().m_db, QString::fromLatin1(table), QStringLiteral("rowid"));
    return rows;
}

namespace {

// Finds the row whose item data equals the ID and clicks the centre of its column-1 cell; a
// missing ID records a failure.
void ClickRowOf(CRecordList& list, int id)
{
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemData(row) != id)
            continue;
        const QRect cell = list.visualRect(list.model()->index(row, 1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
        return;
    }
    ADD_FAILURE() << "no row of id " << id;
}

} // namespace

void ViewAuswahlFixture::ClickProject(int id)
{
    ClickRowOf(*View().Form().m_pListBM, id);
}

void ViewAuswahlFixture::ClickSheet(int id)
{
    ClickRowOf(*View().Form().m_pListAufmassblaetter, id);
}

void ViewAuswahlFixture::Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList ViewAuswahlFixture::ComboTexts()
{
    QStringList texts;
    JComboBox* combo = View().Form().m_pComboBauleistung;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}
