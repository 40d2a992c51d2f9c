// A reading label looks and measures exactly as a plain QLabel with the same text, however the text
// changes: the window's layout and its pixels must not move when the label is swapped in.
#include "Fonts_u.h"
#include "ReadingLabel_u.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

QImage Painted(QLabel& Label) {
  Label.adjustSize();
  return Label.grab().toImage();
}

struct TReading {
  const char* Before;
  const char* After;
};

class ReadingLabelTest : public ::testing::TestWithParam<TReading> {};

TEST_P(ReadingLabelTest, MeasuresAndPaintsAsAPlainLabelAfterAChange) {
  const TReading Reading = GetParam();
  QLabel Plain(QString::fromUtf8(Reading.Before));
  TReadingLabel Fast(QString::fromUtf8(Reading.Before));
  for (QLabel* Label : {&Plain, static_cast<QLabel*>(&Fast)}) {
    Label->setFont(SegoeFont(13, true));
    QPalette Palette = Label->palette();
    Palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label->setPalette(Palette);
  }
  ASSERT_EQ(Painted(Fast), Painted(Plain));
  Plain.setText(QString::fromUtf8(Reading.After));
  Fast.setText(QString::fromUtf8(Reading.After));
  EXPECT_EQ(Fast.sizeHint(), Plain.sizeHint());
  EXPECT_EQ(Painted(Fast), Painted(Plain));
  EXPECT_EQ(Fast.text(), Plain.text());
}

// Readings in several regional formats; some of this face's characters kern with a following space.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingLabelTest,
    ::testing::Values(TReading{"Distance up: 0.00 ft", "Distance up: 19,723.44 ft"},
                      TReading{"Speed: 350.03 m/s", "Speed: 350.04 m/s"},
                      TReading{"Net accel: 10.19 m/s^2", "Net accel: -0.42 m/s^2"},
                      TReading{"Distance up: 1.234,56 ft", "Distance up: 1\u202f234,57 ft"},
                      TReading{"Speed: ١٢٫٣٤ m/s", "Speed: ١٢٫٣٥ m/s"},
                      TReading{"Fuel: 274,321 / 320,000 US gal", "Fuel: 274,320 / 320,000 US gal"},
                      TReading{"Two  spaces", ""}));

TEST(ReadingLabel, ANewFontLaysTheWordsOutAgain) {
  QLabel Plain(QStringLiteral("Speed: 350.03 m/s"));
  TReadingLabel Fast(QStringLiteral("Speed: 350.03 m/s"));
  Painted(Fast);
  for (QLabel* Label : {&Plain, static_cast<QLabel*>(&Fast)}) {
    Label->setFont(SegoeFont(19, true));
  }
  EXPECT_EQ(Fast.sizeHint(), Plain.sizeHint());
  EXPECT_EQ(Painted(Fast), Painted(Plain));
}

} // namespace
