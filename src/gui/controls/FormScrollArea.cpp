#include "gui/controls/FormScrollArea.h"

FormScrollArea::FormScrollArea(QWidget* form, const QSize& designedSize, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    if (!designedSize.isEmpty())
        form->setMinimumSize(designedSize);
    // The form follows the area's size, down to its minimum; below that the
    // area scrolls.
    setWidgetResizable(true);
    setWidget(form);
}
