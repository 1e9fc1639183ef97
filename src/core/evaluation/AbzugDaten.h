#pragma once
// What the deduction pages read and write besides their own fields: the
// currencies to choose from, the defaults a new deduction record starts with,
// and writing the record together with the defaults (and points) it changes.

#include "core/model/CWaehrung.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class CAbzugsberechnung;
class CAuswertung;
class CDb;

// The currencies in table order; after an engine failure (shown) those read
// before it.
std::vector<CWaehrung> ReadWaehrungen(CDb& db);

// A record that is not stored yet takes the defaults: the mean-value and
// single-value choices, the computed-areas and package-price switches, and
// per slot the number of points with a value in the evaluation. Under the
// built-in ZTV Asphalt the binder course starts without a mean-value or a
// single-value deduction. Its prices and currency stay as the page shows them.
void ApplyAbzugDefaults(CDb& db, const CAuswertung& auswertung, CAbzugsberechnung& abzug);

// Runs writes (returning false on a failure, which they have shown) in one
// transaction. On failure nothing of them stays in the file, and the defaults
// the database object caches are set back to those of the file.
bool StoreAbzugTogether(CDb& db, const std::function<bool()>& writes);

// The typed offered prices of base course 1, base course 2, binder and
// surface course (blank = none), read exactly with two digits into the
// record. The first price that is no figure of 0 or more is refused through
// the message seam and its index returned, the record left as it was; -1
// once all are taken.
int TakeAbzugPreise(CAbzugsberechnung& abzug, const std::array<QString, 4>& preise);

// The typed total area and the total areas of base course 1, base course 2,
// binder course, surface course and "Decke" (blank = none), taken like the
// prices, each an area of 0 to below 10,000,000 m² as the lot area is: -1,
// or the index of the refused text (0 the total, 1 to 5 the layers), the
// record left as it was.
int TakeAbzugFlaechen(CAbzugsberechnung& abzug, const QString& gesamt,
                      const std::array<QString, 5>& flaechen);
