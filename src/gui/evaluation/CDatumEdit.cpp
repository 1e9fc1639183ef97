/*
 * Keeps the given seconds, so GetSeconds changes only the date part and returns the original local
 * time of day.
 */
#include "gui/evaluation/CDatumEdit.h"

#include "core/platform/Clock.h"

#include <QDateTime>

CDatumEdit::CDatumEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    SetSeconds(0);
}

void CDatumEdit::SetSeconds(qint64 seconds)
{
    m_nSeconds = seconds != 0 ? seconds : CurrentTime();
    setDate(QDateTime::fromSecsSinceEpoch(m_nSeconds, Qt::LocalTime).date());
}

qint64 CDatumEdit::GetSeconds() const
{
    QDateTime time = QDateTime::fromSecsSinceEpoch(m_nSeconds, Qt::LocalTime);
    // Replacing only the date keeps the stored hour, minute and second.
    time.setDate(date());
    return time.toSecsSinceEpoch();
}
