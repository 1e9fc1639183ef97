#include "core/evaluation/CAbrechnungszeile.h"

CAbrechnungszeile::CAbrechnungszeile()
{
    Clear();
}

void CAbrechnungszeile::Clear()
{
    m_strLfdNr.clear();
    m_strStation.clear();
    m_fWert.fill(0.0f);
    for (QString& text : m_strTeilflaeche)
        text.clear();
    m_bUnterschritten.fill(false);
    ResetAusgleich();
}

void CAbrechnungszeile::ResetAusgleich()
{
    m_fWertVorAusgleich = m_fWert;
    m_bAusgeglichen.fill(false);
    m_fAusgleich.fill(0.0f);
}
