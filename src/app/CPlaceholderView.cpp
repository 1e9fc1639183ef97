/*
 * A view that names its object after its view type, for example "view3", and on initial update
 * sets the top-level window's title only for the Auswahl type.
 */
#include "app/CPlaceholderView.h"

#include "app/CKorvanexApp.h"

CPlaceholderView::CPlaceholderView(int viewType, QWidget* parent)
    : CViewBase(parent)
    , m_nViewType(viewType)
{
    setObjectName(QStringLiteral("view%1").arg(viewType));
}

void CPlaceholderView::OnInitialUpdate()
{
    if (m_nViewType != ViewType::Auswahl)
        return;
    if (QWidget* frame = window())
        frame->setWindowTitle(FormatWindowTitle(QStringLiteral("Auswahl")));
}
