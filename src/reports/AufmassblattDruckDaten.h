#pragma once
// What the printout of one measurement sheet shows, read from the database
// once per sheet and job: the sheet, its work item and device, and the row
// sequence of the table (object rows, point rows, comment rows of inserted
// points) with the texts of every row. Pages then only draw their 20 rows.

#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CGeraetetyp.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CDb;

// One row of the sheet's table.
struct AufmassblattDruckZeile
{
    enum class Art {
        Objekt,    // an object begins: its name across the table, its start station
        Kommentar, // an inserted point: the measurement's remark across the table
        Punkt,     // a measuring point with its values
    };

    Art art = Art::Punkt;
    QString text;        // object name or the inserted point's remark
    float station = 0.0f; // object start or point station, km
    QString lfdNr;       // "%d" of the running number
    QString lza;
    std::array<QString, 5> messwerte;   // series 1 to 5 ("#" missing)
    std::array<QString, 5> schichten;   // foundation, base 1, base 2, binder, surface
    QString bemerkung;
};

class AufmassblattDruckDaten
{
public:
    static constexpr int kZeilenProSeite = 20;

    // Reads sheet `aufmassblattID` with its work item, device and rows. A
    // sheet that cannot be read gives an empty sheet (the database object
    // has reported the failure).
    static AufmassblattDruckDaten Load(CDb& db, int32_t aufmassblattID);

    // Pages of the sheet: 20 rows a page, at least one.
    int GetPageCount() const;

    // The sheet, its series masks as printed: a series reaching down to a
    // layer the work item lacks is cleared (the stored sheet keeps it).
    CAufmassblatt m_Blatt;
    CBauleistung m_Bauleistung;
    CGeraetetyp m_Geraet;
    QString m_strMessmethode;
    QString m_strTPD;
    QString m_strGegenpol; // the work item's counter-pole, blanks removed
    std::array<QString, 5> m_strSerienGegenpol;
    std::vector<AufmassblattDruckZeile> m_Zeilen;

private:
    // The rows, the layers computed with the sheet's masks as stored.
    void LoadRows(CDb& db, const CAufmassblatt& gespeichert);
};
