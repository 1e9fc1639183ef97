#pragma once
// Which measurement sheet and which of its pages falls on each printed page
// when all sheets of a work item are printed one after the other. A sheet
// prints 20 table rows a page: its measuring points and the object rows the
// sheet printout puts between them.

#include <cstdint>
#include <optional>
#include <vector>

class CDb;

// One sheet of the page list: the sheet, its page (0 in the list, the page
// within the sheet in a FindPage result) and its printed rows.
struct CABItem
{
    int32_t m_nAufmassblattID = -1;
    int m_nSeite = 0;
    int m_nZeilen = 0;

    bool operator==(const CABItem&) const = default;
};

class CAbPageList
{
public:
    // Table rows on one page of a sheet printout.
    static constexpr int kZeilenProSeite = 20;

    // The sheets of the work item that measure at least one point, in the
    // order of their first point's running number. Points that no sheet
    // measures, and sheets that cannot be read, get no page. A sheet's rows
    // are its points and the object rows its printout writes before them
    // (BLObjektList::ObjekteVorPunkt). A database failure has been shown;
    // the list then holds what was read.
    void Build(CDb& db, int32_t bauleistungId);

    // The pages of all sheets.
    int GetPageCount() const;
    // Printed page n (from 1): its sheet, the page within the sheet (from 1)
    // and the sheet's rows; none for a page outside the list.
    std::optional<CABItem> FindPage(int page) const;

    const std::vector<CABItem>& Items() const { return m_items; }

private:
    static int PagesOf(const CABItem& item);

    std::vector<CABItem> m_items;
};
