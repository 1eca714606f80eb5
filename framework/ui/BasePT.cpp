#include "framework/ui/BasePT.h"

#include "framework/store/ZorvConf.h"

int BasePT::g_iWindowWidth = 0;
int BasePT::g_iWindowHeight = 0;
float BasePT::g_fContentScaleFactor = 0;
engine::Point BasePT::g_ptMsgBoxLeftBtn;
engine::Point BasePT::g_ptMsgBoxRightBtn;
engine::Point BasePT::g_ptMsgBoxCenterBtn;
engine::Point BasePT::g_ptMsgBoxLabelPos;
engine::Size BasePT::g_sizeMsgBoxStrSize;
engine::Point BasePT::g_ptMsgBoxXBtn;

void BasePT::GetPositionInfo(const char* file) {
    ZorvConf::SetFileAndSection(file, "game position info", false);
    ZorvConf::GetZorvConfInfo(&g_iWindowWidth, "g_iWindowWidth", 1);
    ZorvConf::GetZorvConfInfo(&g_iWindowHeight, "g_iWindowHeight", 1);
    ZorvConf::GetZorvConfInfo(&g_fContentScaleFactor, "g_fContentScaleFactor", 1);
    ZorvConf::GetZorvConfInfo(&g_ptMsgBoxLeftBtn, "g_ptMsgBoxLeftBtn", 1);
    ZorvConf::GetZorvConfInfo(&g_ptMsgBoxRightBtn, "g_ptMsgBoxRightBtn", 1);
    ZorvConf::GetZorvConfInfo(&g_ptMsgBoxCenterBtn, "g_ptMsgBoxCenterBtn", 1);
    ZorvConf::GetZorvConfInfo(&g_ptMsgBoxLabelPos, "g_ptMsgBoxLabelPos", 1);
    ZorvConf::GetZorvConfInfo(&g_sizeMsgBoxStrSize, "g_sizeMsgBoxStrSize", 1);
    ZorvConf::GetZorvConfInfo(&g_ptMsgBoxXBtn, "g_ptMsgBoxXBtn", 1);
    ZorvConf::SetFileClose();
}
