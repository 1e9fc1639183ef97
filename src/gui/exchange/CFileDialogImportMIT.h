#pragma once
// The open dialog of the device-file import ("MIT Daten importieren"): a
// file list beside a preview of the chosen file's lines, and a place filter
// that chooses which readings to import. It opens in the folder of the
// device file chosen last. When it closes with "Importieren" it reads the
// file then chosen, so the import never takes the readings of an earlier
// preview of another file.

#include "core/exchange/CMITDatei.h"

#include <QDialog>

class QComboBox;
class QFileDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CFileDialogImportMIT : public QDialog
{
    Q_OBJECT

public:
    explicit CFileDialogImportMIT(QWidget* parent = nullptr);

    // After the dialog closed with "Importieren": the chosen file passed the
    // format test, and its readings with their selection (the place chosen
    // in the filter when that file was previewed; none selected otherwise);
    // or why the reader refused it (CMITDatei::Fehler).
    bool m_bFormatOK = false;
    QString m_strFehler;
    CArrayMITPkt m_arrPunkte;
    // The file chosen then.
    QString m_strPfad;

    // The preview text and the chosen place entry, as shown.
    QString m_strVorschau;
    QString m_strOrt;

    // The embedded file chooser (tests select files through it).
    QFileDialog* FileDialog() const { return m_pDateien; }

    // Previews the file: its lines and places, or the wrong-format text or
    // the reader's refusal (then the places and readings of the last
    // preview stay).
    void Vorschau(const QString& path);

private:
    void OnFileNameChange(const QString& path);
    void OnNameTyped();
    void OnVorschau();
    void OnSelchangeOrt(int index);
    void OnDateiGewaehlt();
    void FillOrtCombo();
    // The place filter of the combo: empty for "alle Orte".
    QString Filter() const;
    // The file the name field names, typed or clicked in the list; empty
    // when it names none.
    QString TypedPath() const;
    QString ChosenPath() const;
    void ShowVorschau();

    QFileDialog* m_pDateien;
    QLineEdit* m_pName = nullptr; // the file dialog's file name field
    QPlainTextEdit* m_pVorschau;
    QPushButton* m_pVorschauButton;
    QComboBox* m_pOrt;
    CMITDatei m_Datei; // the last previewed device file
};
