// The start screen: the loading bar, the two buttons, and how the program ends from it.
#include "QtTestSupport.h"
#include "StartUp_u.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

class StartScreen : public ::testing::Test {
protected:
  void SetUp() override {
    Start = std::make_unique<TfrmStart>();
    Start->SetDesignWindow([this]() { return &Design; });
    // Records the call and returns at once. Ended is never called, so to the screen no flight ever
    // reports its end.
    Start->SetMoonFlight([this](QWidget* Owner, const std::string& RocketFile, double StartFuel,
                                const TMoonFlightEnded& /*Ended*/) {
      Flights.push_back({Owner, RocketFile, StartFuel});
    });
    // Qt counts a child as visible only while its window is shown, so without this every
    // isVisible() check on the bar and buttons would be false.
    Start->show();
  }

  void Tick(int Count) {
    for (int I = 0; I < Count; ++I) {
      Start->Timer1Timer();
    }
  }

  struct TFlight {
    QWidget* Owner;
    std::string RocketFile;
    double StartFuel;
  };
  QWidget Design;
  std::vector<TFlight> Flights;
  // Declared last and so destroyed first: its callbacks reach Design and Flights through this, and
  // both must outlive it.
  std::unique_ptr<TfrmStart> Start;
};

TEST_F(StartScreen, OpensWithThePicturesAnEmptyBarAndNoButtons) {
  EXPECT_EQ(Start->windowTitle(), QStringLiteral("Orbivane"));
  EXPECT_EQ(Start->size(), QSize(624, 441));
  EXPECT_EQ(Start->Image1->geometry(), QRect(-8, 0, 633, 441));
  EXPECT_EQ(Start->Image2->geometry(), QRect(-48, -160, 585, 481));
  EXPECT_FALSE(Start->Image1->pixmap().isNull());
  EXPECT_FALSE(Start->Image2->pixmap().isNull());
  EXPECT_EQ(Start->ProgressBar1->geometry(), QRect(32, 344, 537, 17));
  EXPECT_EQ(Start->lblLoading->pos(), QPoint(32, 310));
  // Only a lower bound, since the width the text needs depends on the font; the pictures and the
  // bar have exact places.
  EXPECT_GE(Start->lblLoading->width(), Start->lblLoading->sizeHint().width());
  EXPECT_TRUE(Start->lblLoading->isVisible());
  EXPECT_TRUE(Start->ProgressBar1->isVisible());
  EXPECT_EQ(Start->ProgressBar1->value(), 0);
  EXPECT_FALSE(Start->btnStart->isVisible());
  EXPECT_FALSE(Start->btnHow->isVisible());
  EXPECT_TRUE(Start->Timer1->isActive());
  EXPECT_EQ(Start->Timer1->interval(), 20);
}

TEST_F(StartScreen, FillsTheBarInOneHundredTicksThenOffersTheButtons) {
  // One tick short of full, to pin the change to the hundredth tick and not earlier.
  Tick(99);
  EXPECT_EQ(Start->ProgressBar1->value(), 99);
  EXPECT_TRUE(Start->ProgressBar1->isVisible());
  EXPECT_FALSE(Start->btnStart->isVisible());
  Tick(1);
  EXPECT_FALSE(Start->Timer1->isActive());
  EXPECT_FALSE(Start->ProgressBar1->isVisible());
  EXPECT_FALSE(Start->lblLoading->isVisible());
  EXPECT_TRUE(Start->btnStart->isVisible());
  EXPECT_TRUE(Start->btnHow->isVisible());
  EXPECT_EQ(Start->btnStart->geometry(), QRect(32, 336, 233, 25));
  EXPECT_EQ(Start->btnHow->geometry(), QRect(352, 336, 233, 25));
}

TEST_F(StartScreen, PaintsTheBarBlueVioletOnPurple) {
  Start->ProgressBar1->setValue(50);
  const QImage Bar = Start->ProgressBar1->grab().toImage();
  // At value 50 the fill ends near the middle. With the bar 537 wide, x = 537 / 4 = 134 falls in
  // the filled part and x = 537 * 3 / 4 = 402 in the empty part.
  EXPECT_EQ(Bar.pixelColor(Bar.width() / 4, Bar.height() / 2), QColor(138, 43, 226));
  EXPECT_EQ(Bar.pixelColor(Bar.width() * 3 / 4, Bar.height() / 2), QColor(128, 0, 128));
}

TEST_F(StartScreen, StartShowsTheDesignWindowAndHidesForGood) {
  Tick(100);
  Start->btnStart->click();
  EXPECT_TRUE(Design.isVisible());
  EXPECT_FALSE(Start->isVisible());
}

