/*
 * Checks the numbering of measuring points after a test step against rules I1 to I7 and I10.
 * NummernErwartung builds the expected content per remark: Anfangen seeds it from the state before
 * the step, then Gespeichert, Geloescht and Hinzugefuegt follow what the step did.
 * NummernRegeln::Pruefen gets the before and after states, that expectation and the messages the
 * step showed. It runs each rule, and every rule appends its findings as "rule: text" to the list
 * the caller passed in. The database is used only for the road order (I3) and for running the
 * evaluation (I5).
 */
#include "NummernRegeln.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAuswertung.h"
#include "core/evaluation/CMessung.h"
#include "core/model/CAbrBereich.h"
#include "core/model/Dezimal.h"
#include "core/model/LZAList.h"
#include "core/workitem/AbrBereichZeilen.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The message of I7, in one place: its first line and how it names an area.
const QString kBereichsMeldung = QString::fromUtf8(
    "Diese Abrechnungsbereiche umfassen jetzt Messpunkte, die vorher nicht zu ihnen gehörten:");

// Builds an area's name as the message writes it; BereichsName(3, 7) gives "Messpunkte 3 - 7", the
// same form the pattern in BereichsMeldungFehler reads back.
QString BereichsName(int von, int bis)
{
    return QStringLiteral("Messpunkte %1 - %2").arg(von).arg(bis);
}

// An area message is recognised only by its fixed first line, so the area names after it do not
// matter here.
bool IstBereichsMeldung(const QString& text)
{
    return text.startsWith(kBereichsMeldung);
}

// What is wrong with the messages of a step, given the areas (by their new
// whole bounds) that took in points they did not cover; empty when nothing.
QString BereichsMeldungFehler(const QStringList& texte,
                              const std::set<std::pair<int, int>>& erweitert)
{
    QStringList meldungen;
    for (const QString& text : texte)
        if (IstBereichsMeldung(text))
            meldungen.append(text);
    // If no area took in a point, any area message at all is wrong and all of them are quoted.
    if (erweitert.empty())
        return meldungen.isEmpty() ? QString()
                                   : QStringLiteral("no area took in a point, yet shown: ")
                                         + meldungen.join(QStringLiteral(" // "));
    QStringList erwartet;
    for (const auto& [von, bis] : erweitert)
        erwartet.append(BereichsName(von, bis));
    // Otherwise exactly one area message must appear, not one per area.
    if (meldungen.size() != 1)
        return QStringLiteral("%1 area messages shown, expected one naming %2")
            .arg(meldungen.size())
            .arg(erwartet.join(QStringLiteral(", ")));
    // The message must name exactly the extended areas, no more and no fewer; with erweitert
    // {(1,4),(6,9)}, a message naming only "Messpunkte 1 - 4" is a finding. A name repeated in the
    // message collapses in the set.
    std::set<std::pair<int, int>> genannt;
    static const QRegularExpression name(QStringLiteral("Messpunkte (\\d+) - (\\d+)"));
    for (const QRegularExpressionMatch& m : name.globalMatch(meldungen.front()))
        genannt.insert({m.captured(1).toInt(), m.captured(2).toInt()});
    if (genannt != erweitert)
        return QStringLiteral("the message names other areas than %1: %2")
            .arg(erwartet.join(QStringLiteral(", ")), meldungen.front());
    return QString();
}

// Drops the number and the remark, so a measurement that was only renumbered still compares equal
// to its expected content.
NummernInhalt InhaltVon(const NummernPunkt& p)
{
    return NummernInhalt{p.blatt, p.station, p.lza, p.werte};
}

QString InhaltText(const NummernInhalt& i)
{
    return QStringLiteral("sheet %1, %2 m %3, values %4 %5 %6 %7 %8")
        .arg(i.blatt)
        .arg(Meter(i.station))
        .arg(i.lza)
        .arg(static_cast<double>(i.werte[0]))
        .arg(static_cast<double>(i.werte[1]))
        .arg(static_cast<double>(i.werte[2]))
        .arg(static_cast<double>(i.werte[3]))
        .arg(static_cast<double>(i.werte[4]));
}

