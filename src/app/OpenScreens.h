// The screens that `--open NAME[:STEP]` opens over the garden for a
// screenshot: one table, one entry per screen.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace verdelle {

class Game;

struct OpenScreen {
  QString name;
  QString what;  // one line for --help
  // Opens the screen once the scene has started; STEP is what follows the
  // colon (a tab, a stage), empty when none was given. Answers an error text
  // when the screen cannot open over this save, or empty.
  std::function<QString(Game&, const QString& step)> open;
  // Whether the start-up popups (calendar, gift, away earnings) may show; a
  // screen that is one of them asks for them, every other picture leaves them out.
  bool wantsStartupPopups = false;
};

class OpenScreens {
 public:
  static const std::vector<OpenScreen>& All();
  // NAME or NAME:STEP; null when no screen has that name.
  static const OpenScreen* Find(const QString& nameAndStep);
  static QString StepOf(const QString& nameAndStep);
  static QStringList Names();
};

}  // namespace verdelle
