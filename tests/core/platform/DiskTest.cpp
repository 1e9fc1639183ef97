/*
 * Checks CopyFileToDisk, which copies a given number of leading bytes from one open descriptor to
 * another and returns 0 or an errno value. Disk is the seam for the system calls: a subclass
 * installed with SetDisk sees each write and can make the in-kernel copy fail, and FullDisk limits
 * the space. Each test gets a source of about 1.5 MiB and a new, empty target.
 */
#include "core/platform/Disk.h"

#include "support/FullDisk.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// More than one chunk of the buffered copy, in bytes that differ along it.
QByteArray Content()
{
    // Each number appears once, so a chunk written at the wrong offset changes the bytes the
    // comparison sees.
    QByteArray bytes;
    for (int i = 0; bytes.size() < 1500 * 1024; ++i)
        bytes += QByteArray::number(i) + ' ';
    return bytes;
}

// A disk whose file system cannot copy within itself, as on some shares.
class NoCopyDisk : public Disk
{
public:
    // Installs itself for its lifetime and removes itself when destroyed; copying is deleted, so
    // no second object can install or remove it as well.
    NoCopyDisk() { SetDisk(this); }
    ~NoCopyDisk() override { SetDisk(nullptr); }
    NoCopyDisk(const NoCopyDisk&) = delete;
    NoCopyDisk& operator=(const NoCopyDisk&) = delete;

    ssize_t Write(int fd, const void* data, size_t size) override
    {
        written += size;
        return ::write(fd, data, size);
    }
    // Failing with EXDEV, as a copy between file systems does, makes CopyFileToDisk fall back to
    // reading and writing, which Write counts.
    ssize_t CopyRange(int, off_t*, int, off_t*, size_t) override
    {
        errno = EXDEV;
        return -1;
    }

    size_t written = 0;
};

class CopyFileToDiskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile source(m_dir.File(QStringLiteral("source")));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        source.write(m_content);
        source.close();
        m_in = ::open(QFile::encodeName(source.fileName()).constData(), O_RDONLY);
        // O_EXCL makes sure the target is new and empty, so Copied shows only what the copy wrote.
        m_out = ::open(QFile::encodeName(Target()).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(m_in, 0);
        ASSERT_GE(m_out, 0);
    }
    void TearDown() override
    {
        ::close(m_in);
        ::close(m_out);
    }
    QString Target() const { return m_dir.File(QStringLiteral("target")); }
    QByteArray Copied() const
    {
        QFile target(Target());
        return target.open(QIODevice::ReadOnly) ? target.readAll() : QByteArray();
    }

    TempDir m_dir;
    const QByteArray m_content = Content();
    int m_in = -1;
    int m_out = -1;
};

} // namespace

TEST_F(CopyFileToDiskTest, CopiesTheFirstBytesOfTheFile)
{
    const off_t size = m_content.size() - 10;
    EXPECT_EQ(CopyFileToDisk(m_in, m_out, size), 0);
    EXPECT_EQ(Copied(), m_content.left(size));
}

TEST_F(CopyFileToDiskTest, WhereTheSystemCannotCopyTheBytesAreReadAndWritten)
{
    NoCopyDisk disk;
    EXPECT_EQ(CopyFileToDisk(m_in, m_out, m_content.size()), 0);
    // Every byte went through Write exactly once.
    EXPECT_EQ(disk.written, static_cast<size_t>(m_content.size()));
    EXPECT_EQ(Copied(), m_content);
}

TEST_F(CopyFileToDiskTest, AFileShorterThanItsSizeFails)
{
    // Asking for one byte more than the source holds yields EIO.
    EXPECT_EQ(CopyFileToDisk(m_in, m_out, m_content.size() + 1), EIO);
}

TEST_F(CopyFileToDiskTest, AFullDiskFailsWithItsError)
{
    // 64 KiB of room is far less than the 1.5 MiB to copy, so the copy fails with ENOSPC.
    FullDisk full(64 * 1024);
    EXPECT_EQ(CopyFileToDisk(m_in, m_out, m_content.size()), ENOSPC);
}
