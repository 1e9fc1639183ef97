#pragma once
// Opening a web or mail link in the desktop's program for it. Only http,
// https and mailto targets are handed on: anything else (a file, a program)
// is refused, because label texts and stored links must never run or open
// something on the machine. The application installs a QDesktopServices-based
// opener, tests a recording one; without one nothing is opened.

#include <QString>

class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    // Opens a checked http, https or mailto URL; false when that failed.
    virtual bool Open(const QString& url) = 0;
};

// Installs the opener; nullptr restores the default (opens nothing). Not owned.
void SetLinkOpener(LinkOpener* opener);

// The URL a link target stands for: "www..." without a scheme becomes
// "http://www..."; empty when the target is not an http, https or mailto link.
QString CheckedLinkUrl(const QString& target);

// Opens the target when CheckedLinkUrl accepts it; false when it was refused
// or could not be opened.
bool OpenLink(const QString& target);
