// The Moon flight flown by ear: a pilot who hears only what the sonification makes of the flight
// holds the orbit to capture and lands on the pad, in nearly every one of many flights with
// different reaction times, hearing, tick lengths and start fuel. This is what lets a pupil who
// cannot see the screen fly the mission.
#include "EarPilot.h"
#include "FlightSound_u.h"
#include "MissionPlan_u.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <vector>

namespace {

// The start fuel of every design the review board lets fly, mission by mission.
std::vector<double> GoDesignStartFuels(int Mission) {
  const std::array<const char*, 3> Hulls = {"Rocket_1_1.txt", "Rocket_2_2.txt", "Rocket_3_3.txt"};
  const std::array<const char*, 3> Thrusters = {"Thrust_1_1.txt", "Thrust_2_2.txt", "Thrust_3_3.txt"};
  std::vector<double> Fuels;
  for (const char* HullFile : Hulls) {
    for (const char* ThrusterFile : Thrusters) {
      TPartSpec Hull;
      TPartSpec Thruster;
      if (!LoadPartSpec(HullFile, Hull) || !LoadPartSpec(ThrusterFile, Thruster)) {
        return {};
      }
      for (const int Boosters : {2, 4}) {
        const TPlanResult Plan = EvaluatePlan(GetMission(Mission), Hull, Thruster, Boosters);
        if (Plan.Ready) {
          Fuels.push_back(MoonFuelPercent(Plan));
        }
      }
    }
  }
  return Fuels;
}

struct TEarFlight {
  bool Landed = false;
  bool Captured = false;
  double FuelLeft = 0;
};

// One flight from the pad: the model steps in ticks of uneven length, the pilot hears each tick's
// sounds and its keys go to the model as presses and releases.
TEarFlight FlyByEar(double StartFuel, uint32_t Seed) {
  std::mt19937 Chance(Seed);
  auto Between = [&Chance](double Low, double High) {
    return std::uniform_real_distribution<double>(Low, High)(Chance);
  };
  TEarPilotTraits Traits;
  Traits.ReactionS = Between(0.15, 0.35);
  Traits.DecisionEveryS = Between(0.25, 0.45);
  TEarPilot Pilot(Traits, Seed);
  TMoonFlightModel Flight;
  Flight.SetStartFuel(StartFuel);
  TSonification Sound;
  TEarFlight Result;
  std::set<int> Pressed;
  double Now = 0;
  Pilot.Hear(Now, Sound.Update(SoundInputOf(Flight)));
  Flight.KeyDown(vkSpace);
  while (Now < 900 && !Pilot.Done()) {
    const double Tick = Between(0.025, 0.04);
    Now += Tick;
    Flight.Step(Tick);
    Result.Captured = Result.Captured || Flight.OrbitCaptured();
    Pilot.Hear(Now, Sound.Update(SoundInputOf(Flight)));
    for (const int Key : Pressed) {
      if (Pilot.Held().count(Key) == 0) {
        Flight.KeyUp(Key);
      }
    }
    for (const int Key : Pilot.Held()) {
      if (Pressed.count(Key) == 0) {
        Flight.KeyDown(Key);
      }
    }
    Pressed = Pilot.Held();
  }
  Result.Landed = Flight.Stage() == fsLanded;
  Result.FuelLeft = Flight.Fuel();
  return Result;
}

TEST(FlyingByEar, ThePilotWhoOnlyHearsCapturesTheOrbitAndLandsInNearlyEveryFlight) {
  constexpr int Flights = 200;
  for (int Mission = 0; Mission < MissionCount; ++Mission) {
    const std::vector<double> Fuels = GoDesignStartFuels(Mission);
    ASSERT_FALSE(Fuels.empty()) << "mission " << Mission << " has no design that may fly";
    int Captured = 0;
    int Landed = 0;
    for (int Index = 0; Index < Flights; ++Index) {
      const double StartFuel = Fuels[static_cast<size_t>(Index) % Fuels.size()];
      const TEarFlight Flight = FlyByEar(StartFuel, static_cast<uint32_t>(1000 * Mission + Index));
      Captured += Flight.Captured ? 1 : 0;
      Landed += Flight.Landed ? 1 : 0;
    }
    std::printf("mission %d: %zu go designs, orbit captured in %d and landed in %d of %d flights by ear\n",
                Mission, Fuels.size(), Captured, Landed, Flights);
    EXPECT_GE(Landed, Flights * 95 / 100) << "mission " << Mission;
  }
}

} // namespace
