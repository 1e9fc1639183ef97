#pragma once
// A small work item with every layer, two objects, remarks that need care in
// a CSV file, levelling heights and three points below a limit, evaluated and
// compensated the way the evaluation view does it. Shared by the export,
// dialog and wizard tests.

#include "core/db/CDb.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/BauleistungData.h"
#include "support/TestDatabase.h"

#include <QString>

#include <array>

class AuswertungFixture
{
public:
    static constexpr int32_t kBL = 1;
    static constexpr uint8_t kEUR = 1;
    static constexpr uint8_t kCHF = 2;
    // Mixes: "SMA 11 S", "AC 16 B S", "AC 22 T S", "AC 32 T S".
    static constexpr int16_t kDeckschicht = 10;
    static constexpr int16_t kBinderschicht = 4;
    static constexpr int16_t kTragschicht2 = 4;
    static constexpr int16_t kTragschicht1 = 3;

    // Opens the database with regulations, currencies, places, objects,
    // the sheet and its points; the work item is written by Evaluate.
    AuswertungFixture();

    // Writes m_bl (first time: adds it) and evaluates it as the view does:
    // Calculate, then the compensation into m_ausgleich.
    void Evaluate();

    // The evaluation's deduction record as the wizard passes its first two
    // pages with it: all four prices in EUR, the surface course deducted by
    // its mean over 100 m² and by single values. Not stored.
    CAbzugsberechnung& AbzugDurchSeite2();

    // Adds a point and its measurement: layer thicknesses from the top
    // (surface, binder, base course 2, base course 1, foundation) in cm.
    void AddPunkt(float lfdNr, float station, const std::array<float, 5>& dicken,
                  const QString& bemerkung = QString(), double hoehe3 = 0.0, int lage = 0);

    TestDatabase m_file;
    CDb m_db;
    Bauleistung_Data m_bl;
    CAuswertung m_a;
    CAusgleich m_ausgleich;

private:
    bool m_bGeschrieben = false;
};
