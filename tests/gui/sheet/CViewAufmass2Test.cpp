// The measurement-sheet view on a small sheet: load and store, typing into
// the grid, the row menu, fill down, the header controls and the questions
// and messages of the view.

#include "gui/controls/CDatumEdit.h"
#include "gui/controls/JCComboBox.h"
#include "gui/controls/JComboBox.h"
#include "core/db/CDb.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/StringHelpers.h"
#include "core/platform/Clipboard.h"
#include "core/sheet/AufmassKontext.h"
#include "core/sheet/SheetFixture.h"
#include "gui/sheet/CJGridCtrl.h"
#include "gui/sheet/CViewAufmass2.h"
#include "gui/platform/QtMessageBox.h"
#include "reports/CDruckAufmassblatt.h"
#include "reports/ReportLogos.h"
#include "support/ModalDialogs.h"
#include "support/QtPrinters.h"
#include "support/RecordingDC.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace AufmassSpalte;

const QString kDittoText = kDitto.toString();

class CViewAufmass2Test : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        SetUserDecimalSeparator(QLatin1Char(','));
        SetClipboardText(QString());
        // The small sheet: a missing value, empty cells, a ditto station, an
        // object row and a remark with ";" and umlauts.
        AddMessung(kSheet, 1, 0.0f, "li", {4.5f, 8.2f, 0, 12.0f, 0});
        AddMessung(kSheet, 2, 0.0f, "mi", {-1, 0, 0, 0, 0});
        AddMessung(kSheet, 3, 0.05f, "re", {5.0f, 0, 0, 7.3f, 0},
                   QString::fromUtf8("Riss; Länge 2,5 m"));
        AddObjekt(1, 0.1f, QString::fromUtf8("Brücke"));
        m_view = std::make_unique<CViewAufmass2>();
        m_view->InitialUpdate(m_db);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            &m_view->Grid().Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void TearDown() override
    {
        m_tester.reset();
        m_view.reset();
        SetUserDecimalSeparator(QChar());
    }

    void Load()
    {
        m_view->LoadAufmassblatt();
        m_db.m_bModified = false;
    }
    CJGridCtrl& Grid() { return m_view->Grid(); }
    QString Text(int row, int column) { return Grid().Model().GetItemText(row, column); }

    void Show()
    {
        m_view->resize(1400, 800);
        m_view->show();
        m_view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
    }

    // Types the text into the cell and ends the edit with Enter.
    void Type(int row, int column, const QString& text)
    {
        Grid().setFocus();
        Grid().SetCurrentCell(row, column);
        if (text.isEmpty()) {
            QTest::keyClick(&Grid(), Qt::Key_F2);
            QWidget* editor = QApplication::focusWidget();
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Delete);
        } else {
            QTest::keyClicks(&Grid(), text.left(1));
            QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // With KORVANEX_SHEET_SCREENSHOTS naming a folder, saves the screen (run
    // with "-platform xcb" under xvfb-run), or where there is none the
    // widget's window, as <name>.png there.
    static void SaveShot(const QString& name, QWidget* widget)
    {
        const QString folder = qEnvironmentVariable("KORVANEX_SHEET_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QApplication::processEvents();
        QPixmap shot = widget->screen()->grabWindow(0);
        if (shot.isNull())
            shot = widget->window()->grab();
        EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // Types the date over the field's text, as after Tab.
    static void TypeDate(CDatumEdit* edit, const QString& date)
    {
        edit->selectAll();
        QTest::keyClicks(edit, date);
    }

    // "Drucken" of the view, which stores the sheet, then its first page as
    // the print draws it from the database, into m_druck.
    void Print()
    {
        m_view->OnPrint(false);
        const ReportPages pages = CDruckAufmassblatt::MakePages(m_db, {kSheet});
        m_druck.Clear();
        pages.drawPage(m_druck, ReportRect{0, 0, 20000, -28700}, 1, ReportLogos());
    }
    // The dates on the printed page, wherever they stand.
    QStringList PrintedDates() const { return m_druck.Dates(); }

    // Runs a command of the row menu on the context row, as a click does.
    void RunMenu(int index, int contextRow)
    {
        Grid().m_nContextRow = contextRow;
        m_view->PopupMenu()->actions().at(index)->trigger();
    }

    // A right click on the row's header, as the mouse gives it: the header
    // opens the row menu.
    void RightClickRowHeader(int row)
    {
        QHeaderView* header = Grid().verticalHeader();
        const int section = row - kKopfzeilen;
        const QPoint pos(header->width() / 2,
                         header->sectionViewportPosition(section) + header->sectionSize(section) / 2);
        ASSERT_TRUE(header->viewport()->rect().contains(pos)) << "row " << row << " is not in sight";
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, header->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(header->viewport(), &event);
    }

    // The texts of the grid's rows below the header.
    QStringList Rows()
    {
        QStringList rows;
        for (int row = kKopfzeilen; row < Grid().Model().GetRowCount(); ++row)
            rows.append(Grid().GetRowText(row));
        return rows;
    }

    std::unique_ptr<CViewAufmass2> m_view;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    RecordingDC m_druck{MapMode::HiMetric};
};

TEST_F(CViewAufmass2Test, LoadedSheetStoredUnchangedWritesNothing)
{
    const QString before = Dump();
    Load();
    EXPECT_EQ(Text(3, kNr), QStringLiteral("1"));
    EXPECT_EQ(Text(3, kWert1 + 3), QStringLiteral("12,0"));
    EXPECT_EQ(Text(4, kStation), kDittoText);
    EXPECT_EQ(Text(4, kWert1), QStringLiteral("#"));
    EXPECT_EQ(Text(8, kBemerkungen), QString::fromUtf8("Riss; Länge 2,5 m"));
    EXPECT_EQ(Text(9, kNr), kObjektMarke.toString());
    EXPECT_EQ(Text(2, kWert1), QStringLiteral("DS"));
    EXPECT_EQ(m_view->Form().m_pStationVon->text(), QStringLiteral("0 + 000"));
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CViewAufmass2Test, TypedValuesAreShownAsStoredAndComeBack)
{
    Load();
    Show();
    Type(6, kWert1, QStringLiteral("4,56"));
    Type(6, kWert1 + 1, QStringLiteral("-3"));
    Type(7, kWert1, QStringLiteral("#"));
    Type(7, kWert1 + 1, QStringLiteral("abc"));
    Type(7, kBemerkungen, QString::fromUtf8("Öl; Fleck"));
    EXPECT_EQ(Text(6, kWert1), QStringLiteral("4,5"));
    // What is no value stays as typed, marked, and the row shows no thickness.
    EXPECT_EQ(Text(6, kWert1 + 1), QStringLiteral("-3"));
    EXPECT_TRUE(Grid().Model().IsItemMarked(6, kWert1 + 1));
    EXPECT_EQ(Text(6, kDS), QString());
    EXPECT_EQ(Text(7, kWert1), QStringLiteral("#"));
    EXPECT_EQ(Text(7, kWert1 + 1), QStringLiteral("abc"));
    // Enter ends the edit and moves one row down.
    EXPECT_EQ(Grid().GetCurrentCell(), std::make_pair(8, kBemerkungen));
    EXPECT_TRUE(m_view->IsModified());
    Type(6, kWert1 + 1, QString());
    Type(7, kWert1 + 1, QString());
    EXPECT_FALSE(Grid().Model().IsItemMarked(6, kWert1 + 1));
    EXPECT_EQ(Text(6, kDS), QStringLiteral("4,5"));
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    QStringList shown;
    for (int row = 3; row <= 9; ++row)
        shown << Grid().GetRowText(row);
    Load();
    QStringList reloaded;
    for (int row = 3; row <= 9; ++row)
        reloaded << Grid().GetRowText(row);
    EXPECT_EQ(reloaded, shown);
    EXPECT_EQ(MessungTexts(), QStringList({"1 0 li 4.5 8.2 0 12 0|", "2 0 mi -1 0 0 0 0|",
                                           "3 0.05 li 4.5 0 0 0 0|",
                                           QString::fromUtf8("4 0.05 mi -1 0 0 0 0|Öl; Fleck"),
                                           QString::fromUtf8("5 0.05 re 5 0 0 7.3 0|Riss; Länge 2,5 m")}));
}

TEST_F(CViewAufmass2Test, CancelAsksOnlyAfterAChange)
{
    Load();
    m_view->OnCancel();
    EXPECT_TRUE(m_messages.Shown().empty());
    Show();
    Type(5, kWert1, QStringLiteral("3"));
    m_messages.Answer(MsgAnswer::Cancel);
    m_view->OnCancel();
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0],
              QString::fromUtf8("Das Aufmaßblatt wird verlassen ohne zu speichern.\n"
                                "Evtl. vorgenommene Änderungen gehen verloren!\n"));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(m_view->IsModified());
}

