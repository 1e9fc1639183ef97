/*
 * Creates the main window's QActions once, keyed by CommandId, and builds the menu bars for three
 * view types from them when first needed. Every action, whether a menu entry or a hidden
 * accelerator, emits Triggered with its id, so the window handles all commands in one place. One
 * id can hold several actions, as ShowAuswertung does. Menus and the toolbar share the same action
 * objects, so a change to an action, such as its icon, shows wherever that action appears. Every
 * menu reports aboutToShow through MenuAboutToShow.
 */
#include "gui/app/CCommandActions.h"

#include "gui/app/ToolBarIcons.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace {

using Id = CommandId;

QString Tr(const char* text)
{
    // The texts are UTF-8 literals; Tr only decodes them and does no translation lookup.
    return QString::fromUtf8(text);
}

} // namespace

CCommandActions::CCommandActions(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // All actions exist once the constructor ends, so MenuBar can later build any bar from them.
    CreateActions();
    CreateViewActions();
}

const std::vector<QAction*>& CCommandActions::Actions(CommandId id) const
{
    // at() throws std::out_of_range for an id that has no action.
    return m_actions.at(id);
}

const QList<QMenu*>& CCommandActions::MenuBar(int viewType)
{
    // Every view type other than 3 and 4 shares menu bar 1.
    const int type = viewType == 3 || viewType == 4 ? viewType : 1;
    // Built when first shown: a start shows only the selection view's.
    if (!m_menuBars.count(type)) {
        if (type == 3)
            BuildAuswertungMenu();
        else if (type == 4)
            BuildAufmassMenu();
        else
            BuildAuswahlMenu();
    }
    // Each bar is built once and kept in m_menuBars; later calls return the same menus.
    return m_menuBars.at(type);
}

// statusText is the string-table form: the status-bar text, then after "\n"
// the tooltip.
QAction* CCommandActions::AddAction(CommandId id, const QString& text, const QString& statusText)
{
    // Actions are parented to the window, which owns and deletes them.
    auto* action = new QAction(text, m_window);
    const qsizetype newline = statusText.indexOf(QLatin1Char('\n'));
    // Example: "Speichert alle Daten. \nSpeichern" gives the status tip "Speichert alle Daten. "
    // and the tooltip "Speichern".
    action->setStatusTip(newline < 0 ? statusText : statusText.left(newline));
    const QString tip = newline < 0 ? QString() : statusText.mid(newline + 1);
    action->setToolTip(tip);
    // Without a tooltip, the icon text is the menu text before its tab, with mnemonic ampersands
    // removed: "&Hauptmenü" gives "Hauptmenü".
    action->setIconText(tip.isEmpty() ? text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) : tip);
    // The lambda captures id, so every action of one id emits the same value.
    connect(action, &QAction::triggered, this, [this, id] { emit Triggered(id); });
    m_actions[id].push_back(action);
    return action;
}

// Keys that sit on no menu entry: the action lives on the window only.
void CCommandActions::AddAccelerator(CommandId id, const QKeySequence& keys)
{
    // Adding the action to the window lets its shortcut work even though the action sits in no
    // menu.
    auto* action = new QAction(m_window);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [this, id] { emit Triggered(id); });
    m_window->addAction(action);
    m_actions[id].push_back(action);
}

