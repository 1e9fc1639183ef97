// The process the kill test kills: starts the document on the program folder
// of the first argument (settings in the file of the second), adds one row to
// the table "Probe" of the working copy, prints "ready", saves and prints
// "saved" (or "failed").

#include "gui/app/CKorvanexDoc.h"
#include "core/platform/Settings.h"

#include <QCoreApplication>

#include <cstdio>
#include <sqlite3.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString program = QString::fromLocal8Bit(argv[1]);
    SetSettingsFileOverride(QString::fromLocal8Bit(argv[2]));
    CKorvanexDoc doc(CKorvanexDoc::Folders{program, program + QStringLiteral("/user")});
    if (!doc.OnNewDocument())
        return 1;
    if (sqlite3_exec(doc.GetDb()->m_db.Handle(), "INSERT INTO Probe (x) VALUES (-1)", nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return 1;
    doc.GetDb()->m_bModified = true;
    std::puts("ready");
    std::fflush(stdout);
    const bool saved = doc.SaveDatabase();
    std::puts(saved ? "saved" : "failed");
    std::fflush(stdout);
    return saved ? 0 : 1;
}
