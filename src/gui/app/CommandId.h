#pragma once
// The commands of menus, toolbar and accelerators. Every command is routed to
// the shown view first, then the main frame, the document and the application;
// a command nobody handles is shown disabled.

enum class CommandId {
    // "&Datei"
    Save,
    ExportBaumassnahme,
    ImportBaumassnahme,
    ImportNivellement,
    Print,
    PrintPreview,
    PrintSetup,
    Exit,
    // "&Ansicht"
    ShowAuswertung,
    Hauptmenue,
    ToggleToolBar,
    ToggleStatusBar,
    // "&Wertelisten" and "&Optionen" (master-data editors of the frame)
    EditAuftraggeber,
    EditAuftragnehmer,
    EditZTVT,
    EditZTVA,
    EditTPD,
    EditLageZurAchse,
    EditGeraetetyp,
    EditGegenpol,
    EditMessmethode,
    EditQSNr,
    EditOrt,
    EditStandard,
    // "&?"
    About,
    // evaluation view
    InsertBemerkungen,
    InsertOrtDatum,
    BereichGesamt,
    BereichAbrechnungsbereich,
    Ausgleichsberechnung,
    Abzugsberechnung,
    DruckOhneAufgestelltAN,
    DruckOhneGeprueftAG,
    ProblemwerteMarkieren,
    ProblemwerteUmschalten,
    MarkierungKraeftiger,
    ExcelTextdatei,
    Zwischenablage,
    // measurement-sheet view
    DruckOhneKopf,
    DruckOhneAGAN,
    VorgabeStation,
    VorgabeLageZurAchse,
};
