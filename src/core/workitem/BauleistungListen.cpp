/*
 * Decides what the work-item dialog's lists offer, using the static mix tables, scheme strings and
 * the sheets of a work item. AngeboteneMischungen picks the mix table for the list and hands it to
 * Offer. Offer first checks whether the held mix locks the list and, if not, filters the rows with
 * IsOffered. IsSchemaSubset compares two scheme strings field by field. LeseGemesseneSchichten ORs
 * the layer bits of every sheet into five flags.
 */
#include "core/workitem/BauleistungListen.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/StringHelpers.h"
#include "core/model/mixes/CTable_Binderschicht.h"
#include "core/model/mixes/CTable_Deckschicht.h"
#include "core/model/mixes/CTable_Tragschicht.h"
#include "core/platform/DaoException.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool IsOneOf(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The mixes of the list's generation: upgraded work items chose from the
// first rows, newer ones from the rest.
bool IsOffered(MischungsListe liste, bool alt, int id)
{
    switch (liste) {
    case MischungsListe::Deckschicht:
        // With alt, ids 1 to 4 are offered; without it, every id except 1 to 4. So id 5 shows only
        // for newer work items and id 3 only for upgraded ones.
        return alt ? id <= 4 : !IsOneOf(id, {1, 2, 3, 4});
    case MischungsListe::Binderschicht:
        return alt ? id <= 2 : !IsOneOf(id, {1, 2});
    case MischungsListe::Tragschicht1:
        return alt ? id <= 2 : !IsOneOf(id, {1, 2, 8});
    case MischungsListe::Tragschicht2:
        // The second base-course list ignores alt: it always leaves out ids 1, 2 and 8 unless one
        // of them is the held mix.
        return !IsOneOf(id, {1, 2, 8});
    }
    return false;
}

template <class Rows>
std::vector<MischungsEintrag> Offer(const Rows& rows, MischungsListe liste, bool alt,
                                    bool gemessen, int aktuelleId)
{
    const auto held = std::find_if(rows.begin(), rows.end(),
                                   [&](const auto& row) { return row.id == aktuelleId; });
    // The list locks only when the held id is in the table. A binder mix whose table name is empty
    // does not lock the list, so the list offers its rows as if the layer were unmeasured.
    const bool locked = gemessen && held != rows.end()
                        && (liste != MischungsListe::Binderschicht || *held->name != '\0');
    std::vector<MischungsEintrag> entries;
    for (const auto& row : rows) {
        // Locked, the list keeps only the held row. Otherwise it keeps the generation's rows plus
        // the held one, and a held id that is not in the table adds nothing.
        const bool take = locked ? row.id == aktuelleId
                                 : IsOffered(liste, alt, row.id) || row.id == aktuelleId;
        if (take)
            entries.push_back({row.id, QString::fromLatin1(row.name)});
    }
    return entries;
}

QStringList SchemaFields(QString text)
{
    // Blanks are removed before splitting, so "A; B" and "A;B" give the same fields.
    text.remove(QLatin1Char(' '));
    return text.split(QLatin1Char(';'));
}

} // namespace

std::vector<MischungsEintrag> AngeboteneMischungen(MischungsListe liste, bool alt, bool gemessen,
                                                   int aktuelleId)
{
    switch (liste) {
    case MischungsListe::Deckschicht:
        return Offer(CTable_Deckschicht::kRows, liste, alt, gemessen, aktuelleId);
    case MischungsListe::Binderschicht:
        return Offer(CTable_Binderschicht::kRows, liste, alt, gemessen, aktuelleId);
    case MischungsListe::Tragschicht1:
    case MischungsListe::Tragschicht2:
        return Offer(CTable_Tragschicht::kRows, liste, alt, gemessen, aktuelleId);
    }
    return {};
}

bool IsSchemaSubset(const QString& aktuell, const QString& zeile)
{
    const QStringList current = SchemaFields(aktuell);
    const QStringList row = SchemaFields(zeile);
    // A current scheme with more fields fails at once. Duplicates in the current scheme each need
    // only one match: "A;A" against "A;B" gives true.
    if (current.size() > row.size())
        return false;
    return std::all_of(current.begin(), current.end(),
                       [&](const QString& field) { return row.contains(field); });
}

GemesseneSchichten LeseGemesseneSchichten(CDb& db, int32_t bauleistungId)
{
    // Layer bits in the order of the flags.
    constexpr int kBits[] = {1, 2, 8, 4, 16};
    GemesseneSchichten flags{};
    try {
        CTable_Aufmassblatt sheets(db.m_db);
        sheets.OpenForBauleistung(bauleistungId);
        for (; !sheets.IsEOF(); sheets.MoveNext()) {
            CAufmassblatt blatt;
            static_cast<Aufmassblatt_Data&>(blatt) = sheets.m_Row;
            for (size_t i = 0; i < flags.size(); ++i)
                flags[i] = flags[i] || blatt.MeasuresLayer(kBits[i]);
        }
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return {};
    }
    return flags;
}
