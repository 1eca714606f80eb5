#pragma once
// QuamContentLayer: a clipped text panel the finger scrolls vertically (the agreement and
// bulletin texts). The text is one wrapped label inside a clipping rectangle; a drag moves it
// within limits a quarter of the shorter of text and panel beyond either end, and after the
// finger lifts it eases back so that its top meets the panel's top, or (for a long text
// dragged up) its bottom the panel's bottom. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class LabelTTF;
}

class QuamContentLayer : public ZorvGameLayer {
public:
    static constexpr float kBackTime = 0.2f;

    // `clip` in the layer's space; `lines` above 0 says how many lines the text has, which
    // lets a long text be pulled up until its last line only.
    QuamContentLayer(const std::string& text, int lines, const engine::Rect& clip, float fontSize);

    void onEnter() override;
    void touchesBegan(const engine::TouchList& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchList& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchList& touches, engine::Event* event) override;

    std::string m_strText;
    int m_iLines = 0;
    engine::Rect m_rtClip;
    float m_fFontSize = 0;
    engine::LabelTTF* m_pLabel = nullptr;  // inside the clipping node, a child while on the stage
    bool m_bTouch = false;
    engine::Point m_ptLast;
    float m_fTextHeight = 0;
    int m_iLowerLimit = 0;  // the lowest the label's top may be dragged
    int m_iUpperLimit = 0;  // the highest the label's bottom may be dragged

private:
    float LabelTop() const;
};
