/*
 * Holds a fixed table of the 19 systematics names with their layer masks. GetMesssystematiken
 * hands it out in list order, and GetMesssystematikName searches it.
 */
#include "core/model/Messsystematik.h"

#include <array>

namespace {

// Searched in this order; the first row with the mask wins.
constexpr std::array<Messsystematik, 19> kSystematiken{{
    {"nicht gemessen", 0},
    {"DS", 1},
    {"DS+BS", 3},
    {"DS+BS+TS2", 11},
    {"DS+BS+TS1", 7},
    {"DS+BS+TS2+TS1", 15},
    {"DS+BS+TS2+1+FS", 31},
    {"DS+TS2", 9},
    {"DS+TS2+TS1", 13},
    {"BS", 2},
    {"BS+TS2", 10},
    {"BS+TS2+TS1", 14},
    {"BS+TS2+TS1+FS", 30},
    {"TS2", 8},
    {"TS2+TS1", 12},
    {"TS2+TS1+FS", 28},
    {"TS1", 4},
    {"TS1+FS", 20},
    {"FS", 16},
}};

} // namespace

std::span<const Messsystematik> GetMesssystematiken()
{
    return kSystematiken;
}

QString GetMesssystematikName(int mask)
{
    // No two rows share a mask: 11 (1+2+8) gives "DS+BS+TS2", while 5 has no row and gives the
    // empty text.
    for (const Messsystematik& s : kSystematiken)
        if (s.mask == mask)
            return QString::fromLatin1(s.name);
    return QString();
}
