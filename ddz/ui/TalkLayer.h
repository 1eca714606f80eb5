#pragma once
// The quick-chat menu of four phrases, in its least form: a menu the view opens at z 300 with
// tag 12; choosing a phrase sends it through the view and closes the menu. Its buttons come
// with the menu's own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class TalkLayer : public ZorvGameLayer {
public:
    static constexpr int kPhraseCount = 4;

    // The view is not retained.
    explicit TalkLayer(ISanRenTableView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

    // Sends phrase `index` (0..3) and hands the menu to the deferred removal.
    void OnBtnPhrase(int index);

    ISanRenTableView* m_pGameView;
};

}  // namespace ns_ddz_Zuqhimvelo
