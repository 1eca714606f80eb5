/*
 * Builds the chat window over the table, with three pages (phrases, faces, history) behind tab
 * buttons and a text field below them. A phrase, a face or the typed text ends in Send, which
 * hands the message to the view, sends the request to the server and closes the window. Incoming
 * messages become history rows while the window is on the stage. YULKMJ_GameData keeps what
 * outlives the window: the unsent draft, the phrases, the sensitive words and the history lines.
 * The pages read these when they enter the stage, and the last tab is kept in the user settings.
 */
#include "mahjong/ui/MJ_ChatUI.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "mahjong/ui/MJ_ChatText.h"
#include "mahjong/ui/SpineFaceCache.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJTableMsg.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "widgets/LobbyNewSlideLayer.h"
#include "widgets/LobbyUserImgName.h"

namespace fourmj_Zuqhimvelo {

namespace {

const engine::Size kBackgroundSize(575, 673);
const engine::Rect kBackgroundInsets(106, 25, 35, 538);
const engine::Point kClosePos(258.5f, 307.5f);
const float kCloseScale = 0.53f;
const engine::Size kEditSize(397, 64);
const engine::Rect kEditInsets(15, 15, 32, 34);
const engine::Point kEditPos(-79, -292);
const engine::Size kFieldSize(390, 40);
const engine::Point kSendPos(204, -292);
const engine::Size kTabSize(100, 190);
// Centre of the first tab, not its upper edge: the three tabs stand at y 143, -51 and -245, and
// being 190 high they leave gaps of 4.
const float kTabTop = 143;
const float kTabStep = 194;
const float kTabX = -282;
const engine::Point kFacePagePos(-175, 350);
const engine::Size kPageSize(460, 576);
const engine::Point kPagePos(-181, -246);
const float kFaceScale = 0.48f;
const int kTextPlaceholder = 100;
const float kFieldFont = 25;
const float kRowFont = 18;
const engine::Color3B kPlaceholderColour(5, 50, 48);
const engine::Color3B kTextColour(200, 252, 254);
const engine::Color3B kPhraseColour(206, 227, 231);
const engine::Color3B kRowColour(32, 114, 108);
const float kHeadWidth = 60;
const float kDefaultHeadScale = 0.7894737f;
const float kRowInset = 70;

// Font sizes are divided by the content scale factor, so 25 becomes 12.5 at a factor of 2; a
// factor of zero or less leaves the size as it is.
float Scaled(float size) {
    const float scale = engine::Director::instance().getContentScaleFactor();
    return scale > 0 ? size / scale : size;
}

int OwnUserId() { return DREBMJ_GameView::m_GlobalInfo.iUserID; }

engine::Sprite* FrameSprite(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) engine::log("MJ_ChatUI: frame [%s] missing", frame);
    return sprite;
}

// Gives the looping animation of a face, or null when the face has no name or its skeleton cannot
// be made; callers have to check.
engine::SkeletonAnimation* FaceNode(int face) {
    const char* name = SpineFaceCache::FaceName(face);
    if (!*name) return nullptr;
    engine::SkeletonAnimation* spine = SpineFaceCache::CreateFace(SpineFaceCache::kFaceData);
    if (!spine) return nullptr;
    spine->setScale(kFaceScale);
    spine->setAnimation(0, name, true);
    return spine;
}

}  // namespace

// --- the tab button --------------------------------------------------------------------------

MJ_ChatBtn* MJ_ChatBtn::Create(const engine::Size& size, const char* picture1, const char* picture2, const char* icon1,
                               const char* icon2, Callback callback) {
    MJ_ChatBtn* button = new MJ_ChatBtn();
    // The button starts with no owner but the autorelease pool, so the caller must add it to a
    // parent or retain it before the pool is drained.
    button->autorelease();
    button->m_size = size;
    button->m_callback = std::move(callback);
    button->m_pContainer = engine::Node::create();
    button->addChild(button->m_pContainer);
    // The order matters to SetIsSelected: the even slots show while the tab is unselected, the odd
    // ones while it is selected. Slots 2 and 3, the icons, are drawn above the backgrounds. A null
    // name leaves its slot empty.
    const char* frames[4] = {picture1, picture2, icon1, icon2};
    for (int i = 0; i < 4; ++i) {
        if (!frames[i]) continue;
        if (engine::Sprite* sprite = FrameSprite(frames[i])) {
            button->m_pContainer->addChild(sprite, i >= 2 ? 1 : 0);
            button->m_pPicture[i] = sprite;
        }
    }
    return button;
}

