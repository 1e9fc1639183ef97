/*
 * Checks that the model keeps only the numbers inside the given range, one flat row each, showing
 * the number as text and carrying it under Qt::UserRole, with no decoration.
 */
#include "gui/workitem/LfdNrListModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

TEST(LfdNrListModel, RowsShowAndCarryTheirNumbers)
{
    LfdNrListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    // The numbers from 2 to 12 in their order.
    model.SetNumbers({3, 20, 7, 1, 12}, 2, 12);
    // Only 3, 7 and 12 lie within 2 to 12, so 20 and 1 drop out.
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("7"));
    EXPECT_EQ(model.data(model.index(2, 0), Qt::UserRole).toInt(), 12);
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    // For the absent 5, match finds nothing, so value(0).row() is -1.
    for (const int number : {3, 7, 12, 5})
        EXPECT_EQ(model.RowOf(number), model.match(model.index(0, 0), Qt::UserRole, number).value(0).row())
            << number;
    model.SetNumbers({3, 7}, 4, 6);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
