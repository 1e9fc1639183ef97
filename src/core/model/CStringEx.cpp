/*
 * Field and count helpers that work on the string itself. Every search uses indexOf with its
 * default case-sensitive comparison, and the QChar overloads wrap the character as a one-character
 * view and forward to the text forms.
 */
#include "core/model/CStringEx.h"

int CStringEx::CountSubstrings(QStringView separator) const
{
    if (separator.isEmpty())
        return 1;
    int count = 1;
    // Each search resumes behind the occurrence it found, so "aaa" with separator "aa" counts one
    // occurrence and returns 2.
    for (qsizetype at = indexOf(separator); at >= 0; at = indexOf(separator, at + separator.size()))
        ++count;
    return count;
}

int CStringEx::CountChar(QChar separator) const
{
    return CountSubstrings(QStringView(&separator, 1));
}

QString CStringEx::GetField(QStringView separator, int n) const
{
    // With an empty separator the whole text is field 0, and every other n gives the empty text.
    if (n < 0 || separator.isEmpty())
        return n == 0 ? QString(*this) : QString();
    qsizetype start = 0;
    for (int field = 0; field < n; ++field) {
        const qsizetype end = indexOf(separator, start);
        if (end < 0)
            return {};
        start = end + separator.size();
    }
    const qsizetype end = indexOf(separator, start);
    // For "a;b;c" and n 1 the field starts at 2 and ends at 3, giving "b". The last field runs to
    // the end.
    return mid(start, end < 0 ? -1 : end - start);
}

QString CStringEx::GetFieldByChar(QChar separator, int n) const
{
    return GetField(QStringView(&separator, 1), n);
}

int CStringEx::FindFrom(QChar c, int start) const
{
    // A start outside the text gives -1 directly instead of being passed to indexOf.
    if (start < 0 || start >= size())
        return -1;
    return static_cast<int>(indexOf(c, start));
}

int CStringEx::ReplaceAll(QStringView find, QStringView replacement, bool all)
{
    if (find.isEmpty())
        return 0;
    int count = 0;
    // The next search resumes behind the inserted text, so a replacement that contains find is not
    // replaced again. Replacing "a" with "aa" in "aa" gives "aaaa" and a count of 2.
    for (qsizetype at = indexOf(find); at >= 0; at = indexOf(find, at + replacement.size())) {
        replace(at, find.size(), replacement.toString());
        ++count;
        if (!all)
            break;
    }
    return count;
}
