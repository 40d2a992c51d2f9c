// The sounds a flight makes: which tone tells what, and which effects and callouts each event of the
// launch and the Moon flight raises, once and in order.
#include "EarPilot.h"
#include "FlightSound_u.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Each mapping is sampled at 101 evenly spaced points from Low to High, and every value must be
// strictly above the one before, so a flat or clamped stretch inside the range fails as surely as
// a falling one.
TEST(SoundMappings, EachToneRisesWithWhatItTellsAndMeetsItsReferenceAtTheRule) {
  struct TCase {
    const char* Name;
    std::function<double(double)> Map;
    // Map(AtReference) must equal Reference. The climb has no reference of its own here: at 0 it
    // must meet the landing's reference pitch.
    double Low, High, AtReference, Reference;
  };
  const std::vector<TCase> Cases = {
      {"orbit pitch over the safe band", OrbitPitchHz, 60, 140, 100, OrbitReferencePitchHz()},
      {"landing pitch over the height", LandingPitchHz, 0, 1200, 0, LandingReferencePitchHz()},
      {"descent pulse over the speed", DescentPulseHz, 0.5, 40, 7, DescentReferencePulseHz()},
      {"climb pitch over the ascent", ClimbPitchHz, 0, 1, 0, LandingReferencePitchHz()},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_DOUBLE_EQ(Case.Map(Case.AtReference), Case.Reference);
    double Previous = Case.Map(Case.Low);
    for (int Step = 1; Step <= 100; ++Step) {
      // For the orbit row a step is 0.8 km, so step 50 gives 60 + 80 * 50 / 100 = 100 km, the
      // target itself.
      const double Value = Case.Map(Case.Low + (Case.High - Case.Low) * Step / 100);
      EXPECT_GT(Value, Previous) << "step " << Step;
      Previous = Value;
    }
    // The pulse row starts at 0.5 and not at 0, because a lander that does not sink has a pulse of
    // 0 and there would be no ratio to take.
    EXPECT_GE(Case.Map(Case.High) / Case.Map(Case.Low), 2) << "less than an octave (or doubling) of range";
  }
}

TEST(SoundMappings, OrbitCaptureWindowIsHeardCloseToTheReferenceAndTheBandEdgesFarFromIt) {
  const double Reference = OrbitReferencePitchHz();
  // Equal pitches give 0, double the reference gives 12 and half gives -12, so the sign tells the
  // side of the target and the size how far off it sounds.
  auto Semitones = [Reference](double Km) { return 12 * std::log2(OrbitPitchHz(Km) / Reference); };
  EXPECT_LT(Semitones(98), 0);
  EXPECT_GT(Semitones(102), 0);
  // A step of a kilometre near the target is heard more clearly than one near the edge of the band.
  EXPECT_GT(Semitones(101) - Semitones(100), Semitones(139) - Semitones(138));
  EXPECT_GT(std::abs(Semitones(60)), 2 * std::abs(Semitones(98)));
  // The beat must quicken towards both edges: 62 and 138 km lie 38 km from the target, 90 and 110
  // km only 10 km.
  EXPECT_GT(OrbitBeatHz(62), OrbitBeatHz(90));
  EXPECT_GT(OrbitBeatHz(138), OrbitBeatHz(110));
}

TEST(SoundMappings, NoPulseWhileTheLanderDoesNotSinkAndPanFollowsTheSide) {
  // NaN compares false with every number, so a mapping has to catch it on purpose to return 0
  // here.
  for (const double Speed : {0.0, -3.0, std::nan("")}) {
    EXPECT_EQ(DescentPulseHz(Speed), 0) << Speed;
  }
  EXPECT_DOUBLE_EQ(SideOffsetPan(0), 0);
  EXPECT_LT(SideOffsetPan(-300), SideOffsetPan(-75));
  EXPECT_DOUBLE_EQ(SideOffsetPan(75), -SideOffsetPan(-75));
  EXPECT_LT(std::abs(SideOffsetPan(75)), 1) << "the pad's edge is still heard off the side's end";
  // Far off to the side the pan may come within rounding of full, but it must never pass 1.
  EXPECT_GE(std::abs(SideOffsetPan(5000)), 1 - 1e-12);
  EXPECT_LE(std::abs(SideOffsetPan(5000)), 1);
  EXPECT_LT(TiltPan(-0.3), 0);
  EXPECT_GT(TiltPan(0.3), 0);
}

