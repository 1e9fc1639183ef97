/*
 * Tests the four-page deduction wizard: prices and currency, layer areas, partial areas per point,
 * and the result. Each test can set up the fixture's deduction record and store it before Open
 * builds the wizard on the evaluated database. Open(true) starts on the result page, as the wizard
 * does when the user comes back from the print preview. Tests walk the pages with "weiter" and
 * "zurueck", then check what each page stored and what is shown. They also cover refused page
 * changes, a database write that fails, and fields wide enough for their figures.
 */
#include "gui/evaluation/CAbzugAssistent.h"

#include "core/evaluation/AbzugAuswertung.h"
#include "core/evaluation/AbzugRechner.h"
#include "core/evaluation/CMesspunkt.h"
#include "gui/evaluation/CAbzugZeilenModel.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "core/evaluation/AuswertungFixture.h"
#include "DialogTestHelpers.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>

#include <memory>

namespace {

// Whether the field has room for its whole text: the edit draws it inside
// its contents, 2 pixels in from either side.
bool ZeigtGanz(QLineEdit* feld)
{
    // Fills the style option as the line edit itself would, so the style reports the same contents
    // rectangle.
    QStyleOptionFrame opt;
    opt.initFrom(feld);
    opt.rect = feld->rect();
    opt.lineWidth = feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, feld);
    const QRect innen = feld->style()->subElementRect(QStyle::SE_LineEditContents, &opt, feld);
    const QMargins rand = feld->textMargins();
    // For example, a contents width of 100 pixels with no text margins holds text up to 96 pixels
    // wide.
    return feld->fontMetrics().horizontalAdvance(feld->text())
           <= innen.width() - rand.left() - rand.right() - 4;
}

// The fixture's deduction rows: point 2 short in the surface course (row 0),
// point 3 in the binder course (row 1).
class CAbzugAssistentTest : public ::testing::Test
{
protected:
    void SetUp() override { m_f.Evaluate(); }

    CAbzugsberechnung& Record() { return m_f.AbzugDurchSeite2(); }

    // Writes the evaluation's deduction record to the database. A failure ends only this helper.
    void Store() { ASSERT_TRUE(m_f.m_db.AddAbzugsberechnung(m_f.m_a.m_Abzug)); }

    // Each call destroys the wizard the previous call returned, so a reference from an earlier
    // call must not be used afterwards.
    CAbzugAssistent& Open(bool zumErgebnis = false)
    {
        m_w = std::make_unique<CAbzugAssistent>(m_f.m_db, m_f.m_a, zumErgebnis);
        ShowActive(m_w.get());
        return *m_w;
    }

    CAbzugsberechnung StoredRecord()
    {
        CAbzugsberechnung abzug;
        abzug.Bauleistung_ID = AuswertungFixture::kBL;
        EXPECT_TRUE(m_f.m_db.GetAbzugsberechnung(abzug));
        return abzug;
    }

    // Looks on the current page, so it finds the table only while page 3 is shown.
    QTableView* Tabelle() { return Find<QTableView>(m_w->currentPage(), "tabelle"); }

    // Types into a cell of the partial-area table and leaves it with Return.
    void TypeCell(int row, int slot, const QString& text)
    {
        QTableView* tabelle = Tabelle();
        ::TypeCell(tabelle, tabelle->model()->index(row, CAbzugZeilenModel::ColumnOfSlot(slot)), text);
    }

    // Reads the display text, for example "20.00".
    QString Cell(int row, int slot)
    {
        QAbstractItemModel* model = Tabelle()->model();
        return model->data(model->index(row, CAbzugZeilenModel::ColumnOfSlot(slot))).toString();
    }

    ScriptedMessages m_messages;
    FixedClock m_clock{1700000000};
    AuswertungFixture m_f;
    std::unique_ptr<CAbzugAssistent> m_w;
};

