#include "ddz/ui/TalkLayer.h"

#include "ddz/ui/ISanRenTableView.h"
#include "framework/ui/ZorvRemoveChildManage.h"

namespace ns_ddz_Zuqhimvelo {

void TalkLayer::OnBtnPhrase(int index) {
    if (index < 0 || index >= kPhraseCount) return;
    if (m_pGameView) m_pGameView->SendGameUrgeCard(index);
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
}

}  // namespace ns_ddz_Zuqhimvelo
