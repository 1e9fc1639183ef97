// The measurement-sheet view in the running program: shown with the current
// sheet, stored by "Speichern", "Hauptmenü", closing the window and
// printing, also with a grid cell still being typed in, and kept on screen
// when a store fails.

#include "AppFixture.h"

#include "gui/app/CCommandActions.h"
#include "gui/controls/CListAufmassblaetter.h"
#include "core/db/CDb.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoStatement.h"
#include "core/sheet/SheetFixture.h"
#include "support/ModalDialogs.h"
#include "support/QtPrinters.h"
#include "gui/sheet/AufmassFormular.h"
#include "gui/sheet/CJGridCtrl.h"
#include "gui/sheet/CViewAufmass2.h"
#include "gui/selection/CViewAuswahl.h"
#include "gui/app/CViewBase.h"
#include "gui/controls/JCComboBox.h"

#include "core/sheet/AufmassKontext.h"
#include "support/PdfTools.h"

#include <QAction>
#include <QComboBox>
#include <QItemEditorFactory>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString kFehler = QString::fromUtf8("Das Aufmaßblatt konnte nicht bearbeitet werden!");

// The first column of every row the query gives.
QStringList TextsOn(sqlite3* db, const char* sql)
{
    QStringList texts;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            texts.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    sqlite3_finalize(stmt);
    return texts;
}

// The same on a database file, read apart from the program.
QStringList TextsIn(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QStringList texts;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        texts = TextsOn(db, sql);
    sqlite3_close(db);
    return texts;
}

// The place of sheet 1 in a database file.
QString OrtIn(const QString& path)
{
    return TextsIn(path, "SELECT Ort FROM Aufmassblatt WHERE Aufmassblatt_ID = 1").value(0);
}

class SheetViewTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        {
            // In the main file before the start, so the selection view lists them.
            CDb db;
            ASSERT_TRUE(db.Open(DbFile(QStringLiteral("Korvanex.mdb"))));
            SheetRows::Create(db);
            SheetRows::AddMessung(db, SheetRows::kSheet, 1, 0.0f, "li", {4.5f, 0, 0, 0, 0});
        }
        ASSERT_TRUE(Start());
        Db().m_nBaumassnahmeID = 1;
        Db().m_nBauleistungID = SheetRows::kWorkItem;
        Db().m_nAufmassblattID = SheetRows::kSheet;
        m_app->SwitchView(4);
        m_view = dynamic_cast<CViewAufmass2*>(Frame().GetActiveView());
        ASSERT_NE(m_view, nullptr);
    }

    QAction* Action(CommandId id) { return Frame().Commands().Action(id); }
    void ChangeOrt() { m_view->Form().m_pOrt->setText(QStringLiteral("Kiel-Nord")); }
    // The place of sheet 1 in the working copy.
    QString WorkingOrt()
    {
        DaoStatement query(Db().m_db.Handle(),
                           QStringLiteral("SELECT Ort FROM Aufmassblatt WHERE Aufmassblatt_ID = 1"),
                           "test");
        return query.Step() ? query.ColumnText(0) : QString();
    }

    CViewAufmass2* m_view = nullptr;
};

