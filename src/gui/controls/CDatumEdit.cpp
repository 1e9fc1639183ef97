#include "gui/controls/CDatumEdit.h"

#include "core/model/CKonvert.h"
#include "core/model/DatumEingabe.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStyle>

namespace {

bool IsSeparator(QChar c)
{
    return c == u'.' || c == u',' || c == u'/' || c == u'-';
}

// The text after a digit typed at its end. Day and month take two digits;
// a first digit that no second can follow (a day from 4, a month from 2)
// is the whole part and gets its leading zero. A completed day or month is
// followed by its point (movedOn); the year takes four digits at most.
QString AppendDigit(const QString& text, QChar digit, bool& movedOn)
{
    movedOn = false;
    const qsizetype part = text.count(u'.');
    const qsizetype start = text.lastIndexOf(u'.') + 1;
    QString section = text.mid(start);
    if (part >= 2)
        return section.size() >= 4 ? text : text + digit;
    // A full day or month whose point was taken back: the digit begins the
    // next part.
    if (section.size() >= 2)
        return AppendDigit(text + u'.', digit, movedOn);
    section += digit;
    const QChar highestFirst = part == 0 ? u'3' : u'1';
    if (section.size() == 1 && digit > highestFirst)
        section.prepend(u'0');
    if (section.size() < 2)
        return text.left(start) + section;
    movedOn = true;
    return text.left(start) + section + u'.';
}

// The arrow of a drop-down list, as the style draws it, for the calendar.
QIcon DropDownIcon(const QWidget& widget)
{
    const int size = widget.style()->pixelMetric(QStyle::PM_SmallIconSize);
    QIcon icon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QStyleOption option;
        option.initFrom(&widget);
        option.rect = QRect(0, 0, size, size);
        option.state = mode == QIcon::Normal ? QStyle::State_Enabled : QStyle::State_None;
        widget.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, &widget);
        painter.end();
        icon.addPixmap(pixmap, mode);
    }
    return icon;
}

} // namespace

CDatumEdit::CDatumEdit(QWidget* parent)
    : QLineEdit(parent), m_strFeldname(QStringLiteral("Datum"))
{
    setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    // As wide as a date, wherever the form would stretch it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QAction* calendar = addAction(DropDownIcon(*this), QLineEdit::TrailingPosition);
    calendar->setObjectName(QStringLiteral("kalender"));
    calendar->setToolTip(QStringLiteral("Kalender"));
    connect(calendar, &QAction::triggered, this, &CDatumEdit::ShowCalendar);
    connect(this, &QLineEdit::textEdited, this, &CDatumEdit::Edited);
    connect(this, &CDatumEdit::Edited, this, [this] { m_bEdited = true; });
    SetSeconds(0);
}

void CDatumEdit::SetFeldname(const QString& name)
{
    m_strFeldname = name;
}

void CDatumEdit::SetDate(QDate day)
{
    ShowDate(day);
    m_bEdited = false;
}

void CDatumEdit::ShowDate(QDate day)
{
    const QString text = CKonvert::DateText(day);
    if (this->text() != text)
        setText(text);
}

std::optional<QDate> CDatumEdit::Date() const
{
    return ParseDatum(text());
}

void CDatumEdit::SetSeconds(qint64 seconds)
{
    m_nSeconds = seconds != 0 ? seconds : CurrentTime();
    SetDate(QDateTime::fromSecsSinceEpoch(m_nSeconds, Qt::LocalTime).date());
}

qint64 CDatumEdit::GetSeconds() const
{
    const std::optional<QDate> day = Date();
    if (!day)
        return m_nSeconds;
    QDateTime time = QDateTime::fromSecsSinceEpoch(m_nSeconds, Qt::LocalTime);
    time.setDate(*day);
    return time.toSecsSinceEpoch();
}

