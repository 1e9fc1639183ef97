/*
 * Number texts pass through CleanNumber and ReadFloat to a float, and FixedInNotation writes them
 * back out; whole numbers take ParseLeadingInt and TruncateToInt instead. Dates map 0 to
 * kUnsetDate before the local-time conversion. Escape and Unescape swap the control characters and
 * ";" with the ESC_ tokens.
 */
#include "core/model/CKonvert.h"

#include "core/model/NumberText.h"
#include "core/platform/Clock.h"

#include <QDateTime>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// 1 January 2000, 00:00 UTC.
constexpr qint64 kUnsetDate = 946684800;

// A float as "%f" of formatted input would read it, but out-of-range values
// read as 0 like every other number the program cannot use.
float ReadFloat(QStringView text)
{
    const double value = ParseLeadingDouble(text);
    // A value beyond the float range becomes 0 instead of being cast to infinity.
    if (std::fabs(value) > FLT_MAX)
        return 0.0f;
    return static_cast<float>(value);
}

QString FixedInNotation(float value, int type, int decimals)
{
    // Only DecimalComma gives ","; every other type gives " + ". For example, 12.034 with 3
    // decimals reads "12.034" and then becomes "12 + 034".
    QString text = FormatFixed(static_cast<double>(value), std::clamp(decimals, 1, 3));
    text.replace(u'.', type == CKonvert::DecimalComma ? QStringLiteral(",")
                                                       : QStringLiteral(" + "));
    return text;
}

int ScaleSaturated(int value, int factor)
{
    // The product is formed in long long and then clamped, so INT_MAX * 36 gives INT_MAX instead
    // of overflowing.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) * factor,
                                                  INT_MIN, INT_MAX));
}

} // namespace

QString CKonvert::FloatToText(float value, int type, int decimals)
{
    if (type == WholeNumber)
        return QString::number(TruncateToInt(static_cast<double>(value)));
    return FixedInNotation(value, type, decimals);
}

void CKonvert::NormalizeNumber(QString& text, int type, int decimals)
{
    if (type == WholeNumber) {
        text = QString::number(ParseLeadingInt(text));
        return;
    }
    CleanNumber(text);
    text = FixedInNotation(ReadFloat(text), type, decimals);
}

void CKonvert::CleanNumber(QString& text)
{
    text.replace(u',', u'.');
    text.replace(u'+', u'.');
    text.remove(u'(');
    text.remove(u')');
    text.remove(u' ');
    // Only the first point is looked at, and exactly two digits after it gain a leading 0. So
    // "12.34" becomes "12.034", while "12.5" and "12.345" stay as they are.
    const qsizetype point = text.indexOf(u'.');
    if (point > 0 && text.size() - point - 1 == 2)
        text.insert(point + 1, u'0');
}

void CKonvert::CommaToDot(QString& text)
{
    text.replace(u',', u'.');
}

QString CKonvert::TimeToDateText(qint64 seconds)
{
    return DateText(LocalDay(seconds));
}

QDate CKonvert::LocalDay(qint64 seconds)
{
    // 0 is replaced by 2000-01-01 00:00 UTC, and the day shown is the local day of that instant.
    if (seconds == 0)
        seconds = kUnsetDate;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).date();
}

QString CKonvert::DateText(QDate day)
{
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

void CKonvert::PointsToHimetric(int& size)
{
    size = ScaleSaturated(size, 36);
}

void CKonvert::PointsToLometric(int& size)
{
    size = ScaleSaturated(size, 3);
}

QString CKonvert::Escape(QString text)
{
    // Made once: an export escapes every text field of every line.
    static const QString kLF = ESC_LF.toString();
    static const QString kCR = ESC_CR.toString();
    static const QString kTab = ESC_TAB.toString();
    static const QString kSK = ESC_SK.toString();
    // None of the tokens contains a line feed, CR, tab or ";", so a later replacement never alters
    // a token inserted by an earlier one.
    text.replace(u'\n', kLF);
    text.replace(u'\r', kCR);
    text.replace(u'\t', kTab);
    text.replace(u';', kSK);
    return text;
}

void CKonvert::Unescape(QString& text)
{
    // Every token starts with "{#"; most texts hold none and stay untouched.
    if (!text.contains(QLatin1String("{#")))
        return;
    text.replace(ESC_LF.toString(), QStringLiteral("\n"));
    text.replace(ESC_CR.toString(), QStringLiteral("\r"));
    text.replace(ESC_TAB.toString(), QStringLiteral("\t"));
    text.replace(ESC_SK.toString(), QStringLiteral(";"));
}

qint64 GetCurrentTimeAsLong()
{
    return CurrentTime();
}
