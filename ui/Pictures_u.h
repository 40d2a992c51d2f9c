// Window art decoded at the size it is shown at, so that no window decodes pixels it then throws away.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>
#include <string>

class QLabel;
class QString;

// The bytes of the file at Path, read by its bytes: Qt's file names are Unicode and cannot name a
// folder whose name is not UTF-8 (a program folder named in Latin-1). Nothing when it cannot be read.
std::optional<QByteArray> ReadFileBytes(const std::string& Path);
// The picture in the file at Path (or a resource ":/..."), read the same way; null when the file
// cannot be read or is not a picture.
QImage ReadPictureFile(const std::string& Path);

// Fills the stretched picture box with the picture at Path, decoded at the box's size in device
// pixels. Path names the picture drawn for a pixel ratio of 1; on a screen of a higher ratio the
// sharper variant beside it ("name@2x.png") is read when there is one. A picture that cannot be
// read leaves the box as it was.
void ShowPictureInBox(QLabel* Box, const QString& Path);
