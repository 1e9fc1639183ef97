/*
 * Builds one metrics object per family, weight and slant. Each holds a raw font at a 2048-pixel
 * reference size, and its ascent, descent and advances are divided by that size to give values per
 * unit of em height. Glyphs and sized raw fonts are looked up lazily into mutable caches, so the
 * const methods fill them on first use. The shared cache is emptied by a Qt post routine, which
 * For registers on a call that finds the cache empty.
 */
#include "reports/ReportFontMetrics.h"

#include <QCoreApplication>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace {

// The reference size: advances are taken at it and scaled linearly.
constexpr int kReferencePixels = 2048;

using FontKey = std::tuple<QString, int, bool>;
using Cache = std::map<FontKey, std::unique_ptr<ReportFontMetrics>>;

Cache& TheCache()
{
    // A function-local static, created on first use.
    static Cache cache;
    return cache;
}

// The fonts go with the application, before the font database they use.
void ClearCache()
{
    TheCache().clear();
}

QFont MakeFont(const ReportFont& font, int pixelSize)
{
    QFont f(ReportFontMetrics::FamilyFor(font.face));
    f.setPixelSize(pixelSize);
    // The weight is clamped to 1..1000, the range QFont::Weight covers; 400 and 700 pass through
    // unchanged.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    f.setItalic(font.italic);
    // With kerning off and no hinting, the advances are the font's design values, independent of
    // any device.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

const ReportFontMetrics& ReportFontMetrics::For(const ReportFont& font)
{
    Cache& cache = TheCache();
    if (cache.empty())
        qAddPostRoutine(ClearCache);
    // The key uses the mapped family, so "Arial" and an empty face share one entry. Height and
    // escapement are not part of the key, so all sizes share one object.
    const FontKey key{FamilyFor(font.face), font.weight, font.italic};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, std::unique_ptr<ReportFontMetrics>(new ReportFontMetrics(font))).first;
    return *it->second;
}

QString ReportFontMetrics::FamilyFor(const QString& face)
{
    const QString trimmed = face.trimmed();
    // Names are trimmed and compared without case, so " arial " and a blank face both map to
    // Liberation Sans.
    if (trimmed.compare(u"Arial", Qt::CaseInsensitive) == 0 || trimmed.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (trimmed.compare(u"Times New Roman", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (trimmed.compare(u"Courier New", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return trimmed;
}

ReportFontMetrics::ReportFontMetrics(const ReportFont& font)
    : m_reference(QRawFont::fromFont(MakeFont(font, kReferencePixels)))
{
    // An invalid raw font leaves ascent and descent at 0; EmHeight then returns a positive height
    // unchanged.
    if (m_reference.isValid()) {
        m_ascent = m_reference.ascent() / kReferencePixels;
        m_descent = m_reference.descent() / kReferencePixels;
    }
}

qreal ReportFontMetrics::EmHeight(qreal height) const
{
    // A negative height already is the em height, so its magnitude is returned, and zero gives
    // zero. A positive 100 with ascent 0.9 and descent 0.2 gives 100 / 1.1 ≈ 90.9.
    if (height <= 0)
        return -height;
    const qreal cell = m_ascent + m_descent;
    return cell > 0 ? height / cell : height;
}

const ReportFontMetrics::Glyph& ReportFontMetrics::GlyphFor(QChar c) const
{
    auto it = m_glyphs.find(c.unicode());
    if (it != m_glyphs.end())
        return *it;
    Glyph glyph;
    // A character the font lacks, or any character of an invalid font, gets index 0 and advance 0.
    // That result is cached as well.
    if (m_reference.isValid()) {
        const QList<quint32> indexes = m_reference.glyphIndexesForString(QString(c));
        if (!indexes.isEmpty()) {
            glyph.index = indexes.front();
            const QList<QPointF> advances =
                m_reference.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
            if (!advances.isEmpty())
                glyph.advance = advances.front().x() / kReferencePixels;
        }
    }
    // The reference points into the hash. Callers here use it before the next lookup, which may
    // insert and rehash.
    return *m_glyphs.insert(c.unicode(), glyph);
}

void ReportFontMetrics::Layout(const QString& text, QList<quint32>& glyphs, QList<qreal>& advances) const
{
    // There is one entry per UTF-16 unit, so a surrogate pair yields two glyphs.
    glyphs.resize(text.size());
    advances.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Glyph& glyph = GlyphFor(text.at(i));
        glyphs[i] = glyph.index;
        advances[i] = glyph.advance;
    }
}

qreal ReportFontMetrics::Advance(const QString& text) const
{
    qreal sum = 0;
    for (const QChar c : text)
        sum += GlyphFor(c).advance;
    return sum;
}

const QRawFont& ReportFontMetrics::RawFont(qreal pixelSize) const
{
    // Sizes are kept to 1/64 pixel, the resolution of the font rasteriser.
    const qint64 key = std::llround(pixelSize * 64);
    // For example, 12.3 px gives the key 787 and a font at 12.296875 px.
    auto it = m_sized.find(key);
    if (it == m_sized.end()) {
        QRawFont sized = m_reference;
        sized.setPixelSize(static_cast<qreal>(key) / 64);
        it = m_sized.emplace(key, sized).first;
    }
    return it->second;
}
