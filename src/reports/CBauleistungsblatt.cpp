#include "reports/CBauleistungsblatt.h"

#include "core/db/CDb.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/NumberText.h"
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
    return static_cast<int>(std::lround(ReportFontMetrics::For(font).Advance(text) * kBemerkungEm));
}

bool Fits(const QString& text)
{
    return BemerkungWidth(text) <= CBauleistungsblatt::kBemerkungBreite;
}

// The most leading characters of a word that fit, at least one.
qsizetype FittingChars(const QString& word)
{
    qsizetype n = 1;
    while (n < word.size() && Fits(word.left(n + 1)))
        ++n;
    return n;
}

QString Thickness(float value)
{
    return FormatFixed(value, 1);
}

} // namespace

QStringList CBauleistungsblatt::WrapBemerkung(const QString& line)
{
    QStringList pieces;
    QString rest = line.trimmed();
    while (!Fits(rest)) {
        // The longest run of whole words that fits.
        qsizetype cut = -1;
        for (qsizetype blank = rest.lastIndexOf(u' '); blank > 0; blank = rest.lastIndexOf(u' ', blank - 1)) {
            if (Fits(rest.left(blank).trimmed())) {
                cut = blank;
                break;
            }
        }
        if (cut < 0)
            cut = FittingChars(rest);
        pieces << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    pieces << rest;
    return pieces;
}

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
    m_lines.emplace_back();
}

void CBauleistungsblatt::AddAddress(const QString& label, const QString& line1, const QString& line2,
                                    const QString& line3)
{
    NextLine().cells = {{label, kLabelX, TextAlign::Left}, {line1, kValueX, TextAlign::Left}};
    for (const QString& further : {line2, line3})
        if (!further.isEmpty())
            NextLine().cells = {{further, kValueX, TextAlign::Left}};
}

