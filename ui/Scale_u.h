// Layouts are given at 96 pixels per inch and scaled to the window's logical DPI.
#pragma once

class QWidget;

// Value x Dpi / 96 in integers, rounded to the nearest integer with halves away from zero.
int ScaleToDpi(int Value, int Dpi);
// ScaleToDpi with the widget's logical DPI.
int Sc(const QWidget* Widget, int Value);
