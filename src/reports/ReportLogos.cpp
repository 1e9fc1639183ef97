/*
 * Reads the left and right logo files of a folder into a map keyed by file name, which Find looks
 * up by that name. A file that cannot be opened or whose bitmap cannot be read is left out, and
 * Find gives nullptr for it.
 */
#include "reports/ReportLogos.h"

#include <QDir>
#include <QFile>

const QString ReportLogos::kLeft = QStringLiteral("Logo.bmp");
const QString ReportLogos::kRight = QStringLiteral("Logor.bmp");

ReportLogos ReportLogos::Load(const QString& folder)
{
    ReportLogos logos;
    for (const QString& name : {kLeft, kRight}) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        CDib dib;
        // Only a bitmap that CDib reads successfully is moved into the map.
        if (dib.Read(file))
            logos.m_bitmaps.emplace(name, std::move(dib));
    }
    return logos;
}

const CDib* ReportLogos::Find(const QString& fileName) const
{
    const auto it = m_bitmaps.find(fileName);
    return it == m_bitmaps.end() ? nullptr : &it->second;
}