void MJ_ChatBtn::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(-1);
    setTouchEnabled(true);
    // Entering the stage clears the selection, so an owner has to select a tab after adding it.
    SetIsSelected(false);
}

void MJ_ChatBtn::SetIsSelected(bool selected) {
    m_bSelected = selected;
    for (int i = 0; i < 4; ++i) {
        if (m_pPicture[i]) m_pPicture[i]->setVisible((i % 2 == 1) == selected);
    }
}

bool MJ_ChatBtn::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !getParent()) return false;
    const engine::Point p = getParent()->convertTouchToNodeSpace(touch);
    const engine::Point at = getPosition();
    // The position is the middle of the box, in the parent's coordinates: the first tab at (-282,
    // 143) takes touches from x -332 to -232 and y 48 to 238.
    const engine::Rect box(at.x - m_size.width / 2, at.y - m_size.height / 2, m_size.width, m_size.height);
    if (!box.containsPoint(p)) return false;
    // The tab reacts to the press, not to the release; deselecting the others is left to the
    // owner's callback.
    SetIsSelected(true);
    if (m_callback) m_callback(this);
    return true;
}

// --- the window ------------------------------------------------------------------------------

MJ_ChatUI* MJ_ChatUI::CreateView(DREBMJ_GameView* view) {
    MJ_ChatUI* chat = new MJ_ChatUI();
    chat->m_pGameView = view;
    // The new window belongs to the autorelease pool until the caller adds it to a parent.
    chat->autorelease();
    return chat;
}

std::string MJ_ChatUI::TabKey() {
    char key[64];
    // The user's ID is part of the key, so accounts sharing a device each keep their own last tab.
    // The prefix takes 29 characters and the number at most 11, well within the buffer.
    std::snprintf(key, sizeof key, "key_int_yulkmj_chat_btn_type_%d", OwnUserId());
    return key;
}

