/*
 * Fills one save request for .edx files in the constructor, starting in the folder that
 * LastFolderFor gives for archive files. DoModal passes it to the save chooser and hands the
 * returned path to RememberFolderOf.
 */
#include "core/exchange/CFileDialogExport.h"

#include "core/platform/FileFolders.h"

CFileDialogExport::CFileDialogExport(const QString& fileName)
{
    m_request.title = QStringLiteral("Baumaßnahme exportieren");
    m_request.folder = LastFolderFor(FileKind::Archiv);
    m_request.fileName = fileName;
    m_request.filters = {QStringLiteral("Exportdatei (*.edx)"), QStringLiteral("Alle Dateien (*)")};
    m_request.defaultSuffix = QStringLiteral("edx");
    m_request.acceptLabel = QStringLiteral("Exportieren");
    m_request.confirmOverwrite = false;
}

QString CFileDialogExport::DoModal() const
{
    const QString path = ChooseSaveFile(m_request);
    RememberFolderOf(FileKind::Archiv, path);
    return path;
}
