#include "app/ViewFactory.h"

#include "app/CPlaceholderView.h"
#include "evaluation/CViewAuswertung.h"

CViewBase* CreateView(int viewType, QWidget* parent)
{
    if (viewType == ViewType::Auswertung)
        return new CViewAuswertung(parent);
    return new CPlaceholderView(viewType, parent);
}
