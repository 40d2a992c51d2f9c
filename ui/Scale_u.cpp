/*
 * Converts layout lengths from 96 pixels per inch to a widget's DPI, multiplying in 64 bits so
 * that the product cannot overflow.
 */
#include "Scale_u.h"

#include <QWidget>

int ScaleToDpi(int Value, int Dpi) {
  const long long Product = static_cast<long long>(Value) * Dpi;
  const long long Half = 48;
  // Integer division cuts towards zero, so a negative product is rounded as its positive mirror: 5
  // at 144 DPI is (720 + 48) / 96 = 8, and -5 gives -8.
  const long long Rounded = Product >= 0 ? (Product + Half) / 96 : -((-Product + Half) / 96);
  return static_cast<int>(Rounded);
}

int Sc(const QWidget* Widget, int Value) {
  return ScaleToDpi(Value, Widget->logicalDpiY());
}
