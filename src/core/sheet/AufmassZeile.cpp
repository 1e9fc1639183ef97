#include "core/sheet/AufmassZeile.h"

#include "core/evaluation/CMessung.h"
#include "core/evaluation/LayerThickness.h"
#include "core/evaluation/Messwert.h"
#include "core/model/CKonvert.h"
#include "core/model/Eingabezahl.h"
#include "core/model/LeererName.h"
#include "core/model/MesspunktData.h"
#include "core/model/Messsystematik.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "core/model/Windows1252.h"
#include "core/platform/MessageBox.h"
#include "core/sheet/GridCells.h"
#include "core/sheet/MesswertZelle.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cmath>

using namespace AufmassSpalte;

namespace {

float& SeriesValue(Messung_Data& messung, int series)
{
    switch (series) {
    case 0: return messung.Schicht1;
    case 1: return messung.Schicht2;
    case 2: return messung.Schicht3;
    case 3: return messung.Schicht4;
    default: return messung.Schicht5;
    }
}

float SeriesValue(const Messung_Data& messung, int series)
{
    const std::array<float, 5> values{messung.Schicht1, messung.Schicht2, messung.Schicht3,
                                      messung.Schicht4, messung.Schicht5};
    return values[static_cast<size_t>(series)];
}

// The value a shown text gives when it is read back ("," and "." both read).
float ReadBack(const QString& text)
{
    return MesswertZelle::Lies(text).wert;
}

QString ExactText(float value)
{
    return QString::number(static_cast<double>(value), 'g', 9);
}

// A stored or typed value the sheet can hold: missing (-1), or finite and
// below 1,000 cm (a negative one counts as 0).
bool IsStorableValue(double value)
{
    return std::isfinite(value) && value < kDickeGrenze;
}

// The row has a number in its "Nr." column (a stored measurement after the
// load, every row after a row command).
bool HasShownNumber(const GridAccess& grid, int row)
{
    return !grid.GetItemText(row, kNr).isEmpty();
}

// Where a refusal stands, as the user sees the row: by the number its "Nr."
// column shows, else as the row without one, and what it shows besides:
// "Zeile 8 (Station 0 + 040, mi)", "Die Zeile ohne Nr. (Station 0 + 040,
// mi)"; the parts the row lacks are left out.
QString RowPlace(const GridAccess& grid, int row, const QString& station, const QString& lage)
{
    QString wo = HasShownNumber(grid, row) ? QStringLiteral("Zeile ") + grid.GetItemText(row, kNr)
                                           : QStringLiteral("Die Zeile ohne Nr.");
    QStringList shown;
    if (!station.isEmpty())
        shown.append(QStringLiteral("Station ") + station);
    if (!lage.isEmpty())
        shown.append(lage);
    if (!shown.isEmpty())
        wo += QStringLiteral(" (") + shown.join(QStringLiteral(", ")) + QLatin1Char(')');
    return wo;
}

// A row whose station is refused: a numbered row by its number, a row
// without one by its position.
QString StationRowPlace(const GridAccess& grid, int row, const QString& lage)
{
    return RowPlace(grid, row, QString(), HasShownNumber(grid, row) ? QString() : lage);
}

// Why a position cannot be stored, with the positions the scheme offers (a
// scheme without text holds one empty position).
QString PositionRefusal(const LZAList& lza, const QString& lage)
{
    const QString fehlt =
        QString::fromUtf8("Die Lage zur Achse \"%1\" gibt es in der Bauleistung nicht!\n").arg(lage);
    QStringList lagen = lza;
    lagen.removeAll(QString());
    if (lagen.isEmpty())
        return fehlt + QString::fromUtf8("Die Bauleistung hat keine Lagen zur Achse: bitte die "
                                         "Zeile ohne Lage zur Achse eintragen.");
    return fehlt + QString::fromUtf8("Bitte eine Lage zur Achse aus der Liste wählen (%1).")
                       .arg(lagen.join(QStringLiteral(" ; ")));
}

// The heading of series `series` as the grid shows it over its values.
QString SeriesHeading(const CAufmassblatt& blatt, int series)
{
    const QString name = GetMesssystematikName(blatt.GetMessType(series));
    return name.isEmpty() ? QStringLiteral("Messwert %1").arg(series + 1) : name;
}

// Why a value text cannot be stored.
QString ValueRefusal(MesswertZelle::Art art, const QString& text)
{
    const QString wert = QString::fromUtf8("Der Messwert \"%1\" ").arg(text);
    switch (art) {
    case MesswertZelle::Art::ZuGross:
        return wert + QString::fromUtf8("ist zu groß!\nMesswerte müssen kleiner als 1.000 cm sein.");
    case MesswertZelle::Art::Negativ:
        return wert + QString::fromUtf8("ist negativ!\nMesswerte müssen mindestens 0 und kleiner "
                                        "als 1.000 cm sein.");
    default:
        return wert + QString::fromUtf8("ist keine Zahl!\nBitte eine Zahl kleiner als 1.000 cm "
                                        "oder '#' für einen fehlenden Messwert eintragen.");
    }
}

// A running number as the "Nr." cell keeps it; whole numbers, which nearly
// every row holds, without the locale machinery of QString::toFloat.
std::optional<float> ReadNumber(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (text.size() <= 7) {
        int32_t whole = 0;
        bool digits = true;
        for (const QChar c : text) {
            digits = digits && c >= u'0' && c <= u'9';
            whole = whole * 10 + (c.unicode() - u'0');
        }
        if (digits)
            return static_cast<float>(whole);
    }
    bool ok = false;
    const float lfdNr = text.toFloat(&ok);
    if (!ok)
        return std::nullopt;
    return lfdNr;
}

const QString kNichtGespeichert = QString::fromUtf8("\nDas Aufmaßblatt wurde nicht gespeichert.");
const QString kSpalteBemerkungen = QStringLiteral("Bemerkungen");

} // namespace

