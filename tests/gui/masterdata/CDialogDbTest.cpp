// The master-data editors on the screen: titles and fields, the tab order of
// read-only fields, Enter and Esc, the edit limit, the usage texts and a
// write-back that fails.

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

#include "core/db/CDb.h"
#include "support/ScriptedMessages.h"
#include "support/TableDump.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Gives each test its own database file, opened in SetUp. m_messages records the texts of message
// boxes and answers them from a script, so no box blocks a test.
class CDialogDbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.Open(m_file.Path()));
        // Every test starts with an empty QSNr table, and a cleared modified flag so that only the
        // editor's own writes set it.
        Sql("DELETE FROM QSNr");
        m_db.m_bModified = false;
    }
    // Runs raw SQL on the inner connection; its result is not checked.
    void Sql(const char* sql) { m_db.m_db.Execute(QString::fromUtf8(sql)); }
    QString Dump(const char* table, const char* id)
    {
        // One line per row, fields as "name=value" joined by ';' (e.g. "Ort=Kiel;Ort_ID=1"),
        // ordered by the given ID column; before and after dumps prove whether anything was
        // written.
        return DumpTable(m_db.m_db, QLatin1String(table), QLatin1String(id)).join(u'\n');
    }

    // Opens the editor as the main frame does, but without waiting.
    template <class Editor> std::unique_ptr<Editor> Show()
    {
        auto editor = std::make_unique<Editor>(nullptr, &m_db);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
        // void.
        EXPECT_TRUE(editor->OnInitDialog());
        editor->show();
        // The window must be active before key clicks and focus checks, or they would go nowhere.
        QApplication::setActiveWindow(editor.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return editor;
    }

    static QLineEdit* Edit(QWidget& dialog, const char* name)
    {
        auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(name));
        // A missing field records a failure naming it, but the test goes on with null.
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    static QPushButton* Button(QWidget& dialog, const char* name)
    {
        // Returns null without a failure; callers check the result themselves.
        return dialog.findChild<QPushButton*>(QLatin1String(name));
    }

    TestDatabase m_file;
    ScriptedMessages m_messages;
    CDb m_db;
};

// One row of the table-driven test: a factory for the editor, its expected title as UTF-8, and the
// object names of its line edits.
struct EditorCase
{
    std::function<std::unique_ptr<CDialogDb>(CDb&)> make;
    const char* title;
    std::vector<const char*> fields;
};

// Wraps each editor type in a factory returning the common CDialogDb base, so one array can hold
// all editors.
template <class Editor> std::function<std::unique_ptr<CDialogDb>(CDb&)> Make()
{
    return [](CDb& db) { return std::make_unique<Editor>(nullptr, &db); };
}

