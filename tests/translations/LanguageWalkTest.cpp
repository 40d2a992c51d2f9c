// The report (its window and its page after a landing, a crash and an abandoned flight), walked at
// 1024 x 600 in every language the game ships: real translations are longer than the
// pseudo-language in places. In the pseudo-language every text must come out
// translated, whole and clear of the others; in a real language whole and clear (that every text is
// translated there is the catalogue's own check).
#include "Language_u.h"
#include "PartSelection_u.h"
#include "QtTestSupport.h"
#include "Report_u.h"
#include "SampleResults.h"
#include "Translate_u.h"
#include "WindowReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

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

  // Reads Window in every shipped language, each switched to before Build makes it.
  template <typename TBuild> void ReadInEveryLanguage(TBuild Build) {
    for (const std::string& Language : ShippedLanguages()) {
      InstallTranslations(Language);
      QCoreApplication::sendPostedEvents();
      TWindowReader Reader(Data());
      Build(Reader, QString::fromStdString(Language));
      for (const std::string& Fault : Reader.Faults()) {
        if (Language == PseudoLanguage || Fault.find(" not translated") == std::string::npos) {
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

} // namespace
