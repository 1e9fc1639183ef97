#pragma once
// The number fields of the archive's record lines and the values each may
// hold: whole numbers within what their column stores, dates as 64-bit
// seconds of the years the date fields take, stations below 10,000 km in
// magnitude, thicknesses -1 or below 1,000 cm, running numbers within what
// the lists show, and the ranges the dialogs and editors allow (roughness
// depth, contract-section area, the regulations' tolerances, the deduction's
// prices and areas, the points' partial areas), a figure of a dialog's field
// as typing rounds it to the field's digits. The import checks every record
// line against them before it stores anything, so that no value is stored
// as something else (0, a clamp, infinity).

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

// Whether a record line of the section may have `count` fields: at most
// those of its layout. A shorter line is one of an earlier version; its
// missing fields read as empty texts and zeros (a work item of 168 fields
// or fewer is the earlier layout of a single base course).
bool IsFieldCountAllowed(ArchivFormat::Abschnitt abschnitt, int count);

// The first fault of a record line of the section: a field count its
// section does not allow, an empty id, or a number field whose value its
// column cannot hold, e.g. "Feld 3 (Schicht1): \"1e30\" ist weder -1 (nicht gemessen)
// noch eine Dicke von 0 bis unter 1.000 cm". None for a sound line.
std::optional<QString> PruefeZeile(ArchivFormat::Abschnitt abschnitt, const CCsvZeile& zeile);

} // namespace ArchivFelder
