/*
 * Checks where the work-item sheet prints its labels and values, which layer lines it leaves out,
 * how stored figures are rounded, how remarks wrap at different printer resolutions, and how lines
 * spill onto further pages. SetUp stores a work item by SQL and adds one object through CDb. Page
 * reads the sheet, prints one page into a RecordingDC and keeps only the text calls. Find,
 * ExpectAt and Remarks then search those calls.
 */
#include "reports/CBauleistungsblatt.h"

#include "core/model/CBLObjekt.h"
#include "core/model/CBauleistung.h"
#include "reports/ReportFontMetrics.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"

#include <gtest/gtest.h>

namespace {

// At 2540 dpi a device pixel is 0.01 mm: recorded positions are the layout's.
constexpr qreal kHimetricDpi = 2540;
// With 0.01 mm per device pixel at kHimetricDpi, 29700 is the 297 mm height of an A4 page.
constexpr int kA4 = 29700;

int LineY(int line)
{
    return 1000 + 600 * line;
}

class CBauleistungsblattTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The UPDATE has no WHERE clause, so it applies to every work item. It sets only a surface
        // course and a binder course, so no base course lines are printed.
        Sql(QStringLiteral("UPDATE Bauleistung SET Deckschicht_ID = 1, Binderschicht_ID = 3, "
                           "Soll_Deckschicht = 4, Soll_Abi1 = 8.5, OZ1 = '01.02.0010', OZ2 = '01.02.0020', "
                           "OZ3 = '01.02.0030', OZ4 = '01.02.0040', Station_Anfang = 2.1, Station_Ende = 3.45, "
                           "PlusNotation = 1, RautiefeOK = 1, Rautiefe = 0.6, Bemerkungen = 'Nachts gebaut.'"));
        CBLObjekt objekt;
        objekt.Name = QStringLiteral("Brücke");
        objekt.Station_Anfang = 2.2f;
        objekt.Station_Ende = 2.3f;
        objekt.LZA = QStringLiteral("li");
        objekt.Messwerte_erfassen = true;
        // The object goes into CDb's object list rather than the table.
        // LinesBeyondThePageGoOnTheNext clears and refills that same list.
        Db().AppendObjekt(objekt);
    }

    CDb& Db() { return m_fixture.Db(); }
    void Sql(const QString& sql) { Db().m_db.Execute(sql); }

    // The texts of one page, drawn at the resolution.
    std::vector<RecordedCall> Page(int page, qreal dpi = kHimetricDpi, int height = kA4)
    {
        // A fresh sheet is built for each call, so every page reflects the database as it is at
        // that moment.
        CBauleistungsblatt blatt;
        EXPECT_TRUE(blatt.Read(Db(), ReportFixture::kBauleistung));
        RecordingDC dc(MapMode::Text, dpi);
        blatt.PrintPage(dc, page, height);
        return dc.OfKind(RecordedCall::Kind::Text);
    }

    // Returns the first call whose text matches exactly, or null; later duplicates are never
    // looked at.
    static const RecordedCall* Find(const std::vector<RecordedCall>& calls, const QString& text)
    {
        for (const RecordedCall& call : calls)
            if (call.text == text)
                return &call;
        return nullptr;
    }

    // A failing ASSERT here leaves only this helper, so the test goes on checking the other texts.
    static void ExpectAt(const std::vector<RecordedCall>& calls, const QString& text, int x, int y,
                         int align = TextAlign::Left)
    {
        const RecordedCall* call = Find(calls, text);
        ASSERT_NE(call, nullptr) << text.toStdString();
        EXPECT_EQ(call->x, x) << text.toStdString();
        EXPECT_EQ(call->y, y) << text.toStdString();
        EXPECT_EQ(call->align, align) << text.toStdString();
    }

    // The remark lines after "Bemerkungen:", in order.
    static QStringList Remarks(const std::vector<RecordedCall>& calls)
    {
        QStringList remarks;
        bool after = false;
        for (const RecordedCall& call : calls) {
            // The flag is set after this check, so the heading itself is left out. Every later
            // text on the page counts, which relies on the remarks being drawn last.
            if (after)
                remarks << call.text;
            after = after || call.text == QStringLiteral("Bemerkungen:");
        }
        return remarks;
    }

    ReportFixture m_fixture;
};

} // namespace

