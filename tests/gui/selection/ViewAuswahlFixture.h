#pragma once
// A started application on a small database: two projects, the first with
// the work items "" (plus notation, four sheets with two measurements each,
// an object and a billing area) and "Los 1" (decimal comma, no sheets), the
// second with one work item of profile numbers and one sheet.

#include "gui/app/AppFixture.h"

#include "gui/selection/CViewAuswahl.h"

#include <QStringList>

class ViewAuswahlFixture : public AppFixture
{
protected:
    static constexpr int kProjekt = 0;
    static constexpr int kProjekt2 = 1;
    static constexpr int kOhneName = 0; // work items
    static constexpr int kLos1 = 1;
    static constexpr int kProfil = 2;
    static constexpr int kBlatt[4] = {10, 11, 12, 13}; // sheets of kOhneName, LfdNr 1 to 4
    static constexpr int kBlattProfil = 20;

    void SetUp() override;

    // Stores the selection the next start reads, then starts.
    void StartWith(int baumassnahme, int bauleistung, int aufmassblatt);
    CViewAuswahl& View();

    // Runs SQL on the working copy (triggers, checks).
    void Sql(const QString& sql);
    int Count(const QString& table, const QString& where = {});
    // Every row of the data tables, to see that nothing changed.
    QStringList Dump();

    // The user's choices and the buttons.
    // Clicks the row of the id in its list.
    void ClickProject(int id);
    void ClickSheet(int id);
    void Click(QWidget* button);
    QStringList ComboTexts();

    int CurrentBM() { return Db().m_nBaumassnahmeID; }
    int CurrentBL() { return Db().m_nBauleistungID; }
    int CurrentAB() { return Db().m_nAufmassblattID; }

private:
    void WriteDatabase();
};
