/*
 * Tests the dialog that creates or edits one object of a work item: its name, its start and end
 * station, whether measured values are taken, and a scheme of positions to the axis. The scheme is
 * checked against the work item's scheme kSchema. SetUp appends two objects at 2-3 km and 3-4 km
 * to the database's object list. Open builds the dialog from a title, the object's running number
 * (-1 for new), the profile-number flag and kSchema. The tests type into fields and leave them so
 * the checks run, press OK, and read the list back with GetObjektAt or FindObjekt.
 */
#include "core/workitem/DialogFixture.h"
#include "gui/dialogs/DialogTestSupport.h"

#include "gui/workitem/CDialogBauleistungObjekt.h"
#include "core/model/CBLObjekt.h"

#include <QRadioButton>

namespace {

// This is the work item's scheme. Each object scheme entry must be one of its entries, and a new
// object or a switch back to measured values takes it over as text.
const QString kSchema = QStringLiteral("li ; mi ; re");

class CDialogBauleistungObjektTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The two objects are named bei 2 and bei 3, each runs from start to start + 1 km, and
        // both are measured with scheme li ; re.
        for (float start : {2.0f, 3.0f}) {
            CBLObjekt o;
            o.Name = QStringLiteral("bei %1").arg(start);
            o.Station_Anfang = start;
            o.Station_Ende = start + 1;
            o.Messwerte_erfassen = true;
            o.LZA = QStringLiteral("li ; re");
            m_db.AppendObjekt(o);
        }
    }

    // The title follows lfdNr (new for -1, change otherwise). profilNr switches the station fields
    // to whole profile numbers.
    std::unique_ptr<CDialogBauleistungObjekt> Open(int lfdNr, bool profilNr = false)
    {
        auto dialog = std::make_unique<CDialogBauleistungObjekt>(
            m_db, lfdNr < 0 ? QStringLiteral("Neues Objekt") : QString::fromUtf8("Objekt ändern"),
            lfdNr, profilNr, true, kSchema);
        ShowActive(dialog.get());
        return dialog;
    }
};

TEST_F(CDialogBauleistungObjektTest, NewObjectNeedsTheChoiceAndBecomesFirstByStation)
{
    auto dialog = Open(-1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Neues Objekt"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editLZA")->text(), kSchema);
    // A new object starts with neither choice made.
    EXPECT_FALSE(Child<QRadioButton>(dialog.get(), "radioJa")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(dialog.get(), "radioNein")->isChecked());
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editName"), QStringLiteral("Vorn"));
    // Stations use plus notation here: 1+50 shows as 1 + 050, that is 1 km 50 m.
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editAnfang"), QStringLiteral("1+50"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editAnfang")->text(), QStringLiteral("1 + 050"));
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editEnde"), QStringLiteral("2"));
    // OK without the measured-values choice is refused, and nothing is added.
    Click(dialog.get(), "ok");
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Sie müssen wählen, ob Messwerte erfasst werden sollen\n"
                                            "oder nicht!\n")});
    EXPECT_EQ(m_db.GetObjektCount(), 2);
    Child<QRadioButton>(dialog.get(), "radioJa")->click();
    // Once the choice is made, the object at 1.05 km sorts before those at 2 and 3 km. It takes
    // running number 1, and the former first object moves to 2.
    Click(dialog.get(), "ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(m_db.GetObjektCount(), 3);
    CBLObjekt first;
    m_db.GetObjektAt(0, first);
    EXPECT_EQ(first.Name, QStringLiteral("Vorn"));
    EXPECT_EQ(first.LfdNr, 1);
    EXPECT_EQ(first.Station_Anfang, 1.05f);
    EXPECT_EQ(first.LZA, kSchema);
    CBLObjekt second;
    m_db.GetObjektAt(1, second);
    EXPECT_EQ(second.LfdNr, 2);
    EXPECT_EQ(second.Name, QStringLiteral("bei 2"));
}

