/*
 * Builds one archive record line field by field. Every appender first calls NextField, which
 * writes the ";" and counts the field, so m_fields always equals the fields written. Finish pads
 * the line up to the section's count.
 */
#include "core/exchange/ArchivZeile.h"

#include "core/exchange/ArchivFormat.h"
#include "core/model/Dezimal.h"
#include "core/model/FeldTokens.h"
#include "core/model/NumberText.h"
#include "core/model/Windows1252.h"

#include <QtGlobal>

#include <cmath>

ArchivZeile::ArchivZeile(int fieldCount) : m_fieldCount(fieldCount)
{
    // Room for short fields: most lines are built without a reallocation.
    m_line.reserve(fieldCount * 8);
}

void ArchivZeile::Append(const QString& field)
{
    NextField();
    m_line += field;
}

// No separator goes before the first field: after "a", "b" and "c" the line is "a;b;c".
void ArchivZeile::NextField()
{
    if (m_fields > 0)
        m_line += u';';
    ++m_fields;
}

// The original text, not its tokenized form, is noted so the question can show what the user
// typed.
ArchivZeile& ArchivZeile::Text(const QString& text, const char* feld)
{
    // Most texts hold none: one scan decides.
    if (FremdesZeichen(text))
        m_fremdeFelder.push_back({feld, text});
    Append(MitTokens(text));
    return *this;
}

ArchivZeile& ArchivZeile::Int(qint64 value)
{
    Append(QString::number(value));
    return *this;
}

ArchivZeile& ArchivZeile::Fixed(double value, int decimals)
{
    NextField();
    AppendFixed(m_line, value, decimals);
    return *this;
}

ArchivZeile& ArchivZeile::Stored(double value, int stellen, int decimals)
{
    NextField();
    // A negative decimals means the field's own number of digits.
    if (decimals < 0)
        decimals = stellen;
    const Dezimal figur = Dezimal::AusWert(value, stellen);
    // Written in place, as Fixed writes, while its units fit 64 bits.
    if (std::fabs(value) < 1e15) {
        char buffer[kFixedTextMax];
        const char* end = WriteUnitsText(buffer, figur.InEinheiten(decimals), decimals);
        m_line.append(QLatin1StringView(buffer, end - buffer));
    } else {
        m_line += figur.Text(decimals);
    }
    return *this;
}

ArchivZeile& ArchivZeile::LaufendeNr(float lfdNr)
{
    NextField();
    char buffer[ArchivFormat::kLaufendeNrTextMax];
    const char* const end = ArchivFormat::WriteLaufendeNr(buffer, lfdNr);
    m_line.append(QLatin1StringView(buffer, end - buffer));
    return *this;
}

// Each empty field is just a separator: after "a", Empty(2) gives "a;;".
ArchivZeile& ArchivZeile::Empty(int count)
{
    for (int i = 0; i < count; ++i)
        NextField();
    return *this;
}

QString ArchivZeile::Finish()
{
    Q_ASSERT(m_fields <= m_fieldCount);
    // For example, a section with 20 fields where 17 were written gets three more ";".
    while (m_fields < m_fieldCount)
        NextField();
    return m_line;
}
