/*
 * Builds and runs the level list of the levelling import. The constructor copies the codes into
 * m_Liste, builds every widget, fills the work item's LZA text and station range, forces code 0
 * for the layers the work item lacks, and shows it all. UpdateData moves values between the
 * members and the widgets: with save only the typed codes go back, otherwise every member is
 * shown. "Daten auswählen" saves the codes first, so ReadFiles evaluates the chosen files with
 * them. ShowDaten then derives the display members from m_Liste before they are shown and the
 * reading is reported.
 */
#include "gui/exchange/CImpIList.h"

#include "gui/app/CWaitCursor.h"
#include "gui/exchange/CFileDialogImport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The level names, indexed by the position of the level code; EbenenName keeps every index inside
// these kAnzahl entries.
const char* const kEbenen[CEbenenCodes::kAnzahl] = {
    "Fräsebene",
    "Oberkante Tragschicht 1 (optional)",
    "Oberkante Tragschicht 2",
    "Oberkante Binderschicht",
    "Oberkante Deckschicht",
    "Zielhöhe (Exel Export Deckenbuch)",
    "Oberkante Bestand (Exel Export)",
    "Oberkante STS/FSS (Exel Export)",
};

// The scheme text that fits a number of position columns; empty when none does.
QString SchemaText(int spalten)
{
    // Maps the number of position columns read to the scheme shown under "Ausgewählte Daten". For
    // example, 3 columns give "li ; mi ; re", while 0, 1 or 7 columns give an empty text, so the
    // field stays blank.
    switch (spalten) {
    case 2: return QStringLiteral("li ; re");
    case 3: return QStringLiteral("li ; mi ; re");
    case 4: return QStringLiteral("li ; mi1 ; mi2 ; re");
    case 5: return QStringLiteral("li ; mi1 ; mi2 ; mi3 ; re");
    case 6: return QStringLiteral("li ; mi1 ; mi2 ; mi3 ; mi4; re");
    default: return QString();
    }
}

// The levelling files to read, chosen by the user; none when cancelled.
QStringList ChooseNivellementDateien(QWidget* parent)
{
    // A dialog that is not accepted yields an empty list, which OnDatenAuswaehlen takes as a
    // cancel.
    CFileDialogImport dialog(CFileDialogImport::Mode::Nivellement, parent);
    return dialog.DoModal() ? dialog.GetPathNames() : QStringList();
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const QString& name, int chars)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // No focus keeps these display-only fields out of the tab order.
    edit->setFocusPolicy(Qt::NoFocus);
    // The minimum width fits `chars` zeros plus 12 pixels for the frame. For example, 7 is enough
    // for a point count and 24 for an LZA text.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 12);
    return edit;
}

QLabel* NoteLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

QString CImpIList::EbenenName(int ebene)
{
    // Any index outside the table gives an empty name instead of reading past the array.
    if (ebene < 0 || ebene >= CEbenenCodes::kAnzahl)
        return QString();
    return QString::fromUtf8(kEbenen[ebene]);
}

// The work item is held as a copy, so the dialog never changes the caller's item.
CImpIList::CImpIList(QWidget* parent, const CBauleistung& bauleistung, CDb& db,
                     const CEbenenCodes& codes)
    : QDialog(parent), m_Bauleistung(bauleistung)
{
    setWindowTitle(QStringLiteral("Liste der Ebenen"));
    // The codes are copied before the layout exists; they reach the spin boxes only through the
    // UpdateData(false) at the end.
    m_Liste.m_nEbenenCode = codes;
    BuildLayout();

    // The station range is printed with six decimals and then reformatted by NormalizeStationText,
    // the same way as the range of the data read in ShowDaten.
    m_strLZA = m_Bauleistung.GetLZAText(db);
    m_strStationAnfang = QString::number(static_cast<double>(m_Bauleistung.Station_Anfang), 'f', 6);
    m_strStationEnde = QString::number(static_cast<double>(m_Bauleistung.Station_Ende), 'f', 6);
    m_Bauleistung.NormalizeStationText(m_strStationAnfang);
    m_Bauleistung.NormalizeStationText(m_strStationEnde);
    // A layer the work item lacks has no level to import.
    const std::pair<CEbenenCodes::Ebene, bool> schichten[] = {
        {CEbenenCodes::OKTragschicht1, m_Bauleistung.HasTragschicht1()},
        {CEbenenCodes::OKTragschicht2, m_Bauleistung.HasTragschicht2()},
        {CEbenenCodes::OKBinderschicht, m_Bauleistung.HasBinderschicht()},
        {CEbenenCodes::OKDeckschicht, m_Bauleistung.HasDeckschicht()},
    };
    for (const auto& [ebene, vorhanden] : schichten) {
        if (vorhanden)
            continue;
        // The list gets code 0 and the spin box is disabled. The spin boxes must exist, so
        // BuildLayout has to run first, and UpdateData(false) has to follow this loop, so that the
        // disabled boxes show 0 and a later save writes 0 back.
        m_Liste.m_nEbenenCode.Set(ebene, 0);
        m_pCode[ebene]->setEnabled(false);
    }
    UpdateData(false);
}

