#pragma once
// The row of table "Baumassnahme" (a construction project), in exchange
// order. A new row holds 0 in every number and empty texts.

#include <QString>

#include <cstdint>

struct Baumassnahme_Data
{
    Baumassnahme_Data() = default;
    Baumassnahme_Data(const Baumassnahme_Data&) = default;
    Baumassnahme_Data& operator=(const Baumassnahme_Data&) = default;
    virtual ~Baumassnahme_Data() = default;

    int32_t Baumassnahme_ID = 0;
    int16_t Auftraggeber_ID = 0;
    int16_t Auftragnehmer_ID = 0;
    QString OZ1;
    QString OZ2;
    QString OZ3;
    QString OZ4;
    QString OZ5;
    QString Name;
    qint64 angelegt_am = 0; // seconds since 1970
    qint64 geaendert_am = 0;
    QString Bemerkungen;
    QString Kostenstelle;

    // All 13 fields, dates included.
    bool operator==(const Baumassnahme_Data&) const = default;
};
