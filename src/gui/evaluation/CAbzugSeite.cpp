/*
 * Moving forward from any page runs its Verlassen, so a failed store keeps that page shown.
 */
#include "gui/evaluation/CAbzugSeite.h"

CAbzugSeite::CAbzugSeite(AbzugAssistentDaten& daten, QWidget* parent)
    : QWizardPage(parent), m_daten(daten)
{
}

bool CAbzugSeite::validatePage()
{
    return Verlassen();
}

void CAbzugSeite::cleanupPage()
{
}
