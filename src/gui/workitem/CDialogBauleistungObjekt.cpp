/*
 * Edits one object of a work item: its name, a station range, whether measured values are taken,
 * and a scheme of positions across the road drawn from the work item's scheme. The constructor
 * builds the widgets and wires the edits and radio buttons. ShowObjekt then fills them: from the
 * database object for an existing running number, or with only the whole work-item scheme for a
 * negative one. Station fields are reformatted and the scheme field is checked entry by entry as
 * each edit finishes. accept repeats the required checks in field order, copies the fields into
 * m_Objekt, and appends it to or updates it in the database object's list.
 */
#include "gui/workitem/CDialogBauleistungObjekt.h"

#include "core/db/CDb.h"
#include "gui/controls/Textfelder.h"
#include "gui/controls/DialogDataHelpers.h"
#include "gui/dialogs/DialogWidgets.h"
#include "core/model/CBauleistung.h"
#include "core/model/Eingabezahl.h"
#include "core/model/LeererName.h"
#include "core/platform/MessageBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A label that names its field in messages.
QLabel* Label(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Splits at every ';' and keeps empty parts, so "a; ;b" gives "a", "" and "b", and an empty text
// gives one empty field, which OnKillfocusLZA refuses.
QStringList TrimmedFields(const QString& text)
{
    QStringList fields = text.split(QLatin1Char(';'));
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

} // namespace

CDialogBauleistungObjekt::CDialogBauleistungObjekt(CDb& db, const QString& caption, int lfdNr,
                                                   bool profilNr, bool plusNotation,
                                                   const QString& bauleistungSchema,
                                                   QWidget* parent)
    : QDialog(parent)
    , m_db(db)
    , m_bProfilNr(profilNr)
    , m_bPlusNotation(plusNotation)
    , m_strBauleistungSchema(bauleistungSchema)
    , m_pName(MakeEdit(this, "editName"))
    , m_pLZA(MakeEdit(this, "editLZA"))
    , m_pAnfang(MakeEdit(this, "editAnfang"))
    , m_pEnde(MakeEdit(this, "editEnde"))
    , m_pJa(new QRadioButton(QStringLiteral("ja"), this))
    , m_pNein(new QRadioButton(QStringLiteral("nein"), this))
{
    // A new object arrives as -1, which ShowObjekt reads as not yet listed and accept as one to
    // append.
    m_Objekt.LfdNr = static_cast<int16_t>(lfdNr);
    setWindowTitle(caption);
    BuildLayout();
    // clicked comes only from the user, not from setChecked, so these handlers never run while
    // ShowObjekt loads.
    connect(m_pJa, &QRadioButton::clicked, this, &CDialogBauleistungObjekt::OnJa);
    connect(m_pNein, &QRadioButton::clicked, this, &CDialogBauleistungObjekt::OnNein);
    // editingFinished fires on Return and on losing focus, so each field is checked or reformatted
    // as the user leaves it; each station lambda passes its field, its name for messages and its
    // held text.
    connect(m_pLZA, &QLineEdit::editingFinished, this, &CDialogBauleistungObjekt::OnKillfocusLZA);
    connect(m_pAnfang, &QLineEdit::editingFinished, this,
            [this] { NormalizeStation(m_pAnfang, "Anfang", m_strAnfang); });
    connect(m_pEnde, &QLineEdit::editingFinished, this,
            [this] { NormalizeStation(m_pEnde, "Ende", m_strEnde); });
    // Filled after the connections; setText emits no editingFinished, so loading triggers no
    // checks or message boxes.
    ShowObjekt();
}

CDialogBauleistungObjekt::~CDialogBauleistungObjekt()
{
    // Hiding a dialog that is still shown moves the focus out of an edit;
    // by then nothing is checked or normalised any more.
    for (QLineEdit* edit : {m_pLZA, m_pAnfang, m_pEnde})
        edit->disconnect(this);
}

// The explicit tab order runs name, scheme, start, end, yes, no, matching the layout top to
// bottom.
void CDialogBauleistungObjekt::BuildLayout()
{
    m_pJa->setObjectName(QStringLiteral("radioJa"));
    m_pNein->setObjectName(QStringLiteral("radioNein"));
    m_pName->setMinimumWidth(300);

    auto* station = new QGroupBox(QStringLiteral("Station"), this);
    auto* grid = new QGridLayout(station);
    grid->addWidget(Label(QStringLiteral("Anfang:"), m_pAnfang, station), 0, 0);
    grid->addWidget(m_pAnfang, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("[km]"), station), 0, 2);
    grid->addWidget(Label(QStringLiteral("Ende:"), m_pEnde, station), 1, 0);
    grid->addWidget(m_pEnde, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("[km]"), station), 1, 2);

    auto* messwerte = new QGroupBox(QStringLiteral("Messwerte erfassen"), this);
    auto* radios = new QVBoxLayout(messwerte);
    radios->addWidget(m_pJa);
    radios->addWidget(m_pNein);
    radios->addStretch();

    // Stretch 1 gives the station box the spare width beside the radio group.
    auto* row = new QHBoxLayout;
    row->addWidget(station, 1);
    row->addWidget(messwerte);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label(QStringLiteral("Name des Objekts:"), m_pName, this));
    layout->addWidget(m_pName);
    layout->addWidget(Label(QStringLiteral("Schema \"Lage zur Achse\":"), m_pLZA, this));
    layout->addWidget(m_pLZA);
    layout->addLayout(row);
    AddOkCancel(this, layout);
    setTabOrder(m_pName, m_pLZA);
    setTabOrder(m_pLZA, m_pAnfang);
    setTabOrder(m_pAnfang, m_pEnde);
    setTabOrder(m_pEnde, m_pJa);
    setTabOrder(m_pJa, m_pNein);
}

