#pragma once
// What the lists of the work-item dialog offer: the mixes a layer list
// shows (a measured layer keeps its mix), the position schemes an edited
// work item may change to, and which layers the sheets of a work item
// measure. No widgets: the dialog fills its lists from these.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CDb;

// The four mix lists of the work-item dialog.
enum class MischungsListe { Deckschicht, Binderschicht, Tragschicht1, Tragschicht2 };

struct MischungsEintrag
{
    int id;
    QString name;
    bool operator==(const MischungsEintrag&) const = default;
};

// Layer-measured flags in the order the dialog keeps them: surface course,
// binder course, base course 2, base course 1, foundation layer.
using GemesseneSchichten = std::array<bool, 5>;
enum GemesseneSchicht { kGemessenDS = 0, kGemessenBS, kGemessenTS2, kGemessenTS1, kGemessenFS };

// The entries of a mix list in table order. A measured layer offers only
// the mix it holds (when the table has it; a binder mix also needs a name).
// Otherwise the list offers the mixes of the work item's generation (`alt`:
// an upgraded work item) and, beyond them, the mix it holds, so that
// confirming the dialog never drops a mix the list would hide.
std::vector<MischungsEintrag> AngeboteneMischungen(MischungsListe liste, bool alt, bool gemessen,
                                                   int aktuelleId);

// True when every position of the current scheme occurs in the row's
// scheme: blanks removed, split at ";", exact comparison, and the current
// scheme has no more positions than the row.
bool IsSchemaSubset(const QString& aktuell, const QString& zeile);

// Which layers the sheets of the work item measure. All false after
// showing an engine failure.
GemesseneSchichten LeseGemesseneSchichten(CDb& db, int32_t bauleistungId);