void MJ_ChatUI::onEnter() {
    ZorvGameLayer::onEnter();
    // The sheet has to be loaded before the window's pictures are created, because they are looked
    // up by frame name.
    AddPlist("yulkmj_chat.plist");
    setTouchEnabled(true);  // all at once: the lists and the text field behind take theirs too
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    data->m_bFlag = true;
    // Reset here so that a window put on the stage again can be closed again.
    m_bClosing = false;

    m_pContainer = engine::Node::create();
    // The container is the middle of the background, and the positions of the window's parts count
    // from it. On a 1280 by 720 stage it stands at (294, 336).
    m_pContainer->setPosition(static_cast<float>(BasePT::g_iWindowWidth) / 2 - 346, static_cast<float>(BasePT::g_iWindowHeight) / 2 - 24);
    addChild(m_pContainer);
    m_pBackground = engine::Scale9Sprite::createWithSpriteFrameName("yulkmj_chat_bg.png", kBackgroundInsets);
    if (m_pBackground) {
        m_pBackground->setPreferredSize(kBackgroundSize);
        m_pContainer->addChild(m_pBackground);
    }
    m_pBtnClose = ZorvButton::create("yulkmj_chat_close.png", nullptr, nullptr, nullptr, this, engine::menuSelector(&MJ_ChatUI::OnBtnClose));
    if (m_pBtnClose) {
        m_pBtnClose->SetBtnPos(kClosePos);
        m_pBtnClose->setScale(kCloseScale);
        m_pContainer->addChild(m_pBtnClose, 1);
    }
    if (engine::Scale9Sprite* edit = engine::Scale9Sprite::createWithSpriteFrameName("yulkmj_chat_edit.png", kEditInsets)) {
        edit->setPreferredSize(kEditSize);
        edit->setPosition(kEditPos);
        m_pContainer->addChild(edit);
    }
    m_pTextInput = LobbyTextInput::textInputWithDefaultText(MJ_GameText::GetNewText(kTextPlaceholder), kFieldSize, "quam_cursor.png",
                                                           this, true, engine::TextAlignment::Left, "Arial", Scaled(kFieldFont));
    if (m_pTextInput) {
        m_pTextInput->setPosition(kEditPos);
        if (engine::TextFieldTTF* field = m_pTextInput->GetTextField()) {
            field->setPlaceHolderColor(kPlaceholderColour);
            field->setColor(kTextColour);
        }
        m_pContainer->addChild(m_pTextInput, 1);
        // Brings back the draft that onExit stored when the window was last left with unsent text.
        if (!data->m_strText.empty()) m_pTextInput->SetInputString(data->m_strText.c_str());
    }
    m_pBtnSend = ZorvButton::create("yulkmj_chat_btn_send.png", nullptr, nullptr, nullptr, this, engine::menuSelector(&MJ_ChatUI::OnBtnSend));
    if (m_pBtnSend) {
        m_pBtnSend->SetBtnPos(kSendPos);
        m_pContainer->addChild(m_pBtnSend, 1);
    }
    for (int tab = 0; tab < kTabs; ++tab) {
        char icon1[64], icon2[64];
        std::snprintf(icon1, sizeof icon1, "yulkmj_chat_btn_%d_normal.png", tab);
        std::snprintf(icon2, sizeof icon2, "yulkmj_chat_btn_%d_selected.png", tab);
        // The first picture is null on purpose: an unselected tab shows only its icon, a selected
        // one its icon on the background. The callback holds a bare pointer to this window, which
        // the tabs, as its descendants, report to.
        m_pTab[tab] = MJ_ChatBtn::Create(kTabSize, nullptr, "yulkmj_chat_btn_bg.png", icon1, icon2,
                                         [this](MJ_ChatBtn* sender) { CallBackBtnSelected(sender); });
        m_pTab[tab]->m_iIndex = tab;
        m_pTab[tab]->setPosition(kTabX, kTabTop - kTabStep * static_cast<float>(tab));
        m_pContainer->addChild(m_pTab[tab], 1);
    }
    m_pFace = new MJ_ChatFaceUI(this);
    m_pFace->setPosition(kFacePagePos);
    m_pContainer->addChild(m_pFace, 1);
    // Gives up the reference from `new`; addChild took its own, so the container is the owner and
    // m_pFace only observes. The other two pages are handled the same way.
    m_pFace->release();
    m_pQuickText = new MJ_ChatQuickTextUI(this, kPageSize);
    m_pQuickText->setPosition(kPagePos);
    m_pContainer->addChild(m_pQuickText, 1);
    m_pQuickText->release();
    m_pHistory = new MJ_ChatHistoryUI(kPageSize);
    m_pHistory->setPosition(kPagePos);
    m_pContainer->addChild(m_pHistory, 1);
    m_pHistory->release();

    // Tab 0, the phrases, is the default for a user with no stored choice.
    const int tab = engine::UserDefault::getInstance()->getIntegerForKey(TabKey().c_str(), 0);
    ShowCurView(tab);
    // Done after the tabs were added, because MJ_ChatBtn::onEnter would undo an earlier selection.
    if (tab >= 0 && tab < kTabs) m_pTab[tab]->SetIsSelected(true);
}

void MJ_ChatUI::onExit() {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    data->m_bFlag = false;
    // The draft must be read before the pointers are cleared and the base class leaves the stage.
    // An empty field leaves the stored draft untouched, which is why OnBtnSend clears that one
    // itself.
    if (m_pTextInput) {
        char text[kTextBuffer];
        GetLimitChar(m_pTextInput->GetInputString().c_str(), text, kTextBuffer, kTextChars);
        if (text[0] != '\0') data->m_strText = text;
    }
    m_pTextInput = nullptr;
    m_pBtnSend = m_pBtnClose = nullptr;
    m_pQuickText = nullptr;
    m_pFace = nullptr;
    m_pHistory = nullptr;
    m_pContainer = nullptr;
    m_pBackground = nullptr;
    for (MJ_ChatBtn*& tab : m_pTab) tab = nullptr;
    ZorvGameLayer::onExit();
}