TEST_F(CBauleistungsblattTest, LinesLabelsAndValuesInTheirColumns)
{
    CBauleistung bl;
    bl.Bauleistung_ID = ReportFixture::kBauleistung;
    ASSERT_TRUE(Db().GetBauleistung(bl));
    const std::vector<RecordedCall> calls = Page(1);

    ExpectAt(calls, QString::fromUtf8("Baumaßnahme:"), 2000, LineY(0));
    ExpectAt(calls, QString::fromUtf8("B 51 Ortsumgehung Brühl"), 8000, LineY(0));
    // Headings are bold (weight 700) with a height of 12 times 36. The plain labels checked below
    // use weight 400 and 10 times 36.
    EXPECT_EQ(Find(calls, QString::fromUtf8("Baumaßnahme:"))->font.weight, 700);
    EXPECT_EQ(Find(calls, QString::fromUtf8("Baumaßnahme:"))->font.height, -12 * 36);
    ExpectAt(calls, QStringLiteral("Auftraggeber:"), 2000, LineY(2));
    ExpectAt(calls, QString::fromUtf8("Stadt Köln"), 8000, LineY(2));
    ExpectAt(calls, QString::fromUtf8("Amt für Straßen"), 8000, LineY(3));
    ExpectAt(calls, QStringLiteral("Willy-Brandt-Platz 2"), 8000, LineY(4));
    ExpectAt(calls, QStringLiteral("Auftragnehmer:"), 2000, LineY(5));
    ExpectAt(calls, QStringLiteral("Asphaltbau Nord GmbH"), 8000, LineY(5));
    ExpectAt(calls, QStringLiteral("Bauleistung:"), 2000, LineY(7));
    ExpectAt(calls, bl.Name, 8000, LineY(7));
    ExpectAt(calls, QStringLiteral("Kostenstelle:"), 2000, LineY(9));
    ExpectAt(calls, QStringLiteral("KST 4711"), 8000, LineY(9));
    EXPECT_EQ(Find(calls, QStringLiteral("Kostenstelle:"))->font.weight, 400);
    EXPECT_EQ(Find(calls, QStringLiteral("Kostenstelle:"))->font.height, -10 * 36);
    ExpectAt(calls, QStringLiteral("Schema \"Lage zur Achse\":"), 2000, LineY(10));
    ExpectAt(calls, QStringLiteral("Stationierung Anfang:"), 2000, LineY(11));
    // In plus notation a station of 2.1 km prints as "2 + 100", and 3.45 prints as "3 + 450" on
    // the next line.
    ExpectAt(calls, QStringLiteral("2 + 100"), 8000, LineY(11));
    ExpectAt(calls, QStringLiteral("Stationierung Ende:"), 2000, LineY(12));
    ExpectAt(calls, QStringLiteral("3 + 450"), 8000, LineY(12));

    ExpectAt(calls, QStringLiteral("Schichtenaufbau"), 2000, LineY(14));
    EXPECT_EQ(Find(calls, QStringLiteral("Schichtenaufbau"))->font.weight, 700);
    ExpectAt(calls, QStringLiteral("Schicht"), 8800, LineY(14), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("Solldicke"), 11200, LineY(14), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("Ordnungszahl"), 14000, LineY(14), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("Deckschicht:"), 2000, LineY(15));
    ExpectAt(calls, bl.GetDeckschichtName(), 8800, LineY(15), TextAlign::Center);
    // The target thickness of 4 prints with one decimal place.
    ExpectAt(calls, QStringLiteral("4.0"), 11200, LineY(15), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("01.02.0010"), 14000, LineY(15), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("Binderschicht:"), 2000, LineY(16));
    ExpectAt(calls, bl.GetBinderschichtName(), 8800, LineY(16), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("8.5"), 11200, LineY(16), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("01.02.0020"), 14000, LineY(16), TextAlign::Center);
    // Only the layers the work item has.
    for (const char* absent : {"Tragschicht 2:", "Tragschicht 1:", "Fundationsschicht:", "01.02.0030"})
        EXPECT_EQ(Find(calls, QString::fromLatin1(absent)), nullptr) << absent;
    // The texture depth follows directly after the last layer line and uses the target-thickness
    // column.
    ExpectAt(calls, QStringLiteral("Rautiefe:"), 2000, LineY(17));
    ExpectAt(calls, QStringLiteral("0.6"), 11200, LineY(17), TextAlign::Center);

    ExpectAt(calls, QStringLiteral("Objekte:"), 2000, LineY(19));
    for (const auto& [head, x] : {std::pair{"Anfang", 8800}, {"Ende", 11200}, {"Messwerte erf.", 14000},
                                  {"Lage z. Achse", 17000}})
        ExpectAt(calls, QString::fromLatin1(head), x, LineY(19), TextAlign::Center);
    ExpectAt(calls, QString::fromUtf8("Brücke"), 2000, LineY(20));
    // The object's stations 2.2 and 2.3 print in plus notation, and its measured-values flag
    // prints as "ja".
    ExpectAt(calls, QStringLiteral("2 + 200"), 8800, LineY(20), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("2 + 300"), 11200, LineY(20), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("ja"), 14000, LineY(20), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("li"), 17000, LineY(20), TextAlign::Center);
    // The remarks come two lines after the last object, and their text is the last text drawn on
    // the page.
    ExpectAt(calls, QStringLiteral("Bemerkungen:"), 2000, LineY(22));
    ExpectAt(calls, QStringLiteral("Nachts gebaut."), 2000, LineY(23));
    EXPECT_EQ(calls.back().text, QStringLiteral("Nachts gebaut."));
}

