/*
 * Registers each delegate with the shared IMEDispatcher from constructor to destructor; attaching,
 * detaching and the attached test all go through that dispatcher, so no attachment state is kept
 * here.
 */
#include "engine/IMEDelegate.h"

#include "engine/IMEDispatcher.h"

namespace engine {

IMEDelegate::IMEDelegate() { IMEDispatcher::instance().addDelegate(this); }

IMEDelegate::~IMEDelegate() { IMEDispatcher::instance().removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::instance().attach(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::instance().detach(this); }

bool IMEDelegate::isAttachedWithIME() const { return IMEDispatcher::instance().getAttachedDelegate() == this; }

}  // namespace engine
