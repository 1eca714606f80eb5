#include "mahjong/ui/MJ_AniSpecialNew.h"

#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameView.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* WordOf(int kind) {
    switch (kind) {
        case MJ_BANNER_CHI: return "mj_ani_chi.png";
        case MJ_BANNER_PENG: return "mj_ani_peng_word.png";
        case MJ_BANNER_GANG: return "mj_ani_gang.png";
        case MJ_BANNER_TING: return "mj_ani_ting_word.png";
        case MJ_BANNER_HU: return "mj_ani_hu_word.png";
        case MJ_BANNER_ZIMO: return "mj_ani_zimo_word.png";
        case MJ_BANNER_FANGPAO: return "mj_ani_fangpao.png";
        case MJ_BANNER_MOBAO: return "mj_ani_mobao_word.png";
        case MJ_BANNER_BZB: return "mj_ani_bzb_word.png";
        case MJ_BANNER_KADANG: return "mj_ani_dang_word.png";
        case MJ_BANNER_DABAO: return "mj_ani_yulkmj_dabao_word.png";
        default: return nullptr;
    }
}

}  // namespace

MJ_AniSpecialNew::MJ_AniSpecialNew(int kind, int position, int sex, MJ_GameView* view, bool flag)
    : m_iKind(kind), m_iPosition(position), m_iSex(sex), m_pGameView(view), m_bFlag(flag) {}

int MJ_AniSpecialNew::EndCount(int kind) {
    switch (kind) {
        case MJ_BANNER_CHI: return 11;
        case MJ_BANNER_PENG: return 12;
        case MJ_BANNER_GANG: return 11;
        case MJ_BANNER_TING: return 14;
        case MJ_BANNER_HU: return 24;
        case MJ_BANNER_ZIMO: return 36;
        case MJ_BANNER_FANGPAO: return 17;
        case MJ_BANNER_MOBAO:
        case MJ_BANNER_BZB: return 34;
        case MJ_BANNER_KADANG: return 18;
        case MJ_BANNER_DABAO: return 11;
        default: return -1;
    }
}

void MJ_AniSpecialNew::PlaySound() {
    MJ_GameSound* sound = MJ_GameSound::shareGameSound();
    switch (m_iKind) {
        case MJ_BANNER_CHI:
        case MJ_BANNER_PENG:
        case MJ_BANNER_GANG:
        case MJ_BANNER_TING:
        case MJ_BANNER_HU: sound->PlayActSound(m_iKind, m_iSex); break;
        case MJ_BANNER_ZIMO: sound->PlayActSound(7, m_iSex); break;
        case MJ_BANNER_FANGPAO: sound->PlayGameSound(13); break;
        case MJ_BANNER_MOBAO:
        case MJ_BANNER_BZB:
            sound->PlayActSound(engine::UserDefault::getInstance()->getIntegerForKey("key_sound_type", 1) == 0 ? 7 : 11, m_iSex);
            break;
        case MJ_BANNER_KADANG: sound->PlayActSound(m_bFlag ? 7 : 4, m_iSex); break;
        default: break;
    }
}

void MJ_AniSpecialNew::onEnter() {
    AniBase::onEnter();
    PlaySound();
    const char* word = WordOf(m_iKind);
    if (!word || getChildrenCount() > 0) return;
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(word)) {
        if (m_iPosition >= 0 && m_iPosition < 4) sprite->setPosition(PT::g_ptAniSpecial[m_iPosition]);
        addChild(sprite, 5);
    }
}

bool MJ_AniSpecialNew::UpdateFrame(float dt) {
    m_fTime += dt;
    if (m_fTime < kTick) return false;
    m_fTime = 0;  // the surplus is dropped: a slow frame gives one tick
    if (m_iTick >= EndCount(m_iKind)) return true;
    ++m_iTick;
    return false;
}

void MJ_AniSpecialNew::CallBackAniEnd() {
    if (m_pGameView) m_pGameView->CallBackAniSpecialEnd(m_iKind, m_iPosition);
}

std::string MJ_AniSpecialNew::describe() const {
    return "kind=" + std::to_string(m_iKind) + " pos=" + std::to_string(m_iPosition) + " tick=" + std::to_string(m_iTick);
}

}  // namespace fourmj_Zuqhimvelo
