// The grid control and its item model: the model's contract, row
// operations that never push a row with content off the end, rows through
// the clipboard and the keys of the grid.

#include "core/platform/Clipboard.h"
#include "gui/sheet/CJGridCtrl.h"
#include "support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Column 0 holds the row numbers ("Nr."); the model shows only columns 1 to 3, as columnCount 3 at
// 602 shows.
constexpr int kColumns = 4;

// A pasted line's TAB-separated fields in the columns from 1 on, as a plain
// owner of the grid takes them.
void IntoColumns(const QString& line, std::span<GridCell> cells)
{
    // Column 0 is left untouched. fields.value gives an empty string past the last field, so
    // "a\tb" fills columns 1 and 2 and empties column 3.
    const QStringList fields = line.split(QLatin1Char('\t'));
    for (size_t column = 1; column < cells.size(); ++column)
        cells[column].text = fields.value(static_cast<qsizetype>(column) - 1);
}

class CJGridCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetClipboardText(QString());
        // Of the nine rows, 0 to 2 act as header lines and 3 to 8 as data, as rowCount 6 and
        // GridIndex(3, 1) == index(0, 0) show.
        GridCells cells(kColumns, 3 + 6, 3);
        const char* header[] = {"Nr.", "A", "B", "C"};
        for (int column = 0; column < kColumns; ++column) {
            cells.Cell(0, column).text = QString::fromLatin1(header[column]);
            cells.Cell(1, column).text = QStringLiteral("zwei");
        }
        // Rows 3 to 5 hold row and column as text, e.g. "42" at row 4, column 2. Rows 6 to 8 stay
        // blank for insertions to absorb.
        for (int row = 3; row < 6; ++row)
            for (int column = 1; column < kColumns; ++column)
                cells.Cell(row, column).text = QStringLiteral("%1%2").arg(row).arg(column);
        // (4, 2) is read-only for the edit, paste, insert and delete checks.
        cells.Cell(4, 2).readOnly = true;
        m_grid.InitGrid(kColumns, 0, 3);
        // Replaces the cells that InitGrid set up with the filled ones.
        m_grid.Model().ResetCells(std::move(cells));
    }

    CJGridModel& Model() { return m_grid.Model(); }
    // Texts of the data rows, row 3 to the end, in one column.
    QStringList Column(int column)
    {
        QStringList texts;
        for (int row = 3; row < Model().GetRowCount(); ++row)
            texts.append(Model().GetItemText(row, column));
        return texts;
    }

    CJGridCtrl m_grid;
    // Declared after m_grid, so the model exists when the tester is built. The tester watches
    // every change for the whole test and stops at the first contract violation.
    QAbstractItemModelTester m_tester{&m_grid.Model(),
                                      QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(CJGridCtrlTest, ModelShowsDataRowsAndHeaders)
{
    EXPECT_EQ(Model().rowCount(), 6);
    EXPECT_EQ(Model().columnCount(), 3);
    EXPECT_EQ(Model().GridIndex(3, 1), Model().index(0, 0));
    EXPECT_FALSE(Model().GridIndex(2, 1).isValid());
    // The three header rows joined by newlines; row 2 is empty, hence the trailing "\n".
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("A\nzwei\n"));
    // kHeaderLineRole plus n selects header line n, here row 1.
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal, CJGridModel::kHeaderLineRole + 1).toString(),
              QStringLiteral("zwei"));
    EXPECT_EQ(Model().data(Model().GridIndex(4, 2), Qt::BackgroundRole).value<QColor>(),
              QColor(220, 220, 190));
    EXPECT_EQ(Model().data(Model().GridIndex(3, 2), Qt::BackgroundRole).value<QColor>(),
              QColor(255, 255, 224));
    EXPECT_FALSE(Model().flags(Model().GridIndex(4, 2)) & Qt::ItemIsEditable);
    // A marked cell turns red, and its tooltip shows its text.
    Model().SetItemMarked(3, 1, true);
    EXPECT_EQ(Model().data(Model().GridIndex(3, 1), Qt::BackgroundRole).value<QColor>(),
              QColor(255, 0, 0));
    EXPECT_EQ(Model().data(Model().GridIndex(3, 1), Qt::ToolTipRole).toString(),
              QStringLiteral("31"));
}

