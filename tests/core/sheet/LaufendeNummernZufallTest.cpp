// Random sequences of what users do to the running numbers of one work item
// (sheets edited and stored, sheets added and deleted, the direction
// switched, an older version's inserted points, device-file and levelling
// imports, an archive round trip), each from a fixed seed, with the rules
// the numbers and the billing areas keep after every step. A failure names
// the rule, the seed, the steps and the work item before and after the step
// that broke it. One seed alone, to replay it:
//   KORVANEX_SEED=17 ./test_sheet_random --gtest_filter='LaufendeNummernZufall*'
//
// The rules, for the work item W; W2 is a second work item no step touches.
// Every measurement carries a remark of its own (typed, or given by the test
// after an import), by which the test follows its point through renumbering.
// I1  unique: no two measurements of W share a running number; each has its
//     point row (Messpunkt of that number); each holds the sheet, station,
//     position and values the sheet showed when it was stored (a sheet not
//     stored in the step: those it held before), a stored sheet holds each
//     measurement row of its grid once, and no point row is left without a
//     measurement.
// I2  blocks: the whole numbers of W are 1..N without a gap; every number of
//     a sheet (whole or inserted) lies below every number of any sheet with
//     a higher id, the order the evaluation reads them in.
// I3  road order: inside a sheet the whole points in number order follow the
//     road as the sheet opens (MessungenNachStation in the work item's
//     direction, by the position's index in the scheme).
// I4  an inserted point (a number with a fraction) lies inside its own
//     sheet's block: its whole part is its sheet's point before it, unless
//     it stands before the sheet's first whole point (or the sheet has
//     none), and the whole number above it is its sheet's unless it
//     follows the sheet's last point; I2 keeps it apart from the sheets
//     around it.
// I5  areas: bounds ascending, or both 0 ("keine"); the evaluation of W
//     restricted to an area selects exactly the whole points numbered from
//     its lower to its upper bound, and its sums are theirs.
// I6  run rule: an area becomes the run from the lowest to the highest new
//     number of the measuring points it covered before the step that are
//     left; with none left, 0 - 0. Points typed, duplicated or inserted
//     inside the run join it silently.
// I7  the message: when a step leaves an area covering a point that was a
//     measuring point before the step and that the area did not cover, ONE
//     message was shown that names each such area by its new bounds; when
//     no area took in such a point, no such message.
// I8  each sheet of W opened and stored untouched writes no row (so every
//     table dumps as before), leaves m_bModified false and shows no message.
// I9  W2's sheets, measurements, points and areas never change.
// I10 every store, import and delete of a step succeeds and shows no other
//     message; the archive gives back every sheet, measurement, point and
//     area.
//
// The test chooses no number itself: it reads them from the database after
// each step. It drives the core as the view does (OffenesBlatt) and assumes
// that a remark stays with its measurement.

#include "core/db/CDb.h"
#include "core/evaluation/EvaluationRows.h"
#include "core/exchange/CArchivExport.h"
#include "core/exchange/CArchivImport.h"
#include "core/exchange/CMITDatei.h"
#include "core/exchange/CMITDatenImport.h"
#include "core/exchange/CNivellementImport.h"
#include "core/exchange/D66Lines.h"
#include "core/exchange/ExchangeFixture.h"
#include "core/exchange/d66Liste.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"
#include "core/sheet/AufmassZeile.h"
#include "core/workitem/BauleistungSpeichern.h"
#include "NummernRegeln.h"
#include "NummernStand.h"
#include "OffenesBlatt.h"
#include "SheetFixture.h"
#include "support/ScriptedFiles.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"
#include "support/TestFiles.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

using namespace AufmassSpalte;

constexpr int32_t kW = SheetRows::kWorkItem;
constexpr int32_t kW2 = 2;
constexpr int32_t kW2Blatt = 100;
constexpr int kSequenzen = 300;
const char* const kLagen[] = {"li", "mi", "re"};

// Deterministic on every platform, unlike the standard distributions.
class Wuerfel
{
public:
    explicit Wuerfel(uint32_t seed)
        : m_gen(seed)
    {}
    // 0 .. n - 1.
    int Bis(int n) { return static_cast<int>(m_gen() % static_cast<uint32_t>(n)); }
    bool Mal(int prozent) { return Bis(100) < prozent; }
    // One of a list that is not empty.
    template <class T> const T& Eins(const std::vector<T>& aus)
    {
        return aus[static_cast<size_t>(Bis(static_cast<int>(aus.size())))];
    }

private:
    std::mt19937 m_gen;
};

QString Wert(Wuerfel& w)
{
    return QStringLiteral("%1,%2").arg(3 + w.Bis(7)).arg(w.Bis(10));
}

