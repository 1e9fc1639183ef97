#pragma once
// How the measurement sheet writes, reads and steps the stations of its work
// item: profile numbers ("%d") or kilometres with three decimals, as
// kilometre and metre joined by " + " or with a decimal comma; one step is
// one profile or the work item's station spacing.

#include <QString>

#include <cstdint>
#include <optional>

class CBauleistung;

class StationNotation
{
public:
    // A spacing below 1 m counts as 50 m: without it every step would stay on
    // its station and neighbouring sheets would share their border station.
    static constexpr int kAbstandVorgabe = 50;

    StationNotation() = default;
    StationNotation(bool profilNr, bool plusNotation, int abstandMeter);
    // The notation and spacing of the work item.
    static StationNotation Of(const CBauleistung& bauleistung);

    bool IsProfilNr() const { return m_bProfilNr; }
    // Metres between two stations (1 profile with profile numbers).
    int GetAbstand() const { return m_nAbstand; }

    // "%d" of the whole part with profile numbers; else "12 + 034" or "12,034".
    QString FormatStation(float station) const;
    // A typed or shown station: "," and "+" read as the decimal point, two
    // digits behind it are metres, and more digits are rounded once to
    // whole metres (LeseStation); 0 when the text holds no number.
    float ParseStation(const QString& text) const;
    // The station n steps on (n < 0: back), written and read back, so it
    // carries only the shown precision.
    float StepStation(float station, int n) const;

    // The station as a whole number of metres (profiles) when it is the
    // float that text reads back as and a float still keeps such stations
    // apart there; none otherwise. Two stations with a whole number have the
    // same text exactly when they are equal.
    std::optional<int64_t> WholeStation(float station) const;

private:
    float FromWhole(int64_t whole) const;
    QString FormatWhole(int64_t whole) const;

    bool m_bProfilNr = false;
    bool m_bPlusNotation = true;
    int m_nAbstand = kAbstandVorgabe;
};
