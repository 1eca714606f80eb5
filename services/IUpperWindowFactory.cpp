/*
 * Keeps one process-wide factory pointer; Shared returns it unchanged, so callers must test for
 * null.
 */
#include "services/IUpperWindowFactory.h"

namespace {

IUpperWindowFactory* g_pUpperWindowFactory = nullptr;

}  // namespace

IUpperWindowFactory* IUpperWindowFactory::Shared() { return g_pUpperWindowFactory; }

void IUpperWindowFactory::Register(IUpperWindowFactory* factory) { g_pUpperWindowFactory = factory; }
