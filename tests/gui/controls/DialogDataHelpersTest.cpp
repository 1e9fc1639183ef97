/*
 * Tests the dialog data-exchange helpers on a dialog holding one combo box and one line edit, both
 * found by object name. The combo's item data (12, -3, 40000) includes a negative value and one
 * beyond the 16-bit range. The boolean first argument picks the direction: false loads the
 * variable into the control, true saves the control back into the variable.
 */
#include "gui/controls/DialogDataHelpers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

namespace {

class DialogDataHelpersTest : public ::testing::Test
{
protected:
    // Both children are parented to m_dialog, which deletes them; the fixture keeps only raw
    // pointers for its checks.
    void SetUp() override
    {
        m_combo = new QComboBox(&m_dialog);
        m_combo->setObjectName(QStringLiteral("comboAG"));
        m_combo->addItem(QStringLiteral("Stadt"), 12);
        m_combo->addItem(QStringLiteral("Land"), -3);
        m_combo->addItem(QStringLiteral("Bund"), 40000);
        m_edit = new QLineEdit(&m_dialog);
        m_edit->setObjectName(QStringLiteral("editName"));
    }

    QDialog m_dialog;
    QComboBox* m_combo = nullptr;
    QLineEdit* m_edit = nullptr;
};

TEST_F(DialogDataHelpersTest, LoadSelectsTheItemCarryingTheValue)
{
    int value = -3;
    DDX_CBItemData(false, m_combo, value);
    EXPECT_EQ(m_combo->currentIndex(), 1);

    // A value the list does not hold selects nothing and is saved back unchanged.
    value = 99;
    DDX_CBItemData(false, m_combo, value);
    EXPECT_EQ(m_combo->currentIndex(), -1);
    DDX_CBItemData(true, m_combo, value);
    EXPECT_EQ(value, 99);
}

TEST_F(DialogDataHelpersTest, SaveTakesTheSelectedItemsData)
{
    int value = 0;
    m_combo->setCurrentIndex(2);
    DDX_CBItemData(true, m_combo, value);
    EXPECT_EQ(value, 40000);

    m_combo->setCurrentIndex(-1);
    value = 7;
    DDX_CBItemData(true, m_combo, value);
    EXPECT_EQ(value, 7);
}

TEST_F(DialogDataHelpersTest, ShortValuesKeepTheirSign)
{
    int16_t value = -3;
    // -3 selects index 1, as in the int version, so the short is widened with its sign before the
    // lookup.
    DDX_CBItemDataShort(false, m_combo, value);
    EXPECT_EQ(m_combo->currentIndex(), 1);
    m_combo->setCurrentIndex(0);
    DDX_CBItemDataShort(true, m_combo, value);
    EXPECT_EQ(value, 12);
    // Data beyond the short range keeps its low 16 bits, as it always did.
    m_combo->setCurrentIndex(2);
    DDX_CBItemDataShort(true, m_combo, value);
    // 40000 - 65536 = -25536, the signed short formed by the low 16 bits of 40000.
    EXPECT_EQ(value, static_cast<int16_t>(40000 - 65536));
}

TEST_F(DialogDataHelpersTest, IndexExchange)
{
    int index = 2;
    DDX_CBIndex(false, m_combo, index);
    EXPECT_EQ(m_combo->currentIndex(), 2);
    m_combo->setCurrentIndex(0);
    DDX_CBIndex(true, m_combo, index);
    EXPECT_EQ(index, 0);
}

TEST_F(DialogDataHelpersTest, ShowAndEnableNamedItems)
{
    // The dialog must be shown first, because isVisible reports false for every child of a hidden
    // window whatever ShowDlgItem did.
    m_dialog.show();
    ShowDlgItem(&m_dialog, QStringLiteral("editName"), false);
    EXPECT_FALSE(m_edit->isVisible());
    ShowDlgItem(&m_dialog, QStringLiteral("editName"), true);
    EXPECT_TRUE(m_edit->isVisible());

    EnableDlgItem(&m_dialog, QStringLiteral("comboAG"), false);
    EXPECT_FALSE(m_combo->isEnabled());
    EnableDlgItem(&m_dialog, QStringLiteral("comboAG"), true);
    EXPECT_TRUE(m_combo->isEnabled());

    // A name no child carries and a null dialog are both accepted and change nothing, as the
    // checks on the earlier shown and enabled states confirm.
    EnableDlgItem(&m_dialog, QStringLiteral("fehlt"), false);
    ShowDlgItem(&m_dialog, QStringLiteral("fehlt"), false);
    ShowDlgItem(nullptr, QStringLiteral("editName"), false);
    EXPECT_TRUE(m_edit->isVisible());
    EXPECT_TRUE(m_combo->isEnabled());
}

} // namespace
