/*
 * Edits remarks per measuring point. The combo lists each non-comment evaluation row with its row
 * index as item data, and the field shows the remark of row m_nZeile. Speichern writes a changed
 * remark to the point and its measurement in one transaction and only then into the row; OnAuswahl
 * calls it before each switch and restores the old choice when it fails.
 */
#include "gui/evaluation/CDialogBemerkungen.h"

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/evaluation/CAuswertung.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/CMessung.h"
#include "core/model/Windows1252.h"
#include "gui/controls/Textfelder.h"
#include "gui/evaluation/EditState.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

int g_nIndex = 0;

} // namespace

int CDialogBemerkungen::GetGemerkterIndex()
{
    return g_nIndex;
}

CDialogBemerkungen::CDialogBemerkungen(CDb& db, CAuswertung& auswertung, QWidget* parent)
    : QDialog(parent), m_db(db), m_a(auswertung), m_pPunkt(new QComboBox(this)),
      m_pBemerkung(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Bemerkungen eingeben"));
    m_pPunkt->setObjectName(QStringLiteral("punkt"));
    m_pBemerkung->setObjectName(QStringLiteral("bemerkung"));
    m_pBemerkung->setMinimumWidth(m_pBemerkung->fontMetrics().averageCharWidth() * kMaxZeichen);

    // Comment rows get no entry, so combo index and row index differ: rows 0 (comment), 1 and 2
    // give entries 0 and 1, carrying 1 and 2.
    for (int i = 0; i < m_a.GetRowCount(); ++i) {
        const CAuswertungszeile& zeile = m_a.m_Zeilen[static_cast<size_t>(i)];
        if (!zeile.m_bKommentar)
            m_pPunkt->addItem(zeile.GetLfdNrText(), i);
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Messpunkt Nr.:"), m_pPunkt);
    form->addRow(QStringLiteral("Bemerkungen:"), m_pBemerkung);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Leaving the field stores a remark the program's files can hold; OK or
    // another point refuses any other, once, with the message.
    connect(m_pBemerkung, &QLineEdit::editingFinished, this, [this] {
        if (!FremdesZeichen(m_pBemerkung->text()))
            Speichern();
    });
    connect(m_pPunkt, &QComboBox::currentIndexChanged, this, &CDialogBemerkungen::OnAuswahl);
    // An index beyond the list leaves no entry chosen.
    const int gemerkt = g_nIndex;
    m_pPunkt->setCurrentIndex(gemerkt < m_pPunkt->count() ? gemerkt : -1);
    // Called directly because setCurrentIndex emits nothing when the index stays at 0 after the
    // items were added; m_nZeile is still -1, so nothing is stored.
    OnAuswahl(m_pPunkt->currentIndex());
    // Both paths above run OnAuswahl, which may write -1 into g_nIndex; restoring it keeps a
    // remembered 3 for a later opening with more points, even when this list has only 2.
    g_nIndex = gemerkt;
}

void CDialogBemerkungen::OnAuswahl(int index)
{
    if (!Speichern()) {
        // The remark that was not stored stays with its point, for another try.
        const QSignalBlocker quiet(m_pPunkt);
        // Signals are blocked so this reselection does not run OnAuswahl again; g_nIndex keeps its
        // old value.
        m_pPunkt->setCurrentIndex(m_pPunkt->findData(m_nZeile));
        return;
    }
    g_nIndex = index;
    m_nZeile = index < 0 ? -1 : m_pPunkt->itemData(index).toInt();
    const QString bemerkung =
        m_nZeile < 0 ? QString() : m_a.m_Zeilen[static_cast<size_t>(m_nZeile)].m_strBemerkung;
    // A longer stored remark is shown whole; typing never makes one longer.
    m_pBemerkung->setMaxLength(std::max<int>(kMaxZeichen, bemerkung.size()));
    m_pBemerkung->setText(bemerkung);
    // With no entry chosen, the field cannot be typed in.
    SetEditable(m_pBemerkung, m_nZeile >= 0);
}

bool CDialogBemerkungen::Speichern()
{
    if (m_nZeile < 0)
        return true;
    CAuswertungszeile& zeile = m_a.m_Zeilen[static_cast<size_t>(m_nZeile)];
    const QString text = m_pBemerkung->text();
    // An unchanged remark neither writes nor runs the character check.
    if (text == zeile.m_strBemerkung)
        return true;
    if (!TexteSchreibbar(*this))
        return false;
    const int32_t bauleistungId = m_a.m_Bauleistung.Bauleistung_ID;
    const auto lfdNr = static_cast<float>(zeile.GetLfdNrGanz());
    // The point keeps the remark, and so does the measurement the evaluation,
    // its export and the sheet show: the next evaluation shows it too.
    const bool gespeichert = RunInTransaction(m_db, [&] {
        CMesspunkt punkt;
        punkt.Bauleistung_ID = bauleistungId;
        punkt.LfdNr = lfdNr;
        // A point or measurement that is not found is skipped without failing; only a failed
        // update ends the transaction with false.
        if (m_db.GetMesspunkt(punkt)) {
            punkt.Bemerkungen = text;
            if (!m_db.UpdateMesspunkt(punkt))
                return false;
        }
        CMessung messung;
        messung.Aufmassblatt_ID = zeile.m_nAufmassblattID;
        messung.LfdNr = lfdNr;
        if (zeile.m_nAufmassblattID >= 0 && m_db.GetMessung(messung, bauleistungId)) {
            messung.Bemerkungen = text;
            bool geaendert = false;
            if (!m_db.UpdateMessung(messung, geaendert))
                return false;
        }
        return true;
    });
    // The row takes the text only after the transaction succeeded, so the display never shows a
    // remark the database lacks.
    if (gespeichert)
        zeile.m_strBemerkung = text;
    return gespeichert;
}

void CDialogBemerkungen::accept()
{
    if (Speichern())
        QDialog::accept();
}
