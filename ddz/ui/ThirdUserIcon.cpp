#include "ddz/ui/ThirdUserIcon.h"

#include "framework/store/BoundedCopy.h"

namespace ns_ddz_Zuqhimvelo {

ThirdUserIcon::ThirdUserIcon(int userId, const char* headUrl, int frameKind)
    : ZorvGameLayer(nullptr), m_iUserID(userId), m_iFrameKind(frameKind) {
    CopyBounded(m_szHeadUrl, static_cast<int>(sizeof m_szHeadUrl), headUrl);
}

std::string ThirdUserIcon::describe() const { return "user=" + std::to_string(m_iUserID); }

}  // namespace ns_ddz_Zuqhimvelo