void MJ_ChatUI::touchesBegan(const engine::TouchList& touches, engine::Event*) {
    // Only the first touch counts. While the keyboard is up a touch outside does not close the
    // window, so tapping beside the field keeps the typed text in view.
    if (touches.empty() || !m_pBackground || !m_pContainer || m_bKeyboardShown) return;
    const engine::Point p = m_pContainer->convertTouchToNodeSpace(touches.front());
    const engine::Rect box(-kBackgroundSize.width / 2, -kBackgroundSize.height / 2, kBackgroundSize.width, kBackgroundSize.height);
    if (!box.containsPoint(p)) Close();
}

void MJ_ChatUI::ShowCurView(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    m_iTab = tab;
    // The order of this array defines the tab numbers: 0 phrases, 1 faces, 2 history.
    // CallBackReceiveTextChatMsg relies on 2 being the history.
    ZorvGameLayer* pages[kTabs] = {m_pQuickText, m_pFace, m_pHistory};
    for (int i = 0; i < kTabs; ++i) {
        if (!pages[i]) continue;
        pages[i]->setVisible(i == tab);
        // Hidden pages also stop taking touches; they overlap the visible one and would otherwise
        // compete for its input.
        pages[i]->setTouchEnabled(i == tab);
    }
}

void MJ_ChatUI::CallBackBtnSelected(MJ_ChatBtn* sender) {
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!m_pTab[tab]) continue;
        // The loop runs over all the tabs, so exactly the pressed one ends up selected.
        if (m_pTab[tab]->IsButtonObject(sender)) {
            m_pTab[tab]->SetIsSelected(true);
            engine::UserDefault* settings = engine::UserDefault::getInstance();
            settings->setIntegerForKey(TabKey().c_str(), tab);
            // Written out at once, so the choice is kept even if the program ends without a
            // regular shutdown.
            settings->flush();
            ShowCurView(tab);
        } else {
            m_pTab[tab]->SetIsSelected(false);
        }
    }
    MJ_GameSound::shareGameSound()->PlayBtnSound();
}

void MJ_ChatUI::OnBtnSend(engine::Ref*) {
    if (!m_pTextInput) return;
    MJ_GameSound::shareGameSound()->PlayBtnSound();
    char text[kTextBuffer];
    GetLimitChar(m_pTextInput->GetInputString().c_str(), text, kTextBuffer, kTextChars);
    // The index -1 marks typed text, which gets filtered. Empty text is refused there, so nothing
    // is sent and the window stays open.
    CallBackSendChatStr(text, -1);
    // Sending closes the window, and if that has already run onExit the field pointer is null by
    // now.
    if (m_pTextInput) m_pTextInput->SetInputString("");
    // Has to come after the send: an onExit run by the closing stores the field's text as a draft,
    // and the message just sent would reappear in the next window.
    YULKMJ_GameData::GetInstance()->m_strText.clear();
}

void MJ_ChatUI::OnBtnClose(engine::Ref*) { Close(); }

void MJ_ChatUI::Close() {
    // Several paths lead here, such as the close button, a touch outside and Send; the flag lets
    // only the first one ask for the removal.
    if (m_bClosing) return;
    m_bClosing = true;
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
}

void MJ_ChatUI::Send(MJTextChatMsg& msg) {
    if (m_pGameView) {
        // The view gets the message directly, before the request goes out and without waiting for
        // a reply.
        m_pGameView->CallBackTextChatMsg(&msg);
        MJTextChatReq req;
        // Copies only the message part into the request; whatever MJTextChatReq adds of its own
        // keeps its constructed value.
        static_cast<MJTextChatMsg&>(req) = msg;
        std::string bytes = BuildTableMsg(req);
        // An empty result means there is nothing to send, and the check also guards taking the
        // address of the first byte.
        if (!bytes.empty()) m_pGameView->SendMsgToMainSocket(&bytes[0], MJTextChatReq::kMsgId, static_cast<int>(bytes.size()));
    }
    // Runs without a view too, so choosing something closes the window in either case.
    Close();
}