// Every sheet, measurement, point and area of every work item, by what they
// hold rather than by their ids (an import gives new ones).
QStringList Archivinhalt(Abfragen& db)
{
    return db.Zeilen("SELECT b.Name, a.LfdNr, a.Station_Anfang, a.Station_Ende FROM Aufmassblatt a "
                     "JOIN Bauleistung b ON b.Bauleistung_ID = a.Bauleistung_ID "
                     "ORDER BY b.Name, a.Aufmassblatt_ID")
           + db.Zeilen("SELECT b.Name, a.LfdNr, m.LfdNr, m.Bemerkungen, m.Schicht1, m.Schicht2, "
                       "m.Schicht3, m.Schicht4, m.Schicht5 FROM Messung m "
                       "JOIN Aufmassblatt a ON a.Aufmassblatt_ID = m.Aufmassblatt_ID "
                       "JOIN Bauleistung b ON b.Bauleistung_ID = a.Bauleistung_ID "
                       "ORDER BY b.Name, a.Aufmassblatt_ID, m.LfdNr")
           + db.Zeilen(
               "SELECT b.Name, p.LfdNr, p.Station, p.LZA FROM Messpunkt p "
               "JOIN Bauleistung b ON b.Bauleistung_ID = p.Bauleistung_ID ORDER BY b.Name, p.LfdNr")
           + db.Zeilen("SELECT b.Name, r.LfdNr_von, r.LfdNr_bis FROM Abrechnungsbereich r "
                       "JOIN Bauleistung b ON b.Bauleistung_ID = r.Bauleistung_ID "
                       "ORDER BY b.Name, r.LfdNr_von, r.LfdNr_bis");
}

// The archive's target as a new database holds it: no rows but the
// version, the defaults and the currencies. Emptied rather than made anew,
// which would take most of the sequences' time.
void LeereDatenbank(const QString& pfad)
{
    DaoDatabase db;
    db.Open(pfad);
    db.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
    DaoStatement tabellen(db.Handle(),
                          QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                         "name NOT IN ('Version', 'Standard')"),
                          "test");
    QStringList namen;
    while (tabellen.Step())
        namen.append(tabellen.ColumnText(0));
    for (const QString& name : namen)
        db.Execute(QStringLiteral("DELETE FROM \"%1\"").arg(name));
    db.Execute(
        QStringLiteral("INSERT INTO Waehrung (Waehrungs_ID, Waehrung) VALUES (0, 'DM'), (1, '€')"));
}

class LaufendeNummernZufallTest : public SheetFixture
{
protected:
    struct Ergebnis
    {
        uint32_t seed = 0;
        QStringList schritte;
        QStringList befunde; // "I6: ..."
        QString vorher;      // W before and after the step that broke a rule
        QString nachher;
    };

    void SetUp() override
    {
        SheetFixture::SetUp();
        SetUserDecimalSeparator(QLatin1Char(','));
        CBauleistung w2 = ReadBauleistung();
        w2.Bauleistung_ID = kW2;
        w2.Name = QStringLiteral("B 2");
        InsertBauleistung(m_db.m_db, w2);
    }
    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    Ergebnis Lauf(uint32_t seed);
    static std::string Bericht(const Ergebnis& e);

private:
    // The fixture of one sequence.
    void Anlegen(Wuerfel& w);
    void PunkteAnlegen(Wuerfel& w, int32_t blatt, int anfang);
    void BereicheAnlegen(Wuerfel& w, int punkte);
    void W2Anlegen();

    // One step, chosen at random; its description.
    QString Schritt(Wuerfel& w);
    std::optional<QString> BlattBearbeiten(Wuerfel& w);
    QString Bearbeiten(Wuerfel& w, OffenesBlatt& o);
    int Messzeile(Wuerfel& w, const OffenesBlatt& o, const std::vector<int>& mess);
    QString NeuerPunkt(Wuerfel& w, OffenesBlatt& o);
    QString WertUndBemerkung(Wuerfel& w, OffenesBlatt& o, int row);
    QString ZeileEinfuegen(Wuerfel& w, OffenesBlatt& o);
    QString ZeilenLoeschen(Wuerfel& w, OffenesBlatt& o, const std::vector<int>& mess);
    QString Duplizieren(Wuerfel& w, OffenesBlatt& o, int row);
    QString StationKorrigieren(Wuerfel& w, OffenesBlatt& o, int row);
    QString LageKorrigieren(Wuerfel& w, OffenesBlatt& o, int row);
    QString Leeren(OffenesBlatt& o, int row);
    std::optional<QString> NeuesBlatt(Wuerfel& w);
    std::optional<QString> BlattLoeschen(Wuerfel& w);
    std::optional<QString> RichtungWechseln();
    std::optional<QString> EingefuegterPunkt(Wuerfel& w);
    std::optional<QString> Geraetedatei(Wuerfel& w);
    std::optional<QString> Nivellement(Wuerfel& w);
    std::optional<QString> Archiv();

    // "OK" in the view, and what the stored rows must hold from then on.
    bool Speichern(OffenesBlatt& o);
    std::optional<OffenesBlatt> Oeffnen(int32_t id);
    QString Station(const OffenesBlatt& o, int meter) const;
    int StationWaehlen(Wuerfel& w, const OffenesBlatt& o) const;
    int NaechsteFreieStation();
    QString Beschriften(const QString& vorsilbe);
    QString NeueBemerkung() { return QStringLiteral("P%1").arg(m_nBemerkung++); }
    void Befund(const char* regel, const QString& text)
    {
        m_befunde.append(QString::fromLatin1(regel) + QStringLiteral(": ") + text);
    }
    std::vector<int32_t> BlaetterVonW() { return NummernStand::BlattIds(m_abfragen, kW); }
    QStringList W2Zeilen();

    // The rules after a step; W as the step left it.
    NummernStand Pruefen(Ergebnis& e);
    void PruefeUnberuehrt();

