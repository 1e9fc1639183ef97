#pragma once
// Owning array of heap records with the database they are stored through.
// The records of an archive or a device file are collected here and then
// written in one go by the SaveAll of the derived array.

#include "core/db/CDbTransaction.h"
#include "core/db/FreeIdSequence.h"
#include "core/platform/MessageBox.h"

#include <QString>
#include <memory>
#include <new>
#include <vector>

template <class T>
class CArrayOwner
{
public:
    CArrayOwner() = default;
    virtual ~CArrayOwner() = default;
    CArrayOwner(const CArrayOwner&) = delete;
    CArrayOwner& operator=(const CArrayOwner&) = delete;
    CArrayOwner(CArrayOwner&&) noexcept = default;
    CArrayOwner& operator=(CArrayOwner&&) noexcept = default;

    // Appends a copy. Without memory the user is told and the array stays
    // as it was.
    bool Add(const T& record)
    {
        try {
            m_items.push_back(std::make_unique<T>(record));
        } catch (const std::bad_alloc&) {
            ShowMessage(QStringLiteral("Es ist nicht genug Arbeitsspeicher vorhanden!\n"
                                       "Das Objekt konnte nicht hinzugefügt werden!"),
                        MsgIcon::Exclamation);
            return false;
        }
        return true;
    }

    void RemoveAll() { m_items.clear(); }
    int GetSize() const { return static_cast<int>(m_items.size()); }
    T& GetAt(int index) { return *m_items.at(static_cast<size_t>(index)); }
    const T& GetAt(int index) const { return *m_items.at(static_cast<size_t>(index)); }

    // Index of the first record whose key (given by keyOf) equals key; the
    // size when there is none.
    template <class Key, class KeyOf>
    int FindIndexBy(const Key& key, KeyOf keyOf) const
    {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (keyOf(*m_items[i]) == key)
                return static_cast<int>(i);
        }
        return GetSize();
    }

    // The database the records are stored through; set by the owner before
    // SaveAll, not owned.
    CDb* m_pDb = nullptr;

protected:
    // Stores every record with add(db, record) in array order, in one
    // transaction: false, and nothing stored, at the first add that fails.
    template <class AddOne>
    bool SaveEach(AddOne add)
    {
        if (m_pDb == nullptr)
            return false;
        CDb& db = *m_pDb;
        return RunInTransaction(db, [&] {
            for (auto& item : m_items) {
                if (!add(db, *item))
                    return false;
            }
            return true;
        });
    }

    // The smallest id from 0 upward that the table does not use; -1 (the
    // mark of a new record) after an engine failure, which is shown.
    int32_t LowestFreeId(FreeIdTable table) const
    {
        if (m_pDb == nullptr)
            return -1;
        try {
            return FreeIdSequence(*m_pDb, table).Next();
        } catch (const DaoException& error) {
            ShowDaoError(error);
            return -1;
        }
    }

    // The same, with add(db, record, id) given the smallest free id of the
    // table for each record in turn.
    template <class AddOne>
    bool SaveWithFreeIds(FreeIdTable table, AddOne add)
    {
        if (m_pDb == nullptr)
            return false;
        CDb& db = *m_pDb;
        return RunInTransaction(db, [&] {
            FreeIdSequence ids(db, table);
            for (auto& item : m_items) {
                if (!add(db, *item, ids.Next()))
                    return false;
            }
            return true;
        });
    }

    std::vector<std::unique_ptr<T>> m_items;
};
