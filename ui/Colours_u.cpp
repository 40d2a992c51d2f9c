/*
 * Measures the contrast of two colours from their relative luminance, and uses it to make disabled
 * text readable. SetUpReadablePalette sends the application's palette through
 * WithReadableDisabledText, which hands each disabled text colour and the background it lies on to
 * ReadableOn. The new palette is then installed for the whole application.
 */
#include "Colours_u.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB gamma of a channel from 0 to 1, because luminance is a weighted sum of linear
// light.
double Linear(double Channel) {
  return Channel <= 0.03928 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& Colour) {
  return 0.2126 * Linear(Colour.redF()) + 0.7152 * Linear(Colour.greenF()) + 0.0722 * Linear(Colour.blueF());
}

// Blends the text towards black on a light background and towards white on a dark one, in small steps,
// so it stays as grey as the contrast allows.
QColor ReadableOn(const QColor& Text, const QColor& Background) {
  // Black and white contrast equally with a luminance of about 0.179, where (L + 0.05) / 0.05
  // equals 1.05 / (L + 0.05). The extreme chosen here therefore reaches at least about 4.56, which
  // is above MinTextContrast, so step 20 at the latest is enough.
  const QColor Extreme = RelativeLuminance(Background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
  QColor Result = Text;
  for (int Step = 1; Step <= 20 && ContrastRatio(Result, Background) < MinTextContrast; ++Step) {
    // Each step mixes from the original Text, not from Result, so the shares do not compound: a
    // channel of 120 going to black is 114 at step 1 and 0 at step 20.
    const double Share = Step / 20.0;
    const auto Mix = [Share](int From, int To) {
      return static_cast<int>(std::lround(From + (To - From) * Share));
    };
    Result = QColor(Mix(Text.red(), Extreme.red()), Mix(Text.green(), Extreme.green()),
                    Mix(Text.blue(), Extreme.blue()));
  }
  return Result;
}

} // namespace

double ContrastRatio(const QColor& First, const QColor& Second) {
  const double A = RelativeLuminance(First);
  const double B = RelativeLuminance(Second);
  // The lighter colour goes on top, so the order of the arguments does not matter.
  return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

QPalette WithReadableDisabledText(QPalette Palette) {
  const struct {
    QPalette::ColorRole Text;
    QPalette::ColorRole Background;
  } Pairs[] = {{QPalette::Text, QPalette::Base},
               {QPalette::WindowText, QPalette::Window},
               {QPalette::ButtonText, QPalette::Button}};
  for (const auto& Pair : Pairs) {
    Palette.setColor(QPalette::Disabled, Pair.Text,
                     ReadableOn(Palette.color(QPalette::Disabled, Pair.Text),
                                Palette.color(QPalette::Disabled, Pair.Background)));
  }
  return Palette;
}

void SetUpReadablePalette() {
  QApplication::setPalette(WithReadableDisabledText(QApplication::palette()));
}

QString ProblemNoteStyleSheet() {
  return QStringLiteral("background: rgb(255, 248, 232); color: rgb(128, 24, 24); "
                        "border: 1px solid rgb(176, 64, 64); padding: 4px");
}
