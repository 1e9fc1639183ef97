#include "gui/evaluation/CAbzugAssistent.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAuswertung.h"
#include "gui/evaluation/CDialogAbzug1.h"
#include "gui/evaluation/CDialogAbzug2.h"
#include "gui/evaluation/CDialogAbzug3.h"
#include "gui/evaluation/CDialogAbzug4.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <utility>

CAbzugAssistent::CAbzugAssistent(CDb& db, CAuswertung& auswertung, bool zumErgebnis,
                                 QWidget* parent)
    : QWizard(parent), m_daten(db, auswertung), m_bZumErgebnis(zumErgebnis)
{
    setWizardStyle(QWizard::ClassicStyle);
    setPage(kSeite1, new CDialogAbzug1(m_daten, this));
    setPage(kSeite2, new CDialogAbzug2(m_daten, this));
    setPage(kSeite3, new CDialogAbzug3(m_daten, this));
    setPage(kSeite4, new CDialogAbzug4(m_daten, this));

    // "Zurück" stores the page before it goes back, and stays when that
    // fails; the wizard's own back button could not stay.
    setOption(QWizard::HaveCustomButton1, true);
    setOption(QWizard::HaveCustomButton2, true);
    setButtonText(QWizard::CustomButton2, QStringLiteral("Zurück"));
    setButtonText(QWizard::NextButton, QStringLiteral("Weiter"));
    setButtonText(QWizard::FinishButton, QStringLiteral("Beenden"));
    setButtonText(QWizard::CancelButton, QStringLiteral("Abbrechen"));
    setButtonText(QWizard::CustomButton1, QStringLiteral("Druckvorschau"));
    setButtonLayout({QWizard::Stretch, QWizard::CustomButton2, QWizard::NextButton,
                     QWizard::FinishButton, QWizard::CustomButton1, QWizard::CancelButton});
    button(QWizard::CustomButton2)->setObjectName(QStringLiteral("zurueck"));
    button(QWizard::NextButton)->setObjectName(QStringLiteral("weiter"));
    button(QWizard::FinishButton)->setObjectName(QStringLiteral("beenden"));
    button(QWizard::CancelButton)->setObjectName(QStringLiteral("abbrechen"));
    button(QWizard::CustomButton1)->setObjectName(QStringLiteral("druckvorschau"));
    connect(this, &QWizard::currentIdChanged, this, &CAbzugAssistent::OnSeite);
    connect(this, &QWizard::customButtonClicked, this, [this](int which) {
        if (which == QWizard::CustomButton2)
            OnZurueck();
        else if (which == QWizard::CustomButton1)
            OnDruckvorschau();
    });
}

CAbzugAssistent::~CAbzugAssistent()
{
    // A field that has the focus reports to its page when it loses it, as it
    // does while a window still shown goes (the application ending around
    // it): by then the pages and m_daten are gone, so none may hear it.
    for (const int id : pageIds()) {
        QWizardPage* seite = page(id);
        for (QLineEdit* feld : seite->findChildren<QLineEdit*>())
            feld->disconnect(seite);
    }
}

void CAbzugAssistent::showEvent(QShowEvent* event)
{
    QWizard::showEvent(event);
    if (!std::exchange(m_bZumErgebnis, false))
        return;
    // The pages are gone through once the wizard is on the screen: a page
    // change then fits the window to the larger result page, which a change
    // before the first showing leaves squeezed into the size of the first.
    restart();
    while (currentId() != kSeite4 && currentPage()->isComplete()) {
        const int vorher = currentId();
        next();
        if (currentId() == vorher)
            break;
    }
}

void CAbzugAssistent::OnSeite(int id)
{
    if (id < 0)
        return;
    setWindowTitle(currentPage()->title());
    button(QWizard::CustomButton1)->setVisible(id == kSeite4);
    button(QWizard::CustomButton2)->setEnabled(visitedIds().size() > 1);
}

void CAbzugAssistent::OnZurueck()
{
    auto* seite = qobject_cast<CAbzugSeite*>(currentPage());
    if (seite && visitedIds().size() > 1 && seite->Verlassen())
        back();
}

void CAbzugAssistent::OnDruckvorschau()
{
    CDb& db = m_daten.m_db;
    db.m_bAbzugVorschau = true;
    if (!validateCurrentPage()) {
        db.m_bAbzugVorschau = false;
        return;
    }
    QDialog::done(Accepted);
}

void CAbzugAssistent::reject()
{
    CAbzugsberechnung& abzug = m_daten.m_a.m_Abzug;
    CAbzugsberechnung gespeichert;
    gespeichert.Bauleistung_ID = abzug.Bauleistung_ID;
    if (m_daten.m_db.GetAbzugsberechnung(gespeichert))
        abzug = gespeichert;
    QWizard::reject();
}
