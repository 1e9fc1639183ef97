/*
 * Fills one CSV file request in the constructor, starting in the folder that LastFolderFor gives
 * for CSV files. DoModal passes it to the open or save chooser, as the constructor's flag says,
 * and hands the result to RememberFolderOf.
 */
#include "core/exchange/CFileDialogExcel.h"

#include "core/platform/FileFolders.h"

CFileDialogExcel::CFileDialogExcel(bool open, const QString& fileName) : m_bOpen(open)
{
    m_request.title = open ? QStringLiteral("Öffnen") : QStringLiteral("Speichern unter");
    m_request.folder = LastFolderFor(FileKind::Csv);
    m_request.fileName = fileName;
    m_request.filters = {QStringLiteral("Exceldatei (*.csv)"), QStringLiteral("Alle Dateien (*)")};
    m_request.defaultSuffix = QStringLiteral("csv");
    m_request.confirmOverwrite = false;
}

QString CFileDialogExcel::DoModal() const
{
    const QString path = m_bOpen ? ChooseOpenFile(m_request) : ChooseSaveFile(m_request);
    RememberFolderOf(FileKind::Csv, path);
    return path;
}
