// What a screen reader is told of a window's lists: their names follow the window's texts, in the
// language of the moment.
#include "Access_u.h"
#include "LanguageSwitch.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

// A window that puts its labels into words again on every change of language, as the game's windows
// do; each wording is new, so a name left from the one before shows.
class TListsWindow : public QWidget {
public:
  // The order matters: SetUpWindowAccess reads buddies, names and texts to decide which lists it
  // names. It passes over a list that already has a name, as lstOwn does, or whose label is still
  // empty.
  TListsWindow() {
    lblCrew->setBuddy(cboCrew);
    lblLanguage->setBuddy(cboLanguage);
    lblParts->setBuddy(lstParts);
    lblOwn->setBuddy(lstOwn);
    lstOwn->setAccessibleName(QStringLiteral("Named by the window"));
    RetranslateUi();
    SetUpWindowAccess(this);
  }

  QLabel* lblCrew = new QLabel(this);
  QComboBox* cboCrew = new QComboBox(this);
  QLabel* lblLanguage = new QLabel(this);
  QComboBox* cboLanguage = new QComboBox(this);
  QLabel* lblParts = new QLabel(this);
  QListWidget* lstParts = new QListWidget(this);
  QLabel* lblOwn = new QLabel(this);
  QListWidget* lstOwn = new QListWidget(this);

protected:
  // Qt passes a language change on to the child widgets after the window has handled it, so the
  // filters that rename the lists find the labels already reworded.
  void changeEvent(QEvent* Event) override {
    if (Event->type() == QEvent::LanguageChange) {
      RetranslateUi();
    }
    QWidget::changeEvent(Event);
  }

private:
  void RetranslateUi() {
    ++FWordings;
    const QString Wording = QString::number(FWordings);
    lblCrew->setText(QStringLiteral("&Crew ") + Wording);
    // The colon sets this label apart from the drop-down's own name ("Language 1:" against
    // "Language 1"), so the test can tell which of the two named the pop-up list.
    lblLanguage->setText(QStringLiteral("&Language ") + Wording + QLatin1Char(':'));
    cboLanguage->setAccessibleName(QStringLiteral("Language ") + Wording);
    lblParts->setText(QStringLiteral("&Parts ") + Wording);
    lblOwn->setText(QStringLiteral("&Other ") + Wording);
  }
  int FWordings = 0;
};

// Label->text() returns a copy, so removing the marker leaves the label itself as it was: "&Crew
// 1" gives "Crew 1".
std::string Unmarked(const QLabel* Label) {
  return Label->text().remove(QLatin1Char('&')).toStdString();
}

TEST(WindowAccess, ListsAndPopUpListsAreNamedAgainWhenTheLanguageChanges) {
  TListsWindow Window;
  QStringList Before;
  // The first round switches nothing and checks the names given at construction, with Before still
  // empty. Each later round must give names that differ from the round before, because every
  // switch raises the number in the wording.
  for (const std::string& Language : {std::string(), PseudoLanguage, SourceLanguage}) {
    if (!Language.empty()) {
      Speak(Language);
    }
    const QStringList Names{Window.cboCrew->view()->accessibleName(),
                            Window.cboLanguage->view()->accessibleName(), Window.lstParts->accessibleName()};
    EXPECT_FALSE(Names.contains(QString())) << Names.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(Names, Before) << "named again in " << Language;
    EXPECT_EQ(Window.cboCrew->view()->accessibleName().toStdString(), Unmarked(Window.lblCrew))
        << "by its drop-down's label";
    EXPECT_EQ(Window.cboLanguage->view()->accessibleName().toStdString(),
              Window.cboLanguage->accessibleName().toStdString())
        << "by its drop-down's own name before its label";
    EXPECT_EQ(Window.lstParts->accessibleName().toStdString(), Unmarked(Window.lblParts)) << "by its label";
    EXPECT_EQ(Window.lstOwn->accessibleName().toStdString(), "Named by the window")
        << "a name of its own is kept";
    Before = Names;
  }
}

} // namespace
