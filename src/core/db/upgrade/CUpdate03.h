#pragma once
// Upgrade to version 1.5: the tables "Messmethode" and "Ort", the measuring
// method of work items and the defaults' places, measuring method and report
// switches; one measuring method and the default place are added.

#include "core/db/upgrade/CDbUpdate.h"

#include <functional>

class CUpdate03 : public CDbUpdate
{
public:
    using CDbUpdate::CDbUpdate;

    // Structure, in this order; the callers ignore the results.
    bool CreateTableMessmethode();
    bool CreateTableOrt();
    bool AddFields();
    // Data: the measuring method, the work items' method, the place and the
    // defaults; the first failure ends it.
    bool Update();

private:
    void AddMessmethode();
    void SetBauleistungMessmethode();
    void AddOrt();
    void SetStandardDefaults();
    // Runs a part; an engine failure shows its text with the context.
    static bool Guarded(const std::function<void()>& part, const char* context);

    int m_nMessmethodeID = 0;
    int m_nOrtID = 0;
};