// A print or a preview stores the sheet, and "Abbrechen" rolls nothing back:
// it asks when it always asks, and says that the printed sheet stays stored
// and whether a change made after the print is lost. Without a print the
// question and the stored sheet are as before.
TEST_F(CViewAufmass2Test, CancelAfterAPrintSaysWhatStaysStored)
{
    enum class Druck { Keiner, Drucken, Vorschau };
    enum class Danach { Nichts, Wert, Datum };
    const QString verworfen = QString::fromUtf8("Das Aufmaßblatt wird verlassen ohne zu speichern.\n"
                                                "Evtl. vorgenommene Änderungen gehen verloren!\n");
    const QString bleibt =
        QString::fromUtf8("Das Aufmaßblatt wurde zum Drucken gespeichert und bleibt so gespeichert.");
    const QString bleibtDanachVerloren = bleibt + QString::fromUtf8("\nDie Änderungen danach gehen verloren!");
    const struct
    {
        const char* name;
        Druck druck;
        Danach danach;
        const QString& frage;
    } faelle[] = {
        {"no print", Druck::Keiner, Danach::Nichts, verworfen},
        {"print", Druck::Drucken, Danach::Nichts, bleibt},
        {"print, a value after it", Druck::Drucken, Danach::Wert, bleibtDanachVerloren},
        {"print, a date after it", Druck::Drucken, Danach::Datum, bleibtDanachVerloren},
        {"preview", Druck::Vorschau, Danach::Nichts, bleibt},
        {"preview, a value after it", Druck::Vorschau, Danach::Wert, bleibtDanachVerloren},
        {"preview, a date after it", Druck::Vorschau, Danach::Datum, bleibtDanachVerloren},
    };
    int jahr = 2010;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Load();
        Show();
        const QString vorher = Dump();
        // A date the sheet does not hold yet, so that a print stores a change.
        TypeDate(m_view->Form().m_pDatum, QStringLiteral("07.07.%1").arg(++jahr));
        Type(5, kWert1, QStringLiteral("5,5"));
        if (fall.druck != Druck::Keiner)
            m_view->OnPrint(fall.druck == Druck::Vorschau);
        const QString gedruckt = Dump();
        ASSERT_EQ(gedruckt != vorher, fall.druck != Druck::Keiner);
        CommandState speichern{false, {}};
        ASSERT_TRUE(m_view->UpdateCommand(CommandId::Save, speichern));
        EXPECT_TRUE(speichern.enabled);
        if (fall.danach == Danach::Wert)
            Type(6, kWert1, QStringLiteral("7,7"));
        if (fall.danach == Danach::Datum)
            TypeDate(m_view->Form().m_pDatum, QStringLiteral("08.08.2022"));

        m_messages.Clear();
        m_messages.Answer(MsgAnswer::Cancel);
        m_view->OnCancel();
        ASSERT_EQ(m_messages.Texts(), QStringList{fall.frage});
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::OkCancel);
        // "Abbrechen" in the box keeps the view as it was, still to be saved.
        EXPECT_TRUE(m_view->IsModified());
        EXPECT_EQ(Dump(), gedruckt);

        m_messages.Clear();
        m_messages.Answer(MsgAnswer::Ok);
        m_view->OnCancel();
        EXPECT_EQ(m_messages.Texts(), QStringList{fall.frage});
        EXPECT_EQ(Dump(), gedruckt);
    }
}

// After "Speichern" nothing is stored for the print any more: a change made
// then is lost, as the question without a print says.
TEST_F(CViewAufmass2Test, CancelAfterAPrintAndASaveAsksAsWithoutAPrint)
{
    Load();
    Show();
    Type(5, kWert1, QStringLiteral("5,5"));
    m_view->OnPrint(false);
    m_view->OnSave();
    EXPECT_FALSE(m_view->IsModified());
    Type(6, kWert1, QStringLiteral("7,7"));
    m_messages.Answer(MsgAnswer::Cancel);
    m_view->OnCancel();
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Das Aufmaßblatt wird verlassen ohne zu speichern.\n"
                                            "Evtl. vorgenommene Änderungen gehen verloren!\n")});
}

TEST_F(CViewAufmass2Test, HeaderChangesThatDoNotCountAsModified)
{
    Sql(QStringLiteral("INSERT INTO Gegenpol (Gegenpol_ID, Gegenpol) VALUES (0, 'AL 30x50'), "
                       "(1, 'AL 30x60')"));
    Load();
    JCComboBox* gegenpol = m_view->Form().m_pGegenpol[0];
    ASSERT_GT(gegenpol->count(), 1);
    gegenpol->setCurrentIndex(1);
    m_view->Form().m_pStationBis->setText(QStringLiteral("0 + 150"));
    emit m_view->Form().m_pStationBis->editingFinished();
    m_view->OnCancel();
    EXPECT_TRUE(m_messages.Shown().empty());
    // The place does count.
    m_view->Form().m_pOrt->setText(QStringLiteral("Kiel-Nord"));
    EXPECT_TRUE(m_view->IsModified());
}

