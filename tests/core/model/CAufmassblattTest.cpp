/*
 * Tests how a measurement sheet takes its settings from a work item. InitFromBauleistung copies
 * the item's id, range and device type, resets the sheet's own fields and sets the five series
 * values from the layers present. HasLayerOfPlace maps the five editor places to layers, and
 * ClearSeriesOfMissingLayers zeroes stored series that reach a layer the item lacks. Series names,
 * sheet order and date texts are checked as well; Masks reads MessType1..5 in order.
 */
#include "core/model/CAufmassblatt.h"

#include "core/model/CBauleistung.h"
#include "core/model/CGeraetetyp.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::array<int, 5> Masks(const CAufmassblatt& sheet)
{
    return {sheet.MessType1, sheet.MessType2, sheet.MessType3, sheet.MessType4, sheet.MessType5};
}

TEST(CAufmassblatt, InitFromBauleistungClearsTheMissingLayers)
{
    const struct
    {
        int16_t ds, bs, ts1, ts2, fs;
        std::array<int, 5> masks;
    } cases[] = {
        {5, 3, 1, 1, 1, {1, 3, 11, 15, 31}},
        {5, 3, 1, 0, 1, {1, 3, 0, 7, 23}},
        {5, 0, 1, 1, 1, {1, 0, 9, 13, 29}},
        {0, 3, 1, 1, 1, {0, 2, 10, 14, 30}},
        {5, 3, 0, 0, 0, {1, 3, 0, 0, 0}},
        {0, 0, 0, 0, 0, {0, 0, 0, 0, 0}},
    };
    // Each row gives the surface, binder, base 1, base 2 and foundation ids and the five expected
    // series values. Dropping base 2 turns 1, 3, 11, 15, 31 into 1, 3, 0, 7, 23, and dropping
    // every layer below the binder leaves 1, 3, 0, 0, 0.
    for (const auto& c : cases) {
        CBauleistung bl;
        bl.Bauleistung_ID = 8;
        bl.Deckschicht_ID = c.ds;
        bl.Binderschicht_ID = c.bs;
        bl.Tragschicht_ID = c.ts1;
        bl.Tragschicht2_ID = c.ts2;
        bl.Fundschicht_ID = c.fs;
        bl.Station_Anfang = 1.5f;
        bl.Station_Ende = 2.5f;
        bl.Geraetetyp_ID = 3;
        CAufmassblatt sheet;
        // Ort and PruefOK are set first to show that InitFromBauleistung resets them.
        sheet.Ort = QStringLiteral("x");
        sheet.PruefOK = true;
        sheet.InitFromBauleistung(bl);
        EXPECT_EQ(Masks(sheet), c.masks) << c.ds << c.bs << c.ts1 << c.ts2 << c.fs;
        EXPECT_EQ(sheet.Bauleistung_ID, 8);
        EXPECT_EQ(sheet.LfdNr, 1);
        EXPECT_EQ(sheet.Station_Ende, 2.5f);
        EXPECT_EQ(sheet.GeraeteTyp_ID, 3);
        EXPECT_TRUE(sheet.Ort.isEmpty());
        EXPECT_FALSE(sheet.PruefOK);
    }
}

TEST(CAufmassblatt, TheLayerOfEachPlaceIsTheEditorsLayout)
{
    CBauleistung bl;
    bl.Deckschicht_ID = 5;
    bl.Tragschicht_ID = 1;
    std::array<bool, 5> places{};
    // Places are indexed 0..4; with only the surface course and base 1 set, places 0 and 3 report
    // a layer.
    for (int i = 0; i < 5; ++i)
        places[static_cast<size_t>(i)] = CAufmassblatt::HasLayerOfPlace(bl, i);
    // Surface course, binder, base course 2, base course 1, foundation layer.
    EXPECT_EQ(places, (std::array<bool, 5>{true, false, false, true, false}));
}

