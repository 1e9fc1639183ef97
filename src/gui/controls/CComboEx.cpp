#include "gui/controls/CComboEx.h"

#include "gui/controls/TabOrderFocus.h"

#include <QKeyEvent>

void CComboEx::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        // Taken even when no other control takes the focus.
        MoveFocusAlongTabOrder(this, event->key() == Qt::Key_Right);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}
