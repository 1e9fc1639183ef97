/*
 * Computes the station bounds of a measurement sheet from the other sheets of its work item, which
 * ReadSheets loads sorted by running number and id. PlaceNew places a new sheet after the last one
 * or in the first gap; BoundsOf bounds an existing sheet by its nearest predecessor and successor.
 * Both step one station past a neighbour through the notation's StepStation and depend on that
 * sort order. Ausserhalb checks a typed station against the work item's own range.
 */
#include "core/sheet/AufmassBereich.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/sheet/StationNotation.h"

#include <algorithm>

AufmassBereich::AufmassBereich(const CBauleistung& bauleistung, const StationNotation& notation)
    : m_bauleistung(bauleistung), m_notation(notation)
{
}

std::vector<Aufmassblatt_Data> AufmassBereich::ReadSheets(CDb& db, int32_t bauleistungId)
{
    std::vector<Aufmassblatt_Data> sheets;
    try {
        CTable_Aufmassblatt rs(db.m_db);
        // The order by LfdNr, then id, is what PlaceNew's use of the last sheet and its gap
        // search, and BoundsOf's pick of the first successor, rely on.
        rs.OpenDynaset("Bauleistung_ID = ?", {bauleistungId}, "LfdNr, Aufmassblatt_ID");
        for (; !rs.IsEOF(); rs.MoveNext())
            sheets.push_back(rs.m_Row);
    } catch (const DaoException& e) {
        ShowDaoError(e);
        // Rows read before the failure are discarded, so callers never bound a sheet by an
        // incomplete list of neighbours.
        sheets.clear();
    }
    return sheets;
}

AufmassBereich::Grenzen AufmassBereich::PlaceNew(Aufmassblatt_Data& blatt,
                                                 const std::vector<Aufmassblatt_Data>& sheets) const
{
    if (!sheets.empty())
        blatt.Station_Anfang = m_notation.StepStation(sheets.back().Station_Ende, 1);
    // No room after the last sheet (or an empty range to begin with): search the gaps from the
    // work item's start, t being the first free station after the sheets seen so far.
    if (!(blatt.Station_Anfang < blatt.Station_Ende)) {
        float t = m_bauleistung.Station_Anfang;
        for (const Aufmassblatt_Data& sheet : sheets) {
            // A sheet that starts beyond t leaves a gap from t to one station before it; the first
            // such gap is taken.
            if (sheet.Station_Anfang > t) {
                blatt.Station_Anfang = t;
                blatt.Station_Ende = m_notation.StepStation(sheet.Station_Anfang, -1);
                break;
            }
            t = m_notation.StepStation(sheet.Station_Ende, 1);
        }
    }
    Grenzen grenzen;
    // When neither the tail nor a gap gave room, start is still above end; collapsing the range
    // onto its end leaves the edits one valid station.
    grenzen.keinPlatz = blatt.Station_Anfang > blatt.Station_Ende;
    if (grenzen.keinPlatz)
        blatt.Station_Anfang = blatt.Station_Ende;
    grenzen.minStation = blatt.Station_Anfang;
    grenzen.maxStation = blatt.Station_Ende;
    return grenzen;
}

AufmassBereich::Grenzen AufmassBereich::BoundsOf(const Aufmassblatt_Data& blatt,
                                                 const std::vector<Aufmassblatt_Data>& sheets) const
{
    Grenzen grenzen;
    grenzen.minStation = m_bauleistung.Station_Anfang;
    grenzen.maxStation = m_bauleistung.Station_Ende;
    // Every earlier sheet overwrites the minimum, so the last predecessor in the sorted list wins,
    // while only the first later sheet sets the maximum.
    bool foundNext = false;
    for (const Aufmassblatt_Data& sheet : sheets) {
        // Skipped by id, so a sheet being edited is never bounded by its own stored row.
        if (sheet.Aufmassblatt_ID == blatt.Aufmassblatt_ID)
            continue;
        if (sheet.LfdNr < blatt.LfdNr)
            grenzen.minStation = m_notation.StepStation(sheet.Station_Ende, 1);
        else if (sheet.LfdNr > blatt.LfdNr && !foundNext) {
            grenzen.maxStation = m_notation.StepStation(sheet.Station_Anfang, -1);
            foundNext = true;
        }
    }
    // A sheet that reaches into its neighbours (a device import places its
    // sheets by their readings) would have its start raised above its end;
    // it keeps its stored range instead.
    const float anfang = std::max(blatt.Station_Anfang, grenzen.minStation);
    const float ende = std::min(blatt.Station_Ende, grenzen.maxStation);
    // Example: a minimum of 120 from the predecessor and a stored range of 100 to 110 give anfang
    // 120 above ende 110, so the bounds widen to a minimum of 100 and a maximum of at least 110.
    if (anfang > ende) {
        grenzen.minStation = std::min(grenzen.minStation, blatt.Station_Anfang);
        grenzen.maxStation = std::max(grenzen.maxStation, blatt.Station_Ende);
    }
    return grenzen;
}

QString AufmassBereich::Ausserhalb(const QString& feld, const QString& text, float station,
                                   float bisher) const
{
    // Start and end are put in order first, so a work item whose stations run downwards is checked
    // over the same interval.
    const float anfang = std::min(m_bauleistung.Station_Anfang, m_bauleistung.Station_Ende);
    const float ende = std::max(m_bauleistung.Station_Anfang, m_bauleistung.Station_Ende);
    // The stored station is compared as formatted text, so a value that differs from it only below
    // the notation's precision still counts as unchanged.
    if ((station >= anfang && station <= ende)
        || m_notation.FormatStation(station) == m_notation.FormatStation(bisher))
        return QString();
    return QString::fromUtf8("Das Eingabefeld \"%1\" enthält die Station \"%2\", die außerhalb "
                             "der Bauleistung liegt!\nDie Bauleistung reicht von %3 bis %4.")
        .arg(feld, text, m_notation.FormatStation(m_bauleistung.Station_Anfang),
             m_notation.FormatStation(m_bauleistung.Station_Ende));
}
