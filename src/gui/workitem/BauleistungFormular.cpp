/*
 * Builds every control of the work-item dialog as a child of the dialog it is given, names each
 * one, fills the fixed combo entries and arranges everything in two columns above a row with OK
 * and Abbrechen. The constructor creates all widgets in its initializer list and then lays them
 * out, calling the three Build helpers for the stationing, layer and object groups. The helpers in
 * the anonymous namespace only name widgets, group radios and make labels. Nothing here connects a
 * signal, so the controls do nothing until the owning dialog wires them up.
 */
#include "gui/workitem/BauleistungFormular.h"

#include "gui/controls/CListObjekte.h"
#include "gui/controls/JComboBox.h"
#include "core/workitem/BauleistungPruefung.h"
#include "gui/dialogs/DialogWidgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and hands back the same pointer, so a widget can be created and named in
// one initializer expression and still keep its exact type W for the member it initializes.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The text is taken as UTF-8 and the dialog is only the first parent; RadioPair moves the button
// into its group.
QRadioButton* Radio(QDialog* dialog, const char* text, const char* name)
{
    return Named(new QRadioButton(QString::fromUtf8(text), dialog), name);
}

// A small group of two radios, exclusive among themselves.
QGroupBox* RadioPair(QDialog* dialog, const QString& title, QRadioButton* a, QRadioButton* b)
{
    auto* group = new QGroupBox(title, dialog);
    auto* layout = new QVBoxLayout(group);
    // Radio buttons are auto-exclusive among siblings of the same parent. Moving both into the
    // group box is what keeps each pair exclusive apart from the other pairs in the dialog.
    a->setParent(group);
    b->setParent(group);
    layout->addWidget(a);
    layout->addWidget(b);
    return group;
}

