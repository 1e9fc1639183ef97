#pragma once
// The save dialog of the archive export: "Baumaßnahme exportieren" with the
// accept button "Exportieren", for ".edx" files. The export asks before a
// file is overwritten, so the dialog does not: one question, not two. Asked
// through the file-choice seam; it opens in the folder of the archive files
// chosen last and keeps the folder chosen now.

#include "core/platform/FileChooser.h"

#include <QString>

class CFileDialogExport
{
public:
    // fileName: the proposed name, such as "Strassenbau_Sued.edx".
    explicit CFileDialogExport(const QString& fileName);

    // The chosen path; empty when the user cancelled.
    QString DoModal() const;

    FileRequest m_request;
};
