#pragma once
// The one dialog of all master-data editors: paging buttons, "Neu",
// "Löschen", usage texts, "OK" and "Abbrechen" around the member's form; the
// table's rules live in the editor model, driven by the member's description.

#include "gui/dialogs/CDialogDb0.h"
#include "core/masterdata/WertelistenModell.h"

#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class CDialogDb : public CDialogDb0
{
    Q_OBJECT

public:
    ~CDialogDb() override;

    // The window title the opener sets before the dialog opens; empty keeps
    // the editor's own.
    QString m_strCaption;

    // Reads the table (wait cursor) and shows the first row. False when the
    // table could not be read (shown); the dialog then must not run.
    bool OnInitDialog();
    // OnInitDialog, then the modal run; QDialog::Rejected when the table
    // could not be read. Everything is written inside the editor.
    int DoModal();

    // Available from OnInitDialog on.
    WertelistenModell* Model() const { return m_pModell.get(); }

    // OK: commits the focused field, validates and writes the table back;
    // a failed write-back keeps the dialog open with its rows.
    void accept() override;
    // "Abbrechen", Esc and the close box: nothing is written.
    void reject() override;

protected:
    // db nullptr: the application's database. title: the editor's own
    // window title.
    CDialogDb(WertelistenTabelle tabelle, const QString& title, CDb* db, QWidget* parent);

    // The area the member lays its fields out in (it sets the layout).
    QWidget* FormArea() const { return m_pForm; }
    // An edit for a field of the description, named after the field's column
    // (or `name` for a field without one). maxLength 0: no limit.
    QLineEdit* AddLineEdit(int feld, int maxLength = 0, Qt::Alignment alignment = Qt::AlignLeft,
                           const char* name = nullptr);
    QPlainTextEdit* AddTextEdit(int feld);
    // A cell of the form that belongs to no field: read-only, out of the
    // tab order and drawn as such.
    static void SetAlwaysReadOnly(QLineEdit* edit);
    // A label of the form.
    QLabel* AddLabel(const QString& text);
    // The regulation's name and edition (fields 0 and 1) under their
    // labels, the edition narrow beside the name, in a layout for the form.
    QLayout* AddVorschriftFassung();
    const WertelistenTabelle& Tabelle() const { return m_tabelle; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFrame();
    void SetTabOrder();

    // Every action first takes over the fields, then refreshes them and the
    // controls; a failed validation puts the focus on its field.
    template <class Action> void Run(Action action);
    void OnFieldLeft();
    void OnFirst();
    void OnPrev();
    void OnNext();
    void OnLast();
    void OnNew();
    void OnDelete();

    QString FieldText(int feld) const;
    void CommitFields();
    void ShowFields();
    void UpdateControls();
    void FocusField(int feld);

    WertelistenTabelle m_tabelle;
    QString m_strTitle;
    std::unique_ptr<WertelistenModell> m_pModell;
    std::vector<QWidget*> m_felder; // QLineEdit or QPlainTextEdit per field
    QWidget* m_pForm;
    QLabel* m_pUsageLabel = nullptr;
    QLabel* m_pUsageText = nullptr;
    QToolButton* m_pFirst = nullptr;
    QToolButton* m_pPrev = nullptr;
    QToolButton* m_pNext = nullptr;
    QToolButton* m_pLast = nullptr;
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    // Set while an action or the closing runs: a field that loses the focus
    // to a message box or to the closing is not committed twice.
    bool m_bBusy = false;
};
