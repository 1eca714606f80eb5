#pragma once
// ClippingNode: shows its children only where its stencil node covers (or, inverted, only
// where it does not); the renderer masks them (engine/Renderer.h says how the alpha
// threshold counts). Without a stencil nothing shows, or everything when inverted. The
// stencil is drawn in the clipping node's space. It is retained and is not a child; unless it is a
// child elsewhere, it enters and leaves the stage with the clipping node. The alpha
// threshold is clamped to 0..1 (1: every stencil pixel counts). create() returns an
// autoreleased node. Engine thread only.
#include <string>

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    ~ClippingNode() override;
    static ClippingNode* create(Node* stencil = nullptr);

    // Null removes the stencil.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void visit() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

    // alphaThreshold=N inverted=0|1
    std::string describe() const override;

private:
    bool stencilFollows() const;

    Node* stencil_ = nullptr;  // one reference held
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
