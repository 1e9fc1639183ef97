/*
 * Imports the selected device readings into the database, adding one measurement sheet per place.
 * Run checks the read result and groups the selected readings by place. Inside one transaction,
 * ImportOrt then scans each place, widens the work item's station range, adds a sheet and stores
 * its measurements. A widened range is saved afterwards, and the first and last objects are
 * stretched to it. Counters, the refusal text, the widened object positions and the stored copy of
 * the work item are members that these steps share and that Run resets.
 */
#include "core/exchange/CMITDatenImport.h"

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/db/AbrBereichHinweis.h"
#include "core/db/LfdNrNeuordnung.h"
#include "core/model/CArrayME.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CBauleistung.h"
#include "core/model/Eingabezahl.h"
#include "core/model/LZAList.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace {

// The masks of the layer codes in series order; "BT" (10) is not among them
// and follows them when a place has it.
constexpr uint8_t kReihenfolge[] = {1, 2, 8, 3, 9, 11};

// Index 0 to 3 picks Schicht1 to Schicht4; every other index, 4 included, falls to Schicht5.
// Callers pass only a FindReihe result already checked to be 0 or more.
float& Schicht(CMessung& messung, int reihe)
{
    switch (reihe) {
    case 0: return messung.Schicht1;
    case 1: return messung.Schicht2;
    case 2: return messung.Schicht3;
    case 3: return messung.Schicht4;
    default: return messung.Schicht5;
    }
}

// The series of a mask; -1 for mask 0 (a code that is none of the seven)
// and for a mask that no series holds.
int FindReihe(const std::array<uint8_t, 5>& reihen, uint8_t maske)
{
    // Empty series slots hold mask 0 too, so without this check a reading with no layer code would
    // land in the first empty series.
    if (maske == 0)
        return -1;
    const auto it = std::find(reihen.begin(), reihen.end(), maske);
    return it == reihen.end() ? -1 : static_cast<int>(it - reihen.begin());
}

// The scheme's name for a device letter, when the scheme has it.
QString SchemaName(const QString& buchstabe, const LZAList& namen)
{
    static const QHash<QString, QString> kNamen = {
        {QStringLiteral("L"), QStringLiteral("li")},
        {QStringLiteral("M"), QStringLiteral("mi")},
        {QStringLiteral("R"), QStringLiteral("re")},
    };
    const auto it = kNamen.constFind(buchstabe);
    // A scheme name is used only when the scheme lists it: "L" becomes "li" when namen holds "li",
    // and otherwise stays "L". Any other letter always stays as it is.
    if (it != kNamen.constEnd() && namen.contains(*it))
        return *it;
    return buchstabe;
}

} // namespace

CMITDatenImport::CMITDatenImport(CDb& db, CBauleistung& bauleistung)
    : m_db(db), m_Bauleistung(bauleistung)
{
}

std::vector<CMITDatenImport::Ort> CMITDatenImport::GroupByOrt(CArrayMITPkt& punkte)
{
    std::vector<Ort> orte;
    // Maps each place to its group in orte, so the groups keep the order in which places first
    // appear among the selected readings.
    QHash<QString, size_t> index;
    for (int i = 0; i < punkte.GetSize(); ++i) {
        CMITPunkt* punkt = punkte.GetAt(i);
        if (!punkt->m_bSelected)
            continue;
        const auto it = index.constFind(punkt->m_strOrt);
        if (it == index.constEnd()) {
            index.insert(punkt->m_strOrt, orte.size());
            orte.push_back(Ort{punkt->m_strOrt, {punkt}});
        } else {
            orte[*it].m_Punkte.push_back(punkt);
        }
    }
    return orte;
}