TEST_F(CJGridCtrlTest, ModifiedIsAnnouncedOnce)
{
    QSignalSpy modified(&Model(), &CJGridModel::BecameModified);
    // Setting the unchanged text reports false and does not modify.
    EXPECT_FALSE(Model().SetItemTextMarked(3, 1, QStringLiteral("31")));
    EXPECT_FALSE(Model().IsModified());
    EXPECT_TRUE(Model().SetItemTextMarked(3, 1, QStringLiteral("x")));
    Model().SetItemTextMarked(3, 2, QStringLiteral("y"));
    EXPECT_TRUE(Model().IsModified());
    // Two changes emit BecameModified once.
    EXPECT_EQ(modified.count(), 1);
    QSignalSpy edited(&Model(), &CJGridModel::CellEdited);
    Model().setData(Model().GridIndex(5, 3), QStringLiteral("z"), Qt::EditRole);
    ASSERT_EQ(edited.count(), 1);
    // CellEdited carries grid coordinates, row 5 and column 3, not model ones.
    EXPECT_EQ(edited[0][0].toInt(), 5);
    EXPECT_EQ(edited[0][1].toInt(), 3);
}

TEST_F(CJGridCtrlTest, InsertedRowsDropOnlyBlankRows)
{
    // Copies row 4 including its read-only cell, and one trailing blank row is dropped to keep the
    // count.
    m_grid.InsertRowAt(4, true);
    EXPECT_EQ(Column(1), QStringList({"31", "41", "41", "51", "", ""}));
    EXPECT_TRUE(Model().IsItemReadOnly(4, 2));
    // These two inserts use up the remaining blank rows.
    m_grid.InsertRowAt(3, false);
    m_grid.InsertRowAt(3, false);
    // The rows with content stay: the grid grows.
    EXPECT_EQ(Column(1), QStringList({"", "", "31", "41", "41", "51"}));
    // No blank row is left at the end, so the grid grows to seven data rows rather than dropping
    // "51".
    m_grid.InsertRowAt(3, false);
    EXPECT_EQ(Model().GetRowCount(), 3 + 7);
    EXPECT_EQ(Column(1).last(), QStringLiteral("51"));
}

TEST_F(CJGridCtrlTest, DuplicateAndDeleteRows)
{
    m_grid.m_nContextRow = 4;
    m_grid.SelectCells(4, 1, 5, 1);
    // Before: 31, 41, 51 and three blanks. After: two copies of row 4, one per selected row, with
    // two blanks dropped.
    m_grid.DuplicateRows();
    EXPECT_EQ(Column(1), QStringList({"31", "41", "41", "41", "51", ""}));
    m_grid.SelectCells(4, 2, 6, 2);
    // Rows 4 to 6 go and three blank rows are added at the end, giving 31, 51 and four blanks.
    m_grid.DeleteSelectedRows();
    EXPECT_EQ(Column(1), QStringList({"31", "51", "", "", "", ""}));
    // Without a context row nothing happens.
    m_grid.m_nContextRow = -1;
    m_grid.DeleteSelectedRows();
    EXPECT_EQ(Column(1).first(), QStringLiteral("31"));
}

TEST_F(CJGridCtrlTest, CopiedRowsPasteAtTheContextRow)
{
    m_grid.SelectCells(3, 1, 4, 1);
    m_grid.m_nContextRow = 3;
    m_grid.CopyRows();
    // A header line of columns A to C comes first, then the selected rows; column 0 is left out
    // and every line ends in "\n".
    EXPECT_EQ(ClipboardText(), QStringLiteral("A\tB\tC\n31\t32\t33\n41\t42\t43\n"));
    m_grid.m_nContextRow = 5;
    // The header line is skipped. Two rows are inserted at the context row 5, pushing "51" down
    // into a blank row.
    const CJGridCtrl::RowRange pasted = m_grid.PasteRows(IntoColumns);
    EXPECT_EQ(pasted.first, 5);
    EXPECT_EQ(pasted.count, 2);
    EXPECT_EQ(Column(1), QStringList({"31", "41", "31", "41", "51", ""}));
}

