#pragma once
// "Namenskonflikt bei Import": the project to import has the name of an
// existing project. The user renames the import, replaces the existing
// project (after a warning) or stops the import; Escape and the close box
// give no answer (m_nResult -1).

#include <QDialog>
#include <QString>

class QPushButton;

class CDialogBMVorhanden : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogBMVorhanden(QWidget* parent = nullptr);

    // The name of the project to import, set by the caller; after a rename
    // (result 0) the new name.
    QString m_strNeuerName;
    // -1 no answer, 0 import under the new name, 1 replace the existing
    // project, 2 stop the import.
    int m_nResult = -1;

    void OnRename();
    void OnReplace();
    void OnCancelImport();

private:
    QPushButton* m_umbenennen;
    QPushButton* m_ersetzen;
    QPushButton* m_abbrechen;
};
