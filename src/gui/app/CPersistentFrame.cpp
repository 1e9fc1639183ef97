/*
 * Keeps the window placement and the state of the bars in the settings. StorePlacement writes them
 * when the window closes; the first ActivateFrame reads them back before showing the window, and
 * later calls only show, raise and activate it.
 */
#include "gui/app/CPersistentFrame.h"

#include "gui/app/WindowPlacement.h"
#include "core/platform/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>

namespace {

const QString kBarSection = QStringLiteral("Bar State");

// The first window, and one stored on a screen that is gone (it would open
// out of reach): at the default place, large enough for what it shows as far
// as the screen allows, never smaller than the default rectangle.
QRect FirstRect(const QSize& wanted)
{
    // Example: with 1920×1040 available, a default rectangle at 100,100 and 1900×900 wanted, the
    // size expands to 1900×900 and is bounded to 1820×940.
    QRect rect = WindowPlacement::DefaultRect();
    QSize size = rect.size().expandedTo(wanted);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(rect.left(), rect.top()));
    rect.setSize(size);
    return rect;
}

bool IsReachable(const QRect& stored)
{
    // An empty or invalid stored rectangle counts as out of reach.
    if (!stored.isValid())
        return false;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(stored))
            return true;
    return false;
}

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
    // The status bar shows when no value was stored.
    statusBar()->setVisible(settings->value(QStringLiteral("StatusBar"), true).toBool());
    settings->endGroup();

    // The geometry is set before the window state, so a maximised window returns to this rectangle
    // when it is restored.
    setGeometry(placement.stored && IsReachable(placement.normal) ? placement.normal : FirstRect(sizeHint()));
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
    // normalGeometry gives the rectangle the window has outside maximised or minimised state.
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
