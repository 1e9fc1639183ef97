// The letterheads of CDruck: the two lines of the current letterhead between
// the two logos, the quality-assurance number, on the evaluation, billing and
// deduction reports the block of client, project, work item and cost centre,
// the page frame and the imprint line.

#include "reports/CDruck.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CAbrBereich.h"
#include "reports/CFormatText.h"
#include "reports/ReportDC.h"
#include "reports/ReportLogos.h"

namespace {

// The smallest size a letterhead line is set in to fit between the logos.
constexpr int kKleinsteBriefkopfSchrift = 8;

void DrawThreeLines(CFormatText& text, const AddressBox& at, const QString& l1, const QString& l2,
                    const QString& l3)
{
    text.TextOutInBox(l1, at.x, at.y, at.left, at.right);
    text.TextOutInBox(l2, at.x, at.y - at.d, at.left, at.right);
    text.TextOutInBox(l3, at.x, at.y - 2 * at.d, at.left, at.right);
}

} // namespace

void CDruck::DrawAddressLines(const CAG& address, CFormatText& text, const AddressBox& at) const
{
    DrawThreeLines(text, at, address.AG1, address.AG2, address.AG3);
}

void CDruck::DrawAddressLines(const CAN& address, CFormatText& text, const AddressBox& at) const
{
    DrawThreeLines(text, at, address.AN1, address.AN2, address.AN3);
}

void CDruck::DrawAGAddress(CFormatText& text, const AddressBox& at) const
{
    CAG client;
    m_Bauleistung.GetAG(m_db, client);
    DrawAddressLines(client, text, at);
}

void CDruck::DrawANAddress(CFormatText& text, const AddressBox& at) const
{
    CAN contractor;
    m_Bauleistung.GetAN(m_db, contractor);
    DrawAddressLines(contractor, text, at);
}

void CDruck::DrawLetterheadLines(CFormatText& text, int left, int right, int y1, int y2) const
{
    // A line too long for the space between the logos is set smaller, down
    // to 8 point, and cut only when even that is too wide.
    const int xc = left + (right - left) / 2;
    const int width = right - left;
    const CLetterheadTable& letterhead = m_db.m_Letterheads;
    text.SetWeight(700).SetAlign(TextAlign::Center);
    text.SetFontSize(letterhead.GetSize1());
    text.SetFaceName(letterhead.GetFont());
    text.TextOut(text.ShrinkToFit(letterhead.GetLine1(), width, kKleinsteBriefkopfSchrift), xc, y1);
    // Line 2 is always Arial, whatever face line 1 has.
    text.SetFaceName(QStringLiteral("Arial"));
    text.SetFontSize(letterhead.GetSize2());
    text.SetWeight(400);
    text.TextOut(text.ShrinkToFit(letterhead.GetLine2(), width, kKleinsteBriefkopfSchrift), xc, y2);
}

void CDruck::DrawLogos(ReportDC& dc, const ReportRect& leftBox, const ReportRect& rightBox,
                             const QString& qsnr, int points) const
{
    // The QA number has its own place under the right logo, which is
    // scaled into the box above it: a logo of any shape never covers it.
    ReportRect logoBox = rightBox;
    if (!qsnr.trimmed().isEmpty()) {
        CFormatText text(dc);
        text.SetFontSize(points);
        text.SetAlign(TextAlign::Center).SetWeight(400);
        const int pad = m_nZeilenHoehe / 6;
        const int top = rightBox.bottom + pad + text.GetTextExtent(qsnr).height();
        text.TextOutInBox(qsnr, rightBox.left + (rightBox.right - rightBox.left) / 2, top, rightBox.left + pad,
                          rightBox.right - pad);
        logoBox.bottom = top;
    }
    DrawBitmap(dc, logoBox.left, logoBox.top, logoBox.right, logoBox.bottom, nullptr, ReportLogos::kRight, true);
    DrawBitmap(dc, leftBox.left, leftBox.top, leftBox.right, leftBox.bottom, nullptr, ReportLogos::kLeft, true);
}