TEST_F(SheetViewTest, ShowsTheCurrentSheetAndSavesOnlyAChange)
{
    EXPECT_EQ(m_view->Grid().Model().GetItemText(3, 3), ToLocaleDecimal(QStringLiteral("4.5")));
    EXPECT_FALSE(Action(CommandId::Save)->isEnabled());
    EXPECT_TRUE(Action(CommandId::Print)->isEnabled());
    ChangeOrt();
    EXPECT_TRUE(Action(CommandId::Save)->isEnabled());
    Action(CommandId::Save)->trigger();
    EXPECT_EQ(OrtIn(DbFile(QStringLiteral("Korvanex.mdb"))), QStringLiteral("Kiel-Nord"));
    EXPECT_EQ(Frame().GetViewType(), 4);
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_FALSE(Action(CommandId::Save)->isEnabled());
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(SheetViewTest, TheGridTakesTheKeysAndTheSheetListAfterIt)
{
    EXPECT_EQ(Frame().focusWidget(), &m_view->Grid());
    Action(CommandId::Hauptmenue)->trigger();
    auto* auswahl = dynamic_cast<CViewAuswahl*>(Frame().GetActiveView());
    ASSERT_NE(auswahl, nullptr);
    EXPECT_EQ(Frame().focusWidget(), auswahl->Form().m_pListAufmassblaetter);
    // Also after a button of the selection view had the focus.
    auswahl->Form().m_pNeuAufmassblatt->setFocus();
    auswahl->Form().m_pBearbeitenAufmassblatt->click();
    EXPECT_EQ(Frame().focusWidget(), &m_view->Grid());
}

TEST_F(SheetViewTest, HauptmenueAndClosingStoreTheSheet)
{
    ChangeOrt();
    Action(CommandId::Hauptmenue)->trigger();
    EXPECT_EQ(Frame().GetViewType(), 1);
    EXPECT_EQ(WorkingOrt(), QStringLiteral("Kiel-Nord"));
    m_app->SwitchView(4);
    m_view->Form().m_pOrt->setText(QStringLiteral("Eutin"));
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(Frame().GetViewType(), 1);
    EXPECT_EQ(WorkingOrt(), QStringLiteral("Eutin"));
    EXPECT_TRUE(Db().m_bModified);
}

TEST_F(SheetViewTest, AFailedStoreKeepsTheSheetView)
{
    Exec(Db().m_db.Handle(), "CREATE TRIGGER fail BEFORE UPDATE ON Aufmassblatt "
                             "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    ChangeOrt();
    Action(CommandId::Hauptmenue)->trigger();
    EXPECT_EQ(Frame().GetViewType(), 4);
    EXPECT_EQ(m_messages.Texts().back(), kFehler);
    // Printing is refused as well.
    m_messages.Clear();
    Action(CommandId::PrintPreview)->trigger();
    EXPECT_EQ(m_messages.Texts().back(), kFehler);
    EXPECT_EQ(WorkingOrt(), QStringLiteral("Kiel"));
    EXPECT_TRUE(m_view->IsModified());
}

TEST_F(SheetViewTest, PrintingStoresTheSheetFirst)
{
    ChangeOrt();
    bool shown = false;
    WhenShown<QPrintPreviewDialog>([&shown](QPrintPreviewDialog& dialog) {
        shown = true;
        dialog.reject();
    });
    Action(CommandId::PrintPreview)->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(WorkingOrt(), QStringLiteral("Kiel-Nord"));
    EXPECT_EQ(Frame().GetViewType(), 4);
}

TEST_F(SheetViewTest, TheSelectionViewOpensSheets)
{
    Exec(Db().m_db.Handle(), "UPDATE Bauleistung SET Station_Ende = 0.4");
    Action(CommandId::Hauptmenue)->trigger();
    auto* auswahl = dynamic_cast<CViewAuswahl*>(Frame().GetActiveView());
    ASSERT_NE(auswahl, nullptr);
    auswahl->Form().m_pBearbeitenAufmassblatt->click();
    EXPECT_EQ(Frame().GetViewType(), 4);
    EXPECT_EQ(Frame().windowTitle(), FormatWindowTitle(QString::fromUtf8("Aufmaßblatt bearbeiten")));
    EXPECT_EQ(m_view->Grid().Model().GetItemText(3, 0), QStringLiteral("1"));
    m_view->OnCancel();
    auswahl->Form().m_pNeuAufmassblatt->click();
    EXPECT_EQ(Frame().GetViewType(), 4);
    EXPECT_EQ(m_view->Form().m_pStationVon->text(), QStringLiteral("0 + 250"));
    m_view->Grid().Model().SetItemTextMarked(3, 3, QStringLiteral("6"));
    m_view->OnOK();
    EXPECT_EQ(Frame().GetViewType(), 1);
    EXPECT_EQ(auswahl->GetAnzahlAufmassblaetter(), 2);
    EXPECT_TRUE(m_messages.Shown().empty());
}

} // namespace

// The sheet holds no counter-pole, as a sheet read from a device file:
// its lists show none, and only viewing it and the evaluation stores nothing.
TEST_F(SheetViewTest, ViewingTheSheetAndTheEvaluationChangesNothing)
{
    ASSERT_FALSE(Db().m_bModified);
    for (const auto* combo : m_view->Form().m_pGegenpol)
        EXPECT_EQ(combo->currentIndex(), -1);
    Action(CommandId::Hauptmenue)->trigger();
    EXPECT_FALSE(Db().m_bModified);
    m_app->SwitchView(ViewType::Auswertung);
    ASSERT_EQ(Frame().GetViewType(), ViewType::Auswertung);
    Action(CommandId::Hauptmenue)->trigger();
    EXPECT_EQ(Frame().GetViewType(), ViewType::Auswahl);
    EXPECT_FALSE(Db().m_bModified);
    DaoStatement query(Db().m_db.Handle(),
                       QStringLiteral("SELECT Gegenpol1 FROM Aufmassblatt WHERE Aufmassblatt_ID = 1"),
                       "test");
    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.ColumnInt64(0), 0);
}

