#pragma once
// Moving the focus along a window's tab order from one control to the next
// or previous one that takes it, wrapping at the ends, and selecting the
// whole text of the control reached, as the arrow keys of the edit and combo
// controls do at the ends of their text.

class QWidget;

// The control after (forward) or before `from` in the tab order of its
// window that is visible, enabled and takes the focus by Tab; nullptr when
// there is none besides `from`.
QWidget* NextInTabOrder(QWidget* from, bool forward);

// Gives the focus to the next or previous control and selects all of its
// text when it is an edit, a spin box or an editable combo box; other
// controls only take the focus. False when no other control takes it.
bool MoveFocusAlongTabOrder(QWidget* from, bool forward);
