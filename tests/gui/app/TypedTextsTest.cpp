// A text typed or pasted into the running program is one its files
// (archive, CSV, configuration: Windows-1252) can hold. A window refuses a
// character they lack where it takes the text, naming the field and the
// character; the window stays with the text and the database keeps the old
// one. Every character the files hold is taken and stored as typed.

#include "AppFixture.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/sheet/AufmassKontext.h"
#include "core/sheet/SheetFixture.h"
#include "core/workitem/BauleistungListen.h"
#include "gui/controls/Textfelder.h"
#include "gui/dialogs/CDialogBaumassnahme.h"
#include "gui/dialogs/CDialogStandard.h"
#include "gui/dialogs/DialogTestSupport.h"
#include "gui/evaluation/CDialogAusgleich.h"
#include "gui/evaluation/CDialogAuswertung.h"
#include "gui/evaluation/CDialogBemerkungen.h"
#include "gui/exchange/CDialogBMUmbenennen.h"
#include "gui/masterdata/CDialogDbGegenpol.h"
#include "gui/sheet/AufmassFormular.h"
#include "gui/sheet/CJGridCtrl.h"
#include "gui/sheet/CViewAufmass2.h"
#include "gui/workitem/CDialogAbrBereichBearbeiten.h"
#include "gui/workitem/CDialogBauleistung.h"
#include "gui/workitem/CDialogBauleistungObjekt.h"
#include "gui/workitem/CDialogBauleistungWeitereEinstellungen.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using AufmassSpalte::kBemerkungen;

// The grid row of the sheet's one measurement.
constexpr int kZeile = AufmassSpalte::kKopfzeilen;

const QString kFremd = QString::fromUtf8("Straße Łódź");
// Every kind of character the files hold that a user types: umlauts, ß, €,
// Ø, German quotes, ";", quotes, a backslash.
const QString kEinzeilig = QString::fromUtf8("Müßig 5 €; \"Maß\" Ø „ä“ 'x' \\ Ende");
// In a field of several lines also TAB and line breaks.
const QString kMehrzeilig = kEinzeilig + QString::fromUtf8("\tTAB\nZeile 2\n\nÄ");

// Where a window stands once it was to take the text.
struct Nachher
{
    bool offen = false;   // the window (or the sheet view) is still there
    QString text;         // what its field holds
    bool fokus = false;   // the field (or the grid's cell) has the focus
};

// Replaces the field's text by the one pasted, as a user does.
void Einfuegen(QWidget* feld, const QString& text)
{
    feld->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(feld)) {
        line->selectAll();
        line->insert(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(feld)) {
        plain->selectAll();
        plain->insertPlainText(text);
    } else {
        ADD_FAILURE() << "no text field";
    }
}

QString FeldText(const QWidget* feld)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(feld))
        return line->text();
    return qobject_cast<const QPlainTextEdit*>(feld)->toPlainText();
}

// The field is the one its window gives the keys to (the window need not
// be the active one).
bool HatFokus(const QWidget* feld)
{
    return feld->window()->focusWidget() == feld;
}

// A dialog after OK: still shown or not, and its field.
Nachher NachOk(QDialog& dialog, QWidget* feld)
{
    Click(&dialog, "ok");
    return {dialog.isVisible(), FeldText(feld), HatFokus(feld)};
}

class TypedTextsTest;

struct Fall
{
    const char* name;
    // How the refusal names the field, with what stands before and after
    // that part in its message (the grid names its row and that the sheet
    // was not stored).
    const char* feld;
    const char* davor;
    const char* danach;
    // The stored text, and what it was before the window opened.
    const char* sql;
    const char* alt;
    bool mehrzeilig;
    Nachher (*eingeben)(TypedTextsTest&, const QString&);
};

