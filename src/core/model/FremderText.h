#pragma once
// A stored text that a file of the program (Windows-1252) cannot hold, as
// the writer of that file finds it: the record and the field as the user
// knows them, and the first such character. The writer then writes nothing,
// so no character ever comes back from a file as "?".

#include <QString>

struct FremderText
{
    // "Messung Nr. 12 im Aufmaßblatt Nr. 2 der Bauleistung \"B 27\"".
    QString satz;
    // "Bemerkungen".
    QString feld;
    char32_t zeichen = 0;
};

// The one refusal of such a file, naming record, field and character.
QString FremderTextMeldung(const FremderText& fremd);
