// The device-file and levelling imports against their floor: reading the
// same file bytes plus one prepared INSERT per resulting row (sheet,
// measurements, points) in one transaction, synchronous FULL as the program
// runs. Goals: 20,000 readings within 3x their floor and 40,000 within
// 2.5x, 20,000 and 40,000 levelling points within 3x, and twice the data
// within 2.2x the time. Medians of five; prints floor, action and ratio of
// each goal after the runs.
#include "core/db/CDb.h"
#include "core/exchange/CMITDatei.h"
#include "core/exchange/CMITDatenImport.h"
#include "core/exchange/CNivellementImport.h"
#include "core/exchange/d66Liste.h"
#include "core/model/CBauleistung.h"
#include "core/model/CLZA.h"
#include "core/model/NumberText.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "RatioReporter.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kReadings = 20000;
constexpr int kPositions = 3;      // device readings: L, M, R
constexpr int kCodes = 2;          // "D" and "DB" at every station and position
constexpr int kLevels = 5;         // levelling: 99, 90, 80, 70, 20
constexpr int kLagen = 5;          // lateral positions per levelling line

TempDir& Folder()
{
    static TempDir dir;
    return dir;
}

// A device file of n readings: stations 2 m apart, three positions, two
// layer codes each, so n / 2 measurements.
QString MitFile(int n)
{
    const QString path = Folder().File(QStringLiteral("bench_%1.mit").arg(n));
    if (QFile::exists(path))
        return path;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("Nr;Datum;Zeit;Ort:Station;Tiefe;Text;Schicht;Lage\r\n");
    const char* lagen[kPositions] = {"L", "M", "R"};
    for (int i = 0; i < n; ++i) {
        const int station = i / (kPositions * kCodes);
        const int lage = (i / kCodes) % kPositions;
        const bool db = i % kCodes == 1;
        const QString line = QStringLiteral("%1;01.06.2023;08:00;A:%2 km%3 m;%4;;%5;%6;MIT\r\n")
                                 .arg(i + 1)
                                 .arg(station * 2 / 1000)
                                 .arg(station * 2 % 1000)
                                 .arg(db ? 120 : 40)
                                 .arg(db ? "DB" : "D", lagen[lage]);
        file.write(line.toLatin1());
    }
    return path;
}

QString Metres(int mm, int width)
{
    return FormatFixed(mm / 1000.0, 3).rightJustified(width, u' ');
}

// A levelling file of n points: five levels at every station, five lateral
// positions per line, so n / 25 stations and n / 5 measurements.
QString D66File(int n)
{
    const QString path = Folder().File(QStringLiteral("bench_%1.d66").arg(n));
    if (QFile::exists(path))
        return path;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const int codes[kLevels] = {99, 90, 80, 70, 20};
    const int hoehen[kLevels] = {10300, 10260, 10220, 10100, 9900};
    for (int s = 0; s < n / (kLevels * kLagen); ++s) {
        for (int l = 0; l < kLevels; ++l) {
            QString line = QStringLiteral("     66") + QString::number(codes[l]).rightJustified(2)
                           + Metres(s * 10000, 9) + QStringLiteral("  ");
            for (int p = 0; p < kLagen; ++p)
                line += Metres(-4000 + 2000 * p, 8) + Metres(hoehen[l] + s % 7, 7);
            file.write(line.toLatin1() + "\r\n");
        }
    }
    return path;
}

// A fresh database with one work item over the whole range.
struct Database
{
    TestDatabase file;
    CDb db;
    CBauleistung bl;

    Database()
    {
        db.Open(file.Path());
        CLZA lza;
        lza.LZA_ID = 1;
        lza.LZA = QStringLiteral("li ; mi1 ; mi2 ; mi3 ; re");
        db.AddLZA(lza);
        bl.Name = QStringLiteral("Bench");
        bl.Deckschicht_ID = 2;
        bl.Binderschicht_ID = 3;
        bl.Tragschicht2_ID = 3;
        bl.LZA_ID = 1;
        bl.Station_Anfang = 0.0f;
        bl.Station_Ende = 1000.0f;
        db.AddBauleistung(bl);
        db.m_nBauleistungID = bl.Bauleistung_ID;
    }
};

