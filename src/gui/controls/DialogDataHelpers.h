#pragma once
// Data exchange between dialog members and combo boxes whose items carry
// record ids as item data, and showing or enabling named dialog items.
// saveAndValidate true moves the control's state into the value, false the
// value into the control.

#include "core/platform/MessageBox.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

class QComboBox;
class QLineEdit;
class QWidget;

// Saving: the selected item's data (as int) becomes the value; with no
// selection the value stays. Loading: selects the first item whose data
// equals the value; with no such item nothing is selected, so an id the
// list does not hold (a sheet read from a device file has no counter-pole)
// is neither shown nor stored as another item.
void DDX_CBItemData(bool saveAndValidate, QComboBox* combo, int& value);
void DDX_CBItemDataShort(bool saveAndValidate, QComboBox* combo, int16_t& value);

// Orders the entries by text ignoring letter case, entries of one text in
// their present order, each keeping its item data; the selected entry stays
// selected. For the lists that are shown sorted: fill, then sort, then select
// by item data (never by text or position, which repeat and move).
void SortCBByText(QComboBox* combo);

// The selection index itself (-1 for none).
void DDX_CBIndex(bool saveAndValidate, QComboBox* combo, int& index);

// Show or hide, enable or disable the child named `name` of `dialog`; nothing
// happens when there is no such child. A disabled item is also out of the tab order.
void ShowDlgItem(QWidget* dialog, const QString& name, bool show);
void EnableDlgItem(QWidget* dialog, const QString& name, bool enable);

// Station edits, each with the name its refusal gives it: true when every
// text is a station (an empty one too, with `leerErlaubt`) as a field of
// kilometres or, with `profilNr`, of profile numbers holds it
// (LeseStation). Otherwise the first refusal is shown and that edit takes
// the focus.
using StationEdit = std::pair<QLineEdit*, const char*>;
bool CheckStationEdits(std::initializer_list<StationEdit> edits, bool leerErlaubt,
                       bool profilNr = false);

// A station edit being left: the station it holds as its field keeps it
// (LeseStation: whole metres, or whole profiles), or nothing. A station the
// field cannot hold (9999,9996 would show as 10000 + 000) is refused at once
// through the message seam (with `icon`), naming the field, and the edit
// gets back `gehalten`, the text it held before; an empty text, or one that
// is no station, stays as typed, for OK to refuse by name.
std::optional<float> StationVerlassen(QLineEdit* edit, const QString& feld, bool profilNr,
                                      const QString& gehalten, MsgIcon icon = MsgIcon::Exclamation);
