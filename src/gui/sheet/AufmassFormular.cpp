/*
 * Creates the measurement-sheet form's controls with the form or one of its group boxes as Qt
 * parent, so the form deletes them, and nests them in box and grid layouts set on the form. Sizes
 * go through dlu.X and dlu.Y for the form. The two helpers make a date edit with its field name
 * and a label tied to its control as buddy. The static PreferredSizeIn needs only a widget, not a
 * built form.
 */
#include "gui/sheet/AufmassFormular.h"

#include "gui/controls/CDatumEdit.h"
#include "gui/controls/CEditEx.h"
#include "gui/controls/JCComboBox.h"
#include "gui/controls/JComboBox.h"
#include "gui/sheet/CJGridCtrl.h"
#include "gui/controls/Dlu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

CDatumEdit* NewDateEdit(const char* feldname, QWidget* parent)
{
    auto* edit = new CDatumEdit(parent);
    // The field name is passed on as UTF-8.
    edit->SetFeldname(QString::fromUtf8(feldname));
    return edit;
}

QLabel* NewLabel(const char* text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    // The buddy links the label to the control it names.
    label->setBuddy(buddy);
    return label;
}

} // namespace

AufmassFormular::AufmassFormular(QWidget* form) : m_pForm(form)
{
    const Dlu dlu(form);

    auto* geraetGroup =
        new QGroupBox(QString::fromUtf8("Gerätetyp, Gerätename, letze Kalibrierung"), form);
    m_pGeraetetyp = new JCComboBox(geraetGroup);
    m_pGeraetetyp->setMinimumWidth(dlu.X(200));
    // Added in this order, the date edit is page 0 and the read-only text page 1; a new stack
    // shows page 0.
    m_pKalibrierungStack = new QStackedWidget(geraetGroup);
    m_pKalibrierung = NewDateEdit("Letzte Kalibrierung", m_pKalibrierungStack);
    m_pLastcalib = new QLineEdit(m_pKalibrierungStack);
    m_pLastcalib->setReadOnly(true);
    m_pKalibrierungStack->addWidget(m_pKalibrierung);
    m_pKalibrierungStack->addWidget(m_pLastcalib);
    auto* geraetLayout = new QGridLayout(geraetGroup);
    // The combo box spans both columns of row 0; column 1 stretches, so the calibration stack
    // takes the group's extra width.
    geraetLayout->addWidget(m_pGeraetetyp, 0, 0, 1, 2);
    geraetLayout->addWidget(NewLabel("Letzte Kalibrierung:", m_pKalibrierung, geraetGroup), 1, 0);
    geraetLayout->addWidget(m_pKalibrierungStack, 1, 1);
    geraetLayout->setColumnStretch(1, 1);

    auto* systematikGroup =
        new QGroupBox(QStringLiteral("Auswahl der Messsystematik und des Gegenpols"), form);
    auto* systematikLayout = new QGridLayout(systematikGroup);
    // Column i holds series i: its systematic in row 0 over its counter-pole in row 1.
    for (int i = 0; i < kSeries; ++i) {
        m_pMesssystematik[i] = new JComboBox(systematikGroup);
        m_pMesssystematik[i]->setMinimumWidth(dlu.X(80));
        m_pGegenpol[i] = new JCComboBox(systematikGroup);
        m_pGegenpol[i]->setMinimumWidth(dlu.X(80));
        systematikLayout->addWidget(m_pMesssystematik[i], 0, i);
        systematikLayout->addWidget(m_pGegenpol[i], 1, i);
    }

    m_pGrid = new CJGridCtrl(form);
    // The three header lines, eight rows and the scroll bar at least.
    m_pGrid->setMinimumHeight(m_pGrid->verticalHeader()->defaultSectionSize() * 12);

    m_pStationVon = new QLineEdit(form);
    m_pStationBis = new QLineEdit(form);
    for (QLineEdit* station : {m_pStationVon, m_pStationBis}) {
        station->setFixedWidth(dlu.X(60));
        station->setAlignment(Qt::AlignRight);
    }
    // Only the start edit is the buddy of the "Station:" label, so both edits get their own names.
    m_pStationVon->setAccessibleName(QStringLiteral("Station (Anfang)"));
    m_pStationBis->setAccessibleName(QStringLiteral("Station (Ende)"));
    m_pDatum = NewDateEdit("Datum", form);
    m_pOrt = new QLineEdit(form);
    m_pOrt->setMinimumWidth(dlu.X(150));
    m_pBemerkungen = new QPlainTextEdit(form);
    // Tab moves the focus on instead of typing a tab, which the tab order at the end relies on.
    m_pBemerkungen->setTabChangesFocus(true);
    m_pBemerkungen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pBemerkungen->setFixedHeight(dlu.Y(36));
    // Each CEditEx is made with its edit as parent, which deletes it.
    new CEditEx(m_pOrt);
    new CEditEx(m_pBemerkungen);
    m_pPruefOK =
        new QCheckBox(QString::fromUtf8("Prüfergebnis der Funktionskontrolle bestanden"), form);
    m_pHinweis = new QLabel(QString::fromUtf8("Bitte '#' für fehlende Messwerte eintragen"), form);
    // A special evaluation's note makes the hint long: it wraps instead of
    // widening the form.
    m_pHinweis->setWordWrap(true);
    m_pHinweis->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_pOK = new QPushButton(QStringLiteral("OK"), form);
    m_pAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), form);
    // Enter belongs to the grid and the edits: it never presses a button.
    for (QPushButton* button : {m_pOK, m_pAbbrechen}) {
        button->setAutoDefault(false);
        // The same fixed width for both buttons.
        button->setFixedWidth(dlu.X(50));
    }

    auto* top = new QHBoxLayout;
    top->addWidget(geraetGroup);
    top->addWidget(systematikGroup);
    // The stretch keeps both groups at their size at the left.
    top->addStretch(1);

    auto* stations = new QHBoxLayout;
    stations->addWidget(NewLabel("Station:", m_pStationVon, form));
    stations->addWidget(m_pStationVon);
    stations->addWidget(new QLabel(QStringLiteral("-"), form));
    stations->addWidget(m_pStationBis);
    stations->addSpacing(dlu.X(12));
    stations->addWidget(NewLabel("Datum:", m_pDatum, form));
    stations->addWidget(m_pDatum);
    stations->addSpacing(dlu.X(12));
    stations->addWidget(NewLabel("Ort:", m_pOrt, form));
    // The place edit takes the row's extra width.
    stations->addWidget(m_pOrt, 1);

    // The check box stands over the hint and the buttons at the right, so
    // the rows below the grid fit a laptop's width.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pOK);
    buttons->addWidget(m_pAbbrechen);
    auto* right = new QVBoxLayout;
    right->addWidget(m_pPruefOK, 0, Qt::AlignRight);
    right->addWidget(m_pHinweis);
    // The stretch pushes the buttons to the bottom of the right column.
    right->addStretch(1);
    right->addLayout(buttons);
    auto* remarks = new QHBoxLayout;
    remarks->addWidget(NewLabel("Interne Bemerkungen:", m_pBemerkungen, form), 0, Qt::AlignTop);
    // The remarks take the row's width left over by the label and the right column.
    remarks->addWidget(m_pBemerkungen, 1);
    remarks->addSpacing(dlu.X(12));
    remarks->addLayout(right);

    auto* layout = new QVBoxLayout(form);
    layout->addLayout(top);
    // Only the grid has a stretch factor, so it takes the extra height.
    layout->addWidget(m_pGrid, 1);
    layout->addLayout(stations);
    layout->addLayout(remarks);

    // Tab reads the rows from left to right: the remarks, then the check box
    // and the buttons at the right.
    QWidget::setTabOrder(m_pOrt, m_pBemerkungen);
    QWidget::setTabOrder(m_pBemerkungen, m_pPruefOK);
    QWidget::setTabOrder(m_pPruefOK, m_pOK);
}

QSize AufmassFormular::PreferredSizeIn(const QWidget* widget)
{
    const Dlu dlu(widget);
    // A fixed 843 × 388 in dialog units of the widget.
    return {dlu.X(843), dlu.Y(388)};
}
