// What the Moon flight records for the mission report, flown through the window with its fake
// millisecond clock: the events at the times and heights the physics gives, the end of the flight,
// and the record handed back when the window closes.
#include "KeyHold_u.h"
#include "MoonTestSupport.h"
#include "QtTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr double TickS = 0.03;

std::vector<TFlightEventKind> KindsOf(const TFlightRecord& Record) {
  std::vector<TFlightEventKind> Kinds;
  for (const TFlightEvent& Event : Record.Events) {
    Kinds.push_back(Event.Kind);
  }
  return Kinds;
}

const TFlightEvent& LastEvent(TMoonFlight& Flight) {
  return Flight->Flight().Record().Events.back();
}

void TapM(TMoonFlight& Flight) {
  Flight.Press(vkM);
  Flight.Release(vkM);
}

} // namespace

TEST(Record, EventsOfAWholeFlightComeAtTheTimesAndHeightsOfThePhysics) {
  TMoonFlight Flight;
  Flight.Press(vkSpace);
  const TFlightSample Pad = Flight->Flight().Record().Samples.front();
  EXPECT_EQ(Pad.TimeS, 0);
  EXPECT_EQ(Pad.AltitudeM, 0);
  EXPECT_EQ(Pad.Stage, fsLaunch);

  int Ticks = Flight.TickUntil([&] { return Flight->Flight().Stage() != fsLaunch; }, 1000);
  Flight.Release(vkSpace);
  ASSERT_EQ(Flight->Flight().Stage(), fsOrbit);
  const TFlightEvent OrbitStart = LastEvent(Flight);
  EXPECT_EQ(OrbitStart.Kind, ekOrbitStart);
  EXPECT_NEAR(OrbitStart.TimeS, Ticks * TickS, 1e-9);
  EXPECT_EQ(OrbitStart.AltitudeM, 96000);
  EXPECT_EQ(OrbitStart.VerticalSpeedMPerS, -160);

  Flight->SetFlightValues({100, 0.012, 0, 0, 90});
  Ticks += Flight.TickUntil([&] { return Flight->Flight().OrbitCaptured(); }, 200);
  const TFlightEvent Captured = LastEvent(Flight);
  EXPECT_EQ(Captured.Kind, ekOrbitCaptured);
  EXPECT_NEAR(Captured.TimeS, Ticks * TickS, 1e-9);
  EXPECT_DOUBLE_EQ(Captured.AltitudeM, Flight->Flight().Altitude() * 1000);

  Ticks += Flight.TickUntil([&] { return Flight->Flight().Stage() == fsLanding; }, 100);
  Flight.Tick();
  ++Ticks;
  const double Height = Flight->Flight().Altitude();
  TapM(Flight);
  TapM(Flight);
  TapM(Flight);
  const TFlightEvent Switched = LastEvent(Flight);
  EXPECT_EQ(Switched.Kind, ekLandingModeAutomatic);
  EXPECT_NEAR(Switched.TimeS, Ticks * TickS, 1e-9);
  EXPECT_EQ(Switched.AltitudeM, Height) << "the landing counts metres";

  Ticks += Flight.TickUntil([&] { return Flight->Flight().Stage() != fsLanding; }, 10000);
  ASSERT_EQ(Flight->Flight().Stage(), fsLanded);
  const TFlightEvent Touchdown = LastEvent(Flight);
  const TFlightValues End = Flight->Flight().FlightValues();
  EXPECT_EQ(Touchdown.Kind, ekTouchdown);
  EXPECT_NEAR(Touchdown.TimeS, Ticks * TickS, 1e-9);
  EXPECT_EQ(Touchdown.AltitudeM, 0);
  EXPECT_EQ(Touchdown.VerticalSpeedMPerS, -End.VerticalSpeed) << "upwards positive";
  EXPECT_EQ(Touchdown.SidewaysSpeedMPerS, End.HorizontalSpeed);
  EXPECT_LT(Touchdown.VerticalSpeedMPerS, 0);

  const TFlightRecord Record = Flight->Outcome().Record;
  EXPECT_EQ(KindsOf(Record),
            (std::vector<TFlightEventKind>{ekOrbitStart, ekOrbitCaptured, ekLandingModeAutomatic,
                                           ekLandingModeManual, ekLandingModeAutomatic, ekTouchdown}));
  EXPECT_NEAR(Record.Samples.back().TimeS, Ticks * TickS, 0.1);
  EXPECT_EQ(Record.Samples.back().Stage, fsLanded);
}