TEST_F(CDialogDbTest, EveryEditorShowsItsTitleFieldsAndButtons)
{
    const EditorCase cases[] = {
        {Make<CDialogDbAg>(), "Auftraggeber bearbeiten", {"AG1", "AG2", "AG3"}},
        {Make<CDialogDbAn>(), "Auftragnehmer bearbeiten", {"AN1", "AN2", "AN3"}},
        {Make<CDialogDbGeraetetyp>(), "Gegerätetypen bearbeiten",
         {"Geraetetyp", "Geraetename", "Lastcalib"}},
        {Make<CDialogDbGegenpol>(), "Gegenpol bearbeiten", {"Gegenpol"}},
        {Make<DialogDbMessmethode>(), "Messmethoden bearbeiten", {"Messmethode"}},
        {Make<CDialogDbLZA>(), "\"Lage zur Achse\" Typen bearbeiten", {"LZA"}},
        {Make<CDialogDbOrt>(), "Ortsbezeichnungen für Aufmaßblätter bearbeiten", {"Ort"}},
        {Make<CDialogDbQSNr>(), "Qualitätssicherungs-Nummern bearbeiten", {"QSNr"}},
        {Make<CDialogDbTPD>(), "TPD", {"Vorschrift", "Fassung"}},
        {Make<CDialogDbZTVT>(), "ZTVT", {"Vorschrift", "Fassung", "ED_ATS", "AD_ATS"}},
        {Make<CDialogDbZTVA>(), "ZTV-Asphalt und ZTV LW 16 (Richtlinie für den Bau Ländlicher Wege)",
         {"Vorschrift", "Fassung", "ED_DE", "ED_PA", "AD_GR_PA", "AD_KL_DE3", "vergueteter_ME"}},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<CDialogDb> editor = c.make(m_db);
        // OnInitDialog alone, without show, already sets the title, fields and buttons.
        ASSERT_TRUE(editor->OnInitDialog());
        EXPECT_EQ(editor->windowTitle(), QString::fromUtf8(c.title));
        for (const char* field : c.fields)
            Edit(*editor, field);
        for (const char* name : {"neu", "loeschen", "ok", "abbrechen"})
            EXPECT_NE(Button(*editor, name), nullptr) << name;
        for (const char* name : {"erster", "voriger", "naechster", "letzter"})
            EXPECT_FALSE(editor->findChild<QToolButton*>(QLatin1String(name))->icon().isNull());
        // OK is the default button, so Enter in a field accepts the dialog.
        EXPECT_TRUE(Button(*editor, "ok")->isDefault());
        // An empty table: nowhere to page; only the row the row-append
        // editors open on can be deleted.
        EXPECT_EQ(Button(*editor, "loeschen")->isEnabled(), editor->Model()->CurrentRow() != nullptr);
        // With no rows there is nothing after the current one, so "naechster" is disabled in every
        // editor.
        EXPECT_FALSE(editor->findChild<QToolButton*>(QStringLiteral("naechster"))->isEnabled());
    }
    CDialogDbAg ag(nullptr, &m_db);
    // A caption set before OnInitDialog replaces the editor's built-in title.
    ag.m_strCaption = QStringLiteral("Andere");
    ASSERT_TRUE(ag.OnInitDialog());
    EXPECT_EQ(ag.windowTitle(), "Andere");
}

TEST_F(CDialogDbTest, TheQSNumberEditorIsWideEnoughForItsWholeTitle)
{
    auto editor = Show<CDialogDbQSNr>();
    QFont fett = editor->font();
    fett.setBold(true);
    const QFontMetrics metrik(fett);
    // The bold title and room for a title bar's icon and three buttons.
    EXPECT_GE(editor->width(), metrik.horizontalAdvance(editor->windowTitle()) + 4 * metrik.height());
    // The whole frame must still fit into a width of 1366 pixels.
    EXPECT_LE(editor->frameGeometry().width(), 1366);
}

