/*
 * Commands of the evaluation view. The dialog commands edit the work item and the evaluation,
 * changing the caller's objects only after the dialog was accepted and, where the database is
 * written, after that succeeded. The export writes the evaluation as CSV; the copy command puts
 * its text on the clipboard.
 */
#include "gui/evaluation/AuswertungBefehle.h"

#include "gui/app/CWaitCursor.h"
#include "core/db/CDb.h"
#include "core/evaluation/AuswertungTabelle.h"
#include "gui/evaluation/CAbzugAssistent.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "gui/evaluation/CDialogAusgleich.h"
#include "gui/evaluation/CDialogAuswertung.h"
#include "gui/evaluation/CDialogBemerkungen.h"
#include "core/exchange/AustauschMeldung.h"
#include "core/exchange/CFileDialogExcel.h"
#include "core/exchange/Ueberschreiben.h"
#include "core/platform/Clipboard.h"
#include "core/platform/MessageBox.h"
#include "core/platform/StatusText.h"

// Works on a copy: the caller's work item and evaluation change only when the dialog is accepted
// and the database update succeeds; otherwise false.
bool RunOrtDatum(QWidget* parent, CDb& db, CBauleistung& bauleistung, CAuswertung& auswertung)
{
    CDialogAuswertung dialog(db, bauleistung.Auswertungsort, bauleistung.Auswertungsdatum, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    CBauleistung geaendert = bauleistung;
    geaendert.Auswertungsort = dialog.GetOrt();
    geaendert.Auswertungsdatum = dialog.GetDatum();
    if (!db.UpdateBauleistung(geaendert))
        return false;
    bauleistung = geaendert;
    auswertung.SetOrtDatum(geaendert.Auswertungsort, geaendert.Auswertungsdatum);
    return true;
}

void RunBemerkungen(QWidget* parent, CDb& db, CAuswertung& auswertung)
{
    CDialogBemerkungen dialog(db, auswertung, parent);
    dialog.exec();
}

DialogErgebnis RunAusgleich(QWidget* parent, CDb& db, CBauleistung& bauleistung,
                            CAuswertung& auswertung, CAusgleich& ausgleich)
{
    CDialogAusgleich dialog(db, ausgleich, bauleistung, parent);
    // A cancelled dialog gives an empty result and leaves the work item unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    bauleistung = dialog.GetBauleistung();
    auswertung.SetAbrDicken(ausgleich);
    // The place and date the dialog stored sign the evaluation sheet too.
    auswertung.SetOrtDatum(bauleistung.Auswertungsort, bauleistung.Auswertungsdatum);
    return {true, dialog.IsVorschau()};
}

DialogErgebnis RunAbzug(QWidget* parent, CDb& db, CBauleistung& bauleistung,
                        CAuswertung& auswertung, const CAusgleich& ausgleich, bool zumErgebnis)
{
    // The assistant starts from the thicknesses of the current compensation.
    auswertung.SetAbrDicken(ausgleich);
    // Cleared first, so a flag left from an earlier run does not count; the assistant may set it,
    // and it is returned afterwards.
    db.m_bAbzugVorschau = false;
    CAbzugAssistent assistent(db, auswertung, zumErgebnis, parent);
    if (assistent.exec() != QDialog::Accepted)
        return {};
    CBauleistung gelesen = bauleistung;
    // Rereads the work item the assistant may have changed; when the read fails, the caller's
    // values stay.
    if (db.GetBauleistung(gelesen))
        bauleistung = gelesen;
    return {true, db.m_bAbzugVorschau};
}

void ExportCsv(const CAuswertung& auswertung)
{
    // A cancelled save request offers an existing file to open instead; the
    // overwrite question is asked here, not by the file dialog.
    QString pfad = CFileDialogExcel(false, QString()).DoModal();
    if (pfad.isEmpty())
        pfad = CFileDialogExcel(true, QString()).DoModal();
    if (pfad.isEmpty())
        return;
    // A refused overwrite ends the export with nothing written.
    if (!UeberschreibenErlaubt(pfad))
        return;
    // Stored texts the file cannot hold may stand where they cannot be
    // changed: they are written with tokens after the user's Yes, as the
    // archive export does.
    if (const FremdeTexte fremde = SammleFremdeTexte(auswertung);
        !fremde.IsEmpty()
        && ShowMessage(FremdeTexteFrage(fremde, QString()), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return;
    }
    bool geschrieben = false;
    {
        CWaitCursor warten;
        // The cursor covers the writing only, not the messages after it.
        geschrieben = WriteCsvFile(auswertung, pfad);
    }
    if (!geschrieben) {
        ShowMessage(QStringLiteral("Fehler beim Speichern der Datei"), MsgIcon::Exclamation);
        return;
    }
    // The status line names the file and the number of rows written.
    ShowStatusText(AustauschMeldung({pfad}, {Menge(GetTabellenZeilen(auswertung), "Zeile", "Zeilen")},
                                    "exportiert"));
}

void CopyToClipboard(const CAuswertung& auswertung)
{
    // The cursor covers building the text, which walks the whole evaluation.
    CWaitCursor warten;
    SetClipboardText(BuildClipboardText(auswertung));
}