namespace {

using namespace AufmassSpalte;

// The measurements of sheet 1 as "LfdNr position layer-1|remark".
const char* const kMessungen =
    "SELECT CAST(m.LfdNr AS INTEGER) || ' ' || coalesce(p.LZA, '') || ' ' || printf('%.1f', m.Schicht1) "
    "|| '|' || coalesce(m.Bemerkungen, '') "
    "FROM Messung AS m LEFT JOIN Messpunkt AS p ON p.LfdNr = m.LfdNr "
    "WHERE m.Aufmassblatt_ID = 1 ORDER BY m.LfdNr";

QStringList MessungenIn(const QString& path)
{
    return TextsIn(path, kMessungen);
}

// A command given while a grid cell of the sheet is still being typed in.
enum class Befehl {
    SchliessenDannSpeichern, // the window's close, then "Ja" to "Änderungen speichern?"
    Beenden,
    Hauptmenue,
    Drucken,
    Vorschau, // and printed from the preview
    Speichern,
    StrgS,
    StrgUDannOK, // Ctrl+U on the open cell, then "OK"
};

// Where the cell is being typed in: a value, a remark, or a position
// chosen in the list without closing it.
enum class Zelle { Wert, Bemerkung, Lage };

struct OffeneZelle
{
    const char* name;
    Zelle zelle;
    const char* eingabe;
    // "Ort" was changed and confirmed before.
    bool vorherGeaendert;
    Befehl befehl;
    // Sheet 1's measurements as stored afterwards, a line each; nullptr
    // when the store refuses with `meldung`.
    const char* gespeichert;
    const char* meldung;
    // A print's line of the measurement, its gaps as one space.
    const char* gedruckt = nullptr;
    // The rows selected from the cell down before it is typed in.
    int zeilen = 1;
};

void PrintTo(const OffeneZelle& fall, std::ostream* os)
{
    *os << fall.name;
}

const char* const kKeineZahl =
    "Zeile 1 (Station 0 + 000, li), Spalte \"DS\": Der Messwert \"abc\" ist keine Zahl!\n"
    "Bitte eine Zahl kleiner als 1.000 cm oder '#' für einen fehlenden Messwert eintragen.\n"
    "Das Aufmaßblatt wurde nicht gespeichert.";
const char* const kZuGross =
    "Zeile 1 (Station 0 + 000, li), Spalte \"DS\": Der Messwert \"1000\" ist zu groß!\n"
    "Messwerte müssen kleiner als 1.000 cm sein.\nDas Aufmaßblatt wurde nicht gespeichert.";

const OffeneZelle kOffeneZellen[] = {
    {"close, then save", Zelle::Wert, "7,7", false, Befehl::SchliessenDannSpeichern, "1 li 7.7|", nullptr},
    {"Beenden", Zelle::Wert, "7,7", false, Befehl::Beenden, "1 li 7.7|", nullptr},
    {"Hauptmenue", Zelle::Wert, "7,7", false, Befehl::Hauptmenue, "1 li 7.7|", nullptr},
    {"print", Zelle::Wert, "6,6", false, Befehl::Drucken, "1 li 6.6|", nullptr, "1 0 + 000 li 6,6 6,6"},
    {"preview", Zelle::Wert, "6,6", false, Befehl::Vorschau, "1 li 6.6|", nullptr, "1 0 + 000 li 6,6 6,6"},
    {"save, the only change", Zelle::Wert, "7,7", false, Befehl::Speichern, "1 li 7.7|", nullptr},
    {"save after a change", Zelle::Wert, "7,7", true, Befehl::Speichern, "1 li 7.7|", nullptr},
    {"Ctrl+S, the only change", Zelle::Wert, "7,7", false, Befehl::StrgS, "1 li 7.7|", nullptr},
    {"print a remark", Zelle::Bemerkung, "Riss", false, Befehl::Drucken, "1 li 4.5|Riss", nullptr,
     "1 0 + 000 li 4,5 4,5 Riss"},
    {"print a position", Zelle::Lage, "re", false, Befehl::Drucken, "1 re 4.5|", nullptr, "1 0 + 000 re 4,5 4,5"},
    {"close on a refused value", Zelle::Wert, "abc", false, Befehl::SchliessenDannSpeichern, nullptr, kKeineZahl},
    {"print a refused value", Zelle::Wert, "1000", false, Befehl::Drucken, nullptr, kZuGross},
    {"Ctrl+U, a range", Zelle::Wert, "7,3", false, Befehl::StrgUDannOK,
     "1 li 7.3|\n2 mi 7.3|\n3 re 7.3|", nullptr, nullptr, 3},
    {"Ctrl+U, one cell", Zelle::Wert, "8,1", false, Befehl::StrgUDannOK, "1 li 8.1|", nullptr},
    {"Ctrl+U, a remark", Zelle::Bemerkung, "Riss", false, Befehl::StrgUDannOK, "1 li 4.5|Riss", nullptr},
    {"Ctrl+U, a position", Zelle::Lage, "re", false, Befehl::StrgUDannOK, "1 re 4.5|", nullptr},
    {"Ctrl+U, a refused value", Zelle::Wert, "abc", false, Befehl::StrgUDannOK, nullptr, kKeineZahl, nullptr, 2},
};

// A line edit as Qt's is under X11's key bindings, where Ctrl+U empties
// it: the offscreen platform binds no such key, so the grid's editors are
// made like this to show what the key does to a cell being typed in.
class X11LineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_U && event->modifiers() == Qt::ControlModifier) {
            clear();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

class X11EditorFactory : public QItemEditorFactory
{
public:
    QWidget* createEditor(int userType, QWidget* parent) const override
    {
        if (userType == QMetaType::QString)
            return new X11LineEdit(parent);
        return QItemEditorFactory::createEditor(userType, parent);
    }
};

// The sheet view with a PDF file as the printer and decimal commas.
class SheetOpenCell : public SheetViewTest
{
protected:
    void SetUp() override
    {
        SetUserDecimalSeparator(QLatin1Char(','));
        SheetViewTest::SetUp();
        m_app->Printer().setOutputFormat(QPrinter::PdfFormat);
        m_app->Printer().setOutputFileName(DbFile(QStringLiteral("Druck.pdf")));
        QItemEditorFactory::setDefaultFactory(new X11EditorFactory);
    }
    void TearDown() override
    {
        QItemEditorFactory::setDefaultFactory(nullptr);
        SheetViewTest::TearDown();
        SetUserDecimalSeparator(QChar());
    }

