/*
 * Fills the test database with what the work-item dialogs read, once the base fixture's SetUp has
 * run. It adds four schemes, two ZTVT and four ZTVA regulations, one TPD, two clients, two
 * contractors, two projects and the full work item "BL 1". SetUp then makes project and work item
 * current and clears the modified flag. Every test therefore starts from stored but unchanged
 * data. The helpers read a work item back, add points and measurement sheets, and dump the
 * writable tables. WithoutChangeDate masks the change date so that two dumps can be compared.
 */
#include "DialogFixture.h"

#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CLZA.h"
#include "core/model/COrt.h"
#include "core/model/CQSNr.h"
#include "core/model/CTPD.h"
#include "core/model/CWaehrung.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"
#include "core/evaluation/CMesspunkt.h"
#include "support/TableDump.h"

#include <QRegularExpression>

namespace {

// An ASSERT_TRUE failure inside this void helper returns only from the helper, so the caller's
// SetUp goes on seeding after a failed insert.
void AddZtva(CDb& db, int id, const char* vorschrift, const char* fassung, bool eigen, int defZtvt)
{
    CZTVA z;
    z.ZTV_Asphalt_ID = id;
    z.Vorschrift = QString::fromUtf8(vorschrift);
    z.Fassung = QString::fromUtf8(fassung);
    z.eigene_Def = eigen;
    z.def_ZTVT_ID = defZtvt;
    ASSERT_TRUE(db.AddZTVA(z));
}

void AddZtvt(CDb& db, int id, const char* fassung)
{
    CZTVT z;
    z.ZTVT_ID = id;
    z.Vorschrift = QStringLiteral("ZTV T-StB");
    z.Fassung = QString::fromUtf8(fassung);
    ASSERT_TRUE(db.AddZTVT(z));
}

void AddProject(CDb& db, int32_t id, const char* name)
{
    CBaumassnahme bm;
    bm.Baumassnahme_ID = id;
    bm.Name = QString::fromUtf8(name);
    bm.Auftraggeber_ID = 0;
    bm.Auftragnehmer_ID = 1;
    bm.Kostenstelle = QStringLiteral("KS 7");
    bm.OZ1 = QStringLiteral("1.1");
    bm.OZ3 = QStringLiteral("1.3");
    ASSERT_TRUE(db.AddBaumassnahme(bm));
}

} // namespace

void DialogFixture::SetUp()
{
    WritesFixture::SetUp();
    // The array index becomes LZA_ID, so id 0 is "li ; mi ; re", which is the scheme FullWorkItem
    // stores, and id 3 adds "ba".
    const char* schemes[] = {"li ; mi ; re", "li ; re", "mi", "li ; mi ; re ; ba"};
    for (int16_t i = 0; i < 4; ++i) {
        CLZA lza;
        lza.LZA_ID = i;
        lza.LZA = QString::fromUtf8(schemes[i]);
        ASSERT_TRUE(m_db.AddLZA(lza));
    }
    // The ZTVA rows name these ids in def_ZTVT_ID, so the ZTVT rows go in first.
    AddZtvt(m_db, kZtvt95, "95");
    AddZtvt(m_db, kZtvt07, "07");
    // Own definition with an empty edition, defaulting to kZtvt07, while FullWorkItem stores
    // kZtvt95, so the work item's ZTVT differs from this default.
    AddZtva(m_db, kZtvaEigen, "Eigene Vorschrift", "", true, kZtvt07);
    AddZtva(m_db, kZtva07, "ZTV Asphalt-StB", "07", false, kZtvt07);
    AddZtva(m_db, kZtvaBea, "ZTV BEA", "09", false, kZtvt07);
    AddZtva(m_db, kZtva01, "ZTV Asphalt-StB", "01", false, kZtvt95);
    CTPD tpd;
    tpd.TPD_ID = kTpd;
    tpd.Vorschrift = QStringLiteral("TP D-StB");
    tpd.Fassung = QStringLiteral("01");
    ASSERT_TRUE(m_db.AddTPD(tpd));
    // Each row is name, street and town. Both loops use ids 0 and 1; for example, i = 1 gives
    // contractor "Bau 1 GmbH", "Weg 1", "01 Ort".
    const char* clients[][3] = {{"Stadt Aue", "Rathausplatz 1", "08280 Aue"},
                                {"Land Berg", "Ministerium", "01099 Dresden"}};
    for (int16_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(m_db.AddAG({i, QString::fromUtf8(clients[i][0]), QString::fromUtf8(clients[i][1]),
                                QString::fromUtf8(clients[i][2])}));
        ASSERT_TRUE(m_db.AddAN({i, QStringLiteral("Bau %1 GmbH").arg(i), QStringLiteral("Weg %1").arg(i),
                                QStringLiteral("0%1 Ort").arg(i)}));
    }
    AddProject(m_db, kProjekt, "BM 1");
    AddProject(m_db, kAnderesProjekt, "BM 2");
    CBauleistung bl = FullWorkItem();
    ASSERT_TRUE(m_db.AddBauleistung(bl));
    // Selects "BL 1" of kProjekt. Clearing m_bModified means the seeding itself does not count as
    // an unsaved change.
    m_db.m_nBaumassnahmeID = kProjekt;
    m_db.m_nBauleistungID = kBauleistung;
    m_db.m_bModified = false;
}

