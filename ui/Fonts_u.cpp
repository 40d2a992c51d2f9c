#include "Fonts_u.h"

#include <QFont>
#include <QStringList>

void SetUpFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                             {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Consolas"),
                             {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono")});
}

QFont SegoeFont(int PixelHeight, bool Bold) {
  QFont Font(QStringLiteral("Segoe UI"));
  Font.setPixelSize(PixelHeight);
  Font.setBold(Bold);
  return Font;
}
