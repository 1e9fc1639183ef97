#pragma once
// A unit of writes that is rolled back unless committed. Transactions nest:
// an inner one commits into the outer one, and a rollback of either undoes
// only its own writes. The outermost one is a plain transaction, so a
// rollback leaves the file exactly as it was, header included.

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
    bool m_outermost = false;
    bool m_done = false;
};