QString AufmassZeile::ValueText(float value)
{
    return ToLocaleDecimal(FormatThickness(value));
}

size_t AufmassZeile::BitsHash::operator()(float value) const
{
    return std::hash<uint32_t>()(std::bit_cast<uint32_t>(value == 0.0f ? 0.0f : value));
}

size_t AufmassZeile::BitsHash::operator()(double value) const
{
    const auto bits = std::bit_cast<uint64_t>(value == 0.0 ? 0.0 : value);
    return std::hash<uint64_t>()(bits ^ (bits >> 32));
}

const AufmassZeile::ValueShown& AufmassZeile::CachedValue(float value) const
{
    const auto [it, added] = m_valueTexts.try_emplace(value);
    if (added) {
        it->second.text = ValueText(value);
        it->second.exact = ReadBack(it->second.text) == value;
    }
    return it->second;
}

float AufmassZeile::ParseStation(const QString& text) const
{
    if (text != m_strLetzteStation || m_strLetzteStation.isNull()) {
        m_strLetzteStation = text;
        m_fLetzteStation = m_k.notation.ParseStation(text);
    }
    return m_fLetzteStation;
}

const QString& AufmassZeile::CachedThicknessText(double thickness) const
{
    const auto [it, added] = m_thicknessTexts.try_emplace(thickness);
    if (added)
        it->second = ToLocaleDecimal(FormatThickness(thickness));
    return it->second;
}

bool AufmassZeile::IsObjectRow(const GridAccess& grid, int row)
{
    return grid.GetItemStoredText(row, kNr) == kObjektMarke;
}

void AufmassZeile::MarkLoadedNumber(GridCell& nr, float lfdNr)
{
    // The shown text, where it reads back as the number, is shared.
    nr.stored = ReadNumber(nr.text) == lfdNr ? nr.text : ExactText(lfdNr);
}

std::optional<float> AufmassZeile::LoadedNumber(const GridAccess& grid, int row)
{
    return ReadNumber(grid.GetItemStoredText(row, kNr));
}

std::optional<float> AufmassZeile::InsertedPointNumber(const GridAccess& grid, int row)
{
    const std::optional<float> lfdNr = LoadedNumber(grid, row);
    if (!lfdNr || !IsInsertedPoint(*lfdNr))
        return std::nullopt;
    return lfdNr;
}

