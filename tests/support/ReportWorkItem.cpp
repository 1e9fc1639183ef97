/*
 * Fills the fixture's work item with a full, repeatable set of test data. Write first adds the
 * value lists (regulations, measuring method, counter-poles, device, currency). It then, in one
 * transaction, rewrites the work item, adds its deduction record, the objects, the sheets and the
 * points with their measurements, and commits. Station maps a point index to its station and ties
 * the work item's range, objects, sheets and points together. Serien derives each point's layer
 * values from its index alone, so every run writes the same rows.
 */
#include "ReportWorkItem.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/db/tables/CTable_Waehrung.h"
#include "core/evaluation/EvaluationRows.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/CBauleistung.h"
#include "core/model/CGegenpol.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CMessmethode.h"
#include "core/model/CTPD.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"
#include "core/platform/DaoTransaction.h"
#include "ReportFixture.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The Add and Update calls report failure by returning false; this turns that into an exception
// labelled with what, which ends Write at that step.
void Require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// Id of the one currency row; the deduction record refers to it through Waehrungs_ID.
constexpr uint8_t kEuro = 1;

// Must run before WriteBauleistung. The work item points at these rows: the regulations by id 0,
// the first id of an empty table, and the method, counter-pole and device by the ids 1 given here.
void WriteValueLists(CDb& db)
{
    CZTVT ztvt;
    ztvt.Vorschrift = QStringLiteral("ZTVT - StB 95");
    ztvt.Fassung = QStringLiteral("98");
    ztvt.ED_ATS = 2.5f;
    ztvt.AD_ATS = 10.0f;
    Require(db.AddZTVT(ztvt), "ZTVT");
    CZTVA ztva;
    ztva.Vorschrift = QStringLiteral("ZTV Asphalt - StB 07");
    ztva.Fassung = QStringLiteral("07");
    ztva.ED_DEBIATS = 10;
    ztva.ED_DEATS = 15;
    ztva.ED_DEBI = 15;
    ztva.ED_DE = 25;
    ztva.AD_GR_DEBI = 10;
    ztva.AD_GR_DE = 10;
    ztva.AD_KL_DEBI = 15;
    ztva.AD_KL_DE = 15;
    ztva.vergueteter_ME = 5;
    Require(db.AddZTVA(ztva), "ZTVA");
    CTPD tpd;
    tpd.Vorschrift = QStringLiteral("TP D-StB 12");
    tpd.Fassung = QStringLiteral("12");
    Require(db.AddTPD(tpd), "TPD");
    Require(db.AddMessmethode({1, QStringLiteral("Wirbelstromverfahren")}), "method");
    Require(db.AddGegenpol({1, QStringLiteral("AL 30x50")}), "counter-pole 1");
    Require(db.AddGegenpol({2, QStringLiteral("AL RO 12")}), "counter-pole 2");
    CGeraetetyp geraet;
    geraet.Geraetetyp_ID = 1;
    geraet.Geraetetyp = QStringLiteral("MIT-SCAN-T3");
    geraet.Geraetename = QStringLiteral("Nr. 4711");
    geraet.Lastcalib = QStringLiteral("14.02.2024");
    Require(db.AddGeraetetyp(geraet), "device");
    InsertRow<CTable_Waehrung>(db.m_db, [](CTable_Waehrung& t) {
        t.Waehrungs_ID = kEuro;
        t.Waehrung = QStringLiteral("EUR");
    });
}

