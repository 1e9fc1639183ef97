#pragma once
// The logo bitmaps of one output (a print job, a preview, a PDF, a screen
// page): "Logo.bmp" (left) and "Logor.bmp" (right) of the program folder,
// each read once before the first page is drawn. A refused file has shown
// "Lesefehler" by then, so drawing pages never shows a message.

#include "reports/CDib.h"

#include <QString>

#include <map>

class ReportLogos
{
public:
    static const QString kLeft;  // "Logo.bmp"
    static const QString kRight; // "Logor.bmp"

    // No logos: every logo box stays empty.
    ReportLogos() = default;

    // Reads both logo files of the folder. A missing file leaves its box
    // empty without a message; a refused one shows "Lesefehler" once.
    static ReportLogos Load(const QString& folder);

    // The bitmap read for a file name, nullptr when there is none.
    const CDib* Find(const QString& fileName) const;

private:
    std::map<QString, CDib> m_bitmaps;
};
