/*
 * Binds the twenty-three ZTV_Asphalt columns. Starting a new row resets every bound field, so an
 * added regulation begins from fixed values rather than from whatever the fields last held.
 * Because a new row is not given a ZTV T row, callers must set def_ZTVT_ID themselves to link one.
 */
#include "core/db/tables/CTable_ZTVA.h"

CTable_ZTVA::CTable_ZTVA(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_ZTVA::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("ZTV_Asphalt_ID", ZTV_Asphalt_ID);
    fx.Field("Vorschrift", Vorschrift);
    fx.Field("Fassung", Fassung);
    fx.Field("eigene_Def", eigene_Def);
    fx.Field("ED_DEBIATS", ED_DEBIATS);
    fx.Field("ED_DEATS", ED_DEATS);
    fx.Field("ED_DEBI", ED_DEBI);
    fx.Field("ED_DE", ED_DE);
    fx.Field("ED_TDS", ED_TDS);
    fx.Field("AD_GR_DEBIATS", AD_GR_DEBIATS);
    fx.Field("AD_GR_DEATS", AD_GR_DEATS);
    fx.Field("AD_GR_DEBI", AD_GR_DEBI);
    fx.Field("AD_GR_DE", AD_GR_DE);
    fx.Field("AD_GR_TDS", AD_GR_TDS);
    fx.Field("AD_KL_DEBIATS", AD_KL_DEBIATS);
    fx.Field("AD_KL_DEATS", AD_KL_DEATS);
    fx.Field("AD_KL_DEBI", AD_KL_DEBI);
    fx.Field("AD_KL_DE", AD_KL_DE);
    fx.Field("AD_KL_DE3", AD_KL_DE3);
    fx.Field("AD_KL_DE4", AD_KL_DE4);
    fx.Field("AD_KL_TDS", AD_KL_TDS);
    fx.Field("vergueteter_ME", vergueteter_ME);
    fx.Field("def_ZTVT_ID", def_ZTVT_ID);
}

void CTable_ZTVA::AddNew()
{
    // The base call comes first, so the values set below are what the new row holds when the
    // caller fills it in.
    DaoRecordset::AddNew();
    ZTV_Asphalt_ID = 0;
    Vorschrift.clear();
    Fassung.clear();
    eigene_Def = false;
    // Taking the address of each limit lets one loop zero all eighteen float columns. A float
    // column added to the table must be added to this list too, or it keeps the old row's value.
    for (float* limit : {&ED_DEBIATS, &ED_DEATS, &ED_DEBI, &ED_DE, &ED_TDS, &AD_GR_DEBIATS,
                         &AD_GR_DEATS, &AD_GR_DEBI, &AD_GR_DE, &AD_GR_TDS, &AD_KL_DEBIATS,
                         &AD_KL_DEATS, &AD_KL_DEBI, &AD_KL_DE, &AD_KL_DE3, &AD_KL_DE4, &AD_KL_TDS,
                         &vergueteter_ME})
        *limit = 0;
    // Set outside the loop because it is an int16_t, not a limit.
    def_ZTVT_ID = -1;
}
