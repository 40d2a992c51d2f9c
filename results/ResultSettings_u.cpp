/*
 * Picks the results folder: a non-empty command-line value wins, otherwise the stored setting with
 * surrounding spaces trimmed, so a blank one counts as unset.
 */
#include "ResultSettings_u.h"

#include <QSettings>

QString ConfiguredResultsFolder() {
  const QSettings Settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orbivane"),
                           QStringLiteral("Orbivane"));
  return Settings.value(QStringLiteral("results/folder")).toString().trimmed();
}

QString ResultsFolder(const QString& FromCommandLine) {
  return FromCommandLine.isEmpty() ? ConfiguredResultsFolder() : FromCommandLine;
}
