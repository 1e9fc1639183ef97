#pragma once
// Free text in a field of the archive's record lines: written with the
// escape tokens of line feed, carriage return, tab and ";" (CKonvert) and
// the token of each character Windows-1252 lacks (ZeichenToken), and read
// back from them.

#include <QString>
#include <QStringView>

// The text as the field holds it.
QString MitTokens(const QString& text);

// The text the field holds.
QString TokensZurueck(QStringView feld);
