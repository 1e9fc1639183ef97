#pragma once
// The row of table "Aufmassblatt" (a measurement sheet), in the record's own
// order. A new row holds 0 and empty texts, and the default layer masks of
// the five measuring series: 1, 3, 11, 15, 31 (each series measures from the
// top down to one more layer).

#include <QString>

#include <cstdint>
#include <tuple>

struct Aufmassblatt_Data
{
    int32_t Aufmassblatt_ID = 0;
    int32_t Bauleistung_ID = 0;
    int16_t GeraeteTyp_ID = 0;
    int16_t Gegenpol1 = 0;
    int16_t Gegenpol2 = 0;
    int16_t Gegenpol3 = 0;
    int16_t Gegenpol4 = 0;
    int16_t Gegenpol5 = 0;
    int16_t LfdNr = 0; // position of the sheet in its work item, from 1
    float Station_Anfang = 0; // km
    float Station_Ende = 0;   // km
    QString Ort;
    bool PruefOK = false;
    qint64 aufgestellt_am = 0; // seconds since 1970
    qint64 LastKalDate = 0;
    qint64 angelegt_am = 0;
    qint64 geaendert_am = 0;
    QString Bemerkungen;
    int16_t Teilleistung1_ID = 0;
    int16_t Teilleistung2_ID = 0;
    int16_t Teilleistung3_ID = 0;
    QString Teilleistung1;
    QString Teilleistung2;
    QString Teilleistung3;
    uint8_t MessType1 = 1; // layer bits: surface 1, binder 2, base 1 4, base 2 8, foundation 16
    uint8_t MessType2 = 3;
    uint8_t MessType3 = 11;
    uint8_t MessType4 = 15;
    uint8_t MessType5 = 31;

private:
    auto Comparable() const
    {
        return std::tie(Bauleistung_ID, GeraeteTyp_ID, Gegenpol1, Gegenpol2, Gegenpol3, Gegenpol4,
                        Gegenpol5, LfdNr, Station_Anfang, Station_Ende, Ort, PruefOK,
                        aufgestellt_am, LastKalDate, Bemerkungen, Teilleistung1, Teilleistung2,
                        Teilleistung3, MessType1, MessType2, MessType3, MessType4, MessType5);
    }

public:
    // Sheet equality: every member except the id, the created and changed
    // dates and the three Teilleistung ids. Decides whether a sheet is written.
    bool operator==(const Aufmassblatt_Data& other) const
    {
        return Comparable() == other.Comparable();
    }
};
