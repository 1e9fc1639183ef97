// The first opening of the evaluation view, cold in the process, on a work
// item with three layers (surface, binder and base course), five objects and
// 10,000 or 100,000 points on sheets of 500. The program starts itself as a
// child for every run, the floor and the action alternately, nine times each
// (a single child varies by several milliseconds on a virtual machine),
// after one untimed child of each:
//   action: the view made, the work item evaluated (LoadAndEvaluate) and its
//           first screen painted;
//   floor:  the same rows read with one prepared SELECT into plain arrays
//           in the order the evaluation reads them (sheet by sheet in id
//           order, each by running number, as the indexes give them: no
//           sort) and their layer thicknesses computed, with the page cache
//           the evaluation reads them with.
// Before the action the child shows and paints a window with the program's
// tool bar and a list that scrolls, as the program has when the user opens
// the view: its first window paints that tool bar (whose drawn pictures load
// a font of the reports) and scroll bars.
// Goals, by the medians: the action within 3 times its floor at 10,000
// points and 2.5 times at 100,000; 100,000 points within 10.5 times 10,000;
// the peak memory of the action's process at 100,000 points within twice the
// database file's size plus what the process held before the opening (its
// start: application, database opened, a window painted).
#include "core/db/CDb.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "core/evaluation/EvaluationRows.h"
#include "gui/app/CCommandActions.h"
#include "gui/evaluation/CViewAuswertung.h"
#include "gui/evaluation/CAuswertungAnzeige.h"
#include "support/TempDir.h"
#include "BenchRows.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QStackedWidget>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int32_t kBL = 1;
constexpr int kPerSheet = 500;
constexpr int kRuns = 9;

using Clock = std::chrono::steady_clock;

