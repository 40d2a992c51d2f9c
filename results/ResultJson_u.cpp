/*
 * Converts a class result to compact JSON and back. Writing builds nested objects from small
 * helpers. Reading parses the text, checks the format name, then the version, and only then walks
 * the same keys in one pass, with one field reader handed through every helper. That reader holds
 * the first problem met, so the helpers go on without checking and the verdict falls once, at the
 * end. Writer and reader share the name tables and OutcomeWord, but spell each key separately, so
 * a key changed on one side must be changed on the other.
 */
#include "ResultJson_u.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The names the file gives the flight events, in the order of TFlightEventKind.
constexpr std::array<const char*, 11> EventNames = {
    "lift-off",   "engine-cut-off", "fall-back",   "booster-separation", "orbit-start", "orbit-captured",
    "orbit-lost", "auto-mode",      "manual-mode", "touchdown",          "crash"};
// The position of a name is the value of its TFindingKind: the writer indexes with the kind and
// the reader casts the position back. Reordering the names would change what files already written
// mean.
constexpr std::array<const char*, 3> FindingKindNames = {"red", "amber", "green"};
// Need not follow the order of the enum's values, because the reader looks the outcome up here by
// position instead of casting.
constexpr std::array<TResultOutcome, 3> Outcomes = {TResultOutcome::roLanded, TResultOutcome::roCrashed,
                                                    TResultOutcome::roAbandoned};

// Figures are kept to a hundredth (times to a thousandth): plenty for the plots, and half the size.
double Rounded(double Value, double Scale = 100) {
  // With the default scale 12.3456 becomes 1234.56, then 1235, then 12.35; with 1000 it becomes
  // 12.346. JSON has no NaN or infinity and Qt would write null for them, which the reader refuses
  // where it expects a number, so they are written as 0.
  return std::isfinite(Value) ? std::round(Value * Scale) / Scale : 0;
}

// The text arrives here in a variable, where Qt's translation tools cannot collect it. Each caller
// therefore marks its literal with QT_TRANSLATE_NOOP under this same "ResultJson" context.
QString Tr(const char* Text) {
  return QCoreApplication::translate("ResultJson", Text);
}

// The reason a field stops the reading; Key is the file's own name for the field.
QString FieldProblem(const char* Text, const char* Key) {
  return Tr(Text).arg(QLatin1String(Key));
}

QString Str(const std::string& Text) {
  return QString::fromStdString(Text);
}

QJsonObject SamplesToJson(const std::vector<TFlightSample>& Samples) {
  QJsonArray Times, Altitudes, Speeds, Fuel, Stages;
  for (const TFlightSample& S : Samples) {
    Times.append(Rounded(S.TimeS, 1000));
    Altitudes.append(Rounded(S.AltitudeM));
    Speeds.append(Rounded(S.VerticalSpeedMPerS));
    Fuel.append(Rounded(S.Fuel));
    Stages.append(S.Stage);
  }
  return {{"t", Times},
          {"altitude_m", Altitudes},
          {"vertical_speed_mps", Speeds},
          {"fuel", Fuel},
          {"stage", Stages}};
}

// A kind beyond the end of EventNames makes at() throw, so a new kind needs its name added there
// at the same position.
QJsonObject FlightToJson(const TFlightRecord& Record) {
  QJsonArray Events;
  for (const TFlightEvent& E : Record.Events)
    Events.append(QJsonObject{{"kind", EventNames.at(static_cast<std::size_t>(E.Kind))},
                              {"t", Rounded(E.TimeS, 1000)},
                              {"altitude_m", Rounded(E.AltitudeM)},
                              {"vertical_speed_mps", Rounded(E.VerticalSpeedMPerS)},
                              {"sideways_speed_mps", Rounded(E.SidewaysSpeedMPerS)}});
  return {{"samples", SamplesToJson(Record.Samples)}, {"events", Events}};
}

