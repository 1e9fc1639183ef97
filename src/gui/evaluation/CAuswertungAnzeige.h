#pragma once
// The evaluation's screen page in a scrolling window: the whole evaluated
// range as one long page in 0.1 mm (CDruckAuswertung::DrawAuswertungScreen),
// of which each repaint draws only what the window uncovers. Its remark
// column is as wide as the remarks need (up to 130 mm more than on paper).
// Scrolls by wheel, arrow keys, Page Up/Down and Home/End.

#include "reports/ReportTypes.h"

#include <QAbstractScrollArea>

class CAuswertung;
class CDb;
class ReportLogos;

class CAuswertungAnzeige : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CAuswertungAnzeige(QWidget* parent = nullptr);

    // Shows the evaluation's range, drawn with the logos, from the top of
    // the page. db, auswertung and logos must outlive the showing; a change
    // of their texts needs TexteGeaendert, a change of the range Zeige again.
    void Zeige(CDb& db, const CAuswertung& auswertung, const ReportLogos& logos);
    // After a change of texts: the page measured again for its remarks and
    // drawn again where it stands.
    void TexteGeaendert();
    // An empty window: nothing to show.
    void Leeren();

    // The page in 0.1 mm and its rows, as drawn now.
    const ReportRect& GetSeite() const { return m_seite; }
    int GetZeilen() const { return m_nZeilen; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The page's size for the shown range and its remarks.
    void MeasurePage();
    // Ranges and steps of the scroll bars for the page and the window.
    void SetScrollSizes();
    // Pixels of the window for a length in 0.1 mm.
    int PixelX(int units) const;
    int PixelY(int units) const;

    CDb* m_pDb = nullptr;
    const CAuswertung* m_pAuswertung = nullptr;
    const ReportLogos* m_pLogos = nullptr;
    ReportRect m_seite;
    int m_nZeilen = 0;
    int m_nBemerkungZusatz = 0; // the remark column's width beyond a sheet's
};
