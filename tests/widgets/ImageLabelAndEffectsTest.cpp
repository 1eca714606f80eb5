/*
 * Runs three small widgets on a test screen: a label made of picture digits, a fade that spreads
 * to child nodes, and a sprite clipped by a stencil, together with the shader program the last one
 * draws with. A label may get its text first and looks for its picture when it enters the screen,
 * so the tests measure it on both sides of addChild. The fade is followed by stepping the engine's
 * clock. The clip sprite is taken through creation, drawing, the return to the foreground and its
 * destruction.
 */
#include "widgets/AsciiImageLabel.h"
#include "widgets/CascadeFadeTo.h"
#include "widgets/ClipSprite.h"

#include "LobbyWidgetsTestSupport.h"
#include "engine/AppHooks.h"
#include "engine/GLProgram.h"
#include "engine/NotificationCenter.h"
#include "engine/SpriteBatchNode.h"

namespace {

using namespace lobbywidgetstest;

// One extra width per character of the ten-digit map. Each 20-pixel cell then advances by 20 - 2 =
// 18 pixels.
const int kMinusTwo[10] = {-2, -2, -2, -2, -2, -2, -2, -2, -2, -2};

class ImageLabelAndEffectsTest : public LobbyWidgetsTest {
protected:
    // Without the application's image loader, which gives a placeholder for a missing file.
    struct WithoutImageLoader {
        // Keeps the current hooks before it clears them. The destructor puts them back at the end
        // of the scope, also when an ASSERT leaves the test early.
        WithoutImageLoader() : hooks(engine::appHooks()) { engine::setAppHooks(nullptr); }
        ~WithoutImageLoader() { engine::setAppHooks(hooks); }
        engine::AppHooks* hooks;
    };
    // digits20.png holds ten 20-pixel cells for "0123456789".
    AsciiImageLabel* Label(int alignment, const char* map = "0123456789", const int* extra = kMinusTwo) {
        return AsciiImageLabel::CreateLableAscIIEx("digits20.png", map, extra, alignment);
    }
    static std::vector<float> Centres(const AsciiImageLabel* label) {
        std::vector<float> out;
        // The character sprites are tagged with their index in the text, and the first zero in
        // m_szShown ends it.
        for (int i = 0; i < AsciiImageLabel::kMaxChars && label->m_szShown[i]; ++i) {
            out.push_back(label->m_pBatch->getChildByTag(i)->getPositionX());
        }
        return out;
    }
    // A zero inside the text shows up as '_', while those after its end are trimmed. If nothing is
    // shown, find_last_not_of gives npos, and npos + 1 wraps to 0, which yields an empty string.
    static std::string Shown(const AsciiImageLabel* label) {
        std::string out;
        for (char c : label->m_szShown) out += c ? c : '_';
        return out.substr(0, out.find_last_not_of('_') + 1);
    }
};

TEST_F(ImageLabelAndEffectsTest, ImageLabelPlacesEachCharacterWithItsOwnExtraWidth) {
    struct Case {
        int alignment;
        float batchX;
    };
    // "105" is 3 * 18 = 54 wide. Alignment 0 starts the text at the label's position, 2 ends it
    // there with a shift of -54, and 1 centres it with half of that.
    for (const Case& c : std::vector<Case>{{0, 0}, {2, -54}, {1, -27}}) {
        SCOPED_TRACE(c.alignment);
        AsciiImageLabel* label = Label(c.alignment);
        label->SetString("105");
        EXPECT_FLOAT_EQ(label->GetWidth(), 54) << "measured before the label is on the stage";
        screen->addChild(label);
        // Each character is centred in its 18-pixel step: 9, 9 + 18 and 9 + 36.
        EXPECT_EQ(Centres(label), (std::vector<float>{9, 27, 45}));
        EXPECT_FLOAT_EQ(label->GetWidth(), 54);
        EXPECT_FLOAT_EQ(label->m_pBatch->getPositionX(), c.batchX);
        // The glyph of "0" is the picture's second cell.
        EXPECT_EQ(static_cast<engine::Sprite*>(label->m_pBatch->getChildByTag(1))->getTextureRect(),
                  engine::Rect(0, 0, 20, 20));
        // Tag 0 is the "1" of "105", whose cell starts at x 20; the "0" behind it has tag 1 and
        // the cell at x 0.
        EXPECT_EQ(static_cast<engine::Sprite*>(label->m_pBatch->getChildByTag(0))->getTextureRect(),
                  engine::Rect(20, 0, 20, 20));
    }
}

TEST_F(ImageLabelAndEffectsTest, ImageLabelNumbersAndAShorterTextHideTheRest) {
    const int none[11] = {};  // one extra width per map character
    AsciiImageLabel* plus = Label(0, "0123456789+", none);
    screen->addChild(plus);
    plus->SetNum(7, nullptr, true);
    EXPECT_EQ(Shown(plus), "+7");
    // Zero gets no plus sign, even with the flag set.
    plus->SetNum(0, nullptr, true);
    EXPECT_EQ(Shown(plus), "0");
    // With a format the text comes from the format alone: its own plus stands at the end, and the
    // flag adds none in front.
    plus->SetNum(42, "%03d+", true);
    EXPECT_EQ(Shown(plus), "042+");
    plus->SetNum(5, nullptr, true);
    EXPECT_EQ(Shown(plus), "+5") << "a null format clears the stored one";

    AsciiImageLabel* label = Label(0);
    screen->addChild(label);
    label->SetString("12345");
    label->SetString("12");
    // The shorter text keeps all five sprites as children and only hides the last three.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(label->m_pBatch->getChildByTag(i)->isVisible(), i < 2) << i;
    EXPECT_EQ(Shown(label), "12");

    // Texts are held whole up to 50 characters, and cut there.
    const std::string sixty(60, '8');
    label->SetString(sixty.c_str());
    EXPECT_EQ(label->m_strPending, std::string(50, '8'));
    EXPECT_EQ(Shown(label), std::string(50, '8'));
    // The five sprites from before are used again: 50 characters leave 50 children, not 55.
    EXPECT_EQ(label->m_pBatch->getChildrenCount(), 50u);
}

TEST_F(ImageLabelAndEffectsTest, ImageLabelWithoutItsPictureKeepsItsPendingText) {
    // Must stay alive past addChild, where the picture is looked for; with the loader a
    // placeholder would stand in and the label would have a picture after all.
    WithoutImageLoader plainLoading;
    AsciiImageLabel* label = AsciiImageLabel::CreateLableAscIIEx("missing.png", "0123456789", nullptr, 0);
    label->SetString("12");
    LogCapture log;
    screen->addChild(label);
    EXPECT_TRUE(log.contains("AsciiImageLabel::onEnter---no picture [missing.png]"));
    EXPECT_EQ(label->m_pBatch, nullptr);
    EXPECT_EQ(label->m_strPending, "12");
    EXPECT_FLOAT_EQ(label->GetWidth(), 0);
}

TEST_F(ImageLabelAndEffectsTest, CascadeFadeReachesThreeLevelsNotFour) {
    engine::Node* root = engine::Node::create();
    screen->addChild(root);
    std::vector<engine::Node*> levels;
    engine::Node* parent = root;
    // Builds a single chain below the root, so levels[0] is its child and levels[3] lies four
    // levels down.
    for (int i = 0; i < 4; ++i) {
        engine::Node* child = engine::Node::create();
        parent->addChild(child);
        levels.push_back(child);
        parent = child;
    }
    CascadeFadeTo* fade = CascadeFadeTo::create(1.0f, 0);
    root->runAction(fade);
    // Counted before any time has passed: starting the fade on the root at once starts one on each
    // of the three levels below it.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(levels[static_cast<std::size_t>(i)]->numberOfRunningActions(), i < 3 ? 1u : 0u) << i;
    CascadeFadeTo* copy = fade->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.0f);
    EXPECT_EQ(copy->m_cToOpacity, 0);
    // Halfway from 255 to 0 is 127.5, which is cut to 127.
    engine::stepSeconds(0.5f);
    EXPECT_EQ(root->getOpacity(), 127);
    // Goes past the end, to 1.1 seconds in all, and the opacity must stop at exactly 0.
    engine::stepSeconds(0.6f);
    EXPECT_EQ(root->getOpacity(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(levels[static_cast<std::size_t>(i)]->getOpacity(), i < 3 ? 0 : 255) << i;
}

TEST_F(ImageLabelAndEffectsTest, ClipSpriteBuildsItsClipProgramAndBuildsItAgainInTheForeground) {
    {
        // Confined to its own block, so the loader is back before the real sprite is made below.
        WithoutImageLoader plainLoading;
        EXPECT_EQ(ClipSprite::create("missing.png", "round_stencil.png"), nullptr);
    }
    ClipSprite* sprite = ClipSprite::create("head.png", "round_stencil.png");
    ASSERT_NE(sprite, nullptr);
    screen->addChild(sprite);
    engine::Texture2D* stencil = sprite->getStencil();
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(stencil->getPixelsWide(), 64);
    sprite->setStencil("");
    sprite->setStencil("round_stencil.png");
    EXPECT_EQ(sprite->getStencil(), stencil);

    engine::GLProgram* program = sprite->getClipProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->isLinked());
    EXPECT_NE(program->getFragmentSource().find("CC_Texture1"), std::string::npos) << "the shipped example_Clip.fsh";
    // The colour attribute must sit in the slot where the engine feeds its vertex colours.
    EXPECT_EQ(program->getAttribLocation("a_color"), engine::GLProgram::kVertexAttribColor);
    EXPECT_GE(sprite->m_iTexture0Location, 0);
    EXPECT_GE(sprite->m_iTexture1Location, 0);
    EXPECT_NE(sprite->m_iTexture0Location, sprite->m_iTexture1Location);
    EXPECT_GE(program->getBuiltinMVPMatrixLocation(), 0);
    // A name the shader does not have gives -1, so the locations of 0 or more above mean the
    // uniforms were found.
    EXPECT_EQ(program->getUniformLocationForName("CC_Texture2"), -1);

    // Drawing binds the picture to unit 0 and the stencil to unit 1.
    sprite->draw();
    // Starts at a value no texture unit has, so a query that writes nothing cannot pass.
    int unit = -1;
    EXPECT_TRUE(program->getUniformValue(sprite->m_iTexture0Location, &unit));
    EXPECT_EQ(unit, 0);
    EXPECT_TRUE(program->getUniformValue(sprite->m_iTexture1Location, &unit));
    EXPECT_EQ(unit, 1);

    // Coming back to the foreground builds the program anew under another GL name, and the uniform
    // locations are looked up again with it. From here on the program is fetched through the
    // sprite, as `program` stems from the earlier build.
    const unsigned before = program->getProgram();
    engine::NotificationCenter::instance().postNotification(engine::kEventComeToForeground);
    ASSERT_NE(sprite->getClipProgram(), nullptr);
    EXPECT_NE(sprite->getClipProgram()->getProgram(), before);
    EXPECT_GE(sprite->m_iTexture1Location, 0);

    sprite->removeFromParent();
    // Leaving the parent drops one reference and clearing the pool drops the one from create, so
    // the sprite is destroyed here. An observer left behind would point at freed memory at the
    // next foreground event.
    engine::AutoreleasePool::instance().clear();
    EXPECT_EQ(engine::NotificationCenter::instance().observerCount(engine::kEventComeToForeground), 0u)
        << "a destroyed sprite no longer observes";
}

TEST_F(ImageLabelAndEffectsTest, ShaderSourceWithoutMainDoesNotCompile) {
    engine::GLProgram* program = engine::GLProgram::create();
    LogCapture log;
    // The word main stands only in a comment, so a plain search of the text would find it, yet
    // there is no function and the program is refused.
    EXPECT_FALSE(program->initWithSources(engine::GLProgram::kPositionTextureColorVert, "uniform sampler2D t; // main()"));
    EXPECT_FALSE(program->link());
    EXPECT_EQ(program->getUniformLocationForName("t"), -1);
    EXPECT_FALSE(program->initWithFragmentFile(engine::GLProgram::kPositionTextureColorVert, "nothing.fsh"));
    EXPECT_TRUE(log.contains("cannot read [nothing.fsh]"));
}

}  // namespace
