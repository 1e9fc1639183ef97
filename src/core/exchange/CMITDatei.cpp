#include "core/exchange/CMITDatei.h"

#include "core/model/CDatei.h"
#include "core/model/CKonvert.h"
#include "core/model/CStringEx.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "core/model/Eingabezahl.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>

namespace {

enum Field { kStation = 3, kTiefe = 4, kText = 5, kSchicht = 6, kLZA = 7, kUsedFields = 8 };

const QString kNichtImportierbar = QStringLiteral("\nDie Messwerte können nicht importiert werden!");

// An empty line holds no reading: it would add an empty place and pull the
// work item's start to km 0.
bool IsEmptyLine(QStringView line)
{
    return line.trimmed().isEmpty();
}

bool HasEscapes(QStringView text)
{
    return text.contains(QLatin1String("{#"));
}

QString Unescaped(QStringView text)
{
    QString result = text.toString();
    if (HasEscapes(text))
        CKonvert::Unescape(result);
    return result;
}

// The fields the import uses, as views into the line; missing ones empty.
std::array<QStringView, kUsedFields> SplitFields(const QString& line)
{
    std::array<QStringView, kUsedFields> fields;
    size_t count = 0;
    for (QStringView part : QStringView(line).tokenize(u';')) {
        if (count == fields.size())
            break;
        fields[count++] = part;
    }
    return fields;
}

// The depth (the unescaped field, mm) in cm; nothing when it holds no number.
std::optional<double> TiefeCm(QStringView tiefe)
{
    const std::optional<double> mm = ParseLeadingFiniteDouble(tiefe);
    if (!mm)
        return std::nullopt;
    return *mm / 10.0;
}

// A depth the sheet can hold as it is stored, in single precision.
bool IsTiefe(double cm)
{
    return cm >= 0.0 && cm < kDickeGrenze && static_cast<float>(cm) < kDickeGrenze;
}

// No text file of the device holds a NUL character; a UTF-16 copy of one
// holds one in every character it shares with ASCII.
bool IsText(const QStringList& lines)
{
    if (!lines.isEmpty()
        && (lines.front().startsWith(u"\u00FF\u00FE") || lines.front().startsWith(u"\u00FE\u00FF")))
        return false;
    return std::none_of(lines.begin(), lines.end(), [](const QString& line) { return line.contains(QChar(0)); });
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
    for (int i = 0; i < 2 && i < lines.size(); ++i) {
        if (CStringEx(lines.at(i)).CountChar(u';') >= kMinFields)
            return i;
    }
    return -1;
}

CMITPunkt CMITDatei::ParseLine(const QString& line)
{
    const std::array<QStringView, kUsedFields> fields = SplitFields(line);
    CMITPunkt punkt;
    // Place and station are separated by ":"; an escaped ";" inside the
    // field separates them as well, and each part is unescaped once more.
    const QStringView ortStation = fields[kStation];
    if (HasEscapes(ortStation)) {
        CStringEx text(Unescaped(ortStation));
        text.replace(u':', u';');
        punkt.m_strOrt = Unescaped(text.GetFieldByChar(u';', 0));
        punkt.m_strStation = Unescaped(text.GetFieldByChar(u';', 1));
    } else {
        const qsizetype colon = ortStation.indexOf(u':');
        punkt.m_strOrt = ortStation.left(colon < 0 ? ortStation.size() : colon).toString();
        if (colon >= 0) {
            const QStringView rest = ortStation.mid(colon + 1);
            const qsizetype next = rest.indexOf(u':');
            punkt.m_strStation = (next < 0 ? rest : rest.left(next)).toString();
        }
    }
    // Kept within single precision; PruefeZeile refuses what lies beyond
    // the range of a depth.
    punkt.m_fTiefe = static_cast<float>(
        std::clamp(TiefeCm(Unescaped(fields[kTiefe])).value_or(0.0), -double(FLT_MAX), double(FLT_MAX)));
    punkt.m_strText = Unescaped(fields[kText]);
    punkt.m_strSchicht = Unescaped(fields[kSchicht]);
    punkt.m_strLZA = Unescaped(fields[kLZA]).trimmed();
    return punkt;
}

QString CMITDatei::PruefeZeile(const QString& line, int zeile)
{
    const QString tiefe = Unescaped(SplitFields(line)[kTiefe]).trimmed();
    if (!tiefe.isEmpty()) {
        const std::optional<double> cm = TiefeCm(tiefe);
        if (!cm || !IsTiefe(*cm))
            return QStringLiteral("Zeile %1: Die Tiefe \"%2\"\nist keine Zahl von 0 bis unter 10.000 mm.")
                       .arg(zeile)
                       .arg(QuoteShort(tiefe))
                   + kNichtImportierbar;
    }
    // "%d km%d m" may read a station before km 0, which the work item
    // takes as its dialog does; beyond 10,000 km either way it takes none.
    const CMITPunkt punkt = ParseLine(line);
    if (!(std::fabs(punkt.GetStationKm()) < kStationGrenze))
        return QStringLiteral("Zeile %1: Die Station \"%2\"\nliegt nicht zwischen -10.000 und 10.000 km.")
                   .arg(zeile)
                   .arg(QuoteShort(punkt.m_strStation))
               + kNichtImportierbar;
    return QString();
}

bool CMITDatei::Read(const QString& path)
{
    m_strFehler.clear();
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxBytes)
        return false;
    CDatei datei;
    if (!datei.LoadFile(path) || !IsText(datei.Lines()))
        return false;
    const QStringList& lines = datei.Lines();
    const int first = FindFirstRecordLine(lines);
    if (first < 0)
        return false;
    if (!PruefeZeilen(lines, first))
        return false;

