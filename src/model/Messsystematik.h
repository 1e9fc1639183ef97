#pragma once
// Names of the measuring systematics: which layers a measured series covers,
// given as its layer mask (surface 1, binder 2, base course 1 4, base course
// 2 8, foundation 16).

#include <QString>

// The name of the systematics with exactly this mask ("DS+BS" for 3,
// "nicht gemessen" for 0); the empty text for a mask no systematics has.
QString GetMesssystematikName(int mask);