TEST_F(CAbzugAssistentTest, PagesAndButtonsAsTheUserSeesThem)
{
    CAbzugAssistent& w = Open();
    EXPECT_EQ(w.windowTitle(), "Abzugsberechnung - Einheitspreise");
    EXPECT_FALSE(Find<QAbstractButton>(&w, "zurueck")->isEnabled());
    EXPECT_EQ(Find<QAbstractButton>(&w, "weiter")->text(), "Weiter");
    EXPECT_EQ(Find<QAbstractButton>(&w, "abbrechen")->text(), "Abbrechen");
    EXPECT_FALSE(Find<QAbstractButton>(&w, "druckvorschau")->isVisible());
    // The unit label follows the chosen currency.
    EXPECT_EQ(Text(w.currentPage(), "einheit"), "Einheitspreis [EUR/m²]");
    // Every layer has its price to wait for.
    EXPECT_FALSE(Find<QAbstractButton>(&w, "weiter")->isEnabled());
    for (const char* preis : {"preisTS1", "preisTS2", "preisBS", "preisDS"})
        Type(w.currentPage(), preis, "10");
    EXPECT_TRUE(Find<QAbstractButton>(&w, "weiter")->isEnabled());
    Type(w.currentPage(), "preisBS", "");
    // Clearing any one of the four prices makes "Weiter" grey again.
    EXPECT_FALSE(Find<QAbstractButton>(&w, "weiter")->isEnabled());
}

TEST_F(CAbzugAssistentTest, ChosenCurrencyIsKeptThroughReopeningAndThePreviewReturn)
{
    CAbzugAssistent& w = Open();
    auto* waehrung = Find<QComboBox>(w.currentPage(), "waehrung");
    EXPECT_EQ(waehrung->currentText(), "EUR");
    waehrung->setCurrentIndex(waehrung->findText("CHF"));
    EXPECT_EQ(Text(w.currentPage(), "einheit"), "Einheitspreis [CHF/m²]");
    for (const char* preis : {"preisTS1", "preisTS2", "preisBS", "preisDS"})
        Type(w.currentPage(), preis, "10");
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite2);
    // Leaving page 1 stores the chosen currency.
    EXPECT_EQ(StoredRecord().Waehrungs_ID, AuswertungFixture::kCHF);
    Click(w.currentPage(), "checkDS");
    Type(w.currentPage(), "flaecheDS", "100");
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
    Click(w.currentPage(), "checkDS");
    Type(w.currentPage(), "slotFlaecheDS", "10");
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite4);
    EXPECT_EQ(Find<QLabel>(w.currentPage(), "waehrung1")->text(), "[CHF]");
    Click(&w, "druckvorschau");
    // The preview button ends the wizard as accepted and sets the preview flag.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(m_f.m_db.m_bAbzugVorschau);

    // Back from the preview the wizard opens on its result.
    CAbzugAssistent& zurueck = Open(true);
    // Opened with true, the wizard starts on page 4 and clears the preview flag.
    EXPECT_EQ(zurueck.currentId(), CAbzugAssistent::kSeite4);
    EXPECT_FALSE(m_f.m_db.m_bAbzugVorschau);
    EXPECT_EQ(Find<QLabel>(zurueck.currentPage(), "waehrung1")->text(), "[CHF]");
    Click(&zurueck, "abbrechen");
    // Cancelling from the result keeps the currency stored earlier.
    EXPECT_EQ(StoredRecord().Waehrungs_ID, AuswertungFixture::kCHF);

    CAbzugAssistent& wieder = Open();
    EXPECT_EQ(Find<QComboBox>(wieder.currentPage(), "waehrung")->currentText(), "CHF");
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CAbzugAssistentTest, HandAreaInComputedModeIsKeptThroughBackAndThePreviewReturn)
{
    Record().Teilflaeche_berechnen = true;
    Store();
    CAbzugAssistent& w = Open();
    Click(&w, "weiter");
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
    QAbstractItemModelTester tester(Tabelle()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(Find<QAbstractButton>(w.currentPage(), "errechnet")->isChecked());
    EXPECT_EQ(Text(w.currentPage(), "anzahlDS"), "5");
    EXPECT_EQ(Cell(0, kSlotDS), "20.00"); // 100 m² / 5 points
    // A comma is taken as the decimal sign, and the cell shows the value with a point.
    TypeCell(0, kSlotDS, "7,5");
    EXPECT_EQ(Cell(0, kSlotDS), "7.50");
    Type(w.currentPage(), "slotFlaecheDS", "12");
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite4);
    Click(&w, "zurueck");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
    // Going back keeps the hand-typed cell and slot area, without computing them again from the 5
    // points.
    EXPECT_EQ(Cell(0, kSlotDS), "7.50");
    EXPECT_EQ(Text(w.currentPage(), "slotFlaecheDS"), "12.00");
    Click(&w, "weiter");
    Click(&w, "beenden");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(m_f.m_db.m_bAbzugVorschau);

    // Reopened from the preview, page 3 still holds the typed values, so both were stored.
    CAbzugAssistent& zurueck = Open(true);
    ASSERT_EQ(zurueck.currentId(), CAbzugAssistent::kSeite4);
    Click(&zurueck, "zurueck");
    ASSERT_EQ(zurueck.currentId(), CAbzugAssistent::kSeite3);
    EXPECT_EQ(Cell(0, kSlotDS), "7.50");
    EXPECT_EQ(Text(zurueck.currentPage(), "slotFlaecheDS"), "12.00");
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CAbzugAssistentTest, LayerAreasFollowTheTotalAreaTheyShowed)
{
    Record().Flaeche_GesamtesLos = 1000.0f;
    Store();
    CAbzugAssistent& w = Open();
    Click(&w, "weiter");
    QWidget* seite = w.currentPage();
    // The total area shows the stored 1000.
    EXPECT_EQ(Text(seite, "gesamtflaeche"), "1000.00");
    Click(seite, "checkTS1");
    // Ticking a layer fills its area with the total area.
    EXPECT_EQ(Text(seite, "flaecheTS1"), "1000.00");
    Type(seite, "gesamtflaeche", "0");
    // A total of 0 is refused and the field falls back to its previous value.
    EXPECT_EQ(Text(seite, "gesamtflaeche"), "1000.00");
    Type(seite, "gesamtflaeche", "1200,5");
    EXPECT_EQ(Text(seite, "gesamtflaeche"), "1200.50");
    // The ticked layer follows the new total. The surface course keeps its own stored area.
    EXPECT_EQ(Text(seite, "flaecheTS1"), "1200.50");
    EXPECT_EQ(Text(seite, "flaecheDS"), "100.00"); // its own area
    Click(seite, "checkTS1");
    // Unticking clears the layer's area and makes its field read-only.
    EXPECT_EQ(Text(seite, "flaecheTS1"), "");
    EXPECT_TRUE(Find<QLineEdit>(seite, "flaecheTS1")->isReadOnly());
    // The built-in ZTV Asphalt asks for no binder area.
    EXPECT_TRUE(Find<QLineEdit>(seite, "flaecheBS")->isReadOnly());
}

