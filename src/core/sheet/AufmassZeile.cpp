#include "core/sheet/AufmassZeile.h"

#include "core/evaluation/CMessung.h"
#include "core/evaluation/LayerThickness.h"
#include "core/evaluation/Messwert.h"
#include "core/model/Eingabezahl.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "core/platform/MessageBox.h"
#include "core/sheet/GridCells.h"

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
    bool entered = false;
    return ParseMesswert(text, entered);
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

// A typed number that no value cell may hold: the grid keeps it as typed,
// so that the store names it instead of a rewritten figure.
bool IsTooLarge(QStringView text)
{
    const std::optional<double> value = ParseNumber(text);
    return value && !IsStorableValue(*value);
}

// The number of a row as the user counts the rows.
QString RowNumber(int row)
{
    return QString::number(row - AufmassSpalte::kKopfzeilen + 1);
}

const QString kNichtGespeichert = QString::fromUtf8("\nDas Aufmaßblatt wurde nicht gespeichert.");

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
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        shown[static_cast<size_t>(i)] = &CachedValue(SeriesValue(messung, i));
        anyShown = anyShown || !shown[static_cast<size_t>(i)]->text.isEmpty();
    }
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        const ValueShown& value = *shown[static_cast<size_t>(i)];
        GridCell& cell = cells[static_cast<size_t>(kWert1 + i)];
        cell.text = value.text;
        // A value the text cannot give back (more decimals, another negative
        // number) stays as stored while the cell is not changed.
        if (!anyShown || !value.exact)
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
        SeriesValue(messung, i) = ParseMesswert(text, entered);
    }
    // Five untouched stored values: the stored measurement, shown or not.
    entered = entered || untouched == CAufmassblatt::kSeries;
    return entered && !IsObjectRow(grid, row);
}

std::optional<AufmassZeile::Ablehnung> AufmassZeile::CheckRow(const GridAccess& grid,
                                                              int row) const
{
    const QString station = ResolveStationText(grid, row);
    const Eingabezahl gelesen = LeseStation(station, QString());
    if (!gelesen.Gelesen()) {
        QString meldung;
        if (station.isEmpty())
            meldung = QString::fromUtf8("Zeile %1 hat keine Station!").arg(RowNumber(row));
        else if (gelesen.fehler == Eingabezahl::Fehler::KeineZahl)
            meldung = QString::fromUtf8("Zeile %1: \"%2\" ist keine gültige Station!")
                          .arg(RowNumber(row), station);
        else
            meldung = QString::fromUtf8("Zeile %1: Die Station \"%2\" ist ungültig!\n%3")
                          .arg(RowNumber(row), station, gelesen.meldung);
        return Ablehnung{row, kStation, meldung + kNichtGespeichert};
    }
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        const QString& text = grid.GetItemText(row, kWert1 + i);
        const QString& stored = grid.GetItemStoredText(row, kWert1 + i);
        std::optional<double> value;
        if (!stored.isEmpty() && text == CachedValueText(stored.toFloat()))
            value = stored.toFloat();
        else if (text.isEmpty() || text == QLatin1String("#"))
            continue;
        else
            value = ParseNumber(text);
        if (value && IsStorableValue(*value))
            continue;
        const QString wo = QString::fromUtf8("Zeile %1 (Station %2, %3): Der Messwert \"%4\" ")
                               .arg(RowNumber(row), station, grid.GetItemText(row, kLage), text);
        const QString meldung =
            value ? wo + QString::fromUtf8("ist zu groß!\nMesswerte müssen kleiner als 1.000 cm sein.")
                  : wo + QString::fromUtf8("ist keine Zahl!");
        return Ablehnung{row, kWert1 + i, meldung + kNichtGespeichert};
    }
    return std::nullopt;
}

bool AufmassZeile::CollectRows(const GridAccess& grid, std::vector<CMessung>& zeilen,
                               Ablehnung& fehler) const
{
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) {
        CMessung messung;
        if (grid.IsRowPlanned(row) || !GetRowMessung(grid, row, messung))
            continue;
        if (std::optional<Ablehnung> ablehnung = CheckRow(grid, row)) {
            fehler = std::move(*ablehnung);
            ShowMessage(fehler.meldung, MsgIcon::Exclamation);
            return false;
        }
        zeilen.push_back(std::move(messung));
    }
    return true;
}

void AufmassZeile::RecalcRow(GridAccess& grid, int row) const
{
    CMessung messung;
    GetRowMessung(grid, row, messung);
    const bool outside = m_k.IsOutside(messung.m_fStation);
    grid.SetItemMarked(row, kStation, outside && !grid.GetItemText(row, kStation).isEmpty());
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        const float value = SeriesValue(messung, i);
        const QString stored = grid.GetItemStoredText(row, kWert1 + i);
        const QString text = grid.GetItemText(row, kWert1 + i);
        if (!stored.isEmpty() && text != ValueText(stored.toFloat()))
            grid.SetItemStoredText(row, kWert1 + i, QString());
        if (!IsTooLarge(text))
            grid.SetItemTextMarked(row, kWert1 + i, CachedValueText(value));
    }
    WriteComputed(grid, row, messung);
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
