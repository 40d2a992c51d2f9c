#include "Fonts_u.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

void SetUpFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                             {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
  // Inconsolata is 6 px a character at 9 pt, nearest to Consolas' 6.6 among the free monospace faces
  // (the others are 7.2): the review board's aligned lines then fit its width as designed.
  QFont::insertSubstitutions(QStringLiteral("Consolas"),
                             {QStringLiteral("Inconsolata"), QStringLiteral("DejaVu Sans Mono")});
#ifdef Q_OS_WIN
  // Windows' theme names its dialog and icon-title faces ("MS Shell Dlg", Tahoma), which Wine and
  // pared-down installations may lack, and Qt then falls back to a serif face. Controls that ask for
  // no face take the game's instead, at the size the user's settings give.
  QFont Default = QApplication::font();
  Default.setFamilies({QStringLiteral("Segoe UI")});
  QApplication::setFont(Default);
#endif
}

QFont SegoeFont(int PixelHeight, bool Bold) {
  QFont Font(QStringLiteral("Segoe UI"));
  Font.setPixelSize(PixelHeight);
  Font.setBold(Bold);
  return Font;
}
