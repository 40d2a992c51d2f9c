// What the report's five charts show, taken from the recorded launch and Moon flight.
#include "ChartInk_u.h"
#include "FlightPlots_u.h"
#include "Launch_u.h"
#include "Unit1.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString Tr(const char* Text) {
  return QCoreApplication::translate("ReportCharts", Text);
}

QString TimeAxisTitle() {
  //: The time axis of a chart; s is seconds.
  return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Time (s)"));
}

QString NoLaunchNote() {
  return Tr(QT_TRANSLATE_NOOP("ReportCharts", "No launch was recorded."));
}

QString NoMoonFlightNote() {
  return Tr(QT_TRANSLATE_NOOP("ReportCharts", "The Moon flight did not start."));
}

QString Num(const char* Pattern, double Value, const TNumberFormat& Fmt) {
  return QString::fromStdString(FormatFloat(Pattern, Value, Fmt));
}

bool IsLaunchMilestone(TFlightEventKind Kind) {
  return Kind == ekLiftOff || Kind == ekEngineCutOff || Kind == ekFallBack || Kind == ekBoosterSeparation;
}

std::vector<TMarker> LaunchMarkers(const TFlightRecord& Launch) {
  std::vector<TMarker> Markers;
  for (const TFlightEvent& E : Launch.Events)
    if (IsLaunchMilestone(E.Kind))
      Markers.push_back({E.TimeS, FlightEventName(E.Kind)});
  return Markers;
}

std::vector<TMarker> MoonMarkers(const TFlightRecord& Moon) {
  std::vector<TMarker> Markers;
  for (const TFlightEvent& E : Moon.Events)
    if (E.Kind != ekLandingModeAutomatic && E.Kind != ekLandingModeManual)
      Markers.push_back({E.TimeS, FlightEventName(E.Kind)});
  return Markers;
}

template <typename TValue> std::vector<QPointF> Trace(const TFlightRecord& Record, TValue Value) {
  std::vector<QPointF> Points;
  Points.reserve(Record.Samples.size());
  for (const TFlightSample& S : Record.Samples)
    Points.emplace_back(S.TimeS, Value(S));
  return Points;
}

TChart LaunchClimbChart(const TFlightRecord& Launch) {
  TChart C;
  C.Title = Tr(QT_TRANSLATE_NOOP("ReportCharts", "Launch: altitude and speed"));
  C.XTitle = TimeAxisTitle();
  //: ft is feet.
  C.YTitle = Tr(QT_TRANSLATE_NOOP("ReportCharts", "Altitude (ft)"));
  //: m/s is metres per second.
  C.Y2Title = Tr(QT_TRANSLATE_NOOP("ReportCharts", "Speed (m/s)"));
  C.EmptyNote = NoLaunchNote();
  if (Launch.Samples.empty())
    return C;
  C.Series.push_back({Tr(QT_TRANSLATE_NOOP("ReportCharts", "Altitude")), ChartInk::Climb, Qt::SolidLine,
                      false,
                      Trace(Launch, [](const TFlightSample& S) { return S.AltitudeM * MetersToFeet; })});
  C.Series.push_back({Tr(QT_TRANSLATE_NOOP("ReportCharts", "Speed")), ChartInk::Speed, Qt::DashLine, true,
                      Trace(Launch, [](const TFlightSample& S) { return S.VerticalSpeedMPerS; })});
  C.Markers = LaunchMarkers(Launch);
  return C;
}

TChart FuelChart(const TFlightRecord& Record, const QString& Title, const QString& Unit,
                 const QString& EmptyNote, std::vector<TMarker> Markers) {
  TChart C;
  C.Title = Title;
  C.XTitle = TimeAxisTitle();
  //: The fuel axis; %1 is its unit (US gal or %).
  C.YTitle = Tr(QT_TRANSLATE_NOOP("ReportCharts", "Fuel (%1)")).arg(Unit);
  C.EmptyNote = EmptyNote;
  if (Record.Samples.empty())
    return C;
  C.Series.push_back({Tr(QT_TRANSLATE_NOOP("ReportCharts", "Fuel")), ChartInk::Climb, Qt::SolidLine, false,
                      Trace(Record, [](const TFlightSample& S) { return S.Fuel; })});
  C.Markers = std::move(Markers);
  return C;
}

bool IsStage(const TFlightSample& S, TFlightStage Stage) {
  return S.Stage == static_cast<int>(Stage);
}

TChart MoonAltitudeChart(const TFlightRecord& Moon) {
  TChart C;
  C.Title = Tr(QT_TRANSLATE_NOOP("ReportCharts", "Moon flight: altitude"));
  C.XTitle = TimeAxisTitle();
  //: km is kilometres.
  C.YTitle = Tr(QT_TRANSLATE_NOOP("ReportCharts", "Altitude (km)"));
  C.EmptyNote = NoMoonFlightNote();
  if (Moon.Samples.empty())
    return C;
  C.Series.push_back({Tr(QT_TRANSLATE_NOOP("ReportCharts", "Altitude")), ChartInk::Climb, Qt::SolidLine,
                      false, Trace(Moon, [](const TFlightSample& S) { return S.AltitudeM / 1000; })});
  C.Markers = MoonMarkers(Moon);
  const auto InOrbit = [](const TFlightSample& S) { return IsStage(S, fsOrbit); };
  const auto First = std::find_if(Moon.Samples.begin(), Moon.Samples.end(), InOrbit);
  const auto Last = std::find_if(Moon.Samples.rbegin(), Moon.Samples.rend(), InOrbit);
  if (First != Moon.Samples.end()) {
    // The band and the target belong to the orbit: shaded only while the orbit was flown.
    C.Bands.push_back(
        {First->TimeS, Last->TimeS, OrbitSafeMinimum, OrbitSafeMaximum,
         //: The band of safe orbit heights: %1 and %2 are its lowest and highest kilometres.
         Tr(QT_TRANSLATE_NOOP("ReportCharts", "safe %1-%2 km")).arg(OrbitSafeMinimum).arg(OrbitSafeMaximum)});
    C.Levels.push_back({OrbitTargetAltitude, First->TimeS, Last->TimeS,
                        //: The target orbit height in kilometres.
                        Tr(QT_TRANSLATE_NOOP("ReportCharts", "target %1 km")).arg(OrbitTargetAltitude),
                        ChartInk::Target});
  }
  return C;
}

