// How the windows start a Moon flight: the real window-modal flight in the game, a stand-in in
// tests that must not fly.
#pragma once

#include "Unit1.h"

#include <functional>
#include <string>

class QWidget;

using TMoonFlight = std::function<void(QWidget* Owner, const std::string& RocketFileName,
                                       double StartFuelPercent, TMoonFlightEnded Ended)>;
