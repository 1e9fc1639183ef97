#pragma once
// Holds a form (a view's or a dialog's widget with a Qt layout) so that it
// grows with the window but never shrinks below its designed size: below it
// the form keeps that size and scroll bars appear, so controls never slide
// over each other.
//
// How a view uses it:
//   auto* form = new QWidget;                 // build the controls and layouts on it
//   auto* area = new FormScrollArea(form, QSize(888, 530), this);
//   viewLayout->addWidget(area);              // the view's own layout, no margins
//
// The growth itself is the layouts' work, with stretch factors in place of
// anchors:
// - Selection view: the project list and its info text take the width (the
//   list stretch 1 beside the info text; the buttons column keeps its width
//   on the right); the extra height goes half to the project group and half
//   to the sheet group (both stretch 1 in the vertical layout, the work-item
//   group stretch 0), the work-item combo box and "Auswertung" keep their
//   height.
// - Measurement-sheet view: what spans the middle (the grid) takes the extra
//   width and height (stretch 1); rows below it are laid out after it, so they
//   move down; narrow controls in the lower right sit after a horizontal
//   stretch in their row, so they follow the right edge.

#include <QScrollArea>
#include <QSize>

class FormScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    // Takes ownership of the form. designedSize: the size below which the
    // form scrolls (an empty size: the form layout's own minimum).
    FormScrollArea(QWidget* form, const QSize& designedSize, QWidget* parent = nullptr);

    QWidget* Form() const { return widget(); }
};
