#pragma once
// Records the links the program opens instead of opening them. Installs
// itself for its lifetime.

#include "core/platform/LinkOpener.h"

#include <QStringList>

class RecordedLinks : public LinkOpener
{
public:
    RecordedLinks() { SetLinkOpener(this); }
    ~RecordedLinks() override { SetLinkOpener(nullptr); }
    RecordedLinks(const RecordedLinks&) = delete;
    RecordedLinks& operator=(const RecordedLinks&) = delete;

    bool Open(const QString& url) override
    {
        m_opened << url;
        return true;
    }
    const QStringList& Opened() const { return m_opened; }

private:
    QStringList m_opened;
};