QString PunktText(const NummernPunkt& p)
{
    return QStringLiteral("%1 %2 (%3 m %4)")
        .arg(LfdNrText(p.lfdNr), p.bemerkung)
        .arg(Meter(p.station))
        .arg(p.lza);
}

QString Liste(const std::vector<int>& nummern)
{
    QStringList texte;
    for (int n : nummern)
        texte.append(QString::number(n));
    return texte.join(u' ');
}

// The whole numbers of the measuring points the evaluation has selected.
std::vector<int> Gewaehlt(const CAuswertung& a)
{
    std::vector<int> nummern;
    // The first row is clamped to 0 and the loop stops at the row count, so bounds outside the
    // table do not index past it. Comment rows are skipped and the numbers are sorted, so the
    // result does not depend on row order.
    for (int i = std::max(a.m_nErsteZeile, 0); i <= a.m_nLetzteZeile && i < a.GetRowCount(); ++i)
        if (!a.m_Zeilen[static_cast<size_t>(i)].m_bKommentar)
            nummern.push_back(a.m_Zeilen[static_cast<size_t>(i)].GetLfdNrGanz());
    std::sort(nummern.begin(), nummern.end());
    return nummern;
}

} // namespace

// Both maps are cleared, so only sheets stored during this step are checked row for row by
// Inhalte.
void NummernErwartung::Anfangen(const NummernStand& vorher)
{
    m_inhalte.clear();
    m_blaetter.clear();
    for (const NummernPunkt& p : vorher.punkte)
        m_inhalte[p.bemerkung] = InhaltVon(p);
}

// The sheet's old contents are dropped first, so rows that the sheet no longer holds are no longer
// expected anywhere. If two saved rows share a remark, the later one wins in m_inhalte, while the
// multiset keeps both.
void NummernErwartung::Gespeichert(int32_t blatt, const std::vector<CMessung>& zeilen)
{
    Geloescht(blatt);
    std::multiset<QString>& bemerkungen = m_blaetter[blatt];
    bemerkungen.clear();
    for (const CMessung& m : zeilen) {
        m_inhalte[m.Bemerkungen] =
            NummernInhalt{blatt,
                          m.m_fStation,
                          m.m_strLZA,
                          {m.Schicht1, m.Schicht2, m.Schicht3, m.Schicht4, m.Schicht5}};
        bemerkungen.insert(m.Bemerkungen);
    }
}

// Forgets every expected content on that sheet. The sheet's stored-row set in m_blaetter is left
// as it was.
void NummernErwartung::Geloescht(int32_t blatt)
{
    std::erase_if(m_inhalte,
                  [blatt](const auto& eintrag) { return eintrag.second.blatt == blatt; });
}

void NummernErwartung::Hinzugefuegt(const QString& bemerkung, const NummernInhalt& inhalt)
{
    m_inhalte[bemerkung] = inhalt;
}

// Only references are kept, so the database and the findings list must outlive this object.
NummernRegeln::NummernRegeln(CDb& db, int32_t bauleistungId, QStringList& befunde)
    : m_db(db)
    , m_nBauleistungID(bauleistungId)
    , m_befunde(befunde)
{}

// Each rule reports on its own, and findings appear in the order of these calls.
void NummernRegeln::Pruefen(const NummernStand& vorher, const NummernStand& nachher,
                            const NummernErwartung& erwartet, const QStringList& meldungen)
{
    Eindeutig(nachher);
    Inhalte(nachher, erwartet);
    Bloecke(nachher);
    Strasse(nachher);
    Eingefuegte(nachher);
    Auswertung(nachher);
    Laufregel(vorher, nachher);
    Meldungen(vorher, nachher, meldungen);
}

void NummernRegeln::Befund(const char* regel, const QString& text)
{
    m_befunde.append(QString::fromLatin1(regel) + QStringLiteral(": ") + text);
}

// Numbers are compared as exact floats. A point row whose number no measurement carries is also a
// finding.
void NummernRegeln::Eindeutig(const NummernStand& s)
{
    std::set<float> nummern;
    for (const NummernPunkt& p : s.punkte) {
        if (!nummern.insert(p.lfdNr).second)
            Befund("I1", QStringLiteral("two measurements have number %1").arg(LfdNrText(p.lfdNr)));
        if (!p.hatPunkt)
            Befund(
                "I1",
                QStringLiteral("%1 of sheet %2 has no point row").arg(PunktText(p)).arg(p.blatt));
    }
    for (float nr : s.punktzeilen)
        if (!nummern.count(nr))
            Befund("I1", QStringLiteral("point row %1 has no measurement").arg(LfdNrText(nr)));
}

