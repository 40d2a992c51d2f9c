// The review board at a glance: each finding line in the colour of its kind, a strip that sums the
// verdict up beside the board's title, and the LAUNCH button in the verdict's colour.
#pragma once

#include "MissionPlan_u.h"
#include "ReviewTexts_u.h"

#include "Palette_u.h"

#include <QColor>
#include <QString>
#include <QSyntaxHighlighter>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

// In the order of the model's finding colours.
enum TFindingKind { fkRed = fcRed, fkAmber = fcAmber, fkGreen = fcGreen };

struct TFindingStyle {
  QString Tag;      // how the board's line of this kind begins in English
  QColor BoardText; // the line's colour on the board
  QColor Chip;      // the fill of the strip's count and of the verdict
  QColor ChipText;
};

inline const std::array<TFindingStyle, 3> FindingStyles = {{
    {QString::fromStdString(EnglishText(TaggedFinding(fcRed, Verbatim({})))), QColor(255, 128, 128),
     QColor(190, 40, 40), QColor(255, 255, 255)},
    {QString::fromStdString(EnglishText(TaggedFinding(fcAmber, Verbatim({})))), QColor(255, 196, 80),
     QColor(240, 170, 40), Palette::NightPanel},
    {QString::fromStdString(EnglishText(TaggedFinding(fcGreen, Verbatim({})))), QColor(130, 220, 150),
     QColor(30, 130, 60), QColor(255, 255, 255)},
}};

// Finding as the board lists it, under its kind's tag, in the player's language.
QString TaggedLine(TFindingKind Kind, const TMessage& Finding);

// Colours the board's lines by their kind, known by their tags in the player's language (the GO
// line reads as a green finding); the text itself stays as the model wrote it.
class TReviewHighlighter : public QSyntaxHighlighter {
public:
  explicit TReviewHighlighter(QTextDocument* Board);

protected:
  void highlightBlock(const QString& Text) override;
};

// GO or NO-GO, the design score and the number of findings of each kind, in one line. Hidden until
// it has a plan to show; as its texts change it keeps ending just left of RightCentre, centred on its height.
class TVerdictStrip : public QWidget {
  Q_OBJECT
public:
  TVerdictStrip(QWidget* Parent, QPoint RightCentre);
  void ShowPlan(const TPlanResult& Plan);
  // Moves the strip to end at RightCentre, sized for its present font.
  void SetRightCentre(QPoint RightCentre);

  QLabel* lblVerdict = nullptr;
  QLabel* lblScore = nullptr;
  std::array<QLabel*, 3> lblCounts{};

private:
  void ShowCount(TFindingKind Kind, int Count);

  QPoint FRightCentre;
};

// The button's caption names the verdict; its fill repeats it in green or red.
void ShowVerdictColour(QPushButton* Button, bool Ready);
