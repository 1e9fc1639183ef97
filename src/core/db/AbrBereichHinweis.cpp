/*
 * Builds one warning about billing areas that took in measuring points, and shows it. Each area
 * line gives its point range, its stations and, when present, its client and cost centre, followed
 * by the points that came in. ZeigeBereichsHinweis reads the work item once and passes it down, so
 * every station is formatted by that record. Each area, client and point is read again from the
 * database as its text is built. The lists are capped at ten areas and five points per area; the
 * rest are only counted.
 */
#include "core/db/AbrBereichHinweis.h"

#include "core/db/CDb.h"
#include "core/db/lists/RecordListRows.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CBauleistung.h"
#include "core/model/NumberText.h"
#include "core/platform/MessageBox.h"

#include <QStringList>

namespace {

// More are counted, not named: the message must fit on the screen.
constexpr size_t kBereiche = 10;
constexpr size_t kPunkte = 5;

// "Messpunkte 1 - 3, Station 1 + 000 bis 1 + 050, Auftraggeber ...,
// Kostenstelle ...": the columns of the area list.
QString BereichText(CDb& db, const CBauleistung& bauleistung, const CAbrBereich& bereich)
{
    // The number range and the station span are always written; client and cost centre are added
    // only when they have non-blank text, so an area with neither gives just two parts.
    QStringList teile{QStringLiteral("Messpunkte ")
                          + AbrBereichNummernText(bereich.LfdNr_von, bereich.LfdNr_bis),
                      QStringLiteral("Station %1 bis %2")
                          .arg(bauleistung.FormatStation(bereich.Station_Anfang),
                               bauleistung.FormatStation(bereich.Station_Ende))};
    CAG ag;
    // A client that cannot be read, or whose first line is blank, is left out.
    if (db.GetAG(ag, bereich.Auftraggeber_ID) && !ag.AG1.trimmed().isEmpty())
        teile.append(QStringLiteral("Auftraggeber ") + ag.AG1.trimmed());
    if (!bereich.Kostenstelle.trimmed().isEmpty())
        teile.append(QStringLiteral("Kostenstelle ") + bereich.Kostenstelle.trimmed());
    return teile.join(QStringLiteral(", "));
}

// "3 (1 + 125 li)": a point by its number, station and position.
QString PunktText(CDb& db, const CBauleistung& bauleistung, float lfdNr)
{
    CMesspunkt punkt;
    punkt.Bauleistung_ID = bauleistung.Bauleistung_ID;
    punkt.LfdNr = lfdNr;
    const QString nummer = FormatFixed(lfdNr, 0);
    // Without a stored point only the number is shown, with no station or position.
    if (!db.GetMesspunkt(punkt))
        return nummer;
    QString ort = bauleistung.FormatStation(punkt.Station);
    if (!punkt.LZA.isEmpty())
        ort += u' ' + punkt.LZA;
    return QStringLiteral("%1 (%2)").arg(nummer, ort);
}

QString AufnahmeText(CDb& db, const CBauleistung& bauleistung, const BereichsAufnahme& aufnahme)
{
    CAbrBereich bereich;
    bereich.AbrBer_ID = aufnahme.abrBerId;
    // An area that can no longer be read yields an empty text, and the caller still adds its
    // blank-line separator.
    if (!db.GetAbrBereich(bereich))
        return QString();
    QStringList punkte;
    for (size_t i = 0; i < aufnahme.punkte.size() && i < kPunkte; ++i)
        punkte.append(PunktText(db, bauleistung, aufnahme.punkte[i]));
    // Example: seven points list the first five, then "und 2 weitere".
    if (aufnahme.punkte.size() > kPunkte)
        punkte.append(QStringLiteral("und %1 weitere").arg(aufnahme.punkte.size() - kPunkte));
    return BereichText(db, bauleistung, bereich) + QStringLiteral(":\ndazugekommen ")
           + punkte.join(QStringLiteral(", "));
}

} // namespace

void ZeigeBereichsHinweis(CDb& db, int32_t bauleistungId,
                          const std::vector<BereichsAufnahme>& aufnahmen)
{
    if (aufnahmen.empty())
        return;
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = bauleistungId;
    // The result is ignored, so a work item that cannot be read still gives a message, with
    // stations formatted by the record as it stands.
    db.GetBauleistung(bauleistung);
    QString text = QString::fromUtf8("Diese Abrechnungsbereiche umfassen jetzt Messpunkte, die "
                                     "vorher nicht zu ihnen gehörten:\n\n");
    for (size_t i = 0; i < aufnahmen.size() && i < kBereiche; ++i)
        text += AufnahmeText(db, bauleistung, aufnahmen[i]) + QStringLiteral("\n\n");
    // Example: with twelve areas, ten are written out and the text adds "und 2 weitere Bereiche".
    if (aufnahmen.size() > kBereiche)
        text += QStringLiteral("und %1 weitere Bereiche\n\n").arg(aufnahmen.size() - kBereiche);
    text += QString::fromUtf8("Die Messpunkte stehen jetzt in einer anderen Reihenfolge. Bitte "
                              "die Bereiche in der Auswertung unter \"Auswahl eines "
                              "Abrechnungsbereichs...\" prüfen.");
    ShowMessage(text, MsgIcon::Exclamation);
}
