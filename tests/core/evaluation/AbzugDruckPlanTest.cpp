/*
 * Checks AbzugDruckPlan, which lays blocks of deduction and compensation rows out on report sheets
 * from sheet 2 on, splitting a block across sheets where its rows do not fit. ExpectSound checks
 * the invariants any plan must keep. The fixed cases pin exact break rows and line positions, and
 * a seeded random run feeds many block mixes through ExpectSound. Sections compare as aggregates
 * of block, first row, last row, starting line, continuation flag and end flag.
 */
#include "core/evaluation/AbzugDruckPlan.h"

#include "core/evaluation/AbzugSlots.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Art = AbzugDruckBlock::Art;

AbzugDruckBlock Abzug(int slot, int rows)
{
    return {Art::Abzug, slot, rows};
}

AbzugDruckBlock Ausgleich(int slot, int rows)
{
    return {Art::Ausgleich, slot, rows};
}

// Lines a section takes on its sheet, as the report draws it.
int SectionLines(const AbzugDruckBlock& block, const AbzugDruckAbschnitt& s)
{
    // A deduction section that continues a block from an earlier sheet takes one more line;
    // compensation sections never do.
    const int carry = block.art == Art::Abzug && s.fortsetzung ? 1 : 0;
    return AbzugDruckPlan::kKopfZeilen + carry + (s.bis - s.von + 1) + AbzugDruckPlan::EndZeilen(block);
}

// Every row of every block once and in order, sections in line order within
// the 49 lines of their sheet, and no empty following sheet.
void ExpectSound(const AbzugDruckPlan& plan)
{
    // next[b] is the row that block b must start with in its next section; all begin at 1.
    std::vector<int> next(plan.GetBloecke().size(), 1);
    int lastBlock = 0;
    for (int sheet = 2; sheet <= plan.GetSheetCount(); ++sheet) {
        const std::vector<AbzugDruckAbschnitt>& sections = plan.GetAbschnitte(sheet);
        ASSERT_FALSE(sections.empty()) << "sheet " << sheet;
        int line = 0;
        for (const AbzugDruckAbschnitt& s : sections) {
            const AbzugDruckBlock& block = plan.GetBloecke()[static_cast<size_t>(s.block)];
            // Blocks never go back: a section's block is at least that of every section before it,
            // across sheets too.
            ASSERT_GE(s.block, lastBlock);
            lastBlock = s.block;
            EXPECT_EQ(s.von, next[static_cast<size_t>(s.block)]) << "sheet " << sheet;
            EXPECT_LE(s.von, s.bis);
            EXPECT_EQ(s.fortsetzung, s.von > 1);
            EXPECT_EQ(s.ende, s.bis == block.zeilen);
            // Each section starts at or after the line where the one before ended, and ends within
            // kZeilenProBlatt.
            EXPECT_GE(s.zeile, line);
            line = s.zeile + SectionLines(block, s);
            EXPECT_LE(line, AbzugDruckPlan::kZeilenProBlatt) << "sheet " << sheet;
            next[static_cast<size_t>(s.block)] = s.bis + 1;
        }
    }
    for (size_t b = 0; b < plan.GetBloecke().size(); ++b)
        EXPECT_EQ(next[b], plan.GetBloecke()[b].zeilen + 1) << "block " << b;
    // Sheet 1 and any sheet past the count carry no sections.
    EXPECT_TRUE(plan.GetAbschnitte(plan.GetSheetCount() + 1).empty());
    EXPECT_TRUE(plan.GetAbschnitte(1).empty());
}

} // namespace

TEST(AbzugDruckPlan, FortyFiveRowsBreakAfterRowThirtyNine)
{
    const AbzugDruckPlan plan({Abzug(kSlotBS, 45)});
    ASSERT_EQ(plan.GetSheetCount(), 3);
    EXPECT_EQ(plan.GetAbschnitte(2), (std::vector<AbzugDruckAbschnitt>{{0, 1, 39, 0, false, false}}));
    EXPECT_EQ(plan.GetAbschnitte(3), (std::vector<AbzugDruckAbschnitt>{{0, 40, 45, 0, true, true}}));
    ExpectSound(plan);
}

