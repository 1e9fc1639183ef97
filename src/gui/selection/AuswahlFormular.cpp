#include "gui/selection/AuswahlFormular.h"

#include "gui/controls/CListAufmassblaetter.h"
#include "gui/controls/JComboBox.h"
#include "gui/controls/ListBM.h"
#include "gui/controls/ProgramPicture.h"
#include "gui/controls/Dlu.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Fills the area sixteen pixel rows at a time; the pixels are the same. Qt's
// raster engine hands a fill of more than about 95 spans (a clipped row here
// has up to three) to its thread pool and waits for it, which costs more
// than this whole picture.
void FillInSlices(QPainter& painter, const QRectF& area, const QBrush& brush)
{
    constexpr qreal kRows = 16;
    for (qreal top = area.top(); top < area.bottom();) {
        // Inner cuts fall on whole rows, so no row is covered twice.
        const qreal bottom = std::min(area.bottom(), std::floor(top) + kRows);
        painter.fillRect(QRectF(area.left(), top, area.width(), bottom - top), brush);
        top = bottom;
    }
}

// The strip beside the groups: a drilled core through the pavement, its
// layers from the surface course down to the foundation.
QPixmap SideStrip(const QSize& size)
{
    QPixmap strip(size);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF core(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    const qreal radius = core.width() / 3;
    QPainterPath outline;
    outline.addRoundedRect(core, radius, radius);
    painter.setClipPath(outline);
    struct Band
    {
        double share;
        QColor colour;
    };
    const Band bands[] = {{0.12, QColor(52, 52, 56)},
                          {0.16, QColor(86, 86, 92)},
                          {0.22, QColor(126, 120, 112)},
                          {0.50, QColor(176, 150, 110)}};
    double top = core.top();
    for (const Band& band : bands) {
        const double height = core.height() * band.share;
        // Lit from the left like a round core.
        QLinearGradient shade(core.left(), 0, core.right(), 0);
        shade.setColorAt(0, band.colour.lighter(135));
        shade.setColorAt(0.4, band.colour);
        shade.setColorAt(1, band.colour.darker(140));
        FillInSlices(painter, QRectF(core.left(), top, core.width(), height + 1), shade);
        painter.setPen(QPen(band.colour.darker(160), 1));
        painter.drawLine(QPointF(core.left(), top + height), QPointF(core.right(), top + height));
        top += height;
    }
    painter.setClipping(false);
    painter.setPen(QPen(QColor(80, 80, 80), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    return strip;
}

// The sheet list's column of the place.
constexpr int kSpalteOrt = 4;

QPushButton* Button(const QString& text, const Dlu& dlu, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setMinimumWidth(dlu.X(75));
    button->setMinimumHeight(dlu.Y(13));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QPlainTextEdit* InfoEdit(QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setReadOnly(true);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return edit;
}

QVBoxLayout* ButtonColumn(std::initializer_list<QPushButton*> buttons)
{
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons)
        column->addWidget(button);
    column->addStretch(1);
    return column;
}

} // namespace

AuswahlFormular::AuswahlFormular(QWidget* form)
    : m_pForm(form)
{
    const Dlu dlu(form);

    auto* picture = new QLabel(form);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setPixmap(ProgramPicture(dlu.Size(82, 39)));
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* strip = new QLabel(form);
    strip->setPixmap(SideStrip(dlu.Size(15, 145)));
    strip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Created top to bottom: the tab order is the creation order.
    auto* groupBM = new QGroupBox(QStringLiteral("Baumaßnahme"), form);
    m_pListBM = new ListBM(groupBM);
    m_pListBM->setObjectName(QStringLiteral("listBaumassnahmen"));
    // Smaller than designed only as far as a laptop screen needs.
    m_pListBM->setMinimumSize(dlu.Size(277, 50));
    // The lists start at their designed size, so growth goes to them by the
    // layout's stretch alone, half to each.
    m_pListBM->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pInfoBaumassnahme = InfoEdit(groupBM);
    m_pInfoBaumassnahme->setObjectName(QStringLiteral("infoBaumassnahme"));
    m_pInfoBaumassnahme->setFixedWidth(dlu.X(176));
    m_pInfoBaumassnahme->setMinimumHeight(dlu.Y(50));
    m_pInfoBaumassnahme->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    m_pNeuBaumassnahme = Button(QStringLiteral("Neu"), dlu, groupBM);
    m_pBearbeitenBaumassnahme = Button(QStringLiteral("Bearbeiten"), dlu, groupBM);
    m_pLoeschenBaumassnahme = Button(QStringLiteral("Löschen"), dlu, groupBM);

    auto* groupBL = new QGroupBox(QStringLiteral("Bauleistung"), form);
    m_pComboBauleistung = new JComboBox(groupBL);
    m_pComboBauleistung->setObjectName(QStringLiteral("comboBauleistung"));
    m_pComboBauleistung->setFixedWidth(dlu.X(176));
    m_pInfoBauleistung = InfoEdit(groupBL);
    m_pInfoBauleistung->setObjectName(QStringLiteral("infoBauleistung"));
    // Blanks align the two stations only in a font of equal widths.
    m_pInfoBauleistung->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pInfoBauleistung->setMinimumWidth(dlu.X(176));
    m_pInfoBauleistung->setFixedHeight(dlu.Y(45));
    m_pAuswertung = Button(QStringLiteral("Auswertung"), dlu, groupBL);
    m_pNeuBauleistung = Button(QStringLiteral("Neu"), dlu, groupBL);
    m_pBearbeitenBauleistung = Button(QStringLiteral("Bearbeiten"), dlu, groupBL);
    m_pLoeschenBauleistung = Button(QStringLiteral("Löschen"), dlu, groupBL);

    auto* groupAB = new QGroupBox(QStringLiteral("Aufmaßblatt"), form);
    m_pListAufmassblaetter = new CListAufmassblaetter(groupAB);
    m_pListAufmassblaetter->setObjectName(QStringLiteral("listAufmassblaetter"));
    // At least the columns up to the place show whole.
    const int bisOrt = m_pListAufmassblaetter->horizontalHeader()->sectionPosition(kSpalteOrt)
                       + m_pListAufmassblaetter->horizontalHeader()->sectionSize(kSpalteOrt)
                       + 2 * m_pListAufmassblaetter->frameWidth()
                       + m_pListAufmassblaetter->verticalScrollBar()->sizeHint().width();
    m_pListAufmassblaetter->setMinimumSize(std::max(dlu.X(456), bisOrt), dlu.Y(60));
    m_pListAufmassblaetter->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pNeuAufmassblatt = Button(QStringLiteral("Neu"), dlu, groupAB);
    m_pBearbeitenAufmassblatt = Button(QStringLiteral("Bearbeiten"), dlu, groupAB);
    m_pLoeschenAufmassblatt = Button(QStringLiteral("Löschen"), dlu, groupAB);
    m_pAlleAusdrucken = Button(QStringLiteral("Alle ausdrucken"), dlu, groupAB);

    auto* layoutBM = new QHBoxLayout(groupBM);
    layoutBM->addWidget(m_pListBM, 1);
    layoutBM->addWidget(m_pInfoBaumassnahme);
    layoutBM->addLayout(ButtonColumn({m_pNeuBaumassnahme, m_pBearbeitenBaumassnahme, m_pLoeschenBaumassnahme}));

    auto* layoutBL = new QGridLayout(groupBL);
    layoutBL->addWidget(m_pComboBauleistung, 0, 0, Qt::AlignTop);
    layoutBL->addWidget(m_pAuswertung, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    layoutBL->addWidget(m_pInfoBauleistung, 0, 1, 3, 1);
    layoutBL->addLayout(ButtonColumn({m_pNeuBauleistung, m_pBearbeitenBauleistung, m_pLoeschenBauleistung}), 0, 2,
                        3, 1);
    layoutBL->setColumnStretch(1, 1);
    layoutBL->setRowStretch(1, 1);

    auto* layoutAB = new QHBoxLayout(groupAB);
    layoutAB->addWidget(m_pListAufmassblaetter, 1);
    layoutAB->addLayout(ButtonColumn(
        {m_pNeuAufmassblatt, m_pBearbeitenAufmassblatt, m_pLoeschenAufmassblatt, m_pAlleAusdrucken}));

    auto* layout = new QGridLayout(form);
    layout->addWidget(picture, 0, 1, Qt::AlignLeft);
    layout->addWidget(strip, 1, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(groupBM, 1, 1);
    layout->addWidget(groupBL, 2, 1);
    layout->addWidget(groupAB, 3, 1);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
}

QSize AuswahlFormular::DesignedSize() const
{
    return m_pForm->minimumSizeHint();
}
