#include "core/exchange/ArchivZeile.h"

#include "core/model/CKonvert.h"
#include "core/model/Dezimal.h"
#include "core/model/NumberText.h"

#include <QtGlobal>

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

void ArchivZeile::NextField()
{
    if (m_fields > 0)
        m_line += u';';
    ++m_fields;
}

ArchivZeile& ArchivZeile::Text(const QString& text)
{
    Append(CKonvert::Escape(text));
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

ArchivZeile& ArchivZeile::Stored(double value, int decimals)
{
    Append(Dezimal::AusWert(value, 2).Text(decimals));
    return *this;
}

ArchivZeile& ArchivZeile::Empty(int count)
{
    for (int i = 0; i < count; ++i)
        NextField();
    return *this;
}

QString ArchivZeile::Finish()
{
    Q_ASSERT(m_fields <= m_fieldCount);
    while (m_fields < m_fieldCount)
        NextField();
    return m_line;
}
