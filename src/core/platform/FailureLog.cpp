#include "core/platform/FailureLog.h"

#include "core/platform/Disk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <array>
#include <cerrno>
#include <atomic>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The signals whose default action ends the program. SIGPIPE is not among
// them: the application ignores it, so a write to an output nobody reads
// fails instead of ending the program.
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
                                      SIGTERM, SIGHUP, SIGINT, SIGQUIT};

std::atomic<int> g_fd{-1};
// Seconds east of UTC when the log was opened: the handler cannot ask the
// time zone.
std::atomic<long> g_utcOffset{0};
QString g_path;
bool g_handlersInstalled = false;
struct sigaction g_previous[NSIG];

// Appends the number with at least `width` digits; async-signal-safe.
char* PutNumber(char* out, long value, int width)
{
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || count < width);
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

char* PutText(char* out, const char* text)
{
    while (*text)
        *out++ = *text++;
    return out;
}

// "dd.MM.yyyy HH:mm:ss " of the seconds since 1970, local by the offset of
// the log's opening; arithmetic only, so async-signal-safe.
char* PutTime(char* out, long seconds)
{
    long days = seconds / 86400;
    long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days since 1970 (H. Hinnant's algorithm).
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long monthIndex = (5 * dayOfYear + 2) / 153;
    const long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    out = PutNumber(out, day, 2);
    *out++ = '.';
    out = PutNumber(out, month, 2);
    *out++ = '.';
    out = PutNumber(out, year, 4);
    *out++ = ' ';
    out = PutNumber(out, rest / 3600, 2);
    *out++ = ':';
    out = PutNumber(out, rest / 60 % 60, 2);
    *out++ = ':';
    out = PutNumber(out, rest % 60, 2);
    *out++ = ' ';
    return out;
}

extern "C" void OnFatalSignal(int signal)
{
    const int savedErrno = errno;
    const int fd = g_fd.load();
    if (fd >= 0) {
        char line[128];
        char* end = PutTime(line, static_cast<long>(std::time(nullptr)) + g_utcOffset.load());
        end = PutText(end, "Das Programm wurde durch das Signal ");
        end = PutNumber(end, signal, 1);
        end = PutText(end, " beendet.\n");
        [[maybe_unused]] const ssize_t written = ::write(fd, line, static_cast<size_t>(end - line));
    }
    errno = savedErrno;
    // The disposition before ours ends the program as it would have: the
    // system's default, or a sanitizer's report.
    ::sigaction(signal, &g_previous[signal], nullptr);
    ::raise(signal);
}

void InstallHandlers()
{
    if (g_handlersInstalled)
        return;
    g_handlersInstalled = true;
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) {
        ::sigaction(signal, nullptr, &g_previous[signal]);
        // A signal the program was started to ignore stays ignored.
        if (g_previous[signal].sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

bool OpenFailureLog(const QString& folder)
{
    CloseFailureLog();
    const QString path = QDir(folder).filePath(QStringLiteral("Korvanex.log"));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    g_path = path;
    g_utcOffset = QDateTime::currentDateTime().offsetFromUtc();
    g_fd = fd;
    InstallHandlers();
    return true;
}

void WriteFailureLog(const QString& text)
{
    const int fd = g_fd.load();
    if (fd < 0)
        return;
    const QByteArray line = (QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss "))
                             + text + QLatin1Char('\n'))
                                .toUtf8();
    WriteToDisk(fd, line.constData(), static_cast<size_t>(line.size()));
}

void CloseFailureLog()
{
    const int fd = g_fd.exchange(-1);
    if (fd < 0)
        return;
    struct stat info {};
    const bool empty = ::fstat(fd, &info) == 0 && info.st_size == 0;
    ::close(fd);
    if (empty)
        ::unlink(QFile::encodeName(g_path).constData());
    g_path.clear();
}

QString FailureLogPath()
{
    return g_fd.load() >= 0 ? g_path : QString();
}
