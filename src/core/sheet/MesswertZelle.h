#pragma once
// What a value cell of the measurement sheet holds, read strictly: empty
// (not measured, stored as 0), "#" (missing, -1), or a number from 0 to
// below 1,000 cm ("," or "." as the decimal point, blanks around it), cut to
// one decimal (4,56 is 4,5). Any other text is no value: the cell keeps it
// as typed and the sheet is not stored while it stands there.

#include <QStringView>

struct MesswertZelle
{
    enum class Art { Leer, Fehlt, Zahl, KeineZahl, Negativ, ZuGross };

    Art art = Art::Leer;
    float wert = 0.0f; // the value to store; 0 unless the text is readable

    // Empty, "#" or a number: something the sheet can store.
    static bool Lesbar(Art art) { return art == Art::Leer || art == Art::Fehlt || art == Art::Zahl; }

    static MesswertZelle Lies(QStringView text);
};