QJsonObject DesignToJson(const TClassResult& R) {
  QJsonArray Findings;
  for (const TResultFinding& F : R.Findings)
    Findings.append(QJsonObject{{"kind", FindingKindNames.at(static_cast<std::size_t>(F.Kind))},
                                {"id", Str(F.Id)},
                                {"text", Str(F.Text)}});
  return {{"hull", Str(R.Hull)},
          {"thruster", Str(R.Thruster)},
          {"boosters", R.Boosters},
          {"score", R.DesignScore},
          {"findings", Findings}};
}

// The touchdown object is left out when there was none. Its presence is the only record of
// TouchedDown, which ReadFlightOutcome restores from it.
QJsonObject FlightOutcomeToJson(const TClassResult& R) {
  QJsonObject Flight{{"outcome", Str(OutcomeWord(R.Outcome))}, {"fuel_left_pct", Rounded(R.FuelLeftPct)}};
  if (R.TouchedDown)
    Flight.insert("touchdown", QJsonObject{{"vertical_mps", Rounded(R.TouchdownVerticalMPerS)},
                                           {"sideways_mps", Rounded(R.TouchdownSidewaysMPerS)}});
  return Flight;
}

} // namespace

// QJsonObject keeps its keys sorted, so the order in the file is alphabetical and not the one
// listed here. Nothing may depend on the order, and the reader looks fields up by key.
QByteArray ResultToJson(const TClassResult& R) {
  QJsonArray Report;
  for (const std::string& Line : R.ReportLines)
    Report.append(Str(Line));
  const QJsonObject Root{
      {"format", ResultFormatName},
      {"version", ResultFormatVersion},
      {"written_at", Str(R.WrittenAt)},
      {"machine", Str(R.Machine)},
      {"team", Str(R.Team)},
      {"players", R.Players},
      {"mission", QJsonObject{{"index", R.MissionIndex}, {"name", Str(R.Mission)}}},
      {"design", DesignToJson(R)},
      {"flight", FlightOutcomeToJson(R)},
      {"final_score", R.FinalScore},
      {"grade", Str(R.Grade)},
      {"report", Report},
      {"trace", QJsonObject{{"launch", FlightToJson(R.Launch)}, {"moon", FlightToJson(R.Moon)}}}};
  return QJsonDocument(Root).toJson(QJsonDocument::Compact);
}

namespace {

// Reads fields of the expected kinds; the first missing or wrong one is remembered and every read
// after it gives an empty value, so a damaged file is named once, by its first fault.
class TFieldReader {
public:
  QString Problem;

  // After the first problem this gives a null value even for a sound field, and the typed readers
  // below turn that into an empty text, 0, or an empty object or array. Callers can thus read on,
  // and later faults do not replace the first.
  QJsonValue Field(const QJsonObject& Object, const char* Key, QJsonValue::Type Type) {
    const QJsonValue Value = Object.value(QLatin1String(Key));
    if (Problem.isEmpty() && Value.type() != Type)
      //: %1 is the field's name in the file, as the file spells it.
      Problem = Value.isUndefined()
                    ? FieldProblem(QT_TRANSLATE_NOOP("ResultJson", "the field \"%1\" is missing"), Key)
                    : FieldProblem(
                          QT_TRANSLATE_NOOP("ResultJson", "the field \"%1\" is not what it should be"), Key);
    return Problem.isEmpty() ? Value : QJsonValue();
  }
  std::string Text(const QJsonObject& O, const char* Key) {
    return Field(O, Key, QJsonValue::String).toString().toStdString();
  }
  double Number(const QJsonObject& O, const char* Key) {
    return Field(O, Key, QJsonValue::Double).toDouble();
  }
  int Int(const QJsonObject& O, const char* Key) { return Field(O, Key, QJsonValue::Double).toInt(); }
  QJsonObject Object(const QJsonObject& O, const char* Key) {
    return Field(O, Key, QJsonValue::Object).toObject();
  }
  QJsonArray Array(const QJsonObject& O, const char* Key) {
    return Field(O, Key, QJsonValue::Array).toArray();
  }