TEST_F(CDialogDbTest, TabSkipsTheReadOnlyFieldsOfABuiltInZtvaRow)
{
    // Row 0 has eigene_Def 0 and row 1 has eigene_Def 1; the editor opens on row 0, whose fields
    // are read-only.
    Sql("INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, Fassung, eigene_Def, ED_DE, "
        "AD_KL_DE, def_ZTVT_ID) VALUES (0, 'ZTV Asphalt', '07', 0, 12, 10, -1), "
        "(1, 'Eigen', '1', 1, 12, 10, -1)");
    auto editor = Show<CDialogDbZTVA>();
    // Values are shown with one decimal, as "12.0".
    EXPECT_TRUE(Edit(*editor, "ED_DE")->isReadOnly());
    EXPECT_EQ(Edit(*editor, "ED_DE")->text(), "12.0");
    EXPECT_EQ(Edit(*editor, "ED_PA")->text(), "15.0");
    EXPECT_EQ(Edit(*editor, "AD_GR_PA")->text(), "10.0");
    Button(*editor, "ok")->setFocus();
    // Starting from OK, none of 40 Tab presses may land in a QLineEdit: all fields of the row
    // opened first are skipped.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // ASSERT stops at the first field reached and names it.
        ASSERT_EQ(edit, nullptr) << "Tab stopped in " << QApplication::focusWidget()->objectName().toStdString();
    }

    // An own definition is typed into; only the constant cells are skipped,
    // which no row can change.
    QTest::mouseClick(editor->findChild<QToolButton*>(QStringLiteral("naechster")), Qt::LeftButton);
    // Row 1 has eigene_Def 1, so its fields take input.
    EXPECT_FALSE(Edit(*editor, "ED_DE")->isReadOnly());
    Edit(*editor, "Vorschrift")->setFocus();
    QStringList stops;
    // Records where focus sits before each of 24 Tab presses, starting in Vorschrift.
    for (int i = 0; i < 24; ++i) {
        stops << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The first eight stops fix the tab order through the leading fields.
    EXPECT_EQ(stops.mid(0, 8).join(u','),
              "Vorschrift,Fassung,ED_DEBIATS,ED_DEATS,ED_DEBI,ED_DE,ED_TDS,AD_GR_DEBIATS");
    for (const char* constant : {"ED_PA", "AD_GR_PA", "AD_TDS_NurTS2", "AD_KL_PA"})
        EXPECT_FALSE(stops.contains(QLatin1String(constant))) << constant;
    EXPECT_TRUE(stops.contains(QStringLiteral("AD_GR_TDS")));
    EXPECT_TRUE(Edit(*editor, "AD_GR_PA")->isReadOnly());
    // The field named "leer" is never a tab stop either.
    EXPECT_FALSE(stops.contains(QStringLiteral("leer")));
}

TEST_F(CDialogDbTest, AZtvaPercentageOf101IsRefusedByNameAndNothingIsWritten)
{
    Sql("INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, Fassung, eigene_Def, ED_DE, "
        "AD_KL_DE, def_ZTVT_ID) VALUES (0, 'Eigen', '1', 1, 12, 10, -1)");
    const QString before = Dump("ZTV_Asphalt", "ZTV_Asphalt_ID");
    auto editor = Show<CDialogDbZTVA>();
    QLineEdit* cell = Edit(*editor, "AD_KL_DE");
    cell->setFocus();
    // Selecting all first makes the typed text replace the cell's content.
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("101"));
    QTest::mouseClick(Button(*editor, "ok"), Qt::LeftButton);
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Der Wert im Eingabefeld \"Arithm. Mittel bei kleinen "
                                            "Baulosen, Deck\" muss zwischen 0 und 100 % sein!\n")});
    // The refusal keeps the editor open, the typed text in place and focus in the cell, so it can
    // be corrected.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(cell->text(), "101");
    EXPECT_TRUE(cell->hasFocus());
    EXPECT_EQ(Dump("ZTV_Asphalt", "ZTV_Asphalt_ID"), before);
    // Corrected, it is written.
    cell->selectAll();
    // 100 is the upper bound and is accepted: the dialog closes with Accepted and the value is
    // written.
    QTest::keyClicks(cell, QStringLiteral("100"));
    QTest::mouseClick(Button(*editor, "ok"), Qt::LeftButton);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(Dump("ZTV_Asphalt", "ZTV_Asphalt_ID").contains(QStringLiteral("AD_KL_DE=100")));
}

