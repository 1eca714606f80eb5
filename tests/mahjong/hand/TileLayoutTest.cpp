// The tile layout reader on small fixture sections (one table of cases: what a section yields
// and what is refused), its walk and draw orders, the sprite factory on the shipped layout
// files of both view models, and the shipped layouts' four seats kept apart on the table.
#include "mahjong/hand/MJHandTestEnv.h"

#include "mahjong/hand/MahjongTilesRows.h"

#include <cmath>
#include <functional>
#include <sstream>

namespace mjhand_test {
namespace {

// A section "[row]" with the given lines.
std::string Section(const std::string& lines) { return "[row]\n" + lines; }

// A section body without its tilesTypeNum line, so each case puts its own count line in front, and
// the first case uses the lack of one. The numbers are offset (2, 3), step (10, 0), ratio 0.5 and
// face offset (0, -4), then for the face skew (1, 2), scale (0.5, 0.25) and rotation 30. The walk
// tests below compute their expected points from these values, so changing one here changes them
// too.
const char* const kKind1 =
    "tilesType_1 = 1,{2,3}\n"
    "tilesInfo_1 = {10,0},0.5,{0,-4},mj_lie_self.png\n"
    "tilesInfo_1_word = {1,2},{0.5,0.25},30,mj_cardnum_mahjong_%d.png\n";

struct ReaderCase {
    const char* name;
    std::string text;
    // Expected getMaxTileNum(), which is 0 when the count line is missing or refused. It also
    // serves as the first position past the row in the shared probes.
    int maxTileNum;
    // Its size doubles as the index of the first entry that must not exist.
    std::vector<int> kinds;  // of the accepted entries, in entry-index order
    // Extra checks for one case, run after the shared ones; nullptr means there are none.
    std::function<void(MahjongTilesBase&)> check;
};

// Each case writes its section to a fixture file, builds a row from it, compares the position
// count and the kinds of the kept entries, and then probes just outside every bound. A refused
// count line leaves 0 positions, while a refused entry line costs only that entry, so the two show
// up in different fields of the case.
TEST_F(MJHandTest, LayoutReaderTakesAndRefusesSections) {
    const std::vector<ReaderCase> cases = {
        {"no tilesTypeNum: an empty row", Section(kKind1), 0, {},
         [](MahjongTilesBase& row) {
             // A row without entries must still answer queries: a null sprite here, and the point
             // (0, 0) below.
             EXPECT_FALSE(row.getTileBg(0, 0, 0));
             EXPECT_EQ(row.getTileBgPosOnly(0, 0, 0), engine::Point());
         }},
        {"count 0", Section(std::string("tilesTypeNum = 0,14,0,0\n") + kKind1), 0, {}, nullptr},
        {"kind 2 with 1..7 in 14 positions: 1..7 then 7..1",
         Section("tilesTypeNum = 1,14,0,0\ntilesType_1 = 2,{0,0}\ntilesInfo_1 = {1,7},{46,0},{0,4},mj_out_self_%d.png\n"
                 "tilesInfo_1_word = {8,0},{-2,0},{0.5,0.5},0,mj_cardnum_mahjong_%d.png\n"),
         14, {2},
         [](MahjongTilesBase& row) {
             // The third number of the count line is 0 in this section, so the 2 can only have
             // come from the entry's kind.
             EXPECT_EQ(row.m_iKindFlag, 2) << "a kind 2 line makes the row a perspective row";
             // The cast depends on the section's single entry being of kind 2, the kind whose info
             // type holds one background name per position.
             const auto* info = static_cast<const MahjongTilesDiffBgWithWordInfo*>(row.GetEntry(0));
             std::string names;
             // "mj_out_self_" is 12 characters long, so the character at index 12 is the frame's
             // digit.
             for (const std::string& n : info->m_vcBgName) names += n.substr(12, 1);
             EXPECT_EQ(names, "12345677654321");
             EXPECT_FALSE(row.getTileBg(0, 0, 0)->isFlipX());
             // Position 7 is the first of the second half. It reuses frame 7 from position 6, and
             // the flip is what tells the two apart.
             EXPECT_TRUE(row.getTileBg(7, 0, 0)->isFlipX()) << "the second half is mirrored";
             // The arguments are position 3 and then tile number 12; the tile number fills the %d
             // of the face format.
             EXPECT_EQ(FrameOf(row.getTileWord(3, 12, 0, 0)), "mj_cardnum_mahjong_12.png");
         }},
        {"kind 2 with 1..7 in 12 positions: dropped",
         Section("tilesTypeNum = 1,12,0,0\ntilesType_1 = 2,{0,0}\ntilesInfo_1 = {1,7},{46,0},{0,4},mj_out_self_%d.png\n"), 12, {},
         nullptr},
        {"kind 3 with 7..1 in 14 positions: counted down",
         Section("tilesTypeNum = 1,14,0,0\ntilesType_1 = 3,{0,0}\ntilesInfo_1 = {7,1},{46,0},mj_out_self_%d.png\n"), 14, {3},
         [](MahjongTilesBase& row) {
             // Counting down gives frame 7 - position: 7 at position 0 and 1 at position 6.
             EXPECT_EQ(FrameOf(row.getTileBg(0, 0, 0)), "mj_out_self_7.png");
             EXPECT_EQ(FrameOf(row.getTileBg(6, 0, 0)), "mj_out_self_1.png");
             EXPECT_FALSE(row.getTileWord(0, 1, 0, 0)) << "kind 3 has no face";
         }},
        {"count 3 with a short second line: entries 0 and 1",
         Section("tilesTypeNum = 3,14,0,0\ntilesType_1 = 0,{0,0}\ntilesInfo_1 = {10,0},1,mj_lie_self_back.png\n"
                 "tilesType_2 = 0,{0,0}\ntilesInfo_2 = {10,0},1\n"
                 "tilesType_3 = 1,{2,3}\ntilesInfo_3 = {10,0},0.5,{0,-4},mj_lie_self.png\n"
                 "tilesInfo_3_word = {1,2},{0.5,0.25},30,mj_cardnum_mahjong_%d.png\n"),
         14, {0, 1}, nullptr},
        {"a type line that fills only the kind keeps the offset before it",
         Section("tilesTypeNum = 2,14,0,0\ntilesType_1 = 0,{5,6}\ntilesInfo_1 = {10,0},1,mj_lie_self_back.png\n"
                 "tilesType_2 = 0,xxxxx\ntilesInfo_2 = {10,0},1,mj_lie_self.png\n"),
         14, {0, 0},
         [](MahjongTilesBase& row) { EXPECT_EQ(row.GetEntry(1)->m_ptOffset, engine::Point(5, 6)); }},
        {"more than 20 positions: refused", Section(std::string("tilesTypeNum = 1,21,0,0\n") + kKind1), 0, {}, nullptr},
        {"20 positions: taken", Section(std::string("tilesTypeNum = 1,20,0,0\n") + kKind1), 20, {1},
         [](MahjongTilesBase& row) {
             // Index 19 is the last gap slot of the longest row that is accepted, so this checks
             // that the gap storage reaches as far as the positions do.
             row.setSubInterval(19, 0.5f);
             EXPECT_EQ(row.GetSubInterval(19), 0.5f);
             EXPECT_TRUE(row.getTileBg(19, 0, 0));
         }},
        {"kind 2 in a row of 2 positions: refused",
         Section("tilesTypeNum = 1,2,0,0\ntilesType_1 = 2,{0,0}\ntilesInfo_1 = {1,1},{46,0},{0,4},mj_out_self_%d.png\n"
                 "tilesInfo_1_word = {8,0},{-2,0},{0.5,0.5},0,mj_cardnum_mahjong_%d.png\n"),
         2, {}, nullptr},
        {"kind 3 in a row of 2 positions: refused",
         Section("tilesTypeNum = 1,2,0,0\ntilesType_1 = 3,{0,0}\ntilesInfo_1 = {4,4},{46,0},mj_out_self_%d.png\n"), 2, {}, nullptr},
        {"kind flag 2 in a row of 2 positions: stacked tiles are not spread",
         Section(std::string("tilesTypeNum = 1,2,2,0\n") + kKind1), 2, {1},
         [](MahjongTilesBase& row) {
             // A spread other than zero is needed for the check to mean anything. The spread falls
             // from the edge to the middle, and with 2 positions both are edges, so there is no
             // distance between edge and middle to divide by.
             row.m_ptStackSpread = engine::Point(-7, -2);
             const engine::Point at = row.getTileBgPosOnly(1, 0, 1);
             // Only finiteness is checked, since a NaN or infinite coordinate would carry into
             // every position computed from it.
             EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
         }},
        {"a number that is no finite number refuses its line",
         Section("tilesTypeNum = 2,14,0,0\ntilesType_1 = 0,{0,0}\ntilesInfo_1 = {nan,0},1,mj_lie_self_back.png\n"
                 "tilesType_2 = 0,{0,0}\ntilesInfo_2 = {10,0},inf,mj_lie_self_back.png\n"),
         14, {}, nullptr},
        {"a ratio that compounds past any place refuses its line",
         Section("tilesTypeNum = 2,20,0,0\ntilesType_1 = 0,{0,0}\ntilesInfo_1 = {10,0},1000,mj_lie_self_back.png\n"
                 "tilesType_2 = 0,{0,0}\ntilesInfo_2 = {10,0},0.9,mj_lie_self_back.png\n"),
         20, {0},
         [](MahjongTilesBase& row) {
             // Both lines are of kind 0, so the kinds list alone cannot tell which one was kept;
             // the ratio can. Compounded over 20 positions, 1000 passes the largest float by the
             // 13th power (1e39), while 0.9 only shrinks to about 0.14.
             const auto* info = static_cast<const MahjongTilesSameBgInfo*>(row.GetEntry(0));
             EXPECT_FLOAT_EQ(info->m_fRatio, 0.9f);
         }},
        {"a face format that is no single %d gives no faces",
         Section("tilesTypeNum = 1,14,0,0\ntilesType_1 = 1,{0,0}\ntilesInfo_1 = {10,0},1,{0,0},mj_lie_self.png\n"
                 "tilesInfo_1_word = {0,0},{1,1},0,%s%n_%d.png\n"),
         14, {1},
         [](MahjongTilesBase& row) {
             // Only the face is lost: the entry stays in the row and still yields its background.
             // A format with %s and %n would make a printf-style call read arguments that were not
             // passed.
             EXPECT_TRUE(row.getTileBg(0, 0, 0));
             EXPECT_FALSE(row.getTileWord(0, 5, 0, 0));
         }},
        {"an unknown kind adds nothing",
         Section("tilesTypeNum = 1,14,0,0\ntilesType_1 = 7,{0,0}\ntilesInfo_1 = {10,0},1,mj_lie_self.png\n"), 14, {}, nullptr},
    };
    // Numbers the fixture files, so that each case reads its own reader_N.conf.
    int n = 0;
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        MahjongTilesBase row(Fixture("reader_" + std::to_string(n++) + ".conf", c.text).c_str(), "row");
        EXPECT_EQ(row.getMaxTileNum(), c.maxTileNum);
        std::vector<int> kinds;
        for (int e = 0; e < row.GetEntryCount(); ++e) kinds.push_back(row.GetEntry(e)->m_iKind);
        EXPECT_EQ(kinds, c.kinds);
        // These four probes hold for every case, whatever its section yields, because they step
        // one past each limit: position, layer, entry and row end. For a row of 0 positions the
        // last one asks for position 0.
        EXPECT_FALSE(row.getTileBg(-1, 0, 0));
        EXPECT_FALSE(row.getTileBg(0, 0, 2)) << "layers are 0 and 1";
        EXPECT_FALSE(row.getTileBg(0, c.kinds.size(), 0)) << "no such entry";
        EXPECT_FALSE(row.getTileBg(c.maxTileNum, 0, 0));
        // An empty std::function converts to false, so cases with nullptr stop after the shared
        // checks.
        if (c.check) c.check(row);
    }
}

// At position p the scale is 0.5 to the power p. The walk adds each step at the scale of the
// position it leaves, and then the entry's offset at the scale of the position it reaches.
TEST_F(MJHandTest, WalkScalesEachStepAndGapsCountAtFullSize) {
    MahjongTilesBase row(Fixture("walk.conf", Section(std::string("tilesTypeNum = 1,14,0,0\n") + kKind1)).c_str(), "row");
    // Offset (2, 3) times the scale; step (10, 0); ratio 0.5.
    EXPECT_EQ(row.getTileBgPosOnly(0, 0, 0), engine::Point(2, 3)) << "position 0 lies at the offset";
    EXPECT_EQ(row.getTileBgPosOnly(1, 0, 0), engine::Point(10 + 1, 1.5f)) << "one step, then the offset at ratio 0.5";
    // Steps of 10 and 5 make 15, and the offset at scale 0.25 is (0.5, 0.75), which gives (15.5,
    // 0.75).
    EXPECT_EQ(row.getTileBgPosOnly(2, 0, 0), engine::Point(10 + 5 + 0.5f, 0.75f));
    row.setSubInterval(2, 0.5f);
    // The gap of 0.5 adds half of the unscaled step, 5, and not half of the shrunken step, 2.5, so
    // x goes from 15.5 to 20.5.
    EXPECT_EQ(row.getTileBgPosOnly(2, 0, 0), engine::Point(10 + 5 + 5 + 0.5f, 0.75f)) << "a gap counts at full size";
    // Face: face offset (0, -4) and offset (2, 3), both times the scale; face scale times it.
    engine::RefPtr<engine::Sprite> face = row.getTileWord(1, 7, 0, 0);
    // The checks below dereference the sprite, so a null one has to end the test here.
    ASSERT_TRUE(face);
    // At scale 0.5 the face offset is (0, -2) and the entry's offset (1, 1.5), so the face lies at
    // (11, -0.5). The gap stored at 2 comes after position 1 and does not move it.
    EXPECT_EQ(face->getPosition(), engine::Point(10 + 1, -2 + 1.5f));
    EXPECT_FLOAT_EQ(face->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(face->getScaleY(), 0.125f);
    // Rotation and skew are taken as written in the section; unlike the offsets and face scales
    // they do not shrink with the position.
    EXPECT_FLOAT_EQ(face->getRotation(), 30);
    EXPECT_FLOAT_EQ(face->getSkewX(), 1);
    EXPECT_FLOAT_EQ(face->getSkewY(), 2);
    // Draw orders: 2 (14 - position), +3 x 14 on layer 1, faces one above.
    EXPECT_EQ(row.getTileBg(0, 0, 0)->getZOrder(), 28);
    // 2 x (14 - 13) = 2, and layer 1 adds 42, so even the lowest tile of layer 1 (44) lies above
    // the highest of layer 0 (28). Backgrounds get even orders, which leaves the odd one above
    // each for its face.
    EXPECT_EQ(row.getTileBg(13, 0, 0)->getZOrder(), 2);
    EXPECT_EQ(row.getTileBg(13, 0, 1)->getZOrder(), 2 + 42);
    EXPECT_EQ(face->getZOrder(), 27);
}

// The fourth number of the count line is 1, which makes the row walk from its last position to its
// first. Gaps are given by position but stored by walk index, 14 - position: position 13 is stored
// at 1, and position 0 would need slot 14, which does not exist.
TEST_F(MJHandTest, ReversedRowStoresTheDrawnTileGapBeforeWalkPositionOne) {
    MahjongTilesBase row(Fixture("reverse.conf", Section(std::string("tilesTypeNum = 1,14,0,1\n") + kKind1)).c_str(), "row");
    row.setSubInterval(13, 0.4f);
    EXPECT_EQ(row.GetSubInterval(1), 0.4f);
    // The gap must be found under the walk index only; a copy left at 13 would open a second gap
    // near the far end of the walk.
    EXPECT_EQ(row.GetSubInterval(13), 0.0f);
    row.setSubInterval(0, 0.9f);  // maps to 14: outside the row
    EXPECT_EQ(row.GetSubInterval(0), 0.0f);
    // Position 13 is walked first and lies at the offset; position 12 one step plus the gap.
    EXPECT_EQ(row.getTileBgPosOnly(13, 0, 0), engine::Point(2, 3));
    // One step with its gap is 10 x (1 + 0.4) = 14, and the offset at ratio 0.5 adds (1, 1.5),
    // which gives (15, 1.5).
    EXPECT_EQ(row.getTileBgPosOnly(12, 0, 0), engine::Point(10 * 1.4f + 1, 1.5f));
    EXPECT_EQ(row.getTileBg(13, 0, 0)->getZOrder(), 28) << "the first walked position is drawn on top";
    // Walk index 1 lies after 0, so the stored gap is cleared.
    row.resetSubIntervalAfterIndex(0);
    EXPECT_EQ(row.GetSubInterval(1), 0.0f);
}

// The weight e of a position counts from the nearer end: 1 at positions 0 and 13, 7 at positions 6
// and 7. It drives the spread of layer 1, the skew of the faces and the draw order.
TEST_F(MJHandTest, PerspectiveRowSpreadsStackedTilesAndSkewsFacesToTheEdges) {
    MahjongTilesBase row(
        Fixture("perspective.conf",
                Section("tilesTypeNum = 1,14,0,0\ntilesType_1 = 2,{0,0}\ntilesInfo_1 = {1,7},{46,0},{0,4},mj_out_self_%d.png\n"
                        "tilesInfo_1_word = {8,0},{-2,0},{0.5,0.5},0,mj_cardnum_mahjong_%d.png\n"))
            .c_str(),
        "row");
    // The spread and the layer offset are set on the row directly, since this section does not
    // give them. They must be in place before positions are asked for.
    row.m_ptStackSpread = engine::Point(-7, -2);
    row.m_ptLayerOffset = engine::Point(0, 28);
    // Edge weights e: 1 at both ends, 7 at the middle; M = 7, h = 7.5.
    EXPECT_EQ(row.getTileBgPosOnly(0, 0, 1), engine::Point(-7, 28 - 2)) << "the edge tile is spread fully";
    // 13 steps of 46 make 598. The x part of the spread changes sign on the second half, so 7 is
    // added and x is 605, while the y part stays -2 on both halves.
    EXPECT_EQ(row.getTileBgPosOnly(13, 0, 1), engine::Point(13 * 46 + 7, 28 - 2)) << "mirrored on the second half";
    EXPECT_EQ(row.getTileBgPosOnly(6, 0, 1), engine::Point(6 * 46, 28)) << "the middle is not spread";
    engine::RefPtr<engine::Sprite> edge = row.getTileWord(0, 1, 0, 0);
    engine::RefPtr<engine::Sprite> middle = row.getTileWord(7, 1, 0, 0);
    engine::RefPtr<engine::Sprite> last = row.getTileWord(13, 1, 0, 0);
    // The section's skew of 8 applies in full at the left end, vanishes at the middle and turns to
    // -8 at the right end, so the faces lean symmetrically.
    EXPECT_FLOAT_EQ(edge->getSkewX(), 8);
    EXPECT_FLOAT_EQ(middle->getSkewX(), 0);
    EXPECT_FLOAT_EQ(last->getSkewX(), -8);
    // Both offsets add up: (0, 4) from the background line and (-2, 0) from the face line. At
    // layer 0 neither the spread nor the layer offset takes part.
    EXPECT_EQ(edge->getPosition(), engine::Point(-2, 4));
    // The order is 2e: 2 at an edge and 14 in the middle, instead of falling along the walk as in
    // a plain row.
    EXPECT_EQ(row.getTileBg(0, 0, 0)->getZOrder(), 2);
    EXPECT_EQ(row.getTileBg(6, 0, 0)->getZOrder(), 14) << "the middle lies above the edges";
}

// --- the factory on the shipped files --------------------------------------------------------

// Row, position and layer of a tile, read back from the factory's placement.
engine::Point RowPoint(int rowIndex, int position, int entry, int layer) {
    MahjongTilesBase* row = MJSpriteInterface::GetRow(rowIndex);
    const engine::Point at = row->getTileBgPosOnly(position, entry, layer);
    return engine::Point(at.x * row->m_ptScale.x + row->m_ptOrigin.x, at.y * row->m_ptScale.y + row->m_ptOrigin.y);
}

// Rows are numbered seat x 4 + slot, with slot 0 for standing tiles, 1 for lying ones and 2 and 3
// for the near and far discard rows. Both view models must map tile indices to rows, positions and
// layers in the same way; only the numbers in the layout files differ.
TEST_F(MJHandTest, FactoryPlacesDiscardsAndMeldsOnTheShippedRows) {
    for (int model : {0, 1}) {
        SCOPED_TRACE(model == 1 ? "2D" : "3D");
        Load(model);
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(seat);
            const int nearRow = seat * 4 + 2, farRow = seat * 4 + 3;
            ASSERT_EQ(MJSpriteInterface::GetRow(nearRow)->getMaxTileNum(), 14);
            struct Discard {
                int index, row, position, layer;
            };
            // Discards fill the near row, the far row, and then both again on layer 1, 14 tiles at
            // a time. Index 28 is therefore near position 0 on layer 1, and 42 is far position 0
            // on layer 1.
            for (const Discard& d : {Discard{0, nearRow, 0, 0}, Discard{13, nearRow, 13, 0}, Discard{14, farRow, 0, 0},
                                     Discard{28, nearRow, 0, 1}, Discard{42, farRow, 0, 1}}) {
                EXPECT_EQ(MJSpriteInterface::GetCardBgPosition(d.index, seat, MJ_TILE_SEND), RowPoint(d.row, d.position, 0, d.layer))
                    << "discard " << d.index;
            }
            EXPECT_EQ(MJSpriteInterface::getTileConf(14, seat, MJ_TILE_SEND), MJSpriteInterface::GetRow(farRow));
            const int lying = seat * 4 + 1;
            struct Meld {
                int index, position, layer;
            };
            // Each meld takes four indices but only three positions. Its fourth tile, index 3,
            // lies on layer 1 over the middle position 1, and index 4 starts the next meld at
            // position 3.
            for (const Meld& m : {Meld{0, 0, 0}, Meld{1, 1, 0}, Meld{2, 2, 0}, Meld{3, 1, 1}, Meld{4, 3, 0}}) {
                // RowPoint reads the same row object with whatever gaps it holds at that moment,
                // so the factory's answer is taken first.
                const engine::Point placed = MJSpriteInterface::GetCardBgPosition(m.index, seat, MJ_TILE_CPG);
                EXPECT_EQ(placed, RowPoint(lying, m.position, 1, m.layer)) << "meld index " << m.index;
            }
            engine::RefPtr<engine::Sprite> bg = MJSpriteInterface::CreateCardBg(3, seat, MJ_TILE_CPG);
            engine::RefPtr<engine::Sprite> face = MJSpriteInterface::CreateCardNum(9, 3, seat, MJ_TILE_CPG);
            ASSERT_TRUE(bg && face);
            EXPECT_GT(bg->getZOrder(), MJSpriteInterface::CreateCardBg(1, seat, MJ_TILE_CPG)->getZOrder())
                << "a gang's fourth tile lies above the meld";
            EXPECT_EQ(face->getZOrder(), bg->getZOrder() + 1);
            EXPECT_EQ(FrameOf(face), model == 1 ? "2dmj_cardnum_mahjong_9.png" : "mj_cardnum_mahjong_9.png");
            EXPECT_FALSE(MJSpriteInterface::CreateCardBg(0, seat, 6)) << "no kind 6";
        }
        EXPECT_FALSE(MJSpriteInterface::CreateCardBg(0, 4, 0)) << "no seat 4";
        // Face numbers start at 1 here, as in the frame names: 0 yields no sprite and 34 is the
        // last face.
        EXPECT_FALSE(MJSpriteInterface::CreateSelfHandNum(0));
        EXPECT_EQ(FrameOf(MJSpriteInterface::CreateSelfHandBg()), model == 1 ? "2dmj_card_me_stand_1.png" : "mj_cardbg_me.png");
        EXPECT_EQ(FrameOf(MJSpriteInterface::CreateSelfHandNum(34)),
                  model == 1 ? "2dmj_cardnum_mahjong_34.png" : "mj_cardnum_mahjong_34.png");
    }
}

// The fixture starts with model 0 loaded. Comparing the row pointer shows whether the rows were
// kept or built again, which equal contents would not show.
TEST_F(MJHandTest, FactoryKeepsItsModelUntilASwitchToAnother) {
    MahjongTilesBase* row = MJSpriteInterface::GetRow(4);
    MJSpriteInterface::LoadConf(1);
    EXPECT_EQ(MJSpriteInterface::GetViewModel(), 0) << "a second LoadConf keeps the first model";
    EXPECT_EQ(MJSpriteInterface::GetRow(4), row);
    MJSpriteInterface::SwitchMJCardViewModel(0);
    EXPECT_EQ(MJSpriteInterface::GetRow(4), row) << "a switch to the current model changes nothing";
    // A real switch replaces the rows, so the row is fetched again from here on and the old
    // pointer is no longer used.
    MJSpriteInterface::SwitchMJCardViewModel(1);
    EXPECT_EQ(MJSpriteInterface::GetViewModel(), 1);
    EXPECT_EQ(MJSpriteInterface::GetRow(4)->m_ptOrigin, engine::Point(78, 75));
    // After clearing, lookups must answer null or (0, 0) instead of reaching into rows that are
    // gone.
    MJSpriteInterface::ClearConf();
    EXPECT_FALSE(MJSpriteInterface::getTileConf(0, 1, 0));
    EXPECT_EQ(MJSpriteInterface::GetCardBgPosition(0, 1, 0), engine::Point()) << "no rows: (0, 0)";
    EXPECT_FALSE(MJSpriteInterface::CreateCardBg(0, 1, 0));
}

TEST_F(MJHandTest, TwoDimensionalRowsGetTheirCorrections) {
    Load(1);
    // Standing rows: the drawn tile's gap (left, right and top rows walk reversed: index 1).
    EXPECT_FLOAT_EQ(MJSpriteInterface::GetRow(0)->GetSubInterval(1), 0.35f);
    EXPECT_FLOAT_EQ(MJSpriteInterface::GetRow(4)->GetSubInterval(13), 0.2f);
    EXPECT_FLOAT_EQ(MJSpriteInterface::GetRow(8)->GetSubInterval(13), 0.35f);
    EXPECT_FLOAT_EQ(MJSpriteInterface::GetRow(12)->GetSubInterval(1), 0.25f);
    // Lying rows: stacked tiles straight up.
    struct Lying {
        int row;
        engine::Point offset;
    };
    for (const Lying& l : {Lying{5, {0, 26}}, Lying{1, {0, 11}}, Lying{9, {0, 11}}, Lying{13, {0, 13}}}) {
        EXPECT_EQ(MJSpriteInterface::GetRow(l.row)->m_ptLayerOffset, l.offset) << l.row;
        EXPECT_EQ(MJSpriteInterface::GetRow(l.row)->m_ptStackSpread, engine::Point()) << l.row;
    }
    // The side seats' melds are set apart by 0.3 in 2D, the others by 0.2.
    MJSpriteInterface::DoBeforGetCPG(0, MJ_TILE_CPG);
    // Position 3 is the first tile of the second meld. Row 1 walks reversed, so its gap is stored
    // at 14 - 3 = 11, whereas row 5 walks forward and has it at 3.
    EXPECT_FLOAT_EQ(MJSpriteInterface::GetRow(1)->GetSubInterval(14 - 3), 0.3f);
    MJSpriteInterface::DoBeforGetCPG(1, MJ_TILE_CPG);
    EXPECT_FLOAT_EQ(MJSpriteInterface::GetRow(5)->GetSubInterval(3), 0.2f);
    // Going back to 3D must bring back the values of the 3D files; a 2D correction that outlived
    // the switch would show in the gap or in the spread.
    Load(0);
    EXPECT_FLOAT_EQ(MJSpriteInterface::GetRow(4)->GetSubInterval(13), 0.17f) << "3D keeps the row's own gap";
    EXPECT_EQ(MJSpriteInterface::GetRow(5)->m_ptStackSpread, engine::Point(-7, -2));
}

// --- the shipped layouts on the table --------------------------------------------------------

struct Group {
    // Must begin with "seat N": the table test compares the first six characters to tell whether
    // two groups belong to the same seat, and looks for "discards" in the rest.
    std::string name;
    std::vector<engine::Rect> boxes;
};

// Bounding boxes of the tiles `indices` of a kind at a seat, laid in one pass.
Group Lay(const std::string& name, int seat, int kind, const std::vector<int>& indices) {
    Group group{name, {}};
    for (int index : indices) {
        engine::RefPtr<engine::Sprite> bg = MJSpriteInterface::CreateCardBg(index, seat, kind);
        EXPECT_TRUE(bg) << name << " index " << index;
        // EXPECT_TRUE does not end the function, so a missing sprite is left out here instead of
        // being dereferenced.
        if (bg) group.boxes.push_back(bg->boundingBox());
    }
    return group;
}

// The end is not included: Range(0, 14) gives the 14 indices 0 to 13.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
}