CMITDatenImport::Ergebnis CMITDatenImport::Run(bool formatOK, const QString& fehler, CArrayMITPkt& punkte)
{
    if (!fehler.isEmpty()) {
        ShowMessage(fehler);
        return {};
    }
    if (!formatOK) {
        ShowMessage(QStringLiteral("Die ausgewählte Datei hat nicht das richtige Format!\n"
                                   "Die Messwerte können nicht importiert werden!"));
        return {};
    }
    bool anySelected = false;
    for (int i = 0; i < punkte.GetSize(); ++i) {
        // Masks are computed for every reading, selected or not, before any grouping reads them.
        punkte.GetAt(i)->CalcSchichtMaske();
        anySelected = anySelected || punkte.GetAt(i)->m_bSelected;
    }
    // Nothing selected means the whole file, so every reading is then imported.
    if (!anySelected) {
        for (int i = 0; i < punkte.GetSize(); ++i)
            punkte.GetAt(i)->m_bSelected = true;
    }
    // Reached only for a file with no readings, since otherwise the loop above left at least one
    // reading selected.
    if (punkte.GetSize() == 0) {
        ShowMessage(QStringLiteral("Keinen Ort ausgewählt !!!\nzunächst nur über Vorschau und Auswahl!"));
        return {};
    }

    const std::vector<Ort> orte = GroupByOrt(punkte);
    const float anfang = m_Bauleistung.Station_Anfang;
    const float ende = m_Bauleistung.Station_Ende;
    // Per-run state is reset here, so a second Run on the same object reports only its own sheets,
    // values and widened objects.
    m_bStationGeaendert = false;
    m_strBereichAbgelehnt.clear();
    m_nBlaetter = 0;
    m_nMesswerte = 0;
    m_nOhneReihe = 0;
    m_erweiterteObjekte.clear();
    m_aufnahmen.clear();
    // The point list and the stored work item as they stand: each place
    // numbers its run behind the list and appends it there.
    m_db.LoadMesspunkte(m_Bauleistung.Bauleistung_ID, true);
    m_gespeichert = CBauleistung();
    m_gespeichert.Bauleistung_ID = m_Bauleistung.Bauleistung_ID;
    m_db.GetBauleistung(m_gespeichert);
    // Places are imported in group order; the first place that fails ends the loop with false, and
    // no later place is tried.
    const bool stored = RunInTransaction(m_db, [&] {
        for (const Ort& ort : orte) {
            if (!ImportOrt(ort))
                return false;
        }
        // The work item and its objects are written only when some reading moved the station
        // range; otherwise the places alone decide success.
        return !m_bStationGeaendert || (m_db.UpdateBauleistung(m_Bauleistung) && WidenObjekte());
    });
    // Imported readings are unselected whether or not storing succeeded, so a later Run without a
    // selection takes the whole file again.
    for (const Ort& ort : orte)
        for (CMITPunkt* punkt : ort.m_Punkte)
            punkt->m_bSelected = false;

    if (!stored) {
        if (!m_strBereichAbgelehnt.isEmpty())
            ShowMessage(m_strBereichAbgelehnt);
        // ScanOrt widened the in-memory work item while scanning, so its range is put back and the
        // point list read anew. Objects are reloaded only when WidenObjekte may have changed them.
        m_Bauleistung.Station_Anfang = anfang;
        m_Bauleistung.Station_Ende = ende;
        m_db.LoadMesspunkte(m_Bauleistung.Bauleistung_ID, true);
        if (m_bStationGeaendert)
            m_db.ReloadObjekte(m_Bauleistung.Bauleistung_ID);
        return {};
    }
    ZeigeBereichsHinweis(m_db, m_Bauleistung.Bauleistung_ID, m_aufnahmen);
    if (m_bStationGeaendert)
        ShowMessage(StationMeldung());
    if (m_nOhneReihe > 0) {
        ShowMessage(QStringLiteral("%1 Messwerte konnten keiner Messreihe zugeordnet werden und "
                                   "wurden nicht importiert.")
                        .arg(m_nOhneReihe));
    }
    return Ergebnis{m_nBlaetter, m_bStationGeaendert, m_nMesswerte};
}

