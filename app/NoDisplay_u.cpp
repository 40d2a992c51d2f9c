#include "NoDisplay_u.h"

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

// A message handler is a plain function, so what it needs lives here while a guard is alive.
QtMessageHandler PreviousHandler = nullptr;
struct THeldMessage {
  QtMsgType Type;
  QString Text;
};
QList<THeldMessage>& HeldMessages() {
  static QList<THeldMessage> Messages;
  return Messages;
}

void HoldMessage(QtMsgType Type, const QMessageLogContext& /*Context*/, const QString& Text) {
  if (Type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", NoDisplayText);
    std::fflush(stderr);
    std::_Exit(ExitNoDisplay);
  }
  HeldMessages().append({Type, Text});
}

} // namespace

TDisplayGuard::TDisplayGuard() {
  PreviousHandler = qInstallMessageHandler(HoldMessage);
}

TDisplayGuard::~TDisplayGuard() {
  qInstallMessageHandler(PreviousHandler);
  for (const THeldMessage& Message : HeldMessages())
    qt_message_output(Message.Type, QMessageLogContext(), Message.Text);
  HeldMessages().clear();
}
