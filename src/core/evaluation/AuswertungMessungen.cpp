#include "core/evaluation/AuswertungMessungen.h"

#include "core/db/CDb.h"
#include "core/evaluation/CMessung.h"
#include "core/model/AufmassblattData.h"
#include "core/model/CBauleistung.h"
#include "core/platform/DaoCacheLimit.h"

namespace {

// Steps the walk over the points takes towards a running number before it
// searches for it instead: sheets whose numbers interleave cost a search
// each, never a walk over the other sheets' points.
constexpr int kSchritte = 8;

// The page cache while the measurements are read in order: the pages of the
// rows being read and the indexes above them, about 60 pages. Every page a
// larger cache takes is fresh memory, which costs more than reading a page
// again.
constexpr int kLeseCacheKibibytes = 256;

// The most rows reserved by the table's highest row number: a million rows
// are about 110 MB of address space, which a system that commits memory up
// front must also grant. Beyond it the measurements are counted.
constexpr int64_t kHoechsteReservierung = 1'000'000;

// Columns of the measurement query.
enum MessungSpalte : int {
    kRowid,
    kLfdNr,
    kBemerkungen,
    kSchicht1,
    kHoehe3 = kSchicht1 + 5,
    kLageZurAchse = kHoehe3 + 5,
};

// Whether a series of the sheet reaches the layer; a layer none reaches has
// no thickness (0), whatever the values.
bool Misst(const Aufmassblatt_Data& sheet, int layerBit)
{
    const unsigned masken = sheet.MessType1 | sheet.MessType2 | sheet.MessType3 | sheet.MessType4 | sheet.MessType5;
    return (masken & static_cast<unsigned>(layerBit)) != 0;
}

// The value of series `serie` (0 to 4) of the measurement the query stands
// on; a series the sheet does not use (mask 0) reaches no layer, so its
// value is never looked at and not read.
float SerienWert(const DaoStatement& query, uint8_t maske, int serie)
{
    return maske == 0 ? 0.0f : query.ColumnFloat(kSchicht1 + serie);
}

// The sheets of the work item in id order, with the masks their thicknesses
// are computed with.
std::vector<Aufmassblatt_Data> ReadSheetMasks(CDb& db, int32_t bauleistungID)
{
    DaoStatement query(db.m_db.Handle(),
                       QStringLiteral("SELECT Aufmassblatt_ID, MessType1, MessType2, MessType3, MessType4, "
                                      "MessType5 FROM Aufmassblatt WHERE Bauleistung_ID = ?1 "
                                      "ORDER BY Aufmassblatt_ID"),
                       "AuswertungMessungen");
    query.Bind(1, bauleistungID);
    std::vector<Aufmassblatt_Data> sheets;
    while (query.Step()) {
        Aufmassblatt_Data& sheet = sheets.emplace_back();
        sheet.Aufmassblatt_ID = static_cast<int32_t>(query.ColumnInt64(0));
        sheet.Bauleistung_ID = bauleistungID;
        sheet.MessType1 = static_cast<uint8_t>(query.ColumnInt64(1));
        sheet.MessType2 = static_cast<uint8_t>(query.ColumnInt64(2));
        sheet.MessType3 = static_cast<uint8_t>(query.ColumnInt64(3));
        sheet.MessType4 = static_cast<uint8_t>(query.ColumnInt64(4));
        sheet.MessType5 = static_cast<uint8_t>(query.ColumnInt64(5));
    }
    return sheets;
}

} // namespace

AuswertungMessungen::AuswertungMessungen(CDb& db, const CBauleistung& bauleistung)
    : m_db(db), m_Bauleistung(bauleistung)
{
}

int AuswertungMessungen::Reservierung()
{
    // One step down the table's tree instead of a walk over every
    // measurement's index entry. A bound below the rows (numbers set by
    // hand) only lets the list grow; a bound far above them would reserve
    // more address space than a work item can fill.
    DaoStatement hoechste(m_db.m_db.Handle(), QStringLiteral("SELECT max(rowid) FROM Messung"),
                          "AuswertungMessungen");
    const int64_t bound = hoechste.Step() ? hoechste.ColumnInt64(0) : 0;
    if (bound >= 0 && bound <= kHoechsteReservierung)
        return static_cast<int>(bound);
    return Anzahl();
}

int AuswertungMessungen::Anzahl()
{
    DaoStatement query(m_db.m_db.Handle(),
                       QStringLiteral("SELECT COUNT(*) FROM Messung AS m JOIN Aufmassblatt AS a "
                                      "ON a.Aufmassblatt_ID = m.Aufmassblatt_ID WHERE a.Bauleistung_ID = ?1"),
                       "AuswertungMessungen");
    query.Bind(1, m_Bauleistung.Bauleistung_ID);
    return query.Step() ? static_cast<int>(query.ColumnInt64(0)) : 0;
}

