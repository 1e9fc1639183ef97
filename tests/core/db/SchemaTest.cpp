// The schema of a new database against a list typed independently of the
// recordsets: every table, column name, order, type and key.

#include "core/db/upgrade/Schema.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"
#include "support/TempDir.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// One expected table, typed by hand so that the test does not repeat the schema code.
struct ExpectedTable
{
    const char* name;
    const char* columns;    // "name:Type" separated by blanks, in exchange order
    const char* primaryKey; // key columns separated by blanks
};

// Types: L Long, S Short, F Single, D Double, B Bool, Y Byte, T Text, DT Date.
const ExpectedTable kTables[] = {
    {"Baumassnahme",
     "Baumassnahme_ID:L Auftraggeber_ID:S Auftragnehmer_ID:S OZ1:T OZ2:T OZ3:T OZ4:T OZ5:T "
     "Name:T "
     "angelegt_am:L geaendert_am:L Bemerkungen:T Kostenstelle:T",
     "Baumassnahme_ID"},
    {"Bauleistung",
     "Bauleistung_ID:L Baumassnahme_ID:L Auftraggeber_ID:S Auftragnehmer_ID:S Kostenstelle:T "
     "OZ1:T OZ2:T OZ3:T OZ4:T OZ5:T ZTVT_ID:S ZTV_Asphalt_ID:S TPD_ID:S LZA_ID:S Name:T "
     "ProfilNr:B PlusNotation:B Station_Anfang:F Station_Ende:F Soll_Deckschicht:F Soll_Abi2:F "
     "Soll_Abi1:F Soll_Tragschicht:F Auswertungsort:T Auswertungsdatum:L angelegt_am:L "
     "geaendert_am:L Bemerkungen:T Binderschicht_ID:S Deckschicht_ID:S Tragschicht_ID:S "
     "QSNr_ID:S "
     "AD_Abi1:F AD_Abi2:F AD_Deckschicht:F AD_Tragschicht:F Station_Abstand:S GrossesBaulos:B "
     "BaulosTyp:S BaulosM2:F autom_Berechnung:B Gegenpol_ID:S Geraetetyp_ID:S AD_Bemerk1:T "
     "AD_Bemerk2:T AD_Bemerk3:T AD_Bemerk4:T AD_Bemerk5:T AD_Bemerk6:T AD_Bemerk7:T "
     "AD_Bemerk8:T "
     "AD_Datum:L AD_Ort:T AB_ohne_LfdNr:B AD_Bemerk10:T AD_Bemerk11:T AD_Bemerk12:T "
     "AD_Bemerk9:T "
     "AD_OB1:F AD_OB2:F Ausgleich_nur1Schicht:B DeckSchicht48:B SpAuswertung:L Ist_OB1:F "
     "Ist_OB2:F Name_OB1:T Name_OB2:T Soll_OB1:F Soll_OB2:F Messmethode_ID:S Rautiefe:F "
     "RautiefeOK:B BlOld:S Tragschicht2_ID:S Fundschicht_ID:S AD_Tragschicht2:F AD_Fundchicht:F "
     "Soll_Tragschicht2:F Soll_Fundschicht:F LZA_Typ:S Flags:L",
     "Bauleistung_ID"},
    {"Abrechnungsbereich",
     "Bauleistung_ID:L AbrBer_ID:S LfdNr_von:F LfdNr_bis:F Auftraggeber_ID:S Auftragnehmer_ID:S "
     "Kostenstelle:T OZ1:T OZ2:T OZ3:T angelegt_am:L Bemerkungen:T geaendert_am:L "
     "Station_Anfang:F Station_Ende:F",
     "AbrBer_ID"},
    {"Objekt",
     "Bauleistung_ID:L Station_Anfang:F Station_Ende:F LZA:T Messwerte_erfassen:B LfdNr:S "
     "Name:T",
     "Bauleistung_ID LfdNr"},
    {"Messpunkt",
     "Bauleistung_ID:L LfdNr:F Station:F LZA:T Flaeche_BS:F Flaeche_Decke:F Flaeche_DS:F "
     "Flaeche_Gesamt:F Flaeche_TS:F Flaeche_TS2:F Bemerkungen:T",
     "Bauleistung_ID LfdNr"},
    {"Aufmassblatt",
     "Aufmassblatt_ID:L Bauleistung_ID:L LfdNr:S Station_Anfang:F Station_Ende:F Ort:T "
     "aufgestellt_am:L angelegt_am:L geaendert_am:L Bemerkungen:T Teilleistung1_ID:S "
     "Teilleistung2_ID:S Teilleistung3_ID:S PruefOK:B LastKalDate:L Teilleistung1:T "
     "Teilleistung2:T Teilleistung3:T MessType1:Y MessType2:Y MessType3:Y MessType4:Y "
     "MessType5:Y "
     "GeraeteTyp_ID:S Gegenpol1:S Gegenpol2:S Gegenpol3:S Gegenpol4:S Gegenpol5:S",
     "Aufmassblatt_ID"},
    {"Messung",
     "Aufmassblatt_ID:L LfdNr:F Bemerkungen:T Schicht1:F Schicht2:F Schicht3:F Schicht4:F "
     "Schicht5:F HoeheDecke:D HoeheDeckbuch:D Hoehe3:D Hoehe4:D Hoehe5:D LageZurAchse:L",
     "Aufmassblatt_ID LfdNr"},
    {"Abzugsberechnung",
     "Bauleistung_ID:L Ausgleich_nur1Schicht:B Teilflaeche_berechnen:B AEP_TS:F AEP_TS2:F "
     "AEP_BS:F AEP_DS:F Flaeche_GesamtesLos:F Flaeche_TS:F Flaeche_TS2:F Flaeche_BS:F "
     "Flaeche_DS:F Flaeche_Decke:F Teilflaeche_GesamtesLos:F Teilflaeche_TS:F Teilflaeche_TS2:F "
     "Teilflaeche_BS:F Teilflaeche_DS:F Teilflaeche_Decke:F Teilflaeche_DeckePlusTS:F "
     "Waehrungs_ID:Y Einzel_BS:B Einzel_Decke:B Einzel_DS:B Einzel_Gesamt:B Einzel_TS:B "
     "Einzel_TS2:B Mittel_BS:B Mittel_Decke:B Mittel_DS:B Mittel_TS:B Mittel_TS2:B Anz_BS:S "
     "Anz_Decke:S Anz_DS:S Anz_Gesamt:S Anz_TS:S Anz_TS2:S EP_berechnen:B",
     "Bauleistung_ID"},
    {"Auftraggeber", "Auftraggeber_ID:S AG1:T AG2:T AG3:T", "Auftraggeber_ID"},
    {"Auftragnehmer", "Auftragnehmer_ID:S AN1:T AN2:T AN3:T", "Auftragnehmer_ID"},
    {"Gegenpol", "Gegenpol:T Gegenpol_ID:S", "Gegenpol_ID"},
    {"Geraetetyp", "Geraetetyp:T Geraetetyp_ID:S Geraetename:T Lastcalib:T Info:T",
     "Geraetetyp_ID"},
    {"Messmethode", "Messmethode:T Messmethode_ID:S", "Messmethode_ID"},
    {"Lage_zur_Achse", "LZA_ID:S LZA:T", "LZA_ID"},
    {"Ort", "Ort_ID:S Ort:T", "Ort_ID"},
    {"QSNr", "QSNr_ID:S QSNr:T", "QSNr_ID"},
    {"Teilleistung1", "Teilleistung1:T Teilleistung1_ID:S", "Teilleistung1_ID"},
    {"Teilleistung2", "Teilleistung2:T Teilleistung2_ID:S", "Teilleistung2_ID"},
    {"Teilleistung3", "Teilleistung3:T Teilleistung3_ID:S", "Teilleistung3_ID"},
    {"Waehrung", "Waehrungs_ID:Y Waehrung:T", "Waehrungs_ID"},
    {"TPD", "TPD_ID:S Vorschrift:T Fassung:T eigene_Def:B", "TPD_ID"},
    {"ZTV_Asphalt",
     "ZTV_Asphalt_ID:S Vorschrift:T Fassung:T eigene_Def:B ED_DEBIATS:F ED_DEATS:F ED_DEBI:F "
     "ED_DE:F ED_TDS:F AD_GR_DEBIATS:F AD_GR_DEATS:F AD_GR_DEBI:F AD_GR_DE:F AD_GR_TDS:F "
     "AD_KL_DEBIATS:F AD_KL_DEATS:F AD_KL_DEBI:F AD_KL_DE:F AD_KL_DE3:F AD_KL_DE4:F AD_KL_TDS:F "
     "vergueteter_ME:F def_ZTVT_ID:S",
     "ZTV_Asphalt_ID"},
    {"ZTVT", "ZTVT_ID:S Fassung:T Vorschrift:T eigene_Def:B ED_ATS:F AD_ATS:F", "ZTVT_ID"},
    {"Standard",
     "AG_ID:S AN_ID:S ZTVA_ID:S ZTVT_ID:S TPD_ID:S Gegenpol_ID:S Geraetetyp_ID:S QSNr_ID:S "
     "Ausgleich_nur1Schicht:B DeckSchicht48:B SpAuswertung:L Grosses_Baulos:B BaulosTyp:S "
     "BaulosM2:F Flags:L Teilflaeche_berechnen:B Waehrungs_ID:Y Einzel_BS:B Einzel_Decke:B "
     "Einzel_DS:B Einzel_Gesamt:B Einzel_TS:B Mittel_BS:B Mittel_Decke:B Mittel_DS:B "
     "Mittel_TS:B "
     "EP_berechnen:B Messmethode_ID:S OrtAuswertung_ID:S OrtAufmassblatt_ID:S Aufm_AG:B "
     "Aufm_AN:B Ausw_AG:B Ausw_AN:B",
     ""},
    {"Version", "VersNr:T Datum:DT Bemerkungen:T", ""},
};

