#pragma once
// Tells one state of a file from another without reading it: the file it is
// (device and inode), its size and its modification time. A file written,
// replaced or renamed over since gives another identity.

#include <QString>

#include <cstdint>

class FileIdentity
{
public:
    // Unknown: the same as no file.
    FileIdentity() = default;
    // The file's identity now; unknown when it cannot be read.
    static FileIdentity Of(const QString& path);

    bool IsKnown() const { return m_known; }
    // Both known and equal: nobody has written, replaced or renamed over
    // the file between the two.
    bool IsSameAs(const FileIdentity& other) const;

private:
    bool m_known = false;
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    std::int64_t m_size = 0;
    std::int64_t m_modifiedNs = 0;
};
