#pragma once
// A text with field access and counted replacement: fields are the pieces
// between separators, counted from 0, the last one running to the end.

#include <QString>
#include <QStringView>

class CStringEx : public QString
{
public:
    CStringEx() = default;
    CStringEx(const QString& text) : QString(text) {}
    CStringEx(QString&& text) : QString(std::move(text)) {}

    // Number of fields: non-overlapping occurrences of the separator plus one
    // (an empty text has one field). An empty separator gives 1.
    int CountSubstrings(QStringView separator) const;
    int CountChar(QChar separator) const;

    // Field n; empty for a negative n or one beyond the last field.
    QString GetField(QStringView separator, int n) const;
    QString GetFieldByChar(QChar separator, int n) const;

    // Index of the first `c` at or after `start`; -1 when there is none or
    // `start` lies outside the text.
    int FindFrom(QChar c, int start) const;

    // Replaces occurrences of `find` from the left, resuming behind each
    // inserted replacement, all of them or only the first. Returns the count;
    // an empty `find` replaces nothing.
    int ReplaceAll(QStringView find, QStringView replacement, bool all);
};
