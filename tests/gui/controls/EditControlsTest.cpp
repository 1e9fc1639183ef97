/*
 * Tests how the edit and combo controls move the focus with Left and Right, CEditEx's palette
 * colours, and the id helpers of JComboBox. The Form fixture lays out five controls in a shown,
 * active window and attaches a CEditEx to three of them. An arrow key at the matching end of the
 * text, or over a full selection, moves the focus along the tab order, wrapping round and passing
 * over the disabled edit. The id tests check that DDX_CBItemData and SortCBByText keep each item's
 * id with its text.
 */
#include "gui/controls/CComboEx.h"
#include "gui/controls/CEditEx.h"
#include "gui/controls/DialogDataHelpers.h"
#include "gui/controls/JComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A form: first, remarks (multi-line), a disabled edit, last, a combo box.
class Form : public ::testing::Test
{
protected:
    // Widgets are added in member order, which is also their tab order, so the case table can name
    // the previous and next control.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        for (QWidget* w : std::initializer_list<QWidget*>{m_first, m_remarks, m_disabled, m_last, m_combo})
            layout->addWidget(w);
        m_disabled->setEnabled(false);
        m_combo->setEditable(true);
        m_combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        // Only these three edits get a CEditEx; the disabled edit and the combo box get none.
        new CEditEx(m_first);
        new CEditEx(m_remarks);
        new CEditEx(m_last);
        m_window.show();
        m_window.activateWindow();
        // Key clicks and focus checks rely on an active window; without one focusWidget can stay
        // null and every case fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // The control with the focus; the combo box for its own edit.
    QWidget* Focused() const
    {
        QWidget* focused = QApplication::focusWidget();
        // An editable combo box passes its focus to its child line edit, so that child is mapped
        // back to m_combo for comparison with the case table.
        return focused && focused->parentWidget() == m_combo ? m_combo : focused;
    }

    QWidget m_window;
    QLineEdit* m_first = new QLineEdit(&m_window);
    QPlainTextEdit* m_remarks = new QPlainTextEdit(&m_window);
    QLineEdit* m_disabled = new QLineEdit(QStringLiteral("aus"), &m_window);
    QLineEdit* m_last = new QLineEdit(&m_window);
    CComboEx* m_combo = new CComboEx(&m_window);
};

} // namespace

