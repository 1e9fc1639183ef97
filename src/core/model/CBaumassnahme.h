#pragma once
// A construction project in memory, with the address lines of its client and
// contractor as read with it (not stored in the project row).

#include "core/model/BaumassnahmeData.h"

#include <QString>

class CDb;

class CBaumassnahme : public Baumassnahme_Data
{
public:
    // Id, client and contractor -1 (new).
    CBaumassnahme();

    QString m_strAG1;
    QString m_strAG2;
    QString m_strAG3;
    QString m_strAN1;
    QString m_strAN2;
    QString m_strAN3;

    // The address lines of the client or contractor; empty lines when there
    // is none. False only on a database error.
    bool GetAGLines(CDb& db, QString& line1, QString& line2, QString& line3) const;
    bool GetANLines(CDb& db, QString& line1, QString& line2, QString& line3) const;
};
