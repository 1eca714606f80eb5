#include "lobby_social/share/QuamShareLayer.h"

#include "framework/store/BoundedCopy.h"

QuamShareLayer* QuamShareLayer::sharedQuamShareLayer() {
    static QuamShareLayer* layer = new QuamShareLayer();
    return layer;
}

void QuamShareLayer::SetImgShareInfo(char* path, int width, int height) {
    CopyBounded(m_szImgPath, static_cast<int>(sizeof m_szImgPath), path);
    m_iImgWidth = width;
    m_iImgHeight = height;
    m_bImgShare = true;
}

void QuamShareLayer::OnBtnClose(engine::Ref*) {
    if (getParent()) removeFromParentAndCleanup(true);
}