// Targets and texture depth stored with more digits than their fields show
// print as the fields show them.
TEST_F(CBauleistungsblattTest, StoredFiguresPrintAsTheirFieldsShowThem)
{
    // Each of these figures is rounded to the one decimal place its field shows, so the .45 values
    // print as 4.5, 3.5 and 0.5.
    Sql(QStringLiteral("UPDATE Bauleistung SET Soll_Deckschicht = 4.45, Soll_Abi1 = 3.45, Rautiefe = 0.45"));
    const std::vector<RecordedCall> calls = Page(1);
    ExpectAt(calls, QStringLiteral("4.5"), 11200, LineY(15), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("3.5"), 11200, LineY(16), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("0.5"), 11200, LineY(17), TextAlign::Center);
}

TEST_F(CBauleistungsblattTest, BaseCoursesCarryTheirOwnItemNumbers)
{
    // With no binder course the base courses move up, each carrying its own item number: base
    // course 2 with OZ4, base course 1 with OZ3, and the foundation course with OZ5.
    Sql(QStringLiteral("UPDATE Bauleistung SET Binderschicht_ID = 0, Tragschicht_ID = 2, Tragschicht2_ID = 2, "
                       "Fundschicht_ID = 1, OZ5 = '01.02.0050', Soll_Tragschicht = 10, Soll_Tragschicht2 = 8, "
                       "Soll_Fundschicht = 20"));
    const std::vector<RecordedCall> calls = Page(1);
    ExpectAt(calls, QStringLiteral("Deckschicht:"), 2000, LineY(15));
    ExpectAt(calls, QStringLiteral("Tragschicht 2:"), 2000, LineY(16));
    ExpectAt(calls, QStringLiteral("01.02.0040"), 14000, LineY(16), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("8.0"), 11200, LineY(16), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("Tragschicht 1:"), 2000, LineY(17));
    ExpectAt(calls, QStringLiteral("01.02.0030"), 14000, LineY(17), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("10.0"), 11200, LineY(17), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("Fundationsschicht:"), 2000, LineY(18));
    ExpectAt(calls, QStringLiteral("FS"), 8800, LineY(18), TextAlign::Center);
    ExpectAt(calls, QStringLiteral("01.02.0050"), 14000, LineY(18), TextAlign::Center);
    EXPECT_EQ(Find(calls, QStringLiteral("Binderschicht:")), nullptr);
}

