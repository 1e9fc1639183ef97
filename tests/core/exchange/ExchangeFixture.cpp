/*
 * Provides the shared setup for archive exchange tests. ScriptedImportUi answers name-conflict and
 * new-name questions from prepared queues and records each question together with the busy state
 * at that moment. ExchangeFixture builds on WritesFixture: SetUp adds currencies, ExportTo and
 * ImportFile wrap CArchivExport and CArchivImport, and BuildFixtureProject fills m_db with a
 * linked project. SetUp has to run before BuildFixtureProject because the deduction record refers
 * to currency 1, which SetUp inserts.
 */
#include "ExchangeFixture.h"

#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/CMessung.h"
#include "core/exchange/CArchivExport.h"
#include "core/exchange/CArchivImport.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CGegenpol.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CLZA.h"
#include "core/model/CMessmethode.h"
#include "core/model/CQSNr.h"
#include "core/model/CTPD.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"
#include "support/ScriptedFiles.h"

#include <QFile>

// Every call records the asked name and the current busy flag. Answers are taken from the front of
// the queue, and an empty queue answers Abbrechen. Only Umbenennen writes the scripted new name
// back into name; every other answer leaves it as it was.
NamenskonfliktAntwort ScriptedImportUi::AskNameConflict(QString& name)
{
    gefragteNamen.append(name);
    busyBeiFrage.push_back(busy);
    if (konflikte.empty())
        return NamenskonfliktAntwort::Abbrechen;
    // The pair is copied out of the queue, so pop_front cannot leave antwort or neu dangling.
    const auto [antwort, neu] = konflikte.front();
    konflikte.pop_front();
    if (antwort == NamenskonfliktAntwort::Umbenennen)
        name = neu;
    return antwort;
}

// Counts the questions and records busy for each one. When the scripted names run out it returns
// false and leaves name untouched.
bool ScriptedImportUi::AskNewName(QString& name)
{
    ++namenGefragt;
    busyBeiFrage.push_back(busy);
    if (neueNamen.empty())
        return false;
    name = neueNamen.front();
    neueNamen.pop_front();
    return true;
}

void ExchangeFixture::SetUp()
{
    // The currencies are inserted after the base setup, and then the modified flag is cleared so
    // each test starts from an unmodified database.
    WritesFixture::SetUp();
    AddCurrencies(m_db);
    m_db.m_bModified = false;
}

void ExchangeFixture::AddCurrencies(CDb& db)
{
    // Inserts ids 0 and 1. The deduction record in BuildFixtureProject uses id 1.
    db.m_db.Execute(QStringLiteral("INSERT INTO Waehrung (Waehrungs_ID, Waehrung) VALUES (0, 'DM'), (1, '€')"));
}

bool ExchangeFixture::ExportTo(CDb& db, int32_t id, const QString& path)
{
    // files is primed with path and stays alive until Export returns.
    ScriptedFiles files;
    files.Answer(path);
    CArchivExport exporter(db);
    // Success needs both a true result and a file on disk, so an export that reports success
    // without writing the file fails here.
    return exporter.Export(id) && QFile::exists(path);
}

bool ExchangeFixture::ImportFile(const QString& path)
{
    // The path is put into m_ui before the importer is built with a reference to it.
    m_ui.datei = {path, true};
    CArchivImport import(m_db, m_ui);
    return import.Import();
}

