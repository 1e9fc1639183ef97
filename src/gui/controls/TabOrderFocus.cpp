/*
 * Walks a window's focus chain from a widget, forward or backward, to the next control that takes
 * Tab focus. It then focuses that control and selects its text. The walk stops when it comes round
 * to the start again, so a window without another such control gives nullptr.
 */
#include "gui/controls/TabOrderFocus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

bool TakesTabFocus(const QWidget* widget, QWidget* window)
{
    // The bit test on TabFocus also admits StrongFocus and WheelFocus. Widgets with a focus proxy
    // and those in other windows are skipped.
    return widget->window() == window && widget->isVisibleTo(window) && widget->isEnabled()
           && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

void SelectAllText(QWidget* widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->selectAll();
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        rich->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

} // namespace

QWidget* NextInTabOrder(QWidget* from, bool forward)
{
    QWidget* window = from->window();
    // The focus chain is a ring through every widget of the window.
    for (QWidget* widget = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         widget && widget != from;
         widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        if (TakesTabFocus(widget, window))
            return widget;
    }
    return nullptr;
}

bool MoveFocusAlongTabOrder(QWidget* from, bool forward)
{
    QWidget* target = NextInTabOrder(from, forward);
    if (!target)
        return false;
    // The reason tells the target whether it was reached by Tab or by Backtab.
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    SelectAllText(target);
    return true;
}
