#pragma once
// How the schema upgrade asks its question and shows its progress. Core code
// talks to this interface only; the application installs the upgrade dialog,
// tests install a scripted one. Without one the question is a message box and
// progress is not shown.

#include <QString>

class UpgradeUi
{
public:
    virtual ~UpgradeUi() = default;
    // "Die Datenbank ist veraltet!" / "Soll ein Update durchgeführt werden?":
    // true when the user answers "Ja".
    virtual bool AskForUpgrade() = 0;
    // The upgrade runs from now on; it cannot be cancelled.
    virtual void UpgradeStarted() = 0;
    // One progress line, "Update auf Version 2.2 vom 04.11.2013".
    virtual void ShowProgress(const QString& line) = 0;
    // The upgrade has ended, successfully or not.
    virtual void UpgradeEnded() = 0;
};

// Installs the interface the version check uses; nullptr restores the
// message-box question. The object is not owned.
void SetUpgradeUi(UpgradeUi* ui);

// The installed interface, or the message-box question.
UpgradeUi& CurrentUpgradeUi();

// Marks the upgrade as running on the current interface for the lifetime of
// the object, however the run ends.
class UpgradeUiRun
{
public:
    explicit UpgradeUiRun(UpgradeUi& ui)
        : m_ui(ui)
    {
        m_ui.UpgradeStarted();
    }
    ~UpgradeUiRun() { m_ui.UpgradeEnded(); }
    UpgradeUiRun(const UpgradeUiRun&) = delete;
    UpgradeUiRun& operator=(const UpgradeUiRun&) = delete;

private:
    UpgradeUi& m_ui;
};
