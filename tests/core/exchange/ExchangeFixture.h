#pragma once
// An open CDb on a fresh test database, with the message boxes recorded, the
// clock fixed and the import's questions scripted; and the small project
// whose archive is the golden file "exchange/Fixture.edx".

#include "core/db/WritesFixture.h"
#include "core/exchange/ArchivImportUi.h"
#include "support/TempDir.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// Answers the import's questions from a script and records them.
class ScriptedImportUi : public ArchivImportUi
{
public:
    ArchivImportDatei datei;
    // Answers of the conflict dialog in turn, each with the name it gives
    // (for Umbenennen); beyond the script the import is cancelled.
    std::deque<std::pair<NamenskonfliktAntwort, QString>> konflikte;
    QStringList gefragteNamen;
    // Names the rename step gives in turn to a project without one; beyond
    // the script the user cancels it.
    std::deque<QString> neueNamen;
    int namenGefragt = 0;
    bool busy = false;
    // The busy state at every question (conflict dialog or message box).
    std::vector<bool> busyBeiFrage;

    ArchivImportDatei AskFile() override { return datei; }
    NamenskonfliktAntwort AskNameConflict(QString& name) override;
    bool AskNewName(QString& name) override;
    void SetBusy(bool b) override { busy = b; }
};

class ExchangeFixture : public WritesFixture
{
protected:
    void SetUp() override;

    // The fixture project: id 0 and everything below it, with the value
    // lists it refers to.
    void BuildFixtureProject();
    // The currencies every database of these tests carries.
    static void AddCurrencies(CDb& db);

    // Exports project `id` of `db` into the file; true when written.
    bool ExportTo(CDb& db, int32_t id, const QString& path);
    // Imports the file into m_db with the script of m_ui.
    bool ImportFile(const QString& path);

    static QByteArray ReadBytes(const QString& path);

    TempDir m_dir;
    ScriptedImportUi m_ui;
};
