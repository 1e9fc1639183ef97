/*
 * Sets up a fresh test database in a temporary file in one transaction. It holds one row per
 * regulation table, three currencies, a place, two objects along the work item, one measurement
 * sheet and five points. It then writes the defaults and fills the work item record m_bl in memory
 * only. Evaluate stores m_bl, adding it the first time and updating it later, then runs Calculate
 * and ComputeAusgleich in that order, so tests may change m_bl between calls. AddPunkt turns
 * per-layer thicknesses into the sheet's running sums. AbzugDurchSeite2 fills the evaluation's own
 * deduction record.
 */
#include "AuswertungFixture.h"

#include "core/db/tables/CTable_Objekt.h"
#include "core/db/tables/CTable_Ort.h"
#include "core/db/tables/CTable_Waehrung.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "core/evaluation/AbzugSlots.h"
#include "core/model/CBauleistung.h"
#include "core/platform/DaoTransaction.h"
#include "EvaluationRows.h"

AuswertungFixture::AuswertungFixture()
{
    m_db.Open(m_file.Path());
    DaoDatabase& d = m_db.m_db;
    // All inserts of the setup go through this one transaction, which is committed only after the
    // last point is added.
    DaoTransaction transaction(d);
    InsertRow<CTable_ZTVT>(d, [](CTable_ZTVT& t) {
        t.ZTVT_ID = 1;
        t.Vorschrift = QStringLiteral("ZTVT - StB 95");
        t.Fassung = QStringLiteral("95");
        t.ED_ATS = 1.5f;
        t.AD_ATS = 5;
    });
    InsertRow<CTable_ZTVA>(d, [](CTable_ZTVA& t) {
        t.ZTV_Asphalt_ID = 1;
        t.Vorschrift = QStringLiteral("ZTV Asphalt - StB 07");
        t.Fassung = QStringLiteral("07");
        t.ED_DE = 10;
        t.AD_GR_DE = 5;
        t.AD_KL_DE = 8;
        t.ED_DEBI = 10;
        t.AD_KL_DEBI = 5;
        t.ED_DEBIATS = 10;
        t.AD_KL_DEBIATS = 6;
        t.vergueteter_ME = 10;
    });
    // The ids are the array indexes, so "EUR" gets id 1 and "CHF" id 2, matching kEUR and kCHF.
    const char* waehrungen[] = {"DM", "EUR", "CHF"};
    for (uint8_t id = 0; id < 3; ++id) {
        InsertRow<CTable_Waehrung>(d, [&](CTable_Waehrung& t) {
            t.Waehrungs_ID = id;
            t.Waehrung = QString::fromLatin1(waehrungen[id]);
        });
    }
    InsertRow<CTable_Ort>(d, [](CTable_Ort& t) {
        t.Ort_ID = 1;
        t.Ort = QStringLiteral("Musterstadt");
    });
    // The two objects split the work item's stations 1.0 to 1.1 at 1.05; the pre-increment numbers
    // them 1 and 2.
    const struct
    {
        float von;
        float bis;
        const char* name;
    } objekte[] = {{1.0f, 1.05f, "Fahrbahn"}, {1.05f, 1.1f, "Brücke Nr. 3"}};
    int16_t lfdNr = 0;
    for (const auto& o : objekte) {
        InsertRow<CTable_Objekt>(d, [&](CTable_Objekt& t) {
            t.Bauleistung_ID = kBL;
            t.LfdNr = ++lfdNr;
            t.Station_Anfang = o.von;
            t.Station_Ende = o.bis;
            t.Messwerte_erfassen = true;
            t.Name = QString::fromUtf8(o.name);
        });
    }
    // Sheet id 1 is the Aufmassblatt_ID that AddPunkt gives every measurement.
    InsertAufmassblatt(d, MakeSheet(1, kBL));
    // Surface 3.4 falls short of 3.60; binder 3.3 of 4.00 with no surface
    // excess to make it good; base course 1 8.0 of 8.50.
    AddPunkt(1, 1.01f, {4.2f, 4.1f, 8.2f, 10.1f, 20.0f}, QStringLiteral("Riss; Fuge"), 101.234, 3);
    AddPunkt(2, 1.02f, {3.4f, 4.2f, 8.1f, 10.2f, 20.0f}, QStringLiteral("Kern \"A\" entnommen"));
    AddPunkt(3, 1.02f, {4.0f, 3.3f, 8.3f, 10.0f, 20.0f}, QStringLiteral("bei km 1.025"));
    // Point 4 has base course 1 at 8.0 against its target of 10.0.
    AddPunkt(4, 1.06f, {4.4f, 4.3f, 8.0f, 8.0f, 20.0f});
    // The foundation thickness of 0 leaves this point's fifth series at 0 rather than a running
    // sum.
    AddPunkt(5, 1.08f, {4.3f, 4.0f, 8.4f, 10.3f, 0.0f});
    transaction.Commit();

    // The defaults are written after the commit, and the modified flag is cleared after these
    // writes.
    m_db.m_Standard.Waehrungs_ID = kEUR;
    m_db.m_Standard.OrtAuswertung_ID = 1;
    m_db.WriteStandard();
    m_db.m_nBauleistungID = kBL;
    m_db.m_bModified = false;

    // The work item is only prepared here; nothing stores it until the first Evaluate.
    m_bl.Bauleistung_ID = kBL;
    m_bl.Name = QStringLiteral("Los 1");
    m_bl.ZTV_Asphalt_ID = 1;
    m_bl.ZTVT_ID = 1;
    m_bl.PlusNotation = false;
    m_bl.Station_Anfang = 1.0f;
    m_bl.Station_Ende = 1.1f;
    m_bl.Deckschicht_ID = kDeckschicht;
    m_bl.Binderschicht_ID = kBinderschicht;
    m_bl.Tragschicht2_ID = kTragschicht2;
    m_bl.Tragschicht_ID = kTragschicht1;
    m_bl.Fundschicht_ID = 1;
    m_bl.Soll_Deckschicht = 4.0f;
    m_bl.Soll_Abi1 = 4.0f;
    m_bl.Soll_Tragschicht2 = 8.0f;
    m_bl.Soll_Tragschicht = 10.0f;
    m_bl.Soll_Fundschicht = 20.0f;
    m_bl.autom_Berechnung = true;
}

