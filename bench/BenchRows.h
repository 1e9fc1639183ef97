#pragma once
// Writing the benchmarks' rows: one run of a prepared statement with its
// values bound in order.

#include "core/platform/DaoStatement.h"

#include <initializer_list>

inline void RunPrepared(DaoStatement& statement, std::initializer_list<DaoValue> values)
{
    DaoStatementRun run(statement);
    int index = 1;
    for (const DaoValue& value : values)
        statement.Bind(index++, value);
    statement.Step();
}
