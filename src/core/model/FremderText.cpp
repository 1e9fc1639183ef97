#include "core/model/FremderText.h"

#include "core/model/Windows1252.h"

QString FremderTextMeldung(const FremderText& fremd)
{
    return QString::fromUtf8("Die Datei wurde nicht geschrieben:\n"
                             "Ein gespeicherter Text enthält ein Zeichen,\n"
                             "das die Datei nicht aufnehmen kann.\n\n"
                             "Datensatz: %1\n"
                             "Feld: \"%2\"\n"
                             "Zeichen: %3\n\n"
                             "Bitte ersetzen Sie das Zeichen und versuchen Sie es erneut.")
        .arg(fremd.satz, fremd.feld, ZeichenBenennung(fremd.zeichen));
}
