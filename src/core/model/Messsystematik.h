#pragma once
// Names of the measuring systematics: which layers a measured series covers,
// given as its layer mask (surface 1, binder 2, base course 1 4, base course
// 2 8, foundation 16).

#include <QString>

#include <span>

struct Messsystematik
{
    const char* name;
    int mask;
};

// The 19 systematics in the order the sheet's choice lists show them, from
// "nicht gemessen" (0) to "FS" (16).
std::span<const Messsystematik> GetMesssystematiken();

// The name of the systematics with exactly this mask ("DS+BS" for 3,
// "nicht gemessen" for 0); the empty text for a mask no systematics has.
QString GetMesssystematikName(int mask);
