// The part selection: which hull and thruster type the player has chosen, and which list the
// arrows browse. The design window owns it for the whole run, so a choice survives every launch and
// report; the launch hand-over and the practice flights are given the file names they need.
#pragma once

#include <array>
#include <string>

// Bare file names; entry n - 1 belongs to hull or thruster n. Each user puts its own folder in front.
inline const std::array<std::string, 3> arrRocket = {"Rocket_1_1.png", "Rocket_2_2.png", "Rocket_3_3.png"};
inline const std::array<std::string, 3> arrThrusters = {"Thrust_1_1.png", "Thrust_2_2.png", "Thrust_3_3.png"};
inline const std::array<std::string, 3> arrRocketInfo = {"Rocket_1_1.txt", "Rocket_2_2.txt",
                                                         "Rocket_3_3.txt"};
inline const std::array<std::string, 3> arrThrustInfo = {"Thrust_1_1.txt", "Thrust_2_2.txt",
                                                         "Thrust_3_3.txt"};

struct TPartSelection {
  int Rocket = 1;       // the chosen hull, 1 to 3
  int Thruster = 1;     // the chosen thruster type, 1 to 3
  int SelectedPart = 1; // the list the arrows browse: 1 hulls, 2 thrusters
};

// The file names of a choice.
inline const std::string& ChosenRocketPicture(const TPartSelection& Parts) {
  return arrRocket.at(static_cast<size_t>(Parts.Rocket - 1));
}
inline const std::string& ChosenThrusterPicture(const TPartSelection& Parts) {
  return arrThrusters.at(static_cast<size_t>(Parts.Thruster - 1));
}
inline const std::string& ChosenRocketInfo(const TPartSelection& Parts) {
  return arrRocketInfo.at(static_cast<size_t>(Parts.Rocket - 1));
}
inline const std::string& ChosenThrusterInfo(const TPartSelection& Parts) {
  return arrThrustInfo.at(static_cast<size_t>(Parts.Thruster - 1));
}
