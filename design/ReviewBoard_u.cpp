#include "ReviewBoard_u.h"

#include "Fonts_u.h"
#include "Palette_u.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>

namespace {

const QColor NoFindingChip(60, 48, 84);
const QColor NoFindingText = Palette::QuietText;

QString ChipSheet(const QColor& Fill, const QColor& Text) {
  return QStringLiteral("QLabel { background: %1; color: %2; border-radius: 3px; padding: 1px 2px; }")
      .arg(Fill.name(), Text.name());
}

const QString CountNames[] = {QStringLiteral("RED"), QStringLiteral("AMBER"), QStringLiteral("GREEN")};

} // namespace

TReviewHighlighter::TReviewHighlighter(QTextDocument* Board) : QSyntaxHighlighter(Board) {}

void TReviewHighlighter::highlightBlock(const QString& Text) {
  for (const TFindingStyle& Kind : FindingStyles) {
    if (Text.startsWith(Kind.Tag)) {
      setFormat(0, static_cast<int>(Text.size()), Kind.BoardText);
    }
  }
  if (Text == GoLine) {
    setFormat(0, static_cast<int>(Text.size()), FindingStyles[fkGreen].BoardText);
  }
}

TVerdictStrip::TVerdictStrip(QWidget* Parent, QPoint RightCentre)
    : QWidget(Parent), FRightCentre(RightCentre) {
  hide();
  auto* Row = new QHBoxLayout(this);
  Row->setContentsMargins(0, 0, 0, 0);
  Row->setSpacing(3);
  const auto AddLabel = [this, Row]() {
    auto* Label = new QLabel(this);
    // 7.5 pt: 10 px high at 96 DPI, and as much larger as the rest of the panel on a denser screen.
    QFont Font = SegoeFont(10, true);
    Font.setPointSizeF(7.5);
    Label->setFont(Font);
    Row->addWidget(Label);
    return Label;
  };
  lblVerdict = AddLabel();
  lblScore = AddLabel();
  lblScore->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Palette::PanelText.name()));
  for (QLabel*& Count : lblCounts) {
    Count = AddLabel();
  }
}

void TVerdictStrip::ShowPlan(const TPlanResult& Plan) {
  const TFindingStyle& Verdict = FindingStyles[Plan.Ready ? fkGreen : fkRed];
  lblVerdict->setText(Plan.Ready ? QStringLiteral("GO") : QStringLiteral("NO-GO"));
  lblVerdict->setAccessibleName(QStringLiteral("Verdict: ") + lblVerdict->text());
  lblVerdict->setStyleSheet(ChipSheet(Verdict.Chip, Verdict.ChipText));
  lblScore->setText(QStringLiteral("%1/60").arg(Plan.DesignScore));
  lblScore->setAccessibleName(QStringLiteral("Design score %1 of 60").arg(Plan.DesignScore));
  ShowCount(fkRed, Plan.Problems.size());
  ShowCount(fkAmber, Plan.Warnings.size());
  ShowCount(fkGreen, Plan.Strengths.size());
  SetRightCentre(FRightCentre);
  show();
}

void TVerdictStrip::SetRightCentre(QPoint RightCentre) {
  FRightCentre = RightCentre;
  adjustSize();
  move(FRightCentre.x() - width(), FRightCentre.y() - height() / 2);
}

// A kind without findings is greyed, so the eye goes to the kinds that have some.
void TVerdictStrip::ShowCount(TFindingKind Kind, size_t Count) {
  const TFindingStyle& Style = FindingStyles[Kind];
  QLabel* Label = lblCounts[Kind];
  Label->setText(QStringLiteral("%1 %2").arg(Count).arg(CountNames[Kind]));
  Label->setStyleSheet(Count == 0 ? ChipSheet(NoFindingChip, NoFindingText)
                                  : ChipSheet(Style.Chip, Style.ChipText));
  Label->setAccessibleName(
      QStringLiteral("%1 %2 %3")
          .arg(Count)
          .arg(CountNames[Kind], Count == 1 ? QStringLiteral("finding") : QStringLiteral("findings")));
}

void ShowVerdictColour(QPushButton* Button, bool Ready) {
  const TFindingStyle& Verdict = FindingStyles[Ready ? fkGreen : fkRed];
  Button->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 3px; "
                     "font-weight: bold; }"
                     "QPushButton:hover { background: %4; }"
                     "QPushButton:pressed { background: %3; }"
                     "QPushButton:focus { border: 2px solid #ffd54f; }")
          .arg(Verdict.Chip.name(), Verdict.ChipText.name(), Verdict.Chip.darker(140).name(),
               Verdict.Chip.lighter(115).name()));
}