void CImpIList::BuildLayout()
{
    m_pLZA = ReadOnlyEdit(this, QStringLiteral("lza"), 24);
    m_pStationAnfang = ReadOnlyEdit(this, QStringLiteral("stationAnfang"), 12);
    m_pStationEnde = ReadOnlyEdit(this, QStringLiteral("stationEnde"), 12);
    m_pDatenLZA = ReadOnlyEdit(this, QStringLiteral("datenLza"), 24);
    m_pDatenAnfang = ReadOnlyEdit(this, QStringLiteral("datenAnfang"), 12);
    m_pDatenEnde = ReadOnlyEdit(this, QStringLiteral("datenEnde"), 12);

    // Builds one boxed form of three labelled rows. It is used for both the work item's values and
    // the values of the data read.
    const auto gruppe = [this](const QString& titel, QLineEdit* lza, QLineEdit* anfang, QLineEdit* ende) {
        auto* box = new QGroupBox(titel, this);
        auto* form = new QGridLayout(box);
        form->addWidget(new QLabel(QStringLiteral("Lage zur Achse:"), box), 0, 0);
        form->addWidget(lza, 0, 1);
        form->addWidget(new QLabel(QStringLiteral("Anfang:"), box), 1, 0);
        form->addWidget(anfang, 1, 1);
        form->addWidget(new QLabel(QStringLiteral("Ende:"), box), 2, 0);
        form->addWidget(ende, 2, 1);
        return box;
    };

    auto* daten = new QPushButton(QStringLiteral("&Daten auswählen"), this);
    daten->setObjectName(QStringLiteral("datenAuswaehlen"));
    auto* importieren = new QPushButton(QStringLiteral("&Importieren"), this);
    importieren->setObjectName(QStringLiteral("importieren"));
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("abbrechen"));
    // Enter in a code field must not start the import.
    for (QPushButton* button : {daten, importieren, abbrechen})
        button->setAutoDefault(false);
    connect(daten, &QPushButton::clicked, this, &CImpIList::OnDatenAuswaehlen);
    connect(importieren, &QPushButton::clicked, this, &CImpIList::OnImportieren);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(gruppe(QStringLiteral("Bauleistung"), m_pLZA, m_pStationAnfang, m_pStationEnde));
    gruppen->addWidget(
        gruppe(QStringLiteral("Ausgewählte Daten"), m_pDatenLZA, m_pDatenAnfang, m_pDatenEnde));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(daten);
    buttons->addStretch();
    buttons->addWidget(importieren);
    buttons->addWidget(abbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NoteLabel(
        this, QStringLiteral("Bitte prüfen sie die Liste der Ebenen für den Import der Schichten und "
                             "selektieren sie alle Dateien für den Import im nächsten Dialog.\n\n"
                             "Die Import Codes für die Ebenen bis zur Zielhöhe müssen in aufsteigender "
                             "Reihenfolge sein.")));
    layout->addLayout(BuildGrid());
    layout->addSpacing(6);
    layout->addWidget(NoteLabel(
        this, QStringLiteral("Prüfen sie nach de Auswaehlen der Dateien, das für alle Schichten der "
                             "Baumassnahme Daten vorhanden sind.")));
    layout->addLayout(gruppen);
    layout->addLayout(buttons);
}

