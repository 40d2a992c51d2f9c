// The report (its window and its page after a landing, a crash and an abandoned flight) and the
// class results window, walked at 1024 x 600 in every language the game ships: real translations
// are longer than the pseudo-language in places. In the pseudo-language every text must come out
// translated, whole and clear of the others; in a real language whole and clear (that every text is
// translated there is the catalogue's own check).
#include "ClassTable_u.h"
#include "ClassView_u.h"
#include "Language_u.h"
#include "PartSelection_u.h"
#include "QtTestSupport.h"
#include "Report_u.h"
#include "ResultWriter_u.h"
#include "SampleResults.h"
#include "Translate_u.h"
#include "WindowReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

const std::string PseudoLanguage = "en_XA";

QStringList Data() {
  QStringList Data{QStringLiteral("Orbivane")};
  for (const TPickableLanguage& Language : PickableLanguages(ShippedLanguages())) {
    Data.append(QString::fromStdString(Language.Name));
  }
  return Data;
}

class LanguageWalk : public testing::Test {
protected:
  void TearDown() override { InstallTranslations(SourceLanguage); }

  // Reads a window in every shipped language, each switched to before Build makes it; Allowed says
  // which faults a window has by design.
  template <typename TBuild>
  void ReadInEveryLanguage(TBuild Build, const std::function<bool(const std::string&)>& Allowed = {}) {
    for (const std::string& Language : ShippedLanguages()) {
      InstallTranslations(Language);
      QCoreApplication::sendPostedEvents();
      TWindowReader Reader(Data());
      Build(Reader, QString::fromStdString(Language));
      for (const std::string& Fault : Reader.Faults()) {
        const bool Untranslated = Fault.find(" not translated") != std::string::npos;
        if ((Language == PseudoLanguage || !Untranslated) && !(Allowed && Allowed(Fault))) {
          ADD_FAILURE() << Language << ": " << Fault;
        }
      }
    }
  }
};

// Keeps Image where ORBIVANE_TEST_PICTURES says, for a person to look at.
void KeepImage(const QImage& Image, const QString& Name) {
  const QString Folder = qEnvironmentVariable("ORBIVANE_TEST_PICTURES");
  if (!Folder.isEmpty()) {
    EXPECT_TRUE(Image.save(QDir(Folder).filePath(Name + QStringLiteral(".png")))) << Name.toStdString();
  }
}

TMissionReport ReportOn(const TReportFlights& Flights, bool Flown, bool Landed) {
  const TMissionSpec Mission = GetMission(0);
  const TSampleParts& Parts = SampleParts();
  EXPECT_TRUE(Parts.Loaded);
  return MissionReport(Mission, EvaluatePlan(Mission, Parts.Hulls[1], Parts.Thrusters[0], 2), Flights.Launch,
                       TMoonOutcome{Flown, Landed, 40, Flights.Moon}, "Comets");
}

TEST_F(LanguageWalk, TheReportAndItsPageAfterALandingACrashAndAnAbandonedFlight) {
  const struct {
    const char* After;
    TResultOutcome Outcome;
  } Endings[] = {{"after a landing", TResultOutcome::roLanded},
                 {"after a crash", TResultOutcome::roCrashed},
                 {"after an abandoned flight", TResultOutcome::roAbandoned}};
  for (const auto& Ending : Endings) {
    const QString After = QString::fromUtf8(Ending.After);
    ReadInEveryLanguage([&](TWindowReader& Reader, const QString& Language) {
      Reader.AlsoData(QStringLiteral("Comets"));
      const bool Landed = Ending.Outcome == TResultOutcome::roLanded;
      TReportForm Report(
          ReportOn(SampleFlightsFor(Ending.Outcome), Ending.Outcome != TResultOutcome::roAbandoned, Landed),
          nullptr);
      Report.show();
      const QString NotSized = SizeForTheWalk(Report);
      EXPECT_TRUE(NotSized.isEmpty()) << NotSized.toStdString();
      Reader.Read(Report, QStringLiteral("report"), After);
      KeepPicture(&Report, QStringLiteral("report - %1 - %2").arg(Language, After));
      QImage Page(A4PageSize().toSize(), QImage::Format_RGB32);
      Reader.ReadPainting(
          [&Report, &Page]() {
            QPainter Painter(&Page);
            Report.PaintPage(Painter, QRectF(QPointF(0, 0), A4PageSize()));
          },
          QStringLiteral("report page"), After);
      KeepImage(Page, QStringLiteral("report page - %1 - %2").arg(Language, After));
    });
  }
}

// The faults the class view has by design: a grade is its letter in every language, and a long
// design's name gives way in the most flown designs' lines, the figures after it staying whole.
bool ClassViewMeansIt(const std::string& Fault, const std::vector<QString>& Designs) {
  // "window | state | fault: text", the text with colons of its own.
  const std::size_t Told = Fault.find(": ", Fault.rfind(" | "));
  const QString Text = QString::fromStdString(Fault.substr(Told + 2));
  static const QRegularExpression Grade(QStringLiteral("^[A-D]$"));
  if (Fault.find(" not translated (") != std::string::npos && Grade.match(Text).hasMatch()) {
    return true;
  }
  const qsizetype Elided = Text.indexOf(QChar(0x2026));
  if (Fault.find("painted text cut short") == std::string::npos || Elided < 1) {
    return false;
  }
  // What stands before the mark is the start of a design's name.
  const QString Before = Text.left(Elided);
  return std::any_of(Designs.begin(), Designs.end(), [&Before](const QString& Design) {
    const qsizetype Start = Before.lastIndexOf(Design.left(3));
    return Start >= 0 && Design.startsWith(Before.mid(Start));
  });
}

TEST_F(LanguageWalk, TheClassResultsWithItsTableSummaryAndCharts) {
  const QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  // The folder and the teams' names are the class's own.
  QStringList ClassData{QDir::toNativeSeparators(Folder.path())};
  std::vector<TClassResult> Results;
  for (int I = 0; I < 12; ++I) {
    Results.push_back(SampleResult(I, "Team " + std::to_string(I)));
    ASSERT_TRUE(WriteClassResult(Folder.path(), Results.back()).Saved);
    ClassData.append(QString::fromStdString(Results.back().Team));
  }
  std::vector<QString> Designs;
  ReadInEveryLanguage(
      [&](TWindowReader& Reader, const QString& Language) {
        for (const QString& Datum : ClassData) {
          Reader.AlsoData(Datum);
        }
        Designs.clear();
        for (const TClassResult& R : Results) {
          Designs.push_back(ShownDesign(R.Hull, R.Boosters, R.Thruster));
        }
        TfrmClassResults View(Folder.path());
        View.show();
        const QString NotSized = SizeForTheWalk(View);
        EXPECT_TRUE(NotSized.isEmpty()) << NotSized.toStdString();
        Reader.Read(View, QStringLiteral("class results"), QStringLiteral("12 results"));
        KeepPicture(&View, QStringLiteral("class results - %1").arg(Language));
        View.resize(View.minimumSizeHint().expandedTo(View.minimumSize()));
        Reader.Read(View, QStringLiteral("class results"), QStringLiteral("12 results, at its least size"));
        KeepPicture(&View, QStringLiteral("class results - %1 - least size").arg(Language));
      },
      [&Designs](const std::string& Fault) { return ClassViewMeansIt(Fault, Designs); });
}

} // namespace
