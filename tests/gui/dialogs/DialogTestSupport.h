#pragma once
// Driving the editing dialogs in tests: finding their named widgets, typing
// into a field and leaving it as a user would, choosing list entries, and
// acting inside a modal dialog once its event loop runs.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/ModalDialogs.h"
#include "support/ScriptedMessages.h"

template <class W>
W* Child(QWidget* parent, const char* name)
{
    W* child = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Shows the dialog as the active window, so focus changes reach it.
inline void ShowActive(QWidget* dialog)
{
    dialog->show();
    QApplication::setActiveWindow(dialog);
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
}

// Types the text into the field (replacing what it held) and leaves it with
// Tab, as a user does.
inline void TypeAndLeave(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Chooses the entry with the item data as the user does (the activated
// signal follows).
inline void Choose(QComboBox* combo, int id)
{
    const int index = combo->findData(id);
    ASSERT_GE(index, 0) << id;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline void Click(QWidget* parent, const char* button)
{
    QTest::mouseClick(Child<QPushButton>(parent, button), Qt::LeftButton);
}

// Types the text into the field, which keeps it, and presses OK: the one box
// shown is the refusal, the dialog stays open and the field has the focus.
inline void ExpectOkRefused(QDialog* dialog, QLineEdit* edit, const QString& text,
                            const ScriptedMessages& messages, const char* refusal)
{
    TypeAndLeave(edit, text);
    EXPECT_EQ(edit->text(), text);
    Click(dialog, "ok");
    EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(refusal)});
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(edit->hasFocus());
}
