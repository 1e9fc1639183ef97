#include "gui/evaluation/CAuswertungAnzeige.h"

#include "core/evaluation/CAuswertung.h"
#include "reports/CDruckAuswertung.h"
#include "reports/PainterDC.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Scroll steps in 0.1 mm: a line step is one row high and a tenth of the
// page wide, a page step half the page wide and about 25 rows high.
constexpr int kZeileBreit = 186;
constexpr int kSeiteBreit = 930;
constexpr int kSeitenZeilen = 25;
// White beside the page's right edge.
constexpr int kRandRechts = 10;

} // namespace

CAuswertungAnzeige::CAuswertungAnzeige(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("auswertungAnzeige"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void CAuswertungAnzeige::Zeige(CDb& db, const CAuswertung& auswertung, const ReportLogos& logos)
{
    m_pDb = &db;
    m_pAuswertung = &auswertung;
    m_pLogos = &logos;
    MeasurePage();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void CAuswertungAnzeige::TexteGeaendert()
{
    if (!m_pAuswertung)
        return;
    MeasurePage();
    viewport()->update();
}

void CAuswertungAnzeige::MeasurePage()
{
    // The remark column as wide as the longest remark needs: the window
    // has the room a printed sheet lacks.
    m_nBemerkungZusatz = CDruckAuswertung::GetScreenBemerkungZusatz(*m_pDb, *m_pLogos, *m_pAuswertung);
    m_seite = CDruckAuswertung::GetScreenPageRect(*m_pAuswertung, m_nBemerkungZusatz);
    m_nZeilen = CDruckAuswertung::GetScreenRowCount(*m_pAuswertung);
    SetScrollSizes();
}

void CAuswertungAnzeige::Leeren()
{
    m_pDb = nullptr;
    m_pAuswertung = nullptr;
    m_pLogos = nullptr;
    m_seite = ReportRect();
    m_nZeilen = 0;
    m_nBemerkungZusatz = 0;
    SetScrollSizes();
    viewport()->update();
}

int CAuswertungAnzeige::PixelX(int units) const
{
    return static_cast<int>(std::lround(units * viewport()->logicalDpiX() / 254.0));
}

int CAuswertungAnzeige::PixelY(int units) const
{
    return static_cast<int>(std::lround(units * viewport()->logicalDpiY() / 254.0));
}

void CAuswertungAnzeige::SetScrollSizes()
{
    const int breite = m_seite.right > 0 ? PixelX(m_seite.right + kRandRechts) : 0;
    const int hoehe = PixelY(-m_seite.bottom);
    const QSize fenster = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, std::max(breite - fenster.width(), 0));
    v->setRange(0, std::max(hoehe - fenster.height(), 0));
    h->setSingleStep(std::max(PixelX(kZeileBreit), 1));
    h->setPageStep(std::max(PixelX(kSeiteBreit), 1));
    // The rows of the page, and the header and totals counted as rows.
    const int zeile = m_nZeilen > 0 ? -m_seite.bottom / m_nZeilen : 0;
    const int seitenZeilen = std::max(m_nZeilen / kSeitenZeilen, 1);
    v->setSingleStep(std::max(PixelY(zeile), 1));
    v->setPageStep(std::max(PixelY(zeile * m_nZeilen / seitenZeilen), 1));
}

void CAuswertungAnzeige::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    SetScrollSizes();
}

void CAuswertungAnzeige::scrollContentsBy(int dx, int dy)
{
    // What stays in the window moves; only the strip uncovered is drawn.
    viewport()->scroll(dx, dy);
}

void CAuswertungAnzeige::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        // Arrows and Page Up/Down move the scroll bars by their steps.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CAuswertungAnzeige::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    if (!m_pAuswertung)
        return;
    // The page's origin is the top left corner of the scrolled contents; the
    // clip tells the report which bands the window needs.
    const QPoint versatz(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-versatz);
    painter.setClipRect(event->rect().translated(versatz));
    PainterDC dc(painter, MapMode::LoMetric);
    CDruckAuswertung druck(*m_pDb, *m_pLogos, dc, m_seite, m_nZeilen, false);
    druck.m_nBemerkungZusatz = m_nBemerkungZusatz;
    druck.DrawAuswertungScreen(dc, *m_pAuswertung);
}
