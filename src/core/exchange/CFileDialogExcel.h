#pragma once
// The file dialog of the evaluation's CSV output: ".csv" files ("Exceldatei")
// to save under or, with the open flag, to open. The caller asks itself
// before it overwrites a file, so the dialog does not. Asked through the
// file-choice seam; it opens in the folder of the CSV file chosen last and
// keeps the folder chosen now.

#include "core/platform/FileChooser.h"

#include <QString>

class CFileDialogExcel
{
public:
    // open: choose an existing file instead of a name to save under.
    // fileName: the proposed name.
    CFileDialogExcel(bool open, const QString& fileName);

    // The chosen path; empty when the user cancelled.
    QString DoModal() const;

    bool m_bOpen;
    FileRequest m_request;
};
