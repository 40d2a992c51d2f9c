// A practice flight (nobody waits for its outcome) has no report after it: its end box offers ENTER
// to close, while a flight of the run offers the report that follows.
#include "MoonFrame_u.h"
#include "MoonTestSupport.h"

#include <QApplication>
#include <QSize>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The texts of the frame's end box: those drawn after its panel.
std::string EndBoxTexts(TMoonFlight& Flight) {
  TMoonMeasures Measures;
  const QSize Size(1000, 700);
  const std::vector<TMoonPart> Parts =
      MoonFrameParts(Flight->Flight(), Size,
                     OrbitLayout(Size.width(), Size.height(), Flight->Flight().OrbitCaptured()), 0, Measures);
  std::string Texts;
  for (const TMoonPart& Part : Parts) {
    if (const auto* Text = std::get_if<TTextPart>(&Part.Drawing)) {
      Texts += Text->Text->Characters + "\n";
    }
  }
  return Texts;
}

struct TEndCase {
  const char* Name;
  TFlightStage Stage;
  bool OrbitLost;
};

void PrintTo(const TEndCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

void Finish(TMoonFlight& Flight, const TEndCase& Case) {
  if (Case.OrbitLost) {
    BringTo(Flight, fsOrbit);
    Flight->SetFlightValues({59, 0, 0, 0, 70});
    Flight.Tick(0);
  } else {
    BringTo(Flight, Case.Stage);
  }
  ASSERT_EQ(Flight->Flight().Stage(), Case.Stage);
  ASSERT_EQ(Flight->Flight().OrbitFailed(), Case.OrbitLost);
}

} // namespace

class EndBoxTest : public ::testing::TestWithParam<TEndCase> {};

TEST_P(EndBoxTest, EnterOffersWhatFollowsTheFlight) {
  for (const bool Practice : {false, true}) {
    TMoonFlight Flight;
    Flight->SetPractice(Practice);
    Finish(Flight, GetParam());
    const std::string Texts = EndBoxTexts(Flight);
    EXPECT_EQ(Texts.find("ENTER: close") != std::string::npos, Practice) << Texts;
    EXPECT_EQ(Texts.find("report") != std::string::npos, !Practice) << Texts;
    // ENTER closes the window either way.
    TMoonFlightModel Model = Flight->Flight();
    EXPECT_EQ(Model.KeyDown(vkReturn), krCloseAccepted);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, EndBoxTest,
                         ::testing::Values(TEndCase{"Landed", fsLanded, false},
                                           TEndCase{"Crashed", fsCrashed, false},
                                           TEndCase{"OrbitLost", fsCrashed, true}),
                         [](const ::testing::TestParamInfo<TEndCase>& Info) {
                           return std::string(Info.param.Name);
                         });

// The game's practice buttons fly without a callback for the outcome; the run passes one.
TEST(PracticeFlight, IsAFlightNobodyWaitsFor) {
  for (const bool Waiting : {false, true}) {
    TMoonFlightEnded Ended;
    if (Waiting) {
      Ended = [](const TMoonOutcome&) {};
    }
    FlyOrbivaneMission(nullptr, "Rocket_1_1.png", 100, Ended);
    TForm1* Opened = nullptr;
    for (QWidget* Window : QApplication::topLevelWidgets()) {
      if (Window->objectName() == QStringLiteral("MissionForm") && Window->isVisible()) {
        Opened = qobject_cast<TForm1*>(Window);
      }
    }
    ASSERT_NE(Opened, nullptr);
    EXPECT_EQ(Opened->Flight().Practice(), !Waiting);
    Opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