// The test gives every measurement a remark of its own and empties a
// row's remark only together with its station and values.
void NummernRegeln::Inhalte(const NummernStand& s, const NummernErwartung& erwartet)
{
    // A repeated remark is reported once, on its second sighting. Points with an empty remark
    // still count toward their sheet's row set.
    std::map<QString, int> gesehen;
    std::map<int32_t, std::multiset<QString>> imBlatt;
    for (const NummernPunkt& p : s.punkte) {
        if (p.bemerkung.isEmpty())
            Befund("I1", QStringLiteral("%1 of sheet %2 has no remark: a row emptied was stored")
                             .arg(PunktText(p))
                             .arg(p.blatt));
        else if (++gesehen[p.bemerkung] == 2)
            Befund("I1", QStringLiteral("remark %1 stands at two measurements").arg(p.bemerkung));
        imBlatt[p.blatt].insert(p.bemerkung);
        // Content is checked only for remarks the expectation knows; unknown remarks pass.
        const auto it = erwartet.Inhalte().find(p.bemerkung);
        if (it != erwartet.Inhalte().end() && !(it->second == InhaltVon(p)))
            Befund("I1", QStringLiteral("%1 at %2 holds %3, expected %4")
                             .arg(p.bemerkung, LfdNrText(p.lfdNr), InhaltText(InhaltVon(p)),
                                  InhaltText(it->second)));
    }
    for (const auto& [bemerkung, inhalt] : erwartet.Inhalte())
        if (!bemerkung.isEmpty() && !gesehen.count(bemerkung))
            Befund("I1", QStringLiteral("%1 (%2) is gone").arg(bemerkung, InhaltText(inhalt)));
    // imBlatt[blatt] creates an empty set for a sheet that now has no points, so a stored sheet
    // that lost all its rows is reported.
    for (const auto& [blatt, bemerkungen] : erwartet.Blaetter())
        if (imBlatt[blatt] != bemerkungen)
            Befund("I1", QStringLiteral("sheet %1 does not hold the rows it stored").arg(blatt));
}

void NummernRegeln::Bloecke(const NummernStand& s)
{
    // In list order, the whole numbers must run 1, 2, 3 and so on. For 1, 2, 2.5, 4, the 2.5 is
    // skipped and 4 is reported where 3 was due. Only the first break is reported.
    int erwartet = 1;
    for (const NummernPunkt& p : s.punkte) {
        if (!IstGanz(p.lfdNr))
            continue;
        if (p.lfdNr != static_cast<float>(erwartet)) {
            Befund("I2",
                   QStringLiteral("whole number %1 where %2 was due: the numbers are not 1..N")
                       .arg(PunktText(p))
                       .arg(erwartet));
            return;
        }
        ++erwartet;
    }
    // Compares every pair of points and reports only the first one where an earlier sheet holds a
    // higher number than a later sheet.
    for (const NummernPunkt& a : s.punkte)
        for (const NummernPunkt& b : s.punkte)
            if (a.blatt < b.blatt && a.lfdNr > b.lfdNr) {
                Befund("I2", QStringLiteral("%1 of sheet %2 lies above %3 of the later sheet %4")
                                 .arg(PunktText(a))
                                 .arg(a.blatt)
                                 .arg(PunktText(b))
                                 .arg(b.blatt));
                return;
            }
}