    Abfragen m_abfragen{m_db};
    TempDir m_dir;
    TestDatabase m_archivDatei;
    int m_nBemerkung = 1;
    int m_nDatei = 0;
    QStringList m_w2;
    NummernStand m_vorher;
    NummernErwartung m_erwartung;
    QStringList m_befunde;
};

// ---------------------------------------------------------------- fixture

void LaufendeNummernZufallTest::Anlegen(Wuerfel& w)
{
    for (const char* table :
         {"Messung", "Messpunkt", "Abrechnungsbereich", "Aufmassblatt", "Objekt"})
        Sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    Sql(QStringLiteral("UPDATE Bauleistung SET Flags = Flags & ~16, Station_Anfang = 0, "
                       "Station_Ende = 5 WHERE Bauleistung_ID = 1"));
    m_nBemerkung = 1;
    const int blaetter = 2 + w.Bis(2);
    for (int b = 0; b < blaetter; ++b) {
        AddSheet(b + 1, static_cast<int16_t>(b + 1), Km(250 * b), Km(250 * b + 200));
        PunkteAnlegen(w, b + 1, 250 * b);
    }
    BereicheAnlegen(w, m_nBemerkung - 1);
    W2Anlegen();
    m_db.m_nBauleistungID = kW;
    m_db.m_nAufmassblattID = 1;
    m_db.m_bModified = false;
}

// 2 to 6 points at random stations and positions of the sheet, numbered
// along the road.
void LaufendeNummernZufallTest::PunkteAnlegen(Wuerfel& w, int32_t blatt, int anfang)
{
    std::vector<std::pair<int, int>> plaetze; // metres, position
    for (int meter = anfang; meter <= anfang + 200; meter += 50)
        for (int lage = 0; lage < 3; ++lage)
            plaetze.emplace_back(meter, lage);
    for (size_t i = plaetze.size() - 1; i > 0; --i)
        std::swap(plaetze[i], plaetze[static_cast<size_t>(w.Bis(static_cast<int>(i) + 1))]);
    plaetze.resize(static_cast<size_t>(2 + w.Bis(5)));
    std::sort(plaetze.begin(), plaetze.end());
    for (const auto& [meter, lage] : plaetze) {
        const int nr = m_nBemerkung;
        AddMessung(blatt, static_cast<float>(nr), Km(meter), QString::fromLatin1(kLagen[lage]),
                   {4.0f + static_cast<float>(nr % 9) / 10.0f, 8.2f, 0, 12.0f, 0}, NeueBemerkung());
    }
}

// Two areas that meet, one at random and sometimes one without points.
void LaufendeNummernZufallTest::BereicheAnlegen(Wuerfel& w, int punkte)
{
    const int erstesEnde = 1 + w.Bis(punkte - 1);
    const int zweitesEnde = erstesEnde + 1 + w.Bis(punkte - erstesEnde);
    AddAbrBereich(1, 1, static_cast<float>(erstesEnde));
    AddAbrBereich(2, static_cast<float>(erstesEnde + 1), static_cast<float>(zweitesEnde));
    const int von = 1 + w.Bis(punkte);
    AddAbrBereich(3, static_cast<float>(von), static_cast<float>(von + w.Bis(punkte - von + 1)));
    if (w.Mal(30))
        AddAbrBereich(4, 0, 0);
}

void LaufendeNummernZufallTest::W2Anlegen()
{
    CAufmassblatt blatt = ReadSheet(kSheet);
    blatt.Aufmassblatt_ID = kW2Blatt;
    blatt.Bauleistung_ID = kW2;
    InsertAufmassblatt(m_db.m_db, blatt);
    for (int nr = 1; nr <= 4; ++nr) {
        Sql(QStringLiteral(
                "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, "
                "Schicht2, Schicht3, Schicht4, Schicht5) VALUES (?, ?, ?, 5, 9, 0, 13, 0)"),
            {kW2Blatt, static_cast<float>(nr), QStringLiteral("W2-%1").arg(nr)});
        Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA) "
                           "VALUES (?, ?, ?, ?)"),
            {kW2, static_cast<float>(nr), Km(50 * (nr / 2)), QString::fromLatin1(kLagen[nr % 2])});
    }
    Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, "
                       "LfdNr_bis) VALUES (?, 50, 2, 3)"),
        {kW2});
}

QStringList LaufendeNummernZufallTest::W2Zeilen()
{
    return m_abfragen.Zeilen("SELECT * FROM Bauleistung WHERE Bauleistung_ID = 2")
           + m_abfragen.Zeilen(
               "SELECT * FROM Aufmassblatt WHERE Bauleistung_ID = 2 ORDER BY Aufmassblatt_ID")
           + m_abfragen.Zeilen(
               "SELECT m.* FROM Messung m JOIN Aufmassblatt a ON a.Aufmassblatt_ID = "
               "m.Aufmassblatt_ID WHERE a.Bauleistung_ID = 2 ORDER BY m.Aufmassblatt_ID, m.LfdNr")
           + m_abfragen.Zeilen("SELECT * FROM Messpunkt WHERE Bauleistung_ID = 2 ORDER BY LfdNr")
           + m_abfragen.Zeilen(
               "SELECT * FROM Abrechnungsbereich WHERE Bauleistung_ID = 2 ORDER BY AbrBer_ID");
}

// ---------------------------------------------------------------- the view

