#pragma once
// Every action kind of the engine core in one include.
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
