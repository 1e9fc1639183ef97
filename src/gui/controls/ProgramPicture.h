#pragma once
// The program's picture for the about box and the selection view: a section
// through the asphalt layers of a road with a thickness gauge, and the name.

#include <QPixmap>
#include <QSize>

QPixmap ProgramPicture(const QSize& size);