void NummernRegeln::Strasse(const NummernStand& s)
{
    // The project's LZA list is loaded so each point's LZA can be turned into its index, which the
    // station comparison uses along with the station.
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = m_nBauleistungID;
    m_db.GetBauleistung(bauleistung);
    LZAList lza;
    m_db.FillLZAList(bauleistung.LZA_ID, lza);
    const auto messung = [&lza](const NummernPunkt& p) {
        CMessung m;
        m.m_fStation = p.station;
        m.m_nLZAIndex = static_cast<int>(lza.indexOf(p.lza));
        return m;
    };
    const MessungenNachStation vor{s.absteigend};
    // Within each sheet, each whole-numbered point must not come before the previous one in the
    // road order that s.absteigend selects.
    for (int32_t blatt : s.blaetter) {
        const NummernPunkt* davor = nullptr;
        for (const NummernPunkt& p : s.punkte) {
            if (p.blatt != blatt || !IstGanz(p.lfdNr))
                continue;
            if (davor && vor(messung(p), messung(*davor)))
                Befund("I3", QStringLiteral("sheet %1: %2 comes before %3 on the road")
                                 .arg(blatt)
                                 .arg(PunktText(p), PunktText(*davor)));
            davor = &p;
        }
    }
}

void NummernRegeln::Eingefuegte(const NummernStand& s)
{
    for (const NummernPunkt& p : s.punkte) {
        if (IstGanz(p.lfdNr))
            continue;
        std::set<float> ganze;
        for (const NummernPunkt& q : s.punkte)
            if (q.blatt == p.blatt && IstGanz(q.lfdNr))
                ganze.insert(q.lfdNr);
        // An inserted number such as 3.5 must sit inside its own sheet's block. Its floor (3) must
        // be on the sheet unless it lies before the sheet's first whole number. Its ceiling (4)
        // must be on the sheet unless it lies beyond the last. On a sheet with 3, 4 and 5, both
        // 2.5 and 5.5 pass, but 6.5 fails because 6 is missing.
        const bool vorErstem = ganze.empty() || p.lfdNr < *ganze.begin();
        const bool untenFremd = !vorErstem && !ganze.count(std::floor(p.lfdNr));
        const bool obenFremd =
            !ganze.empty() && *ganze.rbegin() > p.lfdNr && !ganze.count(std::ceil(p.lfdNr));
        if (untenFremd || obenFremd)
            Befund("I4",
                   QStringLiteral(
                       "inserted point %1 of sheet %2 lies outside its sheet's block")
                       .arg(PunktText(p))
                       .arg(p.blatt));
    }
}

void NummernRegeln::Auswertung(const NummernStand& s)
{
    // The database is set to this project before Calculate reads from it.
    m_db.m_nBauleistungID = m_nBauleistungID;
    CAuswertung auswertung;
    auswertung.Calculate(m_db);
    for (const NummernBereich& b : s.bereiche) {
        // Bounds are wrong if they are reversed, or if the area holds points and starts below 1.
        if (b.von > b.bis || (CAbrBereich::HatPunkte(b.von, b.bis) && b.von < 1))
            Befund("I5", QStringLiteral("area %1 has the bounds %2 - %3")
                             .arg(b.id)
                             .arg(LfdNrText(b.von), LfdNrText(b.bis)));
        CAbrBereich bereich;
        bereich.Bauleistung_ID = m_nBauleistungID;
        bereich.AbrBer_ID = static_cast<int16_t>(b.id);
        bereich.LfdNr_von = b.von;
        bereich.LfdNr_bis = b.bis;
        // The one evaluation is restricted to each area in turn. Its selected whole numbers must
        // equal those of the points that Umfasst accepts.
        RestrictToArea(auswertung, bereich);
        const std::vector<int> gewaehlt = Gewaehlt(auswertung);
        std::vector<int> erwartet;
        for (const NummernPunkt& p : s.punkte)
            if (IstGanz(p.lfdNr) && bereich.Umfasst(static_cast<int>(p.lfdNr)))
                erwartet.push_back(static_cast<int>(p.lfdNr));
        if (gewaehlt != erwartet)
            Befund("I5",
                   QStringLiteral("area %1 (%2 - %3) evaluates the points %4 instead of %5")
                       .arg(b.id)
                       .arg(LfdNrText(b.von), LfdNrText(b.bis), Liste(gewaehlt), Liste(erwartet)));
        Summen(auswertung, bereich);
    }
}