// The standing slots of n tiles in a dealt hand, and the lying-row indices of k melds.
std::vector<int> StandSlots(int n) {
    std::vector<int> out;
    // The tiles take the last n slots of the span, so the final one is at HandSpan(n) - 1 whatever
    // n is.
    for (int i = 0; i < n; ++i) out.push_back(MJ_SpriteCardManage::HandSpan(n) + i - n);
    return out;
}
// Lists every meld with its stacked fourth tile, the largest form it can take: k = 2 gives 0 to 7,
// and k = 0 gives nothing.
std::vector<int> MeldIndices(int k) {
    std::vector<int> out;
    for (int m = 0; m < k; ++m) {
        for (int j = 0; j < 4; ++j) out.push_back(4 * m + j);
    }
    return out;
}

// Returns a text instead of a bool, so a failed EXPECT_EQ against "" prints both boxes. It stops
// at the first overlapping pair, and groups without boxes do not clash.
std::string Clash(const Group& a, const Group& b) {
    for (const engine::Rect& ra : a.boxes) {
        for (const engine::Rect& rb : b.boxes) {
            if (!Overlap(ra, rb)) continue;
            std::ostringstream out;
            out << a.name << " (" << ra.origin.x << "," << ra.origin.y << " " << ra.size.width << "x" << ra.size.height << ") and "
                << b.name << " (" << rb.origin.x << "," << rb.origin.y << " " << rb.size.width << "x" << rb.size.height << ")";
            return out.str();
        }
    }
    return "";
}

