#pragma once
// Upgrade steps from version 1.7 to 4.0: for each version a structure step
// (columns, column types, relationships) and a data step (conversions and
// built-in rows), named after the version they lead to. One object runs all
// steps of an upgrade, so what the structure step to 2.0 found reaches its
// data step. The merge of the step to 2.3 is UpgradeSheetMerge.

#include "core/db/upgrade/BuiltInRows.h"
#include "core/db/upgrade/CDbUpdate.h"

class CUpdate07 : public CDbUpdate
{
public:
    using CDbUpdate::CDbUpdate;

    // Structure steps; false ends the structure pass.
    bool Struct18();
    bool Struct19();
    bool Struct20();
    bool Struct21();
    bool Struct22();
    bool Struct23();
    bool Struct24();
    bool Struct25();
    bool Struct26();
    bool Struct27();
    bool Struct28();
    bool Struct30();
    bool Struct31();
    bool Struct34();
    bool Struct35();
    bool Struct36();
    bool Struct37();
    bool Struct38();
    bool Struct40();

    // Data steps; false is a failure of the upgrade.
    bool Update18();
    bool Update20();
    bool Update21();
    bool Update22();
    bool Update23();
    bool Update25();
    bool Update26();
    bool Update32();
    bool Update33();
    bool Update35();
    bool Update40();

private:
    bool CreateNamedField(const char* table, const char* name, int16_t type);
    void FillTeilleistungTexts();
    void AddMissingMessmethoden();
    // The id of the first ZTV Asphalt row with the text, which gets the ZTV T
    // row as its default; -1 when there is none.
    int SetZTVADefZTVT(const QString& vorschrift, int ztvtId);
    // Appends the regulation unless a built-in row of its name exists.
    void AddZTVAUnlessBuiltIn(const BuiltInRows::ZtvaRow& row);

    bool m_bLastKalDateAdded = false;
};
