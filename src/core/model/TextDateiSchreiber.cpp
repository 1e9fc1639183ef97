#include "core/model/TextDateiSchreiber.h"

#include "core/model/Windows1252.h"

namespace {

// Large enough that a write is rare, small enough to stay in the cache.
constexpr qsizetype kBlock = 256 * 1024;

// Appends the ASCII characters at the start of text to bytes, as they are
// (they are the same in Windows-1252); how many.
qsizetype AppendAsciiStart(QByteArray& bytes, QStringView text)
{
    const qsizetype ascii = AsciiLaenge(text);
    const qsizetype start = bytes.size();
    bytes.resize(start + ascii);
    char* out = bytes.data() + start;
    const char16_t* in = text.utf16();
    for (qsizetype i = 0; i < ascii; ++i)
        out[i] = static_cast<char>(in[i]);
    return ascii;
}

} // namespace

TextDateiSchreiber::TextDateiSchreiber(const QString& path) : m_file(path) {}

bool TextDateiSchreiber::Open()
{
    m_ok = m_file.open(QIODevice::WriteOnly);
    // Room for the last line of a block, and for what a writer of its own
    // bytes may ask for at most (BeginEncodedLine).
    m_block.reserve(kBlock + 16 * 1024);
    return m_ok;
}

void TextDateiSchreiber::AddLine(QStringView line)
{
    if (!m_ok)
        return;
    // The rest, from the first other character on, goes through the codec
    // (an ASCII character before it is never half of a surrogate pair).
    const qsizetype ascii = AppendAsciiStart(m_block, line);
    if (ascii < line.size()) {
        const QStringView rest = line.sliced(ascii);
        // A character the encoding lacks would come back as "?": such a
        // file is not written at all.
        if (FremdesZeichen(rest)) {
            m_ok = false;
            return;
        }
        AppendWindows1252(m_block, rest);
    }
    EndLine();
}

char* TextDateiSchreiber::BeginEncodedLine(qsizetype most)
{
    const qsizetype start = m_block.size();
    m_block.resize(start + most + 2); // and CR LF
    return m_block.data() + start;
}

void TextDateiSchreiber::EndEncodedLine(const char* end)
{
    if (!m_ok) {
        m_block.resize(0);
        return;
    }
    const qsizetype lineEnd = end - m_block.constData();
    char* crlf = m_block.data() + lineEnd;
    crlf[0] = '\r';
    crlf[1] = '\n';
    m_block.truncate(lineEnd + 2);
    WriteBlockWhenFull();
}

void TextDateiSchreiber::EndLine()
{
    m_block.append("\r\n", 2);
    WriteBlockWhenFull();
}

void TextDateiSchreiber::WriteBlockWhenFull()
{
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