QByteArray ExchangeFixture::ReadBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, the same result as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ExchangeFixture::BuildFixtureProject()
{
    // A failing ASSERT here only returns from this helper and leaves a partial project, so a test
    // that calls it must check for a fatal failure itself.
    CDb& db = m_db;
    CAG ag;
    ag.AG1 = QStringLiteral("Straßenbauamt Süd");
    ag.AG2 = QStringLiteral("Abt. \"Planung\"; Bau");
    ag.AG3 = QStringLiteral("Postfach 12");
    ASSERT_TRUE(db.AddAG(ag));
    CAN an;
    an.AN1 = QStringLiteral("Bau AG");
    an.AN2 = QStringLiteral("Niederlassung\tNord");
    ASSERT_TRUE(db.AddAN(an));
    CAN an2;
    // This second contractor is given id 1 explicitly. The second Bauleistung and the billing
    // range refer to it.
    an2.Auftragnehmer_ID = 1;
    an2.AN1 = QStringLiteral("Asphalt & Co. KG");
    ASSERT_TRUE(db.AddAN(an2));
    CLZA lza;
    lza.LZA = QStringLiteral("li ; mi ; re");
    ASSERT_TRUE(db.AddLZA(lza));
    // Opening the database has added the blank number " " as id 0.
    CQSNr qs;
    qs.QSNr_ID = 1;
    qs.QSNr = QStringLiteral("QS 07/1");
    ASSERT_TRUE(db.AddQSNr(qs));
    CGeraetetyp geraet;
    geraet.Geraetetyp = QStringLiteral("MIT-SCAN-T2");
    geraet.Geraetename = QStringLiteral("Gerät 3");
    geraet.Lastcalib = QStringLiteral("01.02.2020");
    geraet.Info = QStringLiteral("Prüfung\r\nbestanden");
    ASSERT_TRUE(db.AddGeraetetyp(geraet));
    // Ids 0 to 2 hold these names in order, with "<leer>" at id 1. The first sheet uses all three,
    // and the two Bauleistungen use 0 and 2.
    const char* gegenpole[] = {"AL 30x50", "<leer>", "ST RO 30"};
    for (int16_t id = 0; id < 3; ++id) {
        CGegenpol g;
        g.Gegenpol_ID = id;
        g.Gegenpol = QString::fromUtf8(gegenpole[id]);
        ASSERT_TRUE(db.AddGegenpol(g));
    }
    CMessmethode methode;
    methode.Messmethode_ID = 0;
    methode.Messmethode = QStringLiteral("Wirbelstromverfahren");
    ASSERT_TRUE(db.AddMessmethode(methode));
    CZTVT ztvt;
    ztvt.Vorschrift = QStringLiteral("ZTV T-StB");
    ztvt.Fassung = QStringLiteral("95");
    ztvt.ED_ATS = 1.5f;
    ztvt.AD_ATS = 10.0f;
    ASSERT_TRUE(db.AddZTVT(ztvt));
    CZTVA ztva;
    ztva.Vorschrift = QStringLiteral("ZTV Asphalt - StB");
    ztva.Fassung = QStringLiteral("07");
    ztva.ED_DEBIATS = 10;
    ztva.ED_DEATS = 10;
    ztva.ED_DEBI = 10;
    ztva.ED_DE = 20;
    ztva.ED_TDS = 15;
    ztva.AD_GR_DEBIATS = 5;
    ztva.AD_GR_DE = 10;
    ztva.AD_KL_DEBIATS = 5;
    ztva.AD_KL_DE = 10;
    ztva.AD_KL_DE3 = 12.5f;
    ztva.vergueteter_ME = 2.5f;
    ztva.def_ZTVT_ID = 0;
    ASSERT_TRUE(db.AddZTVA(ztva));
    CTPD tpd;
    tpd.Vorschrift = QStringLiteral("TP D-StB");
    tpd.Fassung = QStringLiteral("12");
    ASSERT_TRUE(db.AddTPD(tpd));

    CBaumassnahme bm;
    bm.Name = QStringLiteral("Straßenbau Süd; B 27");
    bm.Auftraggeber_ID = 0;
    bm.Auftragnehmer_ID = 0;
    bm.Kostenstelle = QStringLiteral("KST 4711");
    bm.OZ1 = QStringLiteral("01.02");
    bm.OZ2 = QStringLiteral("01.03");
    bm.OZ5 = QStringLiteral("Los \"A\"");
    // Like several other texts here, this one holds CR/LF, a tab, semicolons, the euro sign and
    // "{#SK#}".
    bm.Bemerkungen = QStringLiteral("Zeile 1\r\nZeile 2\tmit Tab; und € sowie {#SK#}");
    ASSERT_TRUE(db.AddBaumassnahme(bm));
    // AddBaumassnahme writes the id it assigned back into bm. Every later record refers to 0, so
    // the first id must be 0.
    ASSERT_EQ(bm.Baumassnahme_ID, 0);

    CBauleistung bl;
    bl.Bauleistung_ID = 0;
    bl.Baumassnahme_ID = 0;
    bl.Name = QStringLiteral("Deckschicht Nord");
    bl.Auftraggeber_ID = 0;
    bl.Auftragnehmer_ID = 0;
    bl.Kostenstelle = QStringLiteral("KST 4711-1");
    bl.OZ1 = QStringLiteral("02.01");
    bl.ZTVT_ID = 0;
    bl.ZTV_Asphalt_ID = 0;
    bl.TPD_ID = 0;
    bl.LZA_ID = 0;
    // Refers to "QS 07/1", while the second Bauleistung keeps the blank number 0.
    bl.QSNr_ID = 1;
    bl.Geraetetyp_ID = 0;
    bl.Gegenpol_ID = 0;
    bl.Messmethode_ID = 0;
    bl.Station_Anfang = 12.5f;
    bl.Station_Ende = 13.75f;
    bl.Station_Abstand = 25;
    bl.Deckschicht_ID = 22;
    bl.Binderschicht_ID = 0;
    bl.Tragschicht_ID = 3;
    bl.Fundschicht_ID = 2;
    bl.Soll_Deckschicht = 4.0f;
    bl.Soll_Tragschicht = 10.0f;
    bl.Soll_Fundschicht = 15.0f;
    bl.AD_Deckschicht = 3.95f;
    bl.AD_Tragschicht = 10.25f;
    bl.Auswertungsort = QStringLiteral("Kassel");
    bl.Auswertungsdatum = 1650000000;
    bl.Bemerkungen = QStringLiteral("Bemerkung mit ; und\nZeilenumbruch");
    bl.Rautiefe = 0.5f;
    bl.RautiefeOK = true;
    bl.Baulos.GrossesBaulos = true;
    bl.Baulos.BaulosTyp = 3;
    bl.Baulos.BaulosM2 = 7500.5f;
    bl.Flags = 16;
    bl.Name_OB1 = QStringLiteral("Oberbau 1");
    bl.Soll_OB1 = 14.0f;
    bl.AD_Ort = QStringLiteral("Göttingen");
    bl.AD_Datum = 1650086400;
    bl.AD_Bemerk1 = QStringLiteral("Abzug geprüft");
    bl.AD_Bemerk12 = QStringLiteral("letzte");
    bl.SpAuswertung = 2;
    ASSERT_TRUE(db.AddBauleistung(bl));
    // The second Bauleistung differs from the first in contractor, counter-pole, QS number and
    // layer, and it sets ProfilNr and PlusNotation.
    CBauleistung bl2;
    bl2.Bauleistung_ID = 1;
    bl2.Baumassnahme_ID = 0;
    bl2.Name = QStringLiteral("Tragschicht Süd");
    bl2.Auftraggeber_ID = 0;
    bl2.Auftragnehmer_ID = 1;
    bl2.LZA_ID = 0;
    bl2.QSNr_ID = 0;
    bl2.Geraetetyp_ID = 0;
    bl2.Gegenpol_ID = 2;
    bl2.Messmethode_ID = 0;
    bl2.ZTVT_ID = 0;
    bl2.ZTV_Asphalt_ID = 0;
    bl2.TPD_ID = 0;
    bl2.Tragschicht2_ID = 8;
    bl2.Soll_Tragschicht2 = 12.0f;
    bl2.ProfilNr = true;
    bl2.PlusNotation = false;
    ASSERT_TRUE(db.AddBauleistung(bl2));

    CAbzugsberechnung abzug;
    abzug.Bauleistung_ID = 0;
    abzug.Ausgleich_nur1Schicht = false;
    abzug.AEP_TS = 12.5f;
    abzug.AEP_DS = 8.75f;
    abzug.Flaeche_GesamtesLos = 7500.5f;
    abzug.Flaeche_DS = 7000.25f;
    abzug.Teilflaeche_DeckePlusTS = 100.0f;
    // Refers to the second currency inserted by SetUp.
    abzug.Waehrungs_ID = 1;
    // The three six-element arrays have different patterns from index to index.
    abzug.m_bMittel = {true, false, true, false, false, true};
    abzug.m_bEinzel = {false, true, false, true, true, false};
    abzug.m_nAnzahl = {3, 0, 5, 0, 2, 0};
    abzug.EP_berechnen = true;
    abzug.AEP_TS2 = 0.0f;
    ASSERT_TRUE(db.AddAbzugsberechnung(abzug));

    CBLObjekt objekt;
    objekt.Bauleistung_ID = 0;
    objekt.LfdNr = 1;
    objekt.Name = QStringLiteral("Brücke \"Nord\"");
    objekt.Station_Anfang = 12.75f;
    objekt.Station_Ende = 12.8f;
    objekt.LZA = QStringLiteral("mi");
    objekt.Messwerte_erfassen = true;
    ASSERT_TRUE(db.AddObjekt(objekt));

    CAbrBereich bereich;
    bereich.Bauleistung_ID = 0;
    bereich.AbrBer_ID = 0;
    bereich.LfdNr_von = 1;
    // The fractional upper number matches the measuring point with LfdNr 12.5.
    bereich.LfdNr_bis = 12.5f;
    bereich.Kostenstelle = QStringLiteral("KST 9");
    bereich.OZ1 = QStringLiteral("03.01");
    bereich.Auftraggeber_ID = 0;
    bereich.Auftragnehmer_ID = 1;
    bereich.Bemerkungen = QStringLiteral("Bereich; Teil 1");
    bereich.Station_Anfang = 12.5f;
    bereich.Station_Ende = 12.75f;
    ASSERT_TRUE(db.AddAbrBereich(bereich));

    struct Punkt
    {
        float lfdNr;
        float station;
        const char* lza;
    };
    // Two points share station 12.5 and one has the fractional LfdNr 12.5. Only point 2 gets an
    // area, and only point 13 gets a remark, which contains a tab.
    const Punkt punkte[] = {{1, 12.5f, "li"}, {2, 12.5f, "mi"}, {12.5f, 12.525f, "re"}, {13, 12.55f, "mi"}};
    for (const Punkt& p : punkte) {
        CMesspunkt punkt;
        punkt.Bauleistung_ID = 0;
        punkt.LfdNr = p.lfdNr;
        punkt.Station = p.station;
        punkt.LZA = QString::fromUtf8(p.lza);
        punkt.Flaeche_DS = p.lfdNr == 2 ? 12.125f : 0.0f;
        punkt.Bemerkungen = p.lfdNr == 13 ? QStringLiteral("Riss\tquer") : QString();
        ASSERT_TRUE(db.AddMesspunkt(punkt));
    }

    CAufmassblatt blatt;
    blatt.Aufmassblatt_ID = 0;
    blatt.Bauleistung_ID = 0;
    blatt.GeraeteTyp_ID = 0;
    blatt.Gegenpol1 = 0;
    blatt.Gegenpol2 = 1;
    blatt.Gegenpol3 = 2;
    blatt.LfdNr = 1;
    blatt.Station_Anfang = 12.5f;
    blatt.Station_Ende = 12.55f;
    blatt.Ort = QStringLiteral("Kassel");
    blatt.PruefOK = true;
    blatt.aufgestellt_am = 1651000000;
    blatt.LastKalDate = 1640000000;
    blatt.Bemerkungen = QStringLiteral("Blatt 1\nzweite Zeile");
    blatt.Teilleistung1 = QStringLiteral("TL; eins");
    blatt.Teilleistung3 = QStringLiteral("TL drei");
    blatt.MessType2 = 0;
    blatt.MessType4 = 5;
    ASSERT_TRUE(db.AddAufmassblatt(blatt));
    // Only ids and the calibration date are set on this sheet, which belongs to the second
    // Bauleistung.
    CAufmassblatt blatt2;
    blatt2.Aufmassblatt_ID = 1;
    blatt2.Bauleistung_ID = 1;
    blatt2.GeraeteTyp_ID = 0;
    blatt2.LfdNr = 1;
    blatt2.LastKalDate = 1640000000;
    ASSERT_TRUE(db.AddAufmassblatt(blatt2));

    struct Messung
    {
        int32_t blatt;
        float lfdNr;
        float werte[5];
    };
    // All measurements are on sheet 0 and use the same LfdNr values as the measuring points. Row
    // 12.5 holds -1.0 in all five layers.
    const Messung messungen[] = {
        {0, 1, {4.1f, -1.0f, 14.2f, 0, 0}},
        {0, 2, {3.9f, 13.95f, 0, 0, 0}},
        {0, 12.5f, {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f}},
        {0, 13, {4.0f, 14.0f, 30.125f, 0, 45.5f}},
    };
    for (const Messung& m : messungen) {
        CMessung messung;
        messung.Aufmassblatt_ID = m.blatt;
        messung.LfdNr = m.lfdNr;
        messung.Schicht1 = m.werte[0];
        messung.Schicht2 = m.werte[1];
        messung.Schicht3 = m.werte[2];
        messung.Schicht4 = m.werte[3];
        messung.Schicht5 = m.werte[4];
        messung.Bemerkungen = m.lfdNr == 2 ? QStringLiteral("nachgemessen; \"ok\"") : QString();
        ASSERT_TRUE(db.AddMessung(messung));
    }
    // The flag is cleared again so that only changes made after setup show up in it.
    db.m_bModified = false;
}
