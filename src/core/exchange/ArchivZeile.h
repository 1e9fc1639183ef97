#pragma once
// Builds one record line of the archive file: fields in order, joined by
// ";", padded with the section's empty reserved fields at the end. Every
// text is escaped, so no ";", line end or tab can split a field or a line,
// and comes back from the import exactly, one that looks like a token too
// (MitTokens); numbers are written in the C locale. A character the file
// cannot hold is written as its token (ZeichenToken), and its field is
// noted for the question before the file is written.

#include <QString>

#include <vector>

class ArchivZeile
{
public:
    explicit ArchivZeile(int fieldCount);

    // `feld` names the field as the user knows it; a text with characters
    // the file cannot hold is noted with it (FremdeFelder).
    ArchivZeile& Text(const QString& text, const char* feld);
    ArchivZeile& Int(qint64 value);
    ArchivZeile& Bool(bool value) { return Int(value ? 1 : 0); }
    // Fixed decimals ("%.1f", "%.2f", "%.3f").
    ArchivZeile& Fixed(double value, int decimals);
    // A stored figure as its field with `stellen` digits shows it
    // (Dezimal::AusWert: a single's 3.9500000477 is 3.95), written with
    // `decimals` digits; by default the field's.
    ArchivZeile& Stored(double value, int stellen, int decimals = -1);
    // A running number as the archive writes every one
    // (ArchivFormat::WriteLaufendeNr).
    ArchivZeile& LaufendeNr(float lfdNr);
    ArchivZeile& Empty(int count = 1);

    // The line with the remaining fields empty. A line with more fields
    // than the section has is a fault of the writer.
    QString Finish();

    int FieldsWritten() const { return m_fields; }

    // The texts of the line written with tokens, as stored, with their
    // field. The record is the caller's to name.
    struct FremdesFeld
    {
        const char* feld;
        QString text;
    };
    const std::vector<FremdesFeld>& FremdeFelder() const { return m_fremdeFelder; }

private:
    void Append(const QString& field);
    // Starts the next field: its separator.
    void NextField();

    int m_fieldCount;
    int m_fields = 0;
    QString m_line;
    std::vector<FremdesFeld> m_fremdeFelder;
};
