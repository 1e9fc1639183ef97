// Every window of the program fits a 1366 x 768 laptop screen with room for
// a task bar: its smallest size is at most 1366 x 728, and the main window's
// three views show their forms whole at that size, without scrolling.
//
// With KORVANEX_WINDOW_PICTURES naming a folder, each window is also saved
// there as a picture at its smallest size, and the main window with each
// view at 1366 x 728 and 1280 x 680, for a person to look at.

#include "AppFixture.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CBauleistung.h"
#include "core/model/CEbenenCodes.h"
#include "core/sheet/SheetFixture.h"
#include "core/workitem/BauleistungListen.h"
#include "gui/controls/CAboutDlg.h"
#include "gui/controls/CMsgLoeschenArchivieren.h"
#include "gui/dialogs/CDialogBaumassnahme.h"
#include "gui/dialogs/CDialogStandard.h"
#include "gui/dialogs/CDialogUpdate.h"
#include "gui/evaluation/CAbzugAssistent.h"
#include "gui/evaluation/CDialogAusgleich.h"
#include "gui/evaluation/CDialogAuswertung.h"
#include "gui/evaluation/CDialogBemerkungen.h"
#include "gui/exchange/CDialogBMUmbenennen.h"
#include "gui/exchange/CDialogBMVorhanden.h"
#include "gui/exchange/CFileDialogImport.h"
#include "gui/exchange/CFileDialogImportMIT.h"
#include "gui/exchange/CImpIList.h"
#include "gui/masterdata/CDialogDbAg.h"
#include "gui/masterdata/CDialogDbAn.h"
#include "gui/masterdata/CDialogDbGegenpol.h"
#include "gui/masterdata/CDialogDbGeraetetyp.h"
#include "gui/masterdata/CDialogDbLZA.h"
#include "gui/masterdata/CDialogDbOrt.h"
#include "gui/masterdata/CDialogDbQSNr.h"
#include "gui/masterdata/CDialogDbTPD.h"
#include "gui/masterdata/CDialogDbZTVA.h"
#include "gui/masterdata/CDialogDbZTVT.h"
#include "gui/masterdata/DialogDbMessmethode.h"
#include "gui/workitem/CDialogAbrBereich.h"
#include "gui/workitem/CDialogAbrBereichBearbeiten.h"
#include "gui/workitem/CDialogBauleistung.h"
#include "gui/workitem/CDialogBauleistungObjekt.h"
#include "gui/workitem/CDialogBauleistungWeitereEinstellungen.h"
#include "gui/app/CViewBase.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWizard>

#include <functional>
#include <memory>

namespace {

// A laptop screen of 1366 x 768 less a task bar of 40 pixels.
const QSize kLaptop(1366, 728);
// A 1280 x 720 screen less its task bar, for the pictures.
const QSize kSmallScreen(1280, 680);

// The smallest size the window's layout lets it take, as a window manager
// enforces it.
QSize SmallestSize(QWidget& window)
{
    // Polishing applies the style's sizes to the widgets before any minimum is measured.
    window.ensurePolished();
    // Activating the layout now makes it pass its minimum to the window at once, instead of at the
    // next event.
    if (QLayout* layout = window.layout())
        layout->activate();
    // Each dimension takes the larger of the two: a minimum of 0 x 300 and a hint of 400 x 200
    // give 400 x 300.
    return window.minimumSize().expandedTo(window.minimumSizeHint());
}

void SavePicture(QWidget& window, const QString& name)
{
    // Without the variable set, no picture is taken and the checks run alone.
    const QString folder = qEnvironmentVariable("KORVANEX_WINDOW_PICTURES");
    if (folder.isEmpty())
        return;
    // Pending events are handled first so the grab shows the window laid out and painted at its
    // new size.
    QCoreApplication::processEvents();
    window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Shows the window at its smallest size and checks it fits the laptop.
void ExpectFits(QWidget& window, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    const QSize smallest = SmallestSize(window);
    // The failure message gives both dimensions, so a window too tall shows its width as well.
    EXPECT_LE(smallest.width(), kLaptop.width()) << smallest.width() << " x " << smallest.height();
    EXPECT_LE(smallest.height(), kLaptop.height()) << smallest.width() << " x " << smallest.height();
    // The window is shown at exactly its smallest size, so the picture shows the tightest layout a
    // user could get.
    window.resize(smallest);
    window.show();
    SavePicture(window, name);
    // Hiding it again leaves only one window on screen at a time.
    window.hide();
}

class WindowSizesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        {
            CDb db;
            ASSERT_TRUE(db.Open(DbFile(QStringLiteral("Korvanex.mdb"))));
            SheetRows::Create(db);
            // The object and the long remark of the second measurement give the views and dialogs
            // real rows and a long text to lay out.
            SheetRows::AddObjekt(db, 1, 0.1f, QString::fromUtf8("Brücke"));
            SheetRows::AddMessung(db, SheetRows::kSheet, 1, 0.0f, "li", {4.5f, 8.0f, 12.0f, 0, 0});
            SheetRows::AddMessung(db, SheetRows::kSheet, 2, 0.0f, "mi", {4.0f, 8.5f, 12.5f, 0, 0},
                                  QString::fromUtf8("Riss in der Deckschicht, am Folgetag nachgemessen"));
        }
        ASSERT_TRUE(Start());
        Db().m_nBaumassnahmeID = 1;
        Db().m_nBauleistungID = SheetRows::kWorkItem;
        Db().m_nAufmassblattID = SheetRows::kSheet;
        m_bauleistung.Bauleistung_ID = SheetRows::kWorkItem;
        // The work item is read back from the database, filled with what SetUp stored, for the
        // dialogs that take it.
        ASSERT_TRUE(Db().GetBauleistung(m_bauleistung));
        // The evaluation and its compensation are computed once here; the dialogs below take them
        // by reference, so these members must outlive every dialog built from them.
        m_auswertung.Calculate(Db());
        m_auswertung.ComputeAusgleich(m_ausgleich);
    }