// Reads the stored work item first, so fields not set here keep their values, then writes it back.
// With 60 points the range runs from Station(0) = 2.1 to Station(60) = 3.3.
void WriteBauleistung(CDb& db, const ReportWorkItemOptions& o)
{
    CBauleistung bl;
    bl.Bauleistung_ID = ReportFixture::kBauleistung;
    Require(db.GetBauleistung(bl), "read work item");
    bl.ZTVT_ID = 0;
    bl.ZTV_Asphalt_ID = 0;
    bl.TPD_ID = 0;
    bl.Messmethode_ID = 1;
    bl.Gegenpol_ID = 1;
    bl.Geraetetyp_ID = 1;
    bl.Deckschicht_ID = 6;   // AC 11 D N
    bl.Binderschicht_ID = 3; // AC 22 B S
    bl.Tragschicht2_ID = 4;  // AC 22 T S
    bl.Tragschicht_ID = 3;   // AC 32 T S
    bl.Fundschicht_ID = 1;
    bl.Soll_Deckschicht = 4.0f;
    bl.Soll_Abi1 = 6.0f;
    bl.Soll_Tragschicht2 = 8.0f;
    bl.Soll_Tragschicht = 10.0f;
    bl.Soll_Fundschicht = 20.0f;
    bl.PlusNotation = true;
    bl.Station_Anfang = ReportWorkItem::Station(0);
    bl.Station_Ende = ReportWorkItem::Station(o.points);
    bl.autom_Berechnung = true;
    bl.Ausgleich_nur1Schicht = false;
    bl.Auswertungsort = QString::fromUtf8("Brühl");
    bl.Auswertungsdatum = 1718445600; // 15.06.2024
    bl.AD_Ort = QString::fromUtf8("Brühl");
    bl.AD_Datum = 1718445600;
    bl.OZ1 = QStringLiteral("01.02.0010");
    bl.OZ2 = QStringLiteral("01.02.0020");
    bl.OZ3 = QStringLiteral("01.02.0030");
    bl.OZ4 = QStringLiteral("01.02.0040");
    bl.OZ5 = QStringLiteral("01.02.0050");
    Require(db.UpdateBauleistung(bl), "update work item");

    CAbzugsberechnung abzug;
    abzug.Bauleistung_ID = bl.Bauleistung_ID;
    abzug.Ausgleich_nur1Schicht = false;
    abzug.AEP_TS = 18.5f;
    abzug.AEP_TS2 = 14.2f;
    abzug.AEP_BS = 12.4f;
    abzug.AEP_DS = 9.8f;
    abzug.Flaeche_TS = 4200.0f;
    abzug.Flaeche_TS2 = 4200.0f;
    abzug.Flaeche_BS = 4200.0f;
    abzug.Flaeche_DS = 4200.0f;
    abzug.Flaeche_Decke = 4200.0f;
    abzug.Waehrungs_ID = kEuro;
    abzug.m_bEinzel.fill(true);
    abzug.m_bMittel.fill(true);
    abzug.EP_berechnen = true;
    Require(db.AddAbzugsberechnung(abzug), "deduction record");
}

// Spreads the objects over the points. With 60 points and 3 objects, at is 15, 30 and 45, so the
// first object runs from Station(15) - 0.005 = 2.395 to Station(18) = 2.46. Names repeat after the
// fourth object.
void WriteObjekte(CDb& db, const ReportWorkItemOptions& o)
{
    const char* names[] = {"Einmündung Kölner Straße", "Brücke über die Erft", "Bahnübergang Brühl-Vochem",
                           "Kreisverkehr Römerstraße"};
    for (int i = 0; i < o.objects; ++i) {
        const int at = (i + 1) * o.points / (o.objects + 1);
        InsertRow<CTable_Objekt>(db.m_db, [&](CTable_Objekt& t) {
            t.Bauleistung_ID = ReportFixture::kBauleistung;
            t.LfdNr = static_cast<int16_t>(i + 1);
            t.Station_Anfang = ReportWorkItem::Station(at) - 0.005f;
            t.Station_Ende = ReportWorkItem::Station(at + 3);
            t.Messwerte_erfassen = true;
            t.Name = QString::fromUtf8(names[i % 4]);
        });
    }
}

// The five cumulative series of point i: surface course, + binder,
// + base course 2, + base course 1, + foundation layer.
std::array<float, 5> Serien(int i)
{
    // Each layer adds a value that steps by tenths in its own modular cycle, so points differ
    // without randomness. For i = 0 the series is 3.4, 8.8, 16.0, 25.2, 44.2.
    const float ds = 3.4f + static_cast<float>((i * 7) % 13) / 10.0f;
    const float bs = 5.4f + static_cast<float>((i * 5) % 11) / 10.0f;
    const float ts2 = 7.2f + static_cast<float>((i * 3) % 17) / 10.0f;
    // Points with i % 17 == 5 (5, 22, 39, 56) get a base course of only 7.0, where the others get
    // 9.2 or more.
    const float ts1 = (i % 17 == 5) ? 7.0f : 9.2f + static_cast<float>((i * 11) % 19) / 10.0f;
    const float fs = 19.0f + static_cast<float>(i % 9) / 5.0f;
    std::array<float, 5> s{ds, ds + bs, ds + bs + ts2, ds + bs + ts2 + ts1, ds + bs + ts2 + ts1 + fs};
    if (i % 23 == 7)
        s[0] = -1.0f; // the surface course could not be measured
    // Points 11, 40, ... get -1 in the full-depth series instead.
    if (i % 29 == 11)
        s[4] = -1.0f;
    return s;
}