// The floor: the file's bytes read, then one sheet and `rows` measurements
// with their points inserted with one prepared statement each.
void Floor(DaoDatabase& db, const QString& path, int rows)
{
    QFile input(path);
    input.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(input.readAll());
    DaoTransaction transaction(db);
    db.Execute(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, Ort) VALUES (0, 0, 'A')"));
    DaoStatement messung(db.Handle(),
                         QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, "
                                        "Schicht2, Schicht3, Schicht4, Schicht5, HoeheDecke, HoeheDeckbuch, "
                                        "Hoehe3, Hoehe4, Hoehe5, LageZurAchse) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         "bench");
    DaoStatement punkt(db.Handle(),
                       QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS, "
                                      "Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, Flaeche_TS, Flaeche_TS2, "
                                      "Bemerkungen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       "bench");
    for (int i = 0; i < rows; ++i) {
        const float lfdNr = static_cast<float>(i + 1);
        const std::vector<DaoValue> m{0, lfdNr, QString(), 4.0f, 12.0f, 0.0f, 0.0f, 0.0f,
                                      0.0, 0.0, 0.0, 0.0, 0.0, i};
        const std::vector<DaoValue> p{0, lfdNr, static_cast<float>(i) * 0.002f, QStringLiteral("li"),
                                      0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, QString()};
        for (auto [stmt, values] : {std::pair{&messung, &m}, std::pair{&punkt, &p}}) {
            DaoStatementRun run(*stmt);
            for (size_t c = 0; c < values->size(); ++c)
                stmt->Bind(static_cast<int>(c) + 1, (*values)[c]);
            stmt->Step();
        }
    }
    transaction.Commit();
}

// Times `action` on a fresh database per iteration; set-up untimed.
template <class Action>
void TimeOnFreshDatabase(benchmark::State& state, Action action)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<Database>();
        state.ResumeTiming();
        if (!action(*data))
            state.SkipWithError("import failed");
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}

// Times the floor on a fresh database per iteration; set-up untimed.
void TimeFloor(benchmark::State& state, const QString& path, int rows)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Opened as the import's database is, with its work item written.
        auto data = std::make_unique<Database>();
        state.ResumeTiming();
        Floor(data->db.m_db, path, rows);
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}

void BM_MitFloor(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TimeFloor(state, MitFile(n), n / kCodes);
}

void BM_MitImport(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QString path = MitFile(n);
    TimeOnFreshDatabase(state, [&](Database& d) {
        CMITDatei datei;
        if (!datei.Read(path))
            return false;
        return CMITDatenImport(d.db, d.bl).Run(true, QString(), datei.m_arrPunkte).nBlaetter == 1;
    });
}

void BM_NivellementFloor(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TimeFloor(state, D66File(n), n / kLevels);
}

void BM_NivellementImport(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QString path = D66File(n);
    TimeOnFreshDatabase(state, [&](Database& d) {
        d66Liste liste;
        liste.ReadFile(path);
        liste.Evaluate();
        return CNivellementImport(d.db, liste.m_nEbenenCode).Run(d.bl.Bauleistung_ID, liste, 0);
    });
}

// The floor and the action both end in a sync to disk.
void Register(benchmark::internal::Benchmark* b)
{
    MedianOfFive(b->Arg(kReadings)->Arg(2 * kReadings), 2);
}
BENCHMARK(BM_MitFloor)->Apply(Register);
BENCHMARK(BM_MitImport)->Apply(Register);
BENCHMARK(BM_NivellementFloor)->Apply(Register);
BENCHMARK(BM_NivellementImport)->Apply(Register);

// The device import within 2.5 times its floor, the levelling import within
// 3 times; twice the data within 2.5 times the time.
// The import's ratio goal against its floor: 3 where it takes under 50 ms
// (20,000 device readings, the levelling at both sizes), 2.5 for 40,000
// device readings.
double MaxRatio(const std::string& name, int readings)
{
    return name == "Mit" && readings > kReadings ? 2.5 : 3.0;
}

std::vector<SpeedGoal> Goals()
{
    std::vector<SpeedGoal> goals;
    for (const std::string name : {"Mit", "Nivellement"}) {
        const auto run = [&name](const char* kind, int n) {
            return "BM_" + name + kind + "/" + std::to_string(n) + "/iterations:2";
        };
        for (const int n : {kReadings, 2 * kReadings})
            goals.push_back({run("Import", n), run("Floor", n), MaxRatio(name, n)});
        goals.push_back({run("Import", 2 * kReadings), run("Import", kReadings), 2.2});
    }
    return goals;
}

} // namespace

int main(int argc, char** argv)
{
    return RunWithGoals(argc, argv, Goals());
}
