#pragma once
// One measuring-device type: id, type, device name, last calibration text
// and free information. A device is identified by its first three texts.

#include <QString>
#include <cstdint>

class CGeraetetyp
{
public:
    int16_t Geraetetyp_ID = 0;
    QString Geraetetyp;
    QString Geraetename;
    QString Lastcalib;
    QString Info;

    // Empties the three identifying texts; the id and Info stay.
    void Clear();
    bool IsEmpty() const;
    // Same device: the three identifying texts are equal (id and Info ignored).
    bool IsSameAs(const CGeraetetyp& other) const;
    // Same row content: the three texts and Info are equal (id ignored); a
    // device row is written only when this is false.
    bool IsSameWithInfo(const CGeraetetyp& other) const;
    // The device as the measurement sheet names it: the type, followed by
    // ", " and the device name when there is one.
    QString GetReportText() const;
};
