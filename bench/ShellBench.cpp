// Start-up and save of the application, each against its floor:
//  - start, as a user sees it: the whole process from its launch to its first
//    painted main window, the program against a small Qt program showing a
//    window of the same size with a menu bar, a tool bar and two lists
//    (bench_start_floor); both run as child processes of this bench, with
//    an empty database and with one of 200,000 measurements, alternately,
//    ten times each; goal: the median at most 1.5 times the floor's. The
//    start checks the main file in full, every index against its rows, and
//    that is the engine's work: with 200,000 measurements the floor is the
//    small Qt program's start plus the engine's integrity check of the same
//    file alone (PRAGMA integrity_check, timed between the starts), and the
//    goal at most 1.3 times that. Each child loads the probe plugin
//    (startprobe), which reports the time of its first painted main window
//    and closes it;
//  - "Speichern" of the 200,000-measurement database, against copying its
//    file and syncing it once, in the same iteration; goal: at most 3
//    times the floor (counters, medians of five);
//  - without a goal, the program's full check of that database
//    (DatabaseFileCheck::PassesIntegrityCheck) alone, which the start runs
//    beside the copy of the main file, and the quick check of every page
//    (DatabaseFileCheck::PassesQuickCheck) alone, which the save runs beside
//    the sync of the new file; the goals above include them.
#include "gui/app/CKorvanexDoc.h"
#include "core/db/DatabaseFileCheck.h"
#include "core/db/upgrade/NewDatabase.h"
#include "core/platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <clocale>
#include <fcntl.h>
#include <sqlite3.h>
#include <time.h>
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
BENCHMARK(BM_Save)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One of the engine's checks of the 200,000-measurement database, alone.
void TimeCheck(benchmark::State& state, bool (DatabaseFileCheck::*passes)())
{
    const ProgramFolder folder(state.range(0));
    for (auto _ : state) {
        DatabaseFileCheck check(folder.MainFile());
        if (!(check.*passes)())
            state.SkipWithError("the sound database failed the check");
    }
}

void BM_IntegrityCheck(benchmark::State& state)
{
    TimeCheck(state, &DatabaseFileCheck::PassesIntegrityCheck);
}
BENCHMARK(BM_IntegrityCheck)->Arg(200000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_QuickCheck(benchmark::State& state)
{
    TimeCheck(state, &DatabaseFileCheck::PassesQuickCheck);
}
BENCHMARK(BM_QuickCheck)->Arg(200000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- start as child processes ----

constexpr int kStarts = 10;

// A program folder with its own copy of the program beside its database
// folder (the program finds "db" beside itself) and its own home, so the
// settings and the single-instance socket of the runs stay apart.
struct StartFolder
{
    ProgramFolder folder;
    QString home;

    explicit StartFolder(long measurements) : folder(measurements)
    {
        home = folder.dir.filePath(QStringLiteral("home"));
        for (const char* sub : {"", "/config", "/data", "/run", "/cache"})
            QDir().mkpath(home + QLatin1String(sub));
        QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                 | QFileDevice::ExeOwner);
        QFile::copy(QStringLiteral(KORVANEX_PROGRAM), Program());
    }
    QString Program() const { return folder.Program() + QStringLiteral("/korvanex"); }
    QProcessEnvironment Environment(const QString& probeOut) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(KORVANEX_PROBE_PLUGINS));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("startprobe"));
        env.insert(QStringLiteral("BENCH_PROBE_OUT"), probeOut);
        if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
};

// What a started child reported: seconds from its launch to its first
// painted main window, and that window's size.
struct Started
{
    double seconds = 0;
    QSize size;
};

qint64 MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

Started StartChild(const StartFolder& start, const QString& program, const QStringList& arguments)
{
    const QString probeOut = start.folder.dir.filePath(QStringLiteral("probe.txt"));
    QFile::remove(probeOut);
    QProcess child;
    child.setProcessEnvironment(start.Environment(probeOut));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ::sync();
    const qint64 launched = MonotonicNanoseconds();
    child.start(program, arguments);
    if (!child.waitForFinished(60000))
        child.kill();
    child.waitForFinished();
    QFile report(probeOut);
    Started started;
    if (!report.open(QIODevice::ReadOnly))
        return started;
    const QList<QByteArray> fields = report.readAll().trimmed().split(' ');
    if (fields.size() == 3) {
        started.seconds = static_cast<double>(fields[0].toLongLong() - launched) / 1e9;
        started.size = QSize(fields[1].toInt(), fields[2].toInt());
    }
    return started;
}

// The engine's own full check of the file, without the program: opened for
// reading with the page cache the program's check reads with; seconds, or 0
// when the file did not pass.
double EngineIntegrityCheck(const QString& path)
{
    ::sync();
    const auto start = Clock::now();
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
              && sqlite3_exec(db, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr) == SQLITE_OK
              && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK
              && sqlite3_step(stmt) == SQLITE_ROW
              && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok") == 0;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    const double seconds = Seconds(start, Clock::now());
    return ok ? seconds : 0.0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2.0;
}

// Ten starts of each, alternately first, and with a database of rows the
// engine's check of it between them; prints floor, action and ratio.
bool CompareStarts(long measurements)
{
    // An empty database takes the engine a millisecond to check; the goal
    // for the start as such stays with the small Qt program alone.
    const bool withCheck = measurements > 0;
    const double maxRatio = withCheck ? 1.3 : 1.5;
    const StartFolder start(measurements);
    // A first start of each, untimed: the program's window size for the
    // floor, and both programs' files in the system's cache.
    const Started first = StartChild(start, start.Program(), {});
    const QStringList size = {QString::number(first.size.width()), QString::number(first.size.height())};
    StartChild(start, QStringLiteral(KORVANEX_START_FLOOR), size);
    std::vector<double> floors;
    std::vector<double> checks;
    std::vector<double> actions;
    for (int run = 0; run < kStarts; ++run) {
        const auto floor = [&] {
            floors.push_back(StartChild(start, QStringLiteral(KORVANEX_START_FLOOR), size).seconds);
            if (withCheck)
                checks.push_back(EngineIntegrityCheck(start.folder.MainFile()));
        };
        if (run % 2 == 0)
            floor();
        actions.push_back(StartChild(start, start.Program(), {}).seconds);
        if (run % 2 == 1)
            floor();
    }
    const bool measured = std::count(floors.begin(), floors.end(), 0.0) == 0
                          && std::count(checks.begin(), checks.end(), 0.0) == 0
                          && std::count(actions.begin(), actions.end(), 0.0) == 0;
    const double program = Median(floors);
    const double check = Median(checks);
    const double floor = program + check;
    const double action = Median(actions);
    const double ratio = floor > 0.0 ? action / floor : 0.0;
    const bool met = measured && ratio <= maxRatio;
    std::printf("start with %ld measurements, window %dx%d, medians of %d:\n"
                "floor small Qt program              %10.3f\n",
                measurements, first.size.width(), first.size.height(), kStarts, program * 1000);
    if (withCheck)
        std::printf("floor + engine's integrity check    %10.3f (the check alone %.3f)\n", floor * 1000,
                    check * 1000);
    std::printf("action program                      %10.3f\nratio %.2f (goal <= %.1f) %s\n\n", action * 1000, ratio,
                maxRatio, met ? "met" : measured ? "MISSED" : "not measured");
    return met;
}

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
    std::printf("\n");
    bool met = true;
    for (const long measurements : {0L, 200000L})
        met = CompareStarts(measurements) && met;
    return met ? 0 : 1;
}
