#pragma once
// Turns stations, numbers and dates into the texts the program shows, prints
// and stores, reads typed stations, and protects free text in the
// line-oriented exchange files with escape tokens. Never fails: what cannot
// be read becomes 0.

#include <QDate>
#include <QString>
#include <QStringView>

// The escape tokens of the exchange files; matching is exact and case-sensitive.
inline constexpr QStringView ESC_LF = u"{#LF#}";
inline constexpr QStringView ESC_CR = u"{#CR#}";
inline constexpr QStringView ESC_TAB = u"{#TAB#}";
inline constexpr QStringView ESC_SK = u"{#SK#}";

class CKonvert
{
public:
    // Number text types: 0 station ("12 + 034"), 1 decimal comma ("12,034"),
    // 2 whole number. Any other type behaves as 0.
    enum NumberType { Station = 0, DecimalComma = 1, WholeNumber = 2 };

    CKonvert() = delete;

    // The value with `decimals` (clamped to 1..3) in the notation of `type`;
    // type 2 truncates toward zero.
    static QString FloatToText(float value, int type, int decimals);

    // Rewrites a typed value in the notation of `type`: cleaned with
    // CleanNumber, read as a float, written as FloatToText does.
    static void NormalizeNumber(QString& text, int type, int decimals);

    // Turns a typed station into a number text with a decimal point: "," and
    // "+" become ".", "(", ")" and blanks go; two digits behind the point are
    // metres, so "12+34" becomes "12.034".
    static void CleanNumber(QString& text);

    static void CommaToDot(QString& text);

    // "dd.mm.yyyy" of the local day; 0 (a date never set) shows 1 January 2000.
    static QString TimeToDateText(qint64 seconds);
    // The local day TimeToDateText shows, and its text: lists take both from
    // one conversion (the day is their sort key).
    static QDate LocalDay(qint64 seconds);
    static QString DateText(QDate day);

    // Point sizes to logical units of the 0.01 mm and 0.1 mm mapping modes
    // (the whole factors 36 and 3, as the reports were laid out with).
    static void PointsToHimetric(int& size);
    static void PointsToLometric(int& size);

    // Line feed, carriage return, tab and ";" to their tokens and back.
    static QString Escape(QString text);
    static void Unescape(QString& text);
};

// Seconds since 1970 from the program's clock, for the created/changed stamps.
qint64 GetCurrentTimeAsLong();
