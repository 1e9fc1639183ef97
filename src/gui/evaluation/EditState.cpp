#include "gui/evaluation/EditState.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// Room the edit needs for its text: the frame and contents margins the style
// puts round the text, the 2 pixels the edit keeps on either side, the text
// margins, the cursor after the text and a character's width of air.
int NeededWidth(const QLineEdit* edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = QRect(0, 0, 1000, edit->height());
    opt.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
    const QRect innen = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins rand = edit->textMargins();
    const QFontMetrics metrik = edit->fontMetrics();
    return metrik.horizontalAdvance(edit->text()) + rand.left() + rand.right() + 2 * 2 + 1
           + metrik.averageCharWidth() + (opt.rect.width() - innen.width());
}

} // namespace

void FitToText(QLineEdit* edit)
{
    const int minimum = edit->minimumWidth();
    const auto fit = [edit, minimum] {
        const int breite = std::max(minimum, NeededWidth(edit));
        edit->setMinimumWidth(breite);
        if (edit->maximumWidth() < breite)
            edit->setMaximumWidth(breite);
    };
    fit();
    QObject::connect(edit, &QLineEdit::textChanged, edit, fit);
}
