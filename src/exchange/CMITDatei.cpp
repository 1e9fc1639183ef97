/*
 * Reads a semicolon-separated MIT data file into points and a list of distinct places. Read checks
 * the file's size and record format, then parses each non-empty line from the first record line on
 * with ParseLine, keeping the lines themselves as text. SelectOrt later marks the points of one
 * place, or all points for an empty filter, and returns their preview lines.
 */
#include "exchange/CMITDatei.h"

#include "model/CDatei.h"
#include "model/CKonvert.h"
#include "model/CStringEx.h"
#include "model/StringHelpers.h"

#include <QFileInfo>
#include <QSet>

namespace {

// Indexes of the fields ParseLine reads; fields from kUsedFields on are ignored.
enum Field { kStation = 3, kTiefe = 4, kText = 5, kSchicht = 6, kLZA = 7, kUsedFields = 8 };

QString WithoutTabs(QString line)
{
    line.remove(u'\t');
    return line;
}

// An empty line holds no reading: it would add an empty place and pull the
// work item's start to km 0.
bool IsEmptyLine(const QString& line)
{
    return line.trimmed().isEmpty();
}

QString Unescaped(QString text)
{
    CKonvert::Unescape(text);
    return text;
}

} // namespace

QString CMITDatei::FalschesFormatText()
{
    return QStringLiteral("F A L S C H E S   F O R M A T ! ! !\r\n\r\n"
                          "Der ausgewählte Dateiname gehört zu\r\n"
                          "keiner MIT-Datendatei!");
}

int CMITDatei::FindFirstRecordLine(const QStringList& lines)
{
    // Only the first two lines are searched. A line counts as a record when it holds at least
    // kMinFields semicolons, so a single header line may come before the data.
    for (int i = 0; i < 2 && i < lines.size(); ++i) {
        if (CStringEx(lines.at(i)).CountChar(u';') >= kMinFields)
            return i;
    }
    return -1;
}

CMITPunkt CMITDatei::ParseLine(const QString& line)
{
    const QStringList parts = line.split(u';');
    // When a line has fewer fields, the remaining ones stay empty.
    QString fields[kUsedFields];
    for (int i = 0; i < kUsedFields && i < parts.size(); ++i)
        fields[i] = Unescaped(parts.at(i));

    CMITPunkt punkt;
    // Place and station are separated by ":"; an escaped ";" inside the
    // field separates them as well, and each part is unescaped once more.
    CStringEx ortStation(fields[kStation]);
    // Example: "A1:0+120" becomes "A1;0+120", giving place "A1" and station "0+120".
    ortStation.replace(u':', u';');
    punkt.m_strOrt = Unescaped(ortStation.GetFieldByChar(u';', 0));
    punkt.m_strStation = Unescaped(ortStation.GetFieldByChar(u';', 1));
    // The depth field is divided by ten, so a field of 45 gives 4.5.
    punkt.m_fTiefe = static_cast<float>(LocaleAtof(fields[kTiefe]) / 10.0);
    punkt.m_strText = fields[kText];
    punkt.m_strSchicht = fields[kSchicht];
    punkt.m_strLZA = fields[kLZA].trimmed();
    return punkt;
}

bool CMITDatei::Read(const QString& path)
{
    const QFileInfo info(path);
    // Paths that are not files, and files larger than kMaxBytes, are rejected before loading.
    if (!info.isFile() || info.size() > kMaxBytes)
        return false;
    CDatei datei;
    if (!datei.LoadFile(path))
        return false;
    const QStringList& lines = datei.Lines();
    const int first = FindFirstRecordLine(lines);
    if (first < 0)
        return false;

    // The stored state is replaced only after the format check has passed, so a rejected file
    // leaves the previous points untouched.
    m_strPath = path;
    m_arrPunkte.RemoveAll();
    m_listOrte.clear();
    m_strZeilen.clear();
    QSet<QString> orte;
    for (qsizetype i = first; i < lines.size(); ++i) {
        // Tabs are removed before the empty test, so a line holding only tabs counts as empty.
        const QString line = WithoutTabs(lines.at(i));
        if (IsEmptyLine(line))
            continue;
        m_strZeilen += line + QStringLiteral("\r\n");
        const CMITPunkt punkt = ParseLine(line);
        // The set gives quick duplicate checks, while the list keeps places in first-seen order.
        if (!orte.contains(punkt.m_strOrt)) {
            orte.insert(punkt.m_strOrt);
            m_listOrte.append(punkt.m_strOrt);
        }
        m_arrPunkte.Add(punkt);
    }
    return true;
}

QString CMITDatei::SelectOrt(const QString& filter)
{
    QString preview;
    for (int i = 0; i < m_arrPunkte.GetSize(); ++i) {
        CMITPunkt& punkt = *m_arrPunkte.GetAt(i);
        // Every point's flag is set again on each call, so no earlier selection lingers.
        punkt.m_bSelected = filter.isEmpty() || punkt.m_strOrt == filter;
        if (punkt.m_bSelected)
            preview += punkt.GetPreviewLine() + QStringLiteral("\r\n");
    }
    return preview;
}
