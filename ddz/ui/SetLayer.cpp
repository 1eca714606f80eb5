#include "ddz/ui/SetLayer.h"

#include "framework/scene/GameViewBase.h"
#include "framework/ui/ZorvRemoveChildManage.h"

namespace ns_ddz_Zuqhimvelo {

void SetLayer::CloseWindow() {
    GameViewBase::WriteSettingInfo();
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
}

}  // namespace ns_ddz_Zuqhimvelo