std::optional<OffenesBlatt> LaufendeNummernZufallTest::Oeffnen(int32_t id)
{
    std::optional<OffenesBlatt> o = OffenesBlatt::Oeffnen(m_db, id);
    if (!o)
        Befund("I10", QStringLiteral("sheet %1 could not be opened").arg(id));
    return o;
}

bool LaufendeNummernZufallTest::Speichern(OffenesBlatt& o)
{
    std::vector<CMessung> zeilen;
    if (!o.Speichern(m_db, zeilen))
        return false;
    m_erwartung.Gespeichert(o.Blatt().Aufmassblatt_ID, zeilen);
    return true;
}

QString LaufendeNummernZufallTest::Station(const OffenesBlatt& o, int meter) const
{
    return o.Kontext().notation.FormatStation(Km(meter));
}

// A station to correct a row to: another row's (past a neighbour), a first
// or last point of an area in this sheet (where two areas meet), or one of
// the sheet's range, sometimes between two stations of the pattern.
int LaufendeNummernZufallTest::StationWaehlen(Wuerfel& w, const OffenesBlatt& o) const
{
    std::vector<int> andere;
    const StationNotation notation = o.Kontext().notation;
    for (int row : o.Messzeilen())
        andere.push_back(
            Meter(notation.ParseStation(AufmassZeile::ResolveStationText(o.Grid(), row))));
    std::vector<int> grenzen;
    for (const NummernBereich& b : m_vorher.bereiche)
        for (const NummernPunkt& p : m_vorher.punkte)
            if (p.blatt == o.Blatt().Aufmassblatt_ID && CAbrBereich::HatPunkte(b.von, b.bis)
                && (p.lfdNr == std::trunc(b.von) || p.lfdNr == std::trunc(b.bis)))
                grenzen.push_back(Meter(p.station));
    const int wahl = w.Bis(3);
    if (wahl == 0 && !andere.empty())
        return w.Eins(andere);
    if (wahl == 1 && !grenzen.empty())
        return w.Eins(grenzen);
    const int anfang = Meter(o.Blatt().Station_Anfang);
    const int ende = Meter(o.Blatt().Station_Ende);
    const int station = anfang + 50 * w.Bis((ende - anfang) / 50 + 1);
    return station < ende && w.Mal(15) ? station + 25 : station;
}

int LaufendeNummernZufallTest::NaechsteFreieStation()
{
    int ende = -50;
    for (int32_t id : BlaetterVonW())
        ende = std::max(ende, Meter(ReadSheet(id).Station_Ende));
    return ende + 50;
}

// Gives the measurements of the sheets a step added a remark each, as a
// user would type one after an import: the test follows points by them.
QString LaufendeNummernZufallTest::Beschriften(const QString& vorsilbe)
{
    const NummernStand jetzt = NummernStand::Lesen(m_abfragen, kW);
    const std::set<int32_t> alt(m_vorher.blaetter.begin(), m_vorher.blaetter.end());
    QStringList neu;
    for (const NummernPunkt& p : jetzt.punkte) {
        if (alt.count(p.blatt) || !p.bemerkung.isEmpty())
            continue;
        const QString bemerkung = vorsilbe + QString::number(m_nBemerkung++);
        Sql(QStringLiteral(
                "UPDATE Messung SET Bemerkungen = ? WHERE Aufmassblatt_ID = ? AND LfdNr = ?"),
            {bemerkung, p.blatt, p.lfdNr});
        neu.append(LfdNrText(p.lfdNr) + QLatin1Char(' ') + bemerkung);
    }
    return QStringLiteral("(remarks given: %1)").arg(neu.join(QStringLiteral(", ")));
}

// ---------------------------------------------------------------- the steps

// Out of 40: sheet edits 20, new sheets 4, deletes 2, direction 2,
// inserted points 4, device files 4, levelling 3, archive 1.
QString LaufendeNummernZufallTest::Schritt(Wuerfel& w)
{
    for (;;) {
        const int wurf = w.Bis(40);
        std::optional<QString> text;
        if (wurf < 20)
            text = BlattBearbeiten(w);
        else if (wurf < 24)
            text = NeuesBlatt(w);
        else if (wurf < 26)
            text = BlattLoeschen(w);
        else if (wurf < 28)
            text = RichtungWechseln();
        else if (wurf < 32)
            text = EingefuegterPunkt(w);
        else if (wurf < 36)
            text = Geraetedatei(w);
        else if (wurf < 39)
            text = Nivellement(w);
        else
            text = Archiv();
        if (text)
            return *text;
    }
}

std::optional<QString> LaufendeNummernZufallTest::BlattBearbeiten(Wuerfel& w)
{
    const std::vector<int32_t> blaetter = BlaetterVonW();
    if (blaetter.empty())
        return std::nullopt;
    const int32_t id = w.Eins(blaetter);
    std::optional<OffenesBlatt> o = Oeffnen(id);
    if (!o)
        return QStringLiteral("sheet %1 opened").arg(id);
    QStringList text{QStringLiteral("sheet %1 opened:").arg(id)};
    for (int i = 1 + w.Bis(3); i > 0; --i)
        text.append(Bearbeiten(w, *o) + QLatin1Char(';'));
    text.append(QStringLiteral("OK"));
    if (!Speichern(*o))
        Befund("I10", QStringLiteral("the store of sheet %1 failed").arg(id));
    else if (w.Mal(30)) {
        text.append(QStringLiteral("and \"Speichern\" again"));
        if (!Speichern(*o))
            Befund("I10", QStringLiteral("the second store of sheet %1 failed").arg(id));
    }
    return text.join(u' ');
}

