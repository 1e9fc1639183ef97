/*
 * Reads one field of a CSV line by index: text is unescaped, numbers parse the raw field, and a
 * bool is any nonzero integer.
 */
#include "model/CCsvZeile.h"

#include "model/CKonvert.h"
#include "model/NumberText.h"
#include "model/StringHelpers.h"

QString CCsvZeile::GetField(int i) const
{
    QString field = RawField(i);
    CKonvert::Unescape(field);
    return field;
}

int CCsvZeile::GetInt(int i) const
{
    return ParseLeadingInt(RawField(i));
}

int CCsvZeile::GetLong(int i) const
{
    return LocaleAtoi(RawField(i));
}

double CCsvZeile::GetDouble(int i) const
{
    return LocaleAtof(RawField(i));
}

bool CCsvZeile::GetBool(int i) const
{
    return LocaleAtoi(RawField(i)) != 0;
}