// The sums of the columns the evaluation shows are those of the points the
// area covers.
void NummernRegeln::Summen(const CAuswertung& a, const CAbrBereich& bereich)
{
    // Columns with an empty m_strSD entry and column kSpalteAbi2 are skipped. Values are added as
    // whole tenths, so the sum carries no float rounding. An area with no shown points must show
    // an empty sum.
    for (int spalte = 0; spalte < kAuswSpalten; ++spalte) {
        if (a.m_strSD[static_cast<size_t>(spalte)].isEmpty() || spalte == kSpalteAbi2)
            continue;
        long long zehntel = 0;
        int anzahl = 0;
        for (const CAuswertungszeile& z : a.m_Zeilen)
            if (!z.m_bKommentar && z.IsShown(spalte) && bereich.Umfasst(z.GetLfdNrGanz())) {
                zehntel += z.GetZehntel(spalte);
                ++anzahl;
            }
        const QString summe = anzahl ? Dezimal(zehntel, 1).Text(2) : QString();
        if (a.m_strSumme[static_cast<size_t>(spalte)] != summe)
            Befund("I5",
                   QStringLiteral("area %1: the sum of column %2 is \"%3\", its points give \"%4\"")
                       .arg(bereich.AbrBer_ID)
                       .arg(spalte)
                       .arg(a.m_strSumme[static_cast<size_t>(spalte)], summe));
    }
}

// Each old area's remarks are followed to their new numbers; points now gone or no longer whole
// are dropped. The new bounds must be the min and max of what is left, or 0 - 0 if nothing is. If
// the remarks at 3, 4 and 5 end up at 3 and 4, the area must read 3 - 4. An area missing after the
// step gives no finding.
void NummernRegeln::Laufregel(const NummernStand& vorher, const NummernStand& nachher)
{
    for (const NummernBereich& alt : vorher.bereiche) {
        std::vector<float> neu;
        for (const QString& bemerkung : vorher.Gedeckt(alt.von, alt.bis))
            if (const NummernPunkt* p = nachher.Mit(bemerkung); p && IstGanz(p->lfdNr))
                neu.push_back(p->lfdNr);
        const float von = neu.empty() ? 0.0f : *std::min_element(neu.begin(), neu.end());
        const float bis = neu.empty() ? 0.0f : *std::max_element(neu.begin(), neu.end());
        for (const NummernBereich& b : nachher.bereiche)
            if (b.id == alt.id && (b.von != von || b.bis != bis))
                Befund("I6",
                       QStringLiteral("area %1 was %2 - %3 and is %4 - %5; the points it covered "
                                      "that are left stand at %6 - %7")
                           .arg(alt.id)
                           .arg(LfdNrText(alt.von), LfdNrText(alt.bis), LfdNrText(b.von),
                                LfdNrText(b.bis), LfdNrText(von), LfdNrText(bis)));
    }
}

// I7, and I10's "no other message".
void NummernRegeln::Meldungen(const NummernStand& vorher, const NummernStand& nachher,
                              const QStringList& meldungen)
{
    // Only points that existed before the step, with whole numbers, can extend an area. A newly
    // inserted point therefore never triggers the message.
    std::set<QString> bestehend;
    for (const NummernPunkt& p : vorher.punkte)
        if (IstGanz(p.lfdNr))
            bestehend.insert(p.bemerkung);
    std::set<std::pair<int, int>> erweitert;
    // An area counts as extended when it now covers such a point and its old bounds under the same
    // id did not. A new area has no old coverage, so any existing point it covers counts. Areas
    // are keyed by their new bounds, cast to whole numbers.
    for (const NummernBereich& b : nachher.bereiche) {
        std::set<QString> altGedeckt;
        for (const NummernBereich& alt : vorher.bereiche)
            if (alt.id == b.id)
                altGedeckt = vorher.Gedeckt(alt.von, alt.bis);
        for (const QString& bemerkung : nachher.Gedeckt(b.von, b.bis))
            if (bestehend.count(bemerkung) && !altGedeckt.count(bemerkung))
                erweitert.insert({static_cast<int>(b.von), static_cast<int>(b.bis)});
    }
    if (const QString fehler = BereichsMeldungFehler(meldungen, erweitert); !fehler.isEmpty())
        Befund("I7", fehler);
    // Any message that is not the area message is reported, however harmless its text.
    for (const QString& text : meldungen)
        if (!IstBereichsMeldung(text))
            Befund("I10", QStringLiteral("the step showed \"%1\"").arg(text));
}