// Both the loaded texts and the texts NormalizeStation writes back go through this, so they share
// one format.
QString CDialogBauleistungObjekt::StationText(float station) const
{
    return CBauleistung::FormatStation(station, m_bProfilNr, m_bPlusNotation);
}

void CDialogBauleistungObjekt::ShowObjekt()
{
    // For a new object neither radio button is checked, so accept refuses until one is chosen;
    // m_bMesswerte keeps its default true meanwhile.
    if (m_Objekt.LfdNr < 0) {
        m_pLZA->setText(m_strBauleistungSchema);
        return;
    }
    // m_Objekt carries only LfdNr at this point; FindObjekt is given it to fill, and the fields
    // read below are what it leaves there.
    m_db.FindObjekt(m_Objekt);
    m_pName->setText(m_Objekt.Name);
    m_pLZA->setText(m_Objekt.LZA);
    m_strAnfang = StationText(m_Objekt.Station_Anfang);
    m_strEnde = StationText(m_Objekt.Station_Ende);
    m_pAnfang->setText(m_strAnfang);
    m_pEnde->setText(m_strEnde);
    // Set directly because setChecked emits no clicked, so OnJa and OnNein do not run here.
    m_bMesswerte = m_Objekt.Messwerte_erfassen;
    (m_bMesswerte ? m_pJa : m_pNein)->setChecked(true);
}

void CDialogBauleistungObjekt::NormalizeStation(QLineEdit* edit, const char* feld, QString& held)
{
    // A text that is no station stays as typed, for OK to refuse by name,
    // and is not held; an emptied field is.
    const std::optional<float> station = StationVerlassen(edit, feld, m_bProfilNr, held);
    // Nothing read: a non-empty text stays and held keeps its old value; only an emptied field
    // also empties held.
    if (!station) {
        if (edit->text().isEmpty())
            held.clear();
        return;
    }
    // Profiles are counted from 1.
    const bool keine = m_bProfilNr && *station < 1.0f;
    // With profile numbering a value below 1, such as 0.5, empties both the field and held; any
    // other value is rewritten in the station format.
    edit->setText(keine ? QString() : StationText(*station));
    held = edit->text();
}

void CDialogBauleistungObjekt::OnJa()
{
    m_bMesswerte = true;
    // An empty field gets the whole scheme back; a subset already typed is kept.
    if (m_pLZA->text().isEmpty())
        m_pLZA->setText(m_strBauleistungSchema);
}

void CDialogBauleistungObjekt::OnNein()
{
    m_bMesswerte = false;
    // Without measured values no scheme may stand, matching the clearing in accept.
    m_pLZA->clear();
}