bool CMITDatenImport::WidenObjekte()
{
    const int32_t id = m_Bauleistung.Bauleistung_ID;
    // Watches for database errors during the reload alone; a failed reload returns false, which
    // fails the transaction step in Run.
    const DaoErrorWatch watch;
    m_db.ReloadObjekte(id);
    if (watch.SawError())
        return false;
    const int letztes = m_db.GetObjektCount() - 1;
    if (letztes < 0)
        return true;
    CBLObjekt objekt;
    m_db.GetObjektAt(0, objekt);
    // Only the first object's start and the last object's end follow the work item; the objects
    // between keep their ranges.
    if (m_Bauleistung.Station_Anfang < objekt.Station_Anfang) {
        objekt.Station_Anfang = m_Bauleistung.Station_Anfang;
        m_db.UpdateObjektInList(objekt);
        m_erweiterteObjekte.push_back(0);
    }
    m_db.GetObjektAt(letztes, objekt);
    if (m_Bauleistung.Station_Ende > objekt.Station_Ende) {
        objekt.Station_Ende = m_Bauleistung.Station_Ende;
        m_db.UpdateObjektInList(objekt);
        // With one object, letztes is 0 and may already be listed from the start check; it is
        // listed once, giving {0} rather than {0,0}.
        if (m_erweiterteObjekte.empty() || m_erweiterteObjekte.back() != letztes)
            m_erweiterteObjekte.push_back(letztes);
    }
    return m_erweiterteObjekte.empty() || m_db.SaveObjekte(id);
}

QString CMITDatenImport::StationMeldung() const
{
    QString text = QStringLiteral("Die Stationierung der Bauleistung wurde auf %1 - %2 angepasst\n")
                       .arg(m_Bauleistung.FormatStation(m_Bauleistung.Station_Anfang),
                            m_Bauleistung.FormatStation(m_Bauleistung.Station_Ende));
    for (const int position : m_erweiterteObjekte) {
        CBLObjekt objekt;
        m_db.GetObjektAt(position, objekt);
        text += QStringLiteral("Das Objekt \"%1\" wurde auf %2 - %3 erweitert.\n")
                    .arg(objekt.Name, m_Bauleistung.FormatStation(objekt.Station_Anfang),
                         m_Bauleistung.FormatStation(objekt.Station_Ende));
    }
    return text;
}

CMITDatenImport::Reihen CMITDatenImport::FindReihen(const Ort& ort) const
{
    // The distinct layer masks of the place, at most five, put in series order.
    std::vector<uint8_t> masken;
    for (const CMITPunkt* punkt : ort.m_Punkte) {
        const uint8_t maske = punkt->m_nSchichtMaske;
        // Readings without a code (mask 0) are skipped, and only the first five distinct masks met
        // are kept.
        if (maske != 0 && masken.size() < 5
            && std::find(masken.begin(), masken.end(), maske) == masken.end())
            masken.push_back(maske);
    }
    Reihen reihen{};
    size_t belegt = 0;
    // Masks that are not in kReihenfolge, such as BT, drop out here. For example, masks met in the
    // order 3, 10, 1 give {1,3,0,0,0}; ScanOrt later puts 10 into the first free slot, giving
    // {1,3,10,0,0}.
    for (uint8_t maske : kReihenfolge) {
        if (std::find(masken.begin(), masken.end(), maske) != masken.end())
            reihen[belegt++] = maske;
    }
    return reihen;
}