void MJ_ChatUI::CallBackSendChatStr(const char* text, int index) {
    if (!text || !*text) return;
    MJTextChatMsg msg;
    msg.iUserID = OwnUserId();
    CopyBounded(msg.szText, static_cast<int>(sizeof msg.szText), text);
    // A negative index means typed text, which is filtered inside the message's own buffer; masks
    // that lengthen it are cut to that size. A phrase is sent as it stands, with its text and its
    // place in the list.
    if (index < 0) {
        msg.iKind = 0;
        ReplaceSensitiveText(msg.szText, static_cast<int>(sizeof msg.szText), YULKMJ_GameData::GetInstance()->m_vcSensitiveText);
    } else {
        msg.iKind = MJ_CHAT_QUICK_PHRASE;
        msg.iIndex = index;
    }
    Send(msg);
}

void MJ_ChatUI::CallBackSendFace(int face) {
    if (face < 0) return;
    MJTextChatMsg msg;
    msg.iUserID = OwnUserId();
    msg.iKind = MJ_CHAT_FACE;
    msg.iIndex = face;
    Send(msg);
}

void MJ_ChatUI::CallBackReceiveTextChatMsg(const MJTextChatMsg* msg, bool own) {
    if (!msg) return;
    // There is no history page off the stage, so such a message gets no row here.
    if (m_pHistory) m_pHistory->AddChatItem(msg->iUserID, msg->szText, msg->iKind, msg->iIndex);
    // Only somebody else's message makes the history tab blink, and only while another tab is
    // open.
    if (!own && m_iTab != 2 && m_pTab[2]) m_pTab[2]->SetButtonBlink();
}

void MJ_ChatUI::CallBackKeyboardWillShow(LobbyTextInput* input) {
    // Events of other input fields are ignored; the flag is what touchesBegan checks before
    // closing the window.
    if (input == m_pTextInput) m_bKeyboardShown = true;
}

void MJ_ChatUI::CallBackKeyboardWillHide(LobbyTextInput* input) {
    if (input == m_pTextInput) m_bKeyboardShown = false;
}

// --- quick phrases ---------------------------------------------------------------------------

void MJ_ChatQuickTextUI::onEnter() {
    ZorvGameLayer::onEnter();
    // The rows are built once per page object, from the phrases present at that moment; a later
    // entry keeps the list.
    if (m_pList) return;
    m_pList = engine::adoptRef(new LobbyNewSlideLayer());
    m_pList->InitVerSlideLayer(0, 0, 0, 0, engine::Rect(0, 0, m_size.width, m_size.height), false, nullptr);
    addChild(m_pList);
    const std::vector<std::string>& phrases = YULKMJ_GameData::GetInstance()->m_vcQuickText;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        MJ_ChatQuickTextSliderItem* item = new MJ_ChatQuickTextSliderItem(phrases[i]);
        item->autorelease();
        // A sixth of the page height per row: 576 / 6 = 96, so six phrases are in view at a time.
        item->SetSize(engine::Size(m_size.width, m_size.height / 6));
        // The tag is the phrase's index and comes back in CallBackSliderItemSelected, so rows must
        // keep the order of the phrase list.
        item->SetTag(static_cast<int>(i));
        item->InitSlideItem(this, slideItemPressSelector(&MJ_ChatQuickTextUI::CallBackSliderItemSelected), nullptr);
        m_pList->AddTarget(item, -1);
    }
    m_pList->ResetAllItemFromIndex(-1);
}

