// Quitting when the publisher layer does not take care of it.
#include "events/scene/PopupPublisher.h"

#include <QCoreApplication>

namespace verdelle {

void PopupPublisher::QuitApplication() {
  if (quitApplication) {
    quitApplication();
    return;
  }
  // Through the event loop, so the quit path (reminders, save) runs once.
  QCoreApplication::quit();
}

}  // namespace verdelle
