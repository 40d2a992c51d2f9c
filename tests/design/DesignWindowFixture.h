// A design window for each test, the designs the tests choose and the helpers that read what it shows.
#pragma once

#include "Game.h"
#include "PartChoice.h"
#include "QtTestSupport.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct TDesign {
  int Mission;
  int Hull;
  int ThrusterType;
  int Boosters;
};
// Two designs for the first mission: the first is GO, the second is over budget.
// Between them their boards hold the GO line and findings of every kind.
inline const TDesign GoDesign{0, 1, 1, 2};
inline const TDesign NoGoDesign{0, 2, 2, 2};

// Where a control lies in a picture grabbed from Top.
inline QRect AreaIn(const QWidget* Top, const QWidget* Control) {
  return QRect(Control->mapTo(Top, QPoint(0, 0)), Control->size());
}

// How many pixels of Shot inside Area have exactly the given colour.
inline int CountPixels(const QImage& Shot, const QRect& Area, const QColor& Colour) {
  const QRect R = Area.intersected(Shot.rect());
  int Count = 0;
  for (int Y = R.top(); Y <= R.bottom(); ++Y) {
    for (int X = R.left(); X <= R.right(); ++X) {
      Count += Shot.pixelColor(X, Y) == Colour ? 1 : 0;
    }
  }
  return Count;
}

inline void TickEveryLine(TfrmGame& Game) {
  for (int Row = 0; Row < Game.FSignOffBox->count(); ++Row) {
    Game.FSignOffBox->item(Row)->setCheckState(Qt::Checked);
  }
}

class DesignWindow : public ::testing::Test {
protected:
  void SetUp() override { Game = std::make_unique<TfrmGame>(); }

  void ShowWindow() { Game->show(); }

  void Choose(const TDesign& Design) {
    ChooseParts(*Game, Design.Hull, Design.ThrusterType);
    Game->FBoosterCombo->setCurrentIndex(Design.Boosters == 4 ? 1 : 0);
    Game->FMissionCombo->setCurrentIndex(Design.Mission);
    Game->MissionChanged();
  }

  void SetPlayers(int Players) { Game->FCrewCombo->setCurrentIndex(Players - 1); }

  void TickAll() { TickEveryLine(*Game); }

  std::vector<bool> Ticks() const {
    std::vector<bool> Result;
    for (int Row = 0; Row < Game->FSignOffBox->count(); ++Row) {
      Result.push_back(Game->FSignOffBox->item(Row)->checkState() == Qt::Checked);
    }
    return Result;
  }

  QLabel* PanelLabel(const QString& Text) const {
    for (QLabel* Label : Game->FSidePanel->findChildren<QLabel*>()) {
      if (Label->text() == Text) {
        return Label;
      }
    }
    return nullptr;
  }

  // Presses LAUNCH and returns the icon and text of the message box it raised (none: empty text).
  std::pair<QMessageBox::Icon, QString> PressLaunchAndReadMessage() {
    auto Answer = std::make_shared<std::pair<QMessageBox::Icon, QString>>(QMessageBox::NoIcon, QString());
    AnswerNextModal(
        [Answer](QWidget* Modal) {
          auto* Box = qobject_cast<QMessageBox*>(Modal);
          ASSERT_NE(Box, nullptr);
          *Answer = {Box->icon(), Box->text()};
          KeepPicture(Box, QStringLiteral("launch-refused"));
          ASSERT_EQ(Box->buttons().size(), 1);
          Box->buttons().front()->click();
        },
        2000);
    Game->btnLaunchClick();
    return *Answer;
  }

  static TPartSpec LoadedPart(const std::array<std::string, 3>& Files, int Choice) {
    TPartSpec Spec;
    EXPECT_TRUE(LoadPartSpec(Files[static_cast<size_t>(Choice - 1)], Spec));
    return Spec;
  }

  std::unique_ptr<TfrmGame> Game;
};

inline const std::vector<bool> AllTicked{true, true, true, true};
inline const std::vector<bool> NoneTicked{false, false, false, false};
