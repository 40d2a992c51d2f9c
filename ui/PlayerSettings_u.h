// Where the player's own choices are kept: the user's settings of the game (on Linux
// ~/.config/Orbivane/Orbivane.conf), which fall back on the school's system-wide file
// (/etc/xdg/Orbivane/Orbivane.conf) for every key the player has not set.
#pragma once

#include <QSettings>

#include <memory>

std::unique_ptr<QSettings> PlayerSettings();
