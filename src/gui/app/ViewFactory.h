#pragma once
// Makes the view of a type for the main frame; the frame's child widget
// owns it. Types: 1 selection, 3 evaluation, 4 measurement sheet.

class CViewBase;
class QWidget;

CViewBase* CreateView(int viewType, QWidget* parent);