bool CMITDatenImport::ScanOrt(const Ort& ort, QString& bemerkung, float& von, float& bis,
                              Reihen& reihen)
{
    // The remark starts with the place and adds a reading's text whenever it differs from the text
    // of the reading before: texts A, A, B, A add " A B A".
    bemerkung = QStringLiteral("MIT Import ") + ort.m_strName;
    QString vorherigerText;
    // Both bounds start at opposite extremes, so the first station sets both; a place from
    // GroupByOrt always holds at least one reading.
    von = std::numeric_limits<float>::max();
    bis = std::numeric_limits<float>::lowest();
    for (const CMITPunkt* punkt : ort.m_Punkte) {
        if (punkt->m_strText != vorherigerText) {
            bemerkung += u' ' + punkt->m_strText;
            vorherigerText = punkt->m_strText;
        }
        const float station = punkt->GetStationKm();
        von = std::min(von, station);
        bis = std::max(bis, station);
        // Widened as far as the work item's station fields can show it.
        if (station < m_Bauleistung.Station_Anfang) {
            m_Bauleistung.Station_Anfang = m_Bauleistung.RangeStartFor(station);
            m_bStationGeaendert = true;
        }
        if (station > m_Bauleistung.Station_Ende) {
            m_Bauleistung.Station_Ende = m_Bauleistung.RangeEndFor(station);
            m_bStationGeaendert = true;
        }
        // A mask outside the series order ("BT") follows it while room is left.
        const uint8_t maske = punkt->m_nSchichtMaske;
        const auto frei = std::find(reihen.begin(), reihen.end(), uint8_t{0});
        if (maske != 0 && frei != reihen.end()
            && std::find(reihen.begin(), reihen.end(), maske) == reihen.end())
            *frei = maske;
    }
    return BereichPasst();
}

bool CMITDatenImport::BereichPasst()
{
    // A whole profile number beyond the last reading may lie outside what
    // the station fields accept; such a range is never stored.
    const auto passt = [](float station) { return std::fabs(station) < kStationGrenze; };
    // m_bStationGeaendert stays set for the rest of the run, so once any place has widened the
    // range, every later place checks both bounds again. The refusal text is what Run shows when
    // storing fails.
    if (!m_bStationGeaendert
        || (passt(m_Bauleistung.Station_Anfang) && passt(m_Bauleistung.Station_Ende)))
        return true;
    m_strBereichAbgelehnt =
        QString::fromUtf8("Die Stationierung der Bauleistung müsste auf %1 - %2 angepasst werden.\n"
                          "Stationswerte müssen kleiner als 10.000 km sein!\n"
                          "Die Messwerte können nicht importiert werden!")
            .arg(m_Bauleistung.FormatStation(m_Bauleistung.Station_Anfang),
                 m_Bauleistung.FormatStation(m_Bauleistung.Station_Ende));
    return false;
}

bool CMITDatenImport::ImportOrt(const Ort& ort)
{
    Reihen reihen = FindReihen(ort);
    QString bemerkung;
    float von = 0.0f;
    float bis = 0.0f;
    // A range the station fields cannot hold refuses this place, and with it the whole run, before
    // any sheet is added.
    if (!ScanOrt(ort, bemerkung, von, bis, reihen))
        return false;
    // Without a binder course series 2 stays empty: the others move up one.
    if (!m_Bauleistung.HasBinderschicht()) {
        // Slots 1 to 3 move to 2 to 4 and the fifth is dropped: {1,3,9,0,0} becomes {1,3,3,9,0},
        // then {1,0,3,9,0} once slot 1 is cleared.
        std::copy_backward(reihen.begin() + 1, reihen.end() - 1, reihen.end());
        reihen[1] = 0;
    }

    const qint64 jetzt = CurrentTime();
    CAufmassblatt blatt;
    // Stays -1 until AddAufmassblatt; StoreMessungen afterwards takes the sheet's id from this
    // same object.
    blatt.Aufmassblatt_ID = -1;
    blatt.Bauleistung_ID = m_Bauleistung.Bauleistung_ID;
    blatt.LfdNr = static_cast<int16_t>(m_db.GetAufmassblattCount(m_Bauleistung.Bauleistung_ID) + 1);
    blatt.Station_Anfang = von;
    blatt.Station_Ende = bis;
    blatt.Ort = ort.m_strName;
    blatt.aufgestellt_am = blatt.LastKalDate = blatt.angelegt_am = blatt.geaendert_am = jetzt;
    blatt.Bemerkungen = bemerkung;
    for (int i = 0; i < CAufmassblatt::kSeries; ++i)
        blatt.SetMessType(i, reihen[static_cast<size_t>(i)]);
    if (!m_db.AddAufmassblatt(blatt))
        return false;
    ++m_nBlaetter;
    return StoreMessungen(ort, reihen, blatt);
}

