/*
 * Asks for the place and date printed under the evaluation. The constructor fills a place field
 * and a date edit from the given values, and accept copies them into m_strOrt and m_nDatum only
 * after the texts and the date pass their checks, so the getters still return the given values
 * after a cancel or a refused OK.
 */
#include "gui/evaluation/CDialogAuswertung.h"

#include "core/db/CDb.h"
#include "gui/controls/CDatumEdit.h"
#include "gui/controls/Textfelder.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDialogAuswertung::CDialogAuswertung(CDb& db, const QString& ort, qint64 datum, QWidget* parent)
    : QDialog(parent), m_strOrt(ort), m_nDatum(datum), m_pOrt(new QLineEdit(this)),
      m_pDatum(new CDatumEdit(this))
{
    setWindowTitle(QStringLiteral("Ort, Datum"));
    m_pOrt->setObjectName(QStringLiteral("ort"));
    m_pDatum->setObjectName(QStringLiteral("datum"));
    // An empty place shows the database's default, but m_strOrt stays empty until OK takes the
    // field.
    m_pOrt->setText(ort.isEmpty() ? db.GetStandardOrtAuswertung() : ort);
    m_pOrt->setMinimumWidth(260);
    m_pDatum->SetSeconds(datum);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ort"), m_pOrt);
    form->addRow(QStringLiteral("Datum"), m_pDatum);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CDialogAuswertung::accept()
{
    // A refused text or date leaves the dialog open, with the fields as typed.
    if (!TexteSchreibbar(*this))
        return;
    if (!m_pDatum->Check())
        return;
    m_strOrt = m_pOrt->text();
    m_nDatum = m_pDatum->GetSeconds();
    QDialog::accept();
}
