// How --open shows the reward screens: the calendar, the world choice, the
// crystal gift, a seasonal popup and the bird with its popup.
#pragma once

#include <QString>

namespace verdelle {

class Game;

namespace RewardScreenOpeners {

QString Calendar(Game&, const QString& step);
// STEP names the plant kind ("MothOrchid"); the day-5 plant by default.
QString WorldChoice(Game&, const QString& step);
QString Gift(Game&, const QString& step);
// STEP is "valentine" (the default), "christmas" or "halloween".
QString Event(Game&, const QString& step);
// STEP "popup" taps the bird.
QString Bird(Game&, const QString& step);

}  // namespace RewardScreenOpeners
}  // namespace verdelle
