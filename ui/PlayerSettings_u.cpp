/*
 * Opens a new QSettings on the user's native settings, owned by the caller.
 */
#include "PlayerSettings_u.h"

std::unique_ptr<QSettings> PlayerSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Orbivane", "Orbivane");
}