TEST_F(Form, ArrowsAtTheEndsOfTheTextMoveTheFocusAlongTheTabOrder)
{
    struct Case
    {
        const char* what;
        QWidget* edit;
        QString text;
        int selectFrom; // -1: no selection
        int caret;
        Qt::Key key;
        QWidget* focused;
    };
    // Each case sets the text, an optional selection from selectFrom to caret, and the caret, then
    // presses one key. For example, "all selected, left" calls setSelection(4, 0 - 4), selecting
    // all four characters backwards with the caret at 0, so Left leaves the edit and wraps to the
    // combo box.
    const Case cases[] = {
        {"empty edit, left", m_first, {}, -1, 0, Qt::Key_Left, m_combo}, // wraps to the end
        {"empty edit, right", m_first, {}, -1, 0, Qt::Key_Right, m_remarks},
        {"caret at the end, right", m_first, QStringLiteral("12,5"), -1, 4, Qt::Key_Right, m_remarks},
        {"caret inside, right", m_first, QStringLiteral("12,5"), -1, 2, Qt::Key_Right, m_first},
        {"caret inside, left", m_first, QStringLiteral("12,5"), -1, 2, Qt::Key_Left, m_first},
        {"all selected, left", m_first, QStringLiteral("12,5"), 4, 0, Qt::Key_Left, m_combo},
        {"all selected, right", m_first, QStringLiteral("12,5"), 0, 4, Qt::Key_Right, m_remarks},
        {"remarks: caret at the start, left", m_remarks, QStringLiteral("a\nb"), -1, 0, Qt::Key_Left, m_first},
        {"remarks: caret at the end, right", m_remarks, QStringLiteral("a\nb"), -1, 3, Qt::Key_Right, m_last},
        {"remarks: caret inside, right", m_remarks, QStringLiteral("a\nb"), -1, 1, Qt::Key_Right, m_remarks},
        {"the disabled edit is passed over", m_last, {}, -1, 0, Qt::Key_Left, m_remarks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All edits are refilled on each pass so that the control the focus reaches has known
        // text, which the checks below expect fully selected.
        m_first->setText(QStringLiteral("eins"));
        m_remarks->setPlainText(QStringLiteral("zwei"));
        m_last->setText(QStringLiteral("drei"));
        c.edit->setFocus();
        // The only non-QLineEdit case edit is the multi-line remarks, whose caret is set through a
        // text cursor.
        if (auto* line = qobject_cast<QLineEdit*>(c.edit)) {
            line->setText(c.text);
            if (c.selectFrom >= 0)
                line->setSelection(c.selectFrom, c.caret - c.selectFrom);
            else
                line->setCursorPosition(c.caret);
        } else {
            m_remarks->setPlainText(c.text);
            QTextCursor cursor = m_remarks->textCursor();
            cursor.setPosition(c.caret);
            m_remarks->setTextCursor(cursor);
        }
        QTest::keyClick(c.edit, c.key);
        EXPECT_EQ(Focused(), c.focused);
        // Reaching a control by an arrow key selects all its text; this is checked only when the
        // focus came from another control.
        if (c.focused == m_remarks && c.edit != m_remarks) {
            EXPECT_EQ(m_remarks->textCursor().selectedText(), QStringLiteral("zwei"));
        }
        if (c.focused == m_last) {
            EXPECT_EQ(m_last->selectedText(), QStringLiteral("drei"));
        }
        if (c.focused == m_first && c.edit != m_first) {
            EXPECT_EQ(m_first->selectedText(), QStringLiteral("eins"));
        }
    }
}

TEST_F(Form, TheComboBoxTakesLeftAndRightAsFocusMoves)
{
    // Index 1 is set first so the checks after each key show that Left and Right did not change
    // the selection.
    m_combo->setCurrentIndex(1);
    m_combo->setFocus();
    QTest::keyClick(m_combo, Qt::Key_Right);
    EXPECT_EQ(m_combo->currentIndex(), 1);
    EXPECT_EQ(Focused(), m_first);
    m_combo->setFocus();
    QTest::keyClick(m_combo, Qt::Key_Left);
    EXPECT_EQ(Focused(), m_last);
    EXPECT_EQ(m_last->selectedText(), m_last->text());
    EXPECT_EQ(m_combo->currentIndex(), 1);
}

TEST(CEditEx, BackgroundThroughThePaletteAndTheMenuColourWhenReadOnly)
{
    QLineEdit edit;
    auto* colours = new CEditEx(&edit);
    const QColor base = edit.palette().color(QPalette::Base);
    // A text colour alone shows nothing.
    colours->SetTextColor(Qt::red);
    // The palette's Text role takes red only once SetBkColor is called, which also returns the
    // background in effect before the call.
    EXPECT_NE(edit.palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(colours->SetBkColor(Qt::yellow), base);
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(Qt::red));

    edit.setReadOnly(true);
    EXPECT_EQ(colours->SetBkColor(Qt::green), QColor(Qt::yellow));
    // While read-only, Base takes the QMenu palette's window colour instead of the requested
    // green, though SetBkColor still reports yellow as the previous colour.
    const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
    EXPECT_EQ(edit.palette().color(QPalette::Base), menu);
    // Made editable later, it keeps the stored colour.
    edit.setReadOnly(false);
    EXPECT_EQ(edit.palette().color(QPalette::Base), menu);
}

TEST(ComboBoxIds, SelectsAndReadsByIdAlsoAfterSorting)
{
    // Runs unsorted and sorted; two items share the text "Stadt", so the selection has to be found
    // by id, not by text.
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted);
        JComboBox combo;
        combo.AddItem(QStringLiteral("Stadt"), 4);
        combo.AddItem(QStringLiteral("Bund"), 2);
        combo.AddItem(QStringLiteral("Stadt"), 9);
        combo.AddItem(QStringLiteral("land"), 7);
        if (sorted) {
            SortCBByText(&combo);
            EXPECT_EQ(combo.itemText(0), QStringLiteral("Bund"));
            EXPECT_EQ(combo.itemText(1), QStringLiteral("land"));
            // Sorting keeps the two "Stadt" entries in insertion order (id 4 before 9) and puts
            // "land" before "Stadt", so the order is not by raw character codes, which would put
            // lowercase "land" last.
            EXPECT_EQ(combo.itemData(2).toInt(), 4);
            EXPECT_EQ(combo.itemData(3).toInt(), 9);
        }
        int id = 9;
        DDX_CBItemData(false, &combo, id);
        EXPECT_EQ(combo.currentText(), QStringLiteral("Stadt"));
        EXPECT_EQ(combo.GetCurSelData(), 9);
        // id is set to -1 first so that reading 9 back shows the save wrote it.
        id = -1;
        DDX_CBItemData(true, &combo, id);
        EXPECT_EQ(id, 9);
    }
}

TEST(ComboBoxIds, SortingKeepsTheSelectedEntry)
{
    JComboBox combo;
    combo.AddItem(QStringLiteral("b"), 1);
    combo.AddItem(QStringLiteral("A"), 2);
    combo.setCurrentIndex(0);
    // "A" sorts before "b", so the selected "b" moves from index 0 to 1 and still carries id 1.
    SortCBByText(&combo);
    EXPECT_EQ(combo.GetCurSelData(), 1);
    EXPECT_EQ(combo.currentIndex(), 1);
}