QString LaufendeNummernZufallTest::Bearbeiten(Wuerfel& w, OffenesBlatt& o)
{
    const std::vector<int> mess = o.Messzeilen();
    const int wahl = w.Bis(8);
    if (mess.empty() || wahl == 0)
        return NeuerPunkt(w, o);
    switch (wahl) {
    case 1: return ZeileEinfuegen(w, o);
    case 2: return ZeilenLoeschen(w, o, mess);
    case 3: return Duplizieren(w, o, Messzeile(w, o, mess));
    case 4:
    case 5: return StationKorrigieren(w, o, Messzeile(w, o, mess));
    case 6: return LageKorrigieren(w, o, Messzeile(w, o, mess));
    default: return Leeren(o, Messzeile(w, o, mess));
    }
}

// One of the measurement rows; an inserted point more often than its
// share, as its rows are few and the rules about them many.
int LaufendeNummernZufallTest::Messzeile(Wuerfel& w, const OffenesBlatt& o,
                                         const std::vector<int>& mess)
{
    std::vector<int> eingefuegt;
    for (int row : mess)
        if (AufmassZeile::InsertedPointNumber(o.Grid(), row))
            eingefuegt.push_back(row);
    return !eingefuegt.empty() && w.Mal(30) ? w.Eins(eingefuegt) : w.Eins(mess);
}

// A value and a fresh remark typed into the row, and a position where it
// has none (an inserted point becomes a measuring point so).
QString LaufendeNummernZufallTest::WertUndBemerkung(Wuerfel& w, OffenesBlatt& o, int row)
{
    QString text;
    if (o.Grid().GetItemText(row, kLage).isEmpty()) {
        const QString lage = QString::fromLatin1(kLagen[w.Bis(3)]);
        o.Tippen(row, kLage, lage);
        text = lage + QLatin1Char(' ');
    }
    const QString wert = Wert(w);
    const QString bemerkung = NeueBemerkung();
    o.Tippen(row, kWert1, wert);
    o.Tippen(row, kBemerkungen, bemerkung);
    return text + wert + QLatin1Char(' ') + bemerkung;
}

QString LaufendeNummernZufallTest::NeuerPunkt(Wuerfel& w, OffenesBlatt& o)
{
    const std::vector<int> leer = o.LeereMusterzeilen();
    if (leer.empty())
        return ZeileEinfuegen(w, o);
    const int row = w.Eins(leer);
    const QString wo = QStringLiteral("%1 %2").arg(AufmassZeile::ResolveStationText(o.Grid(), row),
                                                   o.Grid().GetItemText(row, kLage));
    const QString getippt = WertUndBemerkung(w, o, row);
    return QStringLiteral("typed into empty row %1 (%2): %3").arg(row).arg(wo, getippt);
}

QString LaufendeNummernZufallTest::ZeileEinfuegen(Wuerfel& w, OffenesBlatt& o)
{
    const int erste = o.Grid().GetFixedRowCount();
    const int row = erste + w.Bis(o.Ende() - erste + 1);
    o.ZeileEinfuegen(row, false);
    const QString station = Station(o, StationWaehlen(w, o));
    const QString lage = QString::fromLatin1(kLagen[w.Bis(3)]);
    o.Tippen(row, kStation, station);
    o.Tippen(row, kLage, lage);
    const QString getippt = WertUndBemerkung(w, o, row);
    return QStringLiteral("empty row inserted at %1, typed %2 %3 %4")
        .arg(row)
        .arg(station, lage, getippt);
}

// One or two rows, now and then every measurement row or all but the
// inserted points (a sheet emptied, a sheet left with remarks only).
QString LaufendeNummernZufallTest::ZeilenLoeschen(Wuerfel& w, OffenesBlatt& o,
                                                  const std::vector<int>& mess)
{
    std::vector<int> rows{Messzeile(w, o, mess)};
    const int wahl = w.Bis(10);
    if (wahl == 0)
        rows = mess;
    else if (wahl == 1)
        std::copy_if(mess.begin(), mess.end(), std::back_inserter(rows),
                     [&o](int row) { return !AufmassZeile::InsertedPointNumber(o.Grid(), row); });
    else if (wahl < 5)
        rows.push_back(w.Mal(50) ? std::min(rows.front() + 1, o.Grid().GetRowCount() - 1)
                                 : w.Eins(mess));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList texte;
    for (int row : rows)
        texte.append(
            QStringLiteral("%1 (%2)").arg(row).arg(o.Grid().GetItemText(row, kBemerkungen)));
    o.ZeilenLoeschen(rows);
    return QStringLiteral("rows deleted: ") + texte.join(QStringLiteral(", "));
}

// "Zeile duplizieren": the copy goes in above its row and gets a remark of
// its own, sometimes a value too.
QString LaufendeNummernZufallTest::Duplizieren(Wuerfel& w, OffenesBlatt& o, int row)
{
    const QString von = o.Grid().GetItemText(row, kBemerkungen);
    o.ZeileEinfuegen(row, true);
    const QString bemerkung = NeueBemerkung();
    o.Tippen(row, kBemerkungen, bemerkung);
    QString text =
        QStringLiteral("row %1 (%2) duplicated, the copy's remark %3").arg(row).arg(von, bemerkung);
    if (w.Mal(50)) {
        const QString wert = Wert(w);
        if (o.Grid().GetItemText(row, kLage).isEmpty())
            o.Tippen(row, kLage, QStringLiteral("re"));
        o.Tippen(row, kWert1, wert);
        text += QStringLiteral(", its value ") + wert;
    }
    return text;
}

