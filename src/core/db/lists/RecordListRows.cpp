/*
 * Builds the column tables and the rows of the project, measurement-sheet, billing-area and object
 * lists. Each reader walks its records once and makes one ListRow per record. Its cell texts and
 * numeric keys sit at the same column positions, with 0 as the key where a column sorts by text or
 * not at all, so SortedRowOrder can reorder the rows later without another query. Project rows
 * come from one prepared SELECT. Sheets and billing areas come from recordsets filtered by work
 * item, and objects from CDb's object list. Dates go through Date, so the shown day and its sort
 * key always agree.
 */
#include "core/db/lists/RecordListRows.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_AbrBer.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/model/CAG.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CAN.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CKonvert.h"
#include "core/model/NumberText.h"
#include "core/platform/DaoStatement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// Ids and running numbers as the lists have always shown them, padded to three places.
QString NumberText(int value)
{
    // Example: 7 becomes "  7". rightJustified does not cut wider values by default, so 1234 stays
    // "1234".
    return QString::number(value).rightJustified(3, QLatin1Char(' '));
}

// A date cell: the local day as text, its Julian day number as the key.
struct DateCell
{
    QString text;
    double key;
};

// The key is the Julian day of the local day, so two times on the same day compare equal and keep
// their order in the stable sort.
DateCell Date(qint64 seconds)
{
    const QDate day = CKonvert::LocalDay(seconds);
    return {CKonvert::DateText(day), static_cast<double>(day.toJulianDay())};
}

} // namespace

// ---- projects ----

std::vector<ListColumn> BaumassnahmeColumns()
{
    // Both date columns sort by their Julian-day keys, not by their texts, and the remarks column
    // does not sort.
    return {
        {QStringLiteral(" Nr"), kRight, 30, ListSortKey::Number},
        {QStringLiteral("Baumaßnahme"), kLeft, 200, ListSortKey::Text},
        {QStringLiteral("Erstellungsdatum"), kCentre, 100, ListSortKey::Number},
        {QStringLiteral("letzte Änderung"), kCentre, 100, ListSortKey::Number},
        {QStringLiteral("Bemerkungen"), kLeft, 400, ListSortKey::None},
    };
}

QString BaumassnahmeInfoText(const QString& ag1, const QString& an1, const QString& bemerkungen)
{
    QString info = QStringLiteral("AG: ") + ag1 + QStringLiteral("\r\nAN: ") + an1
                   + QStringLiteral("\r\n");
    if (!bemerkungen.isEmpty())
        info += QStringLiteral("\r\nBemerkungen:\r\n") + bemerkungen;
    return info;
}

