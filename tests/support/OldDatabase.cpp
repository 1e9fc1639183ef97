/*
 * Builds a database file as an older program version left it, by creating the current schema and
 * taking back what later upgrade steps add, all in one transaction. For a version number below an
 * entry's `since`, a retyped column is recreated as SMALLINT and an added column is dropped. Below
 * 15 two tables are removed, and below 31 Bauleistung is rebuilt with three foreign keys. A
 * version row and a defaults row finish the file.
 */
#include "OldDatabase.h"

#include "core/db/upgrade/Schema.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"

namespace {

// A column and the first stored version whose files already have it.
struct AddedColumn
{
    // A file of this version number or later has the entry; the loops undo it only for numbers
    // below it.
    int since;
    const char* table;
    const char* column;
};

// Written down from the upgrade's description, independently of its code.
constexpr AddedColumn kAdded[] = {
    {12, "Abrechnungsbereich", "Station_Anfang"},
    {12, "Abrechnungsbereich", "Station_Ende"},
    {14, "TPD", "eigene_Def"},
    {15, "Bauleistung", "Messmethode_ID"},
    {15, "Standard", "Messmethode_ID"},
    {15, "Standard", "OrtAuswertung_ID"},
    {15, "Standard", "OrtAufmassblatt_ID"},
    {15, "Standard", "Aufm_AG"},
    {15, "Standard", "Aufm_AN"},
    {15, "Standard", "Ausw_AG"},
    {15, "Standard", "Ausw_AN"},
    {16, "ZTV_Asphalt", "def_ZTVT_ID"},
    {18, "Bauleistung", "Rautiefe"},
    {19, "Aufmassblatt", "PruefOK"},
    {20, "Aufmassblatt", "LastKalDate"},
    {21, "Bauleistung", "RautiefeOK"},
    {21, "Bauleistung", "BlOld"},
    {21, "Aufmassblatt", "Teilleistung1"},
    {21, "Aufmassblatt", "Teilleistung2"},
    {21, "Aufmassblatt", "Teilleistung3"},
    {22, "Messung", "Schicht4"},
    {22, "Messung", "Schicht5"},
    {22, "Aufmassblatt", "MessType1"},
    {22, "Aufmassblatt", "MessType2"},
    {22, "Aufmassblatt", "MessType3"},
    {22, "Aufmassblatt", "MessType4"},
    {22, "Aufmassblatt", "MessType5"},
    {23, "Bauleistung", "Tragschicht2_ID"},
    {23, "Bauleistung", "Fundschicht_ID"},
    {23, "Bauleistung", "AD_Tragschicht2"},
    {23, "Bauleistung", "AD_Fundchicht"},
    {23, "Bauleistung", "Soll_Tragschicht2"},
    {23, "Bauleistung", "Soll_Fundschicht"},
    {24, "Bauleistung", "OZ4"},
    {24, "Bauleistung", "OZ5"},
    {24, "Baumassnahme", "OZ4"},
    {24, "Baumassnahme", "OZ5"},
    {24, "Abzugsberechnung", "AEP_TS2"},
    {24, "Abzugsberechnung", "Flaeche_TS2"},
    {24, "Abzugsberechnung", "Teilflaeche_TS2"},
    {24, "Abzugsberechnung", "Einzel_TS2"},
    {24, "Abzugsberechnung", "Mittel_TS2"},
    {24, "Abzugsberechnung", "Anz_TS2"},
    {25, "Messpunkt", "Flaeche_TS2"},
    {28, "Bauleistung", "LZA_Typ"},
    {30, "Bauleistung", "DeckSchicht48"},
    {30, "Standard", "DeckSchicht48"},
    {34, "Bauleistung", "SpAuswertung"},
    {34, "Standard", "SpAuswertung"},
    {35, "Bauleistung", "BaulosTyp"},
    {35, "Bauleistung", "BaulosM2"},
    {35, "Bauleistung", "Flags"},
    {35, "Standard", "BaulosTyp"},
    {35, "Standard", "BaulosM2"},
    {35, "Standard", "Flags"},
    {35, "ZTV_Asphalt", "AD_KL_DE3"},
    {35, "ZTV_Asphalt", "AD_KL_DE4"},
    {36, "Messung", "HoeheDecke"},
    {36, "Messung", "HoeheDeckbuch"},
    {36, "Messung", "LageZurAchse"},
    {37, "Messung", "Hoehe3"},
    {37, "Messung", "Hoehe4"},
    {37, "Messung", "Hoehe5"},
    {38, "Auftraggeber", "AG3"},
    {38, "Auftragnehmer", "AN3"},
    {38, "Geraetetyp", "Geraetename"},
    {38, "Geraetetyp", "Lastcalib"},
    {40, "Geraetetyp", "Info"},
    {40, "Aufmassblatt", "GeraeteTyp_ID"},
    {40, "Aufmassblatt", "Gegenpol1"},
    {40, "Aufmassblatt", "Gegenpol2"},
    {40, "Aufmassblatt", "Gegenpol3"},
    {40, "Aufmassblatt", "Gegenpol4"},
    {40, "Aufmassblatt", "Gegenpol5"},
};

// Whole-number columns that became single-precision from this version on.
constexpr AddedColumn kRetyped[] = {
    {26, "Bauleistung", "Rautiefe"}, {27, "Messung", "Schicht4"}, {27, "Messung", "Schicht5"}};

// Spliced into the column list of the stored CREATE TABLE text; the leading comma joins it to the
// last column definition.
const char* const kRelationships =
    ", CONSTRAINT DeckschichtBauleistung FOREIGN KEY (Deckschicht_ID) REFERENCES "
    "Deckschicht (Deckschicht_ID), CONSTRAINT BinderschichtBauleistung FOREIGN KEY "
    "(Binderschicht_ID) REFERENCES Binderschicht (Binderschicht_ID), CONSTRAINT "
    "TragschichtBauleistung FOREIGN KEY (Tragschicht_ID) REFERENCES Tragschicht (Tragschicht_ID)";

// SQLite cannot add constraints to an existing table, so this reads the table's CREATE statement
// from sqlite_master, inserts the constraints and creates the table again under the same name. The
// table is still empty here, so dropping it loses no rows.
void AddRelationships(DaoDatabase& db)
{
    DaoStatement select(db.Handle(),
                        QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Bauleistung'"),
                        "OldDatabase");
    select.Step();
    QString sql = select.ColumnText(0);
    // Resetting ends the read of sqlite_master before the same connection changes the schema.
    select.Reset();
    // The last ')' is taken as the one that closes the column list, so the constraints follow the
    // last column.
    sql.insert(sql.lastIndexOf(u')'), QLatin1String(kRelationships));
    db.Execute(QStringLiteral("DROP TABLE Bauleistung"));
    db.Execute(sql);
}

} // namespace

