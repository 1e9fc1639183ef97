#pragma once
// Entry point of the device-file import, for the work-item dialog's button
// "Import MIT Daten". The dialog stores its work item first (as its OK does)
// and stays open on the stored item; then it calls this and shows the
// work item's range again when the result says it was widened.

#include "core/exchange/CMITDatenImport.h"

class CBauleistung;
class CDb;
class QWidget;

// Lets the user choose a device file and imports its chosen readings into
// the stored work item `bauleistung` (Bauleistung_ID valid): one new sheet
// per place, the range widened in `bauleistung` and in the database, its
// first or last object with it in CDb's object list and the database. Cancel
// imports nothing. Everything is written at once and stays whatever the
// dialog does afterwards; a failure keeps nothing and is reported.
CMITDatenImport::Ergebnis ImportMITDaten(CDb& db, CBauleistung& bauleistung, QWidget* parent);