TEST_F(CAbzugAssistentTest, AnAreaGivenWithTheBaulosIsTheTotalArea)
{
    // With BaulosTyp 3 and BaulosM2 set, the lot's area becomes the wizard's total area.
    m_f.m_bl.Baulos.BaulosTyp = 3;
    m_f.m_bl.Baulos.BaulosM2 = 850.0f;
    m_f.Evaluate();
    Record();
    Store();
    CAbzugAssistent& w = Open();
    Click(&w, "weiter");
    EXPECT_EQ(Text(w.currentPage(), "gesamtflaeche"), "850.00");
    // That total cannot be changed in the wizard.
    EXPECT_FALSE(Find<QLineEdit>(w.currentPage(), "gesamtflaeche")->isEnabled());
}

// Under the built-in ZTV Asphalt the binder area is not typed. With the lot
// given as an area, a new deduction whose defaults tick the binder starts
// with it unticked, and "Weiter" is grey only while the page says why.
TEST_F(CAbzugAssistentTest, DefaultsTickingTheBinderUnderZtvAsphaltLeaveItUnticked)
{
    m_f.m_bl.Baulos.BaulosTyp = 3;
    m_f.m_bl.Baulos.BaulosM2 = 850.0;
    m_f.Evaluate();
    // Only the binder is ticked in the database's defaults.
    std::fill(std::begin(m_f.m_db.m_bMittel), std::end(m_f.m_db.m_bMittel), false);
    m_f.m_db.m_bMittel[kSlotBS] = true;
    CAbzugAssistent& w = Open();
    for (const char* preis : {"preisTS1", "preisTS2", "preisBS", "preisDS"})
        Type(w.currentPage(), preis, "10");
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite2);
    QWidget* seite = w.currentPage();
    auto* weiter = Find<QAbstractButton>(&w, "weiter");
    EXPECT_FALSE(Find<QCheckBox>(seite, "checkBS")->isChecked());
    // With no layer ticked, "Weiter" is grey and the hint below says why.
    EXPECT_FALSE(weiter->isEnabled());
    auto* hinweis = Find<QLabel>(seite, "hinweis");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(), "Es muss mindestens eine Schicht aktiviert sein!");
    Click(seite, "checkDS");
    Type(seite, "flaecheDS", "");
    EXPECT_FALSE(weiter->isEnabled());
    // The hint changes to the first missing input, here the area of the ticked surface course.
    EXPECT_EQ(hinweis->text(), "Geben Sie bitte die Gesamtfläche für Deckschicht ein.");
    Click(seite, "checkBS");
    EXPECT_EQ(Text(seite, "flaecheBS"), "850.00");
    // Ticking the binder fills it with the lot's 850, and its field stays read-only.
    EXPECT_TRUE(Find<QLineEdit>(seite, "flaecheBS")->isReadOnly()) << "ticked, it is not asked for either";
    Type(seite, "flaecheDS", "100");
    EXPECT_TRUE(weiter->isEnabled());
    // Once every ticked layer has its area, the hint hides and "Weiter" is enabled.
    EXPECT_FALSE(hinweis->isVisible());
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

