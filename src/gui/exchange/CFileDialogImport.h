#pragma once
// The open dialog of the archive import and of the levelling import: Qt's
// own file dialog with the accept button "Importieren", a "Datei-Info"
// button and a read-only preview of the chosen file below it. It opens in
// the folder of the last file of its kind. On accept the chosen file is
// checked: an archive must carry a project line (m_bDateiOK); levelling
// files are not checked.
//
// Use:
//     CFileDialogImport dialog(CFileDialogImport::Mode::Nivellement, parent);
//     if (dialog.DoModal())
//         files = dialog.GetPathNames();          // levelling: one or more files
//     // archive: dialog.GetPathName() and dialog.m_bDateiOK
//
// Tests install a CFileDialogImport::Script (see SetScript) that answers
// DoModal without showing the dialog; the check runs all the same.

#include "core/platform/FileFolders.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QFileDialog;
class QPlainTextEdit;
class QPushButton;

class CFileDialogImport : public QDialog
{
    Q_OBJECT

public:
    enum class Mode {
        // "Baumaßnahme importieren": one ".edx" file, checked on accept.
        Archiv,
        // "Nivellement importieren": one or more ".d66" files, not checked.
        Nivellement,
    };

    // Answers DoModal in tests: the chosen paths, none for Cancel.
    class Script
    {
    public:
        virtual ~Script() = default;
        virtual QStringList Answer(const CFileDialogImport& dialog) = 0;
    };

    explicit CFileDialogImport(Mode mode, QWidget* parent = nullptr);

    // Shows the dialog modally (or asks the installed script). True when a
    // file was chosen with "Importieren"; then the chosen paths are set and
    // m_bDateiOK tells the result of the check.
    bool DoModal();

    // The chosen file (the first of several), empty before a choice.
    QString GetPathName() const;
    // All chosen files, in the order the dialog gives them.
    QStringList GetPathNames() const { return m_paths; }

    Mode GetMode() const { return m_bD66 ? Mode::Nivellement : Mode::Archiv; }
    QString GetTitle() const { return windowTitle(); }

    // The folder the dialog opens in, and a file to select in it.
    void SetDirectory(const QString& folder);
    void SelectFile(const QString& path);

    // "Datei-Info": previews the file currently selected in the dialog.
    void OnDateiInfo();

    // Installs the script that answers every DoModal; nullptr shows the
    // dialog again. Not owned.
    static void SetScript(Script* script);

    // The file chosen when the dialog closed passed the check; false until then.
    bool m_bDateiOK = false;
    // Levelling mode.
    bool m_bD66 = false;
    // The preview text, lines ending with CR LF; empty until "Datei-Info".
    QString m_strVorschau;

private:
    // Takes the chosen paths and checks them, as the dialog closes with OK;
    // the next dialog of this kind opens in their folder.
    void Finish(const QStringList& paths);
    FileKind Kind() const;
    // The file the dialog currently names, empty when none.
    QString CurrentFile() const;

    QFileDialog* m_files;
    QPushButton* m_dateiInfo;
    QPlainTextEdit* m_vorschau;
    QStringList m_paths;
};
