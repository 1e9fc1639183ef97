/*
 * Builds the work-item sheet as a list of text lines, each a row of cells with its own anchor,
 * alignment and clipping box, then splits those lines into pages and draws one page. Read has to
 * run first; Pages, GetPageCount and PrintPage only work on the lines it filled, and they
 * recompute the split from the given page height on each call. Remarks are wrapped by the font's
 * design metrics, so the line count and page split are the same on every printer. Empty lines act
 * as spacing and are dropped at the top of a further page.
 */
#include "reports/CBauleistungsblatt.h"

#include "core/db/CDb.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "reports/CFormatText.h"
#include "reports/ReportDC.h"
#include "reports/ReportFontMetrics.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The remarks' font, 10 point, as an em height in 0.01 mm.
constexpr int kBemerkungEm = 10 * 36;

// Width of a remark text in 0.01 mm from the font's design metrics, the
// same for every device, so every printer breaks the remarks alike.
int BemerkungWidth(const QString& text)
{
    ReportFont font;
    font.height = -kBemerkungEm;
    // The advance is scaled by the em height to get 0.01 mm.
    return static_cast<int>(std::lround(ReportFontMetrics::For(font).Advance(text) * kBemerkungEm));
}

bool Fits(const QString& text)
{
    return BemerkungWidth(text) <= CBauleistungsblatt::kBemerkungBreite;
}

// The most leading characters of a word that fit, at least one.
qsizetype FittingChars(const QString& word)
{
    // Starts at one character, so a word whose first character is already too wide still moves the
    // wrapping forward.
    qsizetype n = 1;
    while (n < word.size() && Fits(word.left(n + 1)))
        ++n;
    return n;
}

// Space kept between a text and the next cell.
constexpr int kAbstand = 200;

} // namespace

// Splits one remark line into pieces that each fit kBemerkungBreite, breaking at blanks where
// possible. An empty line fits at once and comes back as one empty piece.
QStringList CBauleistungsblatt::WrapBemerkung(const QString& line)
{
    QStringList pieces;
    QString rest = line.trimmed();
    while (!Fits(rest)) {
        // The longest run of whole words that fits.
        qsizetype cut = -1;
        // The blanks are tried from the right, so the first fitting cut gives the longest run of
        // whole words. Example: with three words where only the first two fit, the cut falls at
        // the second blank and the third word becomes the rest.
        for (qsizetype blank = rest.lastIndexOf(u' '); blank > 0; blank = rest.lastIndexOf(u' ', blank - 1)) {
            if (Fits(rest.left(blank).trimmed())) {
                cut = blank;
                break;
            }
        }
        // No blank gives a fitting prefix, so the first word is broken within itself.
        if (cut < 0)
            cut = FittingChars(rest);
        pieces << rest.left(cut).trimmed();
        // The cut is always at least one, so rest shrinks on each pass and the loop ends.
        rest = rest.mid(cut).trimmed();
    }
    // The rest is the last piece once it fits; it is also the only piece for a short line.
    pieces << rest;
    return pieces;
}

CBauleistungsblatt::Cell CBauleistungsblatt::Label(const QString& text)
{
    // The label's box stops kAbstand short of the table, so a long label is clipped rather than
    // running into the first column.
    return {text, kLabelX, TextAlign::Left, kLabelX, kTabelleLinks - kAbstand};
}

CBauleistungsblatt::Cell CBauleistungsblatt::Value(const QString& text)
{
    return {text, kValueX, TextAlign::Left, kValueX, kRechts};
}

CBauleistungsblatt::Cell CBauleistungsblatt::RemarkLine(const QString& text)
{
    // The box is as wide as the wrap limit, so each wrapped piece fits it whole.
    return {text, kLabelX, TextAlign::Left, kLabelX, kLabelX + kBemerkungBreite};
}

// Centres text on one of the column x positions. An x that matches no column keeps the whole range
// from kTabelleLinks to kRechts.
CBauleistungsblatt::Cell CBauleistungsblatt::Centred(const QString& text, int x)
{
    // Each column reaches halfway to its neighbours; the first begins at
    // kTabelleLinks, the last ends at kRechts.
    const int columns[] = {kTabelleLinks, kSpalte1, kSpalte2, kSpalte3, kSpalte4, kRechts};
    int left = kTabelleLinks;
    int right = kRechts;
    for (size_t i = 1; i + 1 < std::size(columns); ++i) {
        if (columns[i] != x)
            continue;
        // Example for kSpalte2: left is midway between kSpalte1 and kSpalte2, and right is midway
        // between kSpalte2 and kSpalte3.
        left = i == 1 ? columns[0] : (columns[i - 1] + x) / 2;
        right = i + 2 == std::size(columns) ? columns[i + 1] : (x + columns[i + 1]) / 2;
    }
    // Each side is inset by half of kAbstand, so neighbouring boxes keep kAbstand between them.
    return {text, x, TextAlign::Center, left + kAbstand / 2, right - kAbstand / 2};
}