    m_strPath = path;
    m_arrPunkte.RemoveAll();
    m_listOrte.clear();
    m_strZeilen.clear();
    QSet<QString> orte;
    QString ohneTabs;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QString* line = &lines.at(i);
        if (line->contains(u'\t')) {
            ohneTabs = *line;
            ohneTabs.remove(u'\t');
            line = &ohneTabs;
        }
        if (IsEmptyLine(*line))
            continue;
        m_strZeilen += *line;
        m_strZeilen += QLatin1String("\r\n");
        const CMITPunkt punkt = ParseLine(*line);
        // Readings come in runs of one place; only a change needs the set.
        const bool gleicherOrt = m_arrPunkte.GetSize() > 0
                                 && m_arrPunkte.GetAt(m_arrPunkte.GetSize() - 1)->m_strOrt == punkt.m_strOrt;
        if (!gleicherOrt && !orte.contains(punkt.m_strOrt)) {
            orte.insert(punkt.m_strOrt);
            m_listOrte.append(punkt.m_strOrt);
        }
        m_arrPunkte.Add(punkt);
    }
    return true;
}

bool CMITDatei::PruefeZeilen(const QStringList& lines, int first)
{
    QString ohneTabs;
    for (qsizetype i = first; i < lines.size(); ++i) {
        ohneTabs = lines.at(i);
        ohneTabs.remove(u'\t');
        if (IsEmptyLine(ohneTabs))
            continue;
        m_strFehler = PruefeZeile(ohneTabs, static_cast<int>(i) + 1);
        if (!m_strFehler.isEmpty())
            return false;
    }
    return true;
}

QString CMITDatei::SelectOrt(const QString& filter)
{
    QString preview;
    for (int i = 0; i < m_arrPunkte.GetSize(); ++i) {
        CMITPunkt& punkt = *m_arrPunkte.GetAt(i);
        punkt.m_bSelected = filter.isEmpty() || punkt.m_strOrt == filter;
        if (punkt.m_bSelected)
            preview += punkt.GetPreviewLine() + QStringLiteral("\r\n");
    }
    return preview;
}
