// The process the fault test ends: starts the program on the program folder
// of the first argument (settings in the file of the second, the
// single-instance files in the folder of the third), adds the row 7 to the
// new table "Probe" of the working copy and then, by the fourth argument,
// lets an exception escape an event handler ("exception") or crashes
// ("signal"). Every message box prints its text to the standard output.

#include "gui/app/CGuardedApplication.h"
#include "gui/app/CKorvanexApp.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Settings.h"

#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>

namespace {

class PrintedMessages : public MessageSink
{
public:
    MsgAnswer Show(const QString& text, const QString&, MsgIcon, MsgButtons) override
    {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
        return MsgAnswer::Ok;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    CGuardedApplication app(argc, argv);
    if (argc < 5)
        return 2;
    const QString program = QString::fromLocal8Bit(argv[1]);
    SetSettingsFileOverride(QString::fromLocal8Bit(argv[2]));
    PrintedMessages messages;
    SetMessageSink(&messages);
    CKorvanexApp korvanex(CKorvanexDoc::Folders{program, program + QStringLiteral("/user")},
                          QString::fromLocal8Bit(argv[3]));
    if (!korvanex.InitInstance())
        return 1;
    if (sqlite3_exec(korvanex.GetDb()->m_db.Handle(), "CREATE TABLE Probe(x INTEGER); INSERT INTO Probe VALUES (7)",
                     nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return 1;
    korvanex.GetDb()->m_bModified = true;
    const bool crash = qstrcmp(argv[4], "signal") == 0;
    QTimer::singleShot(0, &app, [crash] {
        if (crash)
            std::raise(SIGSEGV);
        throw std::runtime_error("erzwungen");
    });
    return QApplication::exec();
}
