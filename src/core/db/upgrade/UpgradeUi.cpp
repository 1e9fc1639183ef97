/*
 * Keeps the installed upgrade interface in a file-local pointer, and falls back to a message-box
 * question whose progress calls do nothing. SetUpgradeUi only swaps the pointer.
 */
#include "core/db/upgrade/UpgradeUi.h"

#include "core/platform/MessageBox.h"

namespace {

// The question as a message box; progress has nowhere to go.
class MessageBoxUpgradeUi : public UpgradeUi
{
public:
    bool AskForUpgrade() override
    {
        return ShowMessage(QStringLiteral("Die Datenbank ist veraltet!\n"
                                          "Soll ein Update durchgeführt werden?"),
                           MsgIcon::Question, MsgButtons::YesNo)
               == MsgAnswer::Yes;
    }
    void UpgradeStarted() override {}
    void ShowProgress(const QString&) override {}
    void UpgradeEnded() override {}
};

UpgradeUi* g_installed = nullptr;

} // namespace

void SetUpgradeUi(UpgradeUi* ui)
{
    g_installed = ui;
}

UpgradeUi& CurrentUpgradeUi()
{
    static MessageBoxUpgradeUi fallback;
    // Chosen on each call, so an interface installed or removed later takes effect at the next
    // call.
    return g_installed ? *g_installed : fallback;
}
