#include "WertelistenFixture.h"

#include "core/platform/DaoStatement.h"
#include "support/TableDump.h"

void WertelistenFixture::SetUp()
{
    ASSERT_TRUE(m_db.Open(m_file.Path()));
    Sql(QStringLiteral("PRAGMA synchronous = OFF"));
    // The test database's defaults name id 0 everywhere; only the tests of
    // the defaults want that.
    Sql(QStringLiteral("UPDATE Standard SET AG_ID = -1, AN_ID = -1, ZTVA_ID = -1, ZTVT_ID = -1, "
                       "TPD_ID = -1, Gegenpol_ID = -1, Geraetetyp_ID = -1, QSNr_ID = -1, "
                       "Messmethode_ID = -1, OrtAuswertung_ID = -1, OrtAufmassblatt_ID = -1"));
    m_db.ReadStandard();
    // Opening added the blank QA number; the QA tests start from an empty list.
    Sql(QStringLiteral("DELETE FROM QSNr"));
    m_db.m_bModified = false;
}

void WertelistenFixture::Sql(const QString& sql)
{
    // The test's statements hold no ";" in their texts.
    for (const QString& statement : sql.split(u';', Qt::SkipEmptyParts))
        m_db.m_db.Execute(statement);
}

double WertelistenFixture::Value(const QString& sql)
{
    DaoStatement stmt(m_db.m_db.Handle(), sql, "test");
    return stmt.Step() ? stmt.ColumnDouble(0) : -12345;
}

QString WertelistenFixture::Dump(const char* table, const char* idColumn)
{
    return DumpTable(m_db.m_db, QLatin1String(table), QLatin1String(idColumn)).join(u'\n');
}

std::unique_ptr<WertelistenModell> WertelistenFixture::Open(WertelistenTabelle (*tabelle)())
{
    auto model = std::make_unique<WertelistenModell>(m_db, tabelle());
    EXPECT_TRUE(model->LoadFromDb());
    return model;
}

void WertelistenFixture::Type(WertelistenModell& model, const QStringList& texts)
{
    QStringList fields = model.Anzeige();
    for (int i = 0; i < texts.size() && i < fields.size(); ++i)
        fields[i] = texts[i];
    model.Commit(fields);
}

QString WertelistenFixture::Shown(const WertelistenModell& model)
{
    return model.Anzeige().join(u'|');
}