TEST_F(CDialogDbTest, ZtvtValuesOutsideTheirRangesAreRefusedByNameAndNothingIsWritten)
{
    Sql("INSERT INTO ZTVT (ZTVT_ID, Vorschrift, Fassung, eigene_Def, ED_ATS, AD_ATS) "
        "VALUES (0, 'Eigen', '1', 1, 1.5, 10)");
    const QString before = Dump("ZTVT", "ZTVT_ID");
    const struct
    {
        const char* cell;
        const char* typed;
        const char* meldung;
    } cases[] = {
        {"AD_ATS", "150", "Der Wert im Eingabefeld \"Arithm. Mittel der Einbaudicke\" muss zwischen 0 und 100 % sein!\n"},
        {"AD_ATS", "-5", "Der Wert im Eingabefeld \"Arithm. Mittel der Einbaudicke\" muss zwischen 0 und 100 % sein!\n"},
        {"ED_ATS", "-5", "Der Wert im Eingabefeld \"Einzelwerte der Einbaudicke\" muss mindestens 0 und kleiner "
                         "als 1.000 cm sein!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared so each case sees only its own message.
        m_messages.Clear();
        auto editor = Show<CDialogDbZTVT>();
        QLineEdit* cell = Edit(*editor, c.cell);
        cell->setFocus();
        cell->selectAll();
        QTest::keyClicks(cell, QString::fromLatin1(c.typed));
        QTest::mouseClick(Button(*editor, "ok"), Qt::LeftButton);
        EXPECT_EQ(m_messages.Texts(), QStringList{QString::fromUtf8(c.meldung)});
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(cell->text(), QString::fromLatin1(c.typed)) << "shown as typed, not as empty";
        EXPECT_EQ(Dump("ZTVT", "ZTVT_ID"), before);
        // Closes this case's editor before the next one is shown on the same database.
        editor->reject();
    }
}

// Rows an older version stored as 1.15 and 1.2 show the same figures: the
// editor steps over both and closes with OK.
TEST_F(CDialogDbTest, RowsEqualAsShownAreSteppedOverAndOkCloses)
{
    Sql("INSERT INTO ZTVT (ZTVT_ID, Vorschrift, Fassung, eigene_Def, ED_ATS, AD_ATS) "
        "VALUES (0, 'Eigen', '1', 1, 1.15, 10.45), (1, 'Eigen', '1', 1, 1.2, 10.5)");
    const QString before = Dump("ZTVT", "ZTVT_ID");
    auto editor = Show<CDialogDbZTVT>();
    const auto nav = [&](const char* name) { return editor->findChild<QToolButton*>(QLatin1String(name)); };
    // The first row is stored as 1.15 but shown as "1.2", the same text as the second row.
    EXPECT_EQ(Edit(*editor, "ED_ATS")->text(), QStringLiteral("1.2"));
    QTest::mouseClick(nav("naechster"), Qt::LeftButton);
    // Stepping between rows equal as shown is not refused as a duplicate: the editor reaches the
    // second row.
    EXPECT_FALSE(nav("naechster")->isEnabled()) << "on the second row";
    EXPECT_EQ(Edit(*editor, "ED_ATS")->text(), QStringLiteral("1.2"));
    EXPECT_EQ(Edit(*editor, "AD_ATS")->text(), QStringLiteral("10.5"));
    QTest::mouseClick(nav("voriger"), Qt::LeftButton);
    EXPECT_FALSE(nav("voriger")->isEnabled()) << "back on the first row";
    QTest::mouseClick(Button(*editor, "ok"), Qt::LeftButton);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    // Showing and leaving the rounded text writes nothing back: 1.15 and 10.45 stay in the table.
    EXPECT_EQ(Dump("ZTVT", "ZTVT_ID"), before);
}

// "Bremen" over "Hamburg", "Hamburg" over "Berlin", "Hamburg" back over
// "Bremen": two rows "Hamburg" are refused, on the arrows and on OK.
TEST_F(CDialogDbTest, ACrosswiseRenameIsRefusedAsADuplicate)
{
    Sql("INSERT INTO Ort (Ort_ID, Ort) VALUES (0, 'Berlin'), (1, 'Hamburg')");
    const QString before = Dump("Ort", "Ort_ID");
    auto editor = Show<CDialogDbOrt>();
    const auto nav = [&](const char* name) { return editor->findChild<QToolButton*>(QLatin1String(name)); };
    QLineEdit* ort = Edit(*editor, "Ort");
    const auto type = [&](const char* text) {
        ort->setFocus();
        ort->selectAll();
        QTest::keyClicks(ort, QString::fromUtf8(text));
    };
    // Trace: row 1 "Hamburg" becomes "Bremen"; row 0 "Berlin" becomes "Hamburg", which is allowed
    // while row 1 reads "Bremen"; row 1 then becomes "Hamburg" as well.
    QTest::mouseClick(nav("naechster"), Qt::LeftButton);
    type("Bremen");
    QTest::mouseClick(nav("voriger"), Qt::LeftButton);
    type("Hamburg");
    QTest::mouseClick(nav("naechster"), Qt::LeftButton);
    ASSERT_EQ(ort->text(), "Bremen");
    type("Hamburg");
    // Leaving row 1 now would leave two rows "Hamburg", so the move is refused with a message.
    QTest::mouseClick(nav("voriger"), Qt::LeftButton);
    EXPECT_EQ(m_messages.Texts(), QStringList{"Dieser Eintrag ist bereits in der Datenbank vorhanden!\n"});
    EXPECT_FALSE(nav("naechster")->isEnabled()) << "still on the second row";
    QTest::mouseClick(Button(*editor, "ok"), Qt::LeftButton);
    // OK is refused too, which adds a second message and keeps the editor open.
    EXPECT_EQ(m_messages.Texts().size(), 2);
    EXPECT_TRUE(editor->isVisible());
    editor->reject();
    // After reject, none of the three renames is stored.
    EXPECT_EQ(Dump("Ort", "Ort_ID"), before);
}

TEST_F(CDialogDbTest, EnterInTheNewSlotStoresTheTypedText)
{
    auto editor = Show<CDialogDbOrt>();
    QLineEdit* ort = Edit(*editor, "Ort");
    // On an empty Ort table the editor opens in the new slot with focus in the field.
    EXPECT_TRUE(ort->hasFocus());
    QTest::keyClicks(ort, QStringLiteral("Kiel"));
    // Return triggers the default OK button, which stores the typed row and closes.
    QTest::keyClick(ort, Qt::Key_Return);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_FALSE(editor->isVisible());
    // The defaults name place 0, which no row has: the new place takes 1.
    EXPECT_EQ(Dump("Ort", "Ort_ID"), "Ort=Kiel;Ort_ID=1");
    // A stored change sets the database's modified flag.
    EXPECT_TRUE(m_db.m_bModified);
}

TEST_F(CDialogDbTest, AThirtySixthCharacterIsRefused)
{
    auto editor = Show<CDialogDbAg>();
    QLineEdit* name = Edit(*editor, "AG1");
    QTest::keyClicks(name, QString(36, QLatin1Char('x')));
    // The field holds at most 35 characters; the 36th keystroke is dropped.
    EXPECT_EQ(name->text().size(), 35);
}

TEST_F(CDialogDbTest, TextsTheEditsCannotHoldAreKeptUntilTyped)
{
    // The stored type name is longer than 35 characters, and the Info text holds a CRLF line
    // break.
    Sql("INSERT INTO Geraetetyp VALUES ('Ein Gerätetyp mit einem sehr langen Namen', 0, 'T2', '', "
        "'Zeile 1\r\nZeile 2')");
    const QString before = Dump("Geraetetyp", "Geraetetyp_ID");
    auto editor = Show<CDialogDbGeraetetyp>();
    // The field shows only the first 35 characters.
    EXPECT_EQ(Edit(*editor, "Geraetetyp")->text().size(), 35);
    Edit(*editor, "Geraetename")->setFocus();
    editor->findChild<QPlainTextEdit*>(QStringLiteral("Info"))->setFocus();
    // Focus passes through both fields without typing; OK then must not write back the shortened
    // name or change the line break.
    QTest::mouseClick(Button(*editor, "ok"), Qt::LeftButton);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(Dump("Geraetetyp", "Geraetetyp_ID"), before);
    // Nothing written, so the modified flag stays cleared.
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_F(CDialogDbTest, AClientUsedOnlyByAProjectIsShownAndLocked)
{
    Sql("INSERT INTO Auftraggeber VALUES (0, 'Stadt Kiel', '', '')");
    // Project 1 refers to client 0, which no other table uses here.
    Sql("INSERT INTO Baumassnahme (Baumassnahme_ID, Name, Auftraggeber_ID) VALUES (1, 'Ostring', 0)");
    auto editor = Show<CDialogDbAg>();
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("verwendungLabel"))->text(),
              "Wird u. a. verwendet in Baumaßnahme:");
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("verwendungText"))->text(), "Ostring");
    for (const char* field : {"AG1", "AG2", "AG3"})
        EXPECT_FALSE(Edit(*editor, field)->isEnabled());
    // A client in use can be neither edited nor deleted.
    EXPECT_FALSE(Button(*editor, "loeschen")->isEnabled());
}