// The declared SQL type of each engine type.
QString SqlType(const QString& code)
{
    // Built once, on the first call.
    static const QHash<QString, QString> types
        = {{"L", "INTEGER"}, {"S", "SMALLINT"}, {"F", "FLOAT"}, {"D", "DOUBLE"},
           {"B", "BOOLEAN"}, {"Y", "TINYINT"},  {"T", "TEXT"},  {"DT", "DATETIME"}};
    // An unknown code gives "?" followed by the code, so a typo in kTables shows up in the failing
    // expectation instead of matching some type.
    return types.value(code, QStringLiteral("?") + code);
}

QStringList Split(const char* text)
{
    // SkipEmptyParts turns the empty primaryKey "" of Standard and Version into an empty list,
    // meaning no key column, and keeps doubled blanks from giving empty names.
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

class SchemaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts from a new file; the file must be created before CreateSchema builds
        // the tables in it.
        m_db.Create(m_dir.File(QStringLiteral("new.mdb")));
        CreateSchema(m_db);
    }

    // Rows of a query with one text result per column, joined by "|".
    QStringList Rows(const QString& sql, const QString& parameter = QString())
    {
        DaoStatement stmt(m_db.Handle(), sql, "test");
        // Only a null string means there is no parameter; an empty but non-null string would still
        // be bound to ?1.
        if (!parameter.isNull())
            stmt.Bind(1, parameter);
        QStringList rows;
        while (stmt.Step()) {
            QStringList fields;
            // Always three columns, so each query selects exactly three and pads with '' where it
            // needs fewer, giving rows like "Ort||".
            for (int i = 0; i < 3; ++i)
                fields.append(stmt.ColumnText(i));
            rows.append(fields.join(QLatin1Char('|')));
        }
        return rows;
    }

    TempDir m_dir;
    DaoDatabase m_db;
};

