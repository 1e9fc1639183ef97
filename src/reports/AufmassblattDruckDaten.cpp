#include "reports/AufmassblattDruckDaten.h"

#include "core/db/CDb.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/CMessungIterator.h"
#include "core/evaluation/Messwert.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CZTVA.h"

#include <algorithm>
#include <cmath>

AufmassblattDruckDaten AufmassblattDruckDaten::Load(CDb& db, int32_t aufmassblattID)
{
    AufmassblattDruckDaten daten;
    daten.m_Blatt.Aufmassblatt_ID = aufmassblattID;
    if (!db.GetAufmassblatt(daten.m_Blatt))
        return daten;
    daten.m_Bauleistung.Bauleistung_ID = daten.m_Blatt.Bauleistung_ID;
    db.GetBauleistung(daten.m_Bauleistung);
    // The layers are computed from the masks as stored, as the evaluation
    // computes them; a series measuring down into a layer the work item
    // lacks is not shown.
    const CAufmassblatt gespeichert = daten.m_Blatt;
    daten.m_Blatt.ClearSeriesOfMissingLayers(daten.m_Bauleistung);
    daten.m_Blatt.GetGeraetetyp(db, daten.m_Geraet);
    daten.m_strMessmethode = daten.m_Bauleistung.GetMessmethodeName(db);
    daten.m_strTPD = daten.m_Bauleistung.GetTPDText(db);
    daten.m_strGegenpol = daten.m_Bauleistung.GetGegenpolName(db).trimmed();
    for (int s = 0; s < CAufmassblatt::kSeries; ++s)
        daten.m_strSerienGegenpol[static_cast<size_t>(s)] = daten.m_Blatt.GetGegenpolName(db, s);
    daten.LoadRows(db, gespeichert);
    return daten;
}

void AufmassblattDruckDaten::LoadRows(CDb& db, const CAufmassblatt& gespeichert)
{
    const CBauleistung& bl = m_Bauleistung;
    // Computed columns: foundation, base course 1, base course 2, binder,
    // surface course; a layer the work item lacks stays empty.
    const bool vorhanden[5] = {bl.HasFundschicht(), bl.HasTragschicht1(), bl.HasTragschicht2(),
                               bl.HasBinderschicht(), bl.HasDeckschicht()};
    CZTVA ztva;
    ztva.ZTV_Asphalt_ID = m_Bauleistung.ZTV_Asphalt_ID;
    db.GetZTVA(ztva);
    db.ReloadObjekte(m_Bauleistung.Bauleistung_ID);
    const BLObjektList& objekte = db.m_Objekte;
    int objektPosition = -1; // one search position for the whole sheet
    // The points come in the order of the grid, along the stationing.
    const bool absteigend = m_Bauleistung.IsFlag16();

    // One query walks the sheet's measurements with their points.
    CMessungIterator it(db, m_Bauleistung.Bauleistung_ID);
    for (it.Open(m_Blatt.Aufmassblatt_ID); !it.IsEOF(); it.MoveNext()) {
        if (!it.HasPunkt())
            continue;
        const Messpunkt_Data& punkt = it.GetPunkt();
        for (const CBLObjekt& objekt : objekte.ObjekteVorPunkt(punkt.Station, m_Blatt, objektPosition, absteigend)) {
            AufmassblattDruckZeile zeile;
            zeile.art = AufmassblattDruckZeile::Art::Objekt;
            zeile.text = objekt.Name;
            zeile.station = objekt.Station_Anfang;
            m_Zeilen.push_back(zeile);
        }

        const CMessung& messung = it;
        AufmassblattDruckZeile zeile;
        zeile.station = punkt.Station;
        if (punkt.LfdNr > std::trunc(punkt.LfdNr)) {
            zeile.art = AufmassblattDruckZeile::Art::Kommentar;
            zeile.text = messung.Bemerkungen;
            m_Zeilen.push_back(zeile);
            continue;
        }
        zeile.lfdNr = QString::number(static_cast<int>(punkt.LfdNr));
        zeile.lza = punkt.LZA;
        const float werte[5] = {messung.Schicht1, messung.Schicht2, messung.Schicht3, messung.Schicht4,
                                messung.Schicht5};
        for (int s = 0; s < 5; ++s) {
            zeile.messwerte[static_cast<size_t>(s)] = FormatThickness(werte[s]);
            bool unterGrenze = false;
            if (vorhanden[s])
                zeile.schichten[static_cast<size_t>(s)] =
                    messung.GetLayerTextWithLimit(gespeichert, m_Bauleistung, ztva, s, unterGrenze);
        }
        zeile.bemerkung = messung.Bemerkungen;
        m_Zeilen.push_back(zeile);
    }
}

int AufmassblattDruckDaten::GetPageCount() const
{
    const int rows = static_cast<int>(m_Zeilen.size());
    return std::max(1, (rows + kZeilenProSeite - 1) / kZeilenProSeite);
}
