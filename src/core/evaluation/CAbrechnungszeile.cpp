/*
 * Empties a compensation row; Clear ends in ResetAusgleich, so the values before compensation are
 * zeroed as well.
 */
#include "core/evaluation/CAbrechnungszeile.h"

void CAbrechnungszeile::Clear()
{
    m_strLfdNr.clear();
    m_strStation.clear();
    m_Wert.fill(Dezimal());
    for (QString& text : m_strTeilflaeche)
        text.clear();
    m_bUnterschritten.fill(false);
    ResetAusgleich();
}

void CAbrechnungszeile::ResetAusgleich()
{
    m_WertVorAusgleich = m_Wert;
    m_bAusgeglichen.fill(false);
    m_Ausgleich.fill(Dezimal());
}
