#pragma once
// The one rule for names and key texts that must be given (a project's or
// object's name, the first line of a client, a value-list entry): a text of
// blanks only tells nothing apart and counts as empty.

#include <QStringView>

inline bool IstLeererName(QStringView text)
{
    return text.trimmed().isEmpty();
}
