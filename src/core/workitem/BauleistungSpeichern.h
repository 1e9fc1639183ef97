#pragma once
// Stores a checked work item together with the object list that the
// database object holds for it, as one change: all of it or nothing.

class CBauleistung;
class CDb;

// Adds a new work item (id -1; it gets its id and becomes the current work
// item) or writes an existing one, then replaces its [Objekt] rows by the
// object list and empties the list, in one transaction. A changed direction
// or scheme changes the order of its points along the road: they are
// numbered anew in the same transaction, and a billing area that takes in
// other points is named once it is kept. On failure (shown) nothing is
// stored: the record keeps its id, the database its current ids and the
// object list.
bool SpeichereBauleistung(CDb& db, CBauleistung& rec);