TEST_F(CJGridCtrlTest, PasteEndsAtAnEmptyOrShortLine)
{
    struct Case
    {
        const char* text;
        QStringList expected;
    };
    // Pasted at row 4. A first line that is not the header is pasted as a row. A line with too few
    // fields, an empty line, or a header-only text ends the paste.
    const Case cases[] = {
        // No header line: the first line is a row too; CR LF line ends.
        {"a\tb\tc\r\nd\te\tf\r\n", {"31", "a", "d", "41", "51"}},
        {"A\tB\tC\na\tb\tc\nshort\td\ng\th\ti\n", {"31", "a", "41", "51", ""}},
        {"a\tb\tc\n\nd\te\tf\n", {"31", "a", "41", "51", ""}},
        {"A\tB\n", {"31", "41", "51", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Restores the original cells before each case.
        SetUp();
        SetClipboardText(QString::fromLatin1(c.text));
        m_grid.m_nContextRow = 4;
        m_grid.PasteRows(IntoColumns);
        EXPECT_EQ(Column(1).mid(0, 5), c.expected);
    }
}

TEST_F(CJGridCtrlTest, BlockCopyAndPasteOfCells)
{
    m_grid.SelectCells(3, 1, 4, 2);
    m_grid.CopySelection();
    // Only the selected block is copied, with no header line and no column 0.
    EXPECT_EQ(ClipboardText(), QStringLiteral("31\t32\n41\t42\n"));
    m_grid.SetCurrentCell(4, 1);
    // Written from the current cell (4, 1) down: column 1 gets 31 and 41. (5, 2) takes the pasted
    // "42", while read-only (4, 2) keeps its own.
    const CJGridCtrl::RowRange written = m_grid.PasteBlock();
    EXPECT_EQ(written.first, 4);
    EXPECT_EQ(written.count, 2);
    EXPECT_EQ(Column(1).mid(0, 3), QStringList({"31", "31", "41"}));
    // Read-only cells keep their text.
    EXPECT_EQ(Model().GetItemText(4, 2), QStringLiteral("42"));
    EXPECT_EQ(Model().GetItemText(5, 2), QStringLiteral("42"));
}

TEST_F(CJGridCtrlTest, KeysEditMoveAndFillDown)
{
    m_grid.resize(400, 300);
    m_grid.show();
    m_grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_grid));
    m_grid.setFocus();
    m_grid.SetCurrentCell(3, 1);
    // Typing in the grid opens an editor that starts with the typed character.
    QTest::keyClick(&m_grid, Qt::Key_X);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("yz"));
    // Return commits "xyz" and moves down one row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Model().GetItemText(3, 1), QStringLiteral("xyz"));
    EXPECT_EQ(m_grid.GetCurrentCell(), std::make_pair(4, 1));
    // Without an editor, Return just moves down.
    QTest::keyClick(&m_grid, Qt::Key_Return);
    EXPECT_EQ(m_grid.GetCurrentCell(), std::make_pair(5, 1));
    QTest::keyClick(&m_grid, Qt::Key_F2);
    EXPECT_NE(QApplication::focusWidget(), &m_grid); // an editor has the focus
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QSignalSpy fill(&m_grid, &CJGridCtrl::FillDownRequested);
    // Ctrl+U only emits FillDownRequested, and the owner does the filling.
    QTest::keyClick(&m_grid, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(fill.count(), 1);
    m_grid.SelectCells(3, 1, 3, 1);
    QTest::keyClick(&m_grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), QStringLiteral("xyz\n"));
    QSignalSpy menu(&m_grid, &CJGridCtrl::ContextMenuRequested);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    // A keyboard context menu event reports the current row, 3.
    QApplication::sendEvent(m_grid.viewport(), &event);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu[0][0].toInt(), 3);
}

