/*
 * Turns a callout's id and figures into the sentence to be spoken, translated and with its numbers
 * written in the user's format. CalloutText is the way in: ids whose text has figures go through
 * WithFigures, or through SignedStatus when a sign decides the wording, and the rest fall through
 * to EventText. The order of the figures is a contract with the code that builds the callout,
 * since the first figure fills %1, the second %2 and so on.
 */
#include "Callouts_u.h"

#include "NumberFormat_u.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The context "Callouts" must match the one in the QT_TRANSLATE_NOOP marks below. Those marks only
// let the translation tools find the texts; the lookup happens here at run time, so a language
// change takes effect with the next callout.
QString Tr(const char* Text) {
  return QCoreApplication::translate("Callouts", Text);
}

// Formats one figure without decimals. An index past the end counts as 0.
QString Whole(const TCallout& Callout, size_t Index) {
  // Only values that round to zero are replaced: -0.4 rounds to -0, which equals 0, so plain 0 is
  // formatted. A value such as -3.6 goes on unchanged and keeps its sign.
  const double Value = Index < Callout.Figures.size() ? Callout.Figures[Index] : 0;
  // A speech engine reads "-0" as "minus zero".
  const double Rounded = std::round(Value) == 0 ? 0 : Value;
  return QString::fromStdString(FormatFloat("#,##0", Rounded, UserNumberFormat()));
}

QString WithFigures(const char* Text, const TCallout& Callout) {
  QString Result = Tr(Text);
  // QString::arg replaces the lowest numbered marker still in the text, so the figures must be
  // filled in from the first to the last. A translation may move %2 in front of %1 and still get
  // the right numbers.
  for (size_t I = 0; I < Callout.Figures.size(); ++I) {
    Result = Result.arg(Whole(Callout, I));
  }
  return Result;
}

// The figure at Index is said without its sign; the sign picks the text.
QString SignedStatus(TCallout Callout, size_t Index, const char* Positive, const char* Negative) {
  // Without the figure there is no sign to choose by, so the result is an empty string.
  if (Index >= Callout.Figures.size()) {
    return {};
  }
  // The sign is read before it is removed, and zero takes the positive text. Orbit figures 100,
  // -12, 3, 80 become "Orbit 100 kilometres, sinking 12 metres per second, held 3 seconds, fuel 80
  // percent". Callout is a copy, so the caller's figures keep their sign.
  const bool Below = Callout.Figures[Index] < 0;
  Callout.Figures[Index] = std::abs(Callout.Figures[Index]);
  return WithFigures(Below ? Negative : Positive, Callout);
}

// Fixed texts for events without figures. An id that neither this switch nor CalloutText handles
// gives an empty string.
QString EventText(TCalloutId Id) {
  switch (Id) {
  case ciLiftoff:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Lift-off"));
  case ciNoLiftoff:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "No lift-off: thrust too low"));
  case ciEngineCutOff:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Engine cut-off: out of fuel"));
  case ciSeparation:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Booster separation: on the way to orbit"));
  case ciFellBack:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Mission lost: the rocket fell back"));
  case ciMoonReady:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Ready for launch. Hold space to climb"));
  case ciAscent:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Ascent"));
  case ciOrbit:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Orbit. Bring the tone to the reference tone and hold it there"));
  case ciOrbitCaptured:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Orbit captured"));
  case ciOrbitLost:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Orbit lost"));
  case ciLanding:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Landing. Space brakes, left and right steer"));
  case ciAutoLanding:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Auto landing"));
  case ciManualLanding:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Manual landing"));
  case ciCrash:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Crash. Mission lost"));
  case ciPaused:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Paused"));
  case ciResumed:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "Resumed"));
  case ciStatusQuiet:
    return Tr(QT_TRANSLATE_NOOP("Callouts", "No flight"));
  default:
    return {};
  }
}

} // namespace

QString CalloutText(const TCallout& Callout) {
  switch (Callout.Id) {
  case ciAltitudeFeet:
    return WithFigures(QT_TRANSLATE_NOOP("Callouts", "%1 feet"), Callout);
  case ciHeight:
    return WithFigures(QT_TRANSLATE_NOOP("Callouts", "%1 metres, down %2"), Callout);
  case ciTouchdown:
    return WithFigures(QT_TRANSLATE_NOOP("Callouts", "Touchdown, down %1, %2 metres from the pad"), Callout);
  case ciStatusCountdown:
    return WithFigures(QT_TRANSLATE_NOOP("Callouts", "Countdown, %1"), Callout);
  case ciStatusClimb:
    return WithFigures(
        QT_TRANSLATE_NOOP("Callouts", "Altitude %1 feet, speed %2 metres per second, fuel %3 gallons"),
        Callout);
  case ciStatusMoonReady:
    return WithFigures(QT_TRANSLATE_NOOP("Callouts", "Ready for launch, fuel %1 percent"), Callout);
  case ciStatusMoonAscent:
    return WithFigures(
        QT_TRANSLATE_NOOP("Callouts",
                          "Ascent, %1 percent of the way to orbit, tilt %2 degrees, fuel %3 percent"),
        Callout);
  // Figure 1, the second one, is the radial speed: outward is positive and reads as climbing.
  case ciStatusOrbit:
    return SignedStatus(
        Callout, 1,
        QT_TRANSLATE_NOOP(
            "Callouts",
            "Orbit %1 kilometres, climbing %2 metres per second, held %3 seconds, fuel %4 percent"),
        QT_TRANSLATE_NOOP(
            "Callouts",
            "Orbit %1 kilometres, sinking %2 metres per second, held %3 seconds, fuel %4 percent"));
  // Figure 2 is the offset from the pad: positive is right, negative is left.
  case ciStatusLanding:
    return SignedStatus(
        Callout, 2,
        QT_TRANSLATE_NOOP("Callouts",
                          "Height %1 metres, down %2, %3 metres right of the pad, fuel %4 percent"),
        QT_TRANSLATE_NOOP("Callouts",
                          "Height %1 metres, down %2, %3 metres left of the pad, fuel %4 percent"));
  case ciStatusEnded:
    // The empty check must come first, as it guards the read of Figures[0]. A missing figure
    // counts as a lost mission.
    return Callout.Figures.empty() || Callout.Figures[0] == 0
               ? Tr(QT_TRANSLATE_NOOP("Callouts", "Mission lost. R flies again"))
               : Tr(QT_TRANSLATE_NOOP("Callouts", "Mission complete. R flies again"));
  default:
    return EventText(Callout.Id);
  }
}
