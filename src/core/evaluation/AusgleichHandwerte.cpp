/*
 * Builds the list of number fields for the compensation sheet's hand figures. Each text is paired
 * with the dialog's name for its field, the kSchichtdicke format and the work item member it goes
 * into, and TakeZahlfelder takes them all in one call.
 */
#include "core/evaluation/AusgleichHandwerte.h"

#include "core/model/CBauleistung.h"
#include "core/model/Eingabezahl.h"

#include <vector>

int TakeAusgleichHandwerte(const AusgleichTexte& texte, CBauleistung& bauleistung)
{
    CBauleistung& b = bauleistung;
    // Named as the dialog's rows and columns name them.
    const struct
    {
        const char* name;
        float* spalte;
    } felder[kAusgleichFelder] = {
        {"Abrechnungsdicke Deckschicht", &b.AD_Deckschicht},
        {"Abrechnungsdicke Binderschicht", &b.AD_Abi1},
        {"Abrechnungsdicke Tragschicht 2", &b.AD_Tragschicht2},
        {"Abrechnungsdicke Tragschicht 1", &b.AD_Tragschicht},
        {"Abrechnungsdicke Fundationsschicht", &b.AD_Fundchicht},
        {"Solldicke weitere Schicht 1", &b.Soll_OB1},
        {"Mittelwert weitere Schicht 1", &b.Ist_OB1},
        {"Abrechnungsdicke weitere Schicht 1", &b.AD_OB1},
        {"Solldicke weitere Schicht 2", &b.Soll_OB2},
        {"Mittelwert weitere Schicht 2", &b.Ist_OB2},
        {"Abrechnungsdicke weitere Schicht 2", &b.AD_OB2},
    };
    std::vector<Zahlfeld> zahlfelder;
    zahlfelder.reserve(kAusgleichFelder);
    // Row i pairs felder[i] with texte[i], so the table above must list the fields in
    // AusgleichFeld order; a swapped row would write one figure into another layer's member.
    for (int i = 0; i < kAusgleichFelder; ++i)
        zahlfelder.push_back({QString::fromUtf8(felder[i].name), texte[i], kSchichtdicke, felder[i].spalte});
    return TakeZahlfelder(zahlfelder);
}
