#pragma once
// A table test's look at the screen: draws the running scene as a frame would, without a
// frame of game time passing, and checks that a table shows: its background fills the frame
// and it has many colours (more than `minColours`; tables of flat placeholder pictures pass
// fewer). Saved as NAME.png in the folder GC_SCREENSHOT_DIR names, when it is set, for a look.
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

inline void ExpectTableDrawn(engine::Node* scene, const char* name, std::size_t minColours = 50) {
    engine::Renderer renderer;
    engine::Director::instance().setRenderer(&renderer);
    renderer.beginFrame(engine::Director::instance().activeView());
    scene->visit();
    renderer.endFrame();
    engine::Director::instance().setRenderer(nullptr);
    std::set<uint32_t> colours;
    int black = 0;
    for (int y = 0; y < renderer.getFrameHeight(); y += 4) {
        for (int x = 0; x < renderer.getFrameWidth(); x += 4) {
            const engine::Color4B c = renderer.framePixelAt(x, y);
            colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
            black += c.r + c.g + c.b == 0;
        }
    }
    EXPECT_GT(colours.size(), minColours) << name;
    EXPECT_LT(black, 10) << name << ": the background covers the frame";
    if (const char* dir = std::getenv("GC_SCREENSHOT_DIR")) {
        EXPECT_TRUE(renderer.saveFrame(std::string(dir) + "/" + name + ".png"));
    }
}