CArrayME CMITDatenImport::CollectMessungen(const Ort& ort, const Reihen& reihen,
                                           int32_t aufmassblattID)
{
    // One measurement per station and position letter, found through an
    // index by station; the last reading of a series wins and the value it
    // replaces is kept in the remark.
    CArrayME messungen;
    messungen.Reserve(static_cast<int>(ort.m_Punkte.size()));
    // Keyed by the exact float station, so readings whose stations differ in any bit get separate
    // measurements.
    std::unordered_map<float, std::vector<int>> nachStation;
    for (const CMITPunkt* punkt : ort.m_Punkte) {
        // Readings without a position letter are dropped without being counted; readings with no
        // series are counted in m_nOhneReihe for Run's message.
        if (punkt->m_strLZA.isEmpty())
            continue;
        const int reihe = FindReihe(reihen, punkt->m_nSchichtMaske);
        if (reihe < 0) {
            ++m_nOhneReihe;
            continue;
        }
        const float station = punkt->GetStationKm();
        std::vector<int>& anStation = nachStation[station];
        const auto found = std::find_if(anStation.begin(), anStation.end(), [&](int i) {
            return messungen.GetAt(i).m_strLZA == punkt->m_strLZA;
        });
        int index = 0;
        if (found != anStation.end()) {
            index = *found;
        } else {
            CMessung neu;
            neu.Aufmassblatt_ID = aufmassblattID;
            neu.LfdNr = static_cast<float>(messungen.GetSize());
            neu.m_strLZA = punkt->m_strLZA;
            neu.m_fStation = station;
            index = messungen.GetSize();
            messungen.Add(std::move(neu));
            anStation.push_back(index);
        }
        CMessung& messung = messungen.GetAt(index);
        float& wert = Schicht(messung, reihe);
        if (wert != 0.0f && wert != punkt->m_fTiefe) {
            if (!messung.Bemerkungen.isEmpty())
                messung.Bemerkungen += u' ';
            messung.Bemerkungen += QStringLiteral("?? ") + FormatFixed(static_cast<double>(wert), 1);
        }
        wert = punkt->m_fTiefe;
    }
    return messungen;
}

bool CMITDatenImport::StoreMessungen(const Ort& ort, const Reihen& reihen, const CAufmassblatt& blatt)
{
    const int32_t aufmassblattID = blatt.Aufmassblatt_ID;
    CArrayME messungen = CollectMessungen(ort, reihen, aufmassblattID);
    LZAList namen;
    m_db.FillLZAList(m_Bauleistung.LZA_ID, namen);
    for (int i = 0; i < messungen.GetSize(); ++i) {
        CMessung& messung = messungen.GetAt(i);
        // Letters become scheme names before the index is assigned, so "L" can match the scheme's
        // "li".
        messung.m_strLZA = SchemaName(messung.m_strLZA, namen);
    }
    // Measurements whose positions the scheme lacks all keep index -1 and
    // stay apart: each holds readings of its own.
    messungen.AssignLZAIndex(namen);
    messungen.OrderByStation(m_Bauleistung.IsFlag16());

    const int32_t bauleistungID = m_Bauleistung.Bauleistung_ID;
    std::vector<CMessung> nummeriert = messungen.TakeAll();
    if (!ImportiereMessungen(m_db, bauleistungID, aufmassblattID, nummeriert, m_aufnahmen))
        return false;
    m_nMesswerte += static_cast<int>(nummeriert.size());
    // The list takes the run as a reload would read it; a run placed among
    // other numbers is read anew.
    if (!m_db.m_Messpunkte.AppendRun(nummeriert, blatt, m_gespeichert))
        m_db.LoadMesspunkte(bauleistungID, true);
    return true;
}