TEST_F(CViewAufmass2Test, CtrlUFillsDownAndRecomputes)
{
    Load();
    Show();
    Type(5, kWert1, QStringLiteral("3,25"));
    Grid().SelectCells(5, kWert1, 7, kWert1);
    QTest::keyClick(&Grid(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Text(6, kWert1), QStringLiteral("3,2"));
    EXPECT_EQ(Text(7, kWert1), QStringLiteral("3,2"));
    EXPECT_EQ(Text(7, kDS), QStringLiteral("3,2"));
    // Without a row menu the rows keep their numbers.
    EXPECT_EQ(Text(3, kNr), QStringLiteral("1"));
}

// A spare row at the end that the user makes a measurement takes a position
// picked from the scheme; the pattern's rows keep theirs.
TEST_F(CViewAufmass2Test, ASpareRowTakesAPositionFromTheScheme)
{
    Load();
    Show();
    int spare = 3;
    while (!Text(spare, kStation).isEmpty() || !Text(spare, kLage).isEmpty())
        ++spare;
    EXPECT_TRUE(Grid().Model().IsItemReadOnly(spare - 1, kLage)) << "a row of the pattern";
    EXPECT_TRUE(Grid().Model().IsItemReadOnly(9, kLage)) << "the object row";
    Type(spare, kStation, QStringLiteral("0+190"));
    Type(spare, kWert1, QStringLiteral("3"));
    ASSERT_FALSE(Grid().Model().IsItemReadOnly(spare, kLage));

    Grid().SetCurrentCell(spare, kLage);
    QTest::keyClick(&Grid(), Qt::Key_F2);
    auto* positions = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(positions, nullptr);
    QStringList offered;
    for (int i = 0; i < positions->count(); ++i)
        offered << positions->itemText(i);
    EXPECT_EQ(offered, QStringList({"li", "mi", "re"}));
    positions->setCurrentIndex(1);
    QTest::keyClick(positions, Qt::Key_Return);
    EXPECT_EQ(Text(spare, kLage), QStringLiteral("mi"));

    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_TRUE(MessungTexts().contains(QStringLiteral("4 0.19 mi 3 0 0 0 0|")))
        << MessungTexts().join(QLatin1Char('/')).toStdString();
}

TEST_F(CViewAufmass2Test, TabReadsTheRowsBelowTheGridLeftToRight)
{
    const AufmassFormular& form = m_view->Form();
    const std::vector<QWidget*> expected = {form.m_pGrid,     form.m_pStationVon,  form.m_pStationBis,
                                            form.m_pDatum,    form.m_pOrt,         form.m_pBemerkungen,
                                            form.m_pPruefOK,  form.m_pOK,          form.m_pAbbrechen};
    std::vector<QWidget*> chain;
    QWidget* widget = form.m_pGrid;
    while (chain.size() < expected.size()) {
        if (std::find(expected.begin(), expected.end(), widget) != expected.end())
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(chain, expected);
}

TEST_F(CViewAufmass2Test, DeletedValuesAreRecomputed)
{
    Load();
    Show();
    Grid().setFocus();
    // Row 3 measures DS 4,5 and TS1 12,0: deleting DS leaves only TS1.
    Grid().SelectCells(3, kWert1, 3, kWert1);
    QTest::keyClick(&Grid(), Qt::Key_Delete);
    EXPECT_EQ(Text(3, kWert1), QString());
    EXPECT_EQ(Text(3, kDS), QString());
    EXPECT_TRUE(m_view->IsModified());
}

TEST_F(CViewAufmass2Test, RowMenuCopiesPastesAndNumbersTheRows)
{
    Load();
    const int rows = Grid().Model().GetRowCount();
    Grid().SelectCells(3, kStation, 4, kStation);
    RunMenu(1, 3);
    EXPECT_TRUE(ClipboardText().startsWith(QStringLiteral("Station\tLage\t")));
    Grid().clearSelection();
    RunMenu(2, 10);
    EXPECT_EQ(Grid().GetRowText(10), Grid().GetRowText(3));
    EXPECT_EQ(Grid().GetRowText(11), Grid().GetRowText(4));
    EXPECT_EQ(Grid().Model().GetRowCount(), rows);
    // Every row is numbered now, the object row as well.
    EXPECT_EQ(Text(3, kNr), QStringLiteral("1"));
    EXPECT_EQ(Text(9, kNr), QStringLiteral("7"));
    EXPECT_EQ(Grid().m_nContextRow, -1);
    // The object row stays read-only.
    EXPECT_TRUE(Grid().Model().IsItemReadOnly(9, kWert1));
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(Count(QStringLiteral("Messung")), 5);
}

// An inserted point of an older version (a remark row between points 2 and
// 3, without values or position) is shown after point 2 and stays as it is
// stored; duplicated, it gives a second one, the two on numbers of their
// own between points 2 and 3, and no measuring point moves, also when the
// grid is stored again.
TEST_F(CViewAufmass2Test, AnInsertedPointStaysOneAndItsDuplicateToo)
{
    AddMessung(kSheet, 2.5f, 0.0f, "", {0, 0, 0, 0, 0}, QStringLiteral("Schieber"));
    const QString before = Dump();
    Load();
    EXPECT_EQ(Grid().GetRowText(5), QStringLiteral("\"\"\t\t\t\t\t\t\t\t\t\t\t\tSchieber"));
    EXPECT_EQ(Text(5, kNr), QStringLiteral("2.5"));
    EXPECT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(m_messages.Shown().empty());

    Grid().SelectCells(5, kStation, 5, kStation);
    RunMenu(5, 5);
    EXPECT_EQ(Grid().GetRowText(5), Grid().GetRowText(6));
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(MessungTexts(), QStringList({"1 0 li 4.5 8.2 0 12 0|", "2 0 mi -1 0 0 0 0|",
                                           "2.25 0  0 0 0 0 0|Schieber", "2.5 0  0 0 0 0 0|Schieber",
                                           QString::fromUtf8("3 0.05 re 5 0 0 7.3 0|Riss; Länge 2,5 m")}));
    EXPECT_EQ(Count(QStringLiteral("Messpunkt")), 5);
    EXPECT_TRUE(m_messages.Shown().empty());
    // Stored again from the grid as it stands, nothing changes.
    const QString stored = Dump();
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(Dump(), stored);
}

// The row header is as wide as the longest number it shows.
TEST_F(CViewAufmass2Test, AnInsertedPointsNumberFitsTheRowHeader)
{
    AddMessung(kSheet, 2.9375f, 0.0f, "", {0, 0, 0, 0, 0}, QStringLiteral("Schieber"));
    AddMessung(kSheet, 12.9375f, 0.05f, "", {0, 0, 0, 0, 0}, QStringLiteral("Schacht"));
    Load();
    ASSERT_EQ(Text(5, kNr), QStringLiteral("2.9375"));
    // The header keeps a margin of 8 pixels beside the text.
    EXPECT_GE(Grid().verticalHeader()->width(),
              Grid().fontMetrics().horizontalAdvance(QStringLiteral("12.9375")) + 8);
}

// The billing areas keep their points through every store of the open view:
// a duplicated row is a new point, and after "Speichern" the rows are known
// by the numbers they were stored with, so a further store without leaving
// the view moves the areas from there; the next sheet closes the gap.
TEST_F(CViewAufmass2Test, BillingAreasKeepTheirPointsThroughEveryStore)
{
    AddSheet(2, 2, 0.15f, 0.2f);
    AddMessung(2, 4, 0.15f, "li", {4.1f, 8.0f, 0, 12.0f, 0});
    AddAbrBereich(1, 2, 3);
    AddAbrBereich(2, 4, 4);
    Load();
    Grid().SelectCells(3, kStation, 3, kStation);
    RunMenu(5, 3);
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(AbrBereiche(), QStringList({"3-4", "5-5"}));
    // The copy above point 1 goes again.
    Grid().SelectCells(3, kStation, 3, kStation);
    RunMenu(3, 3);
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(MessungTexts(), QStringList({"1 0 li 4.5 8.2 0 12 0|", "2 0 mi -1 0 0 0 0|",
                                           QString::fromUtf8("3 0.05 re 5 0 0 7.3 0|Riss; Länge 2,5 m")}));
    EXPECT_EQ(AbrBereiche(), QStringList({"2-3", "4-4"}));
    EXPECT_TRUE(m_messages.Shown().empty());
}

// A right click on a row header outside the selection selects that row, as
// a left click would, and the menu's command acts on it, not on the row of
// the current cell; inside the selection it keeps the rows selected with it.
// What the grid then shows is what a command on a row selected by a left
// click on its header gives, on screen, on the clipboard and once stored.
TEST_F(CViewAufmass2Test, TheRowHeaderMenuActsOnTheClickedRow)
{
    enum Befehl { Kopieren = 1, Loeschen = 3, Leerzeile = 4, Duplizieren = 5 };
    const struct
    {
        const char* name;
        int befehl;
        int aktuell;
        int geklickt;
        // The row scrolled to the top first, so the current row is out of
        // sight; 0 leaves the grid as loaded.
        int obenAn;
        // The last row of a selection from the current row down; 0 for none.
        int markiertBis;
    } faelle[] = {
        {"delete", Loeschen, 3, 8, 0, 0},
        {"insert an empty row", Leerzeile, 3, 8, 0, 0},
        {"duplicate", Duplizieren, 8, 3, 0, 0},
        {"copy", Kopieren, 3, 8, 0, 0},
        {"delete, the current row out of sight", Loeschen, 8, 16, 16, 0},
        {"delete inside a selection of three rows", Loeschen, 3, 4, 0, 5},
    };
    // Each case starts from the sheet as stored now.
    const QStringList tabellen{QStringLiteral("Aufmassblatt"), QStringLiteral("Messung"),
                               QStringLiteral("Messpunkt")};
    for (const QString& tabelle : tabellen)
        Sql(QStringLiteral("CREATE TEMP TABLE vorher_%1 AS SELECT * FROM %1").arg(tabelle));
    const QString vorher = Dump();
    const auto zuruecksetzen = [&] {
        for (const QString& tabelle : tabellen) {
            Sql(QStringLiteral("DELETE FROM %1").arg(tabelle));
            Sql(QStringLiteral("INSERT INTO %1 SELECT * FROM vorher_%1").arg(tabelle));
        }
        ASSERT_EQ(Dump(), vorher);
    };
    Show();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // What the command gives on the row a left click on its header selects.
        Load();
        if (fall.markiertBis)
            Grid().SelectCells(fall.aktuell, kWert1, fall.markiertBis, kWert1);
        else
            Grid().selectRow(fall.geklickt - kKopfzeilen);
        SetClipboardText(QString());
        RunMenu(fall.befehl, fall.geklickt);
        const QStringList erwartet = Rows();
        const QString erwartetKopiert = ClipboardText();
        ASSERT_TRUE(m_view->SaveAufmassblatt());
        const QStringList erwartetGespeichert = MessungTexts();
        zuruecksetzen();

        Load();
        if (fall.markiertBis)
            Grid().SelectCells(fall.aktuell, kWert1, fall.markiertBis, kWert1);
        else
            Grid().SetCurrentCell(fall.aktuell, kWert1);
        const QString aktuelleZeile = Grid().GetRowText(fall.aktuell);
        if (fall.obenAn)
            Grid().scrollTo(Grid().Model().GridIndex(fall.obenAn, kWert1), QAbstractItemView::PositionAtTop);
        SetClipboardText(QString());
        RightClickRowHeader(fall.geklickt);
        ASSERT_TRUE(m_view->PopupMenu()->isVisible());
        if (!fall.markiertBis) {
            EXPECT_TRUE(Grid().selectionModel()->isRowSelected(fall.geklickt - kKopfzeilen, {}));
            EXPECT_EQ(Grid().GetCurrentCell().first, fall.geklickt);
        }
        m_view->PopupMenu()->actions().at(fall.befehl)->trigger();
        m_view->PopupMenu()->hide();

        EXPECT_EQ(Rows(), erwartet);
        EXPECT_EQ(ClipboardText(), erwartetKopiert);
        if (!fall.markiertBis) {
            EXPECT_TRUE(Rows().contains(aktuelleZeile));
        }
        m_view->OnOK();
        EXPECT_EQ(MessungTexts(), erwartetGespeichert);
        zuruecksetzen();
    }
    EXPECT_TRUE(m_messages.Shown().empty());
}

// The row menu takes a cell still being typed in first, as Enter would: a
// duplicate of its row holds the typed value.
TEST_F(CViewAufmass2Test, TheRowMenuTakesTheCellBeingTypedIn)
{
    Load();
    Show();
    Grid().setFocus();
    Grid().SetCurrentCell(3, kWert1);
    QTest::keyClicks(&Grid(), QStringLiteral("7"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(",7"));
    RightClickRowHeader(3);
    m_view->PopupMenu()->actions().at(5)->trigger();
    m_view->PopupMenu()->hide();
    EXPECT_EQ(Text(3, kWert1), QStringLiteral("7,7"));
    EXPECT_EQ(Text(4, kWert1), QStringLiteral("7,7"));
    EXPECT_EQ(Text(4, kDS), QStringLiteral("7,7"));
}

TEST_F(CViewAufmass2Test, EmptyRowsGoBetweenStations)
{
    Load();
    Grid().SelectCells(7, kStation, 7, kStation);
    RunMenu(4, 7);
    EXPECT_EQ(Grid().GetRowText(6).section(QLatin1Char('\t'), 0, 1), QStringLiteral("0 + 025\tli"));
    EXPECT_EQ(Grid().GetRowText(8).section(QLatin1Char('\t'), 0, 1), QStringLiteral("0 + 025\tre"));
    EXPECT_EQ(Text(9, kStation), QStringLiteral("0 + 050"));
    EXPECT_TRUE(m_view->IsModified());
}

TEST_F(CViewAufmass2Test, StationsAreClampedToTheNeighbours)
{
    Sql(QStringLiteral("UPDATE Bauleistung SET Station_Ende = 1"));
    AddSheet(2, 2, 0.4f, 0.6f);
    Load();
    EXPECT_FLOAT_EQ(m_view->GetMaxStation(), 0.35f);
    QLineEdit* von = m_view->Form().m_pStationVon;
    QLineEdit* bis = m_view->Form().m_pStationBis;
    bis->setText(QStringLiteral("0 + 500"));
    emit bis->editingFinished();
    EXPECT_EQ(bis->text(), QStringLiteral("0 + 350"));
    // A start above the end is taken as it is, but neither OK nor
    // "Speichern" stores it.
    von->setText(QStringLiteral("0 + 300"));
    emit von->editingFinished();
    bis->setText(QStringLiteral("0 + 100"));
    emit bis->editingFinished();
    EXPECT_FLOAT_EQ(m_view->GetAufmassblatt().Station_Anfang, 0.3f);
    EXPECT_FLOAT_EQ(m_view->GetAufmassblatt().Station_Ende, 0.1f);
    const QString before = Dump();
    m_view->OnOK();
    m_view->OnSave();
    EXPECT_EQ(Dump(), before);
    const QString refusal = QString::fromUtf8("Station-Anfang darf nicht größer als Station-Ende sein!\n");
    EXPECT_EQ(m_messages.Texts(), (QStringList{refusal, refusal}));
    EXPECT_EQ(von->text(), QStringLiteral("0 + 300"));
}

// A station outside the work item is not replaced by its start or end: it
// stays in the field and refuses the store by the field and the work item's
// range, until it is corrected.
TEST_F(CViewAufmass2Test, ASheetRangeOutsideTheWorkItemIsRefusedAndStays)
{
    struct Case
    {
        bool start;
        const char* typed;
        const char* feld;
    };
    const Case cases[] = {{false, "12+34", "Station (Ende)"},
                          {true, "-0,1", "Station (Anfang)"},
                          {false, "0 + 201", "Station (Ende)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Load();
        Show();
        m_messages.Clear();
        QLineEdit* edit = c.start ? m_view->Form().m_pStationVon : m_view->Form().m_pStationBis;
        Type(3, kWert1, QStringLiteral("3"));
        edit->setText(QString::fromUtf8(c.typed));
        emit edit->editingFinished();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
        const QString before = Dump();
        m_view->OnOK();
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(m_messages.Texts(),
                  QStringList{QString::fromUtf8("Das Eingabefeld \"%1\" enthält die Station \"%2\", "
                                                "die außerhalb der Bauleistung liegt!\nDie "
                                                "Bauleistung reicht von 0 + 000 bis 0 + 200.")
                                  .arg(QString::fromUtf8(c.feld), QString::fromUtf8(c.typed))});
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
    QLineEdit* bis = m_view->Form().m_pStationBis;
    bis->setText(QStringLiteral("0 + 150"));
    emit bis->editingFinished();
    m_messages.Clear();
    EXPECT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_FLOAT_EQ(ReadSheet().Station_Ende, 0.15f);
}

TEST_F(CViewAufmass2Test, HeaderStationsThatAreNoStationsStayAndRefuseTheStore)
{
    Load();
    QLineEdit* von = m_view->Form().m_pStationVon;
    von->setText(QStringLiteral("abc"));
    emit von->editingFinished();
    EXPECT_EQ(von->text(), QStringLiteral("abc"));
    const QString before = Dump();
    EXPECT_FALSE(m_view->SaveAufmassblatt());
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8(
                  "Das Eingabefeld \"Station (Anfang)\" enthält keine gültige Station!\n")});
}

TEST_F(CViewAufmass2Test, ARowThatIsNoMeasurementIsRefusedByRowAndNothingIsStored)
{
    struct Case
    {
        const char* name;
        int column;
        const char* typed;
        const char* meldung;
    };
    const Case cases[] = {
        {"letters as station", kStation, "abc",
         "Die Zeile ohne Nr. (li): \"abc\" ist keine gültige Station!"},
        {"1,000 cm", kWert1 + 1, "1000",
         "Die Zeile ohne Nr. (Station 0 + 050, li), Spalte \"DS+BS\": Der Messwert \"1000\" ist zu "
         "groß!\nMesswerte müssen kleiner als 1.000 cm sein."},
        {"99999999 cm", kWert1 + 1, "99999999",
         "Die Zeile ohne Nr. (Station 0 + 050, li), Spalte \"DS+BS\": Der Messwert \"99999999\" ist "
         "zu groß!\nMesswerte müssen kleiner als 1.000 cm sein."},
        {"two decimal commas", kWert1 + 3, "12,5,3",
         "Die Zeile ohne Nr. (Station 0 + 050, li), Spalte \"DS+BS+TS1\": Der Messwert \"12,5,3\" "
         "ist keine Zahl!\nBitte eine Zahl kleiner als 1.000 cm oder '#' für einen fehlenden "
         "Messwert eintragen."},
        {"a negative value", kWert1 + 1, "-4",
         "Die Zeile ohne Nr. (Station 0 + 050, li), Spalte \"DS+BS\": Der Messwert \"-4\" ist "
         "negativ!\nMesswerte müssen mindestens 0 und kleiner als 1.000 cm sein."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        Show();
        m_messages.Clear();
        // Row 6 is the first of station 0 + 050; the rows above are stored.
        Type(6, kWert1, QStringLiteral("3"));
        Type(6, c.column, QString::fromUtf8(c.typed));
        EXPECT_EQ(Text(6, c.column), QString::fromUtf8(c.typed));
        const QString before = Dump();
        m_view->OnOK();
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(m_messages.Texts(),
                  QStringList{QString::fromUtf8(c.meldung)
                              + QString::fromUtf8("\nDas Aufmaßblatt wurde nicht gespeichert.")});
        // The user goes on in the refused cell, with what was typed.
        EXPECT_EQ(Grid().GetCurrentCell(), std::make_pair(6, c.column));
        EXPECT_TRUE(m_view->IsModified());
    }
}

// A remark typed into a row of the pattern that has no value is refused by
// every way the sheet is stored, also while it is still being typed;
// nothing is stored and the user goes on in the remark's cell.
TEST_F(CViewAufmass2Test, ARemarkWithoutAValueIsRefusedByEveryStore)
{
    const QString bemerkung = QString::fromUtf8("Brücke, nicht gemessen");
    const struct
    {
        const char* name;
        bool enter; // the cell is left with Enter before the store
        std::function<void()> store;
    } wege[] = {
        {"OK", true, [this] { m_view->OnOK(); }},
        {"OK while typing", false, [this] { m_view->OnOK(); }},
        {"Speichern", true, [this] { m_view->RunCommand(CommandId::Save); }},
        {"Drucken", true, [this] { m_view->OnPrint(false); }},
        {"Hauptmenü or closing", false, [this] { m_view->ReturnToMain(); }},
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        Load();
        Show();
        m_messages.Clear();
        const QString before = Dump();
        Grid().SetCurrentCell(6, kBemerkungen);
        QTest::keyClicks(&Grid(), bemerkung.left(1));
        // The rest as the editor takes it: key clicks know no "ü".
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->insert(bemerkung.mid(1));
        if (weg.enter) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Grid().SetCurrentCell(3, kWert1);
        }
        weg.store();
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(m_messages.Texts(),
                  QStringList{QString::fromUtf8(
                      "Die Zeile ohne Nr. (Station 0 + 050, li): Die Zeile hat eine Bemerkung, aber "
                      "keinen Messwert!\nBitte einen Messwert oder '#' für einen fehlenden Messwert "
                      "eintragen oder die Bemerkung löschen.\nDas Aufmaßblatt wurde nicht "
                      "gespeichert.")});
        EXPECT_EQ(Text(6, kBemerkungen), bemerkung);
        EXPECT_EQ(Grid().GetCurrentCell(), std::make_pair(6, kBemerkungen));
        EXPECT_TRUE(m_view->IsModified());
    }
    // With "#" for the missing value the row and its remark are stored.
    m_messages.Clear();
    Type(6, kWert1, QStringLiteral("#"));
    m_view->OnSave();
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_EQ(MessungTexts().value(2), QString::fromUtf8("3 0.05 li -1 0 0 0 0|Brücke, nicht gemessen"));
}

// The refusal as the user sees it: the refused cell marked in the sheet, the
// message box, and the sheet once the value is corrected and stored.
TEST_F(CViewAufmass2Test, ARefusedValueIsShownAndTheCorrectedSheetStored)
{
    Load();
    m_view->setGeometry(0, 0, 1366, 768);
    m_view->show();
    m_view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
    // "o,5" with the letter o, typed over the stored 4,5.
    Type(3, kWert1, QStringLiteral("o,5"));
    EXPECT_EQ(Text(3, kWert1), QStringLiteral("o,5"));
    EXPECT_TRUE(Grid().Model().IsItemMarked(3, kWert1));
    EXPECT_EQ(Text(3, kDS), QString());
    SaveShot(QStringLiteral("1-abgelehnte-zelle"), m_view.get());

    QtMessageBox screen;
    SetMessageSink(&screen);
    QString shown;
    WhenModal([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        shown = box->text();
        SaveShot(QStringLiteral("2-meldung"), box);
        box->button(QMessageBox::Ok)->click();
    });
    const QString before = Dump();
    m_view->OnOK();
    SetMessageSink(&m_messages);
    EXPECT_EQ(shown, QString::fromUtf8("Zeile 1 (Station 0 + 000, li), Spalte \"DS\": Der Messwert "
                                       "\"o,5\" ist keine Zahl!\nBitte eine Zahl kleiner als "
                                       "1.000 cm oder '#' für einen fehlenden Messwert eintragen."
                                       "\nDas Aufmaßblatt wurde nicht gespeichert."));
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Grid().GetCurrentCell(), std::make_pair(3, kWert1));

    // The user is back in the sheet once the box is closed.
    m_view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
    Type(3, kWert1, QStringLiteral("0,5"));
    EXPECT_FALSE(Grid().Model().IsItemMarked(3, kWert1));
    EXPECT_EQ(Text(3, kDS), QStringLiteral("0,5"));
    m_view->OnSave();
    EXPECT_FALSE(m_view->IsModified());
    SaveShot(QStringLiteral("3-korrigiert-gespeichert"), m_view.get());
    EXPECT_EQ(MessungTexts().value(0), QStringLiteral("1 0 li 0.5 8.2 0 12 0|"));
    EXPECT_TRUE(m_messages.Shown().empty());
}

// Deleting the row that shows a station's text hands the text to the row
// below: the measurements of that station keep it.
TEST_F(CViewAufmass2Test, DeletingTheRowThatCarriesAStationMovesNoMeasurement)
{
    Load();
    ASSERT_EQ(Text(6, kStation), QStringLiteral("0 + 050"));
    Grid().SelectCells(6, kStation, 6, kStation);
    RunMenu(3, 6);
    EXPECT_EQ(Text(6, kStation), QStringLiteral("0 + 050"));
    EXPECT_EQ(Text(7, kStation), kDittoText);
    EXPECT_EQ(Text(7, kBemerkungen), QString::fromUtf8("Riss; Länge 2,5 m"));
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(MessungTexts(), QStringList({"1 0 li 4.5 8.2 0 12 0|", "2 0 mi -1 0 0 0 0|",
                                           QString::fromUtf8("3 0.05 re 5 0 0 7.3 0|Riss; Länge 2,5 m")}));
}

// Rows pasted above a row that shows the ditto mark leave it at its station.
TEST_F(CViewAufmass2Test, PastingAboveADittoRowMovesNoMeasurement)
{
    Load();
    Grid().SelectCells(3, kStation, 3, kStation);
    RunMenu(1, 3);
    Grid().clearSelection();
    ASSERT_EQ(Text(8, kStation), kDittoText);
    RunMenu(2, 8);
    EXPECT_EQ(Text(8, kStation), QStringLiteral("0 + 000"));
    EXPECT_EQ(Text(9, kStation), QStringLiteral("0 + 050"));
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    // Numbered along the road, as the sheet opens again: the pasted row
    // after the "li" it copies.
    EXPECT_EQ(MessungTexts(), QStringList({"1 0 li 4.5 8.2 0 12 0|", "2 0 li 4.5 8.2 0 12 0|",
                                           "3 0 mi -1 0 0 0 0|",
                                           QString::fromUtf8("4 0.05 re 5 0 0 7.3 0|Riss; Länge 2,5 m")}));
}

// Rows copied from a spreadsheet: each position is taken as the position
// cell takes a typed one; a position the scheme lacks stays as pasted,
// marked, and keeps the sheet from being stored until the user picks one.
TEST_F(CViewAufmass2Test, APastedPositionTheSchemeLacksIsRefusedByRowAndColumn)
{
    Load();
    const auto line = [](const char* station, const char* lage, const char* wert) {
        QStringList fields(kAnzahl - 1);
        fields[kStation - 1] = QString::fromUtf8(station);
        fields[kLage - 1] = QString::fromUtf8(lage);
        fields[kWert1 - 1] = QString::fromUtf8(wert);
        return fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    SetClipboardText(Grid().GetRowText(0) + QLatin1Char('\n') + line("0 + 070", "zz", "4,6")
                     + line("0 + 080", "Li", "4,3"));
    // Above the object row.
    RunMenu(2, 9);
    EXPECT_EQ(Text(9, kLage), QStringLiteral("zz"));
    EXPECT_TRUE(Grid().Model().IsItemMarked(9, kLage));
    EXPECT_EQ(Text(10, kLage), QStringLiteral("li"));
    EXPECT_FALSE(Grid().Model().IsItemMarked(10, kLage));
    const QString before = Dump();
    m_view->OnOK();
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8(
                  "Zeile 7 (Station 0 + 070, zz), Spalte \"Lage zur Achse\": Die Lage zur Achse "
                  "\"zz\" gibt es in der Bauleistung nicht!\nBitte eine Lage zur Achse aus der Liste "
                  "wählen (li ; mi ; re).\nDas Aufmaßblatt wurde nicht gespeichert.")});
    EXPECT_EQ(Grid().GetCurrentCell(), std::make_pair(9, kLage));

    // Picked from the list, as the cell's drop-down list writes it.
    CJGridModel& model = Grid().Model();
    ASSERT_TRUE(model.setData(model.GridIndex(9, kLage), QStringLiteral("re"), Qt::EditRole));
    EXPECT_FALSE(model.IsItemMarked(9, kLage));
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(MessungTexts(), QStringList({"1 0 li 4.5 8.2 0 12 0|", "2 0 mi -1 0 0 0 0|",
                                           QString::fromUtf8("3 0.05 re 5 0 0 7.3 0|Riss; Länge 2,5 m"),
                                           "4 0.07 re 4.6 0 0 0 0|", "5 0.08 li 4.3 0 0 0 0|"}));
}