QString LaufendeNummernZufallTest::StationKorrigieren(Wuerfel& w, OffenesBlatt& o, int row)
{
    const QString station = Station(o, StationWaehlen(w, o));
    const QString text = QStringLiteral("row %1 (%2) station %3 -> %4")
                             .arg(row)
                             .arg(o.Grid().GetItemText(row, kBemerkungen),
                                  AufmassZeile::ResolveStationText(o.Grid(), row), station);
    o.Tippen(row, kStation, station);
    return text;
}

QString LaufendeNummernZufallTest::LageKorrigieren(Wuerfel& w, OffenesBlatt& o, int row)
{
    const QString alt = o.Grid().GetItemText(row, kLage);
    QString lage = QString::fromLatin1(kLagen[w.Bis(3)]);
    if (lage == alt)
        lage = alt == QLatin1String("re") ? QStringLiteral("li") : QStringLiteral("re");
    o.Tippen(row, kLage, lage);
    return QStringLiteral("row %1 (%2) position %3 -> %4")
        .arg(row)
        .arg(o.Grid().GetItemText(row, kBemerkungen), alt, lage);
}

QString LaufendeNummernZufallTest::Leeren(OffenesBlatt& o, int row)
{
    const QString text =
        QStringLiteral("row %1 (%2) emptied").arg(row).arg(o.Grid().GetItemText(row, kBemerkungen));
    o.Leeren(row);
    return text;
}

// A new sheet two stations long after the last one, 0 to 4 points typed.
std::optional<QString> LaufendeNummernZufallTest::NeuesBlatt(Wuerfel& w)
{
    std::optional<OffenesBlatt> o = OffenesBlatt::Neu(m_db, kW, 2);
    if (!o)
        return std::nullopt;
    const StationNotation notation = o->Kontext().notation;
    QStringList text{QStringLiteral("new sheet %1 - %2:")
                         .arg(notation.FormatStation(o->Blatt().Station_Anfang),
                              notation.FormatStation(o->Blatt().Station_Ende))};
    for (int i = w.Bis(5); i > 0; --i)
        text.append(NeuerPunkt(w, *o) + QLatin1Char(';'));
    text.append(QStringLiteral("OK"));
    if (!Speichern(*o))
        Befund("I10", QStringLiteral("the store of the new sheet failed"));
    text.append(QStringLiteral("(id %1)").arg(o->Blatt().Aufmassblatt_ID));
    return text.join(u' ');
}

std::optional<QString> LaufendeNummernZufallTest::BlattLoeschen(Wuerfel& w)
{
    const std::vector<int32_t> blaetter = BlaetterVonW();
    if (blaetter.empty())
        return std::nullopt;
    const int32_t id = w.Eins(blaetter);
    if (!m_db.DeleteAufmassblatt(id))
        Befund("I10", QStringLiteral("the delete of sheet %1 failed").arg(id));
    m_erwartung.Geloescht(id);
    return QStringLiteral("sheet %1 deleted").arg(id);
}

// As the work-item dialog's OK stores it, with its objects.
std::optional<QString> LaufendeNummernZufallTest::RichtungWechseln()
{
    CBauleistung bauleistung = ReadBauleistung();
    bauleistung.SetFlag16(!bauleistung.IsFlag16());
    m_db.ReloadObjekte(kW);
    if (!SpeichereBauleistung(m_db, bauleistung))
        Befund("I10", QStringLiteral("the work item could not be stored"));
    return bauleistung.IsFlag16() ? QStringLiteral("direction switched to \"Absteigend\"")
                                  : QStringLiteral("direction switched back to ascending");
}

// A remark row of an older version: a number with a fraction after a whole
// point of a sheet whose next whole number is the same sheet's, at that
// point's station, without a position and without values; never within a
// tenth of another number (an older version wrote one decimal).
std::optional<QString> LaufendeNummernZufallTest::EingefuegterPunkt(Wuerfel& w)
{
    std::vector<float> belegt(m_vorher.punktzeilen);
    std::vector<const NummernPunkt*> vor;
    for (const NummernPunkt& p : m_vorher.punkte) {
        belegt.push_back(p.lfdNr);
        for (const NummernPunkt& q : m_vorher.punkte)
            if (IstGanz(p.lfdNr) && q.lfdNr == p.lfdNr + 1 && q.blatt == p.blatt)
                vor.push_back(&p);
    }
    if (vor.empty())
        return std::nullopt;
    const NummernPunkt& p = *w.Eins(vor);
    const float bruch[] = {0.3f, 0.5f, 0.7f};
    const float lfdNr = p.lfdNr + bruch[w.Bis(3)];
    if (std::any_of(belegt.begin(), belegt.end(),
                    [lfdNr](float n) { return std::fabs(n - lfdNr) < 0.05f; }))
        return std::nullopt;
    const float wert = w.Mal(50) ? -1.0f : 0.0f;
    const QString bemerkung = QStringLiteral("E%1").arg(m_nBemerkung++);
    AddMessung(p.blatt, lfdNr, p.station, QString(), {wert, wert, wert, wert, wert}, bemerkung);
    m_erwartung.Hinzugefuegt(
        bemerkung, NummernInhalt{p.blatt, p.station, QString(), {wert, wert, wert, wert, wert}});
    return QStringLiteral("an older version's inserted point %1 %2 in sheet %3 (SQL)")
        .arg(LfdNrText(lfdNr), bemerkung)
        .arg(p.blatt);
}

