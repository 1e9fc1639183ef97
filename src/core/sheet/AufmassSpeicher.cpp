#include "core/sheet/AufmassSpeicher.h"

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/db/LfdNrUmzug.h"
#include "core/db/TableRows.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/platform/Clock.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/MessageBox.h"
#include "core/sheet/AufmassZeilenplan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

auto Gespeichert(const Messung_Data& m)
{
    return std::tie(m.Bemerkungen, m.Schicht1, m.Schicht2, m.Schicht3, m.Schicht4, m.Schicht5,
                    m.HoeheDecke, m.HoeheDeckbuch, m.Hoehe3, m.Hoehe4, m.Hoehe5, m.LageZurAchse);
}

// The prepared writes of one store, each run once per row that needs it.
class ZeilenSchreiber
{
public:
    explicit ZeilenSchreiber(CDb& db)
        : m_handle(db.m_db.Handle())
        , m_updateMessung(Prepare("UPDATE \"Messung\" SET Bemerkungen = ?3, Schicht1 = ?4, "
                                  "Schicht2 = ?5, Schicht3 = ?6, Schicht4 = ?7, Schicht5 = ?8, "
                                  "HoeheDecke = ?9, HoeheDeckbuch = ?10, Hoehe3 = ?11, "
                                  "Hoehe4 = ?12, Hoehe5 = ?13, LageZurAchse = ?14 "
                                  "WHERE Aufmassblatt_ID = ?1 AND LfdNr = ?2"))
        , m_insertMessung(Prepare("INSERT INTO \"Messung\" (Aufmassblatt_ID, LfdNr, Bemerkungen, "
                                  "Schicht1, Schicht2, Schicht3, Schicht4, Schicht5, HoeheDecke, "
                                  "HoeheDeckbuch, Hoehe3, Hoehe4, Hoehe5, LageZurAchse) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                                  "?13, ?14)"))
        , m_updatePunkt(Prepare("UPDATE \"Messpunkt\" SET Station = ?3, LZA = ?4, Flaeche_BS = ?5, "
                                "Flaeche_Decke = ?6, Flaeche_DS = ?7, Flaeche_Gesamt = ?8, "
                                "Flaeche_TS = ?9, Flaeche_TS2 = ?10, Bemerkungen = ?11 "
                                "WHERE Bauleistung_ID = ?1 AND LfdNr = ?2"))
        , m_insertPunkt(Prepare("INSERT INTO \"Messpunkt\" (Bauleistung_ID, LfdNr, Station, LZA, "
                                "Flaeche_BS, Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, "
                                "Flaeche_TS, Flaeche_TS2, Bemerkungen) "
                                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"))
        , m_deleteMessung(Prepare("DELETE FROM \"Messung\" WHERE Aufmassblatt_ID = ?1 AND LfdNr = ?2"))
        // Only the sheet's own point: station and position say it is still there.
        , m_deletePunkt(Prepare("DELETE FROM \"Messpunkt\" WHERE Bauleistung_ID = ?1 AND LfdNr = ?2 "
                                "AND Station = ?3 AND LZA = ?4"))
    {
    }

    void WriteMessung(const Messung_Data& m, bool exists)
    {
        DaoStatement& stmt = exists ? m_updateMessung : m_insertMessung;
        DaoStatementRun run(stmt);
        const DaoValue values[] = {m.Aufmassblatt_ID, m.LfdNr, m.Bemerkungen, m.Schicht1,
                                   m.Schicht2, m.Schicht3, m.Schicht4, m.Schicht5,
                                   m.HoeheDecke, m.HoeheDeckbuch, m.Hoehe3, m.Hoehe4,
                                   m.Hoehe5, m.LageZurAchse};
        Run(stmt, values);
    }

    void WritePunkt(const Messpunkt_Data& p, bool exists)
    {
        DaoStatement& stmt = exists ? m_updatePunkt : m_insertPunkt;
        DaoStatementRun run(stmt);
        const DaoValue values[] = {p.Bauleistung_ID, p.LfdNr, p.Station, p.LZA,
                                   p.Flaeche_BS, p.Flaeche_Decke, p.Flaeche_DS,
                                   p.Flaeche_Gesamt, p.Flaeche_TS, p.Flaeche_TS2,
                                   p.Bemerkungen};
        Run(stmt, values);
    }

    void RemoveMessung(const Messung_Data& messung)
    {
        DaoStatementRun run(m_deleteMessung);
        const DaoValue values[] = {messung.Aufmassblatt_ID, messung.LfdNr};
        Run(m_deleteMessung, values);
    }

    // The point as read before the store, now at `lfdNr`.
    void RemovePunkt(const Messpunkt_Data& punkt, float lfdNr, int32_t bauleistungId)
    {
        DaoStatementRun run(m_deletePunkt);
        const DaoValue values[] = {bauleistungId, lfdNr, punkt.Station, punkt.LZA};
        Run(m_deletePunkt, values);
    }

private:
    DaoStatement Prepare(const char* sql)
    {
        return DaoStatement(m_handle, QString::fromLatin1(sql), "CViewAufmass2::WriteAufmassblatt");
    }

    template <size_t N> static void Run(DaoStatement& stmt, const DaoValue (&values)[N])
    {
        for (size_t i = 0; i < N; ++i)
            stmt.Bind(static_cast<int>(i) + 1, values[i]);
        stmt.Step();
    }

    sqlite3* m_handle;
    DaoStatement m_updateMessung;
    DaoStatement m_insertMessung;
    DaoStatement m_updatePunkt;
    DaoStatement m_insertPunkt;
    DaoStatement m_deleteMessung;
    DaoStatement m_deletePunkt;
};

// The sheet's stored measurements, each with its point from the loaded
// point list (the points as they were before the running numbers move).
std::vector<GespeicherteMessung> ReadGespeichert(CDb& db, int32_t aufmassblattId)
{
    DaoStatement query(db.m_db.Handle(),
                       QStringLiteral("SELECT Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, "
                                      "Schicht2, Schicht3, Schicht4, Schicht5, Hoehe3, "
                                      "HoeheDeckbuch, HoeheDecke, Hoehe4, Hoehe5, LageZurAchse "
                                      "FROM \"Messung\" WHERE Aufmassblatt_ID = ?1 ORDER BY LfdNr"),
                       "CViewAufmass2::WriteAufmassblatt");
    query.Bind(1, aufmassblattId);
    std::vector<GespeicherteMessung> gespeichert;
    while (query.Step()) {
        GespeicherteMessung alt;
        alt.messung = ReadMessungRow(query);
        CMesspunkt punkt;
        alt.hatPunkt = db.m_Messpunkte.FindByLfdNr(alt.messung.LfdNr, punkt, true);
        if (alt.hatPunkt)
            alt.punkt = punkt;
        gespeichert.push_back(std::move(alt));
    }
    return gespeichert;
}

// One of the sheet's stored measurements (in running-number order) has
// this number.
bool IsStored(const std::vector<GespeicherteMessung>& gespeichert, float lfdNr)
{
    const auto at = std::lower_bound(gespeichert.begin(), gespeichert.end(), lfdNr,
                                     [](const GespeicherteMessung& alt, float n) {
                                         return alt.messung.LfdNr < n;
                                     });
    return at != gespeichert.end() && at->messung.LfdNr == lfdNr;
}

// Row i of the block stands at the running number start + i; a number between
// whole numbers is no row's. -1 outside the block.
int RowOf(float lfdNr, float start, int count)
{
    const double offset = static_cast<double>(lfdNr) - start;
    if (offset < 0.0 || offset >= count || offset != std::floor(offset))
        return -1;
    return static_cast<int>(offset);
}

// For each row of the block, what stands at its running number; nullptr
// where nothing does.
template <class Rows, class Get>
auto ByRow(const Rows& rows, float start, int count, Get get)
{
    std::vector<decltype(&get(*rows.begin()))> at(static_cast<size_t>(count), nullptr);
    for (const auto& row : rows) {
        const int i = RowOf(get(row).LfdNr, start, count);
        if (i >= 0 && !at[static_cast<size_t>(i)])
            at[static_cast<size_t>(i)] = &get(row);
    }
    return at;
}

// What stands at an inserted point's number (few rows ask).
template <class Rows, class Get>
auto AtNumber(const Rows& rows, float lfdNr, Get get) -> decltype(&get(*rows.begin()))
{
    for (const auto& row : rows)
        if (get(row).LfdNr == lfdNr)
            return &get(row);
    return nullptr;
}

// The work item's points in that range as the database holds them now.
std::vector<Messpunkt_Data> ReadPunkte(CDb& db, int32_t bauleistungId, float start, int count)
{
    DaoStatement stmt(db.m_db.Handle(),
                      QStringLiteral("SELECT Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS, "
                                     "Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, Flaeche_TS, "
                                     "Flaeche_TS2, Bemerkungen FROM \"Messpunkt\" "
                                     "WHERE Bauleistung_ID = ?1 AND LfdNr >= ?2 AND LfdNr < ?3"),
                      "CViewAufmass2::WriteAufmassblatt");
    stmt.Bind(1, bauleistungId);
    stmt.Bind(2, start);
    stmt.Bind(3, static_cast<double>(start) + count);
    std::vector<Messpunkt_Data> points;
    while (stmt.Step())
        points.push_back(ReadMesspunktRow(stmt));
    return points;
}

} // namespace

AufmassSpeicher::AufmassSpeicher(CDb& db, int32_t bauleistungId)
    : m_db(db), m_nBauleistungID(bauleistungId)
{
}

bool AufmassSpeicher::Store(CAufmassblatt& blatt, bool neu, const std::vector<CMessung>& zeilen,
                            std::vector<float>* nummern)
{
    // Pre-filled rows, printouts and the evaluation all run from start to end.
    if (blatt.Station_Anfang > blatt.Station_Ende) {
        ShowMessage(QString::fromUtf8("Station-Anfang darf nicht größer als Station-Ende sein!\n"),
                    MsgIcon::Exclamation);
        return false;
    }
    CAufmassblatt geschrieben = blatt;
    std::vector<float> vergeben;
    if (!RunInTransaction(m_db, [&] { return Write(geschrieben, neu, zeilen, vergeben); })) {
        ShowMessage(QString::fromUtf8("Das Aufmaßblatt konnte nicht bearbeitet werden!"),
                    MsgIcon::Exclamation);
        return false;
    }
    blatt = geschrieben;
    m_db.m_nAufmassblattID = blatt.Aufmassblatt_ID;
    if (nummern)
        *nummern = std::move(vergeben);
    return true;
}

bool AufmassSpeicher::Write(CAufmassblatt& blatt, bool neu, const std::vector<CMessung>& zeilen,
                            std::vector<float>& nummern)
{
    if (neu) {
        blatt.GetSortPosition(m_db, m_nBauleistungID);
        blatt.Aufmassblatt_ID = -1;
        if (!m_db.AddAufmassblatt(blatt))
            return false;
    } else if (!m_db.UpdateAufmassblatt(blatt, false)) {
        return false;
    }

    // What the sheet held is read before the running numbers move.
    if (!m_db.LoadMesspunkteForAufmassblatt(blatt))
        return false;
    const std::vector<GespeicherteMessung> gespeichert =
        ReadGespeichert(m_db, blatt.Aufmassblatt_ID);
    const int count = CountBlockRows(zeilen);
    LfdNrUmzug umzug;
    const float start = m_db.InsertLfdNr(m_nBauleistungID, blatt.Aufmassblatt_ID, count, &umzug);
    if (start < 0)
        return false;
    const bool moved = umzug.Shift() > 0.0f;

    // Numbered along the road in the work item's direction, as the sheet opens.
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = m_nBauleistungID;
    if (!m_db.GetBauleistung(bauleistung))
        return false;
    const Zeilenplan plan = PlanAufmassZeilen(blatt.Aufmassblatt_ID, m_nBauleistungID, start,
                                              bauleistung.IsFlag16(), zeilen, gespeichert);
    const auto messung = [](const GespeicherteMessung& alt) -> const Messung_Data& {
        return alt.messung;
    };
    const auto messungAn = ByRow(gespeichert, start, count, messung);
    // Moved, the points are read again (from the whole number before the
    // block, where an inserted point may stand); else the loaded list still
    // holds them as they are.
    const std::vector<Messpunkt_Data> gelesen =
        moved ? ReadPunkte(m_db, m_nBauleistungID, start - 1.0f, count + 1)
              : std::vector<Messpunkt_Data>();
    const auto punkt = [](const Messpunkt_Data& p) -> const Messpunkt_Data& { return p; };
    const auto punktAn = moved ? ByRow(gelesen, start, count, punkt)
                               : ByRow(m_db.m_Messpunkte, start, count, punkt);
    const auto punktBei = [&](float lfdNr) {
        return moved ? AtNumber(gelesen, lfdNr, punkt) : AtNumber(m_db.m_Messpunkte, lfdNr, punkt);
    };

    ZeilenSchreiber schreiber(m_db);
    bool changed = false;
    for (const GeplanteZeile& zeile : plan.zeilen) {
        const float lfdNr = zeile.messung.LfdNr;
        const int i = RowOf(lfdNr, start, count);
        const Messung_Data* alt =
            i >= 0 ? messungAn[static_cast<size_t>(i)] : AtNumber(gespeichert, lfdNr, messung);
        if (!alt || Gespeichert(*alt) != Gespeichert(zeile.messung)) {
            schreiber.WriteMessung(zeile.messung, alt != nullptr);
            changed = true;
        }
        const Messpunkt_Data* stored = i >= 0 ? punktAn[static_cast<size_t>(i)] : punktBei(lfdNr);
        if (!stored || !(*stored == zeile.punkt)) {
            schreiber.WritePunkt(zeile.punkt, stored != nullptr);
            changed = true;
        }
    }
    // What no planned row took over: the measurement where it is, its point
    // where the move put it (only while station and position say it is
    // still there).
    for (const GespeicherteMessung& alt : gespeichert) {
        if (!plan.HasNumber(alt.messung.LfdNr, start, count)) {
            schreiber.RemoveMessung(alt.messung);
            changed = true;
        }
        const float punktNr = umzug.Verschoben(alt.punkt.LfdNr);
        if (alt.hatPunkt && !plan.HasNumber(punktNr, start, count)) {
            schreiber.RemovePunkt(alt.punkt, punktNr, m_nBauleistungID);
            changed = true;
        }
    }

    // The billing areas follow their points: each row is the stored point it
    // was loaded as, a stored point no row is is gone. A store that writes
    // no point leaves every area as it is.
    if (moved || changed) {
        LfdNrUmzug::Blattpunkte blattpunkte;
        blattpunkte.reserve(zeilen.size() + gespeichert.size());
        for (size_t i = 0; i < zeilen.size(); ++i) {
            const std::optional<float>& geladen = zeilen[i].m_geladenAls;
            if (geladen && IsStored(gespeichert, *geladen))
                blattpunkte.emplace_back(*geladen, plan.zeilen[i].messung.LfdNr);
        }
        for (const GespeicherteMessung& alt : gespeichert)
            blattpunkte.emplace_back(alt.messung.LfdNr, std::nullopt);
        umzug.SetBlattpunkte(std::move(blattpunkte));
        if (!m_db.MoveAbrBereiche(m_nBauleistungID, umzug))
            return false;
    }

    nummern.clear();
    nummern.reserve(plan.zeilen.size());
    for (const GeplanteZeile& zeile : plan.zeilen)
        nummern.push_back(zeile.messung.LfdNr);
    if (!changed)
        return true;
    m_db.m_bModified = true;
    blatt.geaendert_am = CurrentTime();
    return m_db.UpdateAufmassblatt(blatt, true);
}
