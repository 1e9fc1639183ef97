#include "app/ViewFactory.h"

#include "app/CPlaceholderView.h"
#include "views/CViewAuswahl.h"

CViewBase* CreateView(int viewType, QWidget* parent)
{
    if (viewType == ViewType::Auswahl)
        return new CViewAuswahl(parent);
    return new CPlaceholderView(viewType, parent);
}