// Everything a launch sounded, tick by tick.
struct TLaunchSounds {
  std::vector<TSoundCue> Cues;
  std::vector<TCalloutId> Callouts;
  // EngineLevels and Burning gain one entry per Listen, so the same index means the same moment in
  // both. Cues and Callouts grow only when something is raised and keep just the order.
  std::vector<double> EngineLevels;
  std::vector<bool> Burning;
};

// One TSonification hears the whole launch, so an event it raised in two frames would stand twice
// in the lists and fail the callers' counts.
TLaunchSounds FlyLaunch(double FuelGallons, double MaxSeconds) {
  TLaunchFlight Flight;
  TSonification Sound;
  TLaunchSounds Heard;
  auto Listen = [&]() {
    const TSoundFrame Frame = Sound.Update(SoundInputOf(Flight));
    Heard.Cues.insert(Heard.Cues.end(), Frame.Cues.begin(), Frame.Cues.end());
    for (const TCallout& Callout : Frame.Callouts) {
      Heard.Callouts.push_back(Callout.Id);
    }
    Heard.EngineLevels.push_back(Frame.EngineLevel);
    Heard.Burning.push_back(Flight.EngineBurning());
  };
  // Index 0 is the flight before Prepare, so the levels also cover the time before any launch.
  Listen();
  Flight.Prepare(100000, 3000000, FuelGallons, 10);
  while (Flight.CountdownActive()) {
    Listen();
    // Stepping after listening lets the first countdown state be heard too. The state after the
    // last step is heard only once the first Tick has run.
    Flight.CountdownStep();
  }
  // MaxSeconds ends a flight that never gets to FlightOver: 200 s is about 12500 ticks.
  for (double T = 0; T < MaxSeconds && !Flight.FlightOver(); T += 0.016) {
    Flight.Tick(0.016);
    Listen();
  }
  return Heard;
}

TEST(LaunchSounds, CountdownTicksTenTimesThenZeroThenIgnitionAndOneSeparation) {
  const TLaunchSounds Heard = FlyLaunch(5000, 200);
  std::vector<TSoundCue> Expected(10, scCountdownTick);
  Expected.insert(Expected.end(), {scCountdownZero, scIgnition, scSeparation});
  // Comparing the whole list checks order and number at once: 13 cues, so a crash or a second
  // ignition within the 200 seconds fails as well.
  EXPECT_EQ(Heard.Cues, Expected);
  EXPECT_EQ(std::count(Heard.Callouts.begin(), Heard.Callouts.end(), ciSeparation), 1);
  EXPECT_EQ(Heard.Callouts.front(), ciLiftoff);
  // The engine roars exactly while the boosters burn, and more quietly on the core stage after.
  const auto FirstBurn = std::find(Heard.Burning.begin(), Heard.Burning.end(), true) - Heard.Burning.begin();
  for (size_t I = 0; I < Heard.Burning.size(); ++I) {
    if (Heard.Burning[I]) {
      EXPECT_EQ(Heard.EngineLevels[I], 1) << I;
    } else if (static_cast<long>(I) < FirstBurn) {
      EXPECT_EQ(Heard.EngineLevels[I], 0) << I;
    } else {
      // Only an upper bound is set after the boosters, so a core stage that has stopped, at level
      // 0, passes too.
      EXPECT_LT(Heard.EngineLevels[I], 1) << I;
    }
  }
}