// Where the flight ended, if it ended on the ground after a landing approach.
const TFlightEvent* LandingEnd(const TFlightRecord& Moon) {
  for (auto E = Moon.Events.rbegin(); E != Moon.Events.rend(); ++E)
    if (E->Kind == ekTouchdown || E->Kind == ekCrash)
      return &*E;
  return nullptr;
}

TChart LandingChart(const TFlightRecord& Moon, const TNumberFormat& Fmt) {
  TChart C;
  C.Title = Tr(QT_TRANSLATE_NOOP("ReportCharts", "Landing: descent speed over height"));
  //: m is metres.
  C.XTitle = Tr(QT_TRANSLATE_NOOP("ReportCharts", "Height above the pad (m)"));
  //: m/s is metres per second.
  C.YTitle = Tr(QT_TRANSLATE_NOOP("ReportCharts", "Descent speed (m/s)"));
  C.EmptyNote = Tr(QT_TRANSLATE_NOOP("ReportCharts", "The landing was not reached."));
  C.ReverseX = true;
  C.YFloor = MaxTouchdownSpeedMPerS * 1.3;
  TSeries Descent{
      Tr(QT_TRANSLATE_NOOP("ReportCharts", "Descent")), ChartInk::Climb, Qt::SolidLine, false, {}};
  double TopM = 0;
  for (const TFlightSample& S : Moon.Samples)
    if (IsStage(S, fsLanding)) {
      Descent.Points.emplace_back(S.AltitudeM, -S.VerticalSpeedMPerS);
      TopM = std::max(TopM, S.AltitudeM);
    }
  if (Descent.Points.empty())
    return C;
  const TFlightEvent* End = LandingEnd(Moon);
  if (End) {
    const QPointF At(End->AltitudeM, -End->VerticalSpeedMPerS);
    Descent.Points.push_back(At);
    const bool Good = End->Kind == ekTouchdown;
    C.Spots.push_back(
        //: The touchdown's mark: %1 is Touchdown or Crash, %2 the descent speed in metres per second.
        {At,
         Tr(QT_TRANSLATE_NOOP("ReportCharts", "%1 %2 m/s"))
             .arg(FlightEventName(End->Kind), Num("#,##0.0", At.y(), Fmt)),
         Good});
  }
  C.Series.push_back(std::move(Descent));
  C.Levels.push_back(
      {MaxTouchdownSpeedMPerS, 0, TopM,
       //: The highest safe touchdown speed in metres per second.
       Tr(QT_TRANSLATE_NOOP("ReportCharts", "limit %1 m/s")).arg(Num("#,##0", MaxTouchdownSpeedMPerS, Fmt)),
       ChartInk::Limit});
  return C;
}

} // namespace

// Short: each names a marker line on a chart.
QString FlightEventName(TFlightEventKind Kind) {
  switch (Kind) {
  case ekLiftOff:
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Lift-off"));
  case ekEngineCutOff:
    //: The engines stopped.
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Cut-off"));
  case ekFallBack:
    //: The rocket fell back.
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Fall-back"));
  case ekBoosterSeparation:
    //: The boosters separated.
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Separation"));
  case ekOrbitStart:
    //: The orbit began.
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Orbit"));
  case ekOrbitCaptured:
    //: The orbit was captured.
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Captured"));
  case ekOrbitLost:
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Orbit lost"));
  case ekLandingModeAutomatic:
    //: The automatic landing mode was chosen.
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Auto"));
  case ekLandingModeManual:
    //: The manual landing mode was chosen.
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Manual"));
  case ekTouchdown:
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Touchdown"));
  case ekCrash:
    return Tr(QT_TRANSLATE_NOOP("ReportCharts", "Crash"));
  }
  return {};
}

std::array<TChart, ReportChartCount> ReportCharts(const TReportFlights& Flights, const TNumberFormat& Fmt) {
  return {LaunchClimbChart(Flights.Launch),
          //: The title of the chart of the fuel left during the launch.
          FuelChart(Flights.Launch, Tr(QT_TRANSLATE_NOOP("ReportCharts", "Launch: fuel")),
                    //: US gal is US gallons.
                    Tr(QT_TRANSLATE_NOOP("ReportCharts", "US gal")), NoLaunchNote(),
                    LaunchMarkers(Flights.Launch)),
          MoonAltitudeChart(Flights.Moon),
          FuelChart(Flights.Moon, Tr(QT_TRANSLATE_NOOP("ReportCharts", "Moon flight: fuel")),
                    QStringLiteral("%"), NoMoonFlightNote(), MoonMarkers(Flights.Moon)),
          LandingChart(Flights.Moon, Fmt)};
}
