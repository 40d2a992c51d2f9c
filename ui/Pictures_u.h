// Window art decoded at the size it is shown at, so that no window decodes pixels it then throws away.
#pragma once

class QLabel;
class QString;

// Fills the stretched picture box with the picture at Path, decoded at the box's size in device
// pixels. Path names the picture drawn for a pixel ratio of 1; on a screen of a higher ratio the
// sharper variant beside it ("name@2x.png") is read when there is one. A picture that cannot be
// read leaves the box as it was.
void ShowPictureInBox(QLabel* Box, const QString& Path);
