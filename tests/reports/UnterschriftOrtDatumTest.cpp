/*
 * Checks that the place-and-date line under the signature on the evaluation sheets, the billing
 * thickness sheet and the screen page shows only what was entered. Each parameter case writes
 * place and date fields into the work item's record in SetUp, then recalculates the evaluation and
 * the compensation from it. Each test draws the report into the recording device context and
 * searches the recorded texts for the expected line, for date-shaped texts and for ", den". The
 * cases' empty strings and zero dates stand for fields left empty.
 */
#include "reports/CDruckAusgleich.h"
#include "reports/CDruckAuswertung.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"
#include "support/ReportWorkItem.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <ostream>

// The place and date under a signed sheet are what was entered, nothing
// more: a date nobody entered (a stored 0) prints as no date at all.

namespace {

const ReportRect kPage{0, 0, 2000, -2870};
constexpr qint64 k15Juni2024 = 1718445600;

struct OrtDatumFall
{
    const char* name;
    const char* ort;      // the evaluation's place
    qint64 datum;         // the evaluation's date
    const char* adOrt;    // the compensation's own place
    qint64 adDatum;       // the compensation's own date
    const char* erwartet; // the line under "Ort/Datum:"
};

// GoogleTest prints a parameter through this overload, so failures name the case instead of
// dumping the struct's raw bytes.
void PrintTo(const OrtDatumFall& fall, std::ostream* out)
{
    *out << fall.name;
}

// Where the expected line is empty, the tests look for the absence of any date and of ", den"
// rather than for an empty text.
const OrtDatumFall kFaelle[] = {
    {"NichtsEingetragen", "", 0, "", 0, ""},
    {"OrtUndDatum", "Brühl", k15Juni2024, "", 0, "Brühl, den 15.06.2024"},
    {"NurDerOrt", "Brühl", 0, "", 0, "Brühl, den "},
    {"NurDasDatum", "", k15Juni2024, "", 0, ", den 15.06.2024"},
    // The billing sheet falls back on the compensation's own entries.
    {"OrtUndDatumDesAusgleichs", "", 0, "Hürth", k15Juni2024, "Hürth, den 15.06.2024"},
};

class UnterschriftOrtDatumTest : public ::testing::TestWithParam<OrtDatumFall>
{
protected:
    void SetUp() override
    {
        // Seventy points give the evaluation its three pages, which the first test asserts.
        ReportWorkItem::Write(m_fixture, {.points = 70});
        const OrtDatumFall& f = GetParam();
        CBauleistung bl;
        bl.Bauleistung_ID = ReportFixture::kBauleistung;
        // The stored record is read first, so only the four fields set below differ when it is
        // written back.
        ASSERT_TRUE(m_fixture.Db().GetBauleistung(bl));
        bl.Auswertungsort = QString::fromUtf8(f.ort);
        bl.Auswertungsdatum = f.datum;
        bl.AD_Ort = QString::fromUtf8(f.adOrt);
        bl.AD_Datum = f.adDatum;
        ASSERT_TRUE(m_fixture.Db().UpdateBauleistung(bl));
        // The calculation follows the update, so the evaluation and compensation are computed on
        // the changed database.
        m_auswertung.Calculate(m_fixture.Db());
        m_auswertung.ComputeAusgleich(m_ausgleich);
    }

    // Every text of every page of the report.
    QStringList Texts(const ReportPages& pages)
    {
        QStringList texts;
        for (int page = 1; page <= pages.pageCount; ++page) {
            // Clearing before each page keeps one page's texts from being collected again with the
            // next; the exact counts of 1 depend on it.
            m_dc.Clear();
            pages.drawPage(m_dc, kPage, page, m_logos);
            for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
                texts << call.text;
        }
        return texts;
    }

