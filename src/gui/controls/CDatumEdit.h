#pragma once
// A date field over a time in seconds since 1970. The date is typed as
// people write it ("24.12.2024", "3.5.23", or the digits alone) or picked
// from a calendar (the arrow, Alt+Down or F4). While typing at the end, two
// digits of day or month complete their part and the field writes the point
// itself; a point typed right after that is the same step, not another.
// Leaving the field shows the date as "dd.MM.yyyy", exactly what is stored;
// a text that is no date is refused with a message when the field is left
// for another field, and by Check before anything is stored.

#include <QDate>
#include <QLineEdit>

#include <optional>

class CDatumEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CDatumEdit(QWidget* parent = nullptr);

    // The field's name in the refusal message; "Datum" unless set.
    void SetFeldname(const QString& name);

    // Shows the date as the program's own: not edited until the user types
    // or picks again.
    void SetDate(QDate day);
    // The date the text reads as; nothing while it is no date.
    std::optional<QDate> Date() const;

    // 0 (no date) shows today, from the clock. The time of day of the value
    // given is kept, so an untouched date gives back exactly its seconds.
    void SetSeconds(qint64 seconds);
    // The shown date at the kept time of day; while the text is no date,
    // the value given (so Check first).
    qint64 GetSeconds() const;

    // The user typed into the field or picked a day since the last SetDate
    // or SetSeconds. Whatever date it then shows is the user's, also one
    // equal to the date given.
    bool WasEdited() const { return m_bEdited; }

    // True when the text is a date, which is then shown as "dd.MM.yyyy".
    // Otherwise the message is shown, the field takes the focus with its
    // text selected and false returns. A disabled field holds nothing to
    // store and passes.
    bool Check();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user typed into the field or picked a day.
    void Edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The date as "dd.MM.yyyy", keeping whether the user edited it.
    void ShowDate(QDate day);
    void TypeDigit(QChar digit);
    void TypeSeparator();
    void ReplaceText(const QString& text);
    void CheckAfterLeaving();
    void ShowCalendar();

    qint64 m_nSeconds = 0;
    QString m_strFeldname;
    // The last key completed a day or month and wrote its point.
    bool m_bMovedOn = false;
    // A refusal is on the screen: its own focus changes check nothing.
    bool m_bRefusing = false;
    bool m_bEdited = false;
};
