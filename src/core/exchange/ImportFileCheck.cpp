/*
 * Checks the files offered for import and builds their preview texts. CheckDatei loads through
 * LoadImportFile, which enforces the size limit, and asks ArchivFormat::FindProjectLine for the
 * project line. ArchivVorschau splits that line as CSV and shows some of its fields.
 * NivellementVorschau reads only the first bytes, detects their encoding and decodes up to three
 * lines.
 */
#include "core/exchange/ImportFileCheck.h"

#include "core/exchange/ArchivFormat.h"
#include "core/model/CCsvZeile.h"
#include "core/model/CDatei.h"
#include "core/model/Windows1252.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A levelling line is short; a file without line ends is not read whole
// for a preview.
constexpr qint64 kPreviewBytes = 64 * 1024;
constexpr int kPreviewLines = 3;

QString WithLineEnd(const QString& text)
{
    return text + QStringLiteral("\r\n");
}

} // namespace

bool LoadImportFile(const QString& path, CDatei& datei)
{
    // Emptied first so that every false return leaves datei without lines, even after an earlier
    // load.
    datei.RemoveAll();
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > ArchivFormat::kMaxFileSize)
        return false;
    return datei.LoadFile(path);
}

bool CheckDatei(const QString& path, QString* projectLine)
{
    CDatei datei;
    if (!LoadImportFile(path, datei))
        return false;
    const qsizetype at = ArchivFormat::FindProjectLine(datei.Lines());
    if (at < 0)
        return false;
    if (projectLine)
        *projectLine = datei.Lines().at(at);
    return true;
}

QString ArchivVorschau(const QString& path)
{
    QString line;
    if (!CheckDatei(path, &line)) {
        return QStringLiteral("F A L S C H E    D A T E I  ! ! !\r\n\r\n"
                              "Der ausgewählte Dateiname gehört zu\r\n"
                              "keiner Korvanex-Datei!");
    }
    // Fields used: 0 name, 1 and 2 client lines, 3 and 4 contractor lines, 9 remark; second lines
    // and the remark appear only when not empty, the remark without a trailing CR LF.
    const CCsvZeile zeile(line);
    QString text = WithLineEnd(QStringLiteral("Name: ") + zeile.GetField(0));
    text += WithLineEnd(QStringLiteral("AG: ") + zeile.GetField(1));
    if (const QString ag2 = zeile.GetField(2); !ag2.isEmpty())
        text += WithLineEnd(QStringLiteral("    ") + ag2);
    text += WithLineEnd(QStringLiteral("AN: ") + zeile.GetField(3));
    if (const QString an2 = zeile.GetField(4); !an2.isEmpty())
        text += WithLineEnd(QStringLiteral("    ") + an2);
    if (const QString bemerkungen = zeile.GetField(9); !bemerkungen.isEmpty())
        text += QStringLiteral("\r\nBemerkungen:\r\n") + bemerkungen;
    return text;
}

QString NivellementVorschau(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(kPreviewBytes);
    const TextEncoding encoding = DetectTextEncoding(head);
    QString text = QStringLiteral("Dateiinhalt:\r\n");
    // The BOM is passed to DetectTextEncoding but kept out of the first line.
    qsizetype start = head.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    for (int n = 0; n < kPreviewLines && start < head.size(); ++n) {
        qsizetype end = head.indexOf('\n', start);
        if (end < 0)
            end = head.size();
        QByteArrayView line(head.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        text += WithLineEnd(DecodeText(line, encoding));
        // Past the LF; when no LF was found, start exceeds head.size() and the loop ends.
        start = end + 1;
    }
    return text;
}
