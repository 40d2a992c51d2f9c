#include "ReviewBoard_u.h"

#include "Fonts_u.h"
#include "Palette_u.h"
#include "Translate_u.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>

#include <algorithm>

namespace {

const QColor NoFindingChip(60, 48, 84);
const QColor NoFindingText = Palette::QuietText;

QString ChipSheet(const QColor& Fill, const QColor& Text) {
  return QStringLiteral("QLabel { background: %1; color: %2; border-radius: 3px; padding: 1px 2px; }")
      .arg(Fill.name(), Text.name());
}

// The chip of a kind: its count and its name, with the screen reader's longer name.
QString CountChipText(TFindingKind Kind, int Count) {
  switch (Kind) {
  case fkRed:
    //: A chip above the review board, kept short: the number of RED findings.
    return TVerdictStrip::tr("%n RED", nullptr, Count);
  case fkAmber:
    //: A chip above the review board, kept short: the number of AMBER findings.
    return TVerdictStrip::tr("%n AMBER", nullptr, Count);
  case fkGreen:
    break;
  }
  //: A chip above the review board, kept short: the number of GREEN findings.
  return TVerdictStrip::tr("%n GREEN", nullptr, Count);
}

QString CountChipName(TFindingKind Kind, int Count) {
  const bool One = Count == 1;
  switch (Kind) {
  case fkRed:
    return One ? TVerdictStrip::tr("%n RED finding", nullptr, Count)
               : TVerdictStrip::tr("%n RED findings", nullptr, Count);
  case fkAmber:
    return One ? TVerdictStrip::tr("%n AMBER finding", nullptr, Count)
               : TVerdictStrip::tr("%n AMBER findings", nullptr, Count);
  case fkGreen:
    break;
  }
  return One ? TVerdictStrip::tr("%n GREEN finding", nullptr, Count)
             : TVerdictStrip::tr("%n GREEN findings", nullptr, Count);
}

// How the board's line of a kind begins in the player's language: its tag, up to the finding.
QString TagOf(TFindingKind Kind) {
  const QString Placeholder = QStringLiteral("%1");
  const QString Line = TaggedLine(Kind, Verbatim(Placeholder.toStdString()));
  return Line.left(std::max<qsizetype>(0, Line.indexOf(Placeholder)));
}

} // namespace

QString TaggedLine(TFindingKind Kind, const TMessage& Finding) {
  return TranslatedText(TaggedFinding(static_cast<TFindingColour>(Kind), Finding));
}

TReviewHighlighter::TReviewHighlighter(QTextDocument* Board) : QSyntaxHighlighter(Board) {}

void TReviewHighlighter::highlightBlock(const QString& Text) {
  for (const TFindingKind Kind : {fkRed, fkAmber, fkGreen}) {
    const QString Tag = TagOf(Kind);
    if (!Tag.trimmed().isEmpty() && Text.startsWith(Tag)) {
      setFormat(0, static_cast<int>(Text.size()), FindingStyles[Kind].BoardText);
    }
  }
  if (Text == TranslatedText(NoBlockingFindings())) {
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
  //: The review board's verdict on a chip, kept short.
  lblVerdict->setText(Plan.Ready ? tr("GO") : tr("NO-GO"));
  //: %1 is GO or NO-GO.
  lblVerdict->setAccessibleName(tr("Verdict: %1").arg(lblVerdict->text()));
  lblVerdict->setStyleSheet(ChipSheet(Verdict.Chip, Verdict.ChipText));
  lblScore->setText(QStringLiteral("%1/%2").arg(Plan.DesignScore).arg(DesignScoreMax));
  lblScore->setAccessibleName(tr("Design score %1 of %2").arg(Plan.DesignScore).arg(DesignScoreMax));
  for (const TFindingKind Kind : {fkRed, fkAmber, fkGreen}) {
    ShowCount(Kind, static_cast<int>(FindingsOfColour(Plan, static_cast<TFindingColour>(Kind)).size()));
  }
  SetRightCentre(FRightCentre);
  show();
}

void TVerdictStrip::SetRightCentre(QPoint RightCentre) {
  FRightCentre = RightCentre;
  adjustSize();
  move(FRightCentre.x() - width(), FRightCentre.y() - height() / 2);
}

// A kind without findings is greyed, so the eye goes to the kinds that have some.
void TVerdictStrip::ShowCount(TFindingKind Kind, int Count) {
  const TFindingStyle& Style = FindingStyles[Kind];
  QLabel* Label = lblCounts[Kind];
  Label->setText(CountChipText(Kind, Count));
  Label->setStyleSheet(Count == 0 ? ChipSheet(NoFindingChip, NoFindingText)
                                  : ChipSheet(Style.Chip, Style.ChipText));
  Label->setAccessibleName(CountChipName(Kind, Count));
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
