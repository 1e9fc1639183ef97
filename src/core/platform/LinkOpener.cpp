/*
 * CheckedLinkUrl reduces a target to an http, https or mailto URL or to an empty string, and
 * OpenLink hands only a non-empty result to the opener set by SetLinkOpener.
 */
#include "core/platform/LinkOpener.h"

#include <QUrl>

namespace {
LinkOpener* g_opener = nullptr;
}

void SetLinkOpener(LinkOpener* opener)
{
    g_opener = opener;
}

QString CheckedLinkUrl(const QString& target)
{
    QString text = target.trimmed();
    if (text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        text.prepend(QStringLiteral("http://"));
    // StrictMode makes a text with characters a URL may not hold invalid instead of repairing it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return {};
    const QString scheme = url.scheme().toLower();
    // A mailto link needs an address in its path; an http or https link needs a host.
    if (scheme == QStringLiteral("mailto"))
        return url.path().isEmpty() ? QString() : text;
    if ((scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !url.host().isEmpty())
        return text;
    return {};
}

bool OpenLink(const QString& target)
{
    const QString url = CheckedLinkUrl(target);
    if (url.isEmpty() || !g_opener)
        return false;
    return g_opener->Open(url);
}