void WritePoints(CDb& db, const ReportWorkItemOptions& o)
{
    // Ceiling division: 60 points at 25 per sheet give 3 sheets, while the default of 100000 per
    // sheet gives one. std::max still writes one sheet for 0 points.
    const int sheets = (o.points + o.pointsPerSheet - 1) / o.pointsPerSheet;
    for (int s = 0; s < std::max(sheets, 1); ++s) {
        Aufmassblatt_Data sheet = MakeSheet(ReportWorkItem::kErstesBlatt + s, ReportFixture::kBauleistung);
        sheet.LfdNr = static_cast<int16_t>(s + 1);
        sheet.GeraeteTyp_ID = 1;
        sheet.Gegenpol1 = 1;
        sheet.Gegenpol2 = 2;
        sheet.Gegenpol3 = 2;
        // With 25 per sheet, sheet 3 (s = 2) runs from Station(50) - 0.01 = 3.09 to Station(60) =
        // 3.3.
        sheet.Station_Anfang = ReportWorkItem::Station(s * o.pointsPerSheet) - 0.01f;
        sheet.Station_Ende = ReportWorkItem::Station(std::min((s + 1) * o.pointsPerSheet, o.points));
        sheet.Ort = QString::fromUtf8("Brühl");
        sheet.PruefOK = true;
        sheet.aufgestellt_am = 1718445600;
        InsertAufmassblatt(db.m_db, sheet);
    }
    const char* lzas[] = {"li", "mi", "re"};
    for (int i = 0; i < o.points; ++i) {
        const auto lfdNr = static_cast<float>(i + 1);
        // The same integer division as the sheet count, so with 25 per sheet points 0 to 24 land
        // on sheet 1, points 25 to 49 on sheet 2, and so on.
        const int32_t sheet = ReportWorkItem::kErstesBlatt + i / o.pointsPerSheet;
        InsertRow<CTable_Messpunkt>(db.m_db, [&](CTable_Messpunkt& t) {
            t.m_Row = Messpunkt_Data();
            t.m_Row.Bauleistung_ID = ReportFixture::kBauleistung;
            t.m_Row.LfdNr = lfdNr;
            // Two points at each station, left and right.
            t.m_Row.Station = ReportWorkItem::Station(i - i % 2);
            // The position across the road cycles li, mi, re on its own, independent of the
            // station pairs.
            t.m_Row.LZA = QString::fromLatin1(lzas[i % 3]);
            t.m_Row.Flaeche_TS = t.m_Row.Flaeche_TS2 = t.m_Row.Flaeche_BS = t.m_Row.Flaeche_DS = 70.0f;
            t.m_Row.Flaeche_Decke = t.m_Row.Flaeche_Gesamt = 70.0f;
        });
        const std::array<float, 5> werte = Serien(i);
        InsertRow<CTable_Messung>(db.m_db, [&](CTable_Messung& t) {
            t.m_Row = Messung_Data();
            t.m_Row.Aufmassblatt_ID = sheet;
            t.m_Row.LfdNr = lfdNr;
            t.m_Row.Schicht1 = werte[0];
            t.m_Row.Schicht2 = werte[1];
            t.m_Row.Schicht3 = werte[2];
            t.m_Row.Schicht4 = werte[3];
            t.m_Row.Schicht5 = werte[4];
            // When both conditions hold, the later remark replaces the first. With 60 points, 3,
            // 22 and 41 get the manhole remark, and 14 and 45 get "Randbereich".
            if (i % 19 == 3)
                t.m_Row.Bemerkungen = QString::fromUtf8("Schachtdeckel, Messung 0,5 m versetzt");
            if (i % 31 == 14)
                t.m_Row.Bemerkungen = QStringLiteral("Randbereich");
        });
        // The insertedEvery > 0 test also keeps the modulo from dividing by zero. With 25, after
        // points 25 and 50 (i = 24, 49) an extra point gets running number 25.5 or 50.5, on the
        // same sheet, with a remark but no layer values. The first one sits at Station(24) + 0.005
        // = 2.585.
        if (o.insertedEvery > 0 && i % o.insertedEvery == o.insertedEvery - 1) {
            const float inserted = lfdNr + 0.5f;
            InsertMesspunkt(db.m_db, ReportFixture::kBauleistung, inserted, ReportWorkItem::Station(i) + 0.005f);
            InsertRow<CTable_Messung>(db.m_db, [&](CTable_Messung& t) {
                t.m_Row = Messung_Data();
                t.m_Row.Aufmassblatt_ID = sheet;
                t.m_Row.LfdNr = inserted;
                t.m_Row.Bemerkungen = QStringLiteral("Zusatzmessung an der Arbeitsnaht");
            });
        }
    }
}

} // namespace

// Point 0 is at 2.1, and each step adds 0.02; for example, point 60 is at 3.3.
float ReportWorkItem::Station(int point)
{
    return 2.1f + 0.02f * static_cast<float>(point);
}

void ReportWorkItem::Write(ReportFixture& fixture, const ReportWorkItemOptions& options)
{
    CDb& db = fixture.Db();
    WriteValueLists(db);
    // The value lists are already written before the transaction starts, and a throw from any
    // later step leaves Commit unreached.
    DaoTransaction transaction(db.m_db);
    WriteBauleistung(db, options);
    WriteObjekte(db, options);
    WritePoints(db, options);
    transaction.Commit();
    db.m_nAufmassblattID = kErstesBlatt;
}