GridRow AufmassZeile::NewRowAt(const GridCells& cells, int row, bool copy)
{
    GridRow inserted = cells.EmptyRow();
    if (row >= cells.GetRowCount())
        return inserted;
    for (int column = 1; column < cells.GetColumnCount(); ++column) {
        const GridCell& below = cells.Cell(row, column);
        GridCell& cell = inserted[static_cast<size_t>(column)];
        cell.readOnly = below.readOnly;
        // A mark belongs to a text: an empty row shows none.
        if (copy) {
            cell.text = below.text;
            cell.stored = below.stored;
            cell.marked = below.marked;
        }
    }
    if (copy && InsertedPointNumber(cells, row))
        inserted[kNr].stored = cells.Cell(row, kNr).stored;
    return inserted;
}

void AufmassZeile::SetStoredNumbers(GridAccess& grid, const std::vector<int>& rows,
                                    const std::vector<CMessung>& zeilen,
                                    const std::vector<float>& nummern)
{
    size_t i = 0;
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) {
        if (i < rows.size() && rows[i] == row && i < zeilen.size() && i < nummern.size()) {
            if (zeilen[i].m_geladenAls != nummern[i])
                grid.SetItemStoredText(row, kNr, ExactText(nummern[i]));
            ++i;
        } else if (!grid.IsRowPlanned(row) && !IsObjectRow(grid, row)
                   && !grid.GetItemStoredText(row, kNr).isEmpty()) {
            // Its point is gone: the number may be another point's now.
            grid.SetItemStoredText(row, kNr, QString());
        }
    }
}

bool AufmassZeile::IsEmptied(const GridAccess& grid, int row)
{
    if (!grid.GetItemText(row, kStation).isEmpty()
        || !IstLeererName(grid.GetItemText(row, kBemerkungen)))
        return false;
    for (int i = 0; i < CAufmassblatt::kSeries; ++i)
        if (!grid.GetItemText(row, kWert1 + i).isEmpty())
            return false;
    return true;
}

QString AufmassZeile::ResolveStationText(const GridAccess& grid, int row)
{
    const QString& own = grid.GetItemText(row, kStation);
    if (!own.isEmpty() && own != kDitto)
        return own;
    for (int above = row - 1; above >= 0; --above) {
        const QString& text = grid.GetItemText(above, kStation);
        if (text.isEmpty())
            break;
        if (text != kDitto)
            return text;
    }
    return grid.GetItemStoredText(row, kStation);
}

void AufmassZeile::WriteValues(std::span<GridCell> cells, const CMessung& messung) const
{
    std::array<const ValueShown*, CAufmassblatt::kSeries> shown{};
    bool anyShown = false;
    const bool eingefuegt = IsInsertedPoint(messung.LfdNr);
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        shown[static_cast<size_t>(i)] = &CachedValue(SeriesValue(messung, i));
        anyShown = anyShown || !shown[static_cast<size_t>(i)]->text.isEmpty();
    }
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        const ValueShown& value = *shown[static_cast<size_t>(i)];
        GridCell& cell = cells[static_cast<size_t>(kWert1 + i)];
        cell.text = value.text;
        cell.marked = !IsStorableValue(SeriesValue(messung, i));
        // A value the text cannot give back (more decimals, another negative
        // number) stays as stored while the cell is not changed.
        if (!anyShown || !value.exact || eingefuegt)
            cell.stored = ExactText(SeriesValue(messung, i));
    }
    ComputedTexts computed = ComputeThicknessTexts(messung);
    for (size_t i = 0; i < computed.size(); ++i)
        cells[kFS + i].text = std::move(computed[i]);
}

