#pragma once
// Shared pieces of the upgrade tests: a scripted question and progress
// recorder, and small helpers on fixture files.

#include "core/db/upgrade/UpgradeUi.h"
#include "core/platform/DaoValue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class ScriptedUpgradeUi : public UpgradeUi
{
public:
    explicit ScriptedUpgradeUi(bool answerYes = true)
        : m_answerYes(answerYes)
    {
        SetUpgradeUi(this);
    }
    ~ScriptedUpgradeUi() override { SetUpgradeUi(nullptr); }
    ScriptedUpgradeUi(const ScriptedUpgradeUi&) = delete;
    ScriptedUpgradeUi& operator=(const ScriptedUpgradeUi&) = delete;

    bool AskForUpgrade() override
    {
        ++questions;
        return m_answerYes;
    }
    void UpgradeStarted() override { ++started; }
    void ShowProgress(const QString& line) override { progress.append(line); }
    void UpgradeEnded() override { ++ended; }

    int questions = 0;
    int started = 0;
    int ended = 0;
    QStringList progress;

private:
    bool m_answerYes;
};

// Runs statements (from the test) on a fixture file.
void RunSql(const QString& path, const QString& sql, const std::vector<DaoValue>& values = {});

// One column of a query's first row as text; empty when there is none.
QString Value(const QString& path, const QString& sql);

QByteArray FileBytes(const QString& path);

