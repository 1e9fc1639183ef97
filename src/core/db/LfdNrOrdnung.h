#pragma once
// The one order of the running numbers of a work item. Its measurements,
// with their points, are numbered 1, 2, ... without a gap: sheet after
// sheet in the order the evaluation reads the sheets (by id), inside a
// sheet along the road as the sheet opens (MessungenNachStation over the
// positions of the work item's scheme). An inserted point (a number with a
// fraction: a remark an older version put between two points) stays after
// the row before it and lies strictly between the numbers before and after
// it, inside its own sheet's block. It keeps its number while that lies
// there, else its fraction after the row before it; where neither fits,
// the inserted points of that gap get new numbers of a few binary digits,
// which every later move by whole numbers keeps exact and apart.
//
// So the numbers are a function of what the work item holds: whatever
// store, import or delete came before, a sheet stored again unchanged keeps
// every number.

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class LZAList;

// One row as the order sees it.
struct OrdnungsZeile
{
    float station = 0.0f; // km; one that is no number comes first
    int lzaIndex = -1;    // the position's place in the scheme; -1 when it lacks it
    // The number the row had; an inserted point's is the one it keeps.
    float eigene = 0.0f;
    bool eingefuegt = false;

    // The row at the station and position (a name of the scheme
    // `positionen`) that had the number `eigene`.
    static OrdnungsZeile An(float station, const QString& lza, const LZAList& positionen,
                            float eigene);
};

// The rows of one sheet, given in the order they stand (the grid's, or the
// stored order), in the order they are numbered: every row but an inserted
// point along the road, each followed by the inserted points that follow it
// where they stand; inserted points before the first such row stay first.
std::vector<size_t> Strassenfolge(const std::vector<OrdnungsZeile>& zeilen, bool absteigend);

// Numbers for the inserted points of one gap, from below `unten` to above
// `oben` (the whole number after them), given the numbers they had in
// their order: those numbers while they lie strictly between the two and
// ascend; else the same fractions after oben - 1; else the first numbers of
// as few binary digits as hold them all. Nothing when no float numbers
// between the two hold them all apart.
std::optional<std::vector<float>> EingefuegteNummern(float unten, float oben,
                                                     const std::vector<float>& eigene);

// Hands out the numbers of a work item, sheet after sheet in the
// evaluation's order.
class LfdNrVergabe
{
public:
    // The numbers of one sheet's rows, given in their Strassenfolge. Nothing
    // when the inserted points of a gap find no numbers apart; `fehlt` then
    // names the first of them.
    std::optional<std::vector<float>> Blatt(const std::vector<OrdnungsZeile>& folge,
                                            size_t* fehlt = nullptr);

private:
    // Numbers the inserted points `offen` (indexes into folge) in the gap
    // before the next whole number; false when they find no numbers apart.
    bool Schliesse(const std::vector<OrdnungsZeile>& folge, std::vector<size_t>& offen,
                   std::vector<float>& nummern);

    float m_fNaechste = 1.0f; // the next whole number
    float m_fLetzte = 0.0f;   // the number handed out last
};