bool AufmassZeile::GetRowMessung(const GridAccess& grid, int row, CMessung& messung) const
{
    const QString station = ResolveStationText(grid, row);
    messung.m_strLZA = grid.GetItemText(row, kLage);
    messung.m_nLZAIndex = static_cast<int>(m_k.lza.indexOf(messung.m_strLZA));
    messung.m_fStation = ParseStation(station);
    messung.Bemerkungen = grid.GetItemText(row, kBemerkungen);
    bool entered = false;
    bool typed = false;
    int untouched = 0;
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        const QString& text = grid.GetItemText(row, kWert1 + i);
        const QString& stored = grid.GetItemStoredText(row, kWert1 + i);
        if (!stored.isEmpty() && text == CachedValueText(stored.toFloat())) {
            SeriesValue(messung, i) = stored.toFloat();
            entered = entered || !text.isEmpty();
            ++untouched;
            continue;
        }
        SeriesValue(messung, i) = MesswertZelle::Lies(text).wert;
        typed = typed || !text.isEmpty();
    }
    // Five untouched stored values: the stored measurement, shown or not;
    // but a row the user emptied (station, values and remark) is none, also
    // where such values stay hidden in it, as in an inserted point's.
    entered = (entered || typed || untouched == CAufmassblatt::kSeries)
              && !IsEmptied(grid, row);
    messung.LfdNr = 0;
    messung.m_geladenAls = LoadedNumber(grid, row);
    if (const std::optional<float> lfdNr = messung.m_geladenAls;
        lfdNr && IsInsertedPoint(*lfdNr) && !typed) {
        messung.LfdNr = *lfdNr;
        entered = entered || !IstLeererName(messung.Bemerkungen);
    }
    return entered && !IsObjectRow(grid, row);
}

std::optional<AufmassZeile::Ablehnung> AufmassZeile::CheckRow(const GridAccess& grid, int row,
                                                              bool eingefuegt) const
{
    const QString station = ResolveStationText(grid, row);
    const QString& lage = grid.GetItemText(row, kLage);
    const Eingabezahl gelesen = LeseStation(station, QString(), m_k.notation.IsProfilNr());
    if (!gelesen.Gelesen()) {
        const QString wo = StationRowPlace(grid, row, lage);
        QString meldung;
        if (station.isEmpty())
            meldung = QString::fromUtf8("%1 hat keine Station!").arg(wo);
        else if (gelesen.fehler == Eingabezahl::Fehler::KeineZahl)
            meldung = QString::fromUtf8("%1: \"%2\" ist keine gültige Station!").arg(wo, station);
        else
            meldung = QString::fromUtf8("%1: Die Station \"%2\" ist ungültig!\n%3")
                          .arg(wo, station, gelesen.meldung);
        return Ablehnung{row, kStation, meldung + kNichtGespeichert};
    }
    // A measurement belongs to a position wherever the scheme has any; an
    // inserted point is a remark and keeps the one it has.
    if (lage.isEmpty() && !m_k.lza.isEmpty() && !eingefuegt)
        return Ablehnung{row, kLage,
                         RowPlace(grid, row, station, lage)
                             + QString::fromUtf8(": Die Zeile hat Messwerte, aber keine Lage zur "
                                                 "Achse!\nBitte eine Lage zur Achse wählen.")
                             + kNichtGespeichert};
    if (!IsStorablePosition(grid, row))
        return Ablehnung{row, kLage,
                         RowPlace(grid, row, station, lage)
                             + QString::fromUtf8(", Spalte \"Lage zur Achse\": ")
                             + PositionRefusal(m_k.lza, lage) + kNichtGespeichert};
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        const QString& text = grid.GetItemText(row, kWert1 + i);
        const MesswertZelle::Art art = ValueArt(grid, row, i);
        if (MesswertZelle::Lesbar(art))
            continue;
        const QString meldung = RowPlace(grid, row, station, lage)
                                + QString::fromUtf8(", Spalte \"%1\": ").arg(SeriesHeading(m_k.blatt, i))
                                + ValueRefusal(art, text);
        return Ablehnung{row, kWert1 + i, meldung + kNichtGespeichert};
    }
    if (const QString& bemerkung = grid.GetItemText(row, kBemerkungen); FremdesZeichen(bemerkung))
        return Ablehnung{row, kBemerkungen,
                         RowPlace(grid, row, station, lage) + QStringLiteral(": ")
                             + FremdesZeichenMeldung(kSpalteBemerkungen, bemerkung) + kNichtGespeichert};
    return std::nullopt;
}

