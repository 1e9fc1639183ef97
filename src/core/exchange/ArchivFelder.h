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

// Whether a record line of the section may have `count` fields: at most
// those of its layout. A shorter line is one of an earlier version; its
// missing fields read as empty texts and zeros (a work item of 168 fields
// or fewer is the earlier layout of a single base course).
bool IsFieldCountAllowed(ArchivFormat::Abschnitt abschnitt, int count);

// A fault of a record line, e.g. "Feld 3 (Schicht1): \"1e30\" ist weder -1
// (nicht gemessen) noch eine Dicke von 0 bis unter 1.000 cm".
struct Feldfehler
{
    QString text;
    // A number its field does not take (outside its range), not a line
    // the file cannot hold as it stands (damaged).
    bool ausserhalb = false;
};

// The first fault of a record line of the section: a field count its
// section does not allow, an empty id, or a number field whose value its
// column cannot hold. None for a sound line.
std::optional<Feldfehler> PruefeZeile(ArchivFormat::Abschnitt abschnitt, const CCsvZeile& zeile);

// The target thickness of field `index` (24 to 27, 173, 174) of a work-item
// line as the import stores it: the figure typing keeps of the digits
// written (one decimal); 0 or less is none (0), as the work-item dialog
// shows it, and so is what the target of a layer the work item lacks holds
// when it is no figure the field takes (older versions kept anything
// there). A field PruefeZeile refuses reads as its leading number.
float Solldicke(const CCsvZeile& zeile, int index);

} // namespace ArchivFelder
