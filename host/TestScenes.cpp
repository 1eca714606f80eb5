#include "host/TestScenes.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvGameLayer.h"

namespace host {
namespace {

const int kTestLayerZOrder = 100;

// Shows the shared box with a confirm and a cancel button over everything else; the
// answers are logged.
class MsgBoxTestLayer : public ZorvGameLayer {
public:
    void onEnter() override {
        ZorvGameLayer::onEnter();
        // The lobby road has not read the base layout yet at this point: read it here, for
        // the window the host runs.
        if (BasePT::g_iWindowWidth == 0) {
            BasePT::GetPositionInfo("pt_base.conf");
            const engine::Size win = engine::Director::instance().getWinSizeInPixels();
            BasePT::g_iWindowWidth = static_cast<int>(win.width);
            BasePT::g_iWindowHeight = static_cast<int>(win.height);
        }
        char text[256];
        GetConfValue(text, "http_error_txt_2", "base_txt.conf", "game coution info", "", sizeof text);
        GameMsgBox::shareMessageBox()->ShowMessage(text, MSG_BOX_CONFIRM_CANCEL, this,
                                                   engine::menuSelector(&MsgBoxTestLayer::OnOk),
                                                   engine::menuSelector(&MsgBoxTestLayer::OnCancel), 0, 1, true);
    }
    void OnOk(engine::Ref*) { engine::log("MsgBoxTestLayer::OnOk"); }
    void OnCancel(engine::Ref*) { engine::log("MsgBoxTestLayer::OnCancel"); }
};

}  // namespace

bool isTestScene(const std::string& name) { return name == "msgbox"; }

bool startTestScene(const std::string& name) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || !isTestScene(name)) {
        engine::log("startTestScene: no running scene or no test scene [%s]", name.c_str());
        return false;
    }
    ZorvGameLayer* layer = new MsgBoxTestLayer();
    scene->addChild(layer, kTestLayerZOrder);
    layer->release();
    return true;
}

}  // namespace host
