#pragma once
// "Baumaßnahme umbenennen": takes the new name of a project to import whose
// name an existing project has. The new name must differ from the existing
// one (exactly; another letter case counts as different).

#include <QDialog>
#include <QString>

class QLineEdit;

class CDialogBMUmbenennen : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogBMUmbenennen(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown; m_strNeu holds the
    // typed name after OK.
    QString m_strNeu;
    QString m_strAlt;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_neu;
    QLineEdit* m_alt;
};
