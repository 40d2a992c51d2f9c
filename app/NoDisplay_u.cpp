#include "NoDisplay_u.h"

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// A message handler is a plain function, so what it needs lives here while a guard is alive.
QtMessageHandler PreviousHandler = nullptr;
std::string& NoDisplayLine() {
  static std::string Line;
  return Line;
}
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
    std::fprintf(stderr, "%s\n", NoDisplayLine().c_str());
    std::fflush(stderr);
    std::_Exit(ExitNoDisplay);
  }
  HeldMessages().append({Type, Text});
}

} // namespace

TMessage NoDisplayMessage() {
  //: Printed in a terminal; keep orbivane, DISPLAY and WAYLAND_DISPLAY as they are.
  return Message(
      ORBIVANE_TR("NoDisplay", "orbivane needs a graphical display; set DISPLAY or WAYLAND_DISPLAY"));
}

TDisplayGuard::TDisplayGuard(std::string Line) {
  NoDisplayLine() = std::move(Line);
  PreviousHandler = qInstallMessageHandler(HoldMessage);
}

TDisplayGuard::~TDisplayGuard() {
  qInstallMessageHandler(PreviousHandler);
  for (const THeldMessage& Message : HeldMessages())
    qt_message_output(Message.Type, QMessageLogContext(), Message.Text);
  HeldMessages().clear();
}