std::optional<AufmassZeile::Ablehnung> AufmassZeile::CheckRemarkWithoutValue(const GridAccess& grid,
                                                                             int row) const
{
    const QString& bemerkung = grid.GetItemText(row, kBemerkungen);
    if (IsObjectRow(grid, row) || IstLeererName(bemerkung))
        return std::nullopt;
    // Storing the row would add a measuring point and renumber the points
    // after it, which billing areas refer to: the user decides.
    return Ablehnung{row, kBemerkungen,
                     RowPlace(grid, row, ResolveStationText(grid, row), grid.GetItemText(row, kLage))
                         + QString::fromUtf8(": Die Zeile hat eine Bemerkung, aber keinen Messwert!\n"
                                             "Bitte einen Messwert oder '#' für einen fehlenden "
                                             "Messwert eintragen oder die Bemerkung löschen.")
                         + kNichtGespeichert};
}

MesswertZelle::Art AufmassZeile::ValueArt(const GridAccess& grid, int row, int series) const
{
    const QString& text = grid.GetItemText(row, kWert1 + series);
    const QString& stored = grid.GetItemStoredText(row, kWert1 + series);
    if (stored.isEmpty() || text != CachedValueText(stored.toFloat()))
        return MesswertZelle::Lies(text).art;
    // An untouched stored value: what the database holds.
    const float value = stored.toFloat();
    if (!IsStorableValue(value))
        return MesswertZelle::Art::ZuGross;
    return value == -1.0f ? MesswertZelle::Art::Fehlt : MesswertZelle::Art::Zahl;
}

bool AufmassZeile::CollectRows(const GridAccess& grid, std::vector<CMessung>& zeilen,
                               Ablehnung& fehler, std::vector<int>* gridRows) const
{
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) {
        CMessung messung;
        if (grid.IsRowPlanned(row))
            continue;
        const bool isMessung = GetRowMessung(grid, row, messung);
        if (std::optional<Ablehnung> ablehnung =
                isMessung ? CheckRow(grid, row, IsInsertedPoint(messung.LfdNr))
                          : CheckRemarkWithoutValue(grid, row)) {
            fehler = std::move(*ablehnung);
            ShowMessage(fehler.meldung, MsgIcon::Exclamation);
            return false;
        }
        if (!isMessung)
            continue;
        zeilen.push_back(std::move(messung));
        if (gridRows)
            gridRows->push_back(row);
    }
    return true;
}

bool AufmassZeile::IsStorablePosition(const GridAccess& grid, int row) const
{
    const QString& lage = grid.GetItemText(row, kLage);
    return lage.isEmpty() || m_k.lza.contains(lage) || lage == grid.GetItemStoredText(row, kLage);
}

void AufmassZeile::ReadPosition(GridAccess& grid, int row) const
{
    const QString lage = grid.GetItemText(row, kLage);
    // The position the row was loaded with stays as stored.
    if (!lage.isEmpty() && lage != grid.GetItemStoredText(row, kLage))
        if (const std::optional<QString> schema = m_k.SchemePosition(lage))
            grid.SetItemTextMarked(row, kLage, *schema);
    grid.SetItemMarked(row, kLage, !IsStorablePosition(grid, row));
}

void AufmassZeile::ShowKeptStation(GridAccess& grid, int row) const
{
    const QString text = grid.GetItemText(row, kStation);
    if (text.isEmpty() || text == kDitto || m_k.notation.IsProfilNr())
        return;
    const Eingabezahl station = LeseStation(text, QString());
    QString clean = text;
    CKonvert::CleanNumber(clean);
    const std::optional<Dezimal> getippt = Dezimal::AusTextGeprueft(clean);
    if (station.Gelesen() && getippt && !(*getippt == station.genau))
        grid.SetItemTextMarked(row, kStation, m_k.notation.FormatStation(static_cast<float>(station.wert)));
}