// A binder stored ticked without an area under the built-in ZTV Asphalt
// takes the total area, as a tick does.
TEST_F(CAbzugAssistentTest, AStoredBinderTickWithoutAreaTakesTheTotalArea)
{
    m_f.m_bl.Baulos.BaulosTyp = 3;
    m_f.m_bl.Baulos.BaulosM2 = 850.0;
    m_f.Evaluate();
    CAbzugsberechnung& abzug = Record();
    abzug.m_bMittel[kSlotBS] = true;
    // The binder is stored ticked with an area of 0.
    abzug.Flaeche_BS = 0;
    Store();
    CAbzugAssistent& w = Open();
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite2);
    EXPECT_TRUE(Find<QCheckBox>(w.currentPage(), "checkBS")->isChecked());
    EXPECT_EQ(Text(w.currentPage(), "flaecheBS"), "850.00");
    EXPECT_TRUE(Find<QAbstractButton>(&w, "weiter")->isEnabled());
    Click(&w, "weiter");
    EXPECT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
    // Leaving page 2 stores the 850 that the page filled in.
    EXPECT_EQ(StoredRecord().Flaeche_BS, 850.0);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    Click(&w, "abbrechen");
}

// The lot area is the figure its field shows, with one decimal: an older
// file's 6000.04 is 6000.0 there, and so it is here.
TEST_F(CAbzugAssistentTest, TheBaulosAreaIsTheFigureItsFieldShows)
{
    Record();
    Store();
    const struct
    {
        double gespeichert;
        const char* gezeigt;
    } faelle[] = {{static_cast<float>(6000.04), "6000.00"}, {3000000.1, "3000000.10"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gezeigt);
        m_f.m_bl.Baulos.BaulosTyp = 3;
        m_f.m_bl.Baulos.BaulosM2 = f.gespeichert;
        m_f.Evaluate();
        CAbzugAssistent& w = Open();
        Click(&w, "weiter");
        EXPECT_EQ(Text(w.currentPage(), "gesamtflaeche"), f.gezeigt);
        Click(&w, "weiter");
        EXPECT_EQ(Dezimal::AusWert(StoredRecord().Flaeche_GesamtesLos, 2).Text(), f.gezeigt);
        Click(&w, "abbrechen");
    }
}

