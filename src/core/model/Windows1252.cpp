/*
 * Converts between Qt text and Windows-1252 bytes, and names the characters that encoding cannot
 * hold. Bytes 0x80..0x9F map through kHighControls; every other byte is the Latin-1 character of
 * the same value. DetectTextEncoding chooses UTF-8 when the bytes start with the byte order mark,
 * or when they hold at least one well-formed multi-byte sequence and no malformed one. Writers
 * find unencodable characters with FremdesZeichen or FremdeZeichen and replace them by
 * "{#U+XXXX#}" tokens through MitZeichenTokens; LiesZeichenToken reads such a token back. The
 * message helpers turn the characters found into German texts and show invisible ones by their
 * code point.
 */
#include "core/model/Windows1252.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

// Characters of the bytes 0x80..0x9F; the rest of the encoding is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool Encodable(char16_t c)
{
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF)
           || std::find(kHighControls.begin(), kHighControls.end(), c) != kHighControls.end();
}

// Same split as Encodable: a character not in the table gives "?", and a table hit gives 0x80 plus
// its index, so the first entry encodes as byte 0x80.
char EncodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), c);
    if (found == kHighControls.end())
        return '?';
    return static_cast<char>(0x80 + (found - kHighControls.begin()));
}

// Length of the well-formed UTF-8 sequence at bytes[i] (RFC 3629: no
// overlong forms, no surrogates, nothing beyond U+10FFFF); 0 when there is none.
qsizetype Utf8SequenceLength(QByteArrayView bytes, qsizetype i)
{
    // The bytes are read as unsigned so that comparisons with 0x80 and above hold where char is
    // signed.
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Lead bytes 0xC0 and 0xC1 are left out: they could only begin overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 the second byte must be at least 0xA0, which rules out overlong forms; after
        // 0xED it must be at most 0x9F, which rules out surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0 at least 0x90 (no overlong form); after 0xF4 at most 0x8F (nothing above
        // U+10FFFF).
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Only the second byte has the narrowed range; a sequence cut off by the end of the bytes is
    // refused before any later byte is read.
    if (i + length > bytes.size() || at(i + 1) < low || at(i + 1) > high)
        return 0;
    // Bytes from the third on need only be continuation bytes, 0x80..0xBF.
    for (qsizetype k = i + 2; k < i + length; ++k) {
        if (at(k) < 0x80 || at(k) > 0xBF)
            return 0;
    }
    return length;
}

// Calls found(at, length, code point) for every character of the text the
// encoding lacks, in order; a pair of surrogate halves is one character
// (length 2), a lone half one of its own.
template <class Found>
void ForEachFremdesZeichen(QStringView text, Found found)
{
    // Starts past the ASCII head, since ASCII is always encodable.
    for (qsizetype i = AsciiLaenge(text); i < text.size(); ++i) {
        const QChar c = text[i];
        // A well-formed pair is always reported, because no character outside the basic plane is
        // encodable; a lone half fails Encodable and is reported as its 16-bit value.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            found(i, 2, QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else if (!Encodable(c.unicode())) {
            found(i, 1, c.unicode());
        }
    }
}

} // namespace

// Gives the code point and the token's length in characters when `at` starts a token as
// ZeichenToken writes it; otherwise nothing.
std::optional<std::pair<char32_t, qsizetype>> LiesZeichenToken(QStringView text, qsizetype at)
{
    constexpr qsizetype kKopf = 4; // "{#U+"
    // Requires at <= text.size(), or sliced is out of range.
    if (!text.sliced(at).startsWith(QLatin1StringView("{#U+")))
        return std::nullopt;
    qsizetype ende = at + kKopf;
    char32_t code = 0;
    // Takes at most six upper-case hex digits; with a seventh digit the "#}" check below fails.
    while (ende < text.size() && ende - at - kKopf < 6) {
        const char16_t c = text[ende].unicode();
        const int ziffer = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'A' && c <= u'F' ? c - u'A' + 10 : -1;
        if (ziffer < 0)
            break;
        code = code * 16 + static_cast<char32_t>(ziffer);
        ++ende;
    }
    const qsizetype ziffern = ende - at - kKopf;
    // Fewer than four digits is no token: "{#U+41#}" reads as nothing.
    if (ziffern < 4 || !text.sliced(ende).startsWith(QLatin1StringView("#}")))
        return std::nullopt;
    // As ZeichenToken writes them: no needless leading zero, only characters
    // the encoding lacks and the "{" that MitTokens writes so.
    const bool kanonisch = ziffern == 4 || text[at + kKopf] != u'0';
    // Codes above 0xFFFF qualify without Encodable, which takes only 16 bits.
    const bool fremd = code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)
                       && (code > 0xFFFF || !Encodable(static_cast<char16_t>(code)));
    if (!kanonisch || !(fremd || code == U'{'))
        return std::nullopt;
    // The length covers the whole token: "{#U+0141#}" gives 4 + 4 + 2 = 10.
    return std::pair<char32_t, qsizetype>(code, ziffern + kKopf + 2);
}

