#pragma once
// Windows-1252, the encoding of the program's text files (archive, device,
// levelling, CSV, configuration). Qt has no codec for it. Readers also take
// a file that an editor saved as UTF-8, so that its umlauts survive.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

// Every byte has a character; the five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same value.
QString FromWindows1252(QByteArrayView bytes);

// Characters the encoding lacks are written as "?": callers that write what
// the user typed check the text first (FremdesZeichen), so that nothing
// typed ever comes back as "?".
QByteArray ToWindows1252(QStringView text);
// The same, appended to bytes.
void AppendWindows1252(QByteArray& bytes, QStringView text);

// How many characters at the start of the text are ASCII, which every
// encoding of the program's files writes as the same bytes.
qsizetype AsciiLaenge(QStringView text);

// The first character of the text that the encoding lacks, as one code
// point (a character outside the basic plane too); none when the program's
// files can hold the whole text. TAB and line breaks are held (the archive
// escapes them).
std::optional<char32_t> FremdesZeichen(QStringView text);

// A character the encoding lacks as the program's files carry it: the
// token "{#U+XXXX#}" with its code point in upper-case hex, four to six
// digits ("{#U+0141#}" for "Ł"). A lone surrogate half is no character:
// its token is the replacement character's, "{#U+FFFD#}". Of the characters
// the encoding holds only "{" is ever written so, where a typed text would
// read as a token (MitTokens).
QString ZeichenToken(char32_t zeichen);
// The text with every character the encoding lacks written as its token;
// the text as it is when it has none.
QString MitZeichenTokens(const QString& text);
// The character token at text[at]: the character it stands for and the
// token's length. None where no token starts, or where the text only looks
// like one: a character the encoding holds (but "{"), a needless leading
// zero, no code point.
std::optional<std::pair<char32_t, qsizetype>> LiesZeichenToken(QStringView text, qsizetype at);

// Every character of the text that the encoding lacks, each once, in the
// order they first stand; empty when the files can hold the whole text.
std::vector<char32_t> FremdeZeichen(QStringView text);

// A character that shows nothing where it stands: a control or format
// character (U+FEFF, zero-width ones), a space other than the blank and the
// no-break space the files hold, a line or paragraph separator, a
// variation selector or filler, and one without a glyph (unassigned,
// private use, a lone surrogate half).
bool UnsichtbaresZeichen(char32_t zeichen);

// The character as a message names it: itself in quotes and its code point
// ("\"Ł\" (U+0141)"); one that shows nothing by its code point alone, so the
// user sees it is there ("U+FEFF (unsichtbar)").
QString ZeichenBenennung(char32_t zeichen);

// A stored text as a message shows it: every character that shows nothing
// as its code point in angle brackets ("<U+FEFF>"), and a text of more than
// `hoechstens` characters cut behind them with "…", so one long text does
// not stretch a message.
QString SichtbarerText(QStringView text, qsizetype hoechstens = 50);

// The characters as a message names them: each as ZeichenBenennung, joined
// with "," and "und"; past the first five, their count
// ("\"Ł\" (U+0141), ... und 7 weitere").
QString ZeichenListe(const std::vector<char32_t>& zeichen);

// What a message says of a text with such characters, after the text or
// the field it names: "enthält das Zeichen \"Ł\" (U+0141),\ndas die
// Dateien des Programms (Archiv, CSV) nicht aufnehmen können." (for several
// "die Zeichen ...", for more than five "die 12 Zeichen ...").
QString FremdeZeichenSatz(const std::vector<char32_t>& zeichen);

// The refusal of a typed text with characters the files cannot hold,
// naming the field and every such character of the text.
QString FremdesZeichenMeldung(const QString& feld, QStringView text);

// How the bytes of a text file are to be read: as UTF-8 when they start
// with its byte-order mark, or when their bytes beyond ASCII are well-formed
// UTF-8 throughout (German text in Windows-1252 practically never is: an
// umlaut's byte is not followed by the continuation bytes UTF-8 requires);
// as Windows-1252 otherwise.
enum class TextEncoding { Windows1252, Utf8 };
TextEncoding DetectTextEncoding(QByteArrayView bytes);

// The UTF-8 byte-order mark, which is not part of the text.
inline constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

// bytes (without the byte-order mark) as text of the encoding.
QString DecodeText(QByteArrayView bytes, TextEncoding encoding);