    CBauleistung m_bauleistung;
    CAuswertung m_auswertung;
    CAusgleich m_ausgleich;
};

TEST_F(WindowSizesTest, EveryViewShowsItsFormWholeOnALaptop)
{
    CMainFrame& frame = Frame();
    // The pairs are the view number passed to SwitchView and the name used in traces and picture
    // files.
    for (const auto& [type, name] : {std::pair{4, "Aufmassblatt"}, std::pair{3, "Auswertung"},
                                      std::pair{1, "Auswahl"}}) {
        SCOPED_TRACE(name);
        m_app->SwitchView(type);
        // The frame is shown so its size is measured as a real window with the current view
        // inside.
        frame.show();
        const QSize smallest = SmallestSize(frame);
        EXPECT_LE(smallest.width(), kLaptop.width());
        EXPECT_LE(smallest.height(), kLaptop.height());
        // Pictures are taken at both screen sizes; the smaller one is not checked, only saved.
        for (const QSize& screen : {kLaptop, kSmallScreen}) {
            frame.resize(screen);
            QCoreApplication::processEvents();
            SavePicture(frame, QStringLiteral("Hauptfenster-%1-%2x%3")
                                   .arg(QString::fromLatin1(name))
                                   .arg(screen.width())
                                   .arg(screen.height()));
        }
        // The checks on scrolling run at the laptop size, so the frame is set back to it after the
        // pictures.
        frame.resize(kLaptop);
        QCoreApplication::processEvents();
        // A form view holds its form in a scroll area that scrolls only
        // below the form's smallest size.
        if (auto* area = frame.GetActiveView()->findChild<QScrollArea*>()) {
            // A scroll bar maximum of 0 means the form fits the viewport whole in that direction.
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
        }
    }
}

