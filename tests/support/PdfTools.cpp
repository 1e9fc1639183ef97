/*
 * Runs an external program and returns its standard output. The PDF helpers use this to call
 * pdftotext and pdfinfo, then pick out the laid-out text, one field or the page count.
 */
#include "PdfTools.h"

#include <QProcess>

#include <gtest/gtest.h>

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout fails the test but still returns the output read so far.
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& path)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString PdfInfo(const QString& path, const QString& key)
{
    for (const QString& line : RunTool(QStringLiteral("pdfinfo"), {path}).split(u'\n'))
        if (line.startsWith(key + u':'))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

int PdfPages(const QString& path)
{
    bool ok = false;
    const int pages = PdfInfo(path, QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}
