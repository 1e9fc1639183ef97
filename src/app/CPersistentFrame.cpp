/*
 * Restores the main window from the settings on its first activation and writes the same values
 * back in StorePlacement. Both use WindowPlacement for the rect and the maximized and minimized
 * flags, and the "Bar State" group for the toolbar and dock state and the status bar's visibility,
 * so both methods must keep the same keys. Every later activation only shows, raises and activates
 * the window.
 */
#include "app/CPersistentFrame.h"

#include "app/WindowPlacement.h"
#include "platform/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>

namespace {

const QString kBarSection = QStringLiteral("Bar State");

// A window stored on a screen that is gone would open out of reach.
QRect ReachableRect(const QRect& stored)
{
    // A rect that is invalid, or that meets no screen's available area, is replaced by
    // WindowPlacement::DefaultRect; an overlap of even one pixel keeps the stored rect unchanged.
    if (stored.isValid()) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            if (screen->availableGeometry().intersects(stored))
                return stored;
        }
    }
    return WindowPlacement::DefaultRect();
}

} // namespace

CPersistentFrame::CPersistentFrame(QWidget* parent)
    : QMainWindow(parent)
{
}

void CPersistentFrame::ActivateFrame()
{
    // Only the first activation reads the settings; later ones only show the window again.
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

    // The rect is set before the state, so a window restored as maximized still has it as its
    // normal geometry.
    setGeometry(ReachableRect(placement.normal));
    Qt::WindowStates state = Qt::WindowNoState;
    if (placement.max)
        state |= Qt::WindowMaximized;
    // With both flags stored, the window gets both states combined.
    if (placement.icon)
        state |= Qt::WindowMinimized;
    setWindowState(state);
    show();
}

void CPersistentFrame::StorePlacement()
{
    WindowPlacement placement;
    // normalGeometry rather than geometry, so a maximized window stores its restored size.
    placement.normal = normalGeometry();
    placement.icon = isMinimized();
    placement.max = (windowState() & Qt::WindowMaximized) != 0;
    auto settings = OpenSettings();
    placement.Store(*settings);
    settings->beginGroup(kBarSection);
    settings->setValue(QStringLiteral("State"), saveState());
    // isHidden rather than isVisible, so a status bar in a minimized window still counts as shown.
    settings->setValue(QStringLiteral("StatusBar"), !statusBar()->isHidden());
    settings->endGroup();
}
