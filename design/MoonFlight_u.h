// How the windows start a Moon flight: the real modal flight in the game, a stand-in in tests
// that must not fly.
#pragma once

#include "Unit1.h"

#include <functional>
#include <string>

using TMoonFlight = std::function<TMoonOutcome(const std::string& RocketFileName, double StartFuelPercent)>;