TEST_F(CAbzugAssistentTest, ARowAreaOfZeroIsAskedFor)
{
    Record();
    Store();
    CAbzugAssistent& w = Open();
    Click(&w, "weiter");
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
    // An area of 0 shows as an empty cell.
    EXPECT_EQ(Cell(0, kSlotDS), "");
    Click(&w, "weiter");
    EXPECT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].text, "Alle aktivierten Eingabefelder für die Teilflächen\n"
                                          "der Einzelwerte müssen gefüllt sein!\n");
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
    // After the refusal the table's current cell is the empty one, row 0 in the surface course
    // column.
    EXPECT_EQ(Tabelle()->currentIndex().row(), 0);
    EXPECT_EQ(Tabelle()->currentIndex().column(), CAbzugZeilenModel::ColumnOfSlot(kSlotDS));

    Click(w.currentPage(), "checkDS");
    Click(&w, "weiter");
    // Unticking the only layer gives the layer refusal, and the page stays.
    EXPECT_EQ(m_messages.Texts().last(), "Es muss mindestens eine Schicht aktiviert sein!");
    EXPECT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
}

TEST_F(CAbzugAssistentTest, SkippedPartialAreasLeadBackToTotalAreas)
{
    // With these target thicknesses, "Weiter" from page 2 passes over page 3. "Zurueck" from the
    // result passes over it as well.
    for (float* soll : {&m_f.m_bl.Soll_Deckschicht, &m_f.m_bl.Soll_Abi1})
        *soll = 3.0f;
    m_f.m_bl.Soll_Tragschicht = 7.0f;
    m_f.m_bl.Soll_Tragschicht2 = 7.0f;
    m_f.Evaluate();
    Record();
    Store();
    CAbzugAssistent& w = Open();
    Click(&w, "weiter");
    Click(&w, "weiter");
    EXPECT_EQ(w.currentId(), CAbzugAssistent::kSeite4);
    EXPECT_EQ(w.windowTitle(), "Abzugsberechnung - Ergebnis");
    Click(&w, "zurueck");
    EXPECT_EQ(w.currentId(), CAbzugAssistent::kSeite2);
}

TEST_F(CAbzugAssistentTest, AFailedPointWriteLeavesTheFileUnchanged)
{
    Record().Teilflaeche_DS = 10.0f;
    Store();
    // The trigger aborts every update of a point, so storing the page's areas fails inside the
    // database.
    m_f.m_db.m_db.Execute(QStringLiteral("CREATE TRIGGER gesperrt BEFORE UPDATE ON Messpunkt "
                                         "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    CAbzugAssistent& w = Open();
    Click(&w, "weiter");
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
    Type(w.currentPage(), "slotFlaecheDS", "11");
    QFile datei(m_f.m_file.Path());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The whole database file is read before the failing page change, so it can be compared byte
    // for byte afterwards.
    const QByteArray vorher = datei.readAll();
    datei.close();
    Click(&w, "weiter");
    EXPECT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), vorher);
    ASSERT_EQ(m_messages.Texts().size(), 1);
    // The message carries the trigger's text.
    EXPECT_TRUE(m_messages.Texts()[0].contains("gesperrt"));
    // Going back fails the same way and keeps the page.
    Click(&w, "zurueck");
    EXPECT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
}

