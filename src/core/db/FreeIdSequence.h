#pragma once
// The smallest ids from 0 upward that a table does not use, handed out one
// after another: the used ids are read once, so storing many records costs
// no second pass over the table per record.

#include <cstddef>
#include <cstdint>
#include <vector>

class CDb;

// The tables whose records are stored under the smallest free id.
enum class FreeIdTable { Aufmassblatt, AbrBer, Bauleistung };

class FreeIdSequence
{
public:
    // Reads the used ids; throws DaoException when the engine fails.
    FreeIdSequence(CDb& db, FreeIdTable table);

    // The smallest id from 0 upward that is neither stored nor handed out
    // before by this sequence.
    int32_t Next();

private:
    std::vector<int32_t> m_used; // ascending, without negatives
    size_t m_pos = 0;
    int32_t m_candidate = 0;
};
