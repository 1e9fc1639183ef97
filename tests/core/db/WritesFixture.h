#pragma once
// An open CDb on a fresh test database, with the message boxes recorded and
// the clock fixed, and small SQL helpers to set up and inspect rows.

#include "core/db/CDb.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

class WritesFixture : public ::testing::Test
{
protected:
    static constexpr qint64 kNow = 1700000000;

    void SetUp() override;

    // Runs a statement from the test (set-up rows, triggers).
    void Sql(const QString& sql, const std::vector<DaoValue>& values = {});
    int Count(const QString& table);
    // One integer or real value of a query.
    double Value(const QString& sql, const std::vector<DaoValue>& values = {});
    // Every row of every table as text, to see that nothing changed.
    QString Dump();
    // Makes every statement of `kind` (INSERT, UPDATE, DELETE) on the table
    // fail, as a full disk or a broken file would.
    void FailOn(const QString& kind, const QString& table);

    TestDatabase m_file;
    ScriptedMessages m_messages;
    FixedClock m_clock{kNow};
    CDb m_db;
};
