/*
 * Run drives the steps in order. PrepareBlatt sets up the sheet, clipping its range to the work
 * item's. BuildMessungen walks the points in runs of equal station and lateral position, turns
 * each pair of neighbouring levels into a series via GetSchichtIndex, and FinishNivMessung stacks
 * the thicknesses into depths. Run refuses an empty list, an empty result and an overlapping sheet
 * before anything is written. StoreBlatt then runs in one transaction, and CDb's current sheet id
 * is put back when it fails. The measurement count, reload and user messages follow.
 */
#include "core/exchange/CNivellementImport.h"

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/db/AbrBereichHinweis.h"
#include "core/db/LfdNrNeuordnung.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/exchange/d66Liste.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CStringEx.h"
#include "core/model/NumberText.h"
#include "core/model/Eingabezahl.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"

#include <algorithm>

namespace {

// Stations and heights arrive in millimetres: a station of 12,345,000 mm is 12.345 km, and a
// height of 105,230 mm is 105.23 m.
constexpr double kMmProKm = 1000000.0;
constexpr double kMmProM = 1000.0;

float StationKm(int32_t mm)
{
    return static_cast<float>(static_cast<double>(mm) / kMmProKm);
}

float& Schicht(CMessung& messung, int reihe)
{
    switch (reihe) {
    case 0: return messung.Schicht1;
    case 1: return messung.Schicht2;
    case 2: return messung.Schicht3;
    default: return messung.Schicht4;
    }
}

// Consecutive points with the same station and lateral position form one run, and each run yields
// at most one measurement.
bool SameRun(const d66Element& a, const d66Element& b)
{
    return a.m_nStation == b.m_nStation && a.m_nLage == b.m_nLage;
}

} // namespace

CNivellementImport::CNivellementImport(CDb& db, const CEbenenCodes& codes)
    : m_db(db), m_Codes(codes)
{
}

// Series 3 (the layer from the lower base course to the milling level) exists only when
// OKTragschicht1 is in use. Series 2 ends at OKTragschicht1 or, without it, at the milling level.
// Without either base course, binder to milling level is series 1.
int CNivellementImport::GetSchichtIndex(int oben, int unten) const
{
    // A level not in use pairs with nothing, whatever the other codes say.
    if (oben == 0 || unten == 0)
        return -1;
    const auto is = [&](CEbenenCodes::Ebene o, CEbenenCodes::Ebene u) {
        return oben == Code(o) && unten == Code(u);
    };
    using E = CEbenenCodes;
    if (is(E::OKDeckschicht, E::OKBinderschicht))
        return 0;
    if (Code(E::OKTragschicht1) != 0) {
        if (is(E::OKBinderschicht, E::OKTragschicht2))
            return 1;
        if (is(E::OKTragschicht2, E::OKTragschicht1))
            return 2;
        if (is(E::OKTragschicht1, E::Fraesebene))
            return 3;
    }
    if (Code(E::OKTragschicht2) != 0) {
        if (is(E::OKBinderschicht, E::OKTragschicht2))
            return 1;
        if (is(E::OKTragschicht2, E::Fraesebene))
            return 2;
    } else if (is(E::OKBinderschicht, E::Fraesebene)) {
        return 1;
    }
    return -1;
}

QString CNivellementImport::GetLZAName(int n, int c)
{
    // Row n-2 holds the names for a scheme of n entries, always "li" first and "re" last. Example:
    // n = 4, c = 2 gives "mi2", while n = 2, c = 3 passes the bounds check and returns the empty
    // cell.
    static const char* const kNamen[5][6] = {
        {"li", "re", "", "", "", ""},
        {"li", "mi", "re", "", "", ""},
        {"li", "mi1", "mi2", "re", "", ""},
        {"li", "mi1", "mi2", "mi3", "re", ""},
        {"li", "mi1", "mi2", "mi3", "mi4", "re"},
    };
    if (n < 2 || n > 6 || c < 0 || c > 5)
        return QString();
    return QString::fromLatin1(kNamen[n - 2][c]);
}