// A pasted block or row comes in as it stands: a remark with a character
// the program's files cannot hold is marked and keeps the sheet from being
// stored, named by its row, until the user corrects it.
TEST_F(CViewAufmass2Test, APastedRemarkTheFilesCannotHoldIsRefusedByItsRow)
{
    const QString fremd = QString::fromUtf8("Riss ≤ 2 mm");
    const QString ablehnung = QString::fromUtf8(
        "Das Eingabefeld \"Bemerkungen\"\nenthält das Zeichen \"≤\" (U+2264),\ndas die Dateien des "
        "Programms (Archiv, CSV) nicht aufnehmen können.\n\nBitte ersetzen Sie das Zeichen.\n"
        "Das Aufmaßblatt wurde nicht gespeichert.");
    Load();
    const QString before = Dump();
    Grid().SetCurrentCell(kKopfzeilen, kBemerkungen);
    SetClipboardText(fremd + QLatin1Char('\n'));
    QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(kKopfzeilen, kBemerkungen), fremd);
    EXPECT_TRUE(Grid().Model().IsItemMarked(kKopfzeilen, kBemerkungen));
    Grid().SetCurrentCell(kKopfzeilen, kWert1);
    m_view->OnOK();
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QStringLiteral("Zeile 1 (Station 0 + 000, li): ") + ablehnung});
    EXPECT_EQ(Grid().GetCurrentCell(), std::make_pair(kKopfzeilen, kBemerkungen));
    EXPECT_EQ(Dump(), before);

    m_messages.Clear();
    Load();
    QStringList fields(kAnzahl - 1);
    fields[kStation - 1] = QStringLiteral("0 + 070");
    fields[kLage - 1] = QStringLiteral("li");
    fields[kWert1 - 1] = QStringLiteral("4,6");
    fields[kBemerkungen - 1] = fremd;
    SetClipboardText(Grid().GetRowText(0) + QLatin1Char('\n') + fields.join(QLatin1Char('\t')));
    RunMenu(2, 9);
    EXPECT_EQ(Text(9, kBemerkungen), fremd);
    EXPECT_TRUE(Grid().Model().IsItemMarked(9, kBemerkungen));
    m_view->OnOK();
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QStringLiteral("Zeile 7 (Station 0 + 070, li): ") + ablehnung});
    EXPECT_EQ(Grid().GetCurrentCell(), std::make_pair(9, kBemerkungen));
    EXPECT_EQ(Dump(), before);
}

