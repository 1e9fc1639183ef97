#pragma once
// Acting on the program's modal dialogs from a test: an action runs inside a
// dialog's own event loop once exec() has shown it, as a user's input would.

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

// Runs the action on the modal dialog that is up once the event loop runs
// again (queued, so it reaches a dialog opened by exec()).
inline void WhenModal(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

// Runs the action on the next modal dialog of type T as soon as it is shown.
template <typename T> void WhenShown(std::function<void(T&)> action)
{
    QTimer::singleShot(10, [action] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            action(*dialog);
            return;
        }
        WhenShown<T>(action);
    });
}

// Presses the preview's print button; a preview without one fails the test
// and is closed, so the test goes on.
inline void TriggerPreviewPrint(QPrintPreviewDialog& dialog)
{
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == QPrintPreviewDialog::tr("Print")) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "no print action";
    dialog.reject();
}
