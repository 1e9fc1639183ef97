/*
 * Answers the importer's questions with modal dialogs: the archive-mode file dialog for the file,
 * the conflict dialog for a name clash and the rename dialog for a new name.
 */
#include "gui/exchange/CArchivImportDialogs.h"

#include "gui/exchange/CDialogBMUmbenennen.h"
#include "gui/exchange/CDialogBMVorhanden.h"
#include "gui/exchange/CFileDialogImport.h"

CArchivImportDialogs::CArchivImportDialogs(QWidget* parent) : m_parent(parent) {}

ArchivImportDatei CArchivImportDialogs::AskFile()
{
    CFileDialogImport dialog(CFileDialogImport::Mode::Archiv, m_parent);
    // A cancelled file dialog gives a default-constructed ArchivImportDatei.
    if (!dialog.DoModal())
        return {};
    return {dialog.GetPathName(), dialog.m_bDateiOK};
}

NamenskonfliktAntwort CArchivImportDialogs::AskNameConflict(QString& name)
{
    CDialogBMVorhanden dialog(m_parent);
    dialog.m_strNeuerName = name;
    dialog.exec();
    // Result codes map to answers: 0 rename, with name now holding the new one; 1 replace; 2 stop.
    // The -1 left by Escape or the close box becomes Abgebrochen.
    switch (dialog.m_nResult) {
    case 0:
        name = dialog.m_strNeuerName;
        return NamenskonfliktAntwort::Umbenennen;
    case 1:
        return NamenskonfliktAntwort::Ersetzen;
    case 2:
        return NamenskonfliktAntwort::Abbrechen;
    default:
        return NamenskonfliktAntwort::Abgebrochen;
    }
}

bool CArchivImportDialogs::AskNewName(QString& name)
{
    CDialogBMUmbenennen dialog(m_parent);
    // On cancel, name is left as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.m_strNeu;
    return true;
}