// One rule for a name that must be given: blanks alone are no name.
TEST_F(CDialogBauleistungObjektTest, NameOfBlanksOnlyIsRefusedLikeAnEmptyOne)
{
    // Each case gives the name put in and whether OK takes it. Tab and no-break space count as
    // blanks, and a name with blanks around text is stored untrimmed.
    const struct
    {
        QString name;
        bool genommen;
    } faelle[] = {
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("\t\u00a0"), false},
        {QStringLiteral(" Brücke "), true},
    };
    for (const auto& f : faelle) {
        m_messages.Clear();
        // Each case opens object 1 afresh, so a refused name leaves it named bei 2.
        auto dialog = Open(1);
        Child<QLineEdit>(dialog.get(), "editName")->setText(f.name);
        Click(dialog.get(), "ok");
        CBLObjekt objekt;
        m_db.GetObjektAt(0, objekt);
        if (f.genommen) {
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(objekt.Name, f.name) << "stored as typed";
        } else {
            EXPECT_TRUE(dialog->isVisible()) << '"' << f.name.toStdString() << '"';
            EXPECT_EQ(m_messages.Texts(), QStringList{QString::fromUtf8("Sie müssen dem Objekt einen Namen geben!")});
            EXPECT_EQ(objekt.Name, QStringLiteral("bei 2"));
        }
    }
}

TEST_F(CDialogBauleistungObjektTest, SchemeIsCheckedAgainstTheWorkItemsScheme)
{
    // Object 1 shows its own scheme, with the measured choice set.
    auto dialog = Open(1);
    QLineEdit* lza = Child<QLineEdit>(dialog.get(), "editLZA");
    EXPECT_EQ(lza->text(), QStringLiteral("li ; re"));
    EXPECT_TRUE(Child<QRadioButton>(dialog.get(), "radioJa")->isChecked());
    // Accepted entries are rewritten with spaced separators and may come in any order.
    TypeAndLeave(lza, QStringLiteral("re;li"));
    EXPECT_EQ(lza->text(), QStringLiteral("re ; li"));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    // xx is not an entry of the work item's scheme. The message names it, and the text stays in
    // the field.
    TypeAndLeave(lza, QStringLiteral("li;xx"));
    EXPECT_EQ(lza->text(), QStringLiteral("li;xx"));
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts().first().startsWith(QStringLiteral("Der Eintrag \"xx\" in der")));
    m_messages.Clear();
    // An empty entry after the separator counts as no scheme; the field keeps both its text and
    // the focus.
    TypeAndLeave(lza, QStringLiteral("mi;"));
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Sie müssen ein Schema \"Lage zur Achse\" eingeben!\n")});
    EXPECT_EQ(lza->text(), QStringLiteral("mi;"));
    EXPECT_TRUE(lza->hasFocus());
}

TEST_F(CDialogBauleistungObjektTest, NoMeasuredValuesMeansNoScheme)
{
    auto dialog = Open(2);
    QLineEdit* lza = Child<QLineEdit>(dialog.get(), "editLZA");
    // Choosing no measured values empties the scheme. A typed scheme is then refused and cleared,
    // and choosing yes brings back the work item's scheme.
    Child<QRadioButton>(dialog.get(), "radioNein")->click();
    EXPECT_TRUE(lza->text().isEmpty());
    TypeAndLeave(lza, QStringLiteral("li"));
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Wenn keine Messwerte erfasst werden sollen,\n"
                                            "kann kein Schema \"Lage zur Achse\" eingegeben werden!\n")});
    EXPECT_TRUE(lza->text().isEmpty());
    Child<QRadioButton>(dialog.get(), "radioJa")->click();
    EXPECT_EQ(lza->text(), kSchema);
}

