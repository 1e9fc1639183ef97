#include "core/model/FeldTokens.h"

#include "core/model/CKonvert.h"
#include "core/model/Windows1252.h"

#include <optional>
#include <utility>

namespace {

// Every token starts so; no token holds a second "{".
constexpr QStringView kAnfang = u"{#";

struct Token
{
    char32_t zeichen;
    qsizetype laenge;
};

// The token the reader takes at text[at]; none when the text only looks
// like one there.
std::optional<Token> TokenBei(QStringView text, qsizetype at)
{
    static constexpr std::pair<QStringView, char32_t> kEscape[] = {
        {ESC_LF, U'\n'}, {ESC_CR, U'\r'}, {ESC_TAB, U'\t'}, {ESC_SK, U';'}};
    const QStringView rest = text.sliced(at);
    for (const auto& [token, zeichen] : kEscape) {
        if (rest.startsWith(token))
            return Token{zeichen, token.size()};
    }
    if (const auto zeichen = LiesZeichenToken(text, at))
        return Token{zeichen->first, zeichen->second};
    return std::nullopt;
}

// Not QString::fromUcs4, which takes a U+FEFF for a byte-order mark and drops it.
void AppendZeichen(QString& text, char32_t zeichen)
{
    if (QChar::requiresSurrogates(zeichen)) {
        text += QChar(QChar::highSurrogate(zeichen));
        text += QChar(QChar::lowSurrogate(zeichen));
    } else {
        text += QChar(static_cast<char16_t>(zeichen));
    }
}

} // namespace

QString MitTokens(const QString& text)
{
    // Decided on the text as typed: every character the writer turns into a
    // token becomes one that starts with "{", and no token holds a "{" past
    // its first character, so a token reads in the written text only where
    // the typed text holds one itself.
    QString geschrieben;
    qsizetype kopiert = 0;
    for (qsizetype at = text.indexOf(kAnfang); at >= 0; at = text.indexOf(kAnfang, at + 1)) {
        if (!TokenBei(text, at))
            continue;
        geschrieben += QStringView(text).sliced(kopiert, at - kopiert);
        geschrieben += ZeichenToken(U'{');
        kopiert = at + 1;
    }
    if (kopiert == 0)
        return MitZeichenTokens(CKonvert::Escape(text));
    geschrieben += QStringView(text).sliced(kopiert);
    return MitZeichenTokens(CKonvert::Escape(std::move(geschrieben)));
}

QString TokensZurueck(QStringView feld)
{
    qsizetype at = feld.indexOf(kAnfang);
    // Most fields hold none.
    if (at < 0)
        return feld.toString();
    QString text;
    text.reserve(feld.size());
    qsizetype gelesen = 0;
    while (at >= 0) {
        const std::optional<Token> token = TokenBei(feld, at);
        if (!token) {
            at = feld.indexOf(kAnfang, at + 1);
            continue;
        }
        text += feld.sliced(gelesen, at - gelesen);
        AppendZeichen(text, token->zeichen);
        gelesen = at + token->laenge;
        at = feld.indexOf(kAnfang, gelesen);
    }
    text += feld.sliced(gelesen);
    return text;
}
