#pragma once
// The place and date printed under the evaluation. An empty place starts as
// the default evaluation place; no date starts as today.

#include <QDialog>

class CDatumEdit;
class CDb;
class QLineEdit;

class CDialogAuswertung : public QDialog
{
    Q_OBJECT

public:
    // datum: seconds since 1970, 0 = none.
    CDialogAuswertung(CDb& db, const QString& ort, qint64 datum, QWidget* parent = nullptr);

    // What OK took; the values given until then.
    const QString& GetOrt() const { return m_strOrt; }
    qint64 GetDatum() const { return m_nDatum; }

    void accept() override;

private:
    QString m_strOrt;
    qint64 m_nDatum;
    QLineEdit* m_pOrt;
    CDatumEdit* m_pDatum;
};
