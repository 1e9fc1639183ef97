#pragma once
// The upgrade dialog: asks whether an outdated database shall be brought up
// to date ("Ja"/"Nein") and then shows the progress of the upgrade, which
// cannot be cancelled. It is the screen side of UpgradeUi; the upgrade
// itself runs in the core. Installs itself for the version check for its
// lifetime.

#include "gui/app/CWaitCursor.h"
#include "core/db/upgrade/UpgradeUi.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;

class CDialogUpdate : public QDialog, public UpgradeUi
{
    Q_OBJECT

public:
    explicit CDialogUpdate(QWidget* parent = nullptr);
    ~CDialogUpdate() override;

    bool AskForUpgrade() override;
    void UpgradeStarted() override;
    void ShowProgress(const QString& line) override;
    void UpgradeEnded() override;

private:
    QLabel* m_line1;
    QLabel* m_line2;
    QLabel* m_line3;
    QPushButton* m_yes;
    QPushButton* m_no;
    // The wait cursor from the start of the upgrade to its end.
    std::optional<CWaitCursor> m_waitCursor;
};
