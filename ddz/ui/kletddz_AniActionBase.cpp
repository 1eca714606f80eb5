/*
 * Prints the end notice first, then hands the end on to the widgets base class.
 */
#include "ddz/ui/kletddz_AniActionBase.h"

#include <cstdio>

namespace ns_ddz_Zuqhimvelo {

void AniActionSanRenBase::CallFuncActionEnd() {
    std::printf("CallFuncActionEnd, then UpdateFrame() will return true!\n");
    kletddz_AniActionBase::CallFuncActionEnd();
}

}  // namespace ns_ddz_Zuqhimvelo