TEST_F(CJGridCtrlTest, ArrowsMoveOnFromATypedValueAndMoveTheCursorInAnOpenedCell)
{
    m_grid.resize(400, 300);
    m_grid.show();
    m_grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_grid));
    m_grid.setFocus();
    m_grid.SetCurrentCell(3, 1);
    // Typed values, cell by cell to the right and down, as on a paper sheet.
    QTest::keyClick(&m_grid, Qt::Key_4);
    // An arrow after a typed value commits it and moves on: (3, 1) to the right, then down from
    // (3, 2) to the read-only (4, 2).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(&m_grid, Qt::Key_5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(&m_grid, Qt::Key_6);
    // Left moves from (4, 2) to (4, 1).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(Model().GetItemText(3, 1), QStringLiteral("4"));
    EXPECT_EQ(Model().GetItemText(3, 2), QStringLiteral("5"));
    // Row 4, column 2 is read-only: the typed 6 went nowhere, the cursor on.
    EXPECT_EQ(Model().GetItemText(4, 2), QStringLiteral("42"));
    EXPECT_EQ(m_grid.GetCurrentCell(), std::make_pair(4, 1));
    // F2 opens the cell for correcting: the arrows stay in its text.
    QTest::keyClick(&m_grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // In an editor opened by F2, Home and Right move inside "41", so "x" lands after the first
    // character.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClicks(editor, QStringLiteral("x"));
    EXPECT_EQ(QApplication::focusWidget(), editor);
    // Ctrl+Right commits "4x1" and leaves the cell for (4, 2).
    QTest::keyClick(editor, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Model().GetItemText(4, 1), QStringLiteral("4x1"));
    EXPECT_EQ(m_grid.GetCurrentCell(), std::make_pair(4, 2));
}

TEST_F(CJGridCtrlTest, DeleteEmptiesTheSelectedCellsTheUserMayEdit)
{
    m_grid.resize(400, 300);
    m_grid.show();
    m_grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_grid));
    m_grid.setFocus();
    QSignalSpy cleared(&m_grid, &CJGridCtrl::CellsCleared);
    m_grid.SelectCells(3, 1, 4, 2);
    // Clears the editable cells of the block (3..4, 1..2); read-only (4, 2) and (3, 3), outside
    // the block, keep their text.
    QTest::keyClick(&m_grid, Qt::Key_Delete);
    EXPECT_EQ(Column(1).mid(0, 3), QStringList({"", "", "51"}));
    EXPECT_EQ(Column(2).mid(0, 3), QStringList({"", "42", "52"}));
    EXPECT_EQ(Model().GetItemText(3, 3), QStringLiteral("33"));
    ASSERT_EQ(cleared.count(), 1);
    // One CellsCleared signal for the whole block, with arguments 3 and 2.
    EXPECT_EQ(cleared[0][0].toInt(), 3);
    EXPECT_EQ(cleared[0][1].toInt(), 2);
}

TEST(CJGridCtrlFocusTest, TabLeavesTheGrid)
{
    QWidget window;
    auto* grid = new CJGridCtrl(&window);
    auto* after = new QLineEdit(&window);
    // InitGrid only, so the cells start empty.
    grid->InitGrid(kColumns, 3 + 2, 3);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    grid->SetCurrentCell(3, 1);
    // Tab does not move between cells; it passes focus to the next widget in the window.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    // Also from an open editor, which keeps what was typed.
    grid->setFocus();
    // Typing q opens an editor. Tab from the editor commits "q" and still leaves the grid.
    QTest::keyClick(grid, Qt::Key_Q);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_EQ(grid->Model().GetItemText(3, 1), QStringLiteral("q"));
}

} // namespace
