/*
 * Describes the archive's sections and reads and writes their values. A table gives each section
 * its name and its field count. The name builds the begin and end marker lines that Find and
 * FindProjectLine look for. LayoutOf tells the current layout from the first line. The read
 * helpers narrow field values into the types the model stores: they clamp rather than overflow,
 * and they check dates and layer masks. WriteLaufendeNr writes running numbers so that ReadFloat
 * reads the same single back.
 */
#include "core/exchange/ArchivFormat.h"

#include "core/model/CCsvZeile.h"
#include "core/model/CStringEx.h"
#include "core/model/DatumEingabe.h"
#include "core/model/NumberText.h"

#include <QDateTime>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace ArchivFormat {

namespace {

// The count is compared with the number of ';' in a record line, not with the number of values
// split from it.
struct Info
{
    const char* name;
    int fields;
};

const Info& InfoOf(Abschnitt abschnitt)
{
    // Indexed by the enum's value, so the entries must stay in the order of Abschnitt's
    // enumerators.
    static constexpr Info kInfo[] = {
        {"BAUMASSNAHME", 20}, {"BAULEISTUNGEN", 186},   {"OBJEKTE", 17},   {"ABRBEREICHE", 24},
        {"MESSPUNKTE", 20},   {"AUFMASSBLAETTER", 31}, {"MESSUNGEN", 16},
    };
    return kInfo[static_cast<int>(abschnitt)];
}

} // namespace

QString Name(Abschnitt abschnitt)
{
    return QString::fromLatin1(InfoOf(abschnitt).name);
}

QString BeginLine(Abschnitt abschnitt)
{
    return QStringLiteral("[**BEGIN %1**]").arg(Name(abschnitt));
}

QString EndLine(Abschnitt abschnitt)
{
    return QStringLiteral("[**END %1**]").arg(Name(abschnitt));
}

int FieldCount(Abschnitt abschnitt)
{
    return InfoOf(abschnitt).fields;
}

Layout LayoutOf(const QStringList& lines)
{
    // An empty list, or any first line that differs even slightly from the version line, is the
    // earlier layout.
    return !lines.isEmpty() && lines.first() == QLatin1String(kVersionLine) ? Layout::Aktuell : Layout::Frueher;
}

Lage Find(const QStringList& lines, Abschnitt abschnitt)
{
    Lage lage;
    const QString begin = BeginLine(abschnitt);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The begin marker only needs to start the line, while the end marker must match the whole
        // line. The end is searched only after the begin, so a stray end line above it is ignored.
        if (lines.at(i).startsWith(begin)) {
            lage.begin = i;
            break;
        }
    }
    // Without a begin, no end is searched, and the Lage keeps its defaults.
    if (!lage.Exists())
        return lage;
    const QString end = EndLine(abschnitt);
    for (qsizetype i = lage.begin + 1; i < lines.size(); ++i) {
        if (lines.at(i) == end) {
            lage.end = i;
            break;
        }
    }
    return lage;
}

int16_t FundschichtId(const QString& text)
{
    // Exact, case-sensitive names. Anything else gives 0, which HatSchicht reads as a work item
    // without that layer.
    if (text == QLatin1String("FS"))
        return 1;
    if (text == QLatin1String("HGT"))
        return 2;
    if (text == QLatin1String("HGF"))
        return 3;
    return 0;
}

qsizetype FindProjectLine(const QStringList& lines)
{
    const QString begin = BeginLine(Abschnitt::Baumassnahme);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only the first begin marker counts; the loop returns on it whatever follows.
        if (!lines.at(i).startsWith(begin))
            continue;
        if (i + 1 >= lines.size())
            return -1;
        const CStringEx line(lines.at(i + 1));
        return line.CountChar(u';') == FieldCount(Abschnitt::Baumassnahme) ? i + 1 : -1;
    }
    return -1;
}

float ReadFloat(const CCsvZeile& z, int i)
{
    // Clamping first keeps a huge number finite. For example, 1e300 is stored as FLT_MAX instead
    // of infinity.
    return static_cast<float>(std::clamp(z.GetDouble(i), -double(FLT_MAX), double(FLT_MAX)));
}

namespace {

// Whether the text reads back as the single, as ReadFloat reads it: a
// double, then its single.
bool LiestSichAls(const char* first, const char* last, float lfdNr)
{
    double gelesen = 0.0;
    return std::from_chars(first, last, gelesen).ec == std::errc() && static_cast<float>(gelesen) == lfdNr;
}

} // namespace

char* WriteLaufendeNr(char* buffer, float lfdNr)
{
    // Whole numbers, most of every file, are written as ever ("13.0", and
    // "0.0" for -0); below 2^24 their digits are the shortest as well.
    if (lfdNr == std::trunc(lfdNr) && std::fabs(lfdNr) < 0x1p24f)
        return WriteFixed(buffer, lfdNr, 1);
    // The buffer must hold kLaufendeNrTextMax chars. The result has no terminator; the returned
    // end marks the text.
    char* const last = buffer + kLaufendeNrTextMax - 2; // room for ".0"
    char* end = std::to_chars(buffer, last, lfdNr, std::chars_format::fixed).ptr;
    // Read through a double, the shortest digits of a single can give its
    // neighbour (of those below a million, 7.038531e-26 does); the digits of
    // the double it widens to never do.
    if (!LiestSichAls(buffer, end, lfdNr))
        end = std::to_chars(buffer, last, static_cast<double>(lfdNr), std::chars_format::fixed).ptr;
    // A whole single of 2^24 or more, such as 3e7, comes out of to_chars as "30000000" and gets
    // ".0" here. Infinity and NaN get no ".0".
    if (std::isfinite(lfdNr) && std::find(buffer, end, '.') == end) {
        *end++ = '.';
        *end++ = '0';
    }
    return end;
}

QString LaufendeNrText(float lfdNr)
{
    char buffer[kLaufendeNrTextMax];
    const char* const end = WriteLaufendeNr(buffer, lfdNr);
    return QString::fromLatin1(buffer, end - buffer);
}

int16_t ReadShort(const CCsvZeile& z, int i)
{
    // An out-of-range number is pinned to the nearest bound, so 40000 reads as 32767.
    return static_cast<int16_t>(std::clamp(z.GetLong(i), int(INT16_MIN), int(INT16_MAX)));
}

qint64 ReadSeconds(const CCsvZeile& z, int i)
{
    // Read in 64 bits, so seconds beyond 2038 are not cut to 32 bits.
    return ParseLeadingInt64(z.GetRawField(i));
}

bool IsDateSeconds(qint64 seconds)
{
    if (seconds == 0)
        return true;
    // Far beyond the years, so the calendar is asked only about near ones.
    constexpr qint64 kWeitAusserhalb = qint64(10) * 1000 * 1000 * 1000;
    if (seconds < -kWeitAusserhalb || seconds > kWeitAusserhalb)
        return false;
    // The year is taken in local time, so a second near New Year can belong to either year
    // depending on the time zone.
    const int year = QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).date().year();
    return year >= kErstesDatumJahr && year <= kLetztesDatumJahr;
}

std::optional<uint8_t> ReadLayerMask(const CCsvZeile& z, int i)
{
    bool ok = false;
    // The whole trimmed text must be a whole number, so "3.0" or "3x" is refused. The range 0 to
    // 31 is five bits.
    const int value = z.GetField(i).trimmed().toInt(&ok);
    if (ok && value >= 0 && value <= 31)
        return static_cast<uint8_t>(value);
    return std::nullopt;
}

} // namespace ArchivFormat
