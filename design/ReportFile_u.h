// Where the report is saved and how: the player picks the file in a dialog that asks before it
// replaces one, and the finished page is written so that the file appears whole or not at all.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Makes the file that a save writes through; tests pass one that fails on purpose.
using TSaveFileMaker = std::function<std::unique_ptr<QSaveFile>(const QString& FileName)>;
std::unique_ptr<QSaveFile> MakeSaveFile(const QString& FileName);

// Writes Bytes to FileName through the save file that Make gives. Unless every byte reached the disk,
// an older file of that name stays as it was, no new file is left behind, and the result is false
// with the system's reason (such as "No space left on device") in Error.
bool WriteWholeFile(const QString& FileName, const QByteArray& Bytes, const TSaveFileMaker& Make,
                    QString& Error);

// The save dialog: PDF or PNG, the chosen type's suffix added to a bare name before the dialog asks
// whether to replace an existing file. Empty when the player cancels.
QString ChooseReportFile(QWidget* Parent, const QString& Suggested);

// The folder the dialog opens in: where the last report of this run was saved, else the player's
// Documents folder (the home folder while there is none).
QString ReportFolder();
void RememberReportFolder(const QString& SavedFileName);
