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
#include "core/model/CQSNr.h"
#include "reports/CFormatText.h"
#include "reports/ReportDC.h"
#include "reports/ReportLogos.h"

namespace {

void DrawThreeLines(CFormatText& text, int x, int y, int d, const QString& l1, const QString& l2,
                    const QString& l3)
{
    text.TextOut(l1, x, y);
    text.TextOut(l2, x, y - d);
    text.TextOut(l3, x, y - 2 * d);
}

} // namespace

void CDruck::DrawAddressLines(const CAG& address, CFormatText& text, int x, int y, int d) const
{
    DrawThreeLines(text, x, y, d, address.AG1, address.AG2, address.AG3);
}

void CDruck::DrawAddressLines(const CAN& address, CFormatText& text, int x, int y, int d) const
{
    DrawThreeLines(text, x, y, d, address.AN1, address.AN2, address.AN3);
}

void CDruck::DrawAGAddress(CFormatText& text, int x, int y, int d) const
{
    CAG client;
    m_Bauleistung.GetAG(m_db, client);
    DrawAddressLines(client, text, x, y, d);
}

void CDruck::DrawANAddress(CFormatText& text, int x, int y, int d) const
{
    CAN contractor;
    m_Bauleistung.GetAN(m_db, contractor);
    DrawAddressLines(contractor, text, x, y, d);
}

void CDruck::DrawLetterheadLines(CFormatText& text, int xc, int y1, int y2) const
{
    const CLetterheadTable& letterhead = m_db.m_Letterheads;
    text.SetWeight(700).SetAlign(TextAlign::Center);
    text.SetFontSize(letterhead.GetSize1());
    text.SetFaceName(letterhead.GetFont());
    text.TextOut(letterhead.GetLine1(), xc, y1);
    // Line 2 is always Arial, whatever face line 1 has.
    text.SetFaceName(QStringLiteral("Arial"));
    text.SetFontSize(letterhead.GetSize2());
    text.SetWeight(400);
    text.TextOut(letterhead.GetLine2(), xc, y2);
}

ReportRect CDruck::DrawLogos(ReportDC& dc, const ReportRect& leftBox, const ReportRect& rightBox) const
{
    DrawBitmap(dc, rightBox.left, rightBox.top, rightBox.right, rightBox.bottom, nullptr, ReportLogos::kRight,
               true);
    ReportRect drawn;
    DrawBitmap(dc, leftBox.left, leftBox.top, leftBox.right, leftBox.bottom, &drawn, ReportLogos::kLeft, true);
    return drawn;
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

void CDruck::DrawLetterhead(ReportDC& dc)
{
    SetupColumns11();
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int w = m_nSpaltenBreite;
    const int h = m_nZeilenHoehe;
    dc.SetBkMode(BkMode::Transparent);
    CFormatText text(dc);

    DrawLetterheadLines(text, x[2] + (x[7] - x[2]) / 2, y[1], y[3]);
    const ReportRect logo = DrawLogos(dc, {m_nLinks, m_nOben, x[2], y[5]}, {x[7], m_nOben, m_nRechts, y[5]});

    CQSNr qsnr;
    qsnr.QSNr_ID = m_Bauleistung.QSNr_ID;
    m_db.GetQSNr(qsnr);
    text.SetFontSize(m_nSchriftGroesse);
    text.SetAlign(TextAlign::Center).SetWeight(400);
    text.TextOut(qsnr.QSNr, x[8], y[1]);

    text.SetWeight(700);
    text.TextOut(QStringLiteral("Auftraggeber:"), x[1] + w / 2, y[6]);
    text.TextOut(QStringLiteral("Baumaßnahme:"), m_nMitte, y[6]);
    text.TextOut(QStringLiteral("Kostenstelle:"), x[8] + w / 2, y[6]);
    text.SetWeight(400);
    text.TextOut(m_Baumassnahme.Name, m_nMitte, y[7]);
    text.TextOut(m_Bauleistung.Name, m_nMitte, y[8]);
    DrawAddressLines(LetterheadClient(), text, x[1] + w / 2, y[7], h);
    text.TextOut(m_Bauleistung.Kostenstelle, x[8] + w / 2, y[7]);

    const ReportPen oldPen = dc.SelectPen(ThickPen());
    DrawFrame(dc, m_nLinks, m_nOben, m_nRechts, m_nUnten);
    dc.SelectPen(ThinPen());
    DrawHLine(dc, y[5]);
    DrawVLine(dc, x[2], m_nOben, y[5]);
    DrawVLine(dc, logo.right, m_nOben, y[5]);
    text.DrawImprint(x[1], m_nUnten + 10, 0, 0);
    dc.SelectPen(oldPen);
}

void CDruck::DrawLetterheadAufmassblatt(ReportDC& dc)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int w = m_nSpaltenBreite;
    const int h = m_nZeilenHoehe;
    dc.SetBkMode(BkMode::Transparent);
    CFormatText text(dc);

    const int xa = x[2] + w;
    DrawLetterheadLines(text, xa + (x[8] - xa) / 2, y[1] + h / 8, y[3] + h / 2);
    const ReportRect logo = DrawLogos(dc, {m_nLinks, m_nOben, xa, y[4]}, {x[8], m_nOben, m_nRechts, y[4]});

    text.SetFontSize(8);
    text.SetAlign(TextAlign::Center).SetWeight(400);
    text.TextOut(m_Bauleistung.GetQSNrText(m_db), x[9], y[1] - h / 3);

    const ReportPen oldPen = dc.SelectPen(ThickPen());
    DrawFrame(dc, m_nLinks, m_nOben, m_nRechts, m_nUnten);
    dc.SelectPen(ThinPen());
    DrawHLine(dc, y[4]);
    DrawVLine(dc, xa, m_nOben, y[4]);
    DrawVLine(dc, logo.right, m_nOben, y[4]);
    text.DrawImprint(x[1], m_nUnten + 100, 0, 0);
    dc.SelectPen(oldPen);
}