    static int Column(Zelle zelle)
    {
        return zelle == Zelle::Wert ? kWert1 : zelle == Zelle::Lage ? kLage : kBemerkungen;
    }

    // Types (or chooses) the text into the first row's cell and leaves the
    // editor open, as a user who goes straight on to a command.
    void TypeWithoutEnter(Zelle zelle, const QString& text, int zeilen = 1)
    {
        CJGridCtrl& grid = m_view->Grid();
        grid.setFocus();
        grid.SetCurrentCell(3, Column(zelle));
        grid.SelectCells(3, Column(zelle), 3 + zeilen - 1, Column(zelle));
        if (zelle == Zelle::Lage) {
            QTest::keyClick(&grid, Qt::Key_F2);
            auto* list = qobject_cast<QComboBox*>(OpenEditor());
            ASSERT_NE(list, nullptr);
            list->setCurrentIndex(list->findText(text));
        } else {
            QTest::keyClicks(&grid, text.left(1));
            ASSERT_NE(OpenEditor(), nullptr);
            QTest::keyClicks(OpenEditor(), text.mid(1));
        }
        ASSERT_NE(OpenEditor(), nullptr);
        EXPECT_EQ(m_view->Grid().Model().GetItemText(3, Column(zelle)),
                  zelle == Zelle::Wert ? QStringLiteral("4,5") : zelle == Zelle::Lage ? QStringLiteral("li") : QString());
    }
    QWidget* OpenEditor() { return m_view->Grid().indexWidget(m_view->Grid().currentIndex()); }