// A refusal names the row by the number the user sees in its "Nr." column,
// not by its place among the grid's rows.
TEST_F(CViewAufmass2Test, ARefusalNamesTheRowByItsNumber)
{
    Sql(QStringLiteral("DELETE FROM Messung"));
    Sql(QStringLiteral("DELETE FROM Messpunkt"));
    // The second measurement at 0 + 150, mi stands right below the first.
    const float nummern[] = {1, 2, 3, 4, 5, 6, 7, 10, 14, 16, 8, 11, 9};
    const char* lagen[] = {"li", "mi", "re"};
    for (int i = 0; i < 13; ++i) {
        const int platz = i < 11 ? i : i - 1;
        AddMessung(kSheet, nummern[i], 0.05f * static_cast<float>(platz / 3),
                   QString::fromLatin1(lagen[platz % 3]), {4.5f, 0, 0, 0, 0});
    }
    Load();
    Show();
    QStringList nr;
    int acht = -1;
    for (int row = kKopfzeilen; !Text(row, kNr).isEmpty(); ++row) {
        if (Text(row, kNr) == QStringLiteral("8"))
            acht = row;
        if (Text(row, kNr) != kObjektMarke)
            nr.append(Text(row, kNr));
    }
    ASSERT_EQ(nr.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,6,7,10,14,16,8,11,9"));
    Type(acht, kWert1, QStringLiteral("abc"));
    m_view->OnOK();
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8(
                  "Zeile 8 (Station 0 + 150, mi), Spalte \"DS\": Der Messwert \"abc\" ist keine "
                  "Zahl!\nBitte eine Zahl kleiner als 1.000 cm oder '#' für einen fehlenden Messwert "
                  "eintragen.\nDas Aufmaßblatt wurde nicht gespeichert.")});
}