void CNivellementImport::ResetNivMessung(CMessung& messung) const
{
    messung.m_nLZAIndex = -1;
    messung.Schicht1 = -1.0f;
    messung.Schicht2 = -1.0f;
    // A series whose base course is not levelled is 0 rather than missing, so it never triggers
    // the missing-value handling. m_nLZAIndex -1 keeps FinishNivMessung from accepting the
    // measurement until a position is seen.
    messung.Schicht3 = Code(CEbenenCodes::OKTragschicht2) != 0 ? -1.0f : 0.0f;
    messung.Schicht4 = Code(CEbenenCodes::OKTragschicht1) != 0 ? -1.0f : 0.0f;
    messung.Schicht5 = 0.0f;
    messung.ClearNivHoehen();
    messung.LageZurAchse = Messung_Data::kLageNichtGesetzt;
}

bool CNivellementImport::FinishNivMessung(CMessung& messung, const CAufmassblatt& blatt) const
{
    // The order matters: Schicht2 must already be cumulative before Schicht3 adds it. Example:
    // thicknesses 4, 8 and 12 cm become depths 4, 12 and 24 cm. A missing upper series leaves the
    // one below as a bare thickness. The range test includes both sheet ends.
    if (messung.Schicht2 != -1.0f && messung.Schicht1 != -1.0f)
        messung.Schicht2 += messung.Schicht1;
    if (Code(CEbenenCodes::OKTragschicht2) != 0 && messung.Schicht3 != -1.0f
        && messung.Schicht2 != -1.0f)
        messung.Schicht3 += messung.Schicht2;
    if (Code(CEbenenCodes::OKTragschicht1) != 0 && messung.Schicht4 != -1.0f
        && messung.Schicht3 != -1.0f)
        messung.Schicht4 += messung.Schicht3;
    return blatt.Station_Anfang <= messung.m_fStation && messung.m_fStation <= blatt.Station_Ende
           && messung.m_nLZAIndex != -1;
}

int CNivellementImport::FirstSeriesOutOfRange(CMessung& messung)
{
    for (int reihe = 0; reihe < 4; ++reihe) {
        const float wert = Schicht(messung, reihe);
        // The negated test also catches NaN, which counts as out of range.
        if (wert != -1.0f && !(wert >= 0.0f && static_cast<double>(wert) < kDickeGrenze))
            return reihe;
    }
    return -1;
}

void CNivellementImport::LeaveMissingFrom(CMessung& messung, int reihe) const
{
    // Series 1 and 2 are always levelled, 3 and 4 with their base courses.
    const bool gemessen[] = {true, true, Code(CEbenenCodes::OKTragschicht2) != 0,
                             Code(CEbenenCodes::OKTragschicht1) != 0};
    // Series whose base course is not levelled keep their 0.
    for (int r = reihe; r < 4; ++r) {
        if (gemessen[r])
            Schicht(messung, r) = -1.0f;
    }
}

