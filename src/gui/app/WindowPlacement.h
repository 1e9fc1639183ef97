#pragma once
// The main window's remembered placement in the settings section "Window size":
// "Rect" as "%04d %04d %04d %04d" (left, top, right, bottom of the normal
// rectangle, right and bottom exclusive), "icon" and "max" as 0 or 1.

#include <QRect>
#include <QString>

class QSettings;

struct WindowPlacement
{
    QRect normal = DefaultRect();
    bool icon = false; // minimised
    bool max = false;  // maximised, or minimised from the maximised state
    bool stored = false; // "Rect" was found: the window was placed before

    // Left 10, top 10, right 500, bottom 400.
    static QRect DefaultRect();

    // Reads the section; a missing or empty "Rect" gives the default rectangle.
    static WindowPlacement Load(QSettings& settings);
    void Store(QSettings& settings) const;
};

// "%04d %04d %04d %04d" of left, top, right, bottom.
QString FormatPlacementRect(const QRect& rect);

// Reads the four numbers at the character positions 0, 5, 10 and 15 like
// atoi; only values that fit four characters with their sign come back whole.
QRect ParsePlacementRect(const QString& text);