    QStringList WorkingMessungen() { return TextsOn(Db().m_db.Handle(), kMessungen); }
    QString MainFile() const { return DbFile(QStringLiteral("Korvanex.mdb")); }

    // Accepts the print dialog once it is up, noting what the working copy
    // holds while it is.
    void AcceptPrintDialog()
    {
        WhenShown<QPrintDialog>([this](QPrintDialog& dialog) {
            m_beimDrucken = WorkingMessungen();
            dialog.accept();
        });
    }

    void Run(const OffeneZelle& fall)
    {
        switch (fall.befehl) {
        case Befehl::SchliessenDannSpeichern:
            EXPECT_FALSE(Frame().close());
            if (Frame().GetViewType() == ViewType::Auswahl) {
                m_messages.Answer(MsgAnswer::Yes);
                EXPECT_TRUE(Frame().close());
            }
            break;
        case Befehl::Beenden:
            Action(CommandId::Exit)->trigger();
            break;
        case Befehl::Hauptmenue:
            Action(CommandId::Hauptmenue)->trigger();
            break;
        case Befehl::Drucken:
            AcceptPrintDialog();
            Action(CommandId::Print)->trigger();
            break;
        case Befehl::Vorschau:
            WhenShown<QPrintPreviewDialog>([this](QPrintPreviewDialog& preview) {
                AcceptPrintDialog();
                TriggerPreviewPrint(preview);
            });
            Action(CommandId::PrintPreview)->trigger();
            break;
        case Befehl::Speichern:
            EXPECT_TRUE(Action(CommandId::Save)->isEnabled());
            Action(CommandId::Save)->trigger();
            break;
        case Befehl::StrgS:
            EXPECT_TRUE(Action(CommandId::Save)->isEnabled());
            // A shortcut reaches only the active window.
            Frame().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
            QTest::keyClick(OpenEditor(), Qt::Key_S, Qt::ControlModifier);
            break;
        case Befehl::StrgUDannOK: {
            QTest::keyClick(OpenEditor(), Qt::Key_U, Qt::ControlModifier);
            EXPECT_EQ(OpenEditor(), nullptr);
            const int column = Column(fall.zelle);
            for (int row = 3; row < 3 + fall.zeilen; ++row)
                EXPECT_EQ(m_view->Grid().Model().GetItemText(row, column), QString::fromUtf8(fall.eingabe))
                    << "row " << row;
            m_view->OnOK();
            break;
        }
        }
    }

