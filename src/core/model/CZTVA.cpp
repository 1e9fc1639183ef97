/*
 * Picks the tolerance that applies to a work item. SetBauleistung records the Baulos size and the
 * porous-asphalt and base-course-2-only cases, and each Faktor method uses those flags to choose a
 * stored percentage, with BySize taking the large or small Baulos column. PercentFactor turns that
 * percentage into a factor of SD, and the Text methods format the same factors with
 * FormatSdFactor. SetBauleistung must run first for the flags to describe the item.
 */
#include "core/model/CZTVA.h"

#include "core/model/CBauleistung.h"
#include "core/model/SdFactor.h"

void CZTVA::RestoreFixedMeans()
{
    // Only these three are restored; ED_PA, AD_KL_DE3 and AD_KL_DE4 are left as they are.
    AD_GR_PA = 10;
    AD_TDS_NurTS2 = 25;
    AD_KL_PA = 15;
}

void CZTVA::SetBauleistung(const CBauleistung& bauleistung)
{
    m_bGrossesBaulos = bauleistung.Baulos.IsGrossesBaulos();
    m_bPA = bauleistung.IsPA();
    m_bNurTS2 = bauleistung.IsNurTragschicht2();
}

bool CZTVA::IsZTVAsphalt() const
{
    return !eigene_Def && Vorschrift.contains(QStringLiteral("ZTV Asphalt"));
}

bool CZTVA::IsNamedSeparately() const
{
    // Named separately when the row is user-defined, has no edition, has edition "94" or "98", or
    // is "ZTV BEA".
    return eigene_Def || Fassung.isEmpty() || Fassung == QStringLiteral("94")
           || Fassung == QStringLiteral("98") || Vorschrift == QStringLiteral("ZTV BEA");
}

Dezimal CZTVA::FaktorED_DEBIATS() const { return PercentFactor(ED_DEBIATS); }
Dezimal CZTVA::FaktorED_DEATS() const { return PercentFactor(ED_DEATS); }
Dezimal CZTVA::FaktorED_DEBI() const { return PercentFactor(ED_DEBI); }
// Porous asphalt uses the fixed ED_PA in place of the surface-course single value.
Dezimal CZTVA::FaktorED_DE() const { return PercentFactor(m_bPA ? ED_PA : ED_DE); }
Dezimal CZTVA::FaktorED_TDS() const { return PercentFactor(ED_TDS); }

Dezimal CZTVA::FaktorAD_DEBIATS() const
{
    return PercentFactor(BySize(AD_GR_DEBIATS, AD_KL_DEBIATS));
}

Dezimal CZTVA::FaktorAD_DEATS() const { return PercentFactor(BySize(AD_GR_DEATS, AD_KL_DEATS)); }
Dezimal CZTVA::FaktorAD_DEBI() const { return PercentFactor(BySize(AD_GR_DEBI, AD_KL_DEBI)); }

Dezimal CZTVA::FaktorAD_DE() const
{
    return PercentFactor(m_bPA ? BySize(AD_GR_PA, AD_KL_PA) : BySize(AD_GR_DE, AD_KL_DE));
}

Dezimal CZTVA::FaktorAD_TDS() const
{
    // The base-course-2-only case takes precedence over the Baulos size.
    return PercentFactor(m_bNurTS2 ? AD_TDS_NurTS2 : BySize(AD_GR_TDS, AD_KL_TDS));
}

// The percentage is negated so that a paid excess raises the factor above 1. For example, 5 gives
// 1.05.
Dezimal CZTVA::FaktorVerguetet() const { return PercentFactor(-vergueteter_ME); }

QString CZTVA::TextED_DEBIATS() const { return FormatSdFactor(FaktorED_DEBIATS()); }
QString CZTVA::TextED_DEATS() const { return FormatSdFactor(FaktorED_DEATS()); }
QString CZTVA::TextED_DEBI() const { return FormatSdFactor(FaktorED_DEBI()); }
QString CZTVA::TextED_DE() const { return FormatSdFactor(FaktorED_DE()); }
QString CZTVA::TextED_TDS() const { return FormatSdFactor(FaktorED_TDS()); }
QString CZTVA::TextAD_DEBIATS() const { return FormatSdFactor(FaktorAD_DEBIATS()); }
QString CZTVA::TextAD_DEATS() const { return FormatSdFactor(FaktorAD_DEATS()); }
QString CZTVA::TextAD_DEBI() const { return FormatSdFactor(FaktorAD_DEBI()); }
QString CZTVA::TextAD_DE() const { return FormatSdFactor(FaktorAD_DE()); }
QString CZTVA::TextAD_TDS() const { return FormatSdFactor(FaktorAD_TDS()); }