TEST_F(MJHandTest, ShippedLayoutsKeepTheFourSeatsApartOnTheTable) {
    const engine::Rect table(0, 0, 1280, 720);
    for (int model : {0, 1}) {
        SCOPED_TRACE(model == 1 ? "2D" : "3D");
        Load(model);
        // Declared inside the model loop, so boxes of one view model are not compared with those
        // of the other.
        std::vector<Group> groups;  // every seat's discards, and its hands of each claim count
        for (int seat = 0; seat < 4; ++seat) {
            const std::string s = "seat " + std::to_string(seat) + " ";
            // 19 discards fill the near row and five places of the far one. This group is pushed
            // before the seat's other groups, and the pair loop below relies on that order.
            groups.push_back(Lay(s + "discards", seat, MJ_TILE_SEND, Range(0, 19)));
            for (int k = 0; k <= 4; ++k) {
                const Group melds = Lay(s + std::to_string(k) + " melds", seat, MJ_TILE_CPG, MeldIndices(k));
                // With k melds a seat holds 13 - 3k standing tiles, or one more after drawing: 2
                // or 1 for k = 4. Both hands are checked against the melds of the same k, as only
                // those are on the table together.
                for (int n : {14 - 3 * k, 13 - 3 * k}) {
                    const Group stand = Lay(s + std::to_string(n) + " standing", seat, MJ_TILE_STAND, StandSlots(n));
                    EXPECT_EQ(Clash(melds, stand), "");
                    // Only the hand with the drawn tile goes on to the comparison between seats.
                    if (n == 14 - 3 * k) groups.push_back(stand);
                }
                groups.push_back(melds);
            }
            groups.push_back(Lay(s + "laid down", seat, MJ_TILE_HU, Range(0, 14)));
            groups.push_back(Lay(s + "backs", seat, MJ_TILE_LIE_BACK, Range(0, 14)));
        }
        for (std::size_t i = 0; i < groups.size(); ++i) {
            for (const engine::Rect& box : groups[i].boxes) {
                // The limits are inclusive, so a box that touches the table's edge still passes.
                EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= table.getMaxX() && box.getMinY() >= 0 && box.getMaxY() <= table.getMaxY())
                    << groups[i].name << " leaves the table at " << box.origin.x << "," << box.origin.y;
            }
            const std::string seat = groups[i].name.substr(0, 6);
            // Only the first group of a pair is examined. That is enough because a seat's discards
            // come before its other groups and so are always the first in a pair of the same seat.
            const bool discards = groups[i].name.find("discards") != std::string::npos;
            // Starting at i + 1 visits each pair once and keeps a group from being compared with
            // itself.
            for (std::size_t j = i + 1; j < groups.size(); ++j) {
                // A seat's hands are the same tiles shown in different ways: only its discards
                // must stay apart from them.
                const bool sameSeat = groups[j].name.compare(0, 6, seat) == 0;
                if (sameSeat && !discards) continue;
                EXPECT_EQ(Clash(groups[i], groups[j]), "");
            }
        }
    }
}

}  // namespace
}  // namespace mjhand_test
