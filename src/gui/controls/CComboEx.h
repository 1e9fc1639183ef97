#pragma once
// A combo box whose left and right arrow keys move the focus to the previous
// or next control in the tab order (selecting all text there) instead of
// changing the entry or the caret.

#include <QComboBox>

class CComboEx : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
