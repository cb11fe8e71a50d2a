#pragma once

#include "engine/Component.h"

// The two-player chess clock.
class TimerManager : public engine::Behaviour {};
