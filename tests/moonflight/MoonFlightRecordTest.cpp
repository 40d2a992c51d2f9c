// The Moon flight's record for the mission report as the window keeps it, flown with its fake
// millisecond clock: timed by the window's clock, started afresh by R, and handed back when the
// window closes.
#include "KeyHold_u.h"
#include "MoonTestSupport.h"
#include "QtTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

// The window times the record by its own clock and hands back what the flight recorded; R after the
// end starts a fresh record. The flight starts on the clock's first reading.
TEST(Record, TheWindowsClockTimesTheRecordItHandsBackAndRStartsAFreshOne) {
  TMoonFlight Flight;
  Flight->SetStartFuel(1);
  Flight.Press(vkSpace);
  Flight.TickUntil([&] { return Flight->Flight().Stage() != fsLaunch; }, 2000);
  ASSERT_EQ(Flight->Flight().Stage(), fsCrashed);
  const TFlightRecord Record = Flight->Outcome().Record;
  ASSERT_FALSE(Record.Events.empty());
  EXPECT_EQ(Record.Events.back().Kind, ekCrash);
  EXPECT_NEAR(Record.Events.back().TimeS, (Flight.Now - 1000) / 1000.0, 1e-9);

  Flight.Press(vkR);
  EXPECT_TRUE(Flight->Outcome().Record.Samples.empty());
  EXPECT_TRUE(Flight->Outcome().Record.Events.empty());
}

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
