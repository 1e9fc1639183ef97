/*
 * Stands in as the registered UpgradeUi and builds a CDialogUpdate only on the first call that
 * needs one, forwarding each call to it; the dialog is destroyed with this object.
 */
#include "gui/dialogs/UpgradeDialogOnDemand.h"

#include "gui/dialogs/CDialogUpdate.h"

UpgradeDialogOnDemand::UpgradeDialogOnDemand()
{
    SetUpgradeUi(this);
}

UpgradeDialogOnDemand::~UpgradeDialogOnDemand()
{
    // The dialog goes first, since its destructor sets the interface to nullptr; the next line
    // then clears it in any case.
    m_dialog.reset();
    SetUpgradeUi(nullptr);
}

CDialogUpdate& UpgradeDialogOnDemand::Dialog()
{
    // Any of the four calls can be the first, so each one goes through here.
    if (!m_dialog) {
        m_dialog = std::make_unique<CDialogUpdate>();
        // The dialog installs itself; the interface stays this object.
        SetUpgradeUi(this);
    }
    return *m_dialog;
}

bool UpgradeDialogOnDemand::AskForUpgrade()
{
    return Dialog().AskForUpgrade();
}

void UpgradeDialogOnDemand::UpgradeStarted()
{
    Dialog().UpgradeStarted();
}

void UpgradeDialogOnDemand::ShowProgress(const QString& line)
{
    Dialog().ShowProgress(line);
}

void UpgradeDialogOnDemand::UpgradeEnded()
{
    Dialog().UpgradeEnded();
}
