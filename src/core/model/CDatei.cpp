/*
 * Keeps a text file as a list of lines plus a walk position m_pos, which GetFirstLine, GetNextLine
 * and the prefix searches move; kNoLine means the walk is at its end. Load decodes the bytes with
 * one detected encoding, and Save hands every line to TextDateiSchreiber. InsertLineAt and
 * RemoveLineAt shift m_pos so the walk stays on its line. The file name must be set by
 * SetFileName, Exists or LoadFile before Load, Save or Delete use it.
 */
#include "core/model/CDatei.h"

#include "core/model/TextDateiSchreiber.h"
#include "core/model/Windows1252.h"
#include "core/platform/MessageBox.h"

#include <QFile>

#include <algorithm>

bool CDatei::Exists(const QString& path)
{
    m_strFileName = path;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

bool CDatei::Load()
{
    // Cleared first, so a read that fails returns with no lines and the walk at its end.
    RemoveAll();
    QFile file(m_strFileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    // The encoding is detected once for the whole file, and every line is decoded with it.
    const TextEncoding encoding = DetectTextEncoding(bytes);
    // The BOM is skipped so that the first line does not begin with it.
    qsizetype start = bytes.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    // The "<=" makes the text after the last LF a line of its own. "a\nb\n" gives "a", "b" and "",
    // and the trailing "" is removed below.
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line(bytes.constData() + start, end - start);
        // Only one CR is dropped, so a line ending in CR CR LF keeps one CR.
        if (line.endsWith('\r'))
            line.chop(1);
        m_lines.append(DecodeText(line, encoding));
        start = end + 1;
    }
    // Only lines that are fully empty are removed; a trailing line of blanks stays.
    while (!m_lines.isEmpty() && m_lines.constLast().isEmpty())
        m_lines.removeLast();
    return true;
}

bool CDatei::LoadFile(const QString& path)
{
    m_strFileName = path;
    return Load();
}

bool CDatei::Save() const
{
    TextDateiSchreiber file(m_strFileName);
    if (!file.Open())
        return false;
    for (const QString& line : m_lines)
        file.AddLine(line);
    return file.Commit();
}

void CDatei::RemoveAll()
{
    m_lines.clear();
    m_pos = kNoLine;
}

void CDatei::InsertLineAt(qsizetype index, const QString& line)
{
    index = std::clamp<qsizetype>(index, 0, m_lines.size());
    m_lines.insert(index, line);
    // A walk at or behind the insertion point moves with its line. For example, m_pos 3 with an
    // insert at 2 becomes 4.
    if (m_pos != kNoLine && m_pos >= index)
        ++m_pos;
}

void CDatei::RemoveLineAt(qsizetype index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_lines.removeAt(index);
    // When m_pos equals index, the removed line was the next to be read. m_pos then points at the
    // line that followed it, or at the end if there is none.
    if (m_pos == kNoLine || m_pos < index)
        return;
    if (m_pos > index)
        --m_pos;
    if (m_pos >= m_lines.size())
        m_pos = kNoLine;
}

QString CDatei::GetFirstLine(bool& noLine)
{
    noLine = m_lines.isEmpty();
    if (noLine) {
        m_pos = kNoLine;
        return {};
    }
    // m_pos names the line that GetNextLine returns next, so a file of one line leaves the walk at
    // its end.
    m_pos = m_lines.size() > 1 ? 1 : kNoLine;
    return m_lines.constFirst();
}

QString CDatei::GetNextLine(bool& last)
{
    if (m_pos == kNoLine) {
        last = true;
        return {};
    }
    const QString line = m_lines.at(m_pos);
    ++m_pos;
    // After the final line the walk resets, so later calls give the empty text with last true.
    last = m_pos >= m_lines.size();
    if (last)
        m_pos = kNoLine;
    return line;
}

qsizetype CDatei::FindLineStartingWith(const QString& prefix)
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).startsWith(prefix)) {
            m_pos = i + 1 < m_lines.size() ? i + 1 : kNoLine;
            return i;
        }
    }
    m_pos = kNoLine;
    return kNoLine;
}

QString CDatei::GetLineStartingWith(const QString& prefix)
{
    const qsizetype found = FindLineStartingWith(prefix);
    return found == kNoLine ? QString() : m_lines.at(found);
}

QString CDatei::GetValue(const QString& key)
{
    const qsizetype found = FindLineStartingWith(key);
    // The key's length is cut off as it stands. For example, key "Name=" on "Name= X" gives " X".
    return found == kNoLine ? QString() : m_lines.at(found).mid(key.size());
}

bool CDatei::Delete() const
{
    if (QFile::remove(m_strFileName))
        return true;
    ShowMessage(QStringLiteral("Datei kann nicht gelöscht werden!"), MsgIcon::Stop);
    return false;
}
