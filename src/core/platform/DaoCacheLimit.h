#pragma once
// A smaller page cache for the time of one pass in order over many rows.
// Such a pass needs only the pages of the rows being read; with the usual
// cache it would keep the whole file in memory beside what it makes of the
// rows. The usual cache is back when the scope ends, whatever way it ends.

#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"

class DaoCacheLimit
{
public:
    // Throws DaoException when the cache cannot be set.
    DaoCacheLimit(DaoDatabase& db, int kibibytes) : m_db(db) { m_db.SetCacheKibibytes(kibibytes); }
    ~DaoCacheLimit()
    {
        try {
            m_db.SetCacheKibibytes(DaoDatabase::kCacheKibibytes);
        } catch (const DaoException&) {
            // A smaller cache costs only speed; the reader's own failure, if
            // any, is the one to report.
        }
    }
    DaoCacheLimit(const DaoCacheLimit&) = delete;
    DaoCacheLimit& operator=(const DaoCacheLimit&) = delete;

private:
    DaoDatabase& m_db;
};