class TypedTextsTest : public AppFixture
{
public:
    void SetUp() override
    {
        AppFixture::SetUp();
        {
            CDb db;
            ASSERT_TRUE(db.Open(DbFile(QStringLiteral("Korvanex.mdb"))));
            SheetRows::Create(db);
            SheetRows::AddMessung(db, SheetRows::kSheet, 1, 0.0f, QStringLiteral("li"),
                                  {4.5f, 0, 0, 0, 0}, QStringLiteral("alt"));
            // What the project and the work item need to be stored.
            db.m_db.Execute(QStringLiteral("INSERT INTO Auftraggeber (Auftraggeber_ID, AG1, AG2, AG3) "
                                           "VALUES (0, 'Land', '', '')"));
            db.m_db.Execute(QStringLiteral("INSERT INTO Auftragnehmer (Auftragnehmer_ID, AN1, AN2, AN3) "
                                           "VALUES (0, 'Bau GmbH', '', '')"));
            db.m_db.Execute(QStringLiteral(
                "UPDATE Bauleistung SET Bemerkungen = 'Altbestand', Soll_Deckschicht = 4, "
                "Soll_Abi1 = 5, Soll_Tragschicht = 10, "
                "ZTV_Asphalt_ID = (SELECT min(ZTV_Asphalt_ID) FROM ZTV_Asphalt), "
                "ZTVT_ID = (SELECT min(ZTVT_ID) FROM ZTVT), TPD_ID = (SELECT min(TPD_ID) FROM TPD)"));
            // Sorted before the built-in ones, so its editor opens on it.
            db.m_db.Execute(QStringLiteral(
                "INSERT INTO Gegenpol (Gegenpol_ID, Gegenpol) VALUES (11, 'A-Platte')"));
        }
        ASSERT_TRUE(Start());
        Db().m_nBaumassnahmeID = 1;
        Db().m_nBauleistungID = SheetRows::kWorkItem;
        Db().m_nAufmassblattID = SheetRows::kSheet;
    }

