#include "core/exchange/CFileDialogExcel.h"

CFileDialogExcel::CFileDialogExcel(bool open, const QString& fileName) : m_bOpen(open)
{
    m_request.title = open ? QStringLiteral("Öffnen") : QStringLiteral("Speichern unter");
    m_request.fileName = fileName;
    m_request.filters = {QStringLiteral("Exceldatei (*.csv)"), QStringLiteral("Alle Dateien (*)")};
    m_request.defaultSuffix = QStringLiteral("csv");
    m_request.confirmOverwrite = false;
}

QString CFileDialogExcel::DoModal() const
{
    return m_bOpen ? ChooseOpenFile(m_request) : ChooseSaveFile(m_request);
}
