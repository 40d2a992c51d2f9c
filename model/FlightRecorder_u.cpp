#include "FlightRecorder_u.h"

#include <algorithm>
#include <cmath>

namespace {

// Physics steps are whole milliseconds; a state within this of a grid time is taken as on it, so
// that sums of short steps that miss a grid time by a rounding error still land on it.
constexpr double TimeToleranceS = 1e-6;

bool IsFinite(const TFlightSample& S) {
  return std::isfinite(S.TimeS) && std::isfinite(S.AltitudeM) && std::isfinite(S.VerticalSpeedMPerS) &&
         std::isfinite(S.Fuel);
}

bool IsFinite(const TFlightEvent& E) {
  return std::isfinite(E.TimeS) && std::isfinite(E.AltitudeM) && std::isfinite(E.VerticalSpeedMPerS) &&
         std::isfinite(E.SidewaysSpeedMPerS);
}

// Grows a vector geometrically, but never beyond Limit elements, so its real footprint
// (capacity, not size) stays within the budget.
template <typename T> void MakeRoomWithin(std::vector<T>& List, std::size_t Limit) {
  if (List.size() < List.capacity())
    return;
  List.reserve(std::min(Limit, std::max<std::size_t>(64, List.capacity() * 2)));
}

// The state at TimeS between two physics steps. Height and speed change smoothly and are
// interpolated; fuel and stage are what the gauges showed at that moment, so they keep the older
// state's value until the newer state is reached.
TFlightSample Between(const TFlightSample& Older, const TFlightSample& Newer, double TimeS) {
  const double SpanS = Newer.TimeS - Older.TimeS;
  const double Part = SpanS > 0 ? std::clamp((TimeS - Older.TimeS) / SpanS, 0.0, 1.0) : 1.0;
  const bool Reached = TimeS >= Newer.TimeS - TimeToleranceS;
  TFlightSample S;
  S.TimeS = TimeS;
  S.AltitudeM = Older.AltitudeM + (Newer.AltitudeM - Older.AltitudeM) * Part;
  S.VerticalSpeedMPerS =
      Older.VerticalSpeedMPerS + (Newer.VerticalSpeedMPerS - Older.VerticalSpeedMPerS) * Part;
  S.Fuel = Reached ? Newer.Fuel : Older.Fuel;
  S.Stage = Reached ? Newer.Stage : Older.Stage;
  return S;
}

bool IsLandingModeSwitch(const TFlightEvent& E) {
  return E.Kind == ekLandingModeAutomatic || E.Kind == ekLandingModeManual;
}

} // namespace

TFlightRecorder::TFlightRecorder(double StepS) : FStepS(std::isfinite(StepS) && StepS > 0 ? StepS : 0.1) {}

void TFlightRecorder::Clear() {
  FRecord.Samples.clear();
  FRecord.Events.clear();
  FRecord.Touchdown = {};
  FHasPrevious = false;
  FNextTick = 0;
  FStride = 1;
}

void TFlightRecorder::Sample(const TFlightSample& State) {
  if (!IsFinite(State))
    return;
  if (!FHasPrevious) {
    FPrevious = State;
    FHasPrevious = true;
    // A flight whose first state comes after time 0 starts on the next grid time.
    FNextTick = std::max(0.0, std::ceil(State.TimeS / FStepS - TimeToleranceS / FStepS));
  } else if (State.TimeS < FPrevious.TimeS) {
    return; // simulated time never runs back within one flight
  }
  while (FNextTick * FStepS <= State.TimeS + TimeToleranceS)
    AddGridSample(State, FNextTick * FStepS);
  FPrevious = State;
}

void TFlightRecorder::AddGridSample(const TFlightSample& Next, double GridTimeS) {
  Append(Between(FPrevious, Next, GridTimeS));
  FNextTick += FStride;
  if (FRecord.Samples.size() >= MaxSamples)
    ThinOut();
}

void TFlightRecorder::Append(const TFlightSample& Sample) {
  MakeRoomWithin(FRecord.Samples, MaxSamples);
  FRecord.Samples.push_back(Sample);
}

// Keeps every other sample (the first and, the count being odd, the last too), so the grid stays
// even at twice the step, and the flight goes on at that step.
void TFlightRecorder::ThinOut() {
  std::vector<TFlightSample>& Samples = FRecord.Samples;
  const std::size_t Kept = (Samples.size() + 1) / 2;
  for (std::size_t I = 1; I < Kept; ++I)
    Samples[I] = Samples[2 * I];
  Samples.resize(Kept);
  FNextTick += FStride; // the dropped grid time after the last kept sample
  FStride *= 2;
}

void TFlightRecorder::Mark(const TFlightEvent& Event) {
  if (!IsFinite(Event))
    return;
  if (FRecord.Events.size() >= MaxEvents)
    MakeRoomForEvent();
  if (FRecord.Events.size() >= MaxEvents)
    return;
  MakeRoomWithin(FRecord.Events, MaxEvents);
  FRecord.Events.push_back(Event);
}

// Only a player pressing M again and again can fill the event list; the oldest of those switches
// then gives way, so the flight's milestones and its end are always kept.
void TFlightRecorder::MakeRoomForEvent() {
  std::vector<TFlightEvent>& Events = FRecord.Events;
  const auto Oldest = std::find_if(Events.begin(), Events.end(), IsLandingModeSwitch);
  if (Oldest != Events.end())
    Events.erase(Oldest);
}

const TFlightRecord& TFlightRecorder::Record() const {
  return FRecord;
}
