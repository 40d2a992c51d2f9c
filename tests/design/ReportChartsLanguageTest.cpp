// The report's charts speak the language loaded when they are made: every title, axis, legend,
// marker and note, and the report's painted plots follow a switch of language at once.
#include "Language_u.h"
#include "Report_u.h"
#include "SampleFlights.h"
#include "Translate_u.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const TNumberFormat English{",", "."};

void SwitchLanguage(const std::string& Language) {
  InstallTranslations(Language);
  QCoreApplication::sendPostedEvents();
}

// Every text a chart shows, each with what it is for a failure to name.
QStringList ChartTexts(const TChart& C) {
  QStringList Texts{C.Title, C.XTitle, C.YTitle, C.EmptyNote};
  if (!C.Y2Title.isEmpty())
    Texts.append(C.Y2Title);
  for (const TSeries& S : C.Series)
    Texts.append(S.Label);
  for (const TMarker& M : C.Markers)
    Texts.append(M.Label);
  for (const TLevel& L : C.Levels)
    Texts.append(L.Label);
  for (const TBand& B : C.Bands)
    Texts.append(B.Label);
  for (const TSpot& S : C.Spots)
    Texts.append(S.Label);
  return Texts;
}

TEST(ReportChartsLanguage, EveryTextOfEveryChartIsTranslated) {
  SwitchLanguage("en_XA");
  struct TCase {
    const char* Flight;
    TReportFlights Flights;
  };
  const TCase Cases[] = {{"landed", SampleFlights()},
                         {"crashed", SampleFlights({12, true, false, 3.5})},
                         {"abandoned", SampleFlights({2, false, true, 3.5})},
                         {"not flown", {}}};
  std::size_t Marked = 0;
  for (const TCase& C : Cases)
    for (const TChart& Chart : ReportCharts(C.Flights, English)) {
      Marked += Chart.Markers.size() + Chart.Spots.size();
      for (const QString& Text : ChartTexts(Chart))
        EXPECT_TRUE(Text.startsWith(QLatin1Char('['))) << C.Flight << ": " << Text.toStdString();
    }
  SwitchLanguage(SourceLanguage);
  EXPECT_GT(Marked, 0u) << "the flights carry markers and spots to see";
}

// The painted plots are kept between paints; a new language paints them anew, as a new view would.
TEST(ReportChartsLanguage, ThePlotsViewRepaintsInTheNewLanguage) {
  TFlightPlotsView View(SampleFlights(), nullptr);
  View.resize(700, 600);
  const QImage InEnglish = View.grab().toImage();
  const QString EnglishSummary = View.accessibleDescription();
  SwitchLanguage("en_XA");
  const QImage InPseudo = View.grab().toImage();
  const QString PseudoSummary = View.accessibleDescription();
  TFlightPlotsView Fresh(SampleFlights(), nullptr);
  Fresh.resize(700, 600);
  const QImage FreshInPseudo = Fresh.grab().toImage();
  SwitchLanguage(SourceLanguage);
  EXPECT_FALSE(InPseudo == InEnglish) << "not the English plots kept from before";
  EXPECT_TRUE(InPseudo == FreshInPseudo);
  EXPECT_NE(PseudoSummary, EnglishSummary);
  EXPECT_TRUE(View.grab().toImage() == InEnglish) << "and back";
  EXPECT_EQ(View.accessibleDescription(), EnglishSummary);
}

} // namespace