std::vector<CMessung> CNivellementImport::BuildMessungen(const d66Liste& liste, int n, const CAufmassblatt& blatt,
                                                        std::vector<size_t>* ohneDicke) const
{
    using E = CEbenenCodes;
    std::vector<CMessung> messungen;
    CMessung messung;
    messung.Aufmassblatt_ID = blatt.Aufmassblatt_ID;
    // The first run has no predecessor, so the reset here covers the points before the loop's
    // first finish().
    ResetNivMessung(messung);
    bool hatDaten = false;
    int ohneDickeAb = -1; // the first series without a thickness
    const auto finish = [&] {
        if (!hatDaten || !FinishNivMessung(messung, blatt))
            return;
        if (ohneDickeAb >= 0)
            LeaveMissingFrom(messung, ohneDickeAb);
        // A series adds the layers above it: the sum, too, must be a
        // thickness the sheet holds.
        const int ausserhalb = FirstSeriesOutOfRange(messung);
        if (ausserhalb >= 0)
            LeaveMissingFrom(messung, ausserhalb);
        if ((ohneDickeAb >= 0 || ausserhalb >= 0) && ohneDicke)
            ohneDicke->push_back(messungen.size());
        messungen.push_back(messung);
    };
    // Points to the previous point of the current run, inside liste's storage, which must not
    // change during the loop.
    const d66Element* vorher = nullptr;
    for (const d66Element& punkt : liste.Punkte()) {
        if (vorher == nullptr || !SameRun(*vorher, punkt)) {
            // Every run starts afresh, so a run without values hands none of
            // its heights or positions to the next measurement.
            finish();
            ResetNivMessung(messung);
            hatDaten = false;
            ohneDickeAb = -1;
            vorher = &punkt;
            continue;
        }
        // Every paired point of a run has the same station, so overwriting it here is harmless.
        messung.m_fStation = StationKm(punkt.m_nStation);
        const int reihe = GetSchichtIndex(vorher->m_nCode, punkt.m_nCode);
        if (reihe >= 0) {
            // A lower level above the upper one (or a layer of ten metres)
            // is a fault of the survey: the value stays missing rather than
            // being stored as a thickness the evaluation would deduct for.
            const double dickeCm = (static_cast<double>(vorher->m_nHoehe) - punkt.m_nHoehe) * 0.1;
            // Example: upper level at 105,230 mm and lower at 105,190 mm give (105230 - 105190) *
            // 0.1 = 4.0 cm. A negative result or one at the limit leaves the series missing.
            if (dickeCm >= 0.0 && dickeCm < kDickeGrenze) {
                Schicht(messung, reihe) = static_cast<float>(dickeCm);
            } else {
                Schicht(messung, reihe) = -1.0f;
                // Keeps the smallest failing series, because LeaveMissingFrom clears from it
                // downwards and would otherwise miss series above a later failure.
                ohneDickeAb = ohneDickeAb < 0 ? reihe : std::min(ohneDickeAb, reihe);
            }
            hatDaten = true;
        }
        // Hoehe3 takes the height of a point coded OKBestand. The other height columns take the
        // current point's height when the previous point carries the named code.
        const double hoehe = punkt.m_nHoehe / kMmProM;
        if (punkt.m_nCode == Code(E::OKBestand))
            messung.Hoehe3 = hoehe;
        if (vorher->m_nCode == Code(E::Zielhoehe))
            messung.HoeheDeckbuch = hoehe;
        if (vorher->m_nCode == Code(E::OKDeckschicht))
            messung.HoeheDecke = hoehe;
        if (vorher->m_nCode == Code(E::Fraesebene))
            messung.Hoehe4 = hoehe;
        if (vorher->m_nCode == Code(E::OKSTS))
            messung.Hoehe5 = hoehe;
        messung.LageZurAchse = punkt.m_nLage;
        // In a scheme of n entries, the name and index follow the column of this lateral position
        // in the list.
        const int c = liste.GetColumnIndex(punkt.m_nLage);
        messung.m_strLZA = GetLZAName(n, c);
        messung.m_nLZAIndex = c;
        // A two-entry scheme takes the outer columns of three as left and right.
        if (n == 2 && c == 1) {
            messung.m_strLZA = QStringLiteral("re");
            // With a two-entry scheme and a list of three columns, the middle column gets index
            // -1, so FinishNivMessung drops it. In a two-column list, column 1 is right with index
            // 1.
            messung.m_nLZAIndex = liste.m_nSpalten == 2 ? 1 : -1;
        } else if (n == 2 && c == 2) {
            messung.m_strLZA = QStringLiteral("re");
            messung.m_nLZAIndex = 1;
        }
        vorher = &punkt;
    }
    // The last run has no following run to trigger its finish, so it is closed here.
    finish();
    return messungen;
}