  // Gives the position of Name in Names, or nothing. After an earlier problem Text has returned an
  // empty name, which matches no entry; the check on Problem then keeps the original reason.
  template <typename T, std::size_t N>
  std::optional<std::size_t> Named(const std::array<T, N>& Names, const std::string& Name, const char* Key) {
    for (std::size_t I = 0; I < N; ++I)
      if (Name == Names[I])
        return I;
    if (Problem.isEmpty())
      Problem =
          FieldProblem(QT_TRANSLATE_NOOP("ResultJson", "the field \"%1\" is not what it should be"), Key);
    return std::nullopt;
  }
};

void ReadSamples(TFieldReader& F, const QJsonObject& Samples, std::vector<TFlightSample>& Into) {
  const QJsonArray Times = F.Array(Samples, "t"), Altitudes = F.Array(Samples, "altitude_m"),
                   Speeds = F.Array(Samples, "vertical_speed_mps"), Fuel = F.Array(Samples, "fuel"),
                   Stages = F.Array(Samples, "stage");
  const qsizetype Count = Times.size();
  // The loop below takes its length from the times alone. With 3 times and 2 altitudes, the third
  // altitude would be undefined and read as 0, a false drop to the ground in the plot.
  if (Altitudes.size() != Count || Speeds.size() != Count || Fuel.size() != Count || Stages.size() != Count) {
    F.Problem = Tr(QT_TRANSLATE_NOOP("ResultJson", "the flight trace's columns differ in length"));
    return;
  }
  Into.reserve(static_cast<std::size_t>(Count));
  for (qsizetype I = 0; I < Count; ++I)
    Into.push_back({Times[I].toDouble(), Altitudes[I].toDouble(), Speeds[I].toDouble(), Fuel[I].toDouble(),
                    Stages[I].toInt()});
}

// An event that is not an object becomes an empty one and so fails on its missing kind. Stopping
// there loses nothing, since a set Problem makes ResultFromJson discard the whole result.
TFlightRecord ReadFlight(TFieldReader& F, const QJsonObject& Flight) {
  TFlightRecord Record;
  ReadSamples(F, F.Object(Flight, "samples"), Record.Samples);
  for (const QJsonValue& Value : F.Array(Flight, "events")) {
    const QJsonObject E = Value.toObject();
    const auto Kind = F.Named(EventNames, F.Text(E, "kind"), "kind");
    if (!Kind)
      break;
    // Braces evaluate their items from left to right, so the problem reported is that of the first
    // bad field in this order.
    Record.Events.push_back({static_cast<TFlightEventKind>(*Kind), F.Number(E, "t"),
                             F.Number(E, "altitude_m"), F.Number(E, "vertical_speed_mps"),
                             F.Number(E, "sideways_speed_mps")});
  }
  return Record;
}

void ReadDesign(TFieldReader& F, const QJsonObject& Design, TClassResult& R) {
  R.Hull = F.Text(Design, "hull");
  R.Thruster = F.Text(Design, "thruster");
  R.Boosters = F.Int(Design, "boosters");
  R.DesignScore = F.Int(Design, "score");
  for (const QJsonValue& Value : F.Array(Design, "findings")) {
    const QJsonObject Finding = Value.toObject();
    const auto Kind = F.Named(FindingKindNames, F.Text(Finding, "kind"), "kind");
    if (!Kind)
      break;
    // Results written before findings carried ids are read without them.
    R.Findings.push_back({static_cast<TFindingKind>(*Kind), F.Text(Finding, "text"),
                          Finding.value(QLatin1String("id")).toString().toStdString()});
  }
}

// The words to compare with come from OutcomeWord, the same function the writer uses, so the two
// cannot drift apart. It must give a different word for each outcome, because the first match
// wins.
void ReadFlightOutcome(TFieldReader& F, const QJsonObject& Flight, TClassResult& R) {
  const std::string Word = F.Text(Flight, "outcome");
  std::array<std::string, 3> Words;
  for (std::size_t I = 0; I < Outcomes.size(); ++I)
    Words[I] = OutcomeWord(Outcomes[I]);
  if (const auto Index = F.Named(Words, Word, "outcome"))
    R.Outcome = Outcomes[*Index];
  R.FuelLeftPct = F.Number(Flight, "fuel_left_pct");
  R.TouchedDown = Flight.contains(QLatin1String("touchdown"));
  // Once the object is there, both speeds are required; without it they keep their defaults.
  if (R.TouchedDown) {
    const QJsonObject Touchdown = F.Object(Flight, "touchdown");
    R.TouchdownVerticalMPerS = F.Number(Touchdown, "vertical_mps");
    R.TouchdownSidewaysMPerS = F.Number(Touchdown, "sideways_mps");
  }
}

// The order of reading decides which fault is named when a file has several.
void ReadResultFields(TFieldReader& F, const QJsonObject& Root, TClassResult& R, bool WithTrace) {
  R.WrittenAt = F.Text(Root, "written_at");
  R.Machine = F.Text(Root, "machine");
  R.Team = F.Text(Root, "team");
  R.Players = F.Int(Root, "players");
  const QJsonObject Mission = F.Object(Root, "mission");
  R.MissionIndex = F.Int(Mission, "index");
  R.Mission = F.Text(Mission, "name");
  ReadDesign(F, F.Object(Root, "design"), R);
  ReadFlightOutcome(F, F.Object(Root, "flight"), R);
  R.FinalScore = F.Int(Root, "final_score");
  R.Grade = F.Text(Root, "grade");
  for (const QJsonValue& Line : F.Array(Root, "report"))
    R.ReportLines.push_back(Line.toString().toStdString());
  // The trace must be present even when it is not wanted, but its contents are checked only with
  // WithTrace. A folder listing can therefore accept a result whose damaged trace shows up when
  // its report is opened.
  const QJsonObject Trace = F.Object(Root, "trace");
  if (WithTrace) {
    R.Launch = ReadFlight(F, F.Object(Trace, "launch"));
    R.Moon = ReadFlight(F, F.Object(Trace, "moon"));
  }
}

} // namespace