// The work item of `points` points written into the database at `path`.
void FillDatabase(const QString& path, int points)
{
    DaoDatabase d;
    d.Open(path);
    DaoTransaction transaction(d);
    Bauleistung_Data bl;
    bl.Bauleistung_ID = kBL;
    bl.Name = QStringLiteral("Ortsumgehung");
    bl.ZTV_Asphalt_ID = 1;
    bl.ZTVT_ID = 1;
    bl.Deckschicht_ID = 10;
    bl.Binderschicht_ID = 3;
    bl.Tragschicht_ID = 3;
    bl.Soll_Deckschicht = 4.0f;
    bl.Soll_Abi1 = 4.0f;
    bl.Soll_Tragschicht = 10.0f;
    bl.Station_Ende = static_cast<float>(points) / 100.0f;
    InsertBauleistung(d, bl);
    InsertBenchRegulations(d);
    DaoStatement objekt(d.Handle(),
                        QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr, Station_Anfang, Station_Ende, "
                                       "LZA, Messwerte_erfassen, Name) VALUES (?, ?, ?, ?, '', 1, ?)"),
                        "bench");
    for (int o = 0; o < 5; ++o) {
        const float start = static_cast<float>(o * points) / 500.0f;
        RunPrepared(objekt, {kBL, o + 1, start, start + 0.5f, QStringLiteral("Brücke %1").arg(o + 1)});
    }
    for (int s = 0; s < points / kPerSheet; ++s)
        InsertAufmassblatt(d, MakeSheet(s + 1, kBL, {1, 3, 7, 0, 0}));
    DaoStatement punkt(d.Handle(),
                       QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS, "
                                      "Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, Flaeche_TS, Flaeche_TS2, "
                                      "Bemerkungen) VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, 0, ?)"),
                       "bench");
    DaoStatement messung(d.Handle(),
                         QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, "
                                        "Schicht2, Schicht3, Schicht4, Schicht5, HoeheDecke, HoeheDeckbuch, "
                                        "Hoehe3, Hoehe4, Hoehe5, LageZurAchse) "
                                        "VALUES (?, ?, '', ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, -99999999)"),
                         "bench");
    const QString positions[] = {QStringLiteral("li"), QStringLiteral("mi"), QStringLiteral("re")};
    for (int i = 0; i < points; ++i) {
        const auto lfdNr = static_cast<float>(i + 1);
        RunPrepared(punkt, {kBL, lfdNr, static_cast<float>(i / 3) / 100.0f, positions[i % 3],
                     i % 40 == 0 ? QStringLiteral("Riss") : QString()});
        const float ds = 3.5f + static_cast<float>(i % 15) / 10.0f;
        const float bs = i % 97 == 0 ? -1.0f : ds + 4.0f + static_cast<float>(i % 7) / 10.0f;
        RunPrepared(messung, {i / kPerSheet + 1, lfdNr, ds, bs, ds + 14.0f + static_cast<float>(i % 11) / 10.0f});
    }
    transaction.Commit();
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the process holds now, in kilobytes.
long ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The floor in this process: the rows into plain arrays, their thicknesses.
double RunFloor(const QString& path)
{
    DaoDatabase d;
    d.Open(path);
    const auto start = Clock::now();
    // The page cache the evaluation reads its rows with: a pass in order
    // needs no more, and a larger cache only takes fresh memory.
    d.SetCacheKibibytes(256);
    DaoStatement select(d.Handle(),
                        // The sheets walked in id order (the table's own order)
                        // and each sheet's measurements by the key's index, so
                        // the rows come in the order asked for without a sort.
                        QStringLiteral("SELECT p.LfdNr, p.Station, m.Schicht1, m.Schicht2, m.Schicht3 "
                                       "FROM Aufmassblatt AS a NOT INDEXED "
                                       "CROSS JOIN Messung AS m ON m.Aufmassblatt_ID = a.Aufmassblatt_ID "
                                       "CROSS JOIN Messpunkt AS p ON p.Bauleistung_ID = a.Bauleistung_ID "
                                       "AND p.LfdNr = m.LfdNr WHERE a.Bauleistung_ID = ?1 "
                                       "ORDER BY a.Aufmassblatt_ID, m.LfdNr"),
                        "bench");
    select.Bind(1, kBL);
    std::vector<float> lfdNr;
    std::vector<float> station;
    std::vector<float> deck;
    std::vector<float> binder;
    std::vector<float> trag;
    while (select.Step()) {
        lfdNr.push_back(select.ColumnFloat(0));
        station.push_back(select.ColumnFloat(1));
        const float s1 = select.ColumnFloat(2);
        const float s2 = select.ColumnFloat(3);
        const float s3 = select.ColumnFloat(4);
        deck.push_back(s1);
        binder.push_back(s2 < 0.0f ? -1.0f : s2 - s1);
        trag.push_back(s2 < 0.0f ? -1.0f : s3 - s2);
    }
    std::chrono::duration<double> seconds = Clock::now() - start;
    // Every row read and computed counts; an empty read would be no floor.
    return deck.empty() || lfdNr.size() != trag.size() ? 0.0 : seconds.count();
}

