#pragma once
// One reading of a measuring-device file: place, station text, depth, free
// text, layer code and position letter, with the station in kilometres and
// the layer mask the code stands for.

#include <QString>

#include <cstdint>

class CMITPunkt
{
public:
    bool m_bSelected = false; // belongs to the current selection, to be imported
    QString m_strOrt;
    QString m_strStation;     // as written, e.g. "12 km345 m"
    float m_fTiefe = 0.0f;    // cm
    QString m_strText;
    QString m_strSchicht;     // "D", "B", "T", "DB", "DT", "BT" or "DBT"
    QString m_strLZA;         // "L", "M" or "R"
    uint8_t m_nSchichtMaske = 0; // layer bits, 0 until CalcSchichtMaske

    // The station text read as "<N> km<M> m": (N * 1000 + M) / 1000 km. A
    // missing metre count is 0, and so is everything when no kilometre
    // count is read; counts beyond the int range saturate.
    float GetStationKm() const;

    // Sets the mask of the layer code (exact, case-sensitive); any other
    // code leaves the mask as it is.
    void CalcSchichtMaske();

    // "<place>: <station>;<depth %5.1f>;<code %4s>;<letter %4s>;<text %10s>",
    // the line the preview lists for a selected reading.
    QString GetPreviewLine() const;
};