    static QStringList Dates(const QStringList& texts)
    {
        // The pattern matches anywhere inside a text, so a whole place-and-date line counts as one
        // date; being static, it is compiled once for all tests.
        static const QRegularExpression date(QStringLiteral("\\d{1,2}\\.\\d{1,2}\\.\\d{4}"));
        return texts.filter(date);
    }

    ReportFixture m_fixture;
    ScriptedMessages m_messages;
    ReportLogos m_logos;
    RecordingDC m_dc{MapMode::LoMetric};
    CAuswertung m_auswertung;
    CAusgleich m_ausgleich;
};

TEST_P(UnterschriftOrtDatumTest, EvaluationSheetsPrintOnlyWhatWasEntered)
{
    const OrtDatumFall& f = GetParam();
    const ReportPages pages = CDruckAuswertung::MakePages(m_fixture.Db(), m_auswertung);
    ASSERT_EQ(pages.pageCount, 3);
    // The last sheet is the signed one.
    const QStringList texts = Texts(pages);
    EXPECT_EQ(texts.count(QStringLiteral("Ort/Datum:")), 1);
    // Only the evaluation's own fields count here: the case with only the compensation's place and
    // date must show no date on these sheets.
    const bool evaluationEntered = f.ort[0] != '\0' || f.datum != 0;
    if (evaluationEntered) {
        EXPECT_EQ(texts.count(QString::fromUtf8(f.erwartet)), 1) << Dates(texts).join(u'|').toStdString();
        // With only a place entered, the line ends in ", den " and no text may look like a date.
        EXPECT_EQ(Dates(texts).size(), f.datum != 0 ? 1 : 0);
    } else {
        EXPECT_TRUE(Dates(texts).isEmpty()) << Dates(texts).join(u'|').toStdString();
        EXPECT_TRUE(texts.filter(QStringLiteral(", den")).isEmpty());
    }
    // Drawing the sheets must not raise any message.
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_P(UnterschriftOrtDatumTest, BillingThicknessSheetPrintsOnlyWhatWasEntered)
{
    const OrtDatumFall& f = GetParam();
    const QStringList texts = Texts(CDruckAusgleich::MakePages(m_fixture.Db(), m_auswertung, m_ausgleich));
    EXPECT_EQ(texts.count(QStringLiteral("Ort / Datum:")), 1);
    // This branch covers every case but the empty one, including the one that falls back on the
    // compensation's entries.
    if (f.erwartet[0] != '\0') {
        EXPECT_EQ(texts.count(QString::fromUtf8(f.erwartet)), 1) << texts.join(u'|').toStdString();
    } else {
        EXPECT_TRUE(Dates(texts).isEmpty()) << Dates(texts).join(u'|').toStdString();
        EXPECT_TRUE(texts.filter(QStringLiteral(", den")).isEmpty());
    }
}

TEST_P(UnterschriftOrtDatumTest, TheScreenPageShowsTheSameAsTheSheets)
{
    const OrtDatumFall& f = GetParam();
    // The screen page is drawn once, straight into the shared context, so no clearing is needed.
    CDruckAuswertung druck(m_fixture.Db(), m_logos, m_dc, CDruckAuswertung::GetScreenPageRect(m_auswertung),
                           CDruckAuswertung::GetScreenRowCount(m_auswertung), false);
    druck.DrawAuswertungScreen(m_dc, m_auswertung);
    QStringList texts;
    for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
        texts << call.text;
    EXPECT_EQ(texts.count(QStringLiteral("Ort/Datum:")), 1);
    if (f.ort[0] != '\0' || f.datum != 0)
        EXPECT_EQ(texts.count(QString::fromUtf8(f.erwartet)), 1);
    else
        EXPECT_TRUE(texts.filter(QStringLiteral(", den")).isEmpty());
    // Unlike the other checks, this one holds for every case: a stored 0 date shows no date on
    // screen either.
    EXPECT_EQ(Dates(texts).size(), f.datum != 0 ? 1 : 0);
}

// The case's name becomes the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Faelle, UnterschriftOrtDatumTest, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