// A value typed into a spare row without choosing a position is refused by
// the row and the station it stands under.
TEST_F(CViewAufmass2Test, AValueWithoutAPositionIsRefusedByItsRow)
{
    Load();
    Show();
    int spare = kKopfzeilen;
    while (!Text(spare, kStation).isEmpty() || !Text(spare, kLage).isEmpty())
        ++spare;
    Type(spare, kWert1, QStringLiteral("3"));
    const QString before = Dump();
    m_view->OnOK();
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Die Zeile ohne Nr. (Station 0 + 200): Die Zeile hat "
                                            "Messwerte, aber keine Lage zur Achse!\nBitte eine Lage "
                                            "zur Achse wählen.\nDas Aufmaßblatt wurde nicht "
                                            "gespeichert.")});
    EXPECT_EQ(Grid().GetCurrentCell(), std::make_pair(spare, kLage));
}

TEST_F(CViewAufmass2Test, ASheetAnImportPlacedInsideAnEarlierOneKeepsItsRange)
{
    Sql(QStringLiteral("UPDATE Bauleistung SET Station_Ende = 1"));
    Sql(QStringLiteral("UPDATE Aufmassblatt SET Station_Ende = 0.5"));
    AddSheet(2, 2, 0.1f, 0.4f);
    m_db.m_nAufmassblattID = 2;
    const QString before = Dump();
    Load();
    EXPECT_EQ(m_view->Form().m_pStationVon->text(), QStringLiteral("0 + 100"));
    EXPECT_EQ(m_view->Form().m_pStationBis->text(), QStringLiteral("0 + 400"));
    EXPECT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(m_messages.Shown().empty());
    // A value typed into it is stored with the range as it was.
    Show();
    Type(3, kWert1, QStringLiteral("4"));
    EXPECT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_FLOAT_EQ(ReadSheet(2).Station_Anfang, 0.1f);
    EXPECT_FLOAT_EQ(ReadSheet(2).Station_Ende, 0.4f);
    EXPECT_TRUE(m_messages.Shown().empty());
}

// A long sheet makes its empty rows as they come into view (and the rows
// whose numbers the row header measures, the first and last hundred).
TEST_F(CViewAufmass2Test, EmptyRowsAreMadeWhenShown)
{
    // The tester reads every row.
    m_tester.reset();
    Sql(QStringLiteral("UPDATE Bauleistung SET Station_Ende = 10"));
    Sql(QStringLiteral("UPDATE Aufmassblatt SET Station_Ende = 10"));
    Show();
    Load();
    m_view->repaint();
    const CJGridModel& model = Grid().Model();
    ASSERT_EQ(model.GetRowCount(), kKopfzeilen + 603 + 1 + 100) << "the pattern, the object row";
    const auto plannedRows = [&model] {
        int planned = 0;
        for (int row = 0; row < model.GetRowCount(); ++row)
            planned += model.IsRowPlanned(row) ? 1 : 0;
        return planned;
    };
    EXPECT_GT(plannedRows(), 400);
    EXPECT_FALSE(model.IsRowPlanned(5)) << "shown";
    const int middle = kKopfzeilen + 301;
    EXPECT_TRUE(model.IsRowPlanned(middle));

    Grid().scrollTo(model.GridIndex(middle, kStation));
    m_view->repaint();
    EXPECT_FALSE(model.IsRowPlanned(middle));
    EXPECT_EQ(Text(middle, kStation), QStringLiteral("5 + 000"));
    EXPECT_EQ(Text(middle + 1, kStation), kDittoText);
    Type(middle + 1, kWert1, QStringLiteral("4,5"));
    EXPECT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_TRUE(MessungTexts().contains(QStringLiteral("4 5 mi 4.5 0 0 0 0|")))
        << MessungTexts().join(QLatin1Char('/')).toStdString();
}

TEST_F(CViewAufmass2Test, AFailedStoreKeepsTheViewAndItsData)
{
    FailOn(QStringLiteral("INSERT"), QStringLiteral("Messung"));
    Load();
    Show();
    Type(5, kWert1, QStringLiteral("3"));
    const QString before = Dump();
    EXPECT_FALSE(m_view->SaveAufmassblatt());
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(m_messages.Texts().back(),
              QString::fromUtf8("Das Aufmaßblatt konnte nicht bearbeitet werden!"));
    EXPECT_EQ(Text(5, kWert1), QStringLiteral("3,0"));
    EXPECT_TRUE(m_view->IsModified());
    Sql(QStringLiteral("DROP TRIGGER fail_INSERT_Messung"));
    EXPECT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(Count(QStringLiteral("Messung")), 4);
}

