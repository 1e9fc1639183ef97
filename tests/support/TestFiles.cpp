/*
 * Writes lines through CDatei, so test files get the program's own encoding and line ends. A
 * failed save is recorded, but the path is still returned.
 */
#include "TestFiles.h"

#include "core/model/CDatei.h"
#include "TempDir.h"

#include <gtest/gtest.h>

QString WriteLines(const TempDir& dir, const QString& name, const QStringList& lines)
{
    CDatei datei;
    datei.SetFileName(dir.File(name));
    for (const QString& line : lines)
        datei.AddLine(line);
    EXPECT_TRUE(datei.Save()) << name.toStdString();
    return datei.GetFileName();
}