TEST_F(CAbzugAssistentTest, ResultPageShowsTheDeductionCalculatorsFigures)
{
    // Billing thicknesses by hand, so that the two ways of pricing "Decke" differ.
    m_f.m_bl.autom_Berechnung = false;
    m_f.m_bl.AD_Deckschicht = 4.25f;
    m_f.m_bl.AD_Abi1 = 3.9f;
    m_f.m_bl.AD_Tragschicht2 = 8.0f;
    m_f.m_bl.AD_Tragschicht = 9.5f;
    m_f.Evaluate();
    // The billing thicknesses are set again from the fixture's data after the new evaluation.
    m_f.m_a.SetAbrDicken(m_f.m_ausgleich);
    CAbzugsberechnung& abzug = Record();
    abzug.Teilflaeche_DS = 10.0f;
    abzug.m_bEinzel[kSlotBS] = true;
    abzug.Teilflaeche_BS = 20.0f;
    abzug.m_bEinzel[kSlotDecke] = true;
    abzug.m_bMittel[kSlotTS] = true;
    abzug.Flaeche_TS = 500.0f;
    abzug.EP_berechnen = true;
    Store();
    CAbzugAssistent& w = Open(true);
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite4);
    // The binder course chosen as stored, with its area.
    Click(&w, "zurueck");
    EXPECT_TRUE(Find<QCheckBox>(w.currentPage(), "checkBS")->isChecked());
    EXPECT_EQ(Cell(1, kSlotBS), "20.00");
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite4);

    AbzugZeilen zeilen;
    // The expected figures come from the same row building and calculator the result page uses,
    // run here on their own.
    BuildDeductionRows(m_f.m_db, m_f.m_a, zeilen);
    AbzugRechner rechner;
    ComputeAbzug(m_f.m_a, zeilen, rechner);
    ASSERT_FALSE(rechner.GetGesamtabzug().isEmpty());
    const struct
    {
        const char* name;
        int slot;
    } spalten[] = {{"TS1", kSlotTS},  {"TS2", kSlotTS2},     {"BS", kSlotBS},
                   {"DS", kSlotDS},   {"Decke", kSlotDecke}, {"DeckeTS", kSlotGesamt}};
    // Each of the six columns has five labels named by prefix and column, for example "aepDS" and
    // "epDS". Each must show the calculator's text.
    for (const auto& s : spalten) {
        const QByteArray n(s.name);
        EXPECT_EQ(Text(w.currentPage(), ("aep" + n).constData()), rechner.GetPreise().GetAEP(s.slot)) << s.name;
        EXPECT_EQ(Text(w.currentPage(), ("ep" + n).constData()), rechner.GetPreise().GetEP(s.slot)) << s.name;
        EXPECT_EQ(Text(w.currentPage(), ("einzel" + n).constData()), rechner.GetEinzelSumme(s.slot)) << s.name;
        EXPECT_EQ(Text(w.currentPage(), ("mittel" + n).constData()), rechner.GetMittel(s.slot).m_strAbzug) << s.name;
        EXPECT_EQ(Text(w.currentPage(), ("maximum" + n).constData()), rechner.GetMaximum(s.slot)) << s.name;
    }
    EXPECT_EQ(Text(w.currentPage(), "summe"), rechner.GetGesamtabzug());

    // The package price from the single prices changes "Decke".
    const QString vorher = Text(w.currentPage(), "epDecke");
    // Clicking the option turns EP_berechnen off in the evaluation's record, and "epDecke" changes
    // to the other way of pricing.
    Click(w.currentPage(), "epSumme");
    EXPECT_FALSE(m_f.m_a.m_Abzug.EP_berechnen);
    EXPECT_NE(Text(w.currentPage(), "epDecke"), vorher);
    Click(&w, "beenden");
    // "beenden" stores the changed choice.
    EXPECT_FALSE(StoredRecord().EP_berechnen);
}

// A binder course chosen for the single-value deduction under the built-in
// ZTV Asphalt, with its areas, comes back as stored when the wizard opens
// again, and "Weiter" through every page gives the same result.
TEST_F(CAbzugAssistentTest, AStoredBinderChoiceComesBackThroughEveryPage)
{
    CAbzugsberechnung& abzug = Record();
    abzug.Teilflaeche_DS = 10.0;
    abzug.m_bEinzel[kSlotBS] = true;
    abzug.Teilflaeche_BS = 62.5;
    Store();
    CMesspunkt punkt;
    punkt.Bauleistung_ID = AuswertungFixture::kBL;
    punkt.LfdNr = 3;
    ASSERT_TRUE(m_f.m_db.GetMesspunkt(punkt));
    punkt.Flaeche_BS = 62.5;
    ASSERT_TRUE(m_f.m_db.UpdateMesspunkt(punkt));
    QString summe;
    // The second round opens the record the first round stored with "beenden". Its sum must equal
    // the first round's.
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        CAbzugAssistent& w = Open();
        Click(&w, "weiter");
        Click(&w, "weiter");
        ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
        EXPECT_TRUE(Find<QCheckBox>(w.currentPage(), "checkBS")->isChecked());
        EXPECT_EQ(Text(w.currentPage(), "slotFlaecheBS"), "62.50");
        EXPECT_EQ(Cell(1, kSlotBS), "62.50");
        Click(&w, "weiter");
        ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite4);
        EXPECT_FALSE(Text(w.currentPage(), "einzelBS").isEmpty());
        if (mal == 0)
            summe = Text(w.currentPage(), "summe");
        EXPECT_EQ(Text(w.currentPage(), "summe"), summe);
        Click(&w, "beenden");
    }
    EXPECT_TRUE(StoredRecord().m_bEinzel[kSlotBS]);
    ASSERT_TRUE(m_f.m_db.GetMesspunkt(punkt));
    // Finishing twice leaves the point's own binder area as it was set.
    EXPECT_EQ(punkt.Flaeche_BS, 62.5);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