TEST_F(CViewAufmass2Test, SystematicsChoiceUpdatesListsAndRows)
{
    Load();
    JComboBox* first = m_view->Form().m_pMesssystematik[0];
    QStringList items;
    for (int i = 0; i < first->count(); ++i)
        items << first->itemText(i);
    EXPECT_EQ(items, QStringList({"nicht gemessen", "DS", "BS", "TS1"}));
    EXPECT_FALSE(m_view->Form().m_pMesssystematik[2]->isEnabled());
    EXPECT_EQ(m_view->Form().m_pMesssystematik[2]->count(), 0);
    first->setCurrentIndex(first->findData(2));
    EXPECT_EQ(Text(2, kWert1), QStringLiteral("BS"));
    EXPECT_EQ(m_view->Form().m_pMesssystematik[1]->findData(2), -1);
    // 4,5 is now the binder course; the surface course is 8,2 - 4,5.
    EXPECT_EQ(Text(3, kBS), QStringLiteral("4,5"));
    EXPECT_EQ(Text(3, kDS), QStringLiteral("3,7"));
    EXPECT_TRUE(m_view->IsModified());
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(ReadSheet().MessType1, 2);
}

TEST_F(CViewAufmass2Test, SeriesColumnsAreAsWideAsTheNamesTheyShow)
{
    Load();
    Show();
    JComboBox* first = m_view->Form().m_pMesssystematik[0];
    first->setCurrentIndex(first->findData(0));
    ASSERT_EQ(Text(2, kWert1), QStringLiteral("nicht gemessen"));
    // The header draws a name within 3 pixels of each edge, cut with "…"
    // where it does not fit.
    const QFontMetrics metrics = Grid().horizontalHeader()->fontMetrics();
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        const int column = kWert1 + i;
        const QString name = Text(2, column);
        EXPECT_EQ(metrics.elidedText(name, Qt::ElideRight, Grid().columnWidth(column - 1) - 6), name) << i;
    }
    // A series without a name keeps its narrow width, so the remarks stay
    // in sight on a laptop.
    ASSERT_TRUE(Text(2, kWert1 + 2).isEmpty());
    EXPECT_EQ(Grid().columnWidth(kWert1 + 1), 100);
}

// A series layout as an archive may bring it, which the view would not make:
// surface course, + binder, + base course 1 in series 1 to 3 (the view puts
// base course 1 in series 4; the work item has no base course 2).
class ImportedLayoutTest : public CViewAufmass2Test
{
protected:
    void SetUp() override
    {
        CViewAufmass2Test::SetUp();
        Sql(QStringLiteral("UPDATE Aufmassblatt SET MessType1 = 1, MessType2 = 3, MessType3 = 7, "
                           "MessType4 = 0, MessType5 = 0"));
        Sql(QStringLiteral("UPDATE Messung SET Schicht3 = Schicht4, Schicht4 = 0"));
        Sql(QStringLiteral("UPDATE Messung SET Schicht2 = 5.5 WHERE LfdNr = 3"));
    }

    // The base-course-1 value the evaluation bills for each point.
    QStringList BilledBaseCourse()
    {
        CAuswertung auswertung;
        auswertung.Calculate(m_db);
        QStringList billed;
        for (const CAuswertungszeile& zeile : auswertung.m_Zeilen)
            if (!zeile.GetLfdNrText().isEmpty())
                billed << zeile.GetLfdNrText() + QLatin1Char(' ') + zeile.GetValueText(0);
        return billed;
    }
};

TEST_F(ImportedLayoutTest, OpenedAndStoredUntouchedItKeepsEveryRowAndTheBilledValues)
{
    const QStringList billed = BilledBaseCourse();
    EXPECT_EQ(billed, (QStringList{"1 3.8", "2 ", "3 1.8"}));
    const QString before = Dump();
    Load();
    EXPECT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(Dump(), before);
    Load();
    m_view->OnOK();
    m_view->OnSave();
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(BilledBaseCourse(), billed);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(ImportedLayoutTest, ItIsShownUnderItsLayersAndOnlyWhatTheUserChangesIsStored)
{
    Load();
    JComboBox* third = m_view->Form().m_pMesssystematik[2];
    EXPECT_TRUE(third->isEnabled());
    EXPECT_EQ(third->currentText(), QStringLiteral("DS+BS+TS1"));
    EXPECT_TRUE(m_view->Form().m_pGegenpol[2]->isEnabled());
    EXPECT_EQ(Text(2, kWert1 + 2), QStringLiteral("DS+BS+TS1"));
    EXPECT_EQ(Text(3, kTS1), QStringLiteral("3,8"));
    EXPECT_EQ(Text(8, kTS1), QStringLiteral("1,8"));
    EXPECT_FALSE(Grid().Model().IsItemReadOnly(3, kWert1 + 2));

    // A value typed elsewhere is stored, the layout stays as it is.
    Show();
    Type(8, kWert1 + 2, QStringLiteral("8"));
    EXPECT_EQ(Text(8, kTS1), QStringLiteral("2,5"));
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    CAufmassblatt blatt = ReadSheet();
    EXPECT_EQ(blatt.MessType3, 7);
    EXPECT_EQ(blatt.MessType4, 0);

    // Giving the series up is the user's own choice: its mask becomes 0, its
    // values stay, and the view makes no such series again.
    third->setCurrentIndex(third->findData(0));
    EXPECT_FALSE(third->isEnabled());
    EXPECT_EQ(Text(3, kTS1), QString());
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    blatt = ReadSheet();
    EXPECT_EQ((std::array<int, 5>{blatt.MessType1, blatt.MessType2, blatt.MessType3,
                                  blatt.MessType4, blatt.MessType5}),
              (std::array<int, 5>{1, 3, 0, 0, 0}));
    EXPECT_EQ(MessungTexts().first(), QStringLiteral("1 0 li 4.5 8.2 12 0 0|"));
}

TEST_F(CViewAufmass2Test, NewSheetIsPrefilledAndStoredWithANewId)
{
    Sql(QStringLiteral("UPDATE Bauleistung SET Station_Ende = 0.35"));
    m_db.m_nAufmassblattID = -1;
    Load();
    EXPECT_EQ(m_view->Form().m_pStationVon->text(), QStringLiteral("0 + 250"));
    EXPECT_EQ(m_view->Form().m_pStationBis->text(), QStringLiteral("0 + 350"));
    EXPECT_EQ(Grid().GetRowText(3).section(QLatin1Char('\t'), 0, 1), QStringLiteral("0 + 250\tli"));
    EXPECT_EQ(Text(3, kNr), QString());
    Show();
    Type(4, kWert1, QStringLiteral("2"));
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(m_db.m_nAufmassblattID, 2);
    EXPECT_EQ(MessungTexts(2), QStringList({"4 0.25 mi 2 0 0 0 0|"}));
    // A second store updates the same sheet.
    Type(5, kWert1, QStringLiteral("3"));
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(Count(QStringLiteral("Aufmassblatt")), 2);
    EXPECT_EQ(MessungTexts(2).size(), 2);
}

TEST_F(CViewAufmass2Test, NoRoomForANewSheetIsReported)
{
    m_db.m_nAufmassblattID = -1;
    Load();
    EXPECT_EQ(m_messages.Texts(), QStringList({"Keine Stationsnummern mehr frei"}));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
    // Nothing of it is ever stored.
    const QString before = Dump();
    m_view->OnOK();
    EXPECT_EQ(Dump(), before);
}

TEST_F(CViewAufmass2Test, NoRoomIsToldOverTheNewSheetNotTheOneShownBefore)
{
    Load();
    ASSERT_EQ(Text(3, kWert1), QStringLiteral("4,5"));
    // What the grid shows while the message is up.
    struct GridAtMessage : MessageSink
    {
        std::function<QString()> read;
        QString shown;
        MsgAnswer Show(const QString&, const QString&, MsgIcon, MsgButtons) override
        {
            shown = read();
            return MsgAnswer::Ok;
        }
    } sink;
    sink.read = [this] { return Text(3, kWert1); };
    SetMessageSink(&sink);
    m_db.m_nAufmassblattID = -1;
    Load();
    SetMessageSink(&m_messages);
    EXPECT_EQ(sink.shown, QString());
}

TEST_F(CViewAufmass2Test, DeviceCalibrationTextTakesThePlaceOfTheDate)
{
    Sql(QStringLiteral("INSERT INTO Geraetetyp (Geraetetyp_ID, Geraetetyp, Geraetename, Lastcalib, "
                       "Info) VALUES (1, 'MIT-SCAN', 'T2', '03/2023', '')"));
    Sql(QStringLiteral("INSERT INTO Geraetetyp (Geraetetyp_ID, Geraetetyp, Geraetename, Lastcalib, "
                       "Info) VALUES (2, 'Alt', '', '', '')"));
    Sql(QStringLiteral("UPDATE Aufmassblatt SET GeraeteTyp_ID = 1"));
    Load();
    const AufmassFormular& form = m_view->Form();
    EXPECT_EQ(form.m_pKalibrierungStack->currentWidget(), form.m_pLastcalib);
    EXPECT_EQ(form.m_pLastcalib->text(), QStringLiteral("03/2023"));
    EXPECT_FALSE(form.m_pKalibrierung->isEnabled());
    form.m_pGeraetetyp->setCurrentIndex(form.m_pGeraetetyp->findData(2));
    EXPECT_EQ(form.m_pKalibrierungStack->currentWidget(), form.m_pKalibrierung);
    EXPECT_EQ(form.m_pKalibrierung->Date().value_or(QDate()), QDate(2023, 3, 28));
}

TEST_F(CViewAufmass2Test, PresetAndPrintSwitchesKeepWhatWasTyped)
{
    Load();
    CommandState state;
    ASSERT_TRUE(m_view->UpdateCommand(CommandId::VorgabeStation, state));
    EXPECT_TRUE(state.enabled);
    EXPECT_EQ(state.checked, std::optional<bool>(true));
    m_view->Form().m_pOrt->setText(QStringLiteral("Kiel-Nord"));
    m_view->RunCommand(CommandId::VorgabeStation);
    m_view->RunCommand(CommandId::VorgabeLageZurAchse);
    EXPECT_EQ(m_view->Form().m_pOrt->text(), QStringLiteral("Kiel-Nord"));
    m_view->UpdateCommand(CommandId::VorgabeStation, state);
    EXPECT_EQ(state.checked, std::optional<bool>(false));
    m_view->UpdateCommand(CommandId::VorgabeLageZurAchse, state);
    EXPECT_EQ(state.checked, std::optional<bool>(false));
    // The print switches belong to the database and outlive the sheet.
    m_view->RunCommand(CommandId::DruckOhneKopf);
    EXPECT_TRUE(m_db.GetOhneKopf());
    Load();
    m_view->UpdateCommand(CommandId::DruckOhneKopf, state);
    EXPECT_EQ(state.checked, std::optional<bool>(true));
    m_view->UpdateCommand(CommandId::VorgabeLageZurAchse, state);
    EXPECT_EQ(state.checked, std::optional<bool>(true));
}

TEST_F(CViewAufmass2Test, TypedDateIsLocalMidnight)
{
    Load();
    CDatumEdit* datum = m_view->Form().m_pDatum;
    datum->selectAll();
    QTest::keyClicks(datum, QStringLiteral("1.6.24"));
    EXPECT_EQ(datum->text(), QStringLiteral("01.06.24"));
    EXPECT_TRUE(m_view->IsModified());
    ASSERT_TRUE(m_view->SaveAufmassblatt());
    EXPECT_EQ(datum->text(), QStringLiteral("01.06.2024"));
    EXPECT_EQ(ReadSheet().aufgestellt_am, QDateTime(QDate(2024, 6, 1), QTime(0, 0)).toSecsSinceEpoch());
    EXPECT_EQ(ReadSheet().LastKalDate, 1680000456);
}

TEST_F(CViewAufmass2Test, ADateThatIsNoDateKeepsTheSheetFromBeingStored)
{
    Load();
    const CAufmassblatt before = ReadSheet();
    CDatumEdit* kalibrierung = m_view->Form().m_pKalibrierung;
    kalibrierung->selectAll();
    QTest::keyClicks(kalibrierung, QStringLiteral("31.02.2024"));
    EXPECT_FALSE(m_view->SaveAufmassblatt());
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8(
                  "Im Feld \"Letzte Kalibrierung\" steht kein gültiges Datum: \"31.02.2024\".\n"
                  "Bitte das Datum als TT.MM.JJJJ eingeben, z. B. 24.12.2024 (Jahre 1970 bis 2099).")});
    EXPECT_EQ(ReadSheet().LastKalDate, before.LastKalDate);
    EXPECT_EQ(kalibrierung->text(), QStringLiteral("31.02.2024"));
}