// Readings at one to three stations after the last sheet, at random
// positions, imported as the work-item dialog does.
std::optional<QString> LaufendeNummernZufallTest::Geraetedatei(Wuerfel& w)
{
    const int anfang = NaechsteFreieStation();
    QStringList lines{QStringLiteral("Nr;Datum;Zeit;Ort;Tiefe;Text;Schicht;Lage")};
    QStringList gelesen;
    const QString ort = QStringLiteral("Ort%1").arg(++m_nDatei);
    for (int s = 1 + w.Bis(3), meter = anfang; s > 0; --s, meter += 50) {
        for (const char* lage : {"L", "M", "R"}) {
            if (!w.Mal(60))
                continue;
            lines << QStringLiteral("%1;01.06.2023;08:00;%2:%3 km%4 m;%5;;D;%6;MIT")
                         .arg(lines.size())
                         .arg(ort)
                         .arg(meter / 1000)
                         .arg(QString::number(meter % 1000).rightJustified(3, u'0'))
                         .arg(30 + w.Bis(60))
                         .arg(QLatin1String(lage));
            gelesen.append(QStringLiteral("%1 m %2").arg(meter).arg(QLatin1String(lage)));
        }
    }
    if (gelesen.isEmpty())
        return std::nullopt;
    CMITDatei datei;
    if (!datei.Read(WriteLines(m_dir, QStringLiteral("import.mit"), lines)))
        Befund("I10", QStringLiteral("the device file could not be read: ") + datei.Fehler());
    CBauleistung bauleistung = ReadBauleistung();
    if (CMITDatenImport(m_db, bauleistung).Run(true, QString(), datei.m_arrPunkte).nBlaetter != 1)
        Befund("I10", QStringLiteral("the device-file import stored no sheet"));
    return QStringLiteral("device-file import: ") + gelesen.join(QStringLiteral(", "))
           + QLatin1Char(' ') + Beschriften(QStringLiteral("G"));
}

// A survey of one or two stations after the last sheet, li, mi and re at
// each, as the levelling import stores it.
std::optional<QString> LaufendeNummernZufallTest::Nivellement(Wuerfel& w)
{
    const int anfang = NaechsteFreieStation();
    const std::pair<int, int> ebenen[] = {
        {99, 10300}, {90, 10260}, {80, 10220}, {70, 10100}, {20, 9900}};
    CEbenenCodes codes;
    d66Liste liste;
    liste.m_nEbenenCode = codes;
    QStringList stationen;
    for (int s = 1 + w.Bis(2), meter = anfang; s > 0; --s, meter += 50) {
        for (const auto& [code, hoehe] : ebenen)
            liste.AddLine(
                D66Zeile(code, meter * 1000, {{-3500, hoehe}, {0, hoehe}, {3500, hoehe}}));
        stationen.append(QStringLiteral("%1 m").arg(meter));
    }
    liste.Evaluate();
    if (!CNivellementImport(m_db, codes).Run(kW, liste, 1690000000))
        Befund("I10", QStringLiteral("the levelling import failed"));
    return QStringLiteral("levelling import at ") + stationen.join(QStringLiteral(", "))
           + QLatin1Char(' ') + Beschriften(QStringLiteral("N"));
}

// The project exported and imported into an empty database: everything
// comes back as it was. The sequence goes on with the database it left.
std::optional<QString> LaufendeNummernZufallTest::Archiv()
{
    const QString pfad = m_dir.File(QStringLiteral("runde.edx"));
    QFile::remove(pfad);
    {
        ScriptedFiles files;
        files.Answer(pfad);
        if (!CArchivExport(m_db).Export(1)) {
            Befund("I10", QStringLiteral("the archive export failed"));
            return QStringLiteral("archive export");
        }
    }
    LeereDatenbank(m_archivDatei.Path());
    CDb frisch;
    frisch.Open(m_archivDatei.Path());
    frisch.m_db.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
    ScriptedImportUi ui;
    ui.datei = {pfad, true};
    if (!CArchivImport(frisch, ui).Import())
        Befund("I10", QStringLiteral("the archive import failed"));
    else if (Abfragen zurueck(frisch); Archivinhalt(zurueck) != Archivinhalt(m_abfragen))
        Befund("I10", QStringLiteral("the archive gave back other rows:\n")
                          + Archivinhalt(m_abfragen).join(u'\n')
                          + QStringLiteral("\n  came back as\n")
                          + Archivinhalt(zurueck).join(u'\n'));
    return QStringLiteral("archive export and import into an empty database");
}

// ---------------------------------------------------------------- the rules

NummernStand LaufendeNummernZufallTest::Pruefen(Ergebnis& e)
{
    NummernStand nachher = NummernStand::Lesen(m_abfragen, kW);
    NummernRegeln(m_db, kW, m_befunde).Pruefen(m_vorher, nachher, m_erwartung, m_messages.Texts());
    if (W2Zeilen() != m_w2)
        Befund("I9", QStringLiteral("W2 changed:\n") + W2Zeilen().join(u'\n'));
    if (m_befunde.isEmpty())
        PruefeUnberuehrt();
    if (!m_befunde.isEmpty()) {
        e.vorher = m_vorher.Text();
        e.nachher = nachher.Text();
    }
    return nachher;
}