// Notes the first paint event of a widget.
class PaintProbe : public QObject
{
public:
    explicit PaintProbe(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// The action in this process: the view made in the program's window,
// evaluated and its first screen painted there, after that window was
// painted with the program's tool bar and a list that scrolls as the
// program's start paints it.
double RunAction(const QString& path, long& startKilobytes)
{
    CDb db;
    db.Open(path);
    db.m_nBauleistungID = kBL;
    QMainWindow started;
    auto* views = new QStackedWidget;
    auto* list = new QListWidget;
    for (int i = 1; i <= 100; ++i)
        list->addItem(QStringLiteral("Los %1").arg(i));
    views->addWidget(list);
    started.setCentralWidget(views);
    // The program's own tool bar, its pictures drawn as the program draws them.
    CCommandActions actions(&started);
    actions.FillToolBar(*started.addToolBar(QStringLiteral("Standard")));
    started.resize(1366, 728);
    started.show();
    started.repaint();
    QCoreApplication::processEvents();
    startKilobytes = ResidentKilobytes();
    const auto start = Clock::now();
    // As the program's frame makes and shows a view: in its stack of views,
    // evaluated when shown, painted by the event loop.
    auto* view = new CViewAuswertung(views);
    view->InitialUpdate(db, nullptr, QFileInfo(path).absolutePath());
    views->addWidget(view);
    views->setCurrentWidget(view);
    PaintProbe probe(view->GetAnzeige()->viewport());
    if (!view->LoadAndEvaluate())
        return 0.0;
    while (!probe.painted)
        QCoreApplication::processEvents();
    std::chrono::duration<double> seconds = Clock::now() - start;
    return seconds.count();
}

// Child: "--child floor|action <database>"; prints seconds, peak and start
// memory in kilobytes.
int RunChild(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QString path = QString::fromLocal8Bit(argv[3]);
    long startKilobytes = 0;
    const bool floor = qstrcmp(argv[2], "floor") == 0;
    const double seconds = floor ? RunFloor(path) : RunAction(path, startKilobytes);
    std::printf("%.6f %ld %ld\n", seconds, PeakKilobytes(), startKilobytes);
    return seconds > 0.0 ? 0 : 1;
}

struct Run
{
    double seconds = 0;
    long peak = 0;
    long start = 0;
};

Run RunChildProcess(const char* self, const char* kind, const QString& database)
{
    QProcess child;
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--child"), QString::fromLatin1(kind), database});
    child.waitForFinished(-1);
    Run run;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() == 0 && fields.size() == 3) {
        run.seconds = fields[0].toDouble();
        run.peak = fields[1].toLong();
        run.start = fields[2].toLong();
    }
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

bool PrintGoal(const char* floorName, double floor, const char* actionName, double action, double maxRatio)
{
    const double ratio = floor > 0.0 ? action / floor : 0.0;
    const bool met = floor > 0.0 && action > 0.0 && ratio <= maxRatio;
    std::printf("floor %-32s %10.3f\naction %-31s %10.3f\nratio %.2f (goal <= %.1f) %s\n\n", floorName, floor * 1000,
                actionName, action * 1000, ratio, maxRatio, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv);
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TempDir dir;
    const int sizes[] = {10000, 100000};
    std::vector<QString> files;
    for (const int points : sizes) {
        files.push_back(dir.File(QStringLiteral("auswertung_%1.mdb").arg(points)));
        TestDatabase::CreateFile(files.back());
        FillDatabase(files.back(), points);
    }
    std::vector<double> floors[2];
    std::vector<double> actions[2];
    long peak = 0;
    long start = 0;
    // A first child of each kind and size, untimed: the program's and the
    // databases' files in the system's cache, and a machine that has been
    // idle awake, before the first timed child.
    for (const QString& file : files) {
        RunChildProcess(argv[0], "floor", file);
        RunChildProcess(argv[0], "action", file);
    }
    // Alternately, so that neither profits from what the other left.
    for (int run = 0; run < kRuns; ++run) {
        for (size_t i = 0; i < 2; ++i) {
            const bool floorFirst = run % 2 == 0;
            Run floor;
            Run action;
            if (floorFirst)
                floor = RunChildProcess(argv[0], "floor", files[i]);
            action = RunChildProcess(argv[0], "action", files[i]);
            if (!floorFirst)
                floor = RunChildProcess(argv[0], "floor", files[i]);
            floors[i].push_back(floor.seconds);
            actions[i].push_back(action.seconds);
            if (i == 1) {
                peak = std::max(peak, action.peak);
                start = std::max(start, action.start);
            }
        }
    }
    std::printf("\n");
    bool met = PrintGoal("floor/10000", Median(floors[0]), "open/10000", Median(actions[0]), 3.0);
    met = PrintGoal("floor/100000", Median(floors[1]), "open/100000", Median(actions[1]), 2.5) && met;
    met = PrintGoal("open/10000", Median(actions[0]), "open/100000", Median(actions[1]), 10.5) && met;
    const long fileKilobytes = static_cast<long>(QFileInfo(files[1]).size() / 1024);
    const long limit = 2 * fileKilobytes + start;
    const bool memoryMet = peak > 0 && peak <= limit;
    std::printf("memory at 100000 points: peak %ld KiB, database file %ld KiB, start %ld KiB\n"
                "ratio %.2f of 2 x file + start (goal <= 1.0) %s\n",
                peak, fileKilobytes, start, static_cast<double>(peak) / static_cast<double>(limit),
                memoryMet ? "met" : "MISSED");
    return met && memoryMet ? 0 : 1;
}
