#pragma once
// Cursor over one of the constant mix tables, walked like a table recordset:
// MoveFirst, then while !IsEOF() use the current id and name, MoveNext.

#include <QString>

class CTableBase
{
public:
    // A row of the surface- and binder-course tables.
    struct GrainRow
    {
        int id;
        const char* name;
        int grain; // maximum grain size, mm
    };

    virtual ~CTableBase() = default;

    // Position 0 with the end flag cleared; the current row is not loaded.
    void Open();
    // There is only one order; any index name is accepted.
    void SetCurrentIndex(const QString& indexName);

    // Loads row `index`; outside the table the end flag is set and the
    // previous row stays current.
    bool SetPosition(int index);
    bool MoveTo(int index) { return SetPosition(index); }
    void MoveFirst();
    void MoveNext() { SetPosition(m_nPosition + 1); }
    bool IsEOF() const { return m_bEOF; }

    int GetPosition() const { return m_nPosition; }
    int GetRowCount() const { return m_nRowCount; }
    int GetCurrentID() const { return m_nID; }
    const QString& GetCurrentName() const { return m_strName; }

    // The id of the row with exactly that name in a constant table; 0 (no
    // layer) when none has it.
    template <typename Rows> static int IdByName(const Rows& rows, const QString& name)
    {
        for (const auto& row : rows)
            if (name == QLatin1String(row.name))
                return row.id;
        return 0;
    }

protected:
    explicit CTableBase(int rowCount);
    CTableBase(const CTableBase&) = default;
    CTableBase& operator=(const CTableBase&) = default;

    // Loads the id and name of an existing row into the cursor.
    virtual void LoadRow(int index) = 0;
    void SetCurrent(int id, const QString& name);
    template <typename Row> void SetCurrent(const Row& row)
    {
        SetCurrent(row.id, QString::fromLatin1(row.name));
    }

    // The row with the id in a constant table; nullptr when none has it.
    template <typename Rows> static const auto* FindRowById(const Rows& rows, int id)
    {
        for (const auto& row : rows)
            if (row.id == id)
                return &row;
        return static_cast<const typename Rows::value_type*>(nullptr);
    }
    // Name of the row with the id; the empty text when none has it.
    template <typename Rows> static QString NameById(const Rows& rows, int id)
    {
        const auto* row = FindRowById(rows, id);
        return row ? QString::fromLatin1(row->name) : QString();
    }

private:
    int m_nPosition = 0;
    int m_nRowCount;
    bool m_bEOF = false;
    QString m_strName;
    int m_nID = 0;
};