bool CDatumEdit::Check()
{
    if (!isEnabled())
        return true;
    if (const std::optional<QDate> day = Date()) {
        ShowDate(*day);
        return true;
    }
    if (m_bRefusing)
        return false;
    m_bRefusing = true;
    const QString typed = text().trimmed();
    const QString what = typed.isEmpty()
                             ? QStringLiteral("Im Feld \"%1\" fehlt das Datum.").arg(m_strFeldname)
                             : QString::fromUtf8("Im Feld \"%1\" steht kein gültiges Datum: \"%2\".")
                                   .arg(m_strFeldname, typed);
    ShowMessage(what
                    + QStringLiteral("\nBitte das Datum als TT.MM.JJJJ eingeben, z. B. 24.12.2024 "
                                     "(Jahre %1 bis %2).")
                          .arg(kErstesDatumJahr)
                          .arg(kLetztesDatumJahr),
                MsgIcon::Exclamation);
    setFocus(Qt::OtherFocusReason);
    selectAll();
    m_bRefusing = false;
    return false;
}

QSize CDatumEdit::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    // The widest date, the calendar arrow and the frame.
    size.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000"))
                  + size.height() + 12);
    return size;
}

QSize CDatumEdit::minimumSizeHint() const
{
    return sizeHint();
}

void CDatumEdit::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)
        || (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier)) {
        ShowCalendar();
        return;
    }
    const QString typed = event->text();
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && typed.size() == 1 && typed[0].isPrint() && !isReadOnly()) {
        const QChar c = typed[0];
        if (c >= u'0' && c <= u'9')
            TypeDigit(c);
        else if (IsSeparator(c))
            TypeSeparator();
        // Nothing else belongs in a date.
        return;
    }
    m_bMovedOn = false;
    QLineEdit::keyPressEvent(event);
}

void CDatumEdit::TypeDigit(QChar digit)
{
    m_bMovedOn = false;
    // Typing over the whole text (as after Tab) starts a new date.
    const bool all = hasSelectedText() && selectedText() == text();
    if (!all && (hasSelectedText() || cursorPosition() != text().size())) {
        insert(QString(digit));
        return;
    }
    ReplaceText(AppendDigit(all ? QString() : text(), digit, m_bMovedOn));
}

void CDatumEdit::TypeSeparator()
{
    if (m_bMovedOn) {
        // The field has already moved on by itself.
        m_bMovedOn = false;
        return;
    }
    if (hasSelectedText())
        return;
    if (cursorPosition() != text().size()) {
        insert(QStringLiteral("."));
        return;
    }
    const QString current = text();
    const qsizetype start = current.lastIndexOf(u'.') + 1;
    QString section = current.mid(start);
    // A point ends the day or the month; it has no place anywhere else.
    if (current.count(u'.') >= 2 || section.isEmpty() || section.size() > 2)
        return;
    if (section.size() == 1)
        section.prepend(u'0');
    ReplaceText(current.left(start) + section + u'.');
}

void CDatumEdit::ReplaceText(const QString& text)
{
    // Through the edit's own insert, so the change can be undone and counts
    // as typed.
    selectAll();
    insert(text);
}

void CDatumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_bMovedOn = false;
    // The window lost the focus (a message box, a menu, the calendar), not
    // the field: the user goes on typing where he was.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason)
        return;
    if (const std::optional<QDate> day = Date()) {
        ShowDate(*day);
        return;
    }
    // A button decides itself: OK checks, "Abbrechen" leaves without
    // storing. Another field refuses after the focus has settled, not in
    // the middle of its change.
    if (!m_bRefusing && !qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
        QMetaObject::invokeMethod(this, &CDatumEdit::CheckAfterLeaving, Qt::QueuedConnection);
}

void CDatumEdit::CheckAfterLeaving()
{
    if (isVisible() && !hasFocus())
        Check();
}

void CDatumEdit::ShowCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    auto* calendar = new QCalendarWidget(this);
    calendar->setObjectName(QStringLiteral("kalenderBlatt"));
    calendar->setWindowFlags(Qt::Popup);
    // The program speaks German whatever the system's language.
    calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setMinimumDate(QDate(kErstesDatumJahr, 1, 1));
    calendar->setMaximumDate(QDate(kLetztesDatumJahr, 12, 31));
    calendar->setSelectedDate(Date().value_or(CKonvert::LocalDay(CurrentTime())));
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](QDate day) {
        ShowDate(day);
        emit Edited();
        calendar->close();
    });
    connect(calendar, &QCalendarWidget::activated, calendar, &QCalendarWidget::clicked);
    calendar->move(mapToGlobal(rect().bottomLeft()));
    calendar->show();
    calendar->setFocus(Qt::PopupFocusReason);
}