TEST_F(CBauleistungsblattTest, RemarksBreakAlikeOnEveryPrinter)
{
    const QString word(60, u'W');
    const QString remark = QStringLiteral("Die Deckschicht wurde in zwei Abschnitten bei Nacht eingebaut, weil der "
                                          "Verkehr tagsüber nicht umgeleitet werden konnte; die Nähte sind "
                                          "nachverdichtet.\r\n\r\nSiehe ")
                           + word + QStringLiteral(" Ende");
    Sql(QStringLiteral("UPDATE Bauleistung SET Bemerkungen = '%1'").arg(remark));

    // The expected lines are the same at 300 and 1200 dpi, so the line breaks do not depend on the
    // printer's resolution.
    const QStringList at300 = Remarks(Page(1, 300));
    const QStringList at1200 = Remarks(Page(1, 1200));
    EXPECT_EQ(at300, at1200);
    // The empty line from the doubled CRLF draws no text and so is missing from this list. The
    // 60-character word is split after 49 characters, and its last piece keeps " Ende" with it.
    EXPECT_EQ(at300, (QStringList{QString::fromUtf8("Die Deckschicht wurde in zwei Abschnitten bei Nacht "
                                                    "eingebaut, weil der Verkehr tagsüber nicht"),
                                  QString::fromUtf8("umgeleitet werden konnte; die Nähte sind nachverdichtet."),
                                  QStringLiteral("Siehe"), word.left(49), word.mid(49) + QStringLiteral(" Ende")}));
    ReportFont font;
    // -360 is the plain-text height of 10 times 36. Advance times 360 gives the line's width in
    // layout units, which must fit kBemerkungBreite with a tolerance of half a unit.
    font.height = -360;
    const ReportFontMetrics& metrics = ReportFontMetrics::For(font);
    for (const QString& line : at300)
        EXPECT_LE(metrics.Advance(line) * 360, CBauleistungsblatt::kBemerkungBreite + 0.5) << line.toStdString();

    // Each line 6 mm below the one before, the empty remark line kept.
    const std::vector<RecordedCall> calls = Page(1, 300);
    const RecordedCall* first = Find(calls, at300[0]);
    const RecordedCall* second = Find(calls, at300[1]);
    const RecordedCall* third = Find(calls, at300[2]);
    ASSERT_TRUE(first && second && third);
    // At 300 dpi a 6 mm line step is 600 × 300 / 2540 ≈ 70.9 device pixels; a tolerance of 1
    // allows for rounding.
    EXPECT_NEAR(second->y - first->y, 600 * 300 / 2540.0, 1);
    // The kept empty line doubles the step to about 141.7 pixels.
    EXPECT_NEAR(third->y - second->y, 2 * 600 * 300 / 2540.0, 1);
}

TEST_F(CBauleistungsblattTest, ALongWordIsBrokenNotCut)
{
    const QString word(60, u'W');
    // Leading spaces are dropped, and the long word comes back as pieces that join to the whole
    // word, with nothing lost.
    const QStringList pieces = CBauleistungsblatt::WrapBemerkung(QStringLiteral("  kurz ") + word);
    ASSERT_GE(pieces.size(), 3);
    EXPECT_EQ(pieces[0], QStringLiteral("kurz"));
    EXPECT_EQ(pieces.mid(1).join(QString()), word);
    // An empty remark still yields one empty line.
    EXPECT_EQ(CBauleistungsblatt::WrapBemerkung(QString()), QStringList{QString()});
    EXPECT_EQ(CBauleistungsblatt::WrapBemerkung(QStringLiteral(" kurz ")), QStringList{QStringLiteral("kurz")});
}

TEST_F(CBauleistungsblattTest, LinesBeyondThePageGoOnTheNext)
{
    Db().ClearObjekte();
    for (int i = 1; i <= 60; ++i) {
        CBLObjekt objekt;
        objekt.Name = QStringLiteral("Objekt %1").arg(i);
        objekt.Station_Anfang = 2.0f + i * 0.01f;
        objekt.Station_Ende = objekt.Station_Anfang + 0.005f;
        Db().AppendObjekt(objekt);
    }
    CBauleistungsblatt blatt;
    ASSERT_TRUE(blatt.Read(Db(), ReportFixture::kBauleistung));
    EXPECT_EQ(CBauleistungsblatt::LinesPerPage(kA4), 46);
    EXPECT_EQ(blatt.GetPageCount(kA4), 2);

    const std::vector<RecordedCall> page1 = Page(1);
    const std::vector<RecordedCall> page2 = Page(2);
    // Objects 1 to 26 fill lines 20 to 45 of the first page.
    ExpectAt(page1, QStringLiteral("Objekt 26"), 2000, LineY(45));
    EXPECT_EQ(Find(page1, QStringLiteral("Objekt 27")), nullptr);
    ExpectAt(page2, QStringLiteral("Objekt 27"), 2000, LineY(0));
    ExpectAt(page2, QStringLiteral("Objekt 60"), 2000, LineY(33));
    ExpectAt(page2, QStringLiteral("Bemerkungen:"), 2000, LineY(35));
    EXPECT_EQ(Find(page1, QStringLiteral("Bemerkungen:")), nullptr);
    // Asking for a page after the last one prints nothing.
    EXPECT_TRUE(Page(3).empty());
}

TEST_F(CBauleistungsblattTest, NoWorkItemNoPage)
{
    CBauleistungsblatt blatt;
    // An unknown id such as 42 makes Read fail, and the sheet then reports no pages; -1 also
    // fails.
    EXPECT_FALSE(blatt.Read(Db(), 42));
    EXPECT_EQ(blatt.GetPageCount(kA4), 0);
    EXPECT_FALSE(blatt.Read(Db(), -1));
}
