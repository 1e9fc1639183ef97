// Start-up and save of the application, each timed against its floor in the
// same process and run, iteration by iteration:
//  - start to the first shown window, against showing a bare Qt main window
//    plus copying the database file and syncing it once (the working copy is
//    part of every start); goal: at most 1.5 times the floor, with an empty
//    database and with one of 200,000 measurements;
//  - "Speichern" of that database, against copying its file and syncing it
//    once; goal: at most 1.5 times the floor.
// Each row prints the floor and the ratio as counters.
#include "gui/app/CKorvanexApp.h"
#include "gui/app/CMainFrame.h"
#include "core/db/upgrade/NewDatabase.h"
#include "core/platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <clocale>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The least a start or a save must do with the file: read it, write it anew
// and sync it once.
void CopyAndSync(const QString& from, const QString& to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY);
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    std::vector<char> buffer(1 << 20);
    for (ssize_t got; (got = ::read(in, buffer.data(), buffer.size())) > 0;) {
        if (::write(out, buffer.data(), static_cast<size_t>(got)) != got)
            break;
    }
    ::fsync(out);
    ::close(out);
    ::close(in);
}

// Shows the window and returns once it is on screen and painted.
void ShowAndWait(QWidget& window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

bool AddMeasurements(sqlite3* db, long count)
{
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO Messung VALUES (?,?,'',?,?,?,-1,-1,0,0,0,0,0,-99999999)", -1, &insert,
                           nullptr) != SQLITE_OK)
        return false;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (long i = 0; ok && i < count; ++i) {
        sqlite3_bind_int(insert, 1, static_cast<int>(i / 500));
        sqlite3_bind_double(insert, 2, static_cast<double>(i % 500 + 1));
        for (int series = 3; series <= 5; ++series)
            sqlite3_bind_double(insert, series, 4.0 + static_cast<double>((i * series) % 30) / 10.0);
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    return ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A program folder whose database holds `measurements` rows in "Messung".
struct ProgramFolder
{
    QTemporaryDir dir;

    explicit ProgramFolder(long measurements)
    {
        QDir().mkpath(Database());
        const QString main = MainFile();
        sqlite3* db = nullptr;
        if (!CreateNewDatabase(main) || sqlite3_open(QFile::encodeName(main).constData(), &db) != SQLITE_OK
            || !AddMeasurements(db, measurements))
            qFatal("cannot make the bench database");
        sqlite3_close(db);
    }
    QString Program() const { return dir.filePath(QStringLiteral("prog")); }
    QString Database() const { return dir.filePath(QStringLiteral("prog/db")); }
    QString MainFile() const { return Database() + QStringLiteral("/Korvanex.mdb"); }
    QString FloorFile() const { return dir.filePath(QStringLiteral("floor.mdb")); }
};

// Before the next iteration, untimed: the previous one's files go, and what
// the system still holds of its writes reaches the disk, so it burdens
// neither the floor nor the action of the next.
void Settle(const ProgramFolder& folder)
{
    QFile::remove(folder.FloorFile());
    ::sync();
}

void Report(benchmark::State& state, double action, double floor)
{
    state.counters["floor_ms"] = benchmark::Counter(floor * 1000 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(action / floor);
}

// The floor of a start: a bare window on screen and the database file copied.
double StartFloor(const ProgramFolder& folder)
{
    const auto start = Clock::now();
    {
        QMainWindow bare;
        ShowAndWait(bare);
        CopyAndSync(folder.MainFile(), folder.FloorFile());
    }
    return Seconds(start, Clock::now());
}

// A start of the program to its first shown window; false when it was refused.
bool Start(const ProgramFolder& folder, double& seconds)
{
    const auto start = Clock::now();
    CKorvanexApp korvanex(CKorvanexDoc::Folders{folder.Program(), folder.dir.filePath(QStringLiteral("user"))},
                          folder.dir.filePath(QStringLiteral("run")));
    const bool started = korvanex.InitInstance();
    if (started)
        ShowAndWait(*korvanex.GetMainFrame());
    seconds = Seconds(start, Clock::now());
    if (started)
        korvanex.GetMainFrame()->close();
    return started;
}

void BM_StartToFirstWindow(benchmark::State& state)
{
    const ProgramFolder folder(state.range(0));
    Settle(folder);
    double action = 0;
    double floor = 0;
    bool floorFirst = true;
    for (auto _ : state) {
        // Alternately first, so neither profits from what the other left.
        if (floorFirst) {
            floor += StartFloor(folder);
            Settle(folder);
        }
        double seconds = 0;
        if (!Start(folder, seconds))
            state.SkipWithError("start-up refused");
        Settle(folder);
        if (!floorFirst) {
            floor += StartFloor(folder);
            Settle(folder);
        }
        floorFirst = !floorFirst;
        state.SetIterationTime(seconds);
        action += seconds;
    }
    Report(state, action, floor);
}
BENCHMARK(BM_StartToFirstWindow)->Arg(0)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state)
{
    const ProgramFolder folder(state.range(0));
    CKorvanexDoc doc(CKorvanexDoc::Folders{folder.Program(), folder.dir.filePath(QStringLiteral("user"))});
    if (!doc.OnNewDocument()) {
        state.SkipWithError("start-up refused");
        return;
    }
    Settle(folder);
    double action = 0;
    double floor = 0;
    bool floorFirst = true;
    for (auto _ : state) {
        const auto timeFloor = [&] {
            const auto start = Clock::now();
            CopyAndSync(folder.MainFile(), folder.FloorFile());
            floor += Seconds(start, Clock::now());
            Settle(folder);
        };
        if (floorFirst)
            timeFloor();
        const auto start = Clock::now();
        if (!doc.SaveDatabase())
            state.SkipWithError("save failed");
        const double seconds = Seconds(start, Clock::now());
        Settle(folder);
        if (!floorFirst)
            timeFloor();
        floorFirst = !floorFirst;
        state.SetIterationTime(seconds);
        action += seconds;
    }
    doc.OnCloseDocument();
    Report(state, action, floor);
}
BENCHMARK(BM_Save)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir settings;
    SetSettingsFileOverride(settings.filePath(QStringLiteral("settings.ini")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