void CCommandActions::CreateActions()
{
    QAction* save = AddAction(Id::Save, Tr("S&peichern\tStrg+S"), Tr("Speichert alle Daten. \nSpeichern"));
    // The "Strg+S" after the tab is display text only; the real key is set here, and the action is
    // added to the window so the key works while no menu is open.
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_window->addAction(save);
    AddAction(Id::ExportBaumassnahme, Tr("Baumaßnahme e&xportieren..."));
    AddAction(Id::ImportBaumassnahme, Tr("Baumaßnahme &importieren..."));
    AddAction(Id::ImportNivellement, Tr("Nivellement im&portieren"));
    // The key the menu text promises, in every view whose printing is routed.
    QAction* print = AddAction(Id::Print, Tr("&Drucken...\tStrg+P"), Tr("Druckt das aktive Dokument\nDrucken"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_window->addAction(print);
    AddAction(Id::PrintPreview, Tr("Sei&tenansicht"), Tr("Zeigt ganze Seiten an\nSeitenansicht"));
    AddAction(Id::PrintSetup, Tr("Drucker&einrichtung..."),
              Tr("Ändert die Drucker- und Druckoptionen\nDruckereinrichtung"));
    AddAction(Id::Exit, Tr("&Beenden"),
              Tr("Verlässt die Anwendung; fordert zum Speichern der Dokumente auf\nBeenden"));
    // Two actions with different texts share the ShowAuswertung id; Actions(id) returns both, and
    // the Ansicht menu lists them both.
    AddAction(Id::ShowAuswertung, Tr("Auswertung der Dickenmessung"),
              Tr("Auswertung anzeigen\nAuswertung anzeigen"));
    AddAction(Id::ShowAuswertung, Tr("Auswertung der Quer- und Längsneigung"),
              Tr("Auswertung anzeigen\nAuswertung anzeigen"));
    AddAction(Id::Hauptmenue, Tr("&Hauptmenü"));
    AddAction(Id::ToggleToolBar, Tr("&Symbolleiste"),
              Tr("Blendet die Symbolleiste ein oder aus\nSymbolleiste ein/aus"));
    AddAction(Id::ToggleStatusBar, Tr("S&tatusleiste"),
              Tr("Blendet die Statusleiste ein oder aus\nStatusleiste ein/aus"));
    AddAction(Id::EditAuftraggeber, Tr("Auftrag&geber..."), Tr("Auftraggeber bearbeiten\nAuftraggeber bearbeiten"));
    AddAction(Id::EditAuftragnehmer, Tr("Auftrag&nehmer..."), Tr("Auftragnehmer bearbeiten\nAuftragnehmer bearbeiten"));
    AddAction(Id::EditZTVT, Tr("ZTV&T..."), Tr("ZTVT Vorschriften bearbeiten"));
    AddAction(Id::EditZTVA, Tr("ZTV &Asphalt, LW, BEA"), Tr("ZTV Asphalt, LW, BEA Vorschriften bearbeiten"));
    AddAction(Id::EditTPD, Tr("&TPD..."), Tr("TPD Vorschriften bearbeiden"));
    AddAction(Id::EditLageZurAchse, Tr("&Lage zur Achse..."));
    AddAction(Id::EditGeraetetyp, Tr("&Gerätetyp..."));
    AddAction(Id::EditGegenpol, Tr("Gegen&pol..."));
    AddAction(Id::EditMessmethode, Tr("&Messmethode..."));
    AddAction(Id::EditQSNr, Tr("&QS-Nr..."), Tr("Qualitätssicherungs-Nummern bearbeiten"));
    AddAction(Id::EditOrt, Tr("&Ortsbezeichnung Aufmaßblatt"), Tr("Ortsbezeichnungen für Aufmaßblätter bearbeiten"));
    AddAction(Id::EditStandard, Tr("&Standardwerte vorgeben..."), Tr("Standardwerte für Auswertungen vorgeben"));
    AddAction(Id::About, Tr("Inf&o über Korvanex..."),
              Tr("Zeigt Programminformationen, Versionsnummer und Copyright an\nInfo"));
}

void CCommandActions::CreateViewActions()
{
    AddAction(Id::InsertBemerkungen, Tr("Bemerkungen"), Tr("Bemerkungen für die Auswertung der Dickenmessung"));
    AddAction(Id::InsertOrtDatum, Tr("Ort, Datum"), Tr("Ort und Datum für den Ausdruck eingeben"));
    AddAction(Id::BereichGesamt, Tr("Gesamter Bereich"));
    AddAction(Id::BereichAbrechnungsbereich, Tr("Auswahl eines Abrechnungsbereichs..."));
    AddAction(Id::Ausgleichsberechnung, Tr("Mehr-, Minderdicken Ausgleichsberechnung"),
              Tr("Mehr-, Minderdicken Ausgleichsberechnung\nMehr-, Minderdicken Ausgleichsberechnung"));
    AddAction(Id::Abzugsberechnung, Tr("Abzugsberechnung"),
              Tr("Ermittlung des Abzugs bei Überschreitung der Einbaudicke\nAbzugsberechnung"));
    AddAction(Id::DruckOhneAufgestelltAN, Tr("Ausdruck ohne Aufgestellt AN"));
    AddAction(Id::DruckOhneGeprueftAG, Tr("Ausdruck ohne Geprüft AG"));
    // The "Alt+Shift+F" in this text is display text only; that key belongs to the
    // ProblemwerteUmschalten accelerator below, which is a different id.
    AddAction(Id::ProblemwerteMarkieren, Tr("Problemwerte farblich markieren\tAlt+Shift+F"));
    AddAction(Id::ExcelTextdatei, Tr("Textdatei für MS-Excel erstellen"), Tr("Textdatei im CSV-Format erstellen"));
    AddAction(Id::Zwischenablage, Tr("Daten in die Zwischenablage Kopieren"),
              Tr("Daten in die Zwischenablage Kopieren\nDaten Kopieren"));
    AddAction(Id::DruckOhneKopf, Tr("Ausdruck ohne Kopf"));
    AddAction(Id::DruckOhneAGAN, Tr("Ausdruck ohne AG/AN"));
    AddAction(Id::VorgabeStation, Tr("Vorgabe \"Station\""));
    AddAction(Id::VorgabeLageZurAchse, Tr("Vorgabe \"Lage zur Achse\""));
    // The program's only accelerators besides Ctrl+S; "+" and "-" are the
    // characters, whatever key produces them.
    AddAccelerator(Id::MarkierungKraeftiger, QKeySequence(Qt::ALT | Qt::Key_Plus));
    // Alt with minus triggers EditLageZurAchse, the same command as its menu entry under
    // Wertelisten.
    AddAccelerator(Id::EditLageZurAchse, QKeySequence(Qt::ALT | Qt::Key_Minus));
    AddAccelerator(Id::ProblemwerteUmschalten, QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_F));
}

QMenu* CCommandActions::NewMenu(const QString& title)
{
    auto* menu = new QMenu(title, m_window);
    // Every menu built here is connected, so MenuAboutToShow runs each time any of them opens.
    connect(menu, &QMenu::aboutToShow, this, &CCommandActions::MenuAboutToShow);
    return menu;
}

void CCommandActions::AddItems(QMenu* menu, std::initializer_list<CommandId> ids)
{
    for (CommandId id : ids)
        menu->addAction(Action(id));
}

QMenu* CCommandActions::DateiMenu(bool withExchange)
{
    QMenu* menu = NewMenu(Tr("&Datei"));
    AddItems(menu, {Id::Save});
    menu->addSeparator();
    // Only the selection view's Datei menu passes true, so only it offers export and import.
    if (withExchange) {
        AddItems(menu, {Id::ExportBaumassnahme, Id::ImportBaumassnahme, Id::ImportNivellement});
        menu->addSeparator();
    }
    AddItems(menu, {Id::Print, Id::PrintPreview, Id::PrintSetup});
    menu->addSeparator();
    AddItems(menu, {Id::Exit});
    return menu;
}

QMenu* CCommandActions::AnsichtMenuMitHauptmenue()
{
    QMenu* menu = NewMenu(Tr("&Ansicht"));
    AddItems(menu, {Id::Hauptmenue});
    menu->addSeparator();
    AddItems(menu, {Id::ToggleToolBar, Id::ToggleStatusBar});
    return menu;
}

QMenu* CCommandActions::HilfeMenu()
{
    QMenu* menu = NewMenu(Tr("&?"));
    AddItems(menu, {Id::About});
    return menu;
}

void CCommandActions::BuildAuswahlMenu()
{
    QMenu* ansicht = NewMenu(Tr("&Ansicht"));
    for (QAction* action : Actions(Id::ShowAuswertung))
        ansicht->addAction(action);
    ansicht->addSeparator();
    AddItems(ansicht, {Id::ToggleToolBar, Id::ToggleStatusBar});

    QMenu* wertelisten = NewMenu(Tr("&Wertelisten"));
    AddItems(wertelisten, {Id::EditAuftraggeber, Id::EditAuftragnehmer});
    QMenu* vorschriften = NewMenu(Tr("&Vorschriften"));
    AddItems(vorschriften, {Id::EditZTVT, Id::EditZTVA, Id::EditTPD});
    // Submenus are nested within Wertelisten: Vorschriften and Messgerät sit between its own
    // entries.
    wertelisten->addMenu(vorschriften);
    AddItems(wertelisten, {Id::EditLageZurAchse});
    QMenu* messgeraet = NewMenu(Tr("&Messgerät"));
    AddItems(messgeraet, {Id::EditGeraetetyp, Id::EditGegenpol, Id::EditMessmethode});
    wertelisten->addMenu(messgeraet);
    AddItems(wertelisten, {Id::EditQSNr, Id::EditOrt});

    QMenu* optionen = NewMenu(Tr("&Optionen"));
    AddItems(optionen, {Id::EditStandard});

    // The selection bar alone holds Wertelisten and Optionen, so editing value lists and standard
    // values is only reachable from that view.
    m_menuBars[1] = {DateiMenu(true), ansicht, wertelisten, optionen, HilfeMenu()};
}

void CCommandActions::BuildAuswertungMenu()
{
    QMenu* einfuegen = NewMenu(Tr("Einfügen"));
    AddItems(einfuegen, {Id::InsertBemerkungen, Id::InsertOrtDatum});
    QMenu* bereich = NewMenu(Tr("Bereichsauswahl"));
    AddItems(bereich, {Id::BereichGesamt, Id::BereichAbrechnungsbereich});
    QMenu* extras = NewMenu(Tr("Extras"));
    AddItems(extras, {Id::Ausgleichsberechnung, Id::Abzugsberechnung});
    extras->addSeparator();
    AddItems(extras, {Id::DruckOhneAufgestelltAN, Id::DruckOhneGeprueftAG});
    extras->addSeparator();
    AddItems(extras, {Id::ProblemwerteMarkieren});
    extras->addSeparator();
    AddItems(extras, {Id::ExcelTextdatei, Id::Zwischenablage});
    // The evaluation bar swaps the plain Ansicht menu for one that leads back to the main menu,
    // and adds evaluation-only menus.
    m_menuBars[3] = {DateiMenu(false), AnsichtMenuMitHauptmenue(), einfuegen, bereich, extras, HilfeMenu()};
}

void CCommandActions::BuildAufmassMenu()
{
    QMenu* extras = NewMenu(Tr("Extras"));
    AddItems(extras, {Id::DruckOhneKopf, Id::DruckOhneAGAN});
    extras->addSeparator();
    AddItems(extras, {Id::VorgabeStation, Id::VorgabeLageZurAchse});
    // The Aufmass bar has only print options and two defaults under Extras.
    m_menuBars[4] = {DateiMenu(false), AnsichtMenuMitHauptmenue(), extras, HilfeMenu()};
}

// Icons are set on the shared actions themselves, so they appear wherever these actions are shown,
// not only on the toolbar.
void CCommandActions::FillToolBar(QToolBar& toolBar) const
{
    // Pictures, with the texts as tooltips, keep the toolbar inside the window.
    for (const CommandId id : {Id::Save, Id::PrintPreview, Id::Zwischenablage, Id::EditAuftraggeber,
                               Id::EditAuftragnehmer, Id::ShowAuswertung, Id::Abzugsberechnung,
                               Id::Ausgleichsberechnung, Id::About})
        Action(id)->setIcon(CommandIcon(id, *m_window->style()));
    // Buttons show only their icons; the action texts remain as tooltips.
    toolBar.setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar.addAction(Action(Id::Save));
    toolBar.addAction(Action(Id::PrintPreview));
    toolBar.addAction(Action(Id::Zwischenablage));
    toolBar.addSeparator();
    toolBar.addAction(Action(Id::EditAuftraggeber));
    toolBar.addAction(Action(Id::EditAuftragnehmer));
    toolBar.addSeparator();
    toolBar.addAction(Action(Id::ShowAuswertung));
    toolBar.addSeparator();
    toolBar.addAction(Action(Id::Abzugsberechnung));
    toolBar.addAction(Action(Id::Ausgleichsberechnung));
    toolBar.addSeparator();
    toolBar.addAction(Action(Id::About));
}
