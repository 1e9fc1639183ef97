#pragma once
// The one question before a file the user chose to save under replaces
// what stands there. Whether a file stands there is asked of the folder,
// not of the file: one the user may not read (write-only, no rights at
// all) or a link is replaced only after the same Yes.

#include <QString>

// True when the path may be written: nothing stands there, or a file does
// and the user said Yes to "Die Datei existiert bereits. Soll sie
// überschrieben werden?". False after No, and for a folder of that name,
// which no file may replace (refused with a message).
bool UeberschreibenErlaubt(const QString& pfad);
