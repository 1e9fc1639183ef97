/*
 * Reads and writes the main window's placement in its settings section and turns the normal
 * rectangle into and out of its fixed-width text of four numbers.
 */
#include "gui/app/WindowPlacement.h"

#include "core/model/NumberText.h"

#include <QSettings>

namespace {

const QString kSection = QStringLiteral("Window size");

int NumberAt(const QString& text, qsizetype position)
{
    // A position past the end reads as 0, so a short text gives zeros for the missing numbers.
    if (position >= text.size())
        return 0;
    return ParseLeadingInt(QStringView(text).mid(position));
}

} // namespace

QRect WindowPlacement::DefaultRect()
{
    return QRect(QPoint(10, 10), QSize(490, 390));
}

WindowPlacement WindowPlacement::Load(QSettings& settings)
{
    WindowPlacement placement;
    settings.beginGroup(kSection);
    const QString rect = settings.value(QStringLiteral("Rect")).toString();
    // Only a non-empty "Rect" replaces the default rectangle.
    placement.stored = !rect.isEmpty();
    if (placement.stored)
        placement.normal = ParsePlacementRect(rect);
    // Stored as an integer; any non-zero value means true, and a missing key reads as 0.
    placement.icon = settings.value(QStringLiteral("icon"), 0).toInt() != 0;
    placement.max = settings.value(QStringLiteral("max"), 0).toInt() != 0;
    settings.endGroup();
    return placement;
}

void WindowPlacement::Store(QSettings& settings) const
{
    settings.beginGroup(kSection);
    settings.setValue(QStringLiteral("Rect"), FormatPlacementRect(normal));
    settings.setValue(QStringLiteral("icon"), icon ? 1 : 0);
    settings.setValue(QStringLiteral("max"), max ? 1 : 0);
    settings.endGroup();
}

QString FormatPlacementRect(const QRect& rect)
{
    // Right and bottom are exclusive: left 10 with width 490 gives right 500, so the default
    // rectangle is written as "0010 0010 0500 0400".
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    return QString::asprintf("%04d %04d %04d %04d", rect.x(), rect.y(), right, bottom);
}

QRect ParsePlacementRect(const QString& text)
{
    const int left = NumberAt(text, 0);
    // Each number takes four characters and a space: in "0010 0010 0500 0400" positions 0, 5, 10
    // and 15 give 10, 10, 500 and 400, which is left 10, top 10, width 490 and height 390.
    const int top = NumberAt(text, 5);
    const int right = NumberAt(text, 10);
    const int bottom = NumberAt(text, 15);
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}
