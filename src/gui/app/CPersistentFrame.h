#pragma once
// Main-window base that remembers its placement (normal rectangle, minimised,
// maximised) and the state of its bars in the settings, and restores them on
// the first activation.

#include <QMainWindow>

class CPersistentFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CPersistentFrame(QWidget* parent = nullptr);

    // Shows the window; the first call restores the stored placement.
    void ActivateFrame();

    // Writes placement and bar state; called when the window goes for good.
    void StorePlacement();

private:
    void RestorePlacement();

    bool m_bFirstTime = true;
};
