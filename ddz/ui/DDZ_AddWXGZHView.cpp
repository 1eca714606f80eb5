#include "ddz/ui/DDZ_AddWXGZHView.h"

namespace ns_ddz_Zuqhimvelo {

DDZ_AddWXGZHView* DDZ_AddWXGZHView::CreateView() {
    DDZ_AddWXGZHView* view = new DDZ_AddWXGZHView();
    view->autorelease();
    return view;
}

}  // namespace ns_ddz_Zuqhimvelo
