#pragma once
// A share picture: composed from a share setting (WxShareInfo, by id or by game and position)
// or, when none is usable, from the built-in setting of the layer's kind (2 red packet, 3 room
// card, 4 room picture): background, head picture, nickname, an amount, and for a link
// picture (kind 5) the QR code of the share link. It is composed when the layer enters the
// stage; StatciWxShare puts a layer without parent on the running scene for the moment of the
// share. wxShare draws the picture into a file and hands it to the device's picture share; a
// picture that could not be drawn and written now is not shared (an older file of the same
// name is never handed over). Engine thread only.
#include <string>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvGameLayer.h"
#include "lobby_social/share/WxShareInfo.h"

class WxShareLayerBase : public ZorvGameLayer {
public:
    static constexpr const char* kShareNodeName = "wx_game_share_node";

    // A new autoreleased layer; null when it cannot be initialised.
    static WxShareLayerBase* create();

    // Shares `layer`'s picture to `target` (2 a friend, 4 the moments feed; others: the
    // setting's wx_type) with the log tag: directly when it has a parent, else on the running
    // scene for the time of the call. Nothing for a null layer. Returns 0.
    static int StatciWxShare(WxShareLayerBase* layer, int target, const char* tag);

    // type 3 initFangKaInfo(value), 2 initHongBaoInfo(value), 4 initRoomFromWeb(); else nothing.
    void initGameComInfo(int type, int value);

    void onEnter() override;
    void onExit() override;

    // --- own operations, in slot order --------------------------------------------------
    // The setting of (game, position); its share kind, 0 when there is none.
    virtual int initConfInfo(int game, int position);
    virtual void initFangKaInfo(int count);
    virtual void initHongBaoInfo(int cents);
    virtual void initRoomFromWeb();
    virtual void initShareFromURL(const std::string& url);
    // The setting with that id; its share kind, 0 when there is none.
    virtual int initConfByID(int id);
    // Draws the composed picture into a file and shares it (only once a background exists).
    virtual void wxShare(int target, const char* tag);

    // The built-in setting of a layer kind (2, 3 or 4; another kind gives an unusable one).
    static WxShareInfo FallbackInfo(int kind);
    // The amount text of a red packet: whole units "%d", tenths "%.1f", else "%.2f".
    static std::string HongBaoText(int cents);

    // --- fields, in order -------------------------------------------------------------------
    int m_iGameID = 0;
    int m_iPosition = 0;
    int m_iShareID = -100;
    std::string m_strShareUrl;
    int m_iFangKaNum = 0;
    int m_iHongBaoCents = 0;
    engine::RefPtr<engine::Sprite> m_pBackground;
    int m_iShareKind = -1;
    WxShareInfo* m_pInfo = nullptr;  // a setting of WxShareConf or m_stOwnInfo
    WxShareInfo m_stOwnInfo;

protected:
    WxShareLayerBase() : ZorvGameLayer(nullptr) {}

private:
    void AddBackground();
    void AddHeadImg();
    void AddNickName();
    void AddAmount();
    void AddQRCode();
    // Draws the background into `folder` + `name` (the writable folder with ".png" when
    // `folder` is null); true when the file was written now.
    bool SavePicture(const std::string& name, const char* folder, std::string* path);
};
