#pragma once
// ClipSprite: a sprite whose picture is masked by a second, stencil picture through the clip
// program: the engine's position-texture-colour vertex shader with the fragment shader
// "example_Clip.fsh", which takes the picture as "CC_Texture0" and the stencil as
// "CC_Texture1". The table head icons use it to show square head pictures in a round frame.
//
// The program is built when the sprite's texture is set and again after the graphics context
// was rebuilt (engine::kEventComeToForeground). The stencil texture is held by the sprite.
// create() returns an autoreleased sprite, or null when the picture cannot be loaded.
// Engine thread only.
#include <string>

#include "engine/GLProgram.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

class ClipSprite : public engine::Sprite {
public:
    static const char* const kFragmentShaderFile;  // "example_Clip.fsh"

    static ClipSprite* create(const char* picture, const char* stencil);
    ~ClipSprite() override;

    // Loads the stencil through the texture cache and keeps it; an empty or null name, or the
    // texture already held, changes nothing.
    void setStencil(const char* file);
    engine::Texture2D* getStencil() const { return m_pStencil; }
    engine::GLProgram* getClipProgram() const { return m_pProgram; }

    void setTexture(engine::Texture2D* texture) override;
    void draw() override;

    // The graphics context was rebuilt: the program is made again.
    void CallBackComeToForeground(engine::Ref* object);

    int m_iTexture0Location = -1;  // "CC_Texture0"
    int m_iTexture1Location = -1;  // "CC_Texture1"

private:
    void BuildProgram();

    engine::RefPtr<engine::Texture2D> m_pStencil;
    engine::RefPtr<engine::GLProgram> m_pProgram;
    bool m_bObserving = false;
};