TEST_F(SchemaTest, HasExactlyTheTablesOfTheCurrentSchema)
{
    QStringList expected;
    for (const ExpectedTable& table : kTables)
        expected.append(QString::fromUtf8(table.name) + QStringLiteral("||"));
    // Both this sort and SQLite's default collation compare case-sensitively, by code, so both
    // lists agree, e.g. "TPD" before "Teilleistung1" and "ZTVT" before "ZTV_Asphalt".
    expected.sort();
    QStringList actual = Rows(QStringLiteral(
        "SELECT name, '', '' FROM sqlite_schema WHERE type = 'table' ORDER BY name"));
    // The count is typed apart from kTables, so a table added to or dropped from both lists still
    // fails here.
    EXPECT_EQ(actual.size(), 25);
    EXPECT_EQ(actual, expected);
}

TEST_F(SchemaTest, EveryTableHasItsColumnsTypesAndKeyInOrder)
{
    for (const ExpectedTable& table : kTables) {
        // Names the table in any failure inside this loop.
        SCOPED_TRACE(table.name);
        const QStringList keys = Split(table.primaryKey);
        QStringList expected;
        for (const QString& column : Split(table.columns)) {
            // "Name:T" splits at the colon into the name and the type code.
            const QString name = column.section(QLatin1Char(':'), 0, 0);
            const QString type = SqlType(column.section(QLatin1Char(':'), 1));
            expected.append(QStringLiteral("%1|%2|%3").arg(name, type).arg(keys.indexOf(name) + 1));
        }
        // Ordering by cid compares the columns in declaration order, so order is checked as well
        // as names, types and keys.
        EXPECT_EQ(
            Rows(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?1) ORDER BY cid"),
                 QString::fromUtf8(table.name)),
            expected);
    }
}

