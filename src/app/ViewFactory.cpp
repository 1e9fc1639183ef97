/*
 * Builds the view for a view type: the three known types get their own view classes, and any other
 * value gets a placeholder view that is given the type.
 */
#include "app/ViewFactory.h"

#include "app/CPlaceholderView.h"
#include "evaluation/CViewAuswertung.h"
#include "views/CViewAufmass2.h"
#include "views/CViewAuswahl.h"

CViewBase* CreateView(int viewType, QWidget* parent)
{
    switch (viewType) {
    case ViewType::Auswahl:
        return new CViewAuswahl(parent);
    case ViewType::Auswertung:
        return new CViewAuswertung(parent);
    case ViewType::Aufmass:
        return new CViewAufmass2(parent);
    default:
        return new CPlaceholderView(viewType, parent);
    }
}