TEST_F(WindowSizesTest, EveryDialogFitsALaptop)
{
    CDb& db = Db();
    QWidget* parent = &Frame();
    const QString folder = DbFolder();
    // Each dialog is put into a unique_ptr at once, so it is deleted when its loop turn ends.
    const auto dialog = [](auto* window) { return std::unique_ptr<QWidget>(window); };
    // The windows are kept as factories, so each is built only when its turn comes, after the one
    // before is gone.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> windows = {
        {"Info", [&] { return dialog(new CAboutDlg(parent)); }},
        {"Baumassnahme", [&] { return dialog(new CDialogBaumassnahme(db, QStringLiteral("Baumaßnahme bearbeiten"), 1, parent)); }},
        {"Voreinstellungen", [&] { return dialog(new CDialogStandard(db, folder, parent)); }},
        {"Update", [&] { return dialog(new CDialogUpdate(parent)); }},
        {"LoeschenArchivieren", [&] { return dialog(new CMsgLoeschenArchivieren(parent)); }},
        {"Auftraggeber", [&] { return dialog(new CDialogDbAg(parent, &db)); }},
        {"Auftragnehmer", [&] { return dialog(new CDialogDbAn(parent, &db)); }},
        {"Geraetetyp", [&] { return dialog(new CDialogDbGeraetetyp(parent, &db)); }},
        {"Gegenpol", [&] { return dialog(new CDialogDbGegenpol(parent, &db)); }},
        {"Messmethode", [&] { return dialog(new DialogDbMessmethode(parent, &db)); }},
        {"LageZurAchse", [&] { return dialog(new CDialogDbLZA(parent, &db)); }},
        {"Ort", [&] { return dialog(new CDialogDbOrt(parent, &db)); }},
        {"QSNr", [&] { return dialog(new CDialogDbQSNr(parent, &db)); }},
        {"TPD", [&] { return dialog(new CDialogDbTPD(parent, &db)); }},
        {"ZTVT", [&] { return dialog(new CDialogDbZTVT(parent, &db)); }},
        {"ZTVA", [&] { return dialog(new CDialogDbZTVA(parent, &db)); }},
        {"Bauleistung", [&] {
             return dialog(new CDialogBauleistung(db, QStringLiteral("Bauleistung bearbeiten"), SheetRows::kWorkItem,
                                                  LeseGemesseneSchichten(db, SheetRows::kWorkItem), parent));
         }},
        {"Objekt", [&] {
             // The work item's objects are reloaded inside the factory, just before this dialog is
             // built from them.
             db.ReloadObjekte(SheetRows::kWorkItem);
             return dialog(new CDialogBauleistungObjekt(db, QStringLiteral("Objekt ändern"), 1, false, true,
                                                        QStringLiteral("li ; mi ; re"), parent));
         }},
        {"WeitereEinstellungen", [&] { return dialog(new CDialogBauleistungWeitereEinstellungen(db, m_bauleistung, parent)); }},
        {"AbrBereiche", [&] { return dialog(new CDialogAbrBereich(db, m_auswertung, parent)); }},
        {"AbrBereich", [&] {
             return dialog(new CDialogAbrBereichBearbeiten(db, m_auswertung, -1, QStringLiteral("Neuer Abrechnungsbereich"), parent));
         }},
        {"Ausgleich", [&] { return dialog(new CDialogAusgleich(db, m_ausgleich, m_bauleistung, parent)); }},
        {"OrtDatum", [&] { return dialog(new CDialogAuswertung(db, QStringLiteral("Kiel"), 0, parent)); }},
        {"Bemerkungen", [&] { return dialog(new CDialogBemerkungen(db, m_auswertung, parent)); }},
        {"Umbenennen", [&] { return dialog(new CDialogBMUmbenennen(parent)); }},
        {"Namenskonflikt", [&] { return dialog(new CDialogBMVorhanden(parent)); }},
        {"ArchivImport", [&] { return dialog(new CFileDialogImport(CFileDialogImport::Mode::Archiv, parent)); }},
        {"NivellementDateien", [&] { return dialog(new CFileDialogImport(CFileDialogImport::Mode::Nivellement, parent)); }},
        {"MITImport", [&] { return dialog(new CFileDialogImportMIT(parent)); }},
        {"Nivellement", [&] { return dialog(new CImpIList(parent, m_bauleistung, db, CEbenenCodes())); }},
    };
    for (const auto& [name, make] : windows) {
        // Each window lives only for this turn; its check and picture happen before it is
        // destroyed.
        const std::unique_ptr<QWidget> window = make();
        ExpectFits(*window, QString::fromLatin1(name));
    }
}

TEST_F(WindowSizesTest, EveryPageOfTheDeductionWizardFitsALaptop)
{
    CAbzugAssistent wizard(Db(), m_auswertung, false, &Frame());
    for (const int id : wizard.pageIds()) {
        // Setting the start page and restarting makes that page the current one, so the smallest
        // size is measured with it shown.
        wizard.setStartId(id);
        wizard.restart();
        // Pages are named by their id plus one in traces and picture files.
        ExpectFits(wizard, QStringLiteral("Abzug-Seite%1").arg(id + 1));
    }
}

} // namespace