void AuswertungMessungen::Lesen(const std::function<void(const AuswertungMessung&)>& messung)
{
    const DaoCacheLimit cache(m_db.m_db, kLeseCacheKibibytes);
    sqlite3* const handle = m_db.m_db.Handle();
    DaoStatement query(handle,
                       QStringLiteral("SELECT rowid, LfdNr, Bemerkungen, Schicht1, Schicht2, Schicht3, Schicht4, "
                                      "Schicht5, Hoehe3, HoeheDeckbuch, HoeheDecke, Hoehe4, Hoehe5, LageZurAchse "
                                      "FROM Messung WHERE Aufmassblatt_ID = ?1 ORDER BY LfdNr"),
                       "AuswertungMessungen");
    m_punkte = DaoStatement(handle,
                            QStringLiteral("SELECT LfdNr, Station, LZA FROM Messpunkt "
                                           "WHERE Bauleistung_ID = ?1 AND LfdNr >= ?2 ORDER BY LfdNr"),
                            "AuswertungMessungen");
    // Prepared when a running number stored as a text needs it: most work
    // items have none.
    m_punktZuZeile = DaoStatement();
    m_bPunkteGesucht = false;
    CMessung werte;
    AuswertungMessung m;
    for (const Aufmassblatt_Data& sheet : ReadSheetMasks(m_db, m_Bauleistung.Bauleistung_ID)) {
        DaoStatementRun run(query);
        query.Bind(1, sheet.Aufmassblatt_ID);
        m.aufmassblattID = sheet.Aufmassblatt_ID;
        while (query.Step()) {
            const double lfdNr = query.ColumnDouble(kLfdNr);
            m.lfdNr = static_cast<float>(lfdNr);
            const QByteArrayView bemerkung = query.ColumnUtf8(kBemerkungen);
            m.bemerkung = bemerkung.isEmpty() ? QString() : StoredText(bemerkung);
            werte.Schicht1 = SerienWert(query, sheet.MessType1, 0);
            werte.Schicht2 = SerienWert(query, sheet.MessType2, 1);
            werte.Schicht3 = SerienWert(query, sheet.MessType3, 2);
            werte.Schicht4 = SerienWert(query, sheet.MessType4, 3);
            werte.Schicht5 = SerienWert(query, sheet.MessType5, 4);
            for (int k = 0; k < 5; ++k)
                m.hoehe[static_cast<size_t>(k)] = query.ColumnDouble(kHoehe3 + k);
            m.lageZurAchse = static_cast<int32_t>(query.ColumnInt64(kLageZurAchse));
            LesePunkt(query, lfdNr, m);
            m.gekappt = false;
            m.deckschicht = Misst(sheet, kLayerDeckschicht)
                                ? werte.GetCappedDeckschicht(sheet, m_Bauleistung, m.gekappt)
                                : 0.0f;
            m.binderschicht = Misst(sheet, kLayerBinderschicht) ? werte.GetBinderschicht(sheet) : 0.0f;
            m.tragschicht1 = Misst(sheet, kLayerTragschicht1) ? werte.GetTragschicht1(sheet) : 0.0f;
            m.tragschicht2 = Misst(sheet, kLayerTragschicht2) ? werte.GetTragschicht2(sheet) : 0.0f;
            m.fundationsschicht =
                Misst(sheet, kLayerFundationsschicht) ? werte.GetFundationsschicht(sheet) : 0.0f;
            messung(m);
        }
    }
    m_punkte.Reset();
}

void AuswertungMessungen::LesePunkt(const DaoStatement& messung, double lfdNr, AuswertungMessung& m)
{
    // Without a point row the measurement has station 0 and no position.
    if (messung.ColumnIsNumber(kLfdNr)) {
        const bool gefunden = FindePunkt(lfdNr);
        m.station = gefunden ? m_punkte.ColumnFloat(1) : 0.0f;
        m.lza = m_Positionen.Of(gefunden ? m_punkte.ColumnUtf8(2) : QByteArrayView());
        return;
    }
    // A running number stored as a text finds its point as the engine
    // compares such values.
    if (!m_punktZuZeile.IsPrepared())
        m_punktZuZeile = DaoStatement(m_db.m_db.Handle(),
                                      QStringLiteral("SELECT p.Station, p.LZA FROM Messung AS m JOIN Messpunkt AS p "
                                                     "ON p.Bauleistung_ID = ?1 AND p.LfdNr = m.LfdNr "
                                                     "WHERE m.rowid = ?2"),
                                      "AuswertungMessungen");
    DaoStatementRun run(m_punktZuZeile);
    m_punktZuZeile.Bind(1, m_Bauleistung.Bauleistung_ID);
    m_punktZuZeile.Bind(2, messung.ColumnInt64(kRowid));
    const bool gefunden = m_punktZuZeile.Step();
    m.station = gefunden ? m_punktZuZeile.ColumnFloat(0) : 0.0f;
    m.lza = m_Positionen.Of(gefunden ? m_punktZuZeile.ColumnUtf8(1) : QByteArrayView());
}

bool AuswertungMessungen::FindePunkt(double lfdNr)
{
    // The walk stands on the first point at or after the number asked for
    // last; the numbers of a sheet only grow.
    if (!m_bPunkteGesucht || lfdNr < m_dGesucht) {
        SuchePunkt(lfdNr);
    } else {
        for (int schritt = 0; m_bPunkt && m_dPunktLfdNr < lfdNr; ++schritt) {
            if (schritt == kSchritte) {
                SuchePunkt(lfdNr);
                break;
            }
            NaechsterPunkt();
        }
    }
    m_dGesucht = lfdNr;
    return m_bPunkt && m_dPunktLfdNr == lfdNr;
}

void AuswertungMessungen::SuchePunkt(double ab)
{
    m_punkte.Reset();
    m_punkte.Bind(1, m_Bauleistung.Bauleistung_ID);
    m_punkte.Bind(2, ab);
    m_bPunkteGesucht = true;
    NaechsterPunkt();
}

void AuswertungMessungen::NaechsterPunkt()
{
    // Numbers stored as texts sort after every number: the walk ends there.
    m_bPunkt = m_punkte.Step() && m_punkte.ColumnIsNumber(0);
    m_dPunktLfdNr = m_bPunkt ? m_punkte.ColumnDouble(0) : 0.0;
}
