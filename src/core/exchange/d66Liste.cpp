/*
 * Collects levelling points from .d66 files and derives what the level list shows of them.
 * ReadFiles empties the list and passes each file to ReadFile. ReadFile feeds every line to
 * AddLine and drops all of that file's points when a line is refused; ReadFiles then calls
 * Evaluate once. Evaluate must follow any appending before the station range, columns, statistics
 * or GetColumnIndex reflect the points. Melde turns the Lesung of ReadFiles into up to three
 * messages.
 */
#include "core/exchange/d66Liste.h"

#include "core/exchange/D66Felder.h"
#include "core/model/CDatei.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kRecordType = 66;
// Fields 0 to 5: type, code, station, the unused pair, then the first point's position and height.
constexpr int kMinFelder = 6;

// Point k (1 to 6) takes its position from field 2k+2 and its height from field 2k+3; point 6, for
// example, uses fields 14 and 15.
enum Feld { kTyp = 0, kCode = 1, kStation = 2, kErsteLage = 4 };

} // namespace

void d66Liste::Reset()
{
    m_Punkte.clear();
    m_nStationMin = 0;
    m_nStationMax = 0;
    m_nSpalten = 0;
    for (Spalte& spalte : m_Spalten)
        spalte = Spalte();
    for (auto& zeile : m_Statistik)
        for (Zelle& zelle : zeile)
            zelle = Zelle();
}

d66Liste::Gelesen d66Liste::ReadFile(const QString& path, QString* fehler)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return Gelesen::NichtLesbar;
    if (info.size() > kMaxBytes)
        return Gelesen::ZuGross;
    CDatei datei;
    if (!datei.LoadFile(path))
        return Gelesen::NichtLesbar;
    // Only this file's points are rolled back; those of earlier files stay.
    const size_t vorher = m_Punkte.size();
    const QStringList& lines = datei.Lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString feld;
        if (AddLine(lines.at(i), &feld))
            continue;
        // Read as digits alone the number would be another: nothing of
        // the file is taken.
        m_Punkte.resize(vorher);
        if (fehler)
            *fehler = QStringLiteral("%1 (Zeile %2: \"%3\")").arg(QFileInfo(path).fileName()).arg(i + 1).arg(feld);
        return Gelesen::Vorzeichen;
    }
    return Gelesen::Ja;
}

d66Liste::Lesung d66Liste::ReadFiles(const QStringList& paths)
{
    Lesung lesung;
    bool zeitGelesen = false;
    Reset();
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // Each existing file overwrites the time, so the last one in the list wins.
        if (info.exists()) {
            lesung.dateiZeit = info.lastModified().toSecsSinceEpoch();
            zeitGelesen = true;
        }
        const size_t vorher = m_Punkte.size();
        QString fehler;
        const Gelesen gelesen = ReadFile(path, &fehler);
        // A file that cannot be read adds no point and so lands in ohneDaten, as does a readable
        // one without used lines.
        if (gelesen == Gelesen::ZuGross)
            lesung.zuGross = true;
        else if (gelesen == Gelesen::Vorzeichen)
            lesung.vorzeichen.append(fehler);
        else if (m_Punkte.size() == vorher)
            lesung.ohneDaten.append(info.fileName());
    }
    if (!zeitGelesen)
        lesung.dateiZeit = CurrentTime();
    Evaluate();
    return lesung;
}

void d66Liste::Melde(const Lesung& lesung)
{
    if (lesung.zuGross) {
        ShowMessage(QStringLiteral("Die ausgewählte Datei hat nicht das richtige Format!\n"
                                   "Die Messwerte können nicht importiert werden!"));
    }
    if (!lesung.vorzeichen.isEmpty()) {
        ShowMessage(QStringLiteral("Folgende Dateien wurden nicht gelesen, weil in ihnen\n"
                                   "ein Vorzeichen nicht vor seiner Zahl steht:\n")
                        + lesung.vorzeichen.join(u'\n'),
                    MsgIcon::Exclamation);
    }
    if (lesung.ohneDaten.isEmpty())
        return;
    // A foreign file, one with shifted columns or one whose levels have
    // other codes gives no point; the user may then correct the codes.
    const QString text = lesung.ohneDaten.size() == 1
                             ? QStringLiteral("Die Datei enthält keine Nivellementdaten\n")
                             : QStringLiteral("Die Dateien enthalten keine Nivellementdaten\n");
    ShowMessage(text + QStringLiteral("für die eingestellten Import Codes:\n") + lesung.ohneDaten.join(u'\n'),
                MsgIcon::Exclamation);
}