TEST(LaunchSounds, AnEmptyTankStopsTheEngineAndTheFallEndsInOneCrash) {
  const TLaunchSounds Heard = FlyLaunch(200, 600);
  ASSERT_FALSE(Heard.EngineLevels.empty());
  EXPECT_EQ(Heard.EngineLevels.back(), 0);
  const auto LastLoud = std::find(Heard.EngineLevels.rbegin(), Heard.EngineLevels.rend(), 1.0);
  ASSERT_NE(LastLoud, Heard.EngineLevels.rend());
  // The distance from a reverse iterator to rend is the index just past its element. With levels
  // 0, 1, 1, 0 the last loud one is at index 2 and this gives 3.
  const auto FirstQuiet = static_cast<size_t>(Heard.EngineLevels.rend() - LastLoud);
  for (size_t I = FirstQuiet; I < Heard.EngineLevels.size(); ++I) {
    EXPECT_EQ(Heard.EngineLevels[I], 0) << "the engine sounds again at tick " << I;
    EXPECT_FALSE(Heard.Burning[I]);
  }
  EXPECT_EQ(std::count(Heard.Callouts.begin(), Heard.Callouts.end(), ciEngineCutOff), 1);
  EXPECT_EQ(std::count(Heard.Cues.begin(), Heard.Cues.end(), scCrash), 1);
  // The tank runs dry before the boosters would separate, so no quieter core stage follows and
  // every later level must be exactly 0.
  EXPECT_EQ(std::count(Heard.Cues.begin(), Heard.Cues.end(), scSeparation), 0);
  EXPECT_EQ(Heard.Callouts.back(), ciFellBack);
}

// A whole Moon flight flown by ear, with every frame kept.
std::vector<TSoundFrame> FlyMoonByEar(uint32_t Seed,
                                      std::function<void(TMoonFlightModel&, double)> Meddle = {}) {
  // The pilot is given only the time and the sound frames, never the flight itself, so a finished
  // flight shows that the sounds are enough to fly by.
  TEarPilot Pilot({}, Seed);
  TMoonFlightModel Flight;
  TSonification Sound;
  std::vector<TSoundFrame> Frames{Sound.Update(SoundInputOf(Flight))};
  std::set<int> Pressed;
  Flight.KeyDown(vkSpace);
  for (double Now = 0; Now < 600 && !Pilot.Done(); Now += 0.03) {
    if (Meddle) {
      // Meddling comes before the step, so a key pressed here already shows in this step's frame.
      Meddle(Flight, Now);
    }
    Flight.Step(0.03);
    Frames.push_back(Sound.Update(SoundInputOf(Flight)));
    Pilot.Hear(Now, Frames.back());
    // Only changes are passed on: keys the pilot let go are released first, then new ones pressed.
    // They act from the next step, 0.03 s after the sound that prompted them.
    for (const int Key : Pressed) {
      if (Pilot.Held().count(Key) == 0) {
        Flight.KeyUp(Key);
      }
    }
    for (const int Key : Pilot.Held()) {
      // No key goes down while the flight is paused, so the pilot cannot end a pause.
      if (Pressed.count(Key) == 0 && !Flight.Paused()) {
        Flight.KeyDown(Key);
      }
    }
    Pressed = Pilot.Held();
  }
  return Frames;
}

TEST(MoonSounds, EachStageIsAnnouncedOnceAndTheLandingCallsItsHeightsOnTheWayDown) {
  std::vector<TCallout> Callouts;
  std::vector<TSoundCue> Cues;
  for (const TSoundFrame& Frame : FlyMoonByEar(3)) {
    Callouts.insert(Callouts.end(), Frame.Callouts.begin(), Frame.Callouts.end());
    Cues.insert(Cues.end(), Frame.Cues.begin(), Frame.Cues.end());
  }
  std::vector<TCalloutId> Stages;
  std::vector<double> Heights;
  for (const TCallout& Callout : Callouts) {
    if (Callout.Id == ciHeight) {
      // Both figures are read below, so a wrong count must stop the test here.
      ASSERT_EQ(Callout.Figures.size(), 2U);
      Heights.push_back(Callout.Figures[0]);
      EXPECT_GE(Callout.Figures[1], 0) << "a lander calling its height sinks";
    } else {
      // Any callout that is not a height lands here, so a repeated or unexpected one breaks the
      // comparison with ExpectedStages.
      Stages.push_back(Callout.Id);
    }
  }
  const std::vector<TCalloutId> ExpectedStages = {ciMoonReady,     ciAscent,  ciOrbit,
                                                  ciOrbitCaptured, ciLanding, ciTouchdown};
  EXPECT_EQ(Stages, ExpectedStages);
  EXPECT_EQ(Heights, LandingCalloutHeights());
  const auto Captured = std::find(Cues.begin(), Cues.end(), scOrbitCaptured);
  ASSERT_NE(Captured, Cues.end());
  // Two cues must precede the capture, or the look back at Captured - 2 would leave the vector.
  ASSERT_GE(Captured - Cues.begin(), 2);
  EXPECT_EQ(*(Captured - 1), scHoldTick);
  EXPECT_EQ(*(Captured - 2), scHoldTick);
  EXPECT_EQ(std::count(Cues.begin(), Cues.end(), scIgnition), 1);
  EXPECT_EQ(Cues.back(), scTouchdown);
}

