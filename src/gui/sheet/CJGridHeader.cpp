/*
 * Draws each horizontal section as a stack of header lines, one per line count, taking each line's
 * text from the model through kHeaderLineRole plus the line index. Merges are kept per line as
 * section ranges. A section inside a merge draws the whole merged rectangle, clipped to its own
 * part, with the first section's text. Together the sections show that text once, centred across
 * all of them.
 */
#include "gui/sheet/CJGridHeader.h"

#include "gui/sheet/CJGridModel.h"

#include <QPainter>

CJGridHeader::CJGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

void CJGridHeader::SetLineCount(int lines)
{
    // Never fewer than one line, so the division in paintSection has a divisor; updateGeometry
    // lets the layout ask sizeHint again.
    m_nLines = std::max(1, lines);
    updateGeometry();
}

void CJGridHeader::MergeCells(int line, int firstSection, int lastSection)
{
    m_merges.push_back({line, firstSection, lastSection});
    // Merges are only ever added; FindMerge returns the first one that holds a section, so an
    // earlier overlapping merge wins.
    viewport()->update();
}

int CJGridHeader::LineHeight() const
{
    return fontMetrics().height() + 6;
}

QSize CJGridHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // The height comes from the font: a 14 px font with three lines gives (14 + 6) * 3 + 1 = 61.
    size.setHeight(LineHeight() * m_nLines + 1);
    return size;
}

const CJGridHeader::Merge* CJGridHeader::FindMerge(int line, int section) const
{
    for (const Merge& merge : m_merges)
        if (merge.line == line && section >= merge.first && section <= merge.last)
            return &merge;
    return nullptr;
}

void CJGridHeader::PaintCell(QPainter* painter, const QRect& cell, const QRect& clip,
                             const QString& text) const
{
    painter->save();
    painter->setClipRect(clip);
    painter->fillRect(cell, palette().button());
    painter->setPen(QColor(192, 192, 192));
    painter->drawRect(cell.adjusted(0, 0, -1, -1));
    painter->setPen(palette().buttonText().color());
    const QRect textRect = cell.adjusted(3, 0, -3, 0);
    painter->drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine,
                      fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
    painter->restore();
}

void CJGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    // The last line takes what the integer division leaves, so a rect 61 high with three lines
    // gives lines of 20, 20 and 21.
    const int lineHeight = rect.height() / m_nLines;
    for (int line = 0; line < m_nLines; ++line) {
        const int top = rect.top() + line * lineHeight;
        const int height = line == m_nLines - 1 ? rect.bottom() + 1 - top : lineHeight;
        const QRect own(rect.left(), top, rect.width(), height);
        QRect cell = own;
        int textSection = logicalIndex;
        if (const Merge* merge = FindMerge(line, logicalIndex)) {
            // Every section of the merge paints its part of the one cell.
            const int left = sectionViewportPosition(merge->first);
            const int right = sectionViewportPosition(merge->last) + sectionSize(merge->last);
            cell = QRect(left, top, right - left, height);
            textSection = merge->first;
        }
        const QString text =
            model() ? model()->headerData(textSection, Qt::Horizontal,
                                          CJGridModel::kHeaderLineRole + line).toString()
                    : QString();
        PaintCell(painter, cell, own, text);
    }
}