void CreateOldDatabase(const QString& path, int number, const QString& versNr)
{
    DaoDatabase db;
    db.Create(path);
    // Every change runs in this one transaction; an exception from Execute leaves Commit
    // unreached.
    DaoTransaction transaction(db);
    CreateSchema(db);
    // Retyping must come before the drops: Rautiefe, Schicht4 and Schicht5 were also added later,
    // and dropping them first would make the DROP COLUMN here fail. For number 20, Rautiefe
    // (retyped at 26, added at 18) ends as SMALLINT. For 17, it is retyped and then dropped.
    for (const AddedColumn& c : kRetyped) {
        if (number < c.since) {
            // Adding the column again places it last in the table.
            db.Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(c.table, c.column));
            db.Execute(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 SMALLINT").arg(c.table, c.column));
        }
    }
    for (const AddedColumn& c : kAdded) {
        if (number < c.since)
            db.Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(c.table, c.column));
    }
    // Both tables arrive with version 15, the same step that adds the Messmethode_ID and Ort..._ID
    // columns dropped above.
    if (number < 15) {
        db.Execute(QStringLiteral("DROP TABLE Messmethode"));
        db.Execute(QStringLiteral("DROP TABLE Ort"));
    }
    if (number < 31)
        AddRelationships(db);
    // Bound as given, so a test can store a version text that the number alone would not produce.
    db.Execute(QStringLiteral("INSERT INTO Version (VersNr, Datum, Bemerkungen) VALUES (?, ?, '')"),
               {versNr, QStringLiteral("2009-10-24T22:00:00Z")});
    // Creates the defaults row with every column at its default.
    db.Execute(QStringLiteral("INSERT INTO Standard DEFAULT VALUES"));
    transaction.Commit();
}

void CreateOldDatabase(const QString& path, int number)
{
    // The tens give the part before the point and the units the part after it: 17 becomes "1.7"
    // and 40 becomes "4.0".
    CreateOldDatabase(path, number, QStringLiteral("%1.%2").arg(number / 10).arg(number % 10));
}
