/*
 * Builds the ZTV Asphalt form: the shared name and edition fields (0 and 1), then a group box with
 * a grid of largest shortfalls, then the paid excess of the top layer. kGrid maps the grid's three
 * value rows and nine layer-package columns to fields 2 to 22, row by row. Its -1 cells get plain
 * read-only edits that no field owns. Every cell has the same fixed width, so the columns line up
 * under their headers.
 */
#include "gui/masterdata/CDialogDbZTVA.h"

#include "core/masterdata/Wertelisten.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Field of each grid cell (the field order of the table description); -1: a
// cell that belongs to no value and stays empty.
constexpr int kGrid[3][9] = {
    {2, 3, 4, 5, 6, -1, -1, 7, -1},      // single values
    {8, 9, 10, 11, 12, -1, -1, 13, 14},  // mean, large contract sections
    {15, 16, 17, 18, 19, 20, 21, 22, -1}, // mean, small contract sections
};
// This is the field after the grid's last one (22): the paid excess in percent, placed outside the
// group box.
constexpr int kVerguetung = 23;

// Names of the column-less constants' cells.
const char* ConstantName(int feld)
{
    // Fields 6, 12, 14 and 19 have no column, so AddLineEdit names their edits with these strings.
    // Every other field gets nullptr here and is named after its column.
    switch (feld) {
    case 6: return "ED_PA";
    case 12: return "AD_GR_PA";
    case 14: return "AD_TDS_NurTS2";
    case 19: return "AD_KL_PA";
    default: return nullptr;
    }
}

QLabel* Centred(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

CDialogDbZTVA::CDialogDbZTVA(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::ZTVA(),
                QStringLiteral("ZTV-Asphalt und ZTV LW 16 (Richtlinie für den Bau Ländlicher Wege)"),
                db, parent)
{
    setObjectName(QStringLiteral("CDialogDbZTVA"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);

    layout->addLayout(AddVorschriftFassung());

    auto* group = new QGroupBox(QStringLiteral("Maximale Unterschreitung der vorgeschriebenen Werte:"),
                                FormArea());
    auto* grid = new QGridLayout(group);
    const QString headers[9] = {
        QStringLiteral("Deck\n+ Abi\n+ ATS"), QStringLiteral("Deck\n+ ATS"),
        QStringLiteral("Deck\n+ Abi"),        QStringLiteral("Deck"),
        QStringLiteral("Deck\nPA"),           QStringLiteral("DSK\nRF"),
        QStringLiteral("DSH\nDSH-V"),         QStringLiteral("TDS"),
        QStringLiteral("TDS\nnur\nTrags. 2"),
    };
    constexpr int firstCell = 3; // grid columns: number, row text, "max.", 9 cells, "%"
    // The headers are bottom-aligned, so two- and three-line headers end on the same line just
    // above the cells.
    for (int c = 0; c < 9; ++c)
        grid->addWidget(Centred(headers[c], group), 0, firstCell + c, Qt::AlignBottom);

    // The row texts span the number column and the text column (0 and 1). Grid row 2 holds only
    // the heading of the two mean rows.
    grid->addWidget(new QLabel(QStringLiteral("Einzelwerte der Einbaudicke:"), group), 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Arithm. Mittel der Einbaudicke bei"), group), 2, 0,
                    1, 2);
    grid->addWidget(new QLabel(QStringLiteral("1."), group), 3, 0, Qt::AlignTop);
    grid->addWidget(new QLabel(QStringLiteral("großen Baulosen über 6000 m²\n"
                                              "kommun. Str. m. Randbesf. über 1000 m²\n"
                                              "Deckschichten mit mehr als 50 kg/m²"),
                               group),
                    3, 1);
    grid->addWidget(new QLabel(QStringLiteral("2."), group), 4, 0, Qt::AlignTop);
    grid->addWidget(new QLabel(QStringLiteral("kleinen Baulosen bis zu 6000 m²\n"
                                              "Deckschichten bis 50 kg/m²"),
                               group),
                    4, 1);

    // These are the grid rows for kGrid's three rows: single values go in row 1 and the mean rows
    // in rows 3 and 4, which skips the heading in row 2.
    const int gridRows[3] = {1, 3, 4};
    // The width is room for a value like 000.0 plus 14 pixels. The Vergütung edit below takes the
    // same width.
    const int cellWidth = fontMetrics().horizontalAdvance(QStringLiteral("000.0")) + 14;
    for (int r = 0; r < 3; ++r) {
        const int row = gridRows[r];
        grid->addWidget(new QLabel(QStringLiteral("max."), group), row, 2);
        for (int c = 0; c < 9; ++c) {
            const int feld = kGrid[r][c];
            QLineEdit* cell = nullptr;
            if (feld >= 0) {
                cell = AddLineEdit(feld, 0, Qt::AlignHCenter, ConstantName(feld));
                // Moves the cell into the group box, whose grid lays it out.
                cell->setParent(group);
            } else {
                // A cell of a layer package the row does not know.
                cell = new QLineEdit(group);
                // Such a cell belongs to no field: it is named "leer", it is read-only and it is
                // out of the tab order.
                cell->setObjectName(QStringLiteral("leer"));
                SetAlwaysReadOnly(cell);
            }
            cell->setFixedWidth(cellWidth);
            grid->addWidget(cell, row, firstCell + c);
        }
        grid->addWidget(new QLabel(QStringLiteral("%"), group), row, firstCell + 9);
    }
    // Only the row-text column stretches, so extra width goes to the texts while the fixed-width
    // cells stay packed together.
    grid->setColumnStretch(1, 1);
    layout->addWidget(group);

    auto* verguetung = new QHBoxLayout;
    verguetung->addWidget(AddLabel(QStringLiteral("Vergütung Mehr-Einbaudicke der\n"
                                                  "obersten Schicht bis zu")));
    QLineEdit* prozent = AddLineEdit(kVerguetung, 0, Qt::AlignHCenter);
    prozent->setFixedWidth(cellWidth);
    verguetung->addWidget(prozent);
    verguetung->addWidget(AddLabel(QStringLiteral("%")));
    verguetung->addStretch();
    layout->addLayout(verguetung);
}
