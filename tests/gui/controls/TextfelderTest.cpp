// The check of the texts a form takes: which widgets are its text fields, in
// which order, how they are named, and the refusal of a character the
// program's files cannot hold.

#include "gui/controls/Textfelder.h"

#include "support/ScriptedMessages.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A form whose tab order differs from the order its fields were made in:
// name, place (a list one may type into), remarks; fields that take no text
// from the user in between.
class TextfelderTest : public ::testing::Test
{
protected:
    // Remarks come first in the layout, but the tab order name, place, remarks, unnamed is set by
    // hand. Between them sit a read-only, a disabled and a hidden line edit, a spin box and a
    // table with a cell editor, none of which should count as a text field.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_form);
        m_remarks->setAccessibleName(QStringLiteral("Bemerkungen"));
        m_place->setEditable(true);
        m_readOnly->setReadOnly(true);
        m_disabled->setEnabled(false);
        m_hidden->hide();
        m_table->setModel(&m_model);
        // setIndexWidget puts the parentless cell editor into the table, which then owns it.
        m_table->setIndexWidget(m_model.index(0, 0), m_cellEditor);
        // The & marks a mnemonic, and the field name drops it together with the colon.
        auto* nameLabel = new QLabel(QStringLiteral("&Name des Objekts:"), &m_form);
        nameLabel->setBuddy(m_name);
        // "&&" is a literal ampersand, which the field name shows as a single "&".
        auto* placeLabel = new QLabel(QStringLiteral("Ort && Lage"), &m_form);
        placeLabel->setBuddy(m_place);
        for (QWidget* w : std::initializer_list<QWidget*>{m_remarks, nameLabel, m_name, m_readOnly,
                                                          m_disabled, m_hidden, m_spin, m_table,
                                                          placeLabel, m_place, m_unnamed})
            layout->addWidget(w);
        QWidget::setTabOrder(m_name, m_place);
        QWidget::setTabOrder(m_place, m_remarks);
        QWidget::setTabOrder(m_remarks, m_unnamed);
        m_form.show();
    }

    QDialog m_form;
    QPlainTextEdit* m_remarks = new QPlainTextEdit(&m_form);
    QLineEdit* m_name = new QLineEdit(&m_form);
    QLineEdit* m_readOnly = new QLineEdit(QString::fromUtf8("Ł"), &m_form);
    QLineEdit* m_disabled = new QLineEdit(QString::fromUtf8("Ł"), &m_form);
    QLineEdit* m_hidden = new QLineEdit(QString::fromUtf8("Ł"), &m_form);
    QSpinBox* m_spin = new QSpinBox(&m_form);
    QStandardItemModel m_model{1, 1};
    QTableView* m_table = new QTableView(&m_form);
    QLineEdit* m_cellEditor = new QLineEdit(QString::fromUtf8("Ł"));
    QComboBox* m_place = new QComboBox(&m_form);
    QLineEdit* m_unnamed = new QLineEdit(&m_form);
    ScriptedMessages m_messages;
};

TEST_F(TextfelderTest, TheFieldsAreThoseTheUserTypesIntoInTabOrder)
{
    // Only the four fields the user types into, in tab order rather than layout order.
    EXPECT_EQ(Textfelder(m_form), (std::vector<QWidget*>{m_name, m_place, m_remarks, m_unnamed}));
    // A field is named by its buddy label's text, or else by its accessible name. A field with
    // neither has an empty name.
    EXPECT_EQ(Feldname(*m_name), QStringLiteral("Name des Objekts"));
    EXPECT_EQ(Feldname(*m_place), QStringLiteral("Ort & Lage"));
    EXPECT_EQ(Feldname(*m_remarks), QStringLiteral("Bemerkungen"));
    EXPECT_EQ(Feldname(*m_unnamed), QString());
}

TEST_F(TextfelderTest, TheFirstFieldInTabOrderWithACharacterTheFilesLackIsRefused)
{
    struct Fall
    {
        const char* name;
        const char* place;
        const char* remarks;
        QWidget* refused; // nullptr: every text is taken
        const char* feld;
        const char* zeichen;
    };
    // The first case mixes umlauts, ß, €, typographic quotes, Ø, straight quotes, a backslash, a
    // tab and a newline, and all of them are taken.
    const Fall faelle[] = {
        {"Müßig € „Maß“ Ø", "Kiel; \"Nord\" \\", "Zeile 1\tTAB\nZeile 2", nullptr, "", ""},
        {"", "", "≤ 4 cm", m_remarks, "Bemerkungen", "\"≤\" (U+2264)"},
        {"", "✓ Kiel", "≤ 4 cm", m_place, "Ort & Lage", "\"✓\" (U+2713)"},
        {"Brücke 中", "✓ Kiel", "", m_name, "Name des Objekts", "\"中\" (U+4E2D)"},
        {"A 😀", "", "", m_name, "Name des Objekts", "\"😀\" (U+1F600)"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.feld);
        m_messages.Clear();
        // Focus starts on the unnamed field, so only the check can move it to the refused one.
        m_unnamed->setFocus();
        m_name->setText(QString::fromUtf8(fall.name));
        m_place->setEditText(QString::fromUtf8(fall.place));
        m_remarks->setPlainText(QString::fromUtf8(fall.remarks));
        EXPECT_EQ(TexteSchreibbar(m_form), fall.refused == nullptr);
        if (!fall.refused) {
            EXPECT_TRUE(m_messages.Shown().empty());
            continue;
        }
        // The message names the field and the character with its code point, for example "≤"
        // (U+2264).
        ASSERT_EQ(m_messages.Texts(),
                  QStringList{QString::fromUtf8("Das Eingabefeld \"%1\"\nenthält das Zeichen %2,\n"
                                                "das die Dateien des Programms (Archiv, CSV) nicht "
                                                "aufnehmen können.\n\nBitte ersetzen Sie das Zeichen.")
                                  .arg(QString::fromUtf8(fall.feld), QString::fromUtf8(fall.zeichen))});
        EXPECT_EQ(m_messages.Shown().front().icon, MsgIcon::Exclamation);
        // Focus goes to the refused field.
        EXPECT_EQ(m_form.focusWidget(), fall.refused);
    }
}

} // namespace