// A label; with a buddy it names that field in messages.
QLabel* Label(QDialog* dialog, const QString& text, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, dialog);
    // A null buddy is allowed and leaves the label standing alone, as for the unit labels.
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Each member is initialized in the order of its declaration in the header. All widgets start as
// children of the dialog and are moved into group boxes when a layout installed on a box takes
// them. mischung and soll are built in the order DS, BS, TS1, TS2, FS, matching their object
// names.
BauleistungFormular::BauleistungFormular(QDialog* dialog)
    : baumassnahme(MakeDisplay(dialog, "editBaumassnahme"))
    , name(MakeEdit(dialog, "editName"))
    , lza(Named(new JComboBox(dialog), "comboLZA"))
    , lzaTyp(Named(new QComboBox(dialog), "comboLZATyp"))
    , anfang(MakeEdit(dialog, "editAnfang"))
    , ende(MakeEdit(dialog, "editEnde"))
    , kilometer(Radio(dialog, "Kilometer", "radioKilometer"))
    , profilnummern(Radio(dialog, "Profilnummern", "radioProfilnummern"))
    , plus(Radio(dialog, "Plus", "radioPlus"))
    , dezimal(Radio(dialog, "Dezimal", "radioDezimal"))
    , aufsteigend(Radio(dialog, "Aufsteig.", "radioAufsteigend"))
    , absteigend(Radio(dialog, "Absteigend", "radioAbsteigend"))
    , abstand(MakeEdit(dialog, "editAbstand"))
    , rautiefeOK(Named(new QCheckBox(QStringLiteral("Rautiefe:"), dialog), "checkRautiefe"))
    , rautiefe(MakeEdit(dialog, "editRautiefe"))
    , mischung{Named(new JComboBox(dialog), "comboDS"), Named(new JComboBox(dialog), "comboBS"),
               Named(new JComboBox(dialog), "comboTS1"), Named(new JComboBox(dialog), "comboTS2"),
               Named(new JComboBox(dialog), "comboFS")}
    , soll{MakeEdit(dialog, "editSollDS"), MakeEdit(dialog, "editSollBS"),
           MakeEdit(dialog, "editSollTS1"), MakeEdit(dialog, "editSollTS2"),
           MakeEdit(dialog, "editSollFS")}
    , spAuswertung(Named(new QComboBox(dialog), "comboSpAuswertung"))
    , hinweisTS2(Named(new QLabel(dialog), "labelHinweisTS2"))
    , markeTS2(Named(new QLabel(dialog), "labelMarkeTS2"))
    , bemerkungen(Named(new QPlainTextEdit(dialog), "editBemerkungen"))
    , objektListe(Named(new CListObjekte(dialog), "listObjekte"))
    , neuesObjekt(MakeButton(dialog, QStringLiteral("Neues Objekt"), "buttonNeuesObjekt"))
    , objektAendern(MakeButton(dialog, QString::fromUtf8("Objekt ändern"), "buttonObjektAendern"))
    , objektLoeschen(MakeButton(dialog, QString::fromUtf8("Objekt löschen"), "buttonObjektLoeschen"))
    , weitereEinstellungen(MakeButton(dialog, QStringLiteral("weitere Einstellungen..."),
                                      "buttonWeitereEinstellungen"))
    , importMIT(MakeButton(dialog, QStringLiteral("Import MIT Daten"), "buttonImportMIT"))
    , druckvorschau(MakeButton(dialog, QStringLiteral("Druckvorschau"), "buttonDruckvorschau"))
    , ok(MakeButton(dialog, QStringLiteral("OK"), "ok"))
    , abbrechen(MakeButton(dialog, QStringLiteral("Abbrechen"), "cancel"))
{
    // Fixed entries. Their order gives each entry its index in the combo.
    lzaTyp->addItems({QStringLiteral("Normal"), QStringLiteral("Ein Messwert pro Station"),
                      QStringLiteral("Lage zur Achse auf und ab")});
    // Fixed entries, indexed by their position like those of lzaTyp.
    spAuswertung->addItems(
        {QStringLiteral("keine"), QStringLiteral("Schleswig-Holstein: Deckschicht maximal 4,8 cm"),
         QStringLiteral("Sachsen-Anhalt: Spezielle Behandlung der Einbau und Schichtdicke"),
         QStringLiteral("Autobahn GmbH: Spezielle Behandlung der Einbau und Schichtdicke")});
    hinweisTS2->setText(QString::fromUtf8(
        "Bitte beachten Sie, dass bei einem dreischichtigen Aufbau (DS, BS, TS)\n"
        "die Tragschicht 2 (TS2) für die Eingabe verwendet werden muss. "));
    // An 8-pixel red strip beside the TS2 hint. Without setAutoFillBackground the label would not
    // paint its Window colour and the strip would stay invisible.
    markeTS2->setFixedWidth(8);
    markeTS2->setAutoFillBackground(true);
    QPalette red = markeTS2->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    markeTS2->setPalette(red);
    // Tab moves on to the next control instead of inserting a tab character into the remarks.
    bemerkungen->setTabChangesFocus(true);
    // Return anywhere in the dialog presses OK unless another button has focus.
    ok->setDefault(true);
    for (QLineEdit* edit : {anfang, ende, abstand, rautiefe})
        edit->setMinimumWidth(100);
    for (QLineEdit* edit : soll)
        edit->setFixedWidth(70);
    // Its caption is the checkbox, not a buddy label, so the edit gets its own name for
    // accessibility.
    rautiefe->setAccessibleName(QStringLiteral("Rautiefe"));

    auto* left = new QVBoxLayout;
    left->addWidget(Label(dialog, QStringLiteral("Name der Baumaßnahme:")));
    left->addWidget(baumassnahme);
    left->addWidget(Label(dialog, QStringLiteral("Name der Bauleistung:"), name));
    left->addWidget(name);
    // The two labels sit in row 0 and the two combos below them in row 1.
    auto* schema = new QGridLayout;
    schema->addWidget(Label(dialog, QStringLiteral("Schema \"Lage zur Achse\":")), 0, 0);
    schema->addWidget(lza, 1, 0);
    schema->addWidget(Label(dialog, QStringLiteral("Anordnung \"Lage zur A.\":")), 0, 1);
    schema->addWidget(lzaTyp, 1, 1);
    left->addLayout(schema);
    left->addWidget(BuildStationierung(dialog));
    left->addWidget(BuildSchichten(dialog));
    left->addWidget(Label(dialog, QStringLiteral("Spezielle Auswertung der Einbau- und Schichtdicke:")));
    left->addWidget(spAuswertung);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(Label(dialog, QStringLiteral("Bemerkungen:"), bemerkungen));
    bemerkungen->setFixedHeight(80);
    right->addWidget(bemerkungen);
    // Stretch 1 lets the object group take the spare height of the right column.
    right->addWidget(BuildObjekte(dialog), 1);
    auto* extras = new QHBoxLayout;
    extras->addWidget(weitereEinstellungen);
    extras->addWidget(importMIT);
    extras->addWidget(druckvorschau);
    extras->addStretch();
    right->addLayout(extras);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    // Only the right column stretches. The left one keeps the width its controls need.
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(abbrechen);
    // Installing this layout on the dialog makes it the dialog's top-level layout and reparents
    // the widgets it holds.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

// Four rows of caption, edit and unit, plus the three radio pairs to their right, spanning all
// four rows in column 3.
QGroupBox* BauleistungFormular::BuildStationierung(QDialog* dialog)
{
    auto* box = new QGroupBox(dialog);
    auto* grid = new QGridLayout(box);
    grid->addWidget(Label(dialog, QStringLiteral("Anfang:"), anfang), 0, 0);
    grid->addWidget(anfang, 0, 1);
    grid->addWidget(Label(dialog, QStringLiteral("[km]")), 0, 2);
    grid->addWidget(Label(dialog, QStringLiteral("Ende:"), ende), 1, 0);
    grid->addWidget(ende, 1, 1);
    grid->addWidget(Label(dialog, QStringLiteral("[km]")), 1, 2);
    grid->addWidget(Label(dialog, QStringLiteral("Stationsabstand:"), abstand), 2, 0);
    grid->addWidget(abstand, 2, 1);
    grid->addWidget(Label(dialog, QStringLiteral("[m]")), 2, 2);
    // The checkbox takes the place of a caption here, so the Rautiefe edit has no buddy label.
    grid->addWidget(rautiefeOK, 3, 0);
    grid->addWidget(rautiefe, 3, 1);
    grid->addWidget(Label(dialog, QStringLiteral("[mm]")), 3, 2);
    auto* radios = new QHBoxLayout;
    radios->addWidget(RadioPair(dialog, QStringLiteral("Stationswerte"), kilometer, profilnummern));
    radios->addWidget(RadioPair(dialog, QStringLiteral("Notation"), plus, dezimal));
    // The third pair, ascending or descending, has no title.
    radios->addWidget(RadioPair(dialog, QString(), aufsteigend, absteigend));
    grid->addLayout(radios, 0, 3, 4, 1);
    return box;
}

// Each row picks its combo and target edit by the layer constant, not by its position in rows. The
// display order can therefore differ from the order of the arrays.
QGroupBox* BauleistungFormular::BuildSchichten(QDialog* dialog)
{
    auto* box = new QGroupBox(dialog);
    auto* grid = new QGridLayout(box);
    // Top down as the layers lie: surface, binder, base course 2, base
    // course 1, foundation.
    struct Row
    {
        const char* label;
        int schicht;
    };
    const Row rows[] = {{"Deckschicht", kSchichtDS},   {"Binderschicht", kSchichtBS},
                        {"Tragschicht 2", kSchichtTS2}, {"Tragschicht 1", kSchichtTS1},
                        {"Fundationsschicht", kSchichtFS}};
    int r = 0;
    for (const Row& row : rows) {
        grid->addWidget(Label(dialog, QString::fromUtf8(row.label)), r, 0);
        grid->addWidget(mischung[static_cast<size_t>(row.schicht)], r, 1);
        QLineEdit* sollDicke = soll[static_cast<size_t>(row.schicht)];
        // The target edits have no buddy labels. The accessible name carries the layer, so they
        // can be told apart.
        sollDicke->setAccessibleName(QStringLiteral("Solldicke ") + QString::fromUtf8(row.label));
        grid->addWidget(sollDicke, r, 2);
        grid->addWidget(Label(dialog, QStringLiteral("[cm]")), r, 3);
        ++r;
    }
    // Only the mix column widens with the box.
    grid->setColumnStretch(1, 1);
    auto* hinweis = new QHBoxLayout;
    hinweis->addWidget(markeTS2);
    hinweis->addWidget(hinweisTS2, 1);
    // After the loop r is 5, so the hint goes on the row below the last layer and spans all four
    // columns.
    grid->addLayout(hinweis, r, 0, 1, 4);
    return box;
}

QGroupBox* BauleistungFormular::BuildObjekte(QDialog* dialog)
{
    auto* objekte = new QGroupBox(QStringLiteral("Objekte"), dialog);
    auto* layout = new QVBoxLayout(objekte);
    // The list shows its columns whole, with room for the scroll bar.
    objektListe->setMinimumWidth(objektListe->horizontalHeader()->length()
                                 + 2 * objektListe->frameWidth()
                                 + objektListe->verticalScrollBar()->sizeHint().width());
    layout->addWidget(objektListe, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(neuesObjekt);
    buttons->addWidget(objektAendern);
    buttons->addWidget(objektLoeschen);
    buttons->addStretch();
    layout->addLayout(buttons);
    return objekte;
}
