/*
 * Keeps the given type and names the widget after it, such as view3.
 */
#include "gui/app/CPlaceholderView.h"

CPlaceholderView::CPlaceholderView(int viewType, QWidget* parent)
    : CViewBase(parent)
    , m_nViewType(viewType)
{
    setObjectName(QStringLiteral("view%1").arg(viewType));
}