TEST(MoonSounds, PauseSilencesEveryToneUntilTheFlightResumes) {
  bool SawPause = false;
  const std::vector<TSoundFrame> Frames = FlyMoonByEar(5, [&SawPause](TMoonFlightModel& Flight, double Now) {
    // Paused for two seconds in the middle of the landing.
    if (Flight.Stage() == fsLanding && !SawPause && Flight.Altitude() < 800) {
      Flight.KeyDown(vkP);
      Flight.KeyUp(vkP);
      // The flag limits the meddling to one stroke of P, and the assertion after the flight uses
      // it to prove that the landing got below 800.
      SawPause = true;
      EXPECT_TRUE(Flight.Paused()) << Now;
    }
  });
  ASSERT_TRUE(SawPause);
  int PausedFrames = 0;
  bool Paused = false;
  for (const TSoundFrame& Frame : Frames) {
    for (const TCallout& Callout : Frame.Callouts) {
      // The state carries over from frame to frame until a callout changes it. Callouts are read
      // before the checks, so the very frame that announces the pause must be silent already.
      Paused = Callout.Id == ciPaused ? true : Callout.Id == ciResumed ? false : Paused;
    }
    if (Paused) {
      ++PausedFrames;
      EXPECT_FALSE(Frame.Guide.On || Frame.Reference.On || Frame.Beat.On);
      EXPECT_EQ(Frame.EngineLevel, 0);
      EXPECT_TRUE(Frame.Cues.empty());
    }
  }
  // Without this a run that never announced a pause would pass with nothing checked. At 0.03 s a
  // frame, 100 frames are 3 seconds.
  EXPECT_GT(PausedFrames, 100) << "the pilot cannot resume, so the flight stays paused";
}

TEST(StatusCallout, EachPhaseSaysItsOwnFiguresWithTheFuelLast) {
  struct TCase {
    TSoundPhase Phase;
    TCalloutId Id;
    size_t Figures;
  };
  const std::vector<TCase> Cases = {
      {spQuiet, ciStatusQuiet, 0},         {spCountdown, ciStatusCountdown, 1},
      {spClimb, ciStatusClimb, 3},         {spSeparated, ciStatusClimb, 3},
      {spMoonReady, ciStatusMoonReady, 1}, {spMoonAscent, ciStatusMoonAscent, 3},
      {spOrbit, ciStatusOrbit, 4},         {spLanding, ciStatusLanding, 4},
      {spLanded, ciStatusEnded, 1},        {spCrashed, ciStatusEnded, 1},
  };
  for (const TCase& Case : Cases) {
    TSoundInput Input;
    Input.Phase = Case.Phase;
    Input.Fuel = 42;
    // Every case is asked while paused, so the status must still follow the phase and not the
    // pause.
    Input.Paused = true;
    const TCallout Status = TSonification::Status(Input);
    EXPECT_EQ(Status.Id, Case.Id) << Case.Phase;
    ASSERT_EQ(Status.Figures.size(), Case.Figures) << Case.Phase;
    if (Case.Figures >= 3) {
      // Only Fuel was set to 42, so finding it at the back shows that fuel comes last. Phases with
      // fewer than three figures are checked for their count alone.
      EXPECT_EQ(Status.Figures.back(), 42) << Case.Phase;
    }
  }
}

} // namespace
