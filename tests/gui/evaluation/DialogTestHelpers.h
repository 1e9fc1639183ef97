#pragma once
// Driving dialogs from tests: typing into a field and leaving it with Tab,
// clicking named buttons, and acting on a dialog once exec() shows it.

#include <QAbstractButton>
#include <QLineEdit>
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