QLayout* CImpIList::BuildGrid()
{
    // One row per level: its name, its code and its point counts per
    // position column; above the counts the columns' positions.
    auto* grid = new QGridLayout;
    // Columns 0 and 1 hold the level name and its code; the counts start at column 2. Row 0 has
    // the headings, row 1 the lateral positions, and level k sits in row k + 2, so "Fräsebene" is
    // in row 2.
    constexpr int kErsteSpalte = 2;
    grid->addWidget(new QLabel(QStringLiteral("Import Code:"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Statistik:"), this), 0, kErsteSpalte, 1, d66Liste::kSpalten);
    grid->addWidget(new QLabel(QStringLiteral("Lage:"), this), 1, 0, Qt::AlignRight);
    for (int c = 0; c < d66Liste::kSpalten; ++c) {
        m_pSpalte[c] = ReadOnlyEdit(this, QStringLiteral("spalte_%1").arg(c), 7);
        m_pSpalte[c]->setAlignment(Qt::AlignRight);
        grid->addWidget(m_pSpalte[c], 1, kErsteSpalte + c);
    }
    for (int k = 0; k < CEbenenCodes::kAnzahl; ++k) {
        const int row = k + 2;
        auto* code = new QSpinBox(this);
        code->setObjectName(QStringLiteral("code_%1").arg(k));
        // Codes run from 0 to 99; 0 is what a missing layer is given.
        code->setRange(0, 99);
        m_pCode[k] = code;
        auto* name = new QLabel(EbenenName(k), this);
        // The buddy ties each level's name to its code box.
        name->setBuddy(code);
        grid->addWidget(name, row, 0);
        grid->addWidget(code, row, 1);
        for (int c = 0; c < d66Liste::kSpalten; ++c) {
            m_pStatistik[k][c] = ReadOnlyEdit(this, QStringLiteral("statistik_%1_%2").arg(k).arg(c), 7);
            m_pStatistik[k][c]->setAlignment(Qt::AlignRight);
            grid->addWidget(m_pStatistik[k][c], row, kErsteSpalte + c);
        }
    }
    return grid;
}

void CImpIList::UpdateData(bool save)
{
    // Saving takes only the codes. A disabled box still gives its shown value, which the
    // constructor set to 0.
    if (save) {
        for (int k = 0; k < CEbenenCodes::kAnzahl; ++k)
            m_Liste.m_nEbenenCode.Set(k, m_pCode[k]->value());
        return;
    }
    for (int k = 0; k < CEbenenCodes::kAnzahl; ++k) {
        m_pCode[k]->setValue(m_Liste.m_nEbenenCode.Get(k));
        for (int c = 0; c < d66Liste::kSpalten; ++c)
            m_pStatistik[k][c]->setText(QString::number(m_nStatistik[k][c]));
    }
    for (int c = 0; c < d66Liste::kSpalten; ++c)
        m_pSpalte[c]->setText(m_strSpalte[c]);
    m_pLZA->setText(m_strLZA);
    m_pStationAnfang->setText(m_strStationAnfang);
    m_pStationEnde->setText(m_strStationEnde);
    m_pDatenLZA->setText(m_strDatenLZA);
    m_pDatenAnfang->setText(m_strDatenAnfang);
    m_pDatenEnde->setText(m_strDatenEnde);
}

void CImpIList::OnDatenAuswaehlen()
{
    // The codes as typed must be in m_Liste before ReadFiles evaluates the files with them.
    UpdateData(true);
    const QStringList files = ChooseNivellementDateien(this);
    // A cancelled choice keeps the previous reading, files and time unchanged.
    if (files.isEmpty())
        return;
    d66Liste::Lesung lesung;
    {
        // The wait cursor lasts only for the reading and is gone before the result is shown and
        // reported.
        const CWaitCursor wait;
        lesung = m_Liste.ReadFiles(files);
    }
    // Files and time are replaced only after a new choice was read.
    m_Dateien = files;
    m_nDateiZeit = lesung.dateiZeit;
    ShowDaten();
    UpdateData(false);
    // The report comes after UpdateData(false), so the dialog already shows what was read.
    d66Liste::Melde(lesung);
}

void CImpIList::ShowDaten()
{
    // Without points there is no range and no scheme to show.
    if (m_Liste.IsEmpty()) {
        m_strDatenAnfang.clear();
        m_strDatenEnde.clear();
    } else {
        // Stations in the list are integers in millionths. For example, a minimum of 1500000
        // becomes "1.500000" before normalising.
        m_strDatenAnfang = QString::number(m_Liste.m_nStationMin / 1000000.0, 'f', 6);
        m_strDatenEnde = QString::number(m_Liste.m_nStationMax / 1000000.0, 'f', 6);
        m_Bauleistung.NormalizeStationText(m_strDatenAnfang);
        m_Bauleistung.NormalizeStationText(m_strDatenEnde);
    }
    // The scheme is set even without points: SchemaText gives an empty text for a column count it
    // does not know.
    m_strDatenLZA = SchemaText(m_Liste.m_nSpalten);
    for (int k = 0; k < CEbenenCodes::kAnzahl; ++k)
        for (int c = 0; c < d66Liste::kSpalten; ++c)
            m_nStatistik[k][c] = m_Liste.m_Statistik[k][c].m_nAnzahl;
    for (int c = 0; c < d66Liste::kSpalten; ++c) {
        const int32_t lage = m_Liste.m_Spalten[c].m_nLage;
        // Only the first m_nSpalten columns show a position; the rest are blank, while their
        // counts are still copied above.
        m_strSpalte[c] = c < m_Liste.m_nSpalten ? QString::number(lage) : QString();
    }
}

void CImpIList::OnImportieren()
{
    // The codes typed last go into m_Liste before closing; the caller reads m_Liste, m_Dateien and
    // m_nDateiZeit.
    UpdateData(true);
    accept();
}
