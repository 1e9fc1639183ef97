#include "app/ViewFactory.h"

#include "app/CPlaceholderView.h"

CViewBase* CreateView(int viewType, QWidget* parent)
{
    return new CPlaceholderView(viewType, parent);
}
