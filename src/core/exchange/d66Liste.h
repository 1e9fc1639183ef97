#pragma once
// The points read from one or more levelling files (.d66) for the levels of
// the level codes, with what the level list shows of them: the station
// range, the lateral positions in use (at most six columns) and the number
// of points per level and column.

#include "core/exchange/d66Element.h"
#include "core/model/CEbenenCodes.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

class d66Liste
{
public:
    static constexpr int kSpalten = 6;
    static constexpr int32_t kLageFrei = -99999999; // position of a free column
    // Files above this size are no levelling files; reading them whole would
    // only exhaust the memory.
    static constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

    struct Spalte
    {
        int32_t m_nLage = kLageFrei;
        int32_t m_nAnzahl = 0;
    };
    struct Zelle
    {
        int32_t m_nCode = 0;
        int32_t m_nLage = 0;
        int32_t m_nAnzahl = 0;
    };

    enum class Gelesen { Ja, NichtLesbar, ZuGross, Vorzeichen };

    // What reading the chosen files found.
    struct Lesung
    {
        qint64 dateiZeit = 0;  // modification time of the last file that has one; now when none
        bool zuGross = false;  // a file was too large to be a levelling file
        QStringList ohneDaten; // names of the files that gave no point
        QStringList vorzeichen; // per file refused for a misplaced sign: name, line and field
    };

    d66Liste() { Reset(); }

    // Empties the points, columns, statistics and station range; the level
    // codes stay.
    void Reset();

    // Appends the points of every used line of the file. A file that cannot
    // be read adds nothing; an oversized file is not read; a file with a
    // number whose sign stands elsewhere than before its digits adds
    // nothing, and `fehler` (when given) names its line and field.
    Gelesen ReadFile(const QString& path, QString* fehler = nullptr);
    // Empties the list, reads the files in turn and evaluates the points.
    Lesung ReadFiles(const QStringList& paths);
    // Tells the user of a file too large to be a levelling file, of the
    // files refused for a misplaced sign and of the files that hold no
    // levelling data for the level codes.
    static void Melde(const Lesung& lesung);
    // Appends the points of one line when it is used: at least 6 fields,
    // record type 66 and a level code in use. Point 1 always, point k
    // (2..6) when the line reaches its height and its position is set.
    // False, appending nothing, when the station or a position or height
    // read has its sign elsewhere than before its digits (IsD66SignInFront);
    // `feld` (when given) then receives that field.
    bool AddLine(QStringView line, QString* feld = nullptr);

    // Sorts the points (CompareD66Element) and computes the station range,
    // the columns (sorted by position) and the statistics.
    void Evaluate();

    // Index of the used column with this lateral position; -1 when none.
    int GetColumnIndex(int32_t lage) const;

    int GetSize() const { return static_cast<int>(m_Punkte.size()); }
    bool IsEmpty() const { return m_Punkte.empty(); }
    const d66Element& GetAt(int index) const { return m_Punkte.at(static_cast<size_t>(index)); }
    const std::vector<d66Element>& Punkte() const { return m_Punkte; }

    int32_t m_nStationMin = 0; // mm
    int32_t m_nStationMax = 0;
    int32_t m_nSpalten = 0;    // columns in use, 0..6
    CEbenenCodes m_nEbenenCode;
    Zelle m_Statistik[CEbenenCodes::kAnzahl][kSpalten];
    Spalte m_Spalten[kSpalten];

private:
    void FindStationRange();
    void FindColumns();
    void CountStatistics();

    std::vector<d66Element> m_Punkte;
};
