#pragma once
// The ranges that stations and layer thicknesses lie in wherever they come
// from: the work-item dialog refuses a station beyond them, and the imports
// refuse a file that carries one, so that whatever is stored can be shown,
// edited and stored again.

// Stations lie in 0 <= km < kStationGrenzeKm.
inline constexpr double kStationGrenzeKm = 10000.0;

// A thickness or series value is kDickeFehlt (not measured) or lies in
// 0 <= cm < kDickeGrenzeCm.
inline constexpr double kDickeGrenzeCm = 1000.0;
inline constexpr double kDickeFehlt = -1.0;

inline bool IsStationImBereich(double km)
{
    return km >= 0.0 && km < kStationGrenzeKm;
}

inline bool IsDickeImBereich(double cm)
{
    return cm == kDickeFehlt || (cm >= 0.0 && cm < kDickeGrenzeCm);
}