BaumassnahmeRows ReadBaumassnahmeRows(CDb& db)
{
    // The column indices 0 to 6 used below follow this select list, so a change to its order must
    // change every ColumnInt64 and ColumnText index.
    DaoStatement select(db.m_db.Handle(),
                        QStringLiteral("SELECT Baumassnahme_ID, Name, angelegt_am, geaendert_am, "
                                       "Bemerkungen, Auftraggeber_ID, Auftragnehmer_ID "
                                       "FROM Baumassnahme ORDER BY Baumassnahme_ID"),
                        "ListBM::Fill");
    BaumassnahmeRows result;
    while (select.Step()) {
        const int id = static_cast<int>(select.ColumnInt64(0));
        const QString bemerkungen = select.ColumnText(4);
        const DateCell angelegt = Date(select.ColumnInt64(2));
        const DateCell geaendert = Date(select.ColumnInt64(3));
        ListRow row;
        row.id = id;
        row.texts = {NumberText(id), select.ColumnText(1), angelegt.text, geaendert.text,
                     SingleLine(bemerkungen)};
        // Key positions 1 and 4 stay 0 because the name sorts by text and the remarks do not sort;
        // the positions must match texts.
        row.keys = {static_cast<double>(id), 0, angelegt.key, geaendert.key, 0};
        if (id == db.m_nBaumassnahmeID) {
            // rows.size() before the push_back below is the index this row will get.
            result.currentRow = static_cast<int>(result.rows.size());
            CAG ag;
            CAN an;
            // Client and contractor are looked up only for the row of the current project, with
            // their stored ids narrowed to int16_t.
            db.GetAG(ag, static_cast<int16_t>(select.ColumnInt64(5)));
            db.GetAN(an, static_cast<int16_t>(select.ColumnInt64(6)));
            // The info text gets the raw remarks with their line breaks, unlike the SingleLine
            // cell.
            result.info = BaumassnahmeInfoText(ag.AG1, an.AN1, bemerkungen);
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

// ---- measurement sheets ----

std::vector<ListColumn> AufmassblattColumns()
{
    // Only Nr, the two stations and Datum sort. The creation and change columns are None, so their
    // keys stay 0.
    return {
        {QStringLiteral(" Nr"), kRight, 46, ListSortKey::Number},
        {QStringLiteral("Station von"), kCentre, 110, ListSortKey::Number},
        {QStringLiteral("Station bis"), kCentre, 110, ListSortKey::Number},
        {QStringLiteral("Eingaben"), kLeft, 200, ListSortKey::None},
        {QStringLiteral("Ort"), kLeft, 120, ListSortKey::None},
        {QStringLiteral("Datum"), kCentre, 103, ListSortKey::Number},
        {QStringLiteral("Angelegt am"), kCentre, 103, ListSortKey::None},
        {QStringLiteral("Letzte Änderung"), kCentre, 140, ListSortKey::None},
        {QStringLiteral("Bemerkungen"), kLeft, 400, ListSortKey::None},
    };
}

namespace {

// The measuring-systematics names of the five series, each followed by a blank.
QString EingabenText(const CAufmassblatt& blatt)
{
    // Series with an empty name are skipped; for example, two named series give "x y " with a
    // trailing blank.
    QString text;
    for (int series = 0; series < CAufmassblatt::kSeries; ++series) {
        const QString name = blatt.GetMessTypeName(series);
        if (!name.isEmpty())
            text += name + QLatin1Char(' ');
    }
    return text;
}

void AddMeasuredLayers(const CBauleistung& bauleistung, const CAufmassblatt& blatt,
                       MeasuredLayers& measured)
{
    // Each flag is ORed, so once one sheet sets it, later sheets cannot clear it. The masks pair 1
    // with DS, 2 with BS, 8 with TS2, 4 with TS1 and 16 with FS.
    measured.DS = measured.DS || (bauleistung.HasDeckschicht() && blatt.MeasuresLayer(1));
    measured.BS = measured.BS || (bauleistung.HasBinderschicht() && blatt.MeasuresLayer(2));
    measured.TS2 = measured.TS2 || (bauleistung.HasTragschicht2() && blatt.MeasuresLayer(8));
    measured.TS1 = measured.TS1 || (bauleistung.HasTragschicht1() && blatt.MeasuresLayer(4));
    measured.FS = measured.FS || (bauleistung.HasFundschicht() && blatt.MeasuresLayer(16));
}

} // namespace

AufmassblattRows ReadAufmassblattRows(CDb& db, int32_t bauleistungId)
{
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = bauleistungId;
    // The work item is read once before the loop, so every sheet's stations are formatted in the
    // same notation.
    db.GetBauleistung(bauleistung);

    AufmassblattRows result;
    CTable_Aufmassblatt rs(db.m_db);
    rs.OpenForBauleistung(bauleistungId);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAufmassblatt blatt;
        // Only the Aufmassblatt_Data part of blatt is overwritten from the current row.
        static_cast<Aufmassblatt_Data&>(blatt) = rs.m_Row;
        // Only aufgestellt_am gets a sort key; angelegt_am and geaendert_am are shown as text
        // only.
        const DateCell datum = Date(blatt.aufgestellt_am);
        ListRow row;
        row.id = blatt.Aufmassblatt_ID;
        row.texts = {NumberText(blatt.LfdNr),
                     bauleistung.FormatStation(blatt.Station_Anfang),
                     bauleistung.FormatStation(blatt.Station_Ende),
                     EingabenText(blatt),
                     blatt.Ort,
                     datum.text,
                     CKonvert::TimeToDateText(blatt.angelegt_am),
                     CKonvert::TimeToDateText(blatt.geaendert_am),
                     SingleLine(blatt.Bemerkungen)};
        // The stations are keyed by their raw values, so they sort numerically and not by their
        // formatted text.
        row.keys = {static_cast<double>(blatt.LfdNr), blatt.Station_Anfang, blatt.Station_Ende,
                    0, 0, datum.key, 0, 0, 0};
        // measured gathers over all sheets, so it stays all false when the work item has no
        // sheets.
        AddMeasuredLayers(bauleistung, blatt, result.measured);
        result.rows.push_back(std::move(row));
    }
    return result;
}

// ---- billing areas ----

QString AbrBereichNummernText(float von, float bis)
{
    // An area whose points are all gone says so rather than "0 - 0".
    if (!CAbrBereich::HatPunkte(von, bis))
        return QStringLiteral("keine");
    // Nummern gives the lowest and highest running number. ReadAbrBerRows keys the column by the
    // same first value, so text and key agree.
    const auto [unten, oben] = CAbrBereich::Nummern(von, bis);
    return QStringLiteral("%1 - %2").arg(unten).arg(oben);
}

std::vector<ListColumn> AbrBerColumns(int rowCount)
{
    // Example: with 7 rows the last two columns get 167 and 161 pixels; with 6 or fewer rows each
    // gets 172.
    const bool scrolls = rowCount > 6;
    return {
        {QStringLiteral("LfdNr"), kCentre, 50, ListSortKey::Number},
        {QStringLiteral("von Station"), kCentre, 100, ListSortKey::Number},
        {QStringLiteral("bis Statión"), kCentre, 100, ListSortKey::Number},
        {QStringLiteral("Auftraggeber"), kLeft, scrolls ? 167 : 172, ListSortKey::Text},
        {QStringLiteral("Kostenstelle"), kLeft, scrolls ? 161 : 172, ListSortKey::Text},
    };
}

std::vector<ListRow> ReadAbrBerRows(CDb& db, int32_t bauleistungId)
{
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = bauleistungId;
    db.GetBauleistung(bauleistung);

    std::vector<ListRow> rows;
    CTable_AbrBer rs(db.m_db);
    // Only the areas of this work item, in AbrBer_ID order.
    rs.OpenDynaset("Bauleistung_ID = ?", {bauleistungId}, "AbrBer_ID");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAG ag;
        // One client lookup per area, for the AG1 text of the "Auftraggeber" cell.
        db.GetAG(ag, rs.Auftraggeber_ID);
        // The lower number is taken as the sort key even when the cell shows "keine".
        const int von = CAbrBereich::Nummern(rs.LfdNr_von, rs.LfdNr_bis).first;
        ListRow row;
        row.id = rs.AbrBer_ID;
        const QString lfdNr = AbrBereichNummernText(rs.LfdNr_von, rs.LfdNr_bis);
        row.texts = {lfdNr,
                     bauleistung.FormatStation(rs.Station_Anfang),
                     bauleistung.FormatStation(rs.Station_Ende), ag.AG1, rs.Kostenstelle};
        // Client and cost-centre keys stay 0 because those columns sort by Text.
        row.keys = {static_cast<double>(von), rs.Station_Anfang, rs.Station_Ende, 0, 0};
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---- objects ----

std::vector<ListColumn> ObjektColumns(int rowCount)
{
    // Both station columns share this width: 60 pixels with more than 6 rows, otherwise 68.
    const int stationWidth = rowCount > 6 ? 60 : 68;
    return {
        {QStringLiteral("Name"), kLeft, 145, ListSortKey::None},
        {QStringLiteral("Anfang"), kCentre, stationWidth, ListSortKey::Number},
        {QStringLiteral("Ende"), kCentre, stationWidth, ListSortKey::None},
        {QStringLiteral("Messw. erf."), kCentre, 66, ListSortKey::None},
    };
}

std::vector<ListRow> ObjektRows(const CDb& db, bool profilNr, bool plusNotation)
{
    std::vector<ListRow> rows;
    const int count = db.GetObjektCount();
    // The count is read once, and the vector is sized for it up front.
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        CBLObjekt objekt;
        db.GetObjektAt(i, objekt);
        ListRow row;
        // The row id is the object's LfdNr, not a database id.
        row.id = objekt.LfdNr;
        row.texts = {objekt.Name,
                     CBauleistung::FormatStation(objekt.Station_Anfang, profilNr, plusNotation),
                     CBauleistung::FormatStation(objekt.Station_Ende, profilNr, plusNotation),
                     objekt.Messwerte_erfassen ? QStringLiteral("ja") : QStringLiteral("nein")};
        // Only position 1 carries a key, because "Anfang" is the only column here that sorts.
        row.keys = {0, objekt.Station_Anfang, 0, 0};
        rows.push_back(std::move(row));
    }
    return rows;
}
