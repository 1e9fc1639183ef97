#pragma once
// The data sheet of a work item ("Bauleistung"): its project, client and
// contractor, cost centre, position scheme, stations, layers with target
// thicknesses and item numbers, texture depth, objects and remarks. Lines
// are 6 mm apart from 10 mm below the top of the printable area; what does
// not fit on a page goes on the next one. Remarks wrap at a fixed width.
//
// Positions are 0.01 mm from the printable area's top left corner, drawn
// on a device in the pixel mode (CFormatText converts them), so the sheet
// looks the same on every printer.
//
// Use: Read(db, id), then GetPageCount(height) and PrintPage(dc, page,
// height) with the printable height in 0.01 mm.
//
// Every text keeps to its cell: a label ends before the table, a value
// before the right edge kRechts, a table text within its column; a longer
// text is cut with "…".

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

class CDb;
class ReportDC;

class CBauleistungsblatt
{
public:
    static constexpr int kLabelX = 2000;  // labels
    static constexpr int kValueX = 8000;  // values
    static constexpr int kSpalte1 = 8800; // table columns, centred
    static constexpr int kSpalte2 = 11200;
    static constexpr int kSpalte3 = 14000;
    static constexpr int kSpalte4 = 17000;
    // The layout's right edge: 190 mm fit on A4 with margins up to 10 mm.
    static constexpr int kRechts = 19000;
    // Where the table columns begin; labels end before it.
    static constexpr int kTabelleLinks = 7600;
    static constexpr int kOben = 1000;       // the first line's top, and the bottom margin
    static constexpr int kZeilenabstand = 600;
    // Remarks wrap at 169.33 mm, measured in the normal 10 point font.
    static constexpr int kBemerkungBreite = 16933;

    // Reads the work item, its project, client and contractor, and takes
    // the objects of CDb's object list (the current work item's, with a
    // dialog's edits). False when the work item cannot be read: nothing to
    // print. A database failure has been shown.
    bool Read(CDb& db, int32_t bauleistungId);

    // Lines on a page of the printable height (0.01 mm); at least 1.
    static int LinesPerPage(int pageHeight);
    int GetPageCount(int pageHeight) const;
    // Draws page `page` (from 1) on the device, in the pixel mode.
    void PrintPage(ReportDC& dc, int page, int pageHeight) const;

    // One line of a remark as printed: pieces of at most kBemerkungBreite,
    // broken after whole words where one fits, a longer word broken inside.
    static QStringList WrapBemerkung(const QString& line);

private:
    struct Cell
    {
        QString text;
        int x = 0;
        int align = 0;
        int left = 0; // the box the text keeps to
        int right = 0;
    };
    struct Line
    {
        std::vector<Cell> cells; // none: a blank line
        bool bold = false;
        int points = 10;
    };
    // [first, last) lines of each page.
    using PageRange = std::pair<size_t, size_t>;

    // A label, a value, a remark line, and a text centred in a table
    // column, each with its box.
    static Cell Label(const QString& text);
    static Cell Value(const QString& text);
    static Cell RemarkLine(const QString& text);
    static Cell Centred(const QString& text, int x);

    Line& NextLine(bool bold = false, int points = 10);
    void SkipLine();
    void AddAddress(const QString& label, const QString& line1, const QString& line2,
                    const QString& line3);
    std::vector<PageRange> Pages(int pageHeight) const;

    std::vector<Line> m_lines;
};
