#pragma once
// What the evaluation view runs for its commands, apart from painting and
// printing: the small dialogs, the compensation dialog, the deduction wizard
// and the table export. Each works on the view's own copies (work item,
// evaluation, compensation) and says what the view has to do next.

class CAusgleich;
class CAuswertung;
class CBauleistung;
class CDb;
class QWidget;

// "Ort, Datum": edits the work item's evaluation place and date, stores the
// work item and sets the evaluation's place and date texts. False when
// cancelled or not stored (shown); the view's copies are then unchanged.
bool RunOrtDatum(QWidget* parent, CDb& db, CBauleistung& bauleistung, CAuswertung& auswertung);

// "Bemerkungen": edits the points' remarks, which are stored at once and
// shown in the evaluation rows. The view repaints afterwards.
void RunBemerkungen(QWidget* parent, CDb& db, CAuswertung& auswertung);

struct DialogErgebnis
{
    bool m_bOk = false;
    // Closed with "Druckvorschau": the view opens the print preview of the
    // compensation (mode 0) or deduction (mode 1) sheets.
    bool m_bVorschau = false;
};

// "Mehr-, Minderdicken Ausgleichsberechnung": on OK the view's work item
// becomes the stored one and the billing thicknesses go into the
// evaluation; on cancel the compensation stays as it was.
DialogErgebnis RunAusgleich(QWidget* parent, CDb& db, CBauleistung& bauleistung,
                            CAuswertung& auswertung, CAusgleich& ausgleich);

// "Abzugsberechnung": writes the billing thicknesses of the compensation into
// the evaluation and runs the deduction wizard, on its result page when
// zumErgebnis (back from the deduction preview). After "Beenden" or
// "Druckvorschau" the view's work item is read again.
DialogErgebnis RunAbzug(QWidget* parent, CDb& db, CBauleistung& bauleistung,
                        CAuswertung& auswertung, const CAusgleich& ausgleich, bool zumErgebnis);

// "Textdatei für MS-Excel erstellen": asks for the file (an existing one only
// after "Die Datei existiert bereits. Soll sie überschrieben werden?") and
// writes the evaluated range; a failed write is shown and keeps the old file.
// A text the file cannot hold is named first, and nothing is asked or written.
void ExportCsv(const CAuswertung& auswertung);

// "Daten in die Zwischenablage Kopieren": the same table as text for pasting.
void CopyToClipboard(const CAuswertung& auswertung);
