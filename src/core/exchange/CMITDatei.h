#pragma once
// Reads a measuring-device file (.mit): recognises the format by the field
// count of its first or second line, parses every following line into a
// reading, checks its depth and station, collects the places, and selects
// the readings of one place.

#include "core/exchange/CMITPunkt.h"
#include "core/model/CArrayMITPkt.h"

#include <QString>
#include <QStringList>

class CMITDatei
{
public:
    // Files above this size are no device files; reading them whole would
    // only exhaust the memory.
    static constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;
    // A record line has at least this many ";"-separated fields.
    static constexpr int kMinFields = 9;

    // The preview text for a file that is no device file.
    static QString FalschesFormatText();

    // Index of the first record line: the first line when it has enough
    // fields, else the second (the first being a header); -1 when neither.
    static int FindFirstRecordLine(const QStringList& lines);

    // Parses one record line (tabs already removed): fields unescaped,
    // place and station split at ":", depth in mm read leniently after
    // every white space around it (no-break spaces too) and held in cm (0
    // when it is no number), position letter trimmed. Missing fields read
    // empty.
    static CMITPunkt ParseLine(const QString& line);

    // Reads the file up to its end-of-file mark (byte 1A), when it has one.
    // True when it is a device file with sound readings:
    // its readings (all unselected), places and record lines replace the
    // ones held. False keeps them: a missing, unreadable, oversized or
    // foreign file (NUL bytes, UTF-16 included), or a device file with an
    // unusable reading, which Fehler() then names: a depth that is no
    // number, below 0 or one the sheet would show as 1,000 cm or more with
    // its one decimal (9,999.5 mm shows "1000.0"), a station 10,000 km or
    // more before or after km 0, or a place, text or position with
    // characters the program's files cannot hold (a file saved as UTF-8).
    bool Read(const QString& path);

    // Why the last Read refused a device file, naming the line; empty when
    // it read the file or the file is no device file at all.
    const QString& Fehler() const { return m_strFehler; }

    // The file of the last successful Read.
    const QString& GetPath() const { return m_strPath; }

    // The record lines of the last successful Read, each ended by CR LF:
    // the preview of the whole file.
    QString Zeilen() const;

    // Selects the readings whose place equals the filter (every reading for
    // an empty filter) and unselects the others; returns the preview lines
    // of the selected readings, each ended by CR LF.
    QString SelectOrt(const QString& filter);

    CArrayMITPkt m_arrPunkte;   // file order
    QStringList m_listOrte;     // distinct places, in order of first appearance

private:
    QString m_strPath;
    QString m_strFehler;
    QStringList m_Zeilen; // the record lines as read (tabs removed)
};