// An amount of twelve figures before the point is shown whole, as is the
// price it comes from.
TEST_F(CAbzugAssistentTest, TheResultShowsEveryAmountWhole)
{
    CAbzugsberechnung& abzug = Record();
    abzug.AEP_DS = 1421827483.35;
    abzug.Teilflaeche_DS = 1140.41;
    Store();
    CAbzugAssistent& w = Open(true);
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite4);
    // processEvents lets the result page lay out before the fields are measured.
    QApplication::processEvents();
    EXPECT_EQ(Text(w.currentPage(), "summe"), "304024927553.85");
    // Every line edit on the result page must have room for its whole text, including the
    // twelve-figure sum.
    for (QLineEdit* feld : w.currentPage()->findChildren<QLineEdit*>())
        EXPECT_TRUE(ZeigtGanz(feld)) << feld->objectName().toStdString() << " " << feld->text().toStdString();
}

TEST_F(CAbzugAssistentTest, CancelKeepsWhatEarlierPagesStored)
{
    Record();
    Store();
    CAbzugAssistent& w = Open();
    Type(w.currentPage(), "preisDS", "13");
    Click(&w, "weiter");
    Click(w.currentPage(), "checkDS");
    Click(&w, "abbrechen");
    EXPECT_EQ(w.result(), QDialog::Rejected);
    // The price is stored when page 1 is left, even though the wizard is cancelled later.
    EXPECT_EQ(StoredRecord().AEP_DS, 13.0f);
    // Ticking on page 2 is stored at once, in both the database and the evaluation's record,
    // without leaving the page.
    EXPECT_TRUE(StoredRecord().m_bMittel[kSlotDS]);
    EXPECT_TRUE(m_f.m_a.m_Abzug.m_bMittel[kSlotDS]);
}

TEST_F(CAbzugAssistentTest, ResultOpenedBackFromThePreviewHasRoomForItsFields)
{
    Record().Teilflaeche_DS = 10.0f;
    Store();
    CAbzugAssistent& w = Open(true);
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite4);
    // The result page must be at least as large as its layout asks for.
    const QSize noetig = w.currentPage()->minimumSizeHint();
    EXPECT_GE(w.currentPage()->width(), noetig.width());
    EXPECT_GE(w.currentPage()->height(), noetig.height());
}

} // namespace

// The fields report to the wizard's data when they lose the focus, which a
// field being typed in does as the window goes while still shown (the
// application ending around the wizard): nothing may run on data that is
// already gone.
TEST_F(CAbzugAssistentTest, AWizardGoneWhileShownWithAFieldInFocusEndsCleanly)
{
    CAbzugsberechnung& abzug = Record();
    abzug.Teilflaeche_DS = 10.0;
    Store();
    CAbzugAssistent& w = Open();
    Click(&w, "weiter");
    Click(&w, "weiter");
    ASSERT_EQ(w.currentId(), CAbzugAssistent::kSeite3);
    QLineEdit* feld = Find<QLineEdit>(w.currentPage(), "slotFlaecheDS");
    feld->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(feld->hasFocus());
    // Destroying the wizard while it is shown takes the focus away from the field. The test passes
    // if that, and the events run afterwards, finish without a crash.
    m_w.reset();
    QApplication::processEvents();
}
