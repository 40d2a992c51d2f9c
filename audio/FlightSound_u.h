// The launch and the Moon flight as the sounds see them: each flight model's state in the terms of
// TSoundInput.
#pragma once

#include "LaunchFlight_u.h"
#include "MoonFlightModel_u.h"
#include "Sonification_u.h"

TSoundInput SoundInputOf(const TLaunchFlight& Flight);
TSoundInput SoundInputOf(const TMoonFlightModel& Flight);
