#pragma once
// Free text in a field of the archive's record lines: written with the
// escape tokens of line feed, carriage return, tab and ";" (CKonvert) and
// the token of each character Windows-1252 lacks (ZeichenToken), and read
// back from them. A typed text that looks like a token comes back as typed:
// the "{" that opens it is written as its own token, "{#U+007B#}", which no
// older version wrote for "{", so their files read as they always did. A
// "{#U+007B#}" in any file reads as "{", like every character token.
// What MitTokens writes, TokensZurueck gives back exactly.

#include <QString>
#include <QStringView>

// The text as the field holds it.
QString MitTokens(const QString& text);

// The text the field holds: every token the writer writes, in one pass
// from the left that never reads what it gave back.
QString TokensZurueck(QStringView feld);
