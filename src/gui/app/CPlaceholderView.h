#pragma once
// An empty view of a given type, shown where the real view is not built yet.
// It handles no command.

#include "gui/app/CViewBase.h"

class CPlaceholderView : public CViewBase
{
    Q_OBJECT

public:
    CPlaceholderView(int viewType, QWidget* parent);

    int GetViewType() const override { return m_nViewType; }

private:
    int m_nViewType;
};