void CNivellementImport::MeldeOhneDicke(const CBauleistung& bauleistung, const std::vector<CMessung>& messungen,
                                        const std::vector<size_t>& ohneDicke)
{
    // A long list is cut: the places can be found in the sheet.
    constexpr size_t kZeilen = 20;
    QString text = QStringLiteral("An folgenden Stellen liegt eine untere Ebene höher als die obere,\n"
                                  "oder eine Schichtdicke erreicht allein oder mit den Schichten\n"
                                  "über ihr 1.000 cm; die Schichtdicken dort wurden als fehlend\n"
                                  "übernommen:\n");
    // The indices point into messungen as finish pushed them. Example: 25 places list 20 lines
    // followed by "und 5 weitere".
    for (size_t i = 0; i < ohneDicke.size() && i < kZeilen; ++i) {
        const CMessung& messung = messungen.at(ohneDicke[i]);
        text += QStringLiteral("%1  %2\n").arg(bauleistung.FormatStation(messung.m_fStation), messung.m_strLZA);
    }
    if (ohneDicke.size() > kZeilen)
        text += QStringLiteral("und %1 weitere\n").arg(ohneDicke.size() - kZeilen);
    ShowMessage(text, MsgIcon::Exclamation);
}

void CNivellementImport::PrepareBlatt(CAufmassblatt& blatt, const CBauleistung& bauleistung,
                                      const d66Liste& liste, qint64 dateiZeit) const
{
    blatt.angelegt_am = CurrentTime();
    blatt.MessType1 = 1;
    blatt.MessType2 = 3;
    // Series 3 and 4 get a type only when their base course is levelled, matching ResetNivMessung.
    blatt.MessType3 = Code(CEbenenCodes::OKTragschicht2) != 0 ? 11 : 0;
    blatt.MessType4 = Code(CEbenenCodes::OKTragschicht1) != 0 ? 15 : 0;
    blatt.MessType5 = 0;
    blatt.InitFromBauleistung(bauleistung);
    blatt.Ort = m_db.GetStandardOrtAuswertung();
    blatt.Aufmassblatt_ID = -1;
    blatt.aufgestellt_am = dateiZeit;
    // The data's range, within the work item's.
    blatt.Station_Anfang = std::max(StationKm(liste.m_nStationMin), bauleistung.Station_Anfang);
    blatt.Station_Ende = std::min(StationKm(liste.m_nStationMax), bauleistung.Station_Ende);
}

bool CNivellementImport::FindBelegtesBlatt(int32_t bauleistungID, const CAufmassblatt& neu,
                                           CAufmassblatt& belegt) const
{
    // Compared as the stations are stored: a range that starts before a
    // sheet's end and does not end before its start overlaps it, an
    // enclosing one included; starting at a sheet's end is allowed.
    CTable_Aufmassblatt blaetter(m_db.m_db);
    blaetter.OpenForBauleistung(bauleistungID);
    for (; !blaetter.IsEOF(); blaetter.MoveNext()) {
        const Aufmassblatt_Data& row = blaetter.m_Row;
        // Example: against a sheet from 1.000 to 2.000, a new range from 2.000 to 2.500 passes
        // (2.000 < 2.000 fails). A new range from 0.500 to 1.000 overlaps (0.500 < 2.000 and 1.000
        // >= 1.000).
        if (neu.Station_Anfang < row.Station_Ende && neu.Station_Ende >= row.Station_Anfang) {
            // Only the Aufmassblatt_Data part of belegt is filled, which is all the message in Run
            // reads.
            static_cast<Aufmassblatt_Data&>(belegt) = row;
            return true;
        }
    }
    return false;
}