// A date field of the sheet, its stored value, the other date's, and the
// text the print shows for 01.01.2000 in it.
struct DatumFeld
{
    const char* name;
    CDatumEdit* AufmassFormular::*edit;
    qint64 CAufmassblatt::*wert;
    qint64 CAufmassblatt::*anderer;
    const char* gedruckt;
};

const DatumFeld kDatumFelder[] = {
    {"Datum", &AufmassFormular::m_pDatum, &CAufmassblatt::aufgestellt_am, &CAufmassblatt::LastKalDate,
     "Kiel,  den  01.01.2000"},
    {"Letzte Kalibrierung", &AufmassFormular::m_pKalibrierung, &CAufmassblatt::LastKalDate,
     &CAufmassblatt::aufgestellt_am, "01.01.2000"},
};

// A sheet without dates shows 01.01.2000 in both fields. A date typed there
// is stored and printed as the field shows it, also when typed back to
// 01.01.2000 (in full or short), with or without a print before; the date
// left alone stays none and prints none, however often the sheet is printed.
TEST_F(CViewAufmass2Test, ATypedDateIsStoredAndPrintedAsTheFieldShowsIt)
{
    const qint64 neujahr2000 = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    const struct
    {
        bool druckDazwischen;
        const char* zurueck;
    } faelle[] = {{true, "01.01.2000"}, {false, "01.01.2000"}, {true, "1.1.00"}};
    for (const DatumFeld& feld : kDatumFelder) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(feld.name) + ", back to " + fall.zurueck
                         + (fall.druckDazwischen ? ", printed between" : ""));
            Sql(QStringLiteral("UPDATE Aufmassblatt SET aufgestellt_am = 0, LastKalDate = 0"));
            Load();
            CDatumEdit* edit = m_view->Form().*feld.edit;
            ASSERT_EQ(edit->text(), QStringLiteral("01.01.2000"));
            Print();
            EXPECT_EQ(PrintedDates(), QStringList());
            TypeDate(edit, QStringLiteral("03.03.2023"));
            if (fall.druckDazwischen) {
                Print();
                EXPECT_EQ(PrintedDates(), QStringList{QStringLiteral("03.03.2023")});
            }
            TypeDate(edit, QString::fromLatin1(fall.zurueck));
            Print();
            EXPECT_EQ(edit->text(), QStringLiteral("01.01.2000"));
            EXPECT_EQ(PrintedDates(), QStringList{QStringLiteral("01.01.2000")});
            EXPECT_EQ(m_druck.CountText(QString::fromUtf8(feld.gedruckt)), 1);
            m_view->OnOK();
            EXPECT_EQ(ReadSheet().*feld.wert, neujahr2000);
            EXPECT_EQ(ReadSheet().*feld.anderer, 0);
        }
    }
    EXPECT_TRUE(m_messages.Shown().empty());
}

// Tearing the shown view down moves the focus out of an edit: neither a
// station edit nor an open grid cell may then call into the half-destroyed
// view (the sanitizer build reports it; a plain build may crash at exit).
TEST_F(CViewAufmass2Test, DestroyedWhileEditingCallsNothingBack)
{
    for (const bool inGrid : {false, true}) {
        SCOPED_TRACE(inGrid ? "grid cell" : "station edit");
        Load();
        Show();
        if (inGrid) {
            Grid().setFocus();
            Grid().SetCurrentCell(5, kWert1);
            QTest::keyClicks(&Grid(), QStringLiteral("4"));
        } else {
            QLineEdit* von = m_view->Form().m_pStationVon;
            von->setFocus();
            QTest::keyClicks(von, QStringLiteral("0 + 20"));
        }
        m_tester.reset();
        m_view.reset();
        m_view = std::make_unique<CViewAufmass2>();
        m_view->InitialUpdate(m_db);
    }
    EXPECT_TRUE(m_messages.Shown().empty());
}

} // namespace
