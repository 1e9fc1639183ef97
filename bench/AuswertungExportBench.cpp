// Writing the evaluation table as a CSV file must cost about what writing
// its bytes costs: 20,000 rows within three times the same bytes written to
// a file through QSaveFile, and 20,000 rows within 2.2 times 10,000 (linear
// growth). Medians of five.
#include "core/evaluation/AuswertungTabelle.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CKonvert.h"

#include "RatioReporter.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

// An evaluation of `anzahl` measurement rows with an object row every 100;
// every seventh row has a remark to quote, with an umlaut.
std::unique_ptr<CAuswertung> MakeAuswertung(int anzahl)
{
    auto a = std::make_unique<CAuswertung>();
    a->m_Bauleistung.Tragschicht_ID = 3;
    a->m_Bauleistung.Tragschicht2_ID = 4;
    a->m_Bauleistung.Binderschicht_ID = 4;
    a->m_Bauleistung.Deckschicht_ID = 10;
    for (int i = 0; i < anzahl; ++i) {
        if (i % 100 == 0) {
            CAuswertungszeile objekt;
            objekt.m_bKommentar = 1;
            objekt.SetObjekt(QStringLiteral("Objekt km %1").arg(i / 1000.0));
            a->m_Zeilen.push_back(objekt);
        }
        CAuswertungszeile z;
        z.SetLfdNr(static_cast<float>(i + 1));
        z.SetStation(static_cast<float>(i / 100.0), CKonvert::DecimalComma, i % 3 == 2);
        z.m_strLZA = QStringLiteral("re. Fahrstreifen");
        for (int col = 0; col < kAuswSpalten; ++col)
            z.SetValue(col, 3.0 + (i + col) % 40 / 10.0);
        z.m_strBemerkung = i % 7 == 0 ? QStringLiteral("Kern; \"A\" bei Brücke km 1.5") : QString();
        z.SetHeights({101.234, 100.5, 0.0, 0.0, 99.25}, i % 5);
        a->m_Zeilen.push_back(z);
    }
    a->SelectRange(0, a->GetRowCount() - 1);
    return a;
}

CAuswertung& AuswertungFor(int anzahl)
{
    static std::map<int, std::unique_ptr<CAuswertung>> auswertungen;
    auto& a = auswertungen[anzahl];
    if (!a)
        a = MakeAuswertung(anzahl);
    return *a;
}

QString Pfad()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("auswertung.csv"));
}

// The floor: the file's finished bytes written through QSaveFile, which
// syncs them to disk as every written file of the program is.
void BM_WriteBytes(benchmark::State& state)
{
    const CAuswertung& a = AuswertungFor(static_cast<int>(state.range(0)));
    if (!WriteCsvFile(a, Pfad())) {
        state.SkipWithError("no file");
        return;
    }
    QFile written(Pfad());
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    written.close();
    for (auto _ : state) {
        QSaveFile file(Pfad());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        benchmark::DoNotOptimize(file.commit());
    }
}
void Register(benchmark::internal::Benchmark* b) { MedianOfFive(b, 10); }
BENCHMARK(BM_WriteBytes)->Arg(20000)->Apply(Register);

// Building the lines from the rows and writing them.
void BM_WriteCsvFile(benchmark::State& state)
{
    const CAuswertung& a = AuswertungFor(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteCsvFile(a, Pfad()));
}
BENCHMARK(BM_WriteCsvFile)->Arg(10000)->Arg(20000)->Apply(Register);

} // namespace

int main(int argc, char** argv)
{
    const auto kRun = [](const std::string& name) { return name + "/iterations:10"; };
    return RunWithGoals(argc, argv,
                        {{kRun("BM_WriteCsvFile/20000"), kRun("BM_WriteBytes/20000"), 3.0},
                         {kRun("BM_WriteCsvFile/20000"), kRun("BM_WriteCsvFile/10000"), 2.2}});
}