void CDialogBauleistungObjekt::OnKillfocusLZA()
{
    // A box takes the focus from the field; that must not check it again.
    if (m_bInLZACheck)
        return;
    // Set before any message box can open and reset on every return path below.
    m_bInLZACheck = true;
    const QString typed = m_pLZA->text();
    // With no measured values any typed scheme is reported and removed; an empty field passes
    // silently.
    if (!m_bMesswerte) {
        if (!typed.isEmpty()) {
            ShowMessage(QString::fromUtf8("Wenn keine Messwerte erfasst werden sollen,\n"
                                          "kann kein Schema \"Lage zur Achse\" eingegeben werden!\n"),
                        MsgIcon::Exclamation);
            m_pLZA->clear();
        }
        m_bInLZACheck = false;
        return;
    }
    // Both sides are split and trimmed the same way, so " A ;B" matches scheme entries "A" and
    // "B".
    const QStringList allowed = TrimmedFields(m_strBauleistungSchema);
    const QStringList fields = TrimmedFields(typed);
    QString text;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString& field = fields[i];
        // An empty entry, from a wholly empty field or a doubled ';', restores the typed text,
        // takes the focus back and ends the check.
        if (field.isEmpty()) {
            ShowMessage(QString::fromUtf8("Sie müssen ein Schema \"Lage zur Achse\" eingeben!\n"),
                        MsgIcon::Exclamation);
            m_pLZA->setText(typed);
            m_pLZA->setFocus();
            m_bInLZACheck = false;
            return;
        }
        // Rejoins the entries read so far with " ; ", so a clean "A;B " ends as "A ; B".
        text = fields.mid(0, i + 1).join(QStringLiteral(" ; "));
        if (!allowed.contains(field)) {
            ShowMessage(QStringLiteral("Der Eintrag \"") + field
                            + QString::fromUtf8(
                                "\" in der Zeichenkette \"Schema: Lage zur Achse\"\n"
                                "existiert nicht in der Zeichenkette der Bauleistung.\n\n"
                                "Die Einträge des Objekts müssen aber eine Teilmenge der Einträge\n"
                                "der Bauleistung sein, d.h. jeder Eintrag im Objekt muss auch\n"
                                "in der Zeichenkette der Bauleistung vorkommen.\n"),
                        MsgIcon::Exclamation);
            // An entry outside the scheme gets its own box naming it, and this pass leaves the
            // text as typed.
            text = typed;
        }
    }
    m_pLZA->setText(text);
    m_bInLZACheck = false;
}

// Always false; a null focus leaves the focus where it is, as for the radio choice, which has no
// single field.
bool CDialogBauleistungObjekt::Refuse(const QString& message, QWidget* focus)
{
    ShowMessage(message, MsgIcon::Exclamation);
    if (focus)
        focus->setFocus();
    return false;
}

void CDialogBauleistungObjekt::accept()
{
    // When TexteSchreibbar reports false the dialog stays open and nothing below is checked.
    if (!TexteSchreibbar(*this))
        return;
    // Checks run top down and stop at the first refusal, which focuses the field concerned;
    // nothing is stored until every check passes.
    if (IstLeererName(m_pName->text())) {
        Refuse(QString::fromUtf8("Sie müssen dem Objekt einen Namen geben!"), m_pName);
        return;
    }
    if (m_pAnfang->text().isEmpty()) {
        Refuse(QString::fromUtf8("Sie müssen den Anfang der Station eintragen!"), m_pAnfang);
        return;
    }
    if (m_pEnde->text().isEmpty()) {
        Refuse(QString::fromUtf8("Sie müssen das Ende der Station eintragen!"), m_pEnde);
        return;
    }
    // A failed read carries its own refusal text in meldung, shown as given.
    const Eingabezahl anfang = LeseStation(m_pAnfang->text(), QStringLiteral("Anfang"), m_bProfilNr);
    if (!anfang.Gelesen()) {
        Refuse(anfang.meldung, m_pAnfang);
        return;
    }
    const Eingabezahl ende = LeseStation(m_pEnde->text(), QStringLiteral("Ende"), m_bProfilNr);
    if (!ende.Gelesen()) {
        Refuse(ende.meldung, m_pEnde);
        return;
    }
    // Compared as float, the type stored in m_Objekt; equal ends such as 1.2 to 1.2 pass.
    const auto von = static_cast<float>(anfang.wert);
    const auto bis = static_cast<float>(ende.wert);
    if (bis < von) {
        Refuse(QString::fromUtf8("Station-Anfang darf nicht größer als Station-Ende sein!\n"), m_pAnfang);
        return;
    }
    if (!m_pJa->isChecked() && !m_pNein->isChecked()) {
        Refuse(QString::fromUtf8("Sie müssen wählen, ob Messwerte erfasst werden sollen\noder nicht!\n"),
               nullptr);
        return;
    }
    // Without measured values the scheme is cleared before storing; with them it must be more than
    // an empty name as IstLeererName judges it.
    if (!m_bMesswerte)
        m_pLZA->clear();
    else if (IstLeererName(m_pLZA->text())) {
        Refuse(QString::fromUtf8("Wenn Messwerte erfaßt werden sollen, muss auch\n"
                                 "mindestens ein Eintrag in \"Schema: Lage zur Achse\"\n"
                                 "vorhanden sein!\n"),
               m_pLZA);
        return;
    }
    // Only these five fields are overwritten; any others FindObjekt filled stay as they were.
    m_Objekt.Name = m_pName->text();
    m_Objekt.Station_Anfang = von;
    m_Objekt.Station_Ende = bis;
    m_Objekt.Messwerte_erfassen = m_bMesswerte;
    m_Objekt.LZA = m_pLZA->text();
    // A running number of zero or less appends and any positive one replaces the listed entry;
    // QDialog::accept then ends exec with Accepted.
    if (m_Objekt.LfdNr <= 0)
        m_db.AppendObjekt(m_Objekt);
    else
        m_db.UpdateObjektInList(m_Objekt);
    QDialog::accept();
}