TEST_F(CDialogDbTest, EscapeWritesNothing)
{
    Sql("INSERT INTO Gegenpol VALUES ('Platte', 0), ('AL 30x50', 1)");
    const QString before = Dump("Gegenpol", "Gegenpol_ID");
    auto editor = Show<CDialogDbGegenpol>();
    // The built-in counter-pole comes first and is locked.
    EXPECT_FALSE(Edit(*editor, "Gegenpol")->isEnabled());
    QTest::mouseClick(editor->findChild<QToolButton*>(QStringLiteral("naechster")), Qt::LeftButton);
    QLineEdit* name = Edit(*editor, "Gegenpol");
    ASSERT_TRUE(name->isEnabled());
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Anders"));
    // Escape sent to the dialog rejects it and drops the rename typed into row 1.
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(Dump("Gegenpol", "Gegenpol_ID"), before);
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_F(CDialogDbTest, NewPutsTheFocusIntoTheFieldAndDisablesDelete)
{
    Sql("INSERT INTO QSNr VALUES (0, 'QS-1')");
    auto editor = Show<CDialogDbQSNr>();
    // With one stored row, Delete is enabled on it.
    EXPECT_TRUE(Button(*editor, "loeschen")->isEnabled());
    QTest::mouseClick(Button(*editor, "neu"), Qt::LeftButton);
    EXPECT_TRUE(Edit(*editor, "QSNr")->hasFocus());
    EXPECT_EQ(Edit(*editor, "QSNr")->text(), "");
    // Delete is disabled in the empty new slot, and "voriger" leads back to row 0.
    EXPECT_FALSE(Button(*editor, "loeschen")->isEnabled());
    EXPECT_TRUE(editor->findChild<QToolButton*>(QStringLiteral("voriger"))->isEnabled());
    // A duplicate typed into the new slot keeps the editor there.
    QTest::keyClicks(Edit(*editor, "QSNr"), QStringLiteral("QS-1"));
    QTest::mouseClick(editor->findChild<QToolButton*>(QStringLiteral("erster")), Qt::LeftButton);
    EXPECT_EQ(m_messages.Texts(), QStringList{"Dieser Eintrag ist bereits in der Datenbank vorhanden!\n"});
    // The duplicate "QS-1" blocks the move to the first row; the editor stays at index 1, the new
    // slot after row 0.
    EXPECT_EQ(editor->Model()->GetCurrent(), 1);
}

TEST_F(CDialogDbTest, ARowTheNewSlotAppendedCanBeDeletedAgain)
{
    // Text typed into the new slot becomes a row as soon as the field is
    // left; when that row is refused as a duplicate, Delete must take it
    // back, or the editor can only be cancelled with all its other changes.
    Sql("INSERT INTO Gegenpol VALUES (' ', 0), ('Platte 40', 2)");
    const QString before = Dump("Gegenpol", "Gegenpol_ID");
    auto editor = Show<CDialogDbGegenpol>();
    QTest::mouseClick(Button(*editor, "neu"), Qt::LeftButton);
    QTest::keyClicks(Edit(*editor, "Gegenpol"), QStringLiteral("Platte 40"));
    QTest::mouseClick(Button(*editor, "ok"), Qt::LeftButton);
    EXPECT_EQ(m_messages.Texts(), QStringList{"Dieser Eintrag ist bereits in der Datenbank vorhanden!\n"});
    ASSERT_TRUE(editor->isVisible());
    // The refused new row is still a row, so Delete stays enabled for it.
    ASSERT_TRUE(Button(*editor, "loeschen")->isEnabled());
    // Answers the delete confirmation with Yes.
    m_messages.Answer(MsgAnswer::Yes);
    QTest::mouseClick(Button(*editor, "loeschen"), Qt::LeftButton);
    QTest::mouseClick(Button(*editor, "ok"), Qt::LeftButton);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    // With the appended row deleted, OK accepts and the table is unchanged.
    EXPECT_EQ(Dump("Gegenpol", "Gegenpol_ID"), before);
}

// "Neu" in the editors whose entries may be blank: the field starts empty
// with "<leer>" only as its hint, and what is clicked into and typed there
// is stored exactly. A stored blank entry looks the same and stays as it is.
TEST_F(CDialogDbTest, ANewRowStartsEmptyAndStoresExactlyWhatIsTyped)
{
    const struct
    {
        std::function<std::unique_ptr<CDialogDb>(CDb&)> make;
        const char* table;
        const char* id;
        const char* insert;
    } cases[] = {
        {Make<CDialogDbGeraetetyp>(), "Geraetetyp", "Geraetetyp_ID",
         "INSERT INTO Geraetetyp VALUES (' ', 0, 'T2', '', '')"},
        {Make<CDialogDbGegenpol>(), "Gegenpol", "Gegenpol_ID", "INSERT INTO Gegenpol VALUES (' ', 0)"},
        {Make<DialogDbMessmethode>(), "Messmethode", "Messmethode_ID",
         "INSERT INTO Messmethode VALUES (' ', 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Each editor's table is emptied and given one blank entry, " " with ID 0.
        Sql((std::string("DELETE FROM ") + c.table).c_str());
        Sql(c.insert);
        const QString blank = Dump(c.table, c.id);
        std::unique_ptr<CDialogDb> editor = c.make(m_db);
        ASSERT_TRUE(editor->OnInitDialog());
        editor->show();
        QApplication::setActiveWindow(editor.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        QLineEdit* field = Edit(*editor, c.table);
        // The stored blank is shown as an empty field, with "<leer>" only as its placeholder, not
        // as text.
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(field->placeholderText(), "<leer>");
        QTest::mouseClick(Button(*editor, "neu"), Qt::LeftButton);
        // "Neu" opens an empty field as well, carrying the same placeholder.
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(field->placeholderText(), "<leer>");
        QTest::mouseClick(field, Qt::LeftButton);
        // Typed key by key; QTest's own typing knows ASCII only.
        for (QChar c : QString::fromUtf8("Wirbelstrom-Messgerät"))
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::mouseClick(Button(*editor, "ok"), Qt::LeftButton);
        EXPECT_EQ(editor->result(), QDialog::Accepted);
        EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join('|').toStdString();
        const QString stored = Dump(c.table, c.id);
        // The blank row comes first and unchanged, followed by the new row with the exact text; a
        // single newline means exactly two rows.
        EXPECT_TRUE(stored.startsWith(blank + u'\n')) << stored.toStdString();
        EXPECT_TRUE(stored.contains(QString::fromUtf8("=Wirbelstrom-Messgerät;")))
            << stored.toStdString();
        EXPECT_EQ(stored.count(u'\n'), 1);
    }
}

// The paging buttons are enabled exactly where they can move, in both
// editor styles.
TEST_F(CDialogDbTest, PagingButtonsAreEnabledExactlyWhereTheyCanMove)
{
    const struct
    {
        std::function<std::unique_ptr<CDialogDb>(CDb&)> make;
        const char* rows;
    } cases[] = {
        {Make<CDialogDbOrt>(), "DELETE FROM Ort; INSERT INTO Ort VALUES ('A', 0)"},
        {Make<CDialogDbOrt>(), "DELETE FROM Ort; INSERT INTO Ort VALUES ('A', 0), ('B', 1), ('C', 2)"},
        {Make<CDialogDbAg>(), "INSERT INTO Auftraggeber VALUES (0, 'A', '', '')"},
        {Make<CDialogDbAg>(),
         "DELETE FROM Auftraggeber; INSERT INTO Auftraggeber VALUES (0, 'A', '', ''), (1, 'B', '', ''), "
         "(2, 'C', '', '')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        for (const QString& statement : QString::fromUtf8(c.rows).split(u';'))
            m_db.m_db.Execute(statement);
        std::unique_ptr<CDialogDb> editor = c.make(m_db);
        ASSERT_TRUE(editor->OnInitDialog());
        editor->show();
        auto button = [&](const char* name) {
            return editor->findChild<QToolButton*>(QLatin1String(name));
        };
        // Which of first, previous, next, last are enabled.
        auto enabled = [&] {
            QString state;
            for (const char* name : {"erster", "voriger", "naechster", "letzter"})
                state += button(name)->isEnabled() ? u'1' : u'0';
            return state;
        };
        const int last = editor->Model()->GetLastIndex();
        // The editor opens on row 0: with one row no button is enabled, with three only
        // "naechster" and "letzter" are.
        EXPECT_EQ(enabled(), last == 0 ? "0000" : "0011");
        // Trace with three rows (last = 2): next 0→1 "1111", last 1→2 "1100", previous 2→1 "1111",
        // first 1→0 "0011". With one row every click is disabled and stays at "0000".
        for (const char* name : {"naechster", "letzter", "voriger", "erster"}) {
            const int before = editor->Model()->GetCurrent();
            const bool could = button(name)->isEnabled();
            QTest::mouseClick(button(name), Qt::LeftButton);
            // A click moves exactly when the button was enabled.
            EXPECT_EQ(editor->Model()->GetCurrent() != before, could) << name;
            const int now = editor->Model()->GetCurrent();
            EXPECT_EQ(enabled(), QString(now > 0 ? "11" : "00") + (now < last ? "11" : "00"))
                << name << " at " << now;
        }
        EXPECT_TRUE(m_messages.Texts().isEmpty());
        // Each case closes its editor before the next case changes the table.
        editor->reject();
    }
}

TEST_F(CDialogDbTest, AFailedWriteBackKeepsTheDialogOpenWithItsRows)
{
    Sql("INSERT INTO Auftragnehmer VALUES (0, 'A', '', ''), (1, 'B', '', ''), (2, 'C', '', '')");
    // The trigger aborts every insert into Auftragnehmer with the text "disk full", so the
    // write-back that stores the new row fails.
    Sql("CREATE TRIGGER fail_add BEFORE INSERT ON Auftragnehmer "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QString before = Dump("Auftragnehmer", "Auftragnehmer_ID");
    auto editor = Show<CDialogDbAn>();
    QLineEdit* name = Edit(*editor, "AN1");
    name->setFocus();
    name->selectAll();
    // Row 0 is renamed and then a new row "D" is added; Return starts the write-back of both
    // changes.
    QTest::keyClicks(name, QStringLiteral("A neu"));
    QTest::mouseClick(Button(*editor, "neu"), Qt::LeftButton);
    QTest::keyClicks(Edit(*editor, "AN1"), QStringLiteral("D"));
    QTest::keyClick(Edit(*editor, "AN1"), Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    // Exactly one message is shown, and it carries the database's error text.
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_TRUE(m_messages.Shown()[0].text.contains(QStringLiteral("disk full")));
    // The rename of row 0 is not in the table either, and the modified flag stays cleared.
    EXPECT_EQ(Dump("Auftragnehmer", "Auftragnehmer_ID"), before);
    EXPECT_FALSE(m_db.m_bModified);
    // The editor keeps all four rows as edited, so the user can retry or cancel.
    ASSERT_EQ(editor->Model()->Zeilen().size(), 4u);
    EXPECT_EQ(editor->Model()->Zeilen()[0].texte[0], "A neu");
    EXPECT_EQ(Edit(*editor, "AN1")->text(), "D");
}

} // namespace
