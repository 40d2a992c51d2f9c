// Drawing the parts of a Moon flight frame: each part is drawn from its own values alone, setting
// every pen, brush and hint it needs.
#pragma once

#include "MoonParts_u.h"

#include <QImage>
#include <QRegion>

class QPainter;

// Draws Part whole.
void PaintPart(QPainter& Canvas, const TMoonPart& Part, const TMoonPictures& Pictures);
// Draws Part only within Within (logical pixels): the canvas is clipped to it, and a panel needed
// only away from its outline and corners is just its fill colour.
void PaintPartWithin(QPainter& Canvas, const TMoonPart& Part, const TMoonPictures& Pictures,
                     const QRegion& Within);