namespace {

// "U+0141": the code point in upper-case hex, at least four digits.
QString CodePunkt(char32_t zeichen)
{
    // rightJustified only pads, so a longer code keeps every digit: 0x1F600 gives "U+1F600".
    return QStringLiteral("U+") + QString::number(zeichen, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

TextEncoding DetectTextEncoding(QByteArrayView bytes)
{
    // The byte order mark decides at once, even if malformed bytes follow it.
    if (bytes.startsWith(kUtf8Bom))
        return TextEncoding::Utf8;
    bool beyondAscii = false;
    // A single malformed sequence decides for Windows-1252 at once: "caf" followed by a lone 0xE9
    // byte fails, because the byte after 0xE9 is not a continuation byte.
    for (qsizetype i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const qsizetype length = Utf8SequenceLength(bytes, i);
        if (length == 0)
            return TextEncoding::Windows1252;
        beyondAscii = true;
        i += length;
    }
    // Pure ASCII reads as Windows-1252; both decodings give the same text for it.
    return beyondAscii ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString DecodeText(QByteArrayView bytes, TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QString::fromUtf8(bytes) : FromWindows1252(bytes);
}

QString FromWindows1252(QByteArrayView bytes)
{
    // One character per byte; the loop writes every slot of the uninitialized text.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QByteArray ToWindows1252(QStringView text)
{
    QByteArray bytes;
    AppendWindows1252(bytes, text);
    return bytes;
}

void AppendWindows1252(QByteArray& bytes, QStringView text)
{
    const qsizetype start = bytes.size();
    // Sized for one byte per UTF-16 unit, the most it can need; a pair writes one byte for two
    // units, and the truncate below drops the unused tail.
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is one "?", not one per half.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        *out++ = EncodeChar(text[i].unicode());
    }
    bytes.truncate(out - bytes.constData());
}

std::optional<char32_t> FremdesZeichen(QStringView text)
{
    // Same rules as ForEachFremdesZeichen, but stops at the first character found.
    for (qsizetype i = AsciiLaenge(text); i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text[i + 1]);
        if (!Encodable(c.unicode()))
            return c.unicode();
    }
    return std::nullopt;
}

QString ZeichenToken(char32_t zeichen)
{
    // A lone surrogate half is named as U+FFFD, and LiesZeichenToken reads that token back as
    // U+FFFD.
    if (zeichen >= 0xD800 && zeichen <= 0xDFFF)
        zeichen = 0xFFFD;
    return QStringLiteral("{#%1#}").arg(CodePunkt(zeichen));
}

QString MitZeichenTokens(const QString& text)
{
    QString ergebnis;
    qsizetype kopiert = 0;
    // kopiert marks the end of what is already copied; each character found copies the plain run
    // before it, then its token.
    ForEachFremdesZeichen(text, [&](qsizetype at, qsizetype laenge, char32_t fremd) {
        ergebnis += QStringView(text).sliced(kopiert, at - kopiert);
        ergebnis += ZeichenToken(fremd);
        kopiert = at + laenge;
    });
    // Nothing found: the input is returned as it is.
    if (kopiert == 0)
        return text;
    ergebnis += QStringView(text).sliced(kopiert);
    return ergebnis;
}

std::vector<char32_t> FremdeZeichen(QStringView text)
{
    std::vector<char32_t> zeichen;
    // Each distinct code point once, in order of first appearance, by a linear search of those
    // found so far.
    ForEachFremdesZeichen(text, [&](qsizetype, qsizetype, char32_t fremd) {
        if (std::find(zeichen.begin(), zeichen.end(), fremd) == zeichen.end())
            zeichen.push_back(fremd);
    });
    return zeichen;
}

bool UnsichtbaresZeichen(char32_t zeichen)
{
    // Controls, format, surrogate, private-use and unassigned characters and line or paragraph
    // separators are invisible; of the spaces only the plain space and the no-break space are
    // visible.
    switch (QChar::category(zeichen)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return zeichen != U' ' && zeichen != U'\u00A0';
    default:
        break;
    }
    // Marks and letters that stand for nothing visible: the combining
    // grapheme joiner, the Hangul and Khmer fillers, variation selectors.
    constexpr std::pair<char32_t, char32_t> kLeer[] = {
        {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xE0100, 0xE01EF},
    };
    // Otherwise only the listed ranges, both ends included, are invisible.
    return std::any_of(std::begin(kLeer), std::end(kLeer),
                       [zeichen](const auto& bereich) { return zeichen >= bereich.first && zeichen <= bereich.second; });
}

QString ZeichenBenennung(char32_t zeichen)
{
    const QString code = CodePunkt(zeichen);
    // An invisible character is named by its code alone, since quoting it would show nothing.
    if (UnsichtbaresZeichen(zeichen))
        return QStringLiteral("%1 (unsichtbar)").arg(code);
    // fromUcs4 makes a surrogate pair of a character outside the basic plane.
    return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&zeichen, 1), code);
}

QString SichtbarerText(QStringView text, qsizetype hoechstens)
{
    QString sichtbar;
    qsizetype zeichen = 0;
    // zeichen counts characters, so a pair counts once; with hoechstens 3, "abcd" gives "abc" plus
    // QChar(0x2026), while "abc" gives "abc" alone.
    for (qsizetype i = 0; i < text.size(); ++i, ++zeichen) {
        if (zeichen == hoechstens) {
            sichtbar += QChar(0x2026);
            break;
        }
        char32_t c = text[i].unicode();
        const bool paar = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (paar)
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (UnsichtbaresZeichen(c))
            sichtbar += u'<' + CodePunkt(c) + u'>';
        else
            sichtbar += text.sliced(i, paar ? 2 : 1);
        if (paar)
            ++i;
    }
    return sichtbar;
}

QString ZeichenListe(const std::vector<char32_t>& zeichen)
{
    // Enough to find them; a text of many more is named by its count.
    constexpr size_t kGenannt = 5;
    // Three characters give "A, B und C"; seven give five names joined by ", " and then " und 2
    // weitere".
    const size_t genannt = std::min(zeichen.size(), kGenannt);
    QString liste;
    for (size_t i = 0; i < genannt; ++i) {
        if (i > 0)
            liste += i + 1 == genannt && genannt == zeichen.size() ? QStringLiteral(" und ") : QStringLiteral(", ");
        liste += ZeichenBenennung(zeichen[i]);
    }
    if (genannt < zeichen.size())
        liste += QStringLiteral(" und %1 weitere").arg(zeichen.size() - genannt);
    return liste;
}

QString FremdeZeichenSatz(const std::vector<char32_t>& zeichen)
{
    const QString dateien = QString::fromUtf8("die Dateien des Programms (Archiv, CSV) nicht aufnehmen können.");
    // One character takes the singular wording; the count is written only above five, where the
    // list names just five of them.
    if (zeichen.size() == 1)
        return QString::fromUtf8("enthält das Zeichen %1,\ndas %2").arg(ZeichenListe(zeichen), dateien);
    const QString anzahl = zeichen.size() > 5 ? QStringLiteral("%1 ").arg(zeichen.size()) : QString();
    return QString::fromUtf8("enthält die %1Zeichen %2,\ndie %3").arg(anzahl, ZeichenListe(zeichen), dateien);
}

QString FremdesZeichenMeldung(const QString& feld, QStringView text)
{
    const std::vector<char32_t> zeichen = FremdeZeichen(text);
    // The last sentence uses "das Zeichen" for one character and "die Zeichen" otherwise.
    return QStringLiteral("Das Eingabefeld \"%1\"\n%2\n\nBitte ersetzen Sie %3.")
        .arg(feld, FremdeZeichenSatz(zeichen),
             zeichen.size() == 1 ? QStringLiteral("das Zeichen") : QStringLiteral("die Zeichen"));
}

// Most texts are ASCII throughout: checked 16 at a time in a loop the
// compiler turns into vector instructions.
qsizetype AsciiLaenge(QStringView text)
{
    constexpr qsizetype kChunk = 16;
    const char16_t* in = text.utf16();
    qsizetype i = 0;
    // Each chunk's units are ORed together; a unit of 0x80 or more ends the chunk loop, and the
    // loop below finds the exact first such unit. With 20 units and a non-ASCII unit at 18, the
    // first chunk passes, i is 16, and the loop below stops at 18.
    for (; i + kChunk <= text.size(); i += kChunk) {
        char16_t bits = 0;
        for (qsizetype k = 0; k < kChunk; ++k)
            bits |= in[i + k];
        if (bits >= 0x80)
            break;
    }
    while (i < text.size() && in[i] < 0x80)
        ++i;
    return i;
}
