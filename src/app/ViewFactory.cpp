#include "app/ViewFactory.h"

#include "app/CPlaceholderView.h"
#include "views/CViewAufmass2.h"

CViewBase* CreateView(int viewType, QWidget* parent)
{
    if (viewType == ViewType::Aufmass)
        return new CViewAufmass2(parent);
    return new CPlaceholderView(viewType, parent);
}