void AuswertungFixture::AddPunkt(float lfdNr, float station, const std::array<float, 5>& dicken,
                                 const QString& bemerkung, double hoehe3, int lage)
{
    DaoDatabase& d = m_db.m_db;
    InsertRow<CTable_Messpunkt>(d, [&](CTable_Messpunkt& t) {
        // Resetting the row to default data means every field not set below keeps its default.
        t.m_Row = Messpunkt_Data();
        t.m_Row.Bauleistung_ID = kBL;
        t.m_Row.LfdNr = lfdNr;
        t.m_Row.Station = station;
        t.m_Row.LZA = QStringLiteral("re.");
    });
    // The sheet's series are sums from the top: surface, + binder, + base
    // course 2, + base course 1, + foundation.
    InsertRow<CTable_Messung>(d, [&](CTable_Messung& t) {
        t.m_Row = Messung_Data();
        t.m_Row.Aufmassblatt_ID = 1;
        t.m_Row.LfdNr = lfdNr;
        // Running sums from the top: point 1 with {4.2, 4.1, 8.2, 10.1, 20.0} stores 4.2, 8.3,
        // 16.5, 26.6, 46.6. A layer of zero thickness stores 0 instead of the sum.
        float summe = 0.0f;
        float* const reihen[] = {&t.m_Row.Schicht1, &t.m_Row.Schicht2, &t.m_Row.Schicht3,
                                 &t.m_Row.Schicht4, &t.m_Row.Schicht5};
        for (size_t i = 0; i < dicken.size(); ++i) {
            summe += dicken[i];
            *reihen[i] = dicken[i] > 0.0f ? summe : 0.0f;
        }
        t.m_Row.Bemerkungen = bemerkung;
        t.m_Row.Hoehe3 = hoehe3;
        // A position of 0 leaves LageZurAchse at its default.
        if (lage != 0)
            t.m_Row.LageZurAchse = lage;
    });
}

CAbzugsberechnung& AuswertungFixture::AbzugDurchSeite2()
{
    // Returns m_a's own record, so whatever the caller changes through it acts on the evaluation
    // directly.
    CAbzugsberechnung& abzug = m_a.m_Abzug;
    abzug.Bauleistung_ID = kBL;
    abzug.AEP_TS = 30.0f;
    abzug.AEP_TS2 = 25.0f;
    abzug.AEP_BS = 14.0f;
    abzug.AEP_DS = 12.0f;
    abzug.Waehrungs_ID = kEUR;
    abzug.m_bMittel[kSlotDS] = true;
    abzug.Flaeche_DS = 100.0f;
    abzug.m_bEinzel[kSlotDS] = true;
    return abzug;
}

void AuswertungFixture::Evaluate()
{
    // Later calls copy m_bl into the data part of a CBauleistung, because the update takes that
    // type.
    if (m_bGeschrieben) {
        CBauleistung b;
        static_cast<Bauleistung_Data&>(b) = m_bl;
        m_db.UpdateBauleistung(b);
    } else {
        InsertBauleistung(m_db.m_db, m_bl);
        m_bGeschrieben = true;
    }
    // Calculate must come first: the compensation is computed from the evaluation's result.
    m_a.Calculate(m_db);
    m_a.ComputeAusgleich(m_ausgleich);
}