bool d66Liste::AddLine(QStringView line, QString* feld)
{
    D66Felder felder;
    const int anzahl = ParseD66Fields(line, felder);
    // Unused lines (too few fields, another record type, a code not in use) are skipped with true,
    // not refused.
    if (anzahl < kMinFelder || ParseD66Int(felder[kTyp]) != kRecordType)
        return true;
    d66Element punkt;
    punkt.m_nCode = ParseD66Int(felder[kCode]);
    if (!m_nEbenenCode.IsUsed(punkt.m_nCode))
        return true;
    // Every number read must be the one written, before any point is taken.
    const auto lesbar = [&](size_t index) {
        if (IsD66SignInFront(felder[index]))
            return true;
        if (feld)
            *feld = felder[index].trimmed().toString();
        return false;
    };
    int punkte = 1;
    // Point k counts when the line has more than 2k+3 fields, so that its height field 2k+3
    // exists: 6 fields give 1 point, 8 give 2 and 16 give 6.
    while (punkte < kSpalten && anzahl > 2 * (punkte + 1) + 3)
        ++punkte;
    // Every check runs before any push_back, so a refused line appends nothing.
    if (!lesbar(kStation))
        return false;
    for (int k = 1; k <= punkte; ++k) {
        if (!lesbar(static_cast<size_t>(2 * k + 2)) || !lesbar(static_cast<size_t>(2 * k + 3)))
            return false;
    }
    punkt.m_nStation = ParseD66Int(felder[kStation]);
    for (int k = 1; k <= punkte; ++k) {
        const int lageFeld = 2 * k + 2;
        punkt.m_nLage = ParseD66Int(felder[static_cast<size_t>(lageFeld)]);
        punkt.m_nHoehe = ParseD66Int(felder[static_cast<size_t>(lageFeld + 1)]);
        // Station and code are shared by every point of the line; point 1 is kept even at the free
        // position.
        if (k == 1 || punkt.m_nLage != kLageFrei)
            m_Punkte.push_back(punkt);
    }
    return true;
}

void d66Liste::Evaluate()
{
    // Stable, so points equal in station, position and code keep the order
    // of the files and every run gives the same heights.
    std::stable_sort(m_Punkte.begin(), m_Punkte.end(), CompareD66Element);
    // Relies on the sort, which puts the station range at the ends; CountStatistics needs the
    // columns that FindColumns has just found.
    FindStationRange();
    FindColumns();
    CountStatistics();
}

void d66Liste::FindStationRange()
{
    if (m_Punkte.empty()) {
        m_nStationMin = m_nStationMax = 0;
        return;
    }
    // Sorted by station: the first and the last point.
    m_nStationMin = m_Punkte.front().m_nStation;
    m_nStationMax = m_Punkte.back().m_nStation;
}

void d66Liste::FindColumns()
{
    for (Spalte& spalte : m_Spalten)
        spalte = Spalte();
    m_nSpalten = 0;
    // Only the first six distinct positions met in sorted order become columns; points at any
    // further position get -1 from GetColumnIndex and are left out of the statistics.
    for (const d66Element& punkt : m_Punkte) {
        Spalte* const used = std::find_if(m_Spalten, m_Spalten + m_nSpalten, [&](const Spalte& s) {
            return s.m_nLage == punkt.m_nLage;
        });
        if (used != m_Spalten + m_nSpalten) {
            ++used->m_nAnzahl;
        } else if (m_nSpalten < kSpalten) {
            m_Spalten[m_nSpalten].m_nLage = punkt.m_nLage;
            m_Spalten[m_nSpalten].m_nAnzahl = 1;
            ++m_nSpalten;
        }
    }
    // The columns are sorted by position only after the scan, so which six are kept follows
    // station order, not position.
    std::sort(m_Spalten, m_Spalten + m_nSpalten,
              [](const Spalte& a, const Spalte& b) { return a.m_nLage < b.m_nLage; });
}

void d66Liste::CountStatistics()
{
    // Every cell is refilled; columns past m_nSpalten keep the kLageFrei position that FindColumns
    // reset them to.
    for (int k = 0; k < CEbenenCodes::kAnzahl; ++k) {
        for (int c = 0; c < kSpalten; ++c) {
            Zelle& zelle = m_Statistik[k][c];
            zelle.m_nCode = m_nEbenenCode.Get(k);
            zelle.m_nLage = m_Spalten[c].m_nLage;
            zelle.m_nAnzahl = 0;
        }
    }
    for (const d66Element& punkt : m_Punkte) {
        const int c = GetColumnIndex(punkt.m_nLage);
        if (c < 0)
            continue;
        // A code that appears at two indices of the level codes is counted in both rows.
        for (int k = 0; k < CEbenenCodes::kAnzahl; ++k) {
            if (m_Statistik[k][c].m_nCode == punkt.m_nCode)
                ++m_Statistik[k][c].m_nAnzahl;
        }
    }
}

int d66Liste::GetColumnIndex(int32_t lage) const
{
    for (int c = 0; c < m_nSpalten; ++c)
        if (m_Spalten[c].m_nLage == lage)
            return c;
    return -1;
}
