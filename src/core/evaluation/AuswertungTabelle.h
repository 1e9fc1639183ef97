#pragma once
// The evaluation table as text for spreadsheets: three header lines and one
// line per row of the evaluated range, held as fields. The CSV file and the
// clipboard join the same fields their own way; the printed evaluation puts
// the same layers into its value columns (GetColumnValueIndex).

#include "core/model/FremderText.h"

#include <QString>
#include <QStringList>

#include <array>

class CAuswertung;

// Value columns of the evaluation table, numbered by the line at their right:
// 3 foundation layer, 4 base course 1, 5 base course 2, 6 binder course,
// 7 surface course, 8 binder plus surface course, 9 total.
inline constexpr int kErsteWertSpalte = 3;
inline constexpr int kLetzteWertSpalte = 9;

// The layer code (0 base course 1, 1 base course 2, 2 binder, 3 surface,
// 4 foundation, 5 binder plus surface, 6 total) shown in value column c; any
// other c gives the foundation layer.
int GetColumnValueIndex(int c);

// The header lines: column heads named after the work item's layers, then
// the column numbers 1 to 17. The first two end with an empty field (their
// text ends with ";").
std::array<QStringList, 3> GetTabellenKopf(const CAuswertung& auswertung);

// The lines of the CSV file: the header lines, then the rows of the evaluated
// range, fields joined by ";". An object row is an empty field and the object
// name; a measurement row has 17 fields (station of the nearest row with a
// station of its own, running number, position, the seven values, remark,
// five heights, position number). Numbers have decimal commas for the
// spreadsheet; texts (positions, remarks, object names) stand as typed, but
// for a character Windows-1252 lacks, which stands as its token
// (ZeichenToken). A field holding ";", '"', CR or LF is put in double
// quotes with its quotes doubled, so it stays one field.
QStringList BuildCsvLines(const CAuswertung& auswertung);

// The rows of the evaluated range: the lines after the header.
int GetTabellenZeilen(const CAuswertung& auswertung);

// The texts of the evaluated range that the CSV file (Windows-1252) cannot
// hold, each once with every row and field it stands in: what the question before the file is
// written names (FremdeTexteFrage).
FremdeTexte SammleFremdeTexte(const CAuswertung& auswertung);

// Writes the CSV lines as a Windows-1252 text file with CR LF, a character
// the encoding lacks as its token: the caller asks first
// (SammleFremdeTexte). The file is replaced only when the whole write
// succeeded; false leaves it as it was.
bool WriteCsvFile(const CAuswertung& auswertung, const QString& path);

// The clipboard text: fields joined by TAB (a TAB, CR or LF inside a field
// becomes a blank); the header lines joined by LF; CR LF after the header and
// after every row.
QString BuildClipboardText(const CAuswertung& auswertung);
