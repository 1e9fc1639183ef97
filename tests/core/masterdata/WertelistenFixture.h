#pragma once
// An open database for the master-data editor tests, a model on one of the
// eleven tables, and what the editors' dialog does around the model: commit
// the shown fields before every action.

#include "core/db/CDb.h"
#include "core/masterdata/WertelistenModell.h"
#include "support/FixedClock.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class WertelistenFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    // Runs the statements, separated by ";".
    void Sql(const QString& sql);
    double Value(const QString& sql);
    // Every row of the table in id order, as text.
    QString Dump(const char* table, const char* idColumn);

    // A model on the table, loaded.
    std::unique_ptr<WertelistenModell> Open(WertelistenTabelle (*tabelle)());
    // Types the texts into the fields (the rest as shown) and leaves them.
    static void Type(WertelistenModell& model, const QStringList& texts);
    // Commits the shown fields, as the dialog does before every action.
    static void Leave(WertelistenModell& model) { model.Commit(model.Anzeige()); }
    // The shown fields joined by "|".
    static QString Shown(const WertelistenModell& model);

    TestDatabase m_file;
    ScriptedMessages m_messages;
    FixedClock m_clock{1700000000};
    CDb m_db;
};
