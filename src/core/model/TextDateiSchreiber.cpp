#include "core/model/TextDateiSchreiber.h"

#include "core/model/Windows1252.h"

namespace {

// Large enough that a write is rare, small enough to stay in the cache.
constexpr qsizetype kBlock = 256 * 1024;

} // namespace

TextDateiSchreiber::TextDateiSchreiber(const QString& path) : m_file(path) {}

bool TextDateiSchreiber::Open()
{
    m_ok = m_file.open(QIODevice::WriteOnly);
    m_block.reserve(kBlock + 4096);
    return m_ok;
}

void TextDateiSchreiber::AddLine(QStringView line)
{
    if (!m_ok)
        return;
    AppendWindows1252(m_block, line);
    m_block.append("\r\n", 2);
    if (m_block.size() >= kBlock)
        WriteBlock();
}

void TextDateiSchreiber::WriteBlock()
{
    // A short write (a full disk) fails the file; QSaveFile::commit alone
    // would overlook it.
    if (m_ok && m_file.write(m_block) != m_block.size())
        m_ok = false;
    m_block.resize(0);
}

bool TextDateiSchreiber::Commit()
{
    WriteBlock();
    // The final flush can fail on a full disk too.
    if (!m_ok || !m_file.flush()) {
        m_file.cancelWriting();
        m_ok = false;
        return false;
    }
    m_ok = false;
    return m_file.commit();
}