TEST(AbzugDruckPlan, ThirtyRowsFitOnSheetTwo)
{
    const AbzugDruckPlan plan({Abzug(kSlotDS, 30)});
    EXPECT_EQ(plan.GetSheetCount(), 2);
    EXPECT_EQ(plan.GetAbschnitte(2), (std::vector<AbzugDruckAbschnitt>{{0, 1, 30, 0, false, true}}));
}

TEST(AbzugDruckPlan, NoBlocksGiveSheetOneAlone)
{
    EXPECT_EQ(AbzugDruckPlan().GetSheetCount(), 1);
    EXPECT_EQ(AbzugDruckPlan({Abzug(kSlotTS, 0)}).GetSheetCount(), 1);
}

TEST(AbzugDruckPlan, HundredRowsArePrintedOnceEach)
{
    const AbzugDruckPlan plan({Abzug(kSlotBS, 100)});
    EXPECT_EQ(plan.GetSheetCount(), 4);
    // Sheet 3 holds rows 40 to 77, that is 38 rows, one fewer than sheet 2's 39, because the
    // continued section takes the extra line.
    EXPECT_EQ(plan.GetAbschnitte(3).front().von, 40);
    EXPECT_EQ(plan.GetAbschnitte(3).front().bis, 77);
    EXPECT_EQ(plan.GetAbschnitte(4).front().von, 78);
    ExpectSound(plan);
}

TEST(AbzugDruckPlan, ABlockGoesOnTheSameSheetOnlyWithRoomForItsHeadsAndRows)
{
    // 33 compensation rows leave 49 - 6 - 33 - 1 = 9 lines: too few to begin
    // another compensation block (more than 9 needed), so it starts sheet 3
    // with its first row.
    const AbzugDruckPlan nine({Ausgleich(kSlotTS, 33), Ausgleich(kSlotBS, 1)});
    EXPECT_EQ(nine.GetSheetCount(), 3);
    EXPECT_EQ(nine.GetAbschnitte(3), (std::vector<AbzugDruckAbschnitt>{{1, 1, 1, 0, false, true}}));
    // With 32 rows 10 lines are left: the one-row block follows on sheet 2.
    const AbzugDruckPlan ten({Ausgleich(kSlotTS, 32), Ausgleich(kSlotBS, 1)});
    EXPECT_EQ(ten.GetSheetCount(), 2);
    EXPECT_EQ(ten.GetAbschnitte(2).back(), (AbzugDruckAbschnitt{1, 1, 1, 39, false, true}));
    // A deduction block after another on the same sheet begins at row 1.
    const AbzugDruckPlan two({Abzug(kSlotTS, 10), Abzug(kSlotBS, 20)});
    EXPECT_EQ(two.GetAbschnitte(2),
              (std::vector<AbzugDruckAbschnitt>{{0, 1, 10, 0, false, true}, {1, 1, 20, 18, false, true}}));
    ExpectSound(nine);
    ExpectSound(ten);
    ExpectSound(two);
}

TEST(AbzugDruckPlan, RandomBlocksPrintEveryRowOnce)
{
    // A fixed seed makes every trial repeat identically.
    std::mt19937 random(20240615);
    std::uniform_int_distribution<int> rows(0, 150);
    std::uniform_int_distribution<int> count(0, 9);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<AbzugDruckBlock> blocks;
        const int n = count(random);
        for (int b = 0; b < n; ++b)
            blocks.push_back({b < 3 ? Art::Ausgleich : Art::Abzug, b % kAbzugSlots, rows(random)});
        // Blocks drawn with 0 rows are dropped, so each planned block has 1 to 150 rows.
        std::erase_if(blocks, [](const AbzugDruckBlock& b) { return b.zeilen == 0; });
        SCOPED_TRACE(trial);
        ExpectSound(AbzugDruckPlan(blocks));
    }
}
