#pragma once
// The object dialog: one named station range of a work item, whether
// measured values are taken there and the positions across the road it
// uses (a part of the work item's scheme). OK adds the object to, or
// replaces it in, the object list the database object holds for the work
// item; the [Objekt] table is written when the work item is confirmed.

#include "core/model/CBLObjekt.h"

#include <QDialog>

class CDb;
class QLineEdit;
class QRadioButton;

class CDialogBauleistungObjekt : public QDialog
{
    Q_OBJECT

public:
    // caption: "Neues Objekt" or "Objekt ändern"; lfdNr: the object's
    // running number in the list, -1 for a new one; the work item's station
    // switches and scheme text. exec() gives QDialog::Accepted when the
    // list was changed.
    CDialogBauleistungObjekt(CDb& db, const QString& caption, int lfdNr, bool profilNr,
                             bool plusNotation, const QString& bauleistungSchema,
                             QWidget* parent = nullptr);
    ~CDialogBauleistungObjekt() override;

    void accept() override;

private:
    void BuildLayout();
    void ShowObjekt();
    QString StationText(float station) const;
    // Keeps a station left in its field as the field shows it; `held` is the
    // text the field held before, given back after a refusal.
    void NormalizeStation(QLineEdit* edit, const char* feld, QString& held);
    void OnJa();
    void OnNein();
    void OnKillfocusLZA();
    bool Refuse(const QString& message, QWidget* focus);

    CDb& m_db;
    CBLObjekt m_Objekt;
    bool m_bProfilNr;
    bool m_bPlusNotation;
    QString m_strBauleistungSchema;
    QString m_strAnfang;
    QString m_strEnde;
    bool m_bMesswerte = true;
    bool m_bInLZACheck = false;

    QLineEdit* m_pName;
    QLineEdit* m_pLZA;
    QLineEdit* m_pAnfang;
    QLineEdit* m_pEnde;
    QRadioButton* m_pJa;
    QRadioButton* m_pNein;
};
