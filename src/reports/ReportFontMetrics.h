#pragma once
// Design metrics of the report fonts, shared by every report device: a text
// measures the same on paper, in a PDF, on the screen and on the recording
// device of the tests, whatever the device's resolution or hinting. Widths
// are the fonts' own advances scaled linearly, without kerning.

#include "reports/ReportTypes.h"

#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

#include <map>

class ReportFontMetrics
{
public:
    // The metrics of the font's face, weight and slant; sizes do not matter.
    // Needs a QGuiApplication. The object lives as long as the application.
    static const ReportFontMetrics& For(const ReportFont& font);

    // The family that draws a face: the Liberation fonts for "Arial",
    // "Times New Roman" and "Courier New", any other face as it is named.
    static QString FamilyFor(const QString& face);

    // Ascent and descent per unit of em height.
    qreal Ascent() const { return m_ascent; }
    qreal Descent() const { return m_descent; }

    // The em height of a font height: a negative height is the em height,
    // a positive one the cell height (ascent plus descent).
    qreal EmHeight(qreal height) const;

    // Glyph indexes of the text's characters and their advances per unit of
    // em height.
    void Layout(const QString& text, QList<quint32>& glyphs, QList<qreal>& advances) const;

    // Sum of the advances per unit of em height.
    qreal Advance(const QString& text) const;

    // The font at a pixel size, for drawing glyphs at the layout's places.
    const QRawFont& RawFont(qreal pixelSize) const;

private:
    struct Glyph
    {
        quint32 index = 0;
        qreal advance = 0;
    };

    explicit ReportFontMetrics(const ReportFont& font);
    const Glyph& GlyphFor(QChar c) const;

    QRawFont m_reference;
    qreal m_ascent = 0;
    qreal m_descent = 0;
    mutable QHash<char16_t, Glyph> m_glyphs;
    mutable std::map<qint64, QRawFont> m_sized;
};
