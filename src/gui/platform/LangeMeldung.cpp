#include "gui/platform/LangeMeldung.h"

#include "gui/platform/DeutscheKnoepfe.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Room a message box takes beside its text: the icon with the margins
// (width; 73 pixels in Qt's own styles), the buttons, the margins and a
// window manager's title bar (height; 56 pixels and the title bar). Taken
// generously: a text near the limit gets the scrolling dialog rather than
// a box whose buttons fall off the screen.
constexpr int kRandBreite = 80;
constexpr int kRandHoehe = 110;

QScreen* BildschirmVon(const QWidget* parent)
{
    if (parent && parent->screen())
        return parent->screen();
    return QGuiApplication::primaryScreen();
}

// The picture a message box shows for its icon.
QStyle::StandardPixmap StilBild(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Question: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

bool LangeMeldung::PasstInMessageBox(const QString& text, const QFont& schrift, const QSize& frei)
{
    // QMessageBox sets a text no wider than half the screen (at most 500
    // pixels) in its lines, wider only for a word that needs it, up to 1000
    // pixels (less on a small screen), where it breaks a word anywhere.
    const int weich = std::min(frei.width() / 2, 500);
    const int hart = frei.width() <= 1024 ? frei.width() : std::min(frei.width() - 480, 1000);
    const QFontMetrics fm(schrift);
    const QStringList zeilen = text.split(u'\n');
    int zeilenBreite = 0;
    int wortBreite = 0;
    for (const QString& zeile : zeilen) {
        zeilenBreite = std::max(zeilenBreite, fm.horizontalAdvance(zeile));
        for (const QString& wort : zeile.split(u' ', Qt::SkipEmptyParts))
            wortBreite = std::max(wortBreite, fm.horizontalAdvance(wort));
    }
    int hoehe = static_cast<int>(zeilen.size()) * fm.lineSpacing();
    if (zeilenBreite + kRandBreite > weich) {
        const int breite = std::min(std::max(weich, wortBreite + kRandBreite), hart) - kRandBreite;
        const int umbruch = wortBreite + kRandBreite > hart ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
        const QRect raum(0, 0, std::max(breite, 1), std::numeric_limits<int>::max() / 2);
        hoehe = fm.boundingRect(raum, umbruch | Qt::TextExpandTabs, text).height();
    }
    return hoehe + kRandHoehe <= frei.height();
}

LangeMeldung::LangeMeldung(const QString& text, const QString& caption, QMessageBox::Icon icon,
                           MsgButtons buttons, QWidget* parent)
    : QDialog(parent)
    , m_antwort(DefaultAnswer(buttons))
{
    setWindowTitle(caption);
    auto* oben = new QHBoxLayout;
    if (icon != QMessageBox::NoIcon) {
        auto* bild = new QLabel(this);
        const int kante = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        const QIcon bildIcon = style()->standardIcon(StilBild(icon), nullptr, this);
        bild->setPixmap(bildIcon.pixmap(QSize(kante, kante), devicePixelRatio()));
        bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        oben->addWidget(bild, 0, Qt::AlignTop);
    }
    auto* feld = new QPlainTextEdit(this);
    feld->setReadOnly(true);
    feld->setPlainText(text);
    feld->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The keys scroll and select it as the mouse does, and copy from it.
    feld->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    feld->setObjectName(QStringLiteral("meldungText"));
    oben->addWidget(feld, 1);

    auto* knoepfe = new QDialogButtonBox(Knoepfe(buttons), this);
    DeutscheKnoepfe([knoepfe](QDialogButtonBox::StandardButton b) { return knoepfe->button(b); });
    // As in a message box: Yes or OK is the default button, and the user
    // starts at the buttons, not in the text.
    const QDialogButtonBox::StandardButton vorgabe
        = knoepfe->button(QDialogButtonBox::Yes) ? QDialogButtonBox::Yes : QDialogButtonBox::Ok;
    if (QPushButton* knopf = knoepfe->button(vorgabe)) {
        knopf->setDefault(true);
        knopf->setFocus();
    }
    connect(knoepfe, &QDialogButtonBox::clicked, this, [this, knoepfe](QAbstractButton* knopf) {
        m_antwort = AntwortVon(knoepfe->standardButton(knopf));
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addWidget(knoepfe);

    Platzieren(*feld, text);
}

void LangeMeldung::Platzieren(const QPlainTextEdit& feld, const QString& text)
{
    const QRect frei = BildschirmVon(parentWidget())->availableGeometry();
    // What the icon, the buttons and the margins take beside the text.
    const QSize textRand = sizeHint() - feld.sizeHint();
    const QFontMetrics fm(feld.font());
    int zeilenBreite = 0;
    const QStringList zeilen = text.split(u'\n');
    for (const QString& zeile : zeilen)
        zeilenBreite = std::max(zeilenBreite, fm.horizontalAdvance(zeile));
    // The text's own room: its longest line and all its lines, with the
    // frame, the document's margin and a scroll bar.
    const int zugabe = 2 * feld.frameWidth() + 2 * static_cast<int>(feld.document()->documentMargin())
                       + feld.verticalScrollBar()->sizeHint().width();
    const QSize gewuenscht(zeilenBreite + zugabe, static_cast<int>(zeilen.size()) * fm.lineSpacing() + zugabe);
    // The window within the free area, with room for a title bar and a
    // frame a window manager adds.
    const QSize hoechstens(frei.width() * 9 / 10, frei.height() - kRandHoehe / 2);
    const QSize kleinste = QSize(400, 200).boundedTo(hoechstens);
    const QSize groesse = (gewuenscht + textRand).boundedTo(hoechstens).expandedTo(kleinste);
    setMaximumSize(frei.size());
    resize(groesse);
    move(frei.center() - QPoint(groesse.width() / 2, groesse.height() / 2));
}
