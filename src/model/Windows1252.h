#pragma once
// Windows-1252, the encoding of the program's text files (archive, device,
// levelling, CSV, configuration). Qt has no codec for it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Every byte has a character; the five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same value.
QString FromWindows1252(QByteArrayView bytes);

// Characters the encoding lacks are written as "?".
QByteArray ToWindows1252(QStringView text);
// The same, appended to bytes.
void AppendWindows1252(QByteArray& bytes, QStringView text);
