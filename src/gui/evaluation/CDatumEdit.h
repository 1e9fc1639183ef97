#pragma once
// A date field ("dd.MM.yyyy" with a calendar) over a time in seconds since
// 1970. It keeps the time of day of the value it was given, so an untouched
// date gives back exactly the stored seconds.

#include <QDateEdit>

class CDatumEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CDatumEdit(QWidget* parent = nullptr);

    // 0 (no date) shows today, from the clock.
    void SetSeconds(qint64 seconds);
    qint64 GetSeconds() const;

private:
    qint64 m_nSeconds = 0;
};
