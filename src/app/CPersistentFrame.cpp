#include "app/CPersistentFrame.h"

#include "app/WindowPlacement.h"
#include "platform/Settings.h"

#include <QStatusBar>

namespace {

const QString kBarSection = QStringLiteral("Bar State");

} // namespace

CPersistentFrame::CPersistentFrame(QWidget* parent)
    : QMainWindow(parent)
{
}

void CPersistentFrame::ActivateFrame()
{
    if (m_bFirstTime) {
        m_bFirstTime = false;
        RestorePlacement();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void CPersistentFrame::RestorePlacement()
{
    auto settings = OpenSettings();
    const WindowPlacement placement = WindowPlacement::Load(*settings);
    settings->beginGroup(kBarSection);
    restoreState(settings->value(QStringLiteral("State")).toByteArray());
    statusBar()->setVisible(settings->value(QStringLiteral("StatusBar"), true).toBool());
    settings->endGroup();

    setGeometry(placement.normal);
    Qt::WindowStates state = Qt::WindowNoState;
    if (placement.max)
        state |= Qt::WindowMaximized;
    if (placement.icon)
        state |= Qt::WindowMinimized;
    setWindowState(state);
    show();
}

void CPersistentFrame::StorePlacement()
{
    WindowPlacement placement;
    placement.normal = normalGeometry();
    placement.icon = isMinimized();
    placement.max = (windowState() & Qt::WindowMaximized) != 0;
    auto settings = OpenSettings();
    placement.Store(*settings);
    settings->beginGroup(kBarSection);
    settings->setValue(QStringLiteral("State"), saveState());
    settings->setValue(QStringLiteral("StatusBar"), !statusBar()->isHidden());
    settings->endGroup();
}