CAG CDruck::LetterheadClient() const
{
    CAG client;
    if (m_pAuswertung && m_pAuswertung->m_nAbrBerID != -1) {
        CAbrBereich area;
        area.AbrBer_ID = m_pAuswertung->m_nAbrBerID;
        // An area that cannot be read names no client rather than a wrong one.
        if (m_db.GetAbrBereich(area))
            area.GetAG(m_db, client);
        return client;
    }
    m_Bauleistung.GetAG(m_db, client);
    return client;
}

void CDruck::DrawImprint(ReportDC& dc, int x) const
{
    // Below the frame, where nothing else is drawn: it cuts no line and
    // touches no row.
    CFormatText text(dc);
    text.DrawImprint(x, m_nUnten - m_nStiftDick, 0, 0);
}

void CDruck::DrawLetterhead(ReportDC& dc)
{
    SetupColumns11();
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int w = m_nSpaltenBreite;
    const int h = m_nZeilenHoehe;
    const int pad = w / 10;
    dc.SetBkMode(BkMode::Transparent);
    CFormatText text(dc);

    DrawLetterheadLines(text, x[2] + pad, x[7] - pad, y[1], y[3]);
    DrawLogos(dc, {m_nLinks, m_nOben, x[2], y[5]}, {x[7], m_nOben, m_nRechts, y[5]},
              m_Bauleistung.GetQSNrText(m_db), m_nSchriftGroesse);

    // Three columns: the client, project and work item, the cost centre.
    text.SetFontSize(m_nSchriftGroesse);
    text.SetAlign(TextAlign::Center).SetWeight(700);
    text.TextOut(QStringLiteral("Auftraggeber:"), x[1] + w / 2, y[6]);
    text.TextOut(QStringLiteral("Baumaßnahme:"), m_nMitte, y[6]);
    text.TextOut(QStringLiteral("Kostenstelle:"), x[8] + w / 2, y[6]);
    text.SetWeight(400);
    text.TextOutInBox(m_Baumassnahme.Name, m_nMitte, y[7], x[3] + pad, x[8] - pad);
    text.TextOutInBox(m_Bauleistung.Name, m_nMitte, y[8], x[3] + pad, x[8] - pad);
    DrawAddressLines(LetterheadClient(), text, {x[1] + w / 2, y[7], h, m_nLinks + pad, x[3] - pad});
    text.TextOutInBox(m_Bauleistung.Kostenstelle, x[8] + w / 2, y[7], x[8] + pad, m_nRechts - pad);

    const ReportPen oldPen = dc.SelectPen(ThickPen());
    DrawFrame(dc, m_nLinks, m_nOben, m_nRechts, m_nUnten);
    dc.SelectPen(ThinPen());
    DrawHLine(dc, y[5]);
    // The left logo's box closes with this one line, however wide the
    // logo in it is drawn.
    DrawVLine(dc, x[2], m_nOben, y[5]);
    DrawImprint(dc, x[1]);
    dc.SelectPen(oldPen);
}

void CDruck::DrawLetterheadAufmassblatt(ReportDC& dc)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int w = m_nSpaltenBreite;
    const int h = m_nZeilenHoehe;
    const int pad = w / 3;
    dc.SetBkMode(BkMode::Transparent);
    CFormatText text(dc);

    const int xa = x[2] + w;
    DrawLetterheadLines(text, xa + pad, x[8] - pad, y[1] + h / 8, y[3] + h / 2);
    DrawLogos(dc, {m_nLinks, m_nOben, xa, y[4]}, {x[8], m_nOben, m_nRechts, y[4]}, m_Bauleistung.GetQSNrText(m_db), 8);

    const ReportPen oldPen = dc.SelectPen(ThickPen());
    DrawFrame(dc, m_nLinks, m_nOben, m_nRechts, m_nUnten);
    dc.SelectPen(ThinPen());
    DrawHLine(dc, y[4]);
    DrawVLine(dc, xa, m_nOben, y[4]);
    DrawImprint(dc, x[1]);
    dc.SelectPen(oldPen);
}