struct TRecordedEndCase {
  const char* Name;
  std::function<void(TMoonFlight&)> Fly; // from the pad until the flight ends
  TFlightEventKind Kind;
  bool OrbitFailed;
  double MetresPerUnit; // of the altitude where the flight ended
};

class RecordedEndTest : public ::testing::TestWithParam<TRecordedEndCase> {};

TEST_P(RecordedEndTest, TheEndIsMarkedWithTheLastStateAndRStartsAFreshRecord) {
  const TRecordedEndCase& Case = GetParam();
  TMoonFlight Flight;
  Case.Fly(Flight);
  ASSERT_EQ(Flight->Flight().Stage(), fsCrashed);
  ASSERT_EQ(Flight->Flight().OrbitFailed(), Case.OrbitFailed);
  const TFlightRecord& Record = Flight->Flight().Record();
  const TFlightEvent End = Record.Events.back();
  EXPECT_EQ(End.Kind, Case.Kind);
  // Every case starts its flight on the clock's first reading.
  EXPECT_NEAR(End.TimeS, (Flight.Now - 1000) / 1000.0, 1e-9);
  EXPECT_DOUBLE_EQ(End.AltitudeM, Flight->Flight().Altitude() * Case.MetresPerUnit);
  EXPECT_LE(Record.Samples.back().TimeS, End.TimeS) << "samples go up to the end";
  EXPECT_GT(Record.Samples.back().TimeS, End.TimeS - 0.1);

  Flight.Press(vkR);
  EXPECT_TRUE(Flight->Outcome().Record.Samples.empty());
  EXPECT_TRUE(Flight->Outcome().Record.Events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RecordedEndTest,
    ::testing::Values(
        TRecordedEndCase{"FallBackOnTheAscent",
                         [](TMoonFlight& Flight) {
                           Flight->SetStartFuel(1);
                           Flight.Press(vkSpace);
                           Flight.TickUntil([&] { return Flight->Flight().Stage() != fsLaunch; }, 2000);
                         },
                         ekCrash, false, 1000},
        TRecordedEndCase{"OrbitLost",
                         [](TMoonFlight& Flight) {
                           Flight.FlyToOrbit();
                           Flight.Press(vkDown);
                           Flight.TickUntil([&] { return Flight->Flight().Stage() != fsOrbit; }, 2000);
                         },
                         ekOrbitLost, true, 1000},
        TRecordedEndCase{"FreeFallOntoTheMoon",
                         [](TMoonFlight& Flight) {
                           Flight->StartLanding();
                           Flight.Press(vkRight);
                           Flight.TickUntil([&] { return Flight->Flight().Stage() != fsLanding; }, 5000);
                         },
                         ekCrash, false, 1}),
    [](const ::testing::TestParamInfo<TRecordedEndCase>& Info) { return Info.param.Name; });

TEST(Record, ShowOrbivaneMissionHandsBackWhatWasFlownWhenThePlayerLeavesEarly) {
  TMoonFolder Folder;
  const TOpenedMission Opened(ShowOrbivaneMissionFrom(Folder.ProgramFolder(), nullptr, "Rocket_1_1.png", 70));
  TForm1* Form = Opened.Form;
  uint32_t Now = 0;
  Form->SetMillisecondCounter([&Now] { return Now; });
  Form->FormKeyDown(vkSpace);
  for (int I = 0; I < 50; ++I) { // 1.5 s
    Now += 30;
    Form->GameTick();
  }
  QKeyEvent Esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent EscUp(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(Form, &Esc); // asks
  QApplication::sendEvent(Form, &EscUp);
  Now += KeyRepeatIntervalMs();        // a press of its own, not a key repeat
  QApplication::sendEvent(Form, &Esc); // leaves
  ASSERT_TRUE(Opened.Outcome->has_value());
  const TMoonOutcome Outcome = Opened.Outcome->value();
  EXPECT_FALSE(Outcome.Flown);
  ASSERT_EQ(Outcome.Record.Samples.size(), 16u);
  EXPECT_NEAR(Outcome.Record.Samples.back().TimeS, 1.5, 1e-9);
  EXPECT_EQ(Outcome.Record.Samples.back().Stage, fsLaunch);
  EXPECT_NEAR(Outcome.Record.Samples.back().Fuel, 70 - 1.5, 1e-9);
  EXPECT_TRUE(Outcome.Record.Events.empty());
  EXPECT_TRUE(Opened.Gone());
}