    // The first column of the query's first row in the working copy.
    QString Gespeichert(const char* sql)
    {
        sqlite3_stmt* stmt = nullptr;
        QString text;
        if (sqlite3_prepare_v2(Db().m_db.Handle(), sql, -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return text;
    }

    CViewAufmass2* SheetView()
    {
        m_app->SwitchView(4);
        auto* view = dynamic_cast<CViewAufmass2*>(Frame().GetActiveView());
        EXPECT_NE(view, nullptr);
        return view;
    }

    // The text pasted into the grid cell of the measurement's remark and
    // Enter pressed, then "OK" under the sheet.
    Nachher Gitter(const QString& text)
    {
        CViewAufmass2* view = SheetView();
        CJGridCtrl& grid = view->Grid();
        grid.setFocus();
        grid.SetCurrentCell(kZeile, kBemerkungen);
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget* editor = grid.indexWidget(grid.currentIndex());
        if (!editor) {
            ADD_FAILURE() << "no cell editor";
            return {};
        }
        Einfuegen(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        view->Form().m_pOK->click();
        const bool offen = Frame().GetViewType() == 4;
        return {offen, grid.Model().GetItemText(kZeile, kBemerkungen),
                offen && HatFokus(&grid) && grid.GetCurrentCell() == std::pair{kZeile, kBemerkungen}};
    }

    // The place under the sheet, then "OK".
    Nachher Ort(const QString& text)
    {
        CViewAufmass2* view = SheetView();
        QLineEdit* ort = view->Form().m_pOrt;
        Einfuegen(ort, text);
        view->Form().m_pOK->click();
        return {Frame().GetViewType() == 4, ort->text(), HatFokus(ort)};
    }

    Nachher Projektname(const QString& text)
    {
        CDialogBaumassnahme dialog(Db(), QString::fromUtf8("Baumaßnahme bearbeiten"), 1, &Frame());
        ShowActive(&dialog);
        auto* name = Child<QLineEdit>(&dialog, "editName");
        Einfuegen(name, text);
        return NachOk(dialog, name);
    }

    Nachher Bauleistung(const QString& text)
    {
        CDialogBauleistung dialog(Db(), QStringLiteral("Bauleistung bearbeiten"), SheetRows::kWorkItem,
                                  LeseGemesseneSchichten(Db(), SheetRows::kWorkItem), &Frame());
        ShowActive(&dialog);
        auto* bemerkungen = Child<QPlainTextEdit>(&dialog, "editBemerkungen");
        Einfuegen(bemerkungen, text);
        return NachOk(dialog, bemerkungen);
    }

    Nachher Gegenpol(const QString& text)
    {
        CDialogDbGegenpol dialog(&Frame(), &Db());
        EXPECT_TRUE(dialog.OnInitDialog());
        ShowActive(&dialog);
        auto* gegenpol = Child<QLineEdit>(&dialog, "Gegenpol");
        EXPECT_EQ(gegenpol->text(), QStringLiteral("A-Platte"));
        Einfuegen(gegenpol, text);
        return NachOk(dialog, gegenpol);
    }

    // The remark of the evaluation's point, stored when OK is pressed.
    Nachher Punktbemerkung(const QString& text)
    {
        CAuswertung auswertung;
        auswertung.Calculate(Db());
        CDialogBemerkungen dialog(Db(), auswertung, &Frame());
        ShowActive(&dialog);
        auto* bemerkung = Child<QLineEdit>(&dialog, "bemerkung");
        EXPECT_EQ(bemerkung->text(), QStringLiteral("alt"));
        Einfuegen(bemerkung, text);
        return NachOk(dialog, bemerkung);
    }
};

void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

class TypedTextsInWindowsTest : public TypedTextsTest, public ::testing::WithParamInterface<Fall>
{
};

QString Ablehnung(const Fall& fall)
{
    return QString::fromUtf8(fall.davor)
           + QString::fromUtf8("Das Eingabefeld \"%1\"\nenthält die Zeichen \"Ł\" (U+0141) und \"ź\" "
                               "(U+017A),\ndie die Dateien des Programms (Archiv, CSV) nicht aufnehmen "
                               "können.\n\nBitte ersetzen Sie die Zeichen.")
                 .arg(QString::fromUtf8(fall.feld))
           + QString::fromUtf8(fall.danach);
}

TEST_P(TypedTextsInWindowsTest, ACharacterTheFilesLackIsRefusedNamingTheField)
{
    const Fall& fall = GetParam();
    EXPECT_EQ(Gespeichert(fall.sql), QString::fromUtf8(fall.alt));
    const Nachher nachher = fall.eingeben(*this, kFremd);
    ASSERT_EQ(m_messages.Texts(), QStringList{Ablehnung(fall)});
    EXPECT_EQ(m_messages.Shown().front().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(nachher.offen);
    EXPECT_EQ(nachher.text, kFremd);
    EXPECT_TRUE(nachher.fokus);
    EXPECT_EQ(Gespeichert(fall.sql), QString::fromUtf8(fall.alt));
}

TEST_P(TypedTextsInWindowsTest, EveryCharacterTheFilesHoldIsStoredAsTyped)
{
    const Fall& fall = GetParam();
    const QString text = fall.mehrzeilig ? kMehrzeilig : kEinzeilig;
    const Nachher nachher = fall.eingeben(*this, text);
    EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join(u'|').toStdString();
    EXPECT_FALSE(nachher.offen);
    EXPECT_EQ(Gespeichert(fall.sql), text);
}

const Fall kFaelle[] = {
    {"Projektname", "Name der Baumaßnahme", "", "",
     "SELECT Name FROM Baumassnahme WHERE Baumassnahme_ID = 1", "Ortsumgehung", false,
     [](TypedTextsTest& t, const QString& text) { return t.Projektname(text); }},
    {"Bauleistungsbemerkung", "Bemerkungen", "", "",
     "SELECT Bemerkungen FROM Bauleistung WHERE Bauleistung_ID = 1", "Altbestand", true,
     [](TypedTextsTest& t, const QString& text) { return t.Bauleistung(text); }},
    {"Gitterbemerkung", "Bemerkungen", "Zeile 1 (Station 0 + 000, li): ",
     "\nDas Aufmaßblatt wurde nicht gespeichert.",
     "SELECT Bemerkungen FROM Messung WHERE Aufmassblatt_ID = 1 AND LfdNr = 1", "alt", false,
     [](TypedTextsTest& t, const QString& text) { return t.Gitter(text); }},
    {"Aufmassort", "Ort", "", "", "SELECT Ort FROM Aufmassblatt WHERE Aufmassblatt_ID = 1", "Kiel",
     false, [](TypedTextsTest& t, const QString& text) { return t.Ort(text); }},
    {"Gegenpol", "Gegenpol", "", "", "SELECT Gegenpol FROM Gegenpol WHERE Gegenpol_ID = 11",
     "A-Platte", false, [](TypedTextsTest& t, const QString& text) { return t.Gegenpol(text); }},
    {"Punktbemerkung", "Bemerkungen", "", "",
     "SELECT Bemerkungen FROM Messung WHERE Aufmassblatt_ID = 1 AND LfdNr = 1", "alt", false,
     [](TypedTextsTest& t, const QString& text) { return t.Punktbemerkung(text); }},
};

// Every form that checks its texts names each of its fields, so that a
// refusal says which one it means; no two of a form share a name.
TEST_F(TypedTextsTest, EveryFieldAFormChecksHasANameOfItsOwn)
{
    CDb& db = Db();
    QWidget* parent = &Frame();
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = SheetRows::kWorkItem;
    ASSERT_TRUE(db.GetBauleistung(bauleistung));
    CAuswertung auswertung;
    auswertung.Calculate(db);
    CAusgleich ausgleich;
    auswertung.ComputeAusgleich(ausgleich);
    // By hand every figure and remark of the compensation is a field.
    CBauleistung vonHand = bauleistung;
    vonHand.autom_Berechnung = false;
    using Form = std::unique_ptr<QWidget>;
    const std::pair<const char*, std::function<Form()>> formen[] = {
        {"Baumassnahme", [&] { return Form(new CDialogBaumassnahme(db, QString(), 1, parent)); }},
        {"Voreinstellungen", [&] { return Form(new CDialogStandard(db, DbFolder(), parent)); }},
        {"Bauleistung", [&] {
             return Form(new CDialogBauleistung(db, QString(), SheetRows::kWorkItem,
                                                LeseGemesseneSchichten(db, SheetRows::kWorkItem), parent));
         }},
        {"Objekt", [&] {
             return Form(new CDialogBauleistungObjekt(db, QString(), -1, false, true,
                                                      QStringLiteral("li ; mi ; re"), parent));
         }},
        {"WeitereEinstellungen",
         [&] { return Form(new CDialogBauleistungWeitereEinstellungen(db, bauleistung, parent)); }},
        {"AbrBereich",
         [&] { return Form(new CDialogAbrBereichBearbeiten(db, auswertung, -1, QString(), parent)); }},
        {"Ausgleich", [&] { return Form(new CDialogAusgleich(db, ausgleich, vonHand, parent)); }},
        {"OrtDatum", [&] { return Form(new CDialogAuswertung(db, QStringLiteral("Kiel"), 0, parent)); }},
        {"Bemerkungen", [&] { return Form(new CDialogBemerkungen(db, auswertung, parent)); }},
        {"Umbenennen", [&] { return Form(new CDialogBMUmbenennen(parent)); }},
    };
    const auto expectNamed = [](QWidget& form) {
        QSet<QString> namen;
        for (QWidget* feld : Textfelder(form)) {
            const QString name = Feldname(*feld);
            EXPECT_FALSE(name.isEmpty()) << feld->objectName().toStdString();
            EXPECT_FALSE(namen.contains(name)) << name.toStdString();
            namen.insert(name);
        }
    };
    for (const auto& [name, make] : formen) {
        SCOPED_TRACE(name);
        const Form form = make();
        expectNamed(*form);
    }
    SCOPED_TRACE("Aufmassblatt");
    m_app->SwitchView(4);
    auto* view = dynamic_cast<CViewAufmass2*>(Frame().GetActiveView());
    ASSERT_NE(view, nullptr);
    // Station, date, place and remarks, the calibration date as well.
    EXPECT_EQ(Textfelder(*view->Form().m_pForm).size(), 6u);
    expectNamed(*view->Form().m_pForm);
}

INSTANTIATE_TEST_SUITE_P(Fenster, TypedTextsInWindowsTest, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
