/*
 * Makes a new view widget under the given parent for a view type number; a number without a view
 * of its own gets a placeholder view that is handed that number.
 */
#include "gui/app/ViewFactory.h"

#include "gui/app/CPlaceholderView.h"
#include "gui/evaluation/CViewAuswertung.h"
#include "gui/sheet/CViewAufmass2.h"
#include "gui/selection/CViewAuswahl.h"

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
