#pragma once
// An open test database with the value lists, regulations, two projects and
// one fully set work item that the editing-dialog tests work on, and the
// table dump that shows a refused or cancelled action wrote nothing.

#include "core/db/WritesFixture.h"
#include "core/model/CBauleistung.h"
#include "support/QtPrinters.h"

#include <QStringList>

class DialogFixture : public WritesFixture
{
protected:
    // Ids of the seeded rows.
    static constexpr int32_t kProjekt = 0;
    static constexpr int32_t kAnderesProjekt = 1;
    static constexpr int32_t kBauleistung = 0; // "BL 1" of kProjekt
    static constexpr int kZtvaEigen = 0;       // own definition
    static constexpr int kZtva07 = 1;          // built in, edition 07, ZTVT kZtvt07
    static constexpr int kZtvaBea = 2;         // built in "ZTV BEA"
    static constexpr int kZtva01 = 3;          // built in, edition 01, forces ZTVT id 0
    static constexpr int kZtvt95 = 0;
    static constexpr int kZtvt07 = 1;
    static constexpr int kTpd = 0;

    void SetUp() override;

    // The stored work item "BL 1": every column the dialogs show or keep
    // is set, the billing thicknesses and Soll_Abi2 included.
    static CBauleistung FullWorkItem();
    CBauleistung ReadWorkItem(int32_t id);
    void AddPoint(int32_t bauleistungId, float lfdNr, float station);
    // The tables a work-item dialog may write.
    QStringList DumpWork();
    // A sheet of the work item that measures the layers of `mask` in series 1.
    void AddSheet(int32_t bauleistungId, int mask);
};

// The dump row of the work item with its change date left out.
QStringList WithoutChangeDate(QStringList rows);
