#include "Translate_u.h"

#include <QCoreApplication>

#include <string>
#include <vector>

QString TranslatedText(const TMessage& M) {
  if (M.Context.empty()) {
    return QString::fromStdString(M.Source);
  }
  std::vector<std::string> Args;
  Args.reserve(M.Args.size());
  for (const TMessage& Arg : M.Args) {
    Args.push_back(TranslatedText(Arg).toStdString());
  }
  const QString Template = QCoreApplication::translate(M.Context.c_str(), M.Source.c_str(), nullptr, M.Count);
  return QString::fromStdString(FillTemplate(Template.toStdString(), Args, M.Count));
}
