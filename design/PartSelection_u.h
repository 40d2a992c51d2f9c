// The part selection: which hull and thruster type the player has chosen, and which list the
// arrows browse. It lives for the whole run, so a choice survives every launch and report; the
// design window, the launch hand-over and the start screen's practice flight all read it.
#pragma once

#include <array>
#include <string>

inline int Rocket = 1;       // the chosen hull, 1 to 3
inline int Thruster = 1;     // the chosen thruster type, 1 to 3
inline int SelectedPart = 1; // the list the arrows browse: 1 hulls, 2 thrusters

// Bare file names; entry n - 1 belongs to hull or thruster n. Each user puts its own folder in front.
inline const std::array<std::string, 3> arrRocket = {"Rocket_1_1.png", "Rocket_2_2.png", "Rocket_3_3.png"};
inline const std::array<std::string, 3> arrThrusters = {"Thrust_1_1.png", "Thrust_2_2.png", "Thrust_3_3.png"};
inline const std::array<std::string, 3> arrRocketInfo = {"Rocket_1_1.txt", "Rocket_2_2.txt",
                                                         "Rocket_3_3.txt"};
inline const std::array<std::string, 3> arrThrustInfo = {"Thrust_1_1.txt", "Thrust_2_2.txt",
                                                         "Thrust_3_3.txt"};

// The file names of the current choice.
inline const std::string& ChosenRocketPicture() {
  return arrRocket.at(static_cast<size_t>(Rocket - 1));
}
inline const std::string& ChosenThrusterPicture() {
  return arrThrusters.at(static_cast<size_t>(Thruster - 1));
}
inline const std::string& ChosenRocketInfo() {
  return arrRocketInfo.at(static_cast<size_t>(Rocket - 1));
}
inline const std::string& ChosenThrusterInfo() {
  return arrThrustInfo.at(static_cast<size_t>(Thruster - 1));
}
