// One character typed into a multi-line text box that holds 200 characters (the suggestion
// box's limit), with the cursor in the middle: the box measures the characters, lays out the
// field and places every character and the cursor again. Goal: at most 2 ms per character.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Director.h"
#include "engine/IMEDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/testing/FrameStepper.h"
#include "framework/ui/ZorvGameLayer.h"
#include "widgets/LobbyTextInput.h"

namespace {

constexpr int kCharacters = 200;

void BM_TypeOneCharacterIntoA200CharacterBox(benchmark::State& state) {
    engine::LogSink previous = engine::setLogSink([](const std::string&) {});
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    engine::stepFrames(1);
    auto* owner = new ZorvGameLayer();
    scene->addChild(owner);
    owner->release();
    LobbyTextInput* box = LobbyTextInput::textInputWithDefaultText(
        "", engine::Size(600, 400), "cursor.png", owner, false, engine::TextAlignment::Left, "Arial", 28);
    box->setPosition(640, 360);
    owner->addChild(box);
    box->m_iMaxCharNum = kCharacters + 1;
    std::string text;
    for (int i = 0; i < kCharacters; ++i) text += i % 3 == 0 ? "\xE5\xBB\xBA" : (i % 3 == 1 ? "a" : " ");
    box->SetInputString(text.c_str());
    box->SetInputSelected(true, engine::Point(640, 360));
    engine::IMEDispatcher& ime = engine::IMEDispatcher::instance();
    for (auto _ : state) {
        ime.dispatchInsertText("x", 1);
        state.PauseTiming();
        ime.dispatchDeleteBackward();
        state.ResumeTiming();
    }
    state.counters["characters"] = static_cast<double>(box->GetElements().size());
    state.counters["lines"] = box->GetLineCount();
    box->SetInputSelected(false, engine::Point());
    engine::resetEngine();
    engine::setLogSink(previous);
}
BENCHMARK(BM_TypeOneCharacterIntoA200CharacterBox)->Unit(benchmark::kMicrosecond);

}  // namespace
