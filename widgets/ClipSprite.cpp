/*
 * Draws a picture whose alpha is masked by a stencil texture. Setting a texture subscribes the
 * sprite to the foreground event and builds the clip program; that event rebuilds the program, and
 * draw uses whichever program is current. A failed build leaves no program, and draw then does
 * nothing.
 */
#include "widgets/ClipSprite.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

const char* const ClipSprite::kFragmentShaderFile = "example_Clip.fsh";

ClipSprite* ClipSprite::create(const char* picture, const char* stencil) {
    auto* sprite = new ClipSprite();
    if (!picture || !sprite->initWithFile(picture)) {
        engine::log("ClipSprite::create---no picture [%s]", picture ? picture : "");
        // The sprite is not yet autoreleased here, so the reference from new has to be given back
        // by hand.
        sprite->release();
        return nullptr;
    }
    sprite->setStencil(stencil);
    sprite->autorelease();
    return sprite;
}

ClipSprite::~ClipSprite() {
    // The flag is set only once a texture has arrived, so a sprite that never got one has nothing
    // to unsubscribe.
    if (m_bObserving) engine::NotificationCenter::instance().removeObserver(this, engine::kEventComeToForeground);
}

void ClipSprite::setStencil(const char* file) {
    if (!file || !file[0]) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture || texture == m_pStencil) return;
    m_pStencil = texture;
}

void ClipSprite::setTexture(engine::Texture2D* texture) {
    engine::Sprite::setTexture(texture);
    if (!texture) return;
    // Textures may be set many times, but the observer is registered once and the program is kept
    // across texture changes.
    if (!m_bObserving) {
        engine::NotificationCenter::instance().addObserver(
            this, engine::notificationSelector(&ClipSprite::CallBackComeToForeground), engine::kEventComeToForeground,
            nullptr);
        m_bObserving = true;
    }
    if (!m_pProgram) BuildProgram();
}

void ClipSprite::BuildProgram() {
    // Reset first, so a failed build leaves no locations from an earlier program.
    m_iTexture0Location = m_iTexture1Location = -1;
    engine::GLProgram* program = engine::GLProgram::create();
    if (!program->initWithFragmentFile(engine::GLProgram::kPositionTextureColorVert, kFragmentShaderFile)) {
        m_pProgram = nullptr;
        return;
    }
    // Attribute slots are bound before linking because OpenGL applies such bindings only at link
    // time.
    program->addAttribute(engine::GLProgram::kAttributeNamePosition, engine::GLProgram::kVertexAttribPosition);
    program->addAttribute(engine::GLProgram::kAttributeNameColor, engine::GLProgram::kVertexAttribColor);
    program->addAttribute(engine::GLProgram::kAttributeNameTexCoord, engine::GLProgram::kVertexAttribTexCoords);
    if (!program->link()) {
        m_pProgram = nullptr;
        return;
    }
    program->updateUniforms();
    m_iTexture0Location = program->getUniformLocationForName("CC_Texture0");
    m_iTexture1Location = program->getUniformLocationForName("CC_Texture1");
    m_pProgram = program;
}

void ClipSprite::CallBackComeToForeground(engine::Ref*) {
    // The old program belongs to the lost graphics context, so it is dropped even if the rebuild
    // fails.
    m_pProgram = nullptr;
    BuildProgram();
}

void ClipSprite::draw() {
    if (!m_pProgram || !getTexture()) return;
    m_pProgram->use();
    m_pProgram->setUniformsForBuiltins();
    m_pProgram->setUniformLocationWith1i(m_iTexture0Location, 0);
    if (m_pStencil) m_pProgram->setUniformLocationWith1i(m_iTexture1Location, 1);
    engine::Renderer* renderer = engine::Director::instance().getRenderer();
    if (!renderer) return;
    // The software renderer runs no shader text: the clip program is the picture with its
    // alpha multiplied by the alpha of the texture on unit 1.
    int unit = -1;
    // Without a stencil, or when the sampler does not read unit 1, the picture is drawn unmasked.
    const bool masked = m_pStencil && m_pProgram->getUniformValue(m_iTexture1Location, &unit) && unit == 1;
    renderer->drawSprite(this, masked ? m_pStencil.get() : nullptr);
}