void MJ_ChatQuickTextUI::CallBackSliderItemSelected(LobbyNewSlideItem* item, int tag) {
    if (!m_bCanSend || !item) return;
    const std::vector<std::string>& phrases = YULKMJ_GameData::GetInstance()->m_vcQuickText;
    // The phrases are read afresh from the shared data, so the tag is checked against the list's
    // present length. A bad tag returns before the lock is set and costs no waiting time.
    if (tag < 0 || static_cast<std::size_t>(tag) >= phrases.size()) return;
    // Locks the page before sending, so further presses are ignored until OnTimerQuickChat opens
    // it again after kLockSeconds.
    m_bCanSend = false;
    scheduleOnce(engine::scheduleSelector(&MJ_ChatQuickTextUI::OnTimerQuickChat), kLockSeconds);
    if (m_pChat) m_pChat->CallBackSendChatStr(phrases[static_cast<std::size_t>(tag)].c_str(), tag);
}

void MJ_ChatQuickTextUI::OnTimerQuickChat(float) { m_bCanSend = true; }

void MJ_ChatQuickTextSliderItem::AddOtherItems() {
    const engine::Size size = GetSize();
    if (ZorvLableText* label = ZorvLableText::lableTextWithString(m_strText.c_str(), Scaled(kFieldFont), "Arial", engine::Size(),
                                                                  engine::TextAlignment::Left)) {
        label->setColor(kPhraseColour);
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        // Rows have their origin in the middle: the text starts at the left edge, -w / 2, and the
        // split line below rests on the bottom edge, -h / 2.
        label->setPosition(-size.width / 2, 0);
        addChild(label);
    }
    if (engine::Sprite* line = FrameSprite("yulkmj_chat_split_line.png")) {
        line->setAnchorPoint(engine::Vec2(0.5f, 0));
        line->setPosition(0, -size.height / 2);
        addChild(line);
    }
}

// --- faces -----------------------------------------------------------------------------------

void MJ_ChatFaceUI::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(-1);
    setTouchEnabled(isVisible());
    // The faces are rebuilt on each entry; clearing first keeps a second entry from stacking them.
    removeAllChildrenWithCleanup(true);
    for (int face = 0; face < kFaces; ++face) {
        engine::SkeletonAnimation* spine = FaceNode(face);
        // A face that cannot be made leaves its cell empty, and the following ones keep their
        // places, so FaceAt's arithmetic still holds.
        if (!spine) continue;
        const int column = face % kColumns;
        const int row = face / kColumns;
        // Puts the lower left corner of the face's box so that the box is centred in its cell,
        // rows running downwards from y 0. With a cell of 100 and a box of 80 by 80 the first face
        // would stand at (10, -90). FaceAt uses the same corner, so change both together.
        spine->setPosition((kCell - kBoxWidth) / 2 + kCell * static_cast<float>(column),
                           -(kCell + kBoxHeight) / 2 - kCell * static_cast<float>(row));
        addChild(spine);
    }
}

int MJ_ChatFaceUI::FaceAt(const engine::Point& p) {
    // Points left of the grid or above it must go first: the casts below truncate towards zero and
    // would put x -5 into column 0.
    if (p.x <= 0 || p.x >= kCell * kColumns || p.y > 0) return -1;
    const int column = static_cast<int>(p.x / kCell);
    const int row = static_cast<int>(-p.y / kCell);
    const int face = column + kColumns * row;
    if (row >= 3 || face >= kFaces) return -1;
    // Moves the point back into the first cell so that one box serves all. With a cell of 100,
    // (250, -130) lies in column 2, row 1 and becomes (50, -30).
    const engine::Point inCell(p.x - kCell * static_cast<float>(column), p.y + kCell * static_cast<float>(row));
    const engine::Rect box((kCell - kBoxWidth) / 2, -(kCell + kBoxHeight) / 2, kBoxWidth, kBoxHeight);
    return box.containsPoint(inCell) ? face : -1;
}

bool MJ_ChatFaceUI::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    const engine::Point p = convertTouchToNodeSpace(touch);
    // Takes touches anywhere on the three rows, gaps included. The face is picked in touchEnded
    // from where the finger lifts, so sliding to another face sends that one, and lifting in a gap
    // sends none.
    return p.x > 0 && p.x < kCell * kColumns && p.y <= 0 && p.y > -kCell * 3;
}

