/*
 * Checks the text fields of an archive's record lines before import and refuses the first one
 * holding a character the program's files cannot hold. PruefeArchivTexte first scans every line
 * once and returns at once when none holds such a character. Otherwise it checks the project line,
 * then the record lines of the other sections in their written order. PruefeZeile parses a line
 * only after its own quick scan finds something, then walks the text fields that TextFelder lists
 * for its section. The first refusal names its line and field, both counted from 1.
 */
#include "core/exchange/ArchivTexte.h"

#include "core/exchange/ArchivFormat.h"
#include "core/model/CCsvZeile.h"
#include "core/model/StringHelpers.h"
#include "core/model/Windows1252.h"

#include <algorithm>
#include <vector>

using ArchivFormat::Abschnitt;

namespace {

// One checked text field: its index in the record line (from 0) and the name the refusal shows the
// user.
struct TextFeld
{
    int index;
    const char* name;
};

// The tables are statics built on the first call, so the returned reference stays valid for the
// program's run. Fields not listed, such as numbers and dates, are never checked.
const std::vector<TextFeld>& TextFelder(Abschnitt abschnitt)
{
    static const std::vector<TextFeld> kBaumassnahme = {
        {0, "Name der Baumaßnahme"},    {1, "Auftraggeber, Zeile 1"},  {2, "Auftraggeber, Zeile 2"},
        {3, "Auftragnehmer, Zeile 1"},  {4, "Auftragnehmer, Zeile 2"}, {5, "Kostenstelle"},
        {6, "Ordnungszahl 1"},          {7, "Ordnungszahl 2"},         {8, "Ordnungszahl 3"},
        {9, "Bemerkungen (intern)"},    {10, "Ordnungszahl 4"},        {11, "Ordnungszahl 5"},
        {12, "Auftraggeber, Zeile 3"},  {13, "Auftragnehmer, Zeile 3"},
    };
    // Built by a lambda so that the twelve compensation remarks are inserted between the fixed
    // entries under the same names the export's question uses.
    static const std::vector<TextFeld> kBauleistung = [] {
        std::vector<TextFeld> felder = {
            {1, "Name der Bauleistung"},
            {2, "Auftraggeber, Zeile 1"},
            {3, "Auftraggeber, Zeile 2"},
            {4, "Auftragnehmer, Zeile 1"},
            {5, "Auftragnehmer, Zeile 2"},
            {6, "Kostenstelle"},
            {7, "Ordnungszahl 1"},
            {8, "Ordnungszahl 2"},
            {9, "Ordnungszahl 3"},
            {10, "Schema \"Lage zur Achse\""},
            {11, "QS-Nr."},
            {21, "Deckschicht"},
            {22, "Binderschicht"},
            {23, "Tragschicht 1"},
            {32, "Gerätetyp"},
            {33, "Gegenpol"},
            {34, "Ort der Auswertung"},
            {36, "Bemerkungen"},
            {37, "Messmethode"},
            {41, "Ordnungszahl 4"},
            {42, "Ordnungszahl 5"},
            {47, "weitere Schicht 1"},
            {48, "weitere Schicht 2"},
            {55, "Ort der Ausgleichsberechnung"},
        };
        // The twelve names take fields 57 to 68 in turn, so the list continues at 69.
        int index = 57;
        for (const char* name : ArchivFormat::kAusgleichBemerkungen)
            felder.push_back({index++, name});
        felder.insert(felder.end(), {
                                        {69, "Auftraggeber, Zeile 3"},
                                        {70, "Auftragnehmer, Zeile 3"},
                                        {71, "Gerätename"},
                                        {72, "letzte Kalibrierung"},
                                        {73, "Info zum Gerätetyp"},
                                        {79, "ZTV T-StB, Vorschrift"},
                                        {80, "ZTV T-StB, Fassung"},
                                        {94, "ZTV Asphalt-StB, Vorschrift"},
                                        {95, "ZTV Asphalt-StB, Fassung"},
                                        {123, "TP D-StB, Vorschrift"},
                                        {124, "TP D-StB, Fassung"},
                                        {150, "Währung"},
                                        {171, "Tragschicht 2"},
                                        {172, "Fundationsschicht"},
                                    });
        return felder;
    }();
    static const std::vector<TextFeld> kObjekt = {{2, "Name des Objekts"}, {5, "Schema \"Lage zur Achse\""}};
    static const std::vector<TextFeld> kAbrBereich = {
        {1, "Auftraggeber, Zeile 1"}, {2, "Auftraggeber, Zeile 2"},   {3, "Auftragnehmer, Zeile 1"},
        {4, "Auftragnehmer, Zeile 2"}, {7, "Kostenstelle"},            {8, "Ordnungszahl 1"},
        {9, "Ordnungszahl 2"},        {10, "Ordnungszahl 3"},         {13, "Bemerkungen"},
        {14, "Auftraggeber, Zeile 3"}, {15, "Auftragnehmer, Zeile 3"},
    };
    static const std::vector<TextFeld> kMesspunkt = {{3, "Lage zur Achse"}, {9, "Bemerkungen"}};
    static const std::vector<TextFeld> kAufmassblatt = {
        {3, "Teilleistung 1"},     {4, "Teilleistung 2"},       {5, "Teilleistung 3"}, {8, "Ort"},
        {10, "Bemerkungen"},       {18, "Gerätetyp"},           {19, "Gerätename"},
        {20, "letzte Kalibrierung"}, {21, "Info zum Gerätetyp"}, {22, "Gegenpol 1"},
        {23, "Gegenpol 2"},        {24, "Gegenpol 3"},          {25, "Gegenpol 4"},    {26, "Gegenpol 5"},
    };
    static const std::vector<TextFeld> kMessung = {{5, "Bemerkungen"}};
    switch (abschnitt) {
    case Abschnitt::Baumassnahme: return kBaumassnahme;
    case Abschnitt::Bauleistungen: return kBauleistung;
    case Abschnitt::Objekte: return kObjekt;
    case Abschnitt::AbrBereiche: return kAbrBereich;
    case Abschnitt::Messpunkte: return kMesspunkt;
    case Abschnitt::Aufmassblaetter: return kAufmassblatt;
    case Abschnitt::Messungen: return kMessung;
    }
    // Only reached for a value outside the enumeration; it still returns a valid reference.
    return kMessung;
}

// The refusal of line `index` (from 0) of the section when one of its text
// fields holds such characters.
std::optional<QString> PruefeZeile(Abschnitt abschnitt, const QString& line, qsizetype index)
{
    // Most lines hold none: one scan of the line decides.
    if (!FremdesZeichen(line))
        return std::nullopt;
    // The character may lie in a field that is not listed, such as a numeric one. In that case no
    // field matches and the line passes.
    const CCsvZeile zeile(line);
    for (const TextFeld& feld : TextFelder(abschnitt)) {
        const std::vector<char32_t> zeichen = FremdeZeichen(zeile.GetRawField(feld.index));
        if (zeichen.empty())
            continue;
        // Both numbers count from 1, so field index 10 of a work item line is shown as "Feld 11".
        // The three texts go into one multi-argument arg call, so a "%" inside the quoted text is
        // not substituted again.
        return QString::fromUtf8("Ein Text der Importdatei kann nicht gespeichert werden (Zeile %1):\n"
                                 "Feld %2 (%3) \"%4\"\n%5\n\nEs wurde nichts importiert.")
            .arg(index + 1)
            .arg(feld.index + 1)
            .arg(QString::fromUtf8(feld.name), QuoteShort(zeile.GetField(feld.index)),
                 FremdeZeichenSatz(zeichen));
    }
    // The character found by the line scan lies outside every listed text field.
    return std::nullopt;
}

} // namespace