TEST_F(StartScreen, HowToPlayFliesAPracticeFlightWithAFullTankEveryTime) {
  Tick(100);
  // Clicked before a rocket source is set, which covers the fallback to Rocket_1_1.png; the second
  // click asks the source.
  Start->btnHow->click();
  Start->SetChosenRocket([] { return std::string("Rocket_3_3.png"); });
  Start->btnHow->click();
  ASSERT_EQ(Flights.size(), 2u);
  EXPECT_EQ(Flights[0].RocketFile, "Rocket_1_1.png");
  EXPECT_EQ(Flights[1].RocketFile, "Rocket_3_3.png");
  EXPECT_EQ(Flights[0].StartFuel, 100);
  EXPECT_EQ(Flights[1].StartFuel, 100);
  EXPECT_EQ(Flights[0].Owner, Start.get()) << "the flight blocks the start screen";
  EXPECT_TRUE(Start->isVisible());
  EXPECT_TRUE(Start->btnStart->isVisible());
  EXPECT_FALSE(Design.isVisible());
}

TEST_F(StartScreen, AFailedPracticeFlightIsReportedAndTheScreenStaysReady) {
  Start->SetMoonFlight([](QWidget*, const std::string&, double, const TMoonFlightEnded&) {
    throw std::runtime_error("Game images were not found in /nowhere/");
  });
  Tick(100);
  auto Report = std::make_shared<QString>();
  // Must be set up before the click: the message box is modal and holds click() until something
  // closes it.
  AnswerNextModal([Report](QWidget* Modal) {
    *Report = Modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
    Modal->close();
  });
  Start->btnHow->click();
  EXPECT_EQ(*Report, QStringLiteral("Game images were not found in /nowhere/"));
  EXPECT_TRUE(Start->isVisible());
  EXPECT_TRUE(Start->btnHow->isVisible());
}

// How far two pictures of the same size differ: the mean and the largest difference of a colour
// channel over all pixels.
struct TDifference {
  double Mean = 0;
  int Largest = 0;
};
// Both pictures must have the same size, as First's width and height also index Second. A single
// pixel whose channels differ by 10, 20 and 30 gives Sum 60, Mean 60 / 3 = 20 and Largest 30.
TDifference DifferenceOf(const QImage& A, const QImage& B) {
  TDifference Result;
  long long Sum = 0;
  // RGB32 makes each pixel one QRgb, which the casts of the scan lines below rely on.
  const QImage First = A.convertToFormat(QImage::Format_RGB32);
  const QImage Second = B.convertToFormat(QImage::Format_RGB32);
  for (int Y = 0; Y < First.height(); ++Y) {
    const auto* Line = reinterpret_cast<const QRgb*>(First.constScanLine(Y));
    const auto* Other = reinterpret_cast<const QRgb*>(Second.constScanLine(Y));
    for (int X = 0; X < First.width(); ++X) {
      // Blue, green and red; the top byte holds no colour and is left out.
      for (const int Shift : {0, 8, 16}) {
        // QRgb is unsigned, so without the casts to int a negative difference would wrap round.
        const int Difference = std::abs(static_cast<int>((Line[X] >> Shift) & 0xFF) -
                                        static_cast<int>((Other[X] >> Shift) & 0xFF));
        Sum += Difference;
        Result.Largest = std::max(Result.Largest, Difference);
      }
    }
  }
  Result.Mean = static_cast<double>(Sum) / (3.0 * First.width() * First.height());
  return Result;
}

// The pictures are read at the size they are shown at; the screen looks as it did when the label
// shrank the sharp variants itself.
TEST_F(StartScreen, LooksAsWhenTheSharpPicturesAreShrunkOnScreen) {
  // Grabbed before the sharp pictures replace the ones on screen. No tick comes between the two
  // grabs, so the bar is the same in both.
  const QImage Shown = Start->grab().toImage();
  Start->Image1->setPixmap(QPixmap(QStringLiteral(":/app/start_background@2x.jpg")));
  Start->Image2->setPixmap(QPixmap(QStringLiteral(":/app/start_logo@2x.png")));
  const QImage Shrunk = Start->grab().toImage();
  ASSERT_EQ(Shown.size(), Shrunk.size());
  const TDifference Difference = DifferenceOf(Shown, Shrunk);
  // Both are drawn from the same artwork; only the edges differ by the filter that shrank them.
  EXPECT_LT(Difference.Mean, 1.5);
  EXPECT_LT(Difference.Largest, 80);
}

// Runs the event loop until the program is told to end, or fails after a while.
int RunUntilQuit(const std::function<void()>& Action) {
  // Queued so that it runs inside exec(); a quit requested before the loop starts would be lost.
  QTimer::singleShot(0, Action);
  QTimer Guard;
  Guard.setSingleShot(true);
  // 7 tells a timeout after 3 seconds from the 0 of a normal quit, so a screen that fails to end
  // the program fails the test instead of hanging it.
  QObject::connect(&Guard, &QTimer::timeout, []() { QCoreApplication::exit(7); });
  Guard.start(3000);
  return QApplication::exec();
}

TEST_F(StartScreen, ClosingItBeforeStartEndsTheProgram) {
  EXPECT_EQ(RunUntilQuit([this]() { Start->close(); }), 0);
}

} // namespace