// The returned reference points into m_lines and is valid only until the next line is added, so
// cells are assigned straight away.
CBauleistungsblatt::Line& CBauleistungsblatt::NextLine(bool bold, int points)
{
    Line line;
    line.bold = bold;
    line.points = points;
    m_lines.push_back(std::move(line));
    return m_lines.back();
}

void CBauleistungsblatt::SkipLine()
{
    // A line without cells prints nothing; Pages skips such lines at the top of a further page.
    m_lines.emplace_back();
}

void CBauleistungsblatt::AddAddress(const QString& label, const QString& line1, const QString& line2,
                                    const QString& line3)
{
    NextLine().cells = {Label(label), Value(line1)};
    // Address lines two and three get a line only when they are non-empty, with no label, under
    // the value column.
    for (const QString& further : {line2, line3})
        if (!further.isEmpty())
            NextLine().cells = {Value(further)};
}

bool CBauleistungsblatt::Read(CDb& db, int32_t bauleistungId)
{
    // The lines are cleared first, so a failed read leaves an empty sheet and no pages.
    m_lines.clear();
    CBauleistung bl;
    bl.Bauleistung_ID = bauleistungId;
    if (bauleistungId < 0 || !db.GetBauleistung(bl))
        return false;
    CBaumassnahme bm;
    bm.Baumassnahme_ID = bl.Baumassnahme_ID;
    // The result is not checked; a measure that cannot be read leaves an empty name.
    db.GetBaumassnahme(bm);
    CAG ag;
    CAN an;
    bl.GetAG(db, ag);
    bl.GetAN(db, an);

    NextLine(true, 12).cells = {Label(QStringLiteral("Baumaßnahme:")), Value(bm.Name)};
    SkipLine();
    AddAddress(QStringLiteral("Auftraggeber:"), ag.AG1, ag.AG2, ag.AG3);
    AddAddress(QStringLiteral("Auftragnehmer:"), an.AN1, an.AN2, an.AN3);
    SkipLine();
    NextLine(true, 12).cells = {Label(QStringLiteral("Bauleistung:")), Value(bl.Name)};
    SkipLine();
    NextLine().cells = {Label(QStringLiteral("Kostenstelle:")), Value(bl.Kostenstelle)};
    NextLine().cells = {Label(QStringLiteral("Schema \"Lage zur Achse\":")),
                        Value(bl.GetLZAText(db))};
    NextLine().cells = {Label(QStringLiteral("Stationierung Anfang:")),
                        Value(bl.FormatStation(bl.Station_Anfang))};
    NextLine().cells = {Label(QStringLiteral("Stationierung Ende:")),
                        Value(bl.FormatStation(bl.Station_Ende))};

    SkipLine();
    NextLine(true).cells = {Label(QStringLiteral("Schichtenaufbau")),
                            Centred(QStringLiteral("Schicht"), kSpalte1),
                            Centred(QStringLiteral("Solldicke"), kSpalte2),
                            Centred(QStringLiteral("Ordnungszahl"), kSpalte3)};
    struct Schicht
    {
        const char* label;
        QString material;
        float soll;
        QString oz;
    };
    // Listed from the top layer down, as the sheet prints them.
    const Schicht schichten[] = {
        {"Deckschicht:", bl.GetDeckschichtName(), bl.Soll_Deckschicht, bl.OZ1},
        {"Binderschicht:", bl.GetBinderschichtName(), bl.Soll_Abi1, bl.OZ2},
        {"Tragschicht 2:", bl.GetTragschicht2Material(), bl.Soll_Tragschicht2, bl.OZ4},
        {"Tragschicht 1:", bl.GetTragschicht1Material(), bl.Soll_Tragschicht, bl.OZ3},
        {"Fundationsschicht:", bl.GetFundschichtText(), bl.Soll_Fundschicht, bl.OZ5},
    };
    for (const Schicht& schicht : schichten) {
        // A layer without material is left out of the table.
        if (schicht.material.isEmpty())
            continue;
        NextLine().cells = {Label(QString::fromUtf8(schicht.label)), Centred(schicht.material, kSpalte1),
                            Centred(CBauleistung::Soll(schicht.soll).Text(), kSpalte2), Centred(schicht.oz, kSpalte3)};
    }
    if (bl.RautiefeOK)
        NextLine().cells = {Label(QStringLiteral("Rautiefe:")), Centred(bl.GetRautiefe().Text(), kSpalte2)};

    SkipLine();
    NextLine(true).cells = {Label(QStringLiteral("Objekte:")), Centred(QStringLiteral("Anfang"), kSpalte1),
                            Centred(QStringLiteral("Ende"), kSpalte2),
                            Centred(QStringLiteral("Messwerte erf."), kSpalte3),
                            Centred(QStringLiteral("Lage z. Achse"), kSpalte4)};
    // Reads the object list the database currently holds.
    for (int i = 0; i < db.GetObjektCount(); ++i) {
        CBLObjekt objekt;
        db.GetObjektAt(i, objekt);
        NextLine().cells = {Label(objekt.Name), Centred(bl.FormatStation(objekt.Station_Anfang), kSpalte1),
                            Centred(bl.FormatStation(objekt.Station_Ende), kSpalte2),
                            Centred(objekt.Messwerte_erfassen ? QStringLiteral("ja") : QStringLiteral("nein"),
                                    kSpalte3),
                            Centred(objekt.LZA, kSpalte4)};
    }

    SkipLine();
    NextLine(true).cells = {Label(QStringLiteral("Bemerkungen:"))};
    // Splits at CRLF or LF, so the remarks break the same way whichever line ending they were
    // stored with.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
    for (const QString& zeile : bl.Bemerkungen.split(lineBreak))
        for (const QString& piece : WrapBemerkung(zeile))
            NextLine().cells = {RemarkLine(piece)};
    // Empty remark lines at the end would only open an empty page.
    while (!m_lines.empty() && std::all_of(m_lines.back().cells.begin(), m_lines.back().cells.end(),
                                           [](const Cell& cell) { return cell.text.isEmpty(); }))
        m_lines.pop_back();
    // Success means only that the work item was read; the other reads may have left fields empty.
    return true;
}