void MJ_ChatFaceUI::touchEnded(engine::Touch* touch, engine::Event*) {
    const int face = FaceAt(convertTouchToNodeSpace(touch));
    if (face >= 0 && m_pChat) m_pChat->CallBackSendFace(face);
}

// --- history ---------------------------------------------------------------------------------

void MJ_ChatHistoryUI::onEnter() {
    ZorvGameLayer::onEnter();
    if (m_pList) return;
    m_pList = engine::adoptRef(new LobbyNewSlideLayer());
    m_pList->InitVerSlideLayer(0, 0, 0, 0, engine::Rect(0, 0, m_size.width, m_size.height), false, nullptr);
    addChild(m_pList);
    // Lines stored before the window opened are replayed as rows; later ones arrive through
    // CallBackReceiveTextChatMsg.
    for (const HistoryChat& line : YULKMJ_GameData::GetInstance()->m_vcHistoryChat) {
        AddChatItem(line.iUserID, line.szText, line.iKind, line.iIndex);
    }
}

void MJ_ChatHistoryUI::AddChatItem(int userId, const char* text, int kind, int index) {
    if (!m_pList) return;
    MJ_ChatItemInfo info;
    const std::string head = LobbyUserImgName::GetInstance()->GetUserImgName(userId);
    CopyBounded(info.szHeadPath, static_cast<int>(sizeof info.szHeadPath), head.c_str());
    // Decides the side of the row: own messages stand on the right, the others on the left.
    info.bOwn = userId == OwnUserId();
    info.iKind = kind;
    info.iIndex = index;
    CopyBounded(info.szText, static_cast<int>(sizeof info.szText), text ? text : "");
    MJ_ChatSliderItem* item = new MJ_ChatSliderItem(info, m_size.width);
    item->autorelease();
    // Adds first and trims after, so the new row is in place before the count is brought back to
    // kMaxRows.
    m_pList->AddTarget(item, -1);
    while (m_pList->GetItemCount() > kMaxRows) m_pList->RemoveTarget(nullptr, 0, false);
    m_pList->ResetAllItemFromIndex(-1);
    m_pList->ShowLastItem();
}

void MJ_ChatHistoryUI::OnReceiveNewMessage(int userId, const char* text, int kind, int index) {
    // Null text drops the message here, while AddChatItem itself would add a row with empty text.
    if (text) AddChatItem(userId, text, kind, index);
}

void MJ_ChatHistoryUI::RemoveAllItem() {
    if (m_pList) m_pList->ClearAllTarget();
}

int MJ_ChatHistoryUI::RowCount() const { return m_pList ? m_pList->GetItemCount() : 0; }

MJ_ChatSliderItem::MJ_ChatSliderItem(const MJ_ChatItemInfo& info, float width) : m_Info(info), m_fWidth(width) {
    const bool face = info.iKind == MJ_CHAT_FACE;
    float height = face ? MJ_ChatFaceUI::kBoxHeight : kRowHeight;
    if (!face) {
        // The row grows with a wrapped text's bubble.
        ZorvLableText* probe = ZorvLableText::lableTextWithString(info.szText, Scaled(kRowFont), "Arial", engine::Size(),
                                                                  engine::TextAlignment::Left);
        // The text is measured on one line first; only if it reaches kWrapWidth is it laid out
        // again at that width with a free height.
        if (probe && probe->getContentSize().width >= kWrapWidth) {
            probe = ZorvLableText::lableTextWithString(info.szText, Scaled(kRowFont), "Arial", engine::Size(kWrapWidth, 0),
                                                       engine::TextAlignment::Left);
            // 20 is the bubble's margin around the text, as in AddOtherItems, and 10 the space
            // around the bubble: text 60 high asks for a row of 90. Shorter results keep
            // kRowHeight.
            if (probe) height = std::max(height, probe->getContentSize().height + 20 + 10);
        }
    }
    SetSize(engine::Size(width, height));
}