// "Writes nothing" as SQLite counts it: no row inserted, updated or
// deleted, which also keeps the dump of every table as it was.
void LaufendeNummernZufallTest::PruefeUnberuehrt()
{
    for (int32_t id : BlaetterVonW()) {
        m_messages.Clear();
        m_db.m_bModified = false;
        const int vorher = sqlite3_total_changes(m_db.m_db.Handle());
        std::optional<OffenesBlatt> o = Oeffnen(id);
        std::vector<CMessung> zeilen;
        const bool gespeichert = o && o->Speichern(m_db, zeilen);
        const int geschrieben = sqlite3_total_changes(m_db.m_db.Handle()) - vorher;
        if (!gespeichert || geschrieben || m_db.m_bModified || !m_messages.Shown().empty()) {
            Befund("I8",
                   QStringLiteral("sheet %1 opened and stored untouched: %2, %3 rows written, "
                                  "m_bModified %4, messages \"%5\"; W now:\n%6")
                       .arg(id)
                       .arg(gespeichert ? QStringLiteral("stored") : QStringLiteral("store failed"))
                       .arg(geschrieben)
                       .arg(m_db.m_bModified ? QStringLiteral("true") : QStringLiteral("false"),
                            m_messages.Texts().join(QStringLiteral(" // ")),
                            NummernStand::Lesen(m_abfragen, kW).Text()));
            return;
        }
    }
}

// ---------------------------------------------------------------- the run

LaufendeNummernZufallTest::Ergebnis LaufendeNummernZufallTest::Lauf(uint32_t seed)
{
    Wuerfel w(seed);
    Anlegen(w);
    m_w2 = W2Zeilen();
    Ergebnis e;
    e.seed = seed;
    e.schritte.append(QStringLiteral("0. the fixture"));
    const int schritte = 6 + w.Bis(5);
    m_vorher = NummernStand::Lesen(m_abfragen, kW);
    for (int i = 0; i <= schritte && e.befunde.isEmpty(); ++i) {
        m_erwartung.Anfangen(m_vorher);
        m_befunde.clear();
        m_messages.Clear();
        try {
            if (i > 0)
                e.schritte.append(QStringLiteral("%1. %2").arg(i).arg(Schritt(w)));
            m_vorher = Pruefen(e);
        } catch (const DaoException& fehler) {
            // No operation lets one escape; the step's text is lost with it.
            e.schritte.append(QStringLiteral("%1. (ended by the exception)").arg(i));
            Befund("I10", QStringLiteral("an exception escaped: %1, %2")
                              .arg(fehler.Source(), fehler.Description()));
            e.vorher = m_vorher.Text();
        }
        e.befunde = m_befunde;
    }
    return e;
}

std::string LaufendeNummernZufallTest::Bericht(const Ergebnis& e)
{
    return QStringLiteral("seed %1 (replay: KORVANEX_SEED=%1), steps:\n  %2\nbroken after the last "
                          "step:\n  %3\n"
                          "  W before that step:\n%4\n  W after it:\n%5")
        .arg(e.seed)
        .arg(e.schritte.join(QStringLiteral("\n  ")), e.befunde.join(QStringLiteral("\n  ")),
             e.vorher, e.nachher)
        .toStdString();
}

std::vector<uint32_t> Seeds()
{
    bool ok = false;
    const uint32_t einer = qEnvironmentVariable("KORVANEX_SEED").toUInt(&ok);
    if (ok)
        return {einer};
    std::vector<uint32_t> seeds;
    for (uint32_t seed = 1; seed <= kSequenzen; ++seed)
        seeds.push_back(seed);
    return seeds;
}

// Each rule that fails is reported once, with the shortest sequence that
// broke it and the seeds of all that did.
TEST_F(LaufendeNummernZufallTest, RunningNumbersAndBillingAreasKeepTheirRulesThroughRandomSteps)
{
    const std::vector<uint32_t> seeds = Seeds();
    std::map<QString, std::vector<Ergebnis>> nachRegel;
    for (uint32_t seed : seeds) {
        const Ergebnis e = Lauf(seed);
        std::set<QString> regeln;
        for (const QString& befund : e.befunde)
            regeln.insert(befund.section(u':', 0, 0));
        for (const QString& regel : regeln)
            nachRegel[regel].push_back(e);
    }
    for (const auto& [regel, ergebnisse] : nachRegel) {
        const Ergebnis& kuerzestes = *std::min_element(
            ergebnisse.begin(), ergebnisse.end(), [](const Ergebnis& a, const Ergebnis& b) {
                return a.schritte.size() < b.schritte.size();
            });
        QStringList seedListe;
        for (const Ergebnis& e : ergebnisse)
            seedListe.append(QString::number(e.seed));
        ADD_FAILURE() << regel.toStdString() << " broken in " << ergebnisse.size() << " of "
                      << seeds.size() << " sequences (seeds "
                      << seedListe.mid(0, 40).join(u' ').toStdString() << "); the shortest:\n"
                      << Bericht(kuerzestes);
    }
}

} // namespace
