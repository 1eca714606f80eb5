/*
 * Checks how ZorvConf turns one configuration value into a list of ints, floats, points or sizes.
 * SetFileAndSection chooses the file and section first, and the later GetZorvConfInfo calls name
 * only a key, an output and its capacity. Elements that must stay untouched are preset to marker
 * values, so a write past the parsed values or the capacity shows up.
 */
#include "framework/store/ZorvConf.h"

#include "engine/ContentScale.h"
#include "StoreTestEnv.h"

#include <gtest/gtest.h>

namespace {

using namespace storetest;

class ZorvConfTest : public StoreTest {
protected:
    // The base set-up empties the configuration cache, so it runs before the file is written and
    // selected. The [other] section repeats the key ints to show that only the chosen section is
    // read.
    void SetUp() override {
        StoreTest::SetUp();
        name = dir / "lists.conf";
        writeFile(name,
                  "[lists]\n"
                  "ints = 1,2,3\n"
                  "floats = 0.5, -2,3e2\n"
                  "points = ccp(10,20)ccp(30,40) ccp(-5,6)\n"
                  "sizes = CCSize(100,50)CCSize(7,9)\n"
                  "bad_point = ccp(10)ccp(1,2)\n"
                  "[other]\n"
                  "ints = 9\n");
        ZorvConf::SetFileAndSection(name.c_str(), "lists", false);
    }
    std::string name;
};

TEST_F(ZorvConfTest, ListsFillAtMostTheOutputsCapacity) {
    int ints[4] = {-1, -1, -1, -1};
    EXPECT_EQ(ZorvConf::GetZorvConfInfo(ints, "ints", 2), CONF_OK);
    EXPECT_EQ(ints[0], 1);
    EXPECT_EQ(ints[1], 2);
    EXPECT_EQ(ints[2], -1) << "a list longer than the output is cut";
    EXPECT_EQ(ZorvConf::GetZorvConfInfo(ints, "ints", 4), CONF_OK);
    EXPECT_EQ(ints[2], 3);
    EXPECT_EQ(ints[3], -1);

    float floats[3] = {};
    ZorvConf::GetZorvConfInfo(floats, "floats", 3);
    EXPECT_FLOAT_EQ(floats[0], 0.5f);
    EXPECT_FLOAT_EQ(floats[1], -2.0f);
    EXPECT_FLOAT_EQ(floats[2], 300.0f);

    // The file has both ccp(..)ccp(..) and a blank between two points; either way the values
    // follow in order. The fourth element lies beyond the capacity of 3 and keeps its default.
    engine::Point points[4];
    ZorvConf::GetZorvConfInfo(points, "points", 3);
    EXPECT_EQ(points[0], engine::Point(10, 20));
    EXPECT_EQ(points[1], engine::Point(30, 40));
    EXPECT_EQ(points[2], engine::Point(-5, 6));
    EXPECT_EQ(points[3], engine::Point());
    engine::Point one(99, 99), guard(77, 77);
    engine::Point pair[2] = {one, guard};
    ZorvConf::GetZorvConfInfo(pair, "points");  // default capacity: one value
    EXPECT_EQ(pair[0], engine::Point(10, 20));
    EXPECT_EQ(pair[1], guard);
}

// The factor is set before the read: CCSize(7,9) at 2.0 becomes 3.5 by 4.5, so halves are kept and
// not rounded.
TEST_F(ZorvConfTest, SizesAreDividedByTheContentScaleFactor) {
    engine::setContentScaleFactor(2.0f);
    engine::Size sizes[2];
    ZorvConf::GetZorvConfInfo(sizes, "sizes", 2);
    EXPECT_EQ(sizes[0], engine::Size(50, 25));
    EXPECT_EQ(sizes[1], engine::Size(3.5f, 4.5f));
}

// For a missing key the number forms set the first element to 0 and leave the second at 5,
// whatever the capacity. Points and sizes keep what the caller put there, so preset defaults
// survive.
TEST_F(ZorvConfTest, MissingKeyWritesOneZeroOnlyForNumbers) {
    int ints[2] = {5, 5};
    float floats[2] = {5, 5};
    engine::Point point(5, 5);
    engine::Size size(5, 5);
    EXPECT_EQ(ZorvConf::GetZorvConfInfo(ints, "missing", 2), CONF_NO_VALUE);
    EXPECT_EQ(ZorvConf::GetZorvConfInfo(floats, "missing", 2), CONF_NO_VALUE);
    EXPECT_EQ(ZorvConf::GetZorvConfInfo(&point, "missing"), CONF_NO_VALUE);
    EXPECT_EQ(ZorvConf::GetZorvConfInfo(&size, "missing"), CONF_NO_VALUE);
    EXPECT_EQ(ints[0], 0);
    EXPECT_EQ(ints[1], 5);
    EXPECT_EQ(floats[0], 0);
    EXPECT_EQ(floats[1], 5);
    EXPECT_EQ(point, engine::Point(5, 5));
    EXPECT_EQ(size, engine::Size(5, 5));
}

// ccp(10) lacks its second number, and parsing stops there: the valid ccp(1,2) after it is not
// stored either.
TEST_F(ZorvConfTest, MalformedPointEndsTheRun) {
    engine::Point points[2] = {engine::Point(1, 1), engine::Point(1, 1)};
    ZorvConf::GetZorvConfInfo(points, "bad_point", 2);
    EXPECT_EQ(points[0], engine::Point(1, 1));
    EXPECT_EQ(points[1], engine::Point(1, 1));
}

// The second read still gives 1, the first of "1,2,3", because the file's contents are cached.
// Only after SetFileClose does the rewritten file give 8.
TEST_F(ZorvConfTest, SetFileCloseDropsTheFileFromTheCache) {
    int value = 0;
    ZorvConf::GetZorvConfInfo(&value, "ints");
    writeFile(name, "[lists]\nints = 8\n");
    ZorvConf::GetZorvConfInfo(&value, "ints");
    EXPECT_EQ(value, 1);
    ZorvConf::SetFileClose();
    ZorvConf::GetZorvConfInfo(&value, "ints");
    EXPECT_EQ(value, 8);
}

}  // namespace
