#pragma once
// Driving dialogs from tests: typing into a field and leaving it with Tab,
// clicking named buttons, and acting on a dialog once exec() shows it.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <ostream>

#include "support/ModalDialogs.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Shows the window and waits until it has the focus, so typing and Tab work.
inline void ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

template <class T> T* Find(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Replaces the field's text by typing, then leaves it with Tab.
inline void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

inline void Type(QWidget* parent, const char* name, const QString& text)
{
    Type(Find<QLineEdit>(parent, name), text);
}

inline QString Text(QWidget* parent, const char* name)
{
    return Find<QLineEdit>(parent, name)->text();
}

inline void Click(QWidget* parent, const char* name)
{
    QTest::mouseClick(Find<QAbstractButton>(parent, name), Qt::LeftButton);
}

// Types into a cell of the table, replacing its text, and leaves it with Return.
inline void TypeCell(QTableView* tabelle, const QModelIndex& zelle, const QString& text)
{
    tabelle->setFocus();
    tabelle->setCurrentIndex(zelle);
    tabelle->edit(zelle);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the editor's text once the key has been handled.
    QApplication::processEvents();
}
