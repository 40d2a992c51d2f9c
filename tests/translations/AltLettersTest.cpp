// In every shipped language, no two controls of one window answer to the same Alt letter: the start
// screen, the design window (with the class results' team box), the launch window and the report.
#include "Game.h"
#include "GameWindows.h"
#include "Language_u.h"
#include "QtTestSupport.h"
#include "Report_u.h"
#include "Translate_u.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The texts of Window's visible controls that carry an Alt letter: buttons, labels that lead to a
// control, group boxes and tabs.
QStringList LetteredTexts(const QWidget& Window) {
  QStringList Texts;
  for (const QWidget* Widget : Window.findChildren<QWidget*>()) {
    // findChildren also goes down into child windows, whose letters are their own, so window()
    // leaves those out. isVisibleTo asks whether the control would show if Window did, so Window
    // itself need not be on screen.
    if (Widget->window() != &Window || !Widget->isVisibleTo(&Window)) {
      continue;
    }
    if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget)) {
      // A label without a buddy is skipped, as its letter would lead nowhere.
      Texts.append(Button->text());
    } else if (const auto* Label = qobject_cast<const QLabel*>(Widget); Label != nullptr && Label->buddy()) {
      Texts.append(Label->text());
    } else if (const auto* Group = qobject_cast<const QGroupBox*>(Widget)) {
      Texts.append(Group->title());
    } else if (const auto* Tabs = qobject_cast<const QTabBar*>(Widget)) {
      for (int I = 0; I < Tabs->count(); ++I) {
        Texts.append(Tabs->tabText(I));
      }
    }
  }
  return Texts;
}

// "window: Alt+X on "A" and "B"" for each letter two controls share.
std::vector<std::string> SharedLetters(const QWidget& Window, const std::string& Name) {
  std::map<QString, QString> Owner;
  std::vector<std::string> Shared;
  for (const QString& Text : LetteredTexts(Window)) {
    // "&Save" gives ALT+S; a text with no single & gives an empty sequence.
    const QString Letter = QKeySequence::mnemonic(Text).toString().toUpper();
    if (Letter.isEmpty()) {
      continue;
    }
    // emplace keeps the first owner of a letter, so three controls on one letter give two lines,
    // both naming the first.
    const auto [Found, New] = Owner.emplace(Letter, Text);
    if (!New) {
      Shared.push_back(Name + ": " + Letter.toStdString() + " on \"" + Found->second.toStdString() +
                       "\" and \"" + Text.toStdString() + "\"");
    }
  }
  return Shared;
}

class AltLetters : public testing::Test {
protected:
  // The installed language holds for the whole program, so it is put back even when an ASSERT ends
  // the test early.
  void TearDown() override { InstallTranslations(SourceLanguage); }
  void Check(const QWidget& Window, const std::string& Name) {
    for (const std::string& Fault : SharedLetters(Window, Language + " | " + Name)) {
      ADD_FAILURE() << Fault;
    }
  }
  // Set before Check, which puts it at the head of each failure.
  std::string Language;
};

TEST(SharedLetters, FindsTwoControlsWithOneLetterOnlyWhereTheyShowTogether) {
  QWidget Window;
  new QPushButton(QStringLiteral("&Save"), &Window);
  auto* Start = new QPushButton(QStringLiteral("&start"), &Window);
  new QPushButton(QStringLiteral("Stop && go"), &Window);
  Window.show();
  EXPECT_EQ(SharedLetters(Window, "w").size(), 1u) << "S and s are one key; && is no letter";
  Start->hide();
  EXPECT_TRUE(SharedLetters(Window, "w").empty()) << "a hidden control takes no key";
}

TEST_F(AltLetters, NoWindowGivesOneLetterToTwoControlsInAnyLanguage) {
  for (const std::string& Shipped : ShippedLanguages()) {
    Language = Shipped;
    InstallTranslations(Language);
    const QTemporaryDir Folder;
    // Built after the language is installed, and declared after Folder so that the windows go
    // before their folder does. The team name is needed too: without one, the launch button brings
    // up a message box.
    TGameWindows Windows(TResultsSetup{Folder.path(), QStringLiteral("Comets")});
    Windows.Start.show();
    Windows.FinishLoading();
    Check(Windows.Start, "start screen");
    Windows.Start.btnStart->click();
    // The index is one less than the number of players, so this is a crew of four.
    Windows.Game.FCrewCombo->setCurrentIndex(3);
    Check(Windows.Game, "design window");
    // An unticked line would make the launch button open a message box instead of the launch
    // window.
    for (int Row = 0; Row < Windows.Game.FSignOffBox->count(); ++Row) {
      Windows.Game.FSignOffBox->item(Row)->setCheckState(Qt::Checked);
    }
    Windows.Game.btnLaunch->click();
    ASSERT_TRUE(Windows.Launch.isVisible()) << Language;
    Check(Windows.Launch, "launch");
    // Goes straight on to the Moon flight without flying the launch. The flight opens as a modal
    // window, so it is fetched from the application.
    Windows.Launch.ContinueClick();
    auto* Flight = qobject_cast<TForm1*>(QApplication::activeModalWidget());
    ASSERT_NE(Flight, nullptr) << Language;
    // One Escape is enough before the flight has begun; from orbit the first only asks whether to
    // leave.
    Flight->FormKeyDown(vkEscape);
    auto* Report = qobject_cast<TReportForm*>(QApplication::activeModalWidget());
    ASSERT_NE(Report, nullptr) << Language;
    Check(*Report, "report");
    Report->close();
    // Deferred deletions wait for an event loop, so they are sent by hand here, before the next
    // language's windows are built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

} // namespace