void MJ_ChatSliderItem::AddOtherItems() {
    const engine::Size size = GetSize();
    const float w = size.width;
    const float h = size.height;
    const bool own = m_Info.bOwn;
    // Children stand relative to the row's bottom-left corner.
    engine::Node* row = engine::Node::create();
    row->setPosition(-w / 2, -h / 2);
    addChild(row);
    if (m_Info.iKind == MJ_CHAT_FACE) {
        if (engine::SkeletonAnimation* spine = FaceNode(m_Info.iIndex)) {
            // The face is placed by the left edge of its box, so on the own side the box's width
            // is taken off as well as the inset that leaves room for the head.
            spine->setPosition(own ? w - kRowInset - MJ_ChatFaceUI::kBoxWidth : kRowInset, (h - MJ_ChatFaceUI::kBoxHeight) / 2);
            row->addChild(spine);
        }
    } else {
        ZorvLableText* label = ZorvLableText::lableTextWithString(m_Info.szText, Scaled(kRowFont), "Arial", engine::Size(),
                                                                  engine::TextAlignment::Left);
        // Has to wrap by the same rule as the constructor, which fixed the row's height; otherwise
        // the bubble could outgrow its row.
        if (label && label->getContentSize().width >= kWrapWidth) {
            label = ZorvLableText::lableTextWithString(m_Info.szText, Scaled(kRowFont), "Arial", engine::Size(kWrapWidth, 0),
                                                       engine::TextAlignment::Left);
        }
        const char* frame = own ? "yulkmj_chat_history_frame_right.png" : "yulkmj_chat_history_frame_left.png";
        const engine::Rect insets = own ? engine::Rect(20, 32, 165, 3) : engine::Rect(50, 32, 160, 3);
        engine::Scale9Sprite* bubble = engine::Scale9Sprite::createWithSpriteFrameName(frame, insets);
        if (bubble && label) {
            const engine::Size own_size = bubble->getOriginalSize();
            const engine::Size text = label->getContentSize();
            // The bubble never gets narrower than the frame without its stretchable middle, nor
            // lower than the frame itself. The 40 is the sum of the side margins, so text 100 wide
            // asks for 140.
            const engine::Size bubbleSize(std::max(own_size.width - insets.size.width, text.width + 40),
                                          std::max(own_size.height, text.height + 20));
            bubble->setPreferredSize(bubbleSize);
            bubble->setAnchorPoint(engine::Vec2(own ? 1.0f : 0.0f, 0.5f));
            bubble->setPosition(own ? w - kRowInset : kRowInset, h / 2);
            label->setColor(kRowColour);
            label->setAnchorPoint(engine::Vec2(0, 0.5f));
            // The margins are 15 left and 25 right on the own side, mirrored on the other; the
            // wider one lies on the side of the head.
            label->setPosition(own ? 15 : 25, bubbleSize.height / 2);
            bubble->addChild(label);
            row->addChild(bubble);
        }
    }
    engine::Sprite* frame = FrameSprite("yulkmj_chat_head_frame.png");
    if (!frame) return;
    frame->setAnchorPoint(engine::Vec2(own ? 1.0f : 0.0f, 0.5f));
    frame->setPosition(own ? w : 0, h / 2);
    row->addChild(frame);
    engine::Sprite* head = nullptr;
    float scale = kDefaultHeadScale;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A player without a stored picture, or one whose file cannot be loaded, gets the default head
    // further down.
    if (m_Info.szHeadPath[0] != '\0' && files->isFileExist(m_Info.szHeadPath)) {
        head = engine::Sprite::create(m_Info.szHeadPath);
        // Brings any picture to a width of 60: one 120 wide is scaled by 0.5. The width check
        // avoids a division by zero.
        if (head && head->getContentSize().width > 0) scale = kHeadWidth / head->getContentSize().width;
    }
    if (!head) {
        head = FrameSprite("quam_lob_head.png");
        scale = kDefaultHeadScale;
    }
    if (!head) return;
    head->setScale(scale);
    head->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    // The negative order draws the head beneath the frame it belongs to.
    frame->addChild(head, -1);
}

}  // namespace fourmj_Zuqhimvelo
