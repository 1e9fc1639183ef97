#pragma once
// Walks the fields of one text split at one separator, such as the
// tab-separated header texts of a grid.

#include <QString>

class CFieldTokenizer
{
public:
    CFieldTokenizer(QString text, QChar separator);

    // The next field; after the last field every call gives the empty text,
    // so an empty field and the end look alike to the caller.
    QString Next();

private:
    qsizetype m_pos = 0;
    QString m_text;
    QChar m_separator;
};
