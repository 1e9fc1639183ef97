/*
 * Reads a file's device, inode, size and nanosecond modification time through stat; two identities
 * match only when both are known and all four agree.
 */
#include "gui/app/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

FileIdentity FileIdentity::Of(const QString& path)
{
    struct stat info {};
    FileIdentity identity;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return identity;
    identity.m_known = true;
    identity.m_device = info.st_dev;
    identity.m_inode = info.st_ino;
    identity.m_size = info.st_size;
    // Seconds and nanoseconds join into one count: 2 s and 500 ns give 2000000500.
    identity.m_modifiedNs = std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
    return identity;
}

bool FileIdentity::IsSameAs(const FileIdentity& other) const
{
    return m_known && other.m_known && m_device == other.m_device && m_inode == other.m_inode
           && m_size == other.m_size && m_modifiedNs == other.m_modifiedNs;
}
