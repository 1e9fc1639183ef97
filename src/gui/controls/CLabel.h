#pragma once
// A text label that paints itself: its own text and background colours or a
// two-colour gradient, font, 3-D or rotated text, flashing text or
// background, and a web or mail link that a click opens (only http, https
// and mailto, through OpenLink) or, with notify set, reports as Clicked().
// Every setter returns the label, so settings can be chained:
//     label->SetTextColor(Qt::blue).SetFontUnderline(true).SetWebLink(true, false);

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <optional>

class QTimer;

class CLabel : public QLabel
{
    Q_OBJECT

public:
    enum LinkType { NoLink = 0, WebLink = 1, MailLink = 2 };
    enum FlashType { NoFlash = 0, FlashTextType = 1, FlashBackgroundType = 2 };

    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);

    // A solid background, or with `gradient` a run from `colour` at the left
    // to `second` at the right in vertical bands.
    CLabel& SetBkColor(const QColor& colour, const QColor& second = QColor(), bool gradient = false);
    CLabel& SetTextColor(const QColor& colour);
    CLabel& SetText(const QString& text);
    CLabel& SetFontBold(bool bold);
    CLabel& SetFontName(const QString& family);
    CLabel& SetFontUnderline(bool underline);
    CLabel& SetFontItalic(bool italic);
    CLabel& SetFontSize(int points);
    CLabel& SetSunken(bool sunken);
    CLabel& SetBorder(bool border);
    // Paints no background: the parent shows through.
    CLabel& SetTransparent(bool transparent);
    // Text or background flashing every 500 ms; each call stops what flashed before.
    CLabel& FlashText(bool on);
    CLabel& FlashBackground(bool on);
    // A click opens m_strLink, or the label's text while that is empty; with
    // notify it only emits Clicked(). Off: clicks do nothing.
    CLabel& SetWebLink(bool on, bool notify);
    // The cursor over the label; without one the normal cursor shows.
    CLabel& SetLinkCursor(const QCursor& cursor);
    // Text drawn a second time, one pixel right and down (toBottomRight)
    // or left and up, in the 3-D highlight colour.
    CLabel& Set3DText(bool on, bool toBottomRight);
    // Text drawn in one line through the centre, turned by the angle
    // (degrees, counter-clockwise) while rotation is on.
    CLabel& SetTextAngle(int degrees, bool rotation);
    CLabel& Set3DHighlightColor(const QColor& colour);
    CLabel& SetLogFont(const QFont& font);
    // A click opens "mailto:" followed by the label's text.
    CLabel& SetMailLink(bool on, bool notify);
    CLabel& SetLinkTarget(const QString& target);

    int GetLinkType() const { return m_nLinkType; }
    int GetFlashType() const { return m_nFlashType; }
    bool IsNotifying() const { return m_bNotifyParent; }

signals:
    // A click on a link label with notify set.
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PaintBackground(QPainter& painter, const QRect& area) const;
    void PaintGradient(QPainter& painter, const QRect& area) const;
    void PaintText(QPainter& painter, const QRect& area, const QColor& colour) const;
    QColor TextColour() const;
    CLabel& Changed();
    CLabel& ApplyFont(const QFont& font);
    void ApplyFrame();
    void Flash(bool on, FlashType type);
    void OnTimer();

    std::optional<QColor> m_crText; // unset: the palette's window text
    QColor m_cr3DHighlight{255, 255, 255};
    QColor m_crBack;
    QColor m_crGradient;
    bool m_bGradient = false;
    // The solid background: set by SetBkColor without gradient; unset, the
    // label shows the dialog face colour.
    std::optional<QColor> m_backBrush;
    bool m_bSunken = false;
    bool m_bBorder = false;
    bool m_bTransparent = false;
    bool m_b3DText = false;
    bool m_b3DToBottomRight = false;
    bool m_bRotation = false;
    int m_nAngle = 0;
    int m_nLinkType = NoLink;
    bool m_bNotifyParent = false;
    QString m_strLink;
    int m_nFlashType = NoFlash;
    bool m_bFlashState = false;
    QTimer* m_pTimer;
};
