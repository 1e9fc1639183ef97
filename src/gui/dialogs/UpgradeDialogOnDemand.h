#pragma once
// The upgrade dialog as the version check's interface, made only when a
// database first needs it: most starts open a current database and never
// show it, so its window is not built before the main window. Installs
// itself for the version check for its lifetime.

#include "core/db/upgrade/UpgradeUi.h"

#include <memory>

class CDialogUpdate;

class UpgradeDialogOnDemand : public UpgradeUi
{
public:
    UpgradeDialogOnDemand();
    ~UpgradeDialogOnDemand() override;
    UpgradeDialogOnDemand(const UpgradeDialogOnDemand&) = delete;
    UpgradeDialogOnDemand& operator=(const UpgradeDialogOnDemand&) = delete;

    bool AskForUpgrade() override;
    void UpgradeStarted() override;
    void ShowProgress(const QString& line) override;
    void UpgradeEnded() override;

    // The dialog once it has been needed, else nullptr.
    CDialogUpdate* Made() const { return m_dialog.get(); }

private:
    CDialogUpdate& Dialog();

    std::unique_ptr<CDialogUpdate> m_dialog;
};