// Result is assigned only on success; after any other state it still holds what the caller passed
// in.
TResultRead ResultFromJson(const QByteArray& Json, TClassResult& Result, bool WithTrace) {
  QJsonParseError Error;
  const QJsonDocument Document = QJsonDocument::fromJson(Json, &Error);
  if (Document.isNull())
    return {TResultReadState::rsUnreadable,
            Json.trimmed().isEmpty()
                ? Tr(QT_TRANSLATE_NOOP("ResultJson", "the file is empty"))
                //: %1 is the JSON reader's own reason.
                : Tr(QT_TRANSLATE_NOOP("ResultJson", "not readable as JSON (%1)")).arg(Error.errorString())};
  // Valid JSON whose top level is not an object, such as an array, gives an empty object here and
  // is turned away as foreign by the format check.
  const QJsonObject Root = Document.object();
  if (Root.value(QLatin1String("format")).toString() != QLatin1String(ResultFormatName))
    return {TResultReadState::rsForeign, Tr(QT_TRANSLATE_NOOP("ResultJson", "not an Orbivane class result"))};
  const QJsonValue Version = Root.value(QLatin1String("version"));
  // Compared as a double, so that a fractional version does not pass as a whole one. The message
  // shows 2.5 as "2.5", and a version that is missing or not a number as "?".
  if (!Version.isDouble() || Version.toDouble() != ResultFormatVersion)
    return {
        TResultReadState::rsOtherVersion,
        //: %1 and %2 are the file format's version numbers.
        Tr(QT_TRANSLATE_NOOP("ResultJson", "a class result of version %1; this Orbivane reads version %2"))
            .arg(Version.isDouble() ? QString::number(Version.toDouble()) : QStringLiteral("?"))
            .arg(ResultFormatVersion)};
  TFieldReader Fields;
  TClassResult Read;
  ReadResultFields(Fields, Root, Read, WithTrace);
  if (!Fields.Problem.isEmpty())
    return {TResultReadState::rsUnreadable, //: %1 is what is wrong, such as: the field "team" is missing
            Tr(QT_TRANSLATE_NOOP("ResultJson", "damaged: %1")).arg(Fields.Problem)};
  Result = std::move(Read);
  return {TResultReadState::rsRead, {}};
}