    QStringList m_beimDrucken;
};

class SheetOpenCellTest : public SheetOpenCell, public ::testing::WithParamInterface<OffeneZelle>
{
};

// What the cell editor holds is what every command takes, as after Enter:
// stored, saved, printed; a value the store refuses stops the command with
// the store's message and the refused cell current.
TEST_P(SheetOpenCellTest, EveryCommandTakesTheCellBeingTypedIn)
{
    const OffeneZelle& fall = GetParam();
    const bool druck = fall.befehl == Befehl::Drucken || fall.befehl == Befehl::Vorschau;
    if (fall.vorherGeaendert)
        ChangeOrt();
    const QStringList vorher = WorkingMessungen();
    ASSERT_EQ(vorher, QStringList{QStringLiteral("1 li 4.5|")});
    TypeWithoutEnter(fall.zelle, QString::fromUtf8(fall.eingabe), fall.zeilen);
    EXPECT_TRUE(Action(CommandId::Save)->isEnabled());
    // A refused print must not open its dialog; a print dialog that opens anyway is closed.
    auto dialog = std::make_shared<bool>(false);
    if (!fall.gespeichert)
        QTimer::singleShot(0, [dialog] {
            if (auto* print = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                *dialog = true;
                print->reject();
            }
        });

    Run(fall);
    QApplication::processEvents();

    if (!fall.gespeichert) {
        EXPECT_EQ(m_messages.Texts(), QStringList{QString::fromUtf8(fall.meldung)});
        EXPECT_FALSE(*dialog);
        EXPECT_EQ(Frame().GetViewType(), ViewType::Aufmass);
        EXPECT_EQ(m_view->Grid().GetCurrentCell(), std::make_pair(3, kWert1));
        EXPECT_EQ(m_view->Grid().Model().GetItemText(3, kWert1), QString::fromUtf8(fall.eingabe));
        EXPECT_EQ(WorkingMessungen(), vorher);
        EXPECT_EQ(MessungenIn(MainFile()), vorher);
        return;
    }
    const QStringList gespeichert = QString::fromUtf8(fall.gespeichert).split(QLatin1Char('\n'));
    const bool gesichert = fall.befehl == Befehl::SchliessenDannSpeichern
                           || fall.befehl == Befehl::Speichern || fall.befehl == Befehl::StrgS;
    if (gesichert) {
        EXPECT_EQ(MessungenIn(MainFile()), gespeichert);
    }
    if (fall.befehl != Befehl::SchliessenDannSpeichern) {
        EXPECT_EQ(WorkingMessungen(), gespeichert);
    }
    if (fall.befehl == Befehl::Speichern || fall.befehl == Befehl::StrgS) {
        EXPECT_EQ(Frame().GetViewType(), ViewType::Aufmass);
        EXPECT_FALSE(Action(CommandId::Save)->isEnabled());
        EXPECT_FALSE(m_view->IsModified());
    }
    if (!druck)
        return;
    // The report was drawn from the sheet with the cell.
    EXPECT_EQ(m_beimDrucken, gespeichert);
    const QString pdf = PdfText(m_app->Printer().outputFileName());
    const QStringList zeilen = pdf.split(QLatin1Char('\n')).filter(QStringLiteral("0 + 000"));
    EXPECT_EQ(zeilen.value(0).simplified(), QString::fromUtf8(fall.gedruckt));
    // The print took the cell: "Abbrechen" knows it as printed.
    m_messages.Clear();
    m_messages.Answer(MsgAnswer::Cancel);
    m_view->OnCancel();
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Das Aufmaßblatt wurde zum Drucken gespeichert und bleibt so gespeichert.")});
}

INSTANTIATE_TEST_SUITE_P(Befehle, SheetOpenCellTest, ::testing::ValuesIn(kOffeneZellen),
                         [](const ::testing::TestParamInfo<OffeneZelle>& info) {
                             return "case" + std::to_string(info.index);
                         });

} // namespace

namespace {

// Esc still drops what was typed: the cell shows and stores what it held,
// and "Speichern" is off again.
TEST_F(SheetOpenCell, EscDropsTheCellBeingTypedIn)
{
    TypeWithoutEnter(Zelle::Wert, QStringLiteral("7,7"));
    EXPECT_TRUE(Action(CommandId::Save)->isEnabled());
    QTest::keyClick(OpenEditor(), Qt::Key_Escape);
    EXPECT_EQ(OpenEditor(), nullptr);
    EXPECT_FALSE(Action(CommandId::Save)->isEnabled());
    EXPECT_EQ(m_view->Grid().Model().GetItemText(3, kWert1), QStringLiteral("4,5"));
    Action(CommandId::Hauptmenue)->trigger();
    EXPECT_EQ(WorkingMessungen(), QStringList{QStringLiteral("1 li 4.5|")});
    EXPECT_FALSE(m_view->IsModified());
}

} // namespace
