#pragma once
// What the selection view shows besides its record lists: the entries of the
// work-item combo box with the info text of each work item, the alignment of
// the two station texts in that info, and which position schemes the
// levelling import can take.

#include <QString>

#include <cstdint>
#include <vector>

class CBauleistung;
class CDb;

// One work item of the current project as the combo box lists it.
struct BauleistungEntry
{
    int32_t id = -1;
    QString text; // the name, "unbenannt" for a work item without one
    QString info; // BauleistungInfoText of the work item
    QString lzaText; // its position scheme, empty when it has none
};

// The work items of the project in id order, with one prepared statement.
// Throws DaoException; the caller reports it.
std::vector<BauleistungEntry> ReadBauleistungEntries(CDb& db, int32_t baumassnahmeId);

// "Station Anfang: <start>\r\nStation Ende:   <end>\r\n", then
// "\r\nBemerkungen:\r\n<remarks>" when there are remarks. Stations in the
// work item's notation, the shorter one padded so that their "+" or ","
// (the ends of profile numbers) stand one above the other.
QString BauleistungInfoText(const CBauleistung& bauleistung);

// Pads the shorter of two station texts on the left with blanks until the
// "+" or "," of both (the end of a text without either) stands at the same
// position.
void AlignStationTexts(QString& first, QString& second);

// The levelling import fills two, three or four positions across the road:
// true for exactly "li ; re", "li ; mi ; re" and "li ; mi1 ; mi2 ; re".
bool IsNivellementScheme(const QString& lzaText);
