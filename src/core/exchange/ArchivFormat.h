#pragma once
// The frame of the archive file (".edx") that carries one project between
// databases: the version line, the seven sections in their written order
// with their BEGIN and END lines, and the number of fields of their record
// lines. Sections are found by their BEGIN line from the top of the file.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class CCsvZeile;

namespace ArchivFormat {

// Written first; it names the layout of the record lines (Layout).
inline constexpr char kVersionLine[] = "[Version: Korvanex 2.6.18]";

// Larger files are refused unread: no archive comes near it, and reading
// one into memory must not exhaust it.
inline constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;

// The sections in the order the writer writes them.
enum class Abschnitt {
    Baumassnahme,
    Bauleistungen,
    Objekte,
    AbrBereiche,
    Messpunkte,
    Aufmassblaetter,
    Messungen,
};

inline constexpr Abschnitt kAlleAbschnitte[] = {
    Abschnitt::Baumassnahme, Abschnitt::Bauleistungen, Abschnitt::Objekte,
    Abschnitt::AbrBereiche,  Abschnitt::Messpunkte,    Abschnitt::Aufmassblaetter,
    Abschnitt::Messungen,
};

// "BAUMASSNAHME", "BAULEISTUNGEN", ...
QString Name(Abschnitt abschnitt);
// "[**BEGIN BAUMASSNAHME**]" and "[**END BAUMASSNAHME**]".
QString BeginLine(Abschnitt abschnitt);
QString EndLine(Abschnitt abschnitt);
// Fields of every record line of the section: 20, 186, 17, 24, 20, 31, 16.
int FieldCount(Abschnitt abschnitt);

// The layout of a file's record lines, as its first line names it: the one
// this version writes (kVersionLine), whose lines have every field of their
// section, or an earlier one (another version line, or none), whose lines
// may end early and read their missing fields as empty texts and zeros.
enum class Layout { Aktuell, Frueher };
Layout LayoutOf(const QStringList& lines);

// Where a section stands in the lines of a file (indexes from 0).
struct Lage
{
    qsizetype begin = -1; // the first line starting with the BEGIN line; -1: absent
    qsizetype end = -1;   // the first line after it equal to the END line; -1: none

    bool Exists() const { return begin >= 0; }
    bool IsClosed() const { return end >= 0; }
    // The record lines lie between begin and end.
    qsizetype FirstRecord() const { return begin + 1; }
    // The number of record lines; 0 for an absent or unclosed section.
    qsizetype RecordCount() const { return Exists() && IsClosed() ? end - FirstRecord() : 0; }
};

Lage Find(const QStringList& lines, Abschnitt abschnitt);

// Field i of a record as the import stores it: decimals clamped to the
// single-precision range, whole numbers to 16 bits, so no value overflows.
float ReadFloat(const CCsvZeile& z, int i);
int16_t ReadShort(const CCsvZeile& z, int i);
// A date in field i: the whole seconds since 1970 as written, in 64 bits
// (dates after 2038 do not fit 32); read like an integer field, saturating.
qint64 ReadSeconds(const CCsvZeile& z, int i);
// Whether seconds since 1970 are a date the date fields can hold: 0 for
// none, or a day of the years the fields take (1970 to 2099, local time).
bool IsDateSeconds(qint64 seconds);
// A sheet's layer mask in field i, 0 to 31 as written; nothing for an empty
// field or any other text, which leaves a sheet its default.
std::optional<uint8_t> ReadLayerMask(const CCsvZeile& z, int i);

// The text of a running number (a point's, a measurement's, a billing
// area's bound) that ReadFloat reads back as the same single: its shortest
// digits in fixed notation with at least one decimal, so that whole numbers
// and tenths keep the text older files have ("13.0", "12.5") and an
// inserted point keeps every digit it has ("12.9375", not "12.9"); where
// those digits, read through a double, would give another single, the
// digits of the double it widens to. Written into `buffer`, which has room
// for kLaufendeNrTextMax characters; the end of the text. A number that is
// no finite one is written as such ("inf"), which the import refuses rather
// than store it as another.
inline constexpr int kLaufendeNrTextMax = 128;
char* WriteLaufendeNr(char* buffer, float lfdNr);
QString LaufendeNrText(float lfdNr);

// The foundation layer of its kind text: "FS" 1, "HGT" 2, "HGF" 3, any
// other text 0 (none).
int16_t FundschichtId(const QString& text);

// Index of the project line, the line after the first BEGIN BAUMASSNAHME
// line, when it has exactly 20 fields; -1 otherwise.
qsizetype FindProjectLine(const QStringList& lines);

// The twelve remarks of the compensation, as the export's question and the
// import's refusal name their fields.
inline constexpr const char* kAusgleichBemerkungen[] = {
    "Bemerkung 1 der Ausgleichsberechnung",  "Bemerkung 2 der Ausgleichsberechnung",
    "Bemerkung 3 der Ausgleichsberechnung",  "Bemerkung 4 der Ausgleichsberechnung",
    "Bemerkung 5 der Ausgleichsberechnung",  "Bemerkung 6 der Ausgleichsberechnung",
    "Bemerkung 7 der Ausgleichsberechnung",  "Bemerkung 8 der Ausgleichsberechnung",
    "Bemerkung 9 der Ausgleichsberechnung",  "Bemerkung 10 der Ausgleichsberechnung",
    "Bemerkung 11 der Ausgleichsberechnung", "Bemerkung 12 der Ausgleichsberechnung",
};

} // namespace ArchivFormat
