#pragma once
// The number fields of the archive's record lines and the values each may
// hold: whole numbers within what their column stores, dates as 64-bit
// seconds of the years the date fields take, stations below 10,000 km in
// magnitude, thicknesses -1 or below 1,000 cm, running numbers within what
// the lists show, and the figures of the dialogs' and editors' fields
// (targets, roughness depth, contract-section area, the regulations'
// tolerances, the compensation's hand figures, the deduction's prices and
// areas, the points' partial areas) as typing reads them: the decimal
// written, rounded once to the field's digits, in the field's range. A
// field is one number; a number at its start with more behind it is none.
// The import checks every record line against them before it stores
// anything, so that no value is stored as something else (0, a clamp,
// infinity).

#include "core/exchange/ArchivFormat.h"

#include <QString>

#include <optional>

class CCsvZeile;

namespace ArchivFelder {

// The digits of the compensation's hand figures (billing thicknesses, the
// further layers) and of the deduction's prices and areas and the points'
// partial areas, as their fields keep them.
inline constexpr int kHandStellen = 2;
inline constexpr int kZahlStellen = 2;

// Whether a record line of the section may have `count` fields. In a file
// of the layout this version writes: those of its section; a shorter line
// has lost a field, and the fields behind it would be read one place early.
// In a file of an earlier version: at most those; a shorter line reads its
// missing fields as empty texts and zeros (a work item of 168 fields or
// fewer is the earlier layout of a single base course).
bool IsFieldCountAllowed(ArchivFormat::Abschnitt abschnitt, int count, ArchivFormat::Layout layout);

// A fault of a record line, e.g. "Feld 3 (Schicht1): \"1e30\" ist weder -1
// (nicht gemessen) noch eine Dicke von 0 bis unter 1.000 cm".
struct Feldfehler
{
    QString text;
    // A number its field does not take (outside its range), not a line
    // the file cannot hold as it stands (damaged).
    bool ausserhalb = false;
};

// The first fault of a record line of the section in a file of the
// layout: a field count the layout does not allow, an empty id, or a number
// field whose value its column cannot hold. None for a sound line.
std::optional<Feldfehler> PruefeZeile(ArchivFormat::Abschnitt abschnitt, const CCsvZeile& zeile,
                                      ArchivFormat::Layout layout);

// The target thickness of field `index` (24 to 27, 173, 174) of a work-item
// line as the import stores it. Of a layer the work item has: the figure
// typing keeps of the digits written (one decimal), 0 or less none (0), as
// the work-item dialog shows it. Of a layer it lacks (no window shows it;
// older versions kept anything there): that figure where typing takes it,
// otherwise the number the file holds, kept as a single. An empty field,
// and field 173 of the earlier layout, is 0. A field PruefeZeile refuses
// reads as its leading number.
float Solldicke(const CCsvZeile& zeile, int index);

} // namespace ArchivFelder
