// The deduction pages and the report ask for "the n-th row of a slot" for every
// row; with the per-slot index the whole walk stays linear in the row count.
#include "core/evaluation/AbzugRechner.h"
#include "core/evaluation/AbzugSpalten.h"
#include "core/evaluation/AbzugZeilen.h"
#include "core/model/CAbzugsberechnung.h"

#include <benchmark/benchmark.h>

namespace {

AbzugSpalten Spalten()
{
    AbzugSpalten s;
    s.m_strSD = {"10.0", "4.0", "", "4.0", "8.0", "26.0", "8.0", ""};
    s.m_strGrenzEinzel = {"8.50", "4.00", "", "3.60", "7.20", "23.40", "6.50", ""};
    s.m_strAbrDicke = {"9.80", "3.90", "", "3.70", "7.60", "25.30", "7.90", ""};
    return s;
}

// Every point is short in the surface course, every other one in base course 1.
std::vector<AbzugPunkt> Punkte(int anzahl)
{
    std::vector<AbzugPunkt> punkte;
    for (int i = 1; i <= anzahl; ++i) {
        const Dezimal ts(i % 2 ? 80 : 100, 1);
        punkte.push_back({QString::number(i), QString::number(i * 0.01, 'f', 3),
                          {ts, Dezimal(40, 1), Dezimal(32, 1), Dezimal(72, 1), Dezimal(300, 1), Dezimal(80, 1)}});
    }
    return punkte;
}

void BM_AbzugZeilenUndBetraege(benchmark::State& state)
{
    const std::vector<AbzugPunkt> punkte = Punkte(static_cast<int>(state.range(0)));
    CAbzugsberechnung abzug;
    abzug.AEP_TS = 20.0f;
    abzug.AEP_DS = 9.0f;
    abzug.m_bEinzel.fill(true);
    for (auto _ : state) {
        AbzugZeilen zeilen;
        zeilen.Build(punkte, {true, true, true, true, false}, Spalten(),
                     [](float) { return std::array<double, kAbzugSlots>{1, 1, 1, 1, 1, 1}; });
        AbzugRechner rechner;
        rechner.Compute(abzug, false, Spalten(), zeilen);
        benchmark::DoNotOptimize(rechner.GetGesamtabzug());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AbzugZeilenUndBetraege)->RangeMultiplier(4)->Range(1000, 16000)->Complexity();

} // namespace

BENCHMARK_MAIN();
