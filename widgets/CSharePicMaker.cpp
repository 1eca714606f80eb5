/*
 * Renders the running scene or a single node into a texture and saves that as a picture file. The
 * one shared maker owns the screen texture, which screenShot fills and saveScreenShotOnly writes;
 * saveNodeWithSize makes a texture of its own for each call and leaves the screen texture alone.
 */
#include "widgets/CSharePicMaker.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

}  // namespace

CSharePicMaker* CSharePicMaker::m_pShared = nullptr;

CSharePicMaker* CSharePicMaker::sharedCreateSharePic() {
    if (!m_pShared) {
        engine::FileUtils::getInstance()->addSearchPath("data/DDZ_SmallGame_data/images/pictures");
        m_pShared = new CSharePicMaker();
    }
    return m_pShared;
}

void CSharePicMaker::destorySharedCreateSharePic() {
    delete m_pShared;
    // Lets the next sharedCreateSharePic make a new maker; pointers obtained earlier are no longer
    // valid.
    m_pShared = nullptr;
}

CSharePicMaker::CSharePicMaker() {
    m_pScreenTexture = engine::adoptRef(new engine::RenderTexture());
    // A null texture marks the failure: screenShot then does nothing and saveScreenShotOnly
    // returns false.
    if (!m_pScreenTexture->initWithSize(kScreenWidth, kScreenHeight)) m_pScreenTexture = nullptr;
}

void CSharePicMaker::adjustPicName(std::string& name) {
    if (name.empty()) {
        name = "save_default.png";
    } else if (name.find(".png") == std::string::npos) {
        name += ".png";
    }
}

void CSharePicMaker::screenShot() {
    if (!m_pScreenTexture) return;
    m_pScreenTexture->beginWithClear(0, 0, 0, 0);
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) scene->visit();
    m_pScreenTexture->end();
}

bool CSharePicMaker::saveScreenShotOnly(std::string name, bool shoot) {
    adjustPicName(name);
    // Without `shoot` the file gets whatever this maker's last screenShot drew.
    if (shoot) screenShot();
    const bool saved = m_pScreenTexture && m_pScreenTexture->saveToFile(name, engine::ImageFormat::PNG, false);
    engine::log("%s%s", saved ? "screenshot success : " : "screenshot failed : ", name.c_str());
    return saved;
}

bool CSharePicMaker::saveNodeWithSize(std::string name, engine::Node* node, engine::Size size, const char* folder) {
    // Sizes the texture cannot take (also NaN) are refused before they are cut to integers.
    const float limit = static_cast<float>(engine::Image::kMaxDimension);
    // Written as a negated range test because every comparison with NaN is false, which lands NaN
    // in the refusal. A width of 640.7 passes and becomes 640.
    if (!(size.width >= 1 && size.width <= limit && size.height >= 1 && size.height <= limit)) return false;
    engine::RefPtr<engine::RenderTexture> texture = engine::adoptRef(new engine::RenderTexture());
    if (!texture->initWithSize(static_cast<int>(size.width), static_cast<int>(size.height))) return false;
    texture->beginWithClear(1, 1, 1, 1);
    if (node) node->visit();
    texture->end();
    bool saved;
    if (folder) {
        // Plain joining: the folder must end with its separator, and the name must bring its own
        // extension, since adjustPicName is not applied here.
        name = folder + name;
        saved = texture->saveToFile(name);
    } else {
        adjustPicName(name);
        saved = texture->saveToFile(name, engine::ImageFormat::PNG, false);
    }
    engine::log("%s%s", saved ? "save node success : " : "save node failed : ", name.c_str());
    return saved;
}
