#pragma once
// The pictures of the toolbar's commands: the desktop's icon theme where it
// has a fitting icon, else the style's standard icon or one drawn here, so
// every button shows a picture and the toolbar stays narrow.

#include "gui/app/CommandId.h"

#include <QIcon>

class QStyle;

// The icon of a command; a null icon for a command the toolbar does not show.
QIcon CommandIcon(CommandId id, const QStyle& style);
