#pragma once
// The horizontal header of CJGridCtrl: one line of text per fixed row of the
// grid, each cell framed like a header cell; merged cells span several
// columns with their text centred over all of them.

#include <QHeaderView>

#include <vector>

class CJGridHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit CJGridHeader(QWidget* parent = nullptr);

    // Lines shown (the grid's fixed rows).
    void SetLineCount(int lines);
    int LineCount() const { return m_nLines; }
    // Shows the cells of one header line over the sections first..last as one.
    void MergeCells(int line, int firstSection, int lastSection);
    bool IsMerged(int line, int section) const { return FindMerge(line, section) != nullptr; }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    struct Merge
    {
        int line;
        int first;
        int last;
    };

    // The merge that holds the section on that line, or nullptr.
    const Merge* FindMerge(int line, int section) const;
    void PaintCell(QPainter* painter, const QRect& cell, const QRect& clip, const QString& text) const;
    int LineHeight() const;

    int m_nLines = 1;
    std::vector<Merge> m_merges;
};