int CBauleistungsblatt::LinesPerPage(int pageHeight)
{
    // At least one line per page. With, say, a height of 10000, kOben 1000 and kZeilenabstand 500,
    // that gives (10000 − 2000) / 500 = 16.
    return std::max(1, (pageHeight - 2 * kOben) / kZeilenabstand);
}

std::vector<CBauleistungsblatt::PageRange> CBauleistungsblatt::Pages(int pageHeight) const
{
    const size_t perPage = static_cast<size_t>(LinesPerPage(pageHeight));
    std::vector<PageRange> pages;
    size_t first = 0;
    while (first < m_lines.size()) {
        // A further page starts with its first line of text.
        if (!pages.empty())
            while (first < m_lines.size() && m_lines[first].cells.empty())
                ++first;
        // Only empty lines are left, so no page is opened for them.
        if (first == m_lines.size())
            break;
        // Example: 45 lines at 20 a page, with no empty lines at a page start, give the ranges
        // 0–20, 20–40 and 40–45.
        const size_t last = std::min(m_lines.size(), first + perPage);
        pages.emplace_back(first, last);
        first = last;
    }
    return pages;
}

int CBauleistungsblatt::GetPageCount(int pageHeight) const
{
    return static_cast<int>(Pages(pageHeight).size());
}

void CBauleistungsblatt::PrintPage(ReportDC& dc, int page, int pageHeight) const
{
    const std::vector<PageRange> pages = Pages(pageHeight);
    // A page outside the split draws nothing.
    if (page < 1 || page > static_cast<int>(pages.size()))
        return;
    // The previous map mode is kept and put back after drawing.
    const MapMode mode = dc.SetMapMode(MapMode::Text);
    const auto [first, last] = pages[static_cast<size_t>(page - 1)];
    for (size_t i = first; i < last; ++i) {
        const Line& line = m_lines[i];
        // y counts from the page's first line, so each page starts at kOben.
        const int y = kOben + kZeilenabstand * static_cast<int>(i - first);
        // A new formatter per line, so each line's weight and size apply to that line alone.
        CFormatText text(dc);
        text.SetWeight(line.bold ? 700 : 400);
        text.SetFontSize(line.points);
        for (const Cell& cell : line.cells) {
            if (cell.text.isEmpty())
                continue;
            text.SetAlign(cell.align);
            // The text is clipped to the cell's box, not just placed at x.
            text.TextOutInBox(cell.text, cell.x, y, cell.left, cell.right);
        }
    }
    dc.SetMapMode(mode);
}
