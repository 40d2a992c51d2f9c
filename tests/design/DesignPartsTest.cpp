// The design window's parts: browsing hulls and thrusters, and part files or pictures that are
// missing, broken or refused.
#include "DesignWindowFixture.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Drives the part browser by clicking its buttons, and swaps the part files underneath it to see
// how the window reports trouble. SetPartFiles redirects each lookup to a temporary folder, so a
// file can be absent, damaged or replaced without touching the shipped ones. A fault is then
// followed to the places where the player meets it: the review board, the data sheet, the picture
// boxes and the launch button. After a file changes under an open window, MissionChanged or
// another browsing step has to come before the new state can be checked.
TEST_F(DesignWindow, BrowsesHullsAndThrustersAndStopsAtTheEnds) {
  ShowWindow();
  EXPECT_TRUE(Game->meminfo->toPlainText().contains(QStringLiteral("Small Scout Hull")));
  // Four presses are more than the two needed to get from hull 1 to hull 3, so the extra ones test
  // that browsing stops there and does not wrap round.
  for (int Press = 0; Press < 4; ++Press) {
    Game->btnNext->click();
  }
  EXPECT_EQ(Game->Parts().Rocket, 3);
  EXPECT_EQ(Game->Parts().Thruster, 1);
  // Switches Previous and Next over to the thrusters; the hull number must stay at 3 while the
  // thruster number changes.
  Game->btnThrust->click();
  EXPECT_EQ(Game->Parts().SelectedPart, 2);
  EXPECT_TRUE(Game->btnBase->isVisible());
  EXPECT_FALSE(Game->btnThrust->isVisible());
  EXPECT_TRUE(Game->meminfo->toPlainText().contains(QStringLiteral("Light Booster")));
  Game->btnPrevious->click();
  EXPECT_EQ(Game->Parts().Thruster, 1);
  Game->btnNext->click();
  EXPECT_EQ(Game->Parts().Thruster, 2);
  EXPECT_EQ(Game->Parts().Rocket, 3);
  Game->btnBase->click();
  EXPECT_EQ(Game->Parts().SelectedPart, 1);
  for (int Press = 0; Press < 4; ++Press) {
    Game->btnPrevious->click();
  }
  EXPECT_EQ(Game->Parts().Rocket, 1);
  EXPECT_EQ(Game->Parts().Thruster, 2);
  EXPECT_TRUE(Game->meminfo->toPlainText().contains(QStringLiteral("Small Scout Hull")));
  EXPECT_FALSE(Game->ImgRocket->pixmap().isNull());
  EXPECT_FALSE(Game->imgThrust_1->pixmap().isNull());
  // Both boxes show the same thruster. The pixmaps are turned into images because QImage can be
  // compared by content.
  EXPECT_EQ(Game->imgThrust_1->pixmap().toImage(), Game->imgThrust_2->pixmap().toImage());
}

TEST_F(DesignWindow, TellsOfMissingPartFilesOnTheBoardAndInTheInfoBox) {
  QTemporaryDir Empty;
  ASSERT_TRUE(Empty.isValid());
  // Ends in a slash because relative paths such as Assets/TextFile/ are appended to it directly.
  const std::string Folder = QDir(Empty.path()).absolutePath().toStdString() + "/";
  // Nothing is in the empty folder, so every part file is missing.
  Game->SetPartFiles({[Folder](const std::string& RelPath) { return AssetFileIn(RelPath, Folder, Folder); }});
  // Two players with their roles ticked, so that an open sign-off cannot be the reason for NO-GO.
  SetPlayers(2);
  TickAll();
  ShowWindow();
  const auto MissingText = [&Folder](const char* Name) {
    return "Part data file " + Folder + "Assets/TextFile/" + Name +
           " is missing. Keep the Assets folder next to the program.";
  };
  // The launch message lists the problems without the tag that the board puts before each one, so
  // both texts are built from the same parts.
  const std::string Problems = MissingText("Rocket_1_1.txt") + "\n" + MissingText("Thrust_1_1.txt");
  EXPECT_EQ(Game->FReviewMemo->toPlainText().toStdString(),
            "  [RED] " + MissingText("Rocket_1_1.txt") + "\n  [RED] " + MissingText("Thrust_1_1.txt"));
  EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("NO-GO"));
  EXPECT_FALSE(Game->Plan().Ready);
  // With no part data read there is nothing to add up, and the mass stays 0.
  EXPECT_EQ(Game->Plan().LaunchMassKg, 0);
  EXPECT_EQ(Game->meminfo->toPlainText(),
            QString::fromStdString("Missing file: " + Folder + "Assets/TextFile/Rocket_1_1.txt"));
  EXPECT_TRUE(Game->ImgRocket->pixmap().isNull());
  EXPECT_TRUE(Game->imgThrust_1->pixmap().isNull());
  const auto [Icon, Text] = PressLaunchAndReadMessage();
  EXPECT_EQ(Icon, QMessageBox::Warning);
  EXPECT_EQ(Text.toStdString(), "The review board says NO-GO.\n\n" + Problems);
}

