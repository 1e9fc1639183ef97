/*
 * Tests that JComboBox's AddItem returns each new index even for repeated text, that GetCurSelData
 * gives -1 without a selection, and that JCComboBox stores ids under Qt::UserRole.
 */
#include "gui/controls/JCComboBox.h"
#include "gui/controls/JComboBox.h"

#include <gtest/gtest.h>

TEST(JComboBox, AddItemReturnsIndexAndCarriesTheId)
{
    JComboBox combo;
    EXPECT_EQ(combo.GetCurSelData(), -1);
    EXPECT_EQ(combo.AddItem(QStringLiteral("Stadt"), 4), 0);
    EXPECT_EQ(combo.AddItem(QStringLiteral("Stadt"), 9), 1);
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.GetCurSelData(), 9);
    combo.setCurrentIndex(-1);
    EXPECT_EQ(combo.GetCurSelData(), -1);
}

TEST(JCComboBox, AddItemStoresTheIdAsUserData)
{
    JCComboBox combo;
    combo.AddItem(QStringLiteral("a"), 7);
    EXPECT_EQ(combo.itemData(0, Qt::UserRole).toInt(), 7);
}