bool CNivellementImport::StoreBlatt(CAufmassblatt& blatt, const CBauleistung& bauleistung,
                                    std::vector<CMessung>& messungen,
                                    std::vector<BereichsAufnahme>& aufnahmen)
{
    const int32_t bauleistungID = bauleistung.Bauleistung_ID;
    // The sort position is taken before the add, and the measurements are imported under the id
    // that AddAufmassblatt leaves in blatt.
    blatt.GetSortPosition(m_db, bauleistungID);
    if (!m_db.AddAufmassblatt(blatt))
        return false;
    // Makes the new sheet the current one; Run restores the previous id when the transaction
    // fails.
    m_db.m_nAufmassblattID = blatt.Aufmassblatt_ID;
    return ImportiereMessungen(m_db, bauleistungID, blatt.Aufmassblatt_ID, messungen, aufnahmen);
}

bool CNivellementImport::Run(int32_t bauleistungID, const d66Liste& liste, qint64 dateiZeit)
{
    // Reset first, so a refused or failed Run reports 0.
    m_nMesswerte = 0;
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = bauleistungID;
    if (!m_db.GetBauleistung(bauleistung))
        return false;
    if (liste.IsEmpty()) {
        ShowMessage(QStringLiteral("Es wurden keine Nivellementdaten gelesen.\n"
                                   "Es wurde kein Aufmaßblatt angelegt."),
                    MsgIcon::Exclamation);
        return false;
    }
    CAufmassblatt blatt;
    PrepareBlatt(blatt, bauleistung, liste, dateiZeit);
    // Data wholly outside the work item, at positions its scheme lacks or
    // without two neighbouring levels give no measurement: a sheet of them
    // would be empty, its range possibly reversed.
    const int n = CStringEx(bauleistung.GetLZAText(m_db)).CountChar(u';');
    std::vector<size_t> ohneDicke;
    std::vector<CMessung> messungen = BuildMessungen(liste, n, blatt, &ohneDicke);
    if (messungen.empty()) {
        ShowMessage(QStringLiteral("Die ausgewählten Daten ergeben im Stationsbereich der Bauleistung\n"
                                   "km %1 - %2 keine Messwerte.\n"
                                   "Es wurde kein Aufmaßblatt angelegt.")
                        .arg(FormatFixed(bauleistung.Station_Anfang, 3),
                             FormatFixed(bauleistung.Station_Ende, 3)),
                    MsgIcon::Exclamation);
        return false;
    }

    CAufmassblatt belegt;
    // Reading the sheets can throw DaoException; it is shown and nothing is stored.
    try {
        if (FindBelegtesBlatt(bauleistungID, blatt, belegt)) {
            ShowMessage(QStringLiteral("Der Stationsbereich km %1 - %2 ist von:\n"
                                       "Aufmaßblatt %3 Stationen km %4 - %5 belegt")
                            .arg(FormatFixed(blatt.Station_Anfang, 3), FormatFixed(blatt.Station_Ende, 3))
                            .arg(belegt.LfdNr)
                            .arg(FormatFixed(belegt.Station_Anfang, 3), FormatFixed(belegt.Station_Ende, 3)),
                        MsgIcon::Exclamation);
            return false;
        }
    } catch (const DaoException& error) {
        ShowDaoError(error);
        return false;
    }

    m_db.ReloadObjekte(bauleistungID);
    const int32_t vorherigesBlatt = m_db.m_nAufmassblattID;
    std::vector<BereichsAufnahme> aufnahmen;
    // A false result from StoreBlatt, or an exception shown by CDb, leaves the database as it was.
    const bool stored = RunInTransaction(
        m_db, [&] { return StoreBlatt(blatt, bauleistung, messungen, aufnahmen); });
    if (stored)
        m_nMesswerte = static_cast<int>(messungen.size());
    else
        m_db.m_nAufmassblattID = vorherigesBlatt;
    // Points are reloaded on both outcomes.
    m_db.LoadMesspunkte(bauleistungID, true);
    if (stored)
        ZeigeBereichsHinweis(m_db, bauleistungID, aufnahmen);
    if (stored && !ohneDicke.empty())
        MeldeOhneDicke(bauleistung, messungen, ohneDicke);
    return stored;
}