// Builds the same values on every call, so tests can compare a stored row against it. The AD_
// values differ from their Soll_ counterparts (deck 3.75 against 4.0), which keeps the two column
// sets distinguishable.
CBauleistung DialogFixture::FullWorkItem()
{
    CBauleistung b;
    b.Bauleistung_ID = kBauleistung;
    b.Baumassnahme_ID = kProjekt;
    b.Auftraggeber_ID = 1;
    b.Auftragnehmer_ID = 0;
    b.Kostenstelle = QStringLiteral("KS 9");
    b.OZ1 = QStringLiteral("01.01");
    b.OZ2 = QStringLiteral("01.02");
    b.OZ3 = QStringLiteral("01.03");
    b.OZ4 = QStringLiteral("01.04");
    b.OZ5 = QStringLiteral("01.05");
    b.ZTVT_ID = kZtvt95;
    b.ZTV_Asphalt_ID = kZtvaEigen;
    b.TPD_ID = kTpd;
    b.LZA_ID = 0;
    b.Name = QStringLiteral("BL 1");
    b.ProfilNr = false;
    b.PlusNotation = false;
    b.Station_Anfang = 1.0f;
    b.Station_Ende = 3.5f;
    b.Soll_Deckschicht = 4.0f;
    b.Soll_Abi2 = 3.5f;
    b.Soll_Abi1 = 8.5f;
    b.Soll_Tragschicht = 14.0f;
    b.Soll_Tragschicht2 = 10.0f;
    b.Soll_Fundschicht = 20.0f;
    b.Auswertungsort = QStringLiteral("Aue");
    b.Auswertungsdatum = 1600000000;
    b.Bemerkungen = QStringLiteral("Erste Zeile\nzweite Zeile");
    b.Deckschicht_ID = 5;   // "AC 11 D S"
    b.Binderschicht_ID = 3; // "AC 22 B S"
    b.Tragschicht_ID = 4;   // "AC 22 T S"
    b.Tragschicht2_ID = 9;  // "AC 16 T S"
    b.Fundschicht_ID = 1;
    b.QSNr_ID = 0;
    b.AD_Abi1 = 8.25f;
    b.AD_Abi2 = 3.25f;
    b.AD_Deckschicht = 3.75f;
    b.AD_Tragschicht = 13.5f;
    b.AD_Tragschicht2 = 9.5f;
    b.AD_Fundchicht = 19.0f;
    b.Station_Abstand = 25;
    b.Baulos = {true, 3, 7500.5f};
    b.autom_Berechnung = true;
    b.Gegenpol_ID = 2;
    b.Geraetetyp_ID = 0;
    b.Messmethode_ID = 1;
    b.AB_ohne_LfdNr = true;
    b.Ausgleich_nur1Schicht = true;
    b.DeckSchicht48 = true;
    b.SpAuswertung = 1;
    b.AD_Bemerk1 = QStringLiteral("AD 1");
    b.AD_Bemerk12 = QStringLiteral("AD 12");
    b.AD_Datum = 1600000100;
    b.AD_Ort = QStringLiteral("Aue");
    b.Rautiefe = 0.8f;
    b.RautiefeOK = true;
    b.LZA_Typ = 1;
    b.BlOld = 0;
    // Sets bits 0, 2, 4 and 6: 1 + 4 + 16 + 64 = 85.
    b.Flags = 1 | 4 | 16 | 64;
    return b;
}

// Uses EXPECT, not ASSERT, so a failed read is recorded and the struct is still returned as
// GetBauleistung left it.
CBauleistung DialogFixture::ReadWorkItem(int32_t id)
{
    CBauleistung b;
    b.Bauleistung_ID = id;
    EXPECT_TRUE(m_db.GetBauleistung(b));
    return b;
}

// Every point gets the scheme entry "mi".
void DialogFixture::AddPoint(int32_t bauleistungId, float lfdNr, float station)
{
    CMesspunkt p;
    p.Bauleistung_ID = bauleistungId;
    p.LfdNr = lfdNr;
    p.Station = station;
    p.LZA = QStringLiteral("mi");
    ASSERT_TRUE(m_db.AddMesspunkt(p));
}

// The mask is cast to uint8_t, so values above 255 lose their high bits; for example, 256 becomes
// 0. Series 2 to 5 measure nothing.
void DialogFixture::AddSheet(int32_t bauleistungId, int mask)
{
    CAufmassblatt blatt;
    blatt.Aufmassblatt_ID = -1;
    blatt.Bauleistung_ID = bauleistungId;
    blatt.MessType1 = static_cast<uint8_t>(mask);
    blatt.MessType2 = blatt.MessType3 = blatt.MessType4 = blatt.MessType5 = 0;
    ASSERT_TRUE(m_db.AddAufmassblatt(blatt));
}

// Concatenates the five tables in this order, each sorted by rowid. Equal dumps before and after
// an action therefore show that nothing was written.
QStringList DialogFixture::DumpWork()
{
    QStringList rows;
    for (const char* table : {"Bauleistung", "Objekt", "Baumassnahme", "Abrechnungsbereich", "Standard"})
        rows += DumpTable(m_db.m_db, QString::fromLatin1(table), QStringLiteral("rowid"));
    return rows;
}

// Takes the rows by value. Each "geaendert_am=<digits>", such as "geaendert_am=1600000000",
// becomes "geaendert_am=*". The static expression is compiled once.
QStringList WithoutChangeDate(QStringList rows)
{
    static const QRegularExpression date(QStringLiteral("geaendert_am=\\d+"));
    for (QString& row : rows)
        row.replace(date, QStringLiteral("geaendert_am=*"));
    return rows;
}
