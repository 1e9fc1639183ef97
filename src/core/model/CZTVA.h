#pragma once
// One ZTV Asphalt-StB regulation row: the tolerances (% shortfall below the
// target thickness SD) of single values and means per layer package, and the
// factor of SD and requirement text of the limit that applies to a work item.
// Four tolerances are fixed by the regulation and never stored.

#include "core/model/Dezimal.h"

#include <QString>
#include <cstdint>

class CBauleistung;

class CZTVA
{
public:
    int32_t ZTV_Asphalt_ID = -1;
    QString Vorschrift;
    QString Fassung;
    bool eigene_Def = false;

    // Single values.
    float ED_DEBIATS = 0; // surface + binder + asphalt base
    float ED_DEATS = 0;   // surface + asphalt base
    float ED_DEBI = 0;    // surface + binder
    float ED_DE = 0;      // surface course
    float ED_PA = 15;     // porous-asphalt surface course, fixed
    float ED_TDS = 0;     // base-and-surface course
    // Means on large Baulose.
    float AD_GR_DEBIATS = 0;
    float AD_GR_DEATS = 0;
    float AD_GR_DEBI = 0;
    float AD_GR_DE = 0;
    float AD_GR_PA = 10; // fixed
    float AD_GR_TDS = 0;
    float AD_TDS_NurTS2 = 25; // base-and-surface course on base course 2 only, fixed
    // Means on small Baulose.
    float AD_KL_DEBIATS = 0;
    float AD_KL_DEATS = 0;
    float AD_KL_DEBI = 0;
    float AD_KL_DE = 0;
    float AD_KL_PA = 15;  // fixed
    float AD_KL_DE3 = 15; // surface kinds "DSK", "RF"
    float AD_KL_DE4 = 15; // surface kinds "DSH", "DSH-V"
    float AD_KL_TDS = 0;
    float vergueteter_ME = 0; // paid excess of the top layer, %
    int32_t def_ZTVT_ID = -1;

    // Which limits apply; set from the work item, never stored.
    bool m_bGrossesBaulos = false;
    bool m_bPA = false;
    bool m_bNurTS2 = false;

    // The regulation's own values for the fixed tolerances, restored after
    // a read (the porous-asphalt single value keeps what it held).
    void RestoreFixedMeans();
    // Takes the Baulos size and the porous-asphalt and base-course-2-only
    // cases from the work item.
    void SetBauleistung(const CBauleistung& bauleistung);

    bool IsZTVAsphalt() const;
    // Whether the regulation is named on its own in the evaluation header.
    bool IsNamedSeparately() const;

    Dezimal FaktorED_DEBIATS() const;
    Dezimal FaktorED_DEATS() const;
    Dezimal FaktorED_DEBI() const;
    Dezimal FaktorED_DE() const;
    Dezimal FaktorED_TDS() const;
    Dezimal FaktorAD_DEBIATS() const;
    Dezimal FaktorAD_DEATS() const;
    Dezimal FaktorAD_DEBI() const;
    Dezimal FaktorAD_DE() const;
    Dezimal FaktorAD_TDS() const;
    // (100 + vergueteter_ME) / 100.
    Dezimal FaktorVerguetet() const;

    QString TextED_DEBIATS() const;
    QString TextED_DEATS() const;
    QString TextED_DEBI() const;
    QString TextED_DE() const;
    QString TextED_TDS() const;
    QString TextAD_DEBIATS() const;
    QString TextAD_DEATS() const;
    QString TextAD_DEBI() const;
    QString TextAD_DE() const;
    QString TextAD_TDS() const;

private:
    float BySize(float large, float small) const { return m_bGrossesBaulos ? large : small; }
};
