// Where the class results go: nowhere unless the school or the player sets a folder.
#pragma once

#include <QString>

// The folder from the settings: the user's ("~/.config/Orbivane/Orbivane.conf") or else the
// system's ("/etc/xdg/Orbivane/Orbivane.conf"), key "folder" in the group "results". Empty when
// neither sets one. Reading never writes a settings file.
QString ConfiguredResultsFolder();
// The folder given on the command line wins over the settings.
QString ResultsFolder(const QString& FromCommandLine);

// What the game needs to save class results: the folder (empty: results are off) and the team
// name the crew box starts with.
struct TResultsSetup {
  QString Folder;
  QString Team;
  bool On() const { return !Folder.isEmpty(); }
};