TEST_F(SchemaTest, ColumnCountsAreThoseOfTheLargeTables)
{
    // Counts typed apart from kTables for the widest tables, so a column dropped from both lists
    // still fails.
    const std::pair<const char*, int> counts[] = {{"Bauleistung", 81},
                                                  {"Aufmassblatt", 29},
                                                  {"Messung", 14},
                                                  {"Abzugsberechnung", 39},
                                                  {"Standard", 34}};
    for (const auto& [table, count] : counts)
        EXPECT_EQ(Rows(QStringLiteral("SELECT name, '', '' FROM pragma_table_info(?1)"),
                       QString::fromUtf8(table))
                      .size(),
                  count)
            << table;
}

TEST_F(SchemaTest, SecondaryKeyOfSheetsIsNonUniqueOverWorkItemAndPosition)
{
    // Origin 'c' keeps only indexes made by CREATE INDEX and leaves out the automatic ones of
    // primary keys and UNIQUE; "unique" is quoted because it is an SQL keyword. A 0 means the
    // index allows duplicates.
    EXPECT_EQ(Rows(QStringLiteral("SELECT name, \"unique\", '' FROM pragma_index_list(?1) "
                                  "WHERE origin = 'c'"),
                   QStringLiteral("Aufmassblatt")),
              QStringList{QStringLiteral("SecondaryKey|0|")});
    // seqno gives the columns in index order: work item first, then the running number.
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT name, seqno, '' FROM pragma_index_info(?1) ORDER BY seqno"),
             QStringLiteral("SecondaryKey")),
        (QStringList{QStringLiteral("Bauleistung_ID|0|"), QStringLiteral("LfdNr|1|")}));
}

TEST_F(SchemaTest, KeysAreUniqueAndRequired)
{
    // The first row is accepted; the same key a second time has to throw.
    m_db.Execute(QStringLiteral(
        "INSERT INTO \"Messung\" (\"Aufmassblatt_ID\", \"LfdNr\") VALUES (1, 12.5)"));
    EXPECT_THROW(m_db.Execute(QStringLiteral(
                     "INSERT INTO \"Messung\" (\"Aufmassblatt_ID\", \"LfdNr\") VALUES (1, 12.5)")),
                 DaoException);
    // Leaving out the key column is refused; the insert gets neither a null nor an automatic key.
    EXPECT_THROW(m_db.Execute(QStringLiteral("INSERT INTO \"Ort\" (\"Ort\") VALUES ('x')")),
                 DaoException);
}

} // namespace