std::optional<QString> PruefeArchivTexte(const QStringList& lines)
{
    // Most files hold none: one scan of their lines decides.
    if (std::none_of(lines.begin(), lines.end(), [](const QString& line) { return FremdesZeichen(line).has_value(); }))
        return std::nullopt;
    // Only the project line of the Baumassnahme section is checked, and only when it has exactly
    // 20 fields. Otherwise it is skipped here.
    const qsizetype projekt = ArchivFormat::FindProjectLine(lines);
    if (projekt >= 0) {
        if (auto fehler = PruefeZeile(Abschnitt::Baumassnahme, lines.at(projekt), projekt))
            return fehler;
    }
    // Baumassnahme was handled above through its project line.
    for (const Abschnitt abschnitt : ArchivFormat::kAlleAbschnitte) {
        if (abschnitt == Abschnitt::Baumassnahme)
            continue;
        const ArchivFormat::Lage lage = ArchivFormat::Find(lines, abschnitt);
        // RecordCount is 0 for an absent or unclosed section, so such a section is not scanned.
        // For an absent one, FirstRecord is 0 and the loop is empty.
        for (qsizetype i = lage.FirstRecord(); i < lage.FirstRecord() + lage.RecordCount(); ++i) {
            if (auto fehler = PruefeZeile(abschnitt, lines.at(i), i))
                return fehler;
        }
    }
    return std::nullopt;
}