// A copy of the shipped Assets folder in a temporary folder, for tests that spoil one file of it.
class DesignWindowWithOwnAssets : public DesignWindow {
protected:
  // The base set-up runs first because SetPartFiles below needs the window. Folder is filled
  // before the copy and before the lookup is installed, as both use it.
  void SetUp() override {
    DesignWindow::SetUp();
    ASSERT_TRUE(Copy.isValid());
    Folder = QDir(Copy.path()).absolutePath().toStdString() + "/";
    std::filesystem::copy(ProgramFolder() + "Assets", Folder + "Assets",
                          std::filesystem::copy_options::recursive);
    Game->SetPartFiles({[this](const std::string& RelPath) { return AssetFileIn(RelPath, Folder, Folder); }});
  }
  // Reads in binary mode, so that writing the result back with Spoil restores the file byte for
  // byte.
  static std::string Contents(const std::string& Path) {
    std::ifstream File(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
  }
  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is on disk before the window reads it again.
  void Spoil(const std::string& RelPath, const std::string& Text) const {
    std::ofstream(Folder + RelPath, std::ios::binary | std::ios::trunc) << Text;
  }
  // Takes out the zero-width spaces in the label's text, which would make a plain path comparison
  // fail. The label itself is not changed.
  static QString Unwrapped(const QLabel* Label) { return Label->text().remove(QChar(0x200B)); }

  // Deletes the folder and the copied files when the fixture is destroyed.
  QTemporaryDir Copy;
  std::string Folder;
};

TEST_F(DesignWindowWithOwnAssets, AMissingOrBrokenPictureLeavesItsBoxEmptyAndSaysWhich) {
  // One thruster picture feeds both booster boxes, so removing it must empty the two of them.
  std::filesystem::remove(Folder + "Assets/Thrusters/Thrust_1_1.png");
  // Starts with a valid PNG signature but has no image after it, so the file is found and then
  // fails to load. That must read as unreadable, not as missing.
  Spoil("Assets/Base_Models/Rocket_2_2.png", "\x89PNG\r\n\x1a\n truncated");
  ShowWindow();
  EXPECT_FALSE(Game->ImgRocket->pixmap().isNull());
  EXPECT_TRUE(Game->imgThrust_1->pixmap().isNull());
  EXPECT_TRUE(Game->imgThrust_2->pixmap().isNull());
  EXPECT_TRUE(Game->lblPictureProblem->isVisible());
  EXPECT_EQ(Unwrapped(Game->lblPictureProblem),
            QString::fromStdString("Missing picture: " + Folder + "Assets/Thrusters/Thrust_1_1.png"));

  // Moves to hull 2, whose picture is the broken one. Both problems are now listed, the hull's
  // before the thruster's.
  Game->btnNext->click();
  EXPECT_TRUE(Game->ImgRocket->pixmap().isNull()) << "the first hull's picture must not stay";
  EXPECT_EQ(Unwrapped(Game->lblPictureProblem),
            QString::fromStdString("Unreadable picture: " + Folder + "Assets/Base_Models/Rocket_2_2.png\n" +
                                   "Missing picture: " + Folder + "Assets/Thrusters/Thrust_1_1.png"));
  // The text may wrap to several lines; the label must be at least as tall as its width demands,
  // or the last lines would be cut off.
  EXPECT_GE(Game->lblPictureProblem->height(),
            Game->lblPictureProblem->heightForWidth(Game->lblPictureProblem->width()));

  // Picks thruster 2 and goes back to hull 1, which both have good pictures, so the message must
  // vanish.
  Game->btnThrust->click();
  Game->btnNext->click();
  Game->btnBase->click();
  Game->btnPrevious->click();
  EXPECT_FALSE(Game->ImgRocket->pixmap().isNull());
  EXPECT_FALSE(Game->imgThrust_1->pixmap().isNull());
  EXPECT_FALSE(Game->lblPictureProblem->isVisible());
}

struct TRefusedPartCase {
  // Names the file to overwrite; its first letters also decide whether the thruster or the hull
  // sheet is opened.
  const char* File;
  std::string Text;
  const char* Says; // what the board's RED line says after the file's name
};

TEST_F(DesignWindowWithOwnAssets, ARefusedPartIsARedFindingThatNamesTheFileAndLine) {
  // The cases run from a file that breaks off before its thrust is given, through a zero burn rate
  // and an unknown unit, to 64 bytes that hold no name and a file of 102,400 bytes, above the
  // limit of 65,536.
  const TRefusedPartCase Cases[] = {
      {"Thrust_1_1.txt", "Thruster: Light Booster\nMass: 6,000 kg\nThrust fo",
       " cannot be used: it gives no thrust"},
      {"Thrust_1_1.txt",
       "Thruster: Light Booster\nMass: 6,000 kg\nThrust force: 400 kN\nFuel consumption rate: 0 gal/s\n"
       "Cost: $16,000,000",
       " cannot be used: line 4: the burn rate \"0 gal/s\""},
      {"Rocket_1_1.txt",
       "Space-ship: Small Scout Hull\nStructural mass: 16 tonnes\nMaximum payload mass: 20 t\n"
       "Fuel tank: 320,000 gal\nCost: $50,000,000",
       " cannot be used: line 2: the mass \"16 tonnes\" is in a unit"},
      {"Rocket_1_1.txt", std::string(64, '\xFF'), " cannot be used: it gives no name"},
      {"Rocket_1_1.txt", std::string(100 * 1024, '\n'), " cannot be used: it is larger than 64 KB"},
  };
  ShowWindow();
  for (const TRefusedPartCase& Case : Cases) {
    const std::string Path = Folder + "Assets/TextFile/" + Case.File;
    const std::string Saved = Contents(Path);
    Spoil(std::string("Assets/TextFile/") + Case.File, Case.Text);
    // Makes the window judge the plan again with the file as it now is.
    Game->MissionChanged();
    const std::string Board = Game->FReviewMemo->toPlainText().toStdString();
    EXPECT_TRUE(Board.starts_with("  [RED] Part data file " + Path + Case.Says)) << Board;
    EXPECT_FALSE(Game->Plan().Ready) << Board;
    EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("NO-GO"));
    (std::string(Case.File).starts_with("Thrust") ? Game->btnThrust : Game->btnBase)->click();
    // Cutting the 8 characters of the tag off the board's text must leave exactly the data sheet's
    // text, so the finding has to be the board's sole line.
    EXPECT_EQ(Game->meminfo->toPlainText().toStdString(), Board.substr(std::string("  [RED] ").size()))
        << "the data sheet tells why instead of laying out the file";
    // Puts the good file back, so that the next case has a single spoiled file.
    Spoil(std::string("Assets/TextFile/") + Case.File, Saved);
  }
  Game->MissionChanged();
  EXPECT_TRUE(Game->Plan().Ready || !Game->Plan().Problems.empty()) << "the shipped files are judged again";
  EXPECT_EQ(Game->FReviewMemo->toPlainText().indexOf(QStringLiteral("Part data file")), -1);
}

TEST_F(DesignWindowWithOwnAssets, AFolderOrALoopingLinkInPlaceOfAPartFileIsNamedSo) {
  const std::string Hull = Folder + "Assets/TextFile/Rocket_1_1.txt";
  // The old file has to go first, since neither a folder nor a link can be created under a name
  // already taken.
  std::filesystem::remove(Hull);
  std::filesystem::create_directory(Hull);
  const std::string Thruster = Folder + "Assets/TextFile/Thrust_1_1.txt";
  std::filesystem::remove(Thruster);
  // A relative link target is resolved from the link's own folder, so this link points at itself
  // and can never be followed to a file.
  std::filesystem::create_symlink("Thrust_1_1.txt", Thruster);
  ShowWindow();
  EXPECT_EQ(Game->FReviewMemo->toPlainText().toStdString(),
            "  [RED] Part data file " + Hull + " cannot be used: it is a folder, not a file.\n" +
                "  [RED] Part data file " + Thruster +
                " cannot be used: it is a link that loops back on itself.");
}

} // namespace
