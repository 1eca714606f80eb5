#pragma once
// Shared set-up of the engine tests: a stepped clock, a running scene, and a full engine
// reset afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/testing/FrameStepper.h"

namespace enginetest {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::setClock(&clock_); }
    void TearDown() override {
        engine::resetEngine();
        engine::setClock(nullptr);
    }
    // A scene run by the director and entered (one frame stepped).
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
        return scene;
    }

    engine::SteppedClock clock_;
};

// Records what happened, in order, as short strings.
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& line) { lines.push_back(line); }
    std::string joined() const {
        std::string s;
        for (const auto& l : lines) s += (s.empty() ? "" : ",") + l;
        return s;
    }
};

}  // namespace enginetest
