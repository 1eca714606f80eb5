#include "framework/ui/ZorvButton.h"

void ZorvButton::CheckMouseMoveImage(const engine::Point&) {}