TEST_F(CDialogBauleistungObjektTest, ClosingWithTheFocusInTheSchemeChecksNothing)
{
    // Destroying the dialog while the scheme field has focus and holds a text that would be
    // refused shows no message.
    auto dialog = Open(2);
    Child<QRadioButton>(dialog.get(), "radioNein")->click();
    QLineEdit* lza = Child<QLineEdit>(dialog.get(), "editLZA");
    lza->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(lza, QStringLiteral("li"));
    ASSERT_TRUE(lza->hasFocus());
    dialog.reset();
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CDialogBauleistungObjektTest, StationRulesOfTheFields)
{
    auto dialog = Open(1);
    // A start of 2,5 above an end of 1,5 passes when each field is left. Only OK refuses it, and
    // then it puts the focus on the start.
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editAnfang"), QStringLiteral("2,5"));
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editEnde"), QStringLiteral("1,5"));
    Click(dialog.get(), "ok");
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Station-Anfang darf nicht größer als Station-Ende sein!\n")});
    EXPECT_TRUE(Child<QLineEdit>(dialog.get(), "editAnfang")->hasFocus());
    // Equal start and end are accepted and stored.
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editEnde"), QStringLiteral("2,5"));
    Click(dialog.get(), "ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    CBLObjekt o;
    o.LfdNr = 1;
    ASSERT_TRUE(m_db.FindObjekt(o));
    EXPECT_EQ(o.Station_Anfang, 2.5f);
    EXPECT_EQ(o.Station_Ende, 2.5f);

    // With profile numbers, a 0 shows as an empty field and only whole numbers are taken, so 12
    // stays as typed.
    auto profile = Open(-1, true);
    QLineEdit* anfang = Child<QLineEdit>(profile.get(), "editAnfang");
    TypeAndLeave(anfang, QStringLiteral("0"));
    EXPECT_TRUE(anfang->text().isEmpty());
    // A profile is whole: 12,7 stays as typed, for OK to refuse by name.
    TypeAndLeave(anfang, QStringLiteral("12,7"));
    EXPECT_EQ(anfang->text(), QStringLiteral("12,7"));
    TypeAndLeave(anfang, QStringLiteral("12"));
    EXPECT_EQ(anfang->text(), QStringLiteral("12"));
}

// An end the field would show as 10000 + 000 is refused as the field is
// left, by its name, and the field gets back what it held.
TEST_F(CDialogBauleistungObjektTest, AStationShownAs10000KmIsRefusedWhenLeft)
{
    auto dialog = Open(1);
    QLineEdit* ende = Child<QLineEdit>(dialog.get(), "editEnde");
    // The text shown before is kept here, since a refused entry restores it.
    const QString held = ende->text();
    // 9999,9996 rounds to 10000,000 at three decimals, which would show as 10000 + 000, so it is
    // refused by name.
    TypeAndLeave(ende, QStringLiteral("9999,9996"));
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Der Wert im Eingabefeld \"Ende\" muss kleiner als 10.000 km sein!\n")});
    EXPECT_EQ(ende->text(), held);
    // 9999,9994 rounds down to 9999,999 and is taken.
    TypeAndLeave(ende, QStringLiteral("9999,9994"));
    EXPECT_EQ(ende->text(), QStringLiteral("9999 + 999"));
    // An emptied field is what it held.
    ende->setFocus(Qt::TabFocusReason);
    ende->selectAll();
    QTest::keyClick(ende, Qt::Key_Delete);
    QTest::keyClick(ende, Qt::Key_Tab);
    // With the field emptied first, the refusal restores the empty text.
    TypeAndLeave(ende, QStringLiteral("9999,9996"));
    EXPECT_EQ(ende->text(), QString());
}

TEST_F(CDialogBauleistungObjektTest, LettersAsAStationStayAndOkNamesTheField)
{
    // The refusal names the field, and the stored end of object 1 stays 3 km.
    auto dialog = Open(1);
    ExpectOkRefused(dialog.get(), Child<QLineEdit>(dialog.get(), "editEnde"),
                    QStringLiteral("drei"), m_messages,
                    "Das Eingabefeld \"Ende\" enthält keine gültige Station!\n");
    CBLObjekt o;
    o.LfdNr = 1;
    ASSERT_TRUE(m_db.FindObjekt(o));
    EXPECT_EQ(o.Station_Ende, 3.0f);
}

TEST_F(CDialogBauleistungObjektTest, CancelLeavesTheList)
{
    // Escape discards the typed name.
    auto dialog = Open(1);
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editName"), QStringLiteral("Anders"));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    CBLObjekt o;
    o.LfdNr = 1;
    ASSERT_TRUE(m_db.FindObjekt(o));
    EXPECT_EQ(o.Name, QStringLiteral("bei 2"));
}

} // namespace

namespace {

// Return in the scheme field checks it once, giving one refusal for li with no measured values,
// and then confirms. The object is stored without measured values and without a scheme.
TEST_F(CDialogBauleistungObjektTest, EnterCommitsTheFieldOnceAndConfirms)
{
    auto dialog = Open(2);
    QLineEdit* lza = Child<QLineEdit>(dialog.get(), "editLZA");
    Child<QRadioButton>(dialog.get(), "radioNein")->click();
    lza->setFocus();
    QTest::keyClicks(lza, QStringLiteral("li"));
    QTest::keyClick(lza, Qt::Key_Return);
    EXPECT_EQ(m_messages.Texts().size(), 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    CBLObjekt o;
    o.LfdNr = 2;
    ASSERT_TRUE(m_db.FindObjekt(o));
    EXPECT_FALSE(o.Messwerte_erfassen);
    EXPECT_TRUE(o.LZA.isEmpty());
}

} // namespace
