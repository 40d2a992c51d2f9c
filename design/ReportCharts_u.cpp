// What the report's five charts show, taken from the recorded launch and Moon flight.
#include "ChartInk_u.h"
#include "FlightPlots_u.h"
#include "Launch_u.h"
#include "Unit1.h"

#include <algorithm>

namespace {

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
  C.Title = QStringLiteral("Launch: altitude and speed");
  C.XTitle = QStringLiteral("Time (s)");
  C.YTitle = QStringLiteral("Altitude (ft)");
  C.Y2Title = QStringLiteral("Speed (m/s)");
  C.EmptyNote = QStringLiteral("No launch was recorded.");
  if (Launch.Samples.empty())
    return C;
  C.Series.push_back({QStringLiteral("Altitude"), ChartInk::Climb, Qt::SolidLine, false,
                      Trace(Launch, [](const TFlightSample& S) { return S.AltitudeM * MetersToFeet; })});
  C.Series.push_back({QStringLiteral("Speed"), ChartInk::Speed, Qt::DashLine, true,
                      Trace(Launch, [](const TFlightSample& S) { return S.VerticalSpeedMPerS; })});
  C.Markers = LaunchMarkers(Launch);
  return C;
}

TChart FuelChart(const TFlightRecord& Record, const QString& Title, const QString& Unit,
                 const QString& EmptyNote, std::vector<TMarker> Markers) {
  TChart C;
  C.Title = Title;
  C.XTitle = QStringLiteral("Time (s)");
  C.YTitle = QStringLiteral("Fuel (%1)").arg(Unit);
  C.EmptyNote = EmptyNote;
  if (Record.Samples.empty())
    return C;
  C.Series.push_back({QStringLiteral("Fuel"), ChartInk::Climb, Qt::SolidLine, false,
                      Trace(Record, [](const TFlightSample& S) { return S.Fuel; })});
  C.Markers = std::move(Markers);
  return C;
}

bool IsStage(const TFlightSample& S, TFlightStage Stage) {
  return S.Stage == static_cast<int>(Stage);
}

TChart MoonAltitudeChart(const TFlightRecord& Moon) {
  TChart C;
  C.Title = QStringLiteral("Moon flight: altitude");
  C.XTitle = QStringLiteral("Time (s)");
  C.YTitle = QStringLiteral("Altitude (km)");
  C.EmptyNote = QStringLiteral("The Moon flight did not start.");
  if (Moon.Samples.empty())
    return C;
  C.Series.push_back({QStringLiteral("Altitude"), ChartInk::Climb, Qt::SolidLine, false,
                      Trace(Moon, [](const TFlightSample& S) { return S.AltitudeM / 1000; })});
  C.Markers = MoonMarkers(Moon);
  const auto InOrbit = [](const TFlightSample& S) { return IsStage(S, fsOrbit); };
  const auto First = std::find_if(Moon.Samples.begin(), Moon.Samples.end(), InOrbit);
  const auto Last = std::find_if(Moon.Samples.rbegin(), Moon.Samples.rend(), InOrbit);
  if (First != Moon.Samples.end()) {
    // The band and the target belong to the orbit: shaded only while the orbit was flown.
    C.Bands.push_back({First->TimeS, Last->TimeS, OrbitSafeMinimum, OrbitSafeMaximum,
                       QStringLiteral("safe %1-%2 km").arg(OrbitSafeMinimum).arg(OrbitSafeMaximum)});
    C.Levels.push_back({OrbitTargetAltitude, First->TimeS, Last->TimeS,
                        QStringLiteral("target %1 km").arg(OrbitTargetAltitude), ChartInk::Target});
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
  C.Title = QStringLiteral("Landing: descent speed over height");
  C.XTitle = QStringLiteral("Height above the pad (m)");
  C.YTitle = QStringLiteral("Descent speed (m/s)");
  C.EmptyNote = QStringLiteral("The landing was not reached.");
  C.ReverseX = true;
  C.YFloor = MaxTouchdownSpeedMPerS * 1.3;
  TSeries Descent{QStringLiteral("Descent"), ChartInk::Climb, Qt::SolidLine, false, {}};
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
        {At, QStringLiteral("%1 %2 m/s").arg(FlightEventName(End->Kind), Num("#,##0.0", At.y(), Fmt)), Good});
  }
  C.Series.push_back(std::move(Descent));
  C.Levels.push_back({MaxTouchdownSpeedMPerS, 0, TopM,
                      QStringLiteral("limit %1 m/s").arg(Num("#,##0", MaxTouchdownSpeedMPerS, Fmt)),
                      ChartInk::Limit});
  return C;
}

} // namespace

QString FlightEventName(TFlightEventKind Kind) {
  switch (Kind) {
  case ekLiftOff:
    return QStringLiteral("Lift-off");
  case ekEngineCutOff:
    return QStringLiteral("Cut-off");
  case ekFallBack:
    return QStringLiteral("Fall-back");
  case ekBoosterSeparation:
    return QStringLiteral("Separation");
  case ekOrbitStart:
    return QStringLiteral("Orbit");
  case ekOrbitCaptured:
    return QStringLiteral("Captured");
  case ekOrbitLost:
    return QStringLiteral("Orbit lost");
  case ekLandingModeAutomatic:
    return QStringLiteral("Auto");
  case ekLandingModeManual:
    return QStringLiteral("Manual");
  case ekTouchdown:
    return QStringLiteral("Touchdown");
  case ekCrash:
    return QStringLiteral("Crash");
  }
  return {};
}

std::array<TChart, ReportChartCount> ReportCharts(const TReportFlights& Flights, const TNumberFormat& Fmt) {
  return {LaunchClimbChart(Flights.Launch),
          FuelChart(Flights.Launch, QStringLiteral("Launch: fuel"), QStringLiteral("US gal"),
                    QStringLiteral("No launch was recorded."), LaunchMarkers(Flights.Launch)),
          MoonAltitudeChart(Flights.Moon),
          FuelChart(Flights.Moon, QStringLiteral("Moon flight: fuel"), QStringLiteral("%"),
                    QStringLiteral("The Moon flight did not start."), MoonMarkers(Flights.Moon)),
          LandingChart(Flights.Moon, Fmt)};
}