bool CBauleistungsblatt::Read(CDb& db, int32_t bauleistungId)
{
    m_lines.clear();
    CBauleistung bl;
    bl.Bauleistung_ID = bauleistungId;
    if (bauleistungId < 0 || !db.GetBauleistung(bl))
        return false;
    CBaumassnahme bm;
    bm.Baumassnahme_ID = bl.Baumassnahme_ID;
    db.GetBaumassnahme(bm);
    CAG ag;
    CAN an;
    bl.GetAG(db, ag);
    bl.GetAN(db, an);

    const auto left = [](const QString& text, int x) { return Cell{text, x, TextAlign::Left}; };
    const auto centred = [](const QString& text, int x) { return Cell{text, x, TextAlign::Center}; };

    NextLine(true, 12).cells = {left(QStringLiteral("Baumaßnahme:"), kLabelX), left(bm.Name, kValueX)};
    SkipLine();
    AddAddress(QStringLiteral("Auftraggeber:"), ag.AG1, ag.AG2, ag.AG3);
    AddAddress(QStringLiteral("Auftragnehmer:"), an.AN1, an.AN2, an.AN3);
    SkipLine();
    NextLine(true, 12).cells = {left(QStringLiteral("Bauleistung:"), kLabelX), left(bl.Name, kValueX)};
    SkipLine();
    NextLine().cells = {left(QStringLiteral("Kostenstelle:"), kLabelX), left(bl.Kostenstelle, kValueX)};
    NextLine().cells = {left(QStringLiteral("Schema \"Lage zur Achse\":"), kLabelX),
                        left(bl.GetLZAText(db), kValueX)};
    NextLine().cells = {left(QStringLiteral("Stationierung Anfang:"), kLabelX),
                        left(bl.FormatStation(bl.Station_Anfang), kValueX)};
    NextLine().cells = {left(QStringLiteral("Stationierung Ende:"), kLabelX),
                        left(bl.FormatStation(bl.Station_Ende), kValueX)};

    SkipLine();
    NextLine(true).cells = {left(QStringLiteral("Schichtenaufbau"), kLabelX),
                            centred(QStringLiteral("Schicht"), kSpalte1),
                            centred(QStringLiteral("Solldicke"), kSpalte2),
                            centred(QStringLiteral("Ordnungszahl"), kSpalte3)};
    struct Schicht
    {
        const char* label;
        QString material;
        float soll;
        QString oz;
    };
    const Schicht schichten[] = {
        {"Deckschicht:", bl.GetDeckschichtName(), bl.Soll_Deckschicht, bl.OZ1},
        {"Binderschicht:", bl.GetBinderschichtName(), bl.Soll_Abi1, bl.OZ2},
        {"Tragschicht 2:", bl.GetTragschicht2Material(), bl.Soll_Tragschicht2, bl.OZ4},
        {"Tragschicht 1:", bl.GetTragschicht1Material(), bl.Soll_Tragschicht, bl.OZ3},
        {"Fundationsschicht:", bl.GetFundschichtText(), bl.Soll_Fundschicht, bl.OZ5},
    };
    for (const Schicht& schicht : schichten) {
        if (schicht.material.isEmpty())
            continue;
        NextLine().cells = {left(QString::fromUtf8(schicht.label), kLabelX), centred(schicht.material, kSpalte1),
                            centred(Thickness(schicht.soll), kSpalte2), centred(schicht.oz, kSpalte3)};
    }
    if (bl.RautiefeOK)
        NextLine().cells = {left(QStringLiteral("Rautiefe:"), kLabelX), centred(Thickness(bl.Rautiefe), kSpalte2)};

    SkipLine();
    NextLine(true).cells = {left(QStringLiteral("Objekte:"), kLabelX), centred(QStringLiteral("Anfang"), kSpalte1),
                            centred(QStringLiteral("Ende"), kSpalte2),
                            centred(QStringLiteral("Messwerte erf."), kSpalte3),
                            centred(QStringLiteral("Lage z. Achse"), kSpalte4)};
    for (int i = 0; i < db.GetObjektCount(); ++i) {
        CBLObjekt objekt;
        db.GetObjektAt(i, objekt);
        NextLine().cells = {left(objekt.Name, kLabelX), centred(bl.FormatStation(objekt.Station_Anfang), kSpalte1),
                            centred(bl.FormatStation(objekt.Station_Ende), kSpalte2),
                            centred(objekt.Messwerte_erfassen ? QStringLiteral("ja") : QStringLiteral("nein"),
                                    kSpalte3),
                            centred(objekt.LZA, kSpalte4)};
    }

    SkipLine();
    NextLine(true).cells = {left(QStringLiteral("Bemerkungen:"), kLabelX)};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
    for (const QString& zeile : bl.Bemerkungen.split(lineBreak))
        for (const QString& piece : WrapBemerkung(zeile))
            NextLine().cells = {left(piece, kLabelX)};
    // Empty remark lines at the end would only open an empty page.
    while (!m_lines.empty() && std::all_of(m_lines.back().cells.begin(), m_lines.back().cells.end(),
                                           [](const Cell& cell) { return cell.text.isEmpty(); }))
        m_lines.pop_back();
    return true;
}

int CBauleistungsblatt::LinesPerPage(int pageHeight)
{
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
        if (first == m_lines.size())
            break;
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
    if (page < 1 || page > static_cast<int>(pages.size()))
        return;
    const MapMode mode = dc.SetMapMode(MapMode::Text);
    const auto [first, last] = pages[static_cast<size_t>(page - 1)];
    for (size_t i = first; i < last; ++i) {
        const Line& line = m_lines[i];
        const int y = kOben + kZeilenabstand * static_cast<int>(i - first);
        CFormatText text(dc);
        text.SetWeight(line.bold ? 700 : 400);
        text.SetFontSize(line.points);
        for (const Cell& cell : line.cells) {
            if (cell.text.isEmpty())
                continue;
            text.SetAlign(cell.align);
            text.TextOut(cell.text, cell.x, y);
        }
    }
    dc.SetMapMode(mode);
}