TEST(CAufmassblatt, SeriesOfMissingLayersGoByWhatTheyMeasure)
{
    // Work item: surface course, binder, base course 1 (no base course 2,
    // no foundation layer).
    CBauleistung bl;
    bl.Deckschicht_ID = 5;
    bl.Binderschicht_ID = 3;
    bl.Tragschicht_ID = 1;
    struct Case
    {
        std::array<int, 5> stored;
        std::array<int, 5> shown;
    };
    const Case cases[] = {
        {{1, 3, 7, 0, 0}, {1, 3, 7, 0, 0}},     // imported: base course 1 in series 3
        {{1, 3, 11, 15, 31}, {1, 3, 0, 15, 0}}, // the standard layout
        {{1, 3, 0, 7, 0}, {1, 3, 0, 7, 0}},     // as the sheet editor makes it
        // Down to base course 2 or to the foundation layer: not shown; down
        // to base course 1 through base course 2: shown.
        {{9, 2, 12, 16, 4}, {0, 2, 12, 0, 4}},
    };
    for (const Case& c : cases) {
        CAufmassblatt sheet;
        for (int i = 0; i < 5; ++i)
            sheet.SetMessType(i, static_cast<uint8_t>(c.stored[static_cast<size_t>(i)]));
        sheet.ClearSeriesOfMissingLayers(bl);
        EXPECT_EQ(Masks(sheet), c.shown) << c.stored[2];
    }
}

TEST(CAufmassblatt, SeriesNames)
{
    CAufmassblatt sheet;
    sheet.MessType2 = 0;
    EXPECT_EQ(sheet.GetMessTypeName(0), QStringLiteral("DS"));
    EXPECT_EQ(sheet.GetMessTypeName(1), QString()) << "a series not measured has no name";
    // On a default sheet, series index 4 names all five layers; indexes outside 0..4 give an empty
    // string.
    EXPECT_EQ(sheet.GetMessTypeName(4), QStringLiteral("DS+BS+TS2+1+FS"));
    EXPECT_EQ(sheet.GetMessTypeName(5), QString());
    EXPECT_EQ(sheet.GetMessTypeName(-1), QString());
}

TEST(CAufmassblatt, SheetOrder)
{
    CAufmassblatt a;
    CAufmassblatt b;
    a.Aufmassblatt_ID = 5;
    b.Aufmassblatt_ID = 2;
    // Equal sheets are ordered by id, and a sheet comes before itself, so ComesBefore acts like
    // "less or equal" here.
    EXPECT_FALSE(a.ComesBefore(b)) << "equal sheets: the smaller id first";
    EXPECT_TRUE(b.ComesBefore(a));
    EXPECT_TRUE(a.ComesBefore(a));

    a.Teilleistung3 = QStringLiteral("Rampe");
    EXPECT_TRUE(a.ComesBefore(b)) << "a partial-work text comes first, whatever the ids";
    EXPECT_FALSE(b.ComesBefore(a));
    b.Teilleistung3 = QStringLiteral("Bucht");
    b.Teilleistung1 = QStringLiteral("x");
    // Once both sheets have Teilleistung3 and only b has Teilleistung1, a no longer comes first.
    EXPECT_FALSE(a.ComesBefore(b));

    b.Station_Ende = -1.0f;
    // Lowering b's end alone still leaves a behind b.
    EXPECT_FALSE(a.ComesBefore(b));
    a.Station_Anfang = -2.0f;
    EXPECT_TRUE(a.ComesBefore(b)) << "the start station decides first";
}

TEST(CAufmassblatt, DateTexts)
{
    CAufmassblatt sheet;
    CGeraetetyp device;
    // With no calibration date stored, the default text is given.
    EXPECT_EQ(sheet.GetLastKalText(device), QStringLiteral("01.01.2000"));
    sheet.LastKalDate = 1700000000; // 14.11.2023 in Berlin
    EXPECT_EQ(sheet.GetLastKalText(device), QStringLiteral("14.11.2023"));
    device.Lastcalib = QStringLiteral("März 2023");
    // A non-empty Lastcalib on the device is given in place of the sheet's own date.
    EXPECT_EQ(sheet.GetLastKalText(device), QStringLiteral("März 2023"));
    sheet.aufgestellt_am = 1700000000;
    EXPECT_EQ(sheet.GetAufgestelltText(), QStringLiteral("14.11.2023"));
}

} // namespace
