#pragma once
// A unit of writes that is rolled back unless committed. Transactions nest:
// an inner one commits into the outer one, and a rollback of either undoes
// only its own writes.

class DaoDatabase;

class DaoTransaction
{
public:
    explicit DaoTransaction(DaoDatabase& db);
    ~DaoTransaction();
    DaoTransaction(const DaoTransaction&) = delete;
    DaoTransaction& operator=(const DaoTransaction&) = delete;

    void Commit();

private:
    DaoDatabase& m_db;
    bool m_done = false;
};