void AufmassZeile::RecalcRow(GridAccess& grid, int row) const
{
    ReadPosition(grid, row);
    ShowKeptStation(grid, row);
    CMessung messung;
    GetRowMessung(grid, row, messung);
    const bool outside = m_k.IsOutside(messung.m_fStation);
    grid.SetItemMarked(row, kStation, outside && !grid.GetItemText(row, kStation).isEmpty());
    bool readable = true;
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        const int column = kWert1 + i;
        const QString stored = grid.GetItemStoredText(row, column);
        const QString text = grid.GetItemText(row, column);
        if (!stored.isEmpty() && text != ValueText(stored.toFloat()))
            grid.SetItemStoredText(row, column, QString());
        const bool lesbar = MesswertZelle::Lesbar(ValueArt(grid, row, i));
        // A text that is no value stays as typed, marked, for the store to
        // refuse by name; a value is shown as it is stored.
        if (lesbar && grid.GetItemStoredText(row, column).isEmpty())
            grid.SetItemTextMarked(row, column, CachedValueText(SeriesValue(messung, i)));
        grid.SetItemMarked(row, column, !lesbar);
        readable = readable && lesbar;
    }
    // A remark the program's files cannot hold stays as typed, marked, for
    // the store to refuse by name.
    if (!IsObjectRow(grid, row))
        grid.SetItemMarked(row, kBemerkungen, FremdesZeichen(messung.Bemerkungen).has_value());
    if (readable) {
        WriteComputed(grid, row, messung);
        return;
    }
    // No thickness from a row whose values are not all known.
    for (int column = kFS; column <= kDS; ++column)
        grid.SetItemTextMarked(row, column, QString());
}

void AufmassZeile::WriteComputed(GridAccess& grid, int row, const CMessung& messung) const
{
    const ComputedTexts texts = ComputeThicknessTexts(messung);
    for (int i = 0; i < static_cast<int>(texts.size()); ++i)
        grid.SetItemTextMarked(row, kFS + i, texts[static_cast<size_t>(i)]);
}

AufmassZeile::ComputedTexts AufmassZeile::ComputeThicknessTexts(const CMessung& messung) const
{
    // Computed from the masks as stored, as the evaluation computes them; a
    // layer the work item lacks stays empty, also where a stored series
    // reaches down into it.
    const Aufmassblatt_Data& blatt = m_k.blatt;
    const CBauleistung& bl = m_k.bauleistung;
    const std::array<std::pair<int, bool>, 4> layers{{{kLayerFundationsschicht, bl.HasFundschicht()},
                                                      {kLayerTragschicht1, bl.HasTragschicht1()},
                                                      {kLayerTragschicht2, bl.HasTragschicht2()},
                                                      {kLayerBinderschicht, bl.HasBinderschicht()}}};
    ComputedTexts texts;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].second)
            texts[i] = CachedThicknessText(messung.GetThickness(layers[i].first, blatt));
    if (!bl.HasDeckschicht())
        return texts;
    // The surface course as CMessung::GetDeckschichtText gives it: a capped
    // value of a special evaluation shows its fixed text.
    const double deckschicht = messung.GetThickness(kLayerDeckschicht, blatt);
    const DeckschichtCap cap = FindDeckschichtCap(deckschicht, m_k.bauleistung.SpAuswertung,
                                                  m_k.bauleistung.Deckschicht_ID);
    texts[kDS - kFS] = cap.applies ? ToLocaleDecimal(cap.text) : CachedThicknessText(deckschicht);
    return texts;
}

void AufmassZeile::UpdateRowStates(GridAccess& grid, int row) const
{
    // The pattern gives the positions of the rows it wrote, whose station
    // cell carries the station's hidden text. A row it did not write (a
    // spare row at the end, a row a command left blank) and a row still
    // without a position take one the user picks from the scheme.
    const bool ohneMuster = grid.GetItemStoredText(row, kStation).isEmpty()
                            || grid.GetItemText(row, kLage).isEmpty();
    const Editable editable = EditableColumns(IsObjectRow(grid, row), ohneMuster);
    for (int column = kNr + 1; column < kAnzahl; ++column)
        grid.SetItemEditable(row, column, editable[static_cast<size_t>(column)]);
}

void AufmassZeile::ApplyEditable(std::span<GridCell> cells, const Editable& editable)
{
    for (size_t column = kNr + 1; column < editable.size(); ++column)
        cells[column].readOnly = !editable[column];
}

AufmassZeile::Editable AufmassZeile::EditableColumns(bool objectRow, bool ohneMuster) const
{
    Editable editable{};
    if (objectRow)
        return editable;
    editable[kStation] = true;
    editable[kBemerkungen] = true;
    editable[kLage] = ohneMuster;
    for (int i = 0; i < CAufmassblatt::kSeries; ++i)
        editable[static_cast<size_t>(kWert1 + i)] = m_k.blatt.ShowsSeries(m_k.bauleistung, i);
    return editable;
}
