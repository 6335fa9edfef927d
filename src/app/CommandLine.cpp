// Reading the options.
#include "app/CommandLine.h"

#include <QRegularExpression>

#include "app/OpenScreens.h"

namespace verdelle {

// Turns the program's arguments into a CommandLine value and builds the help text. Parse walks the
// list once, skipping entry 0 (the program's own name), and the first problem ends the walk with
// its message in error. Rules that involve several options, or the final size, are checked after
// the walk and only while error is still empty. Parse neither prints nor exits, so a caller must
// look at error before using the other fields, which keep whatever was read up to then.
CommandLine CommandLine::Parse(const QStringList& arguments) {
  CommandLine c;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    // Takes the argument after the option and moves i past it, so the loop does not read the value
    // as an option. The reference a still names the option afterwards, because it is bound to the
    // list's element and not to i.
    auto value = [&](const QString& name) -> QString {
      if (i + 1 >= arguments.size()) {
        c.error = QStringLiteral("%1 needs a value").arg(name);
        return {};
      }
      return arguments[++i];
    };
    // An empty path would silently mean another place (or, for the screenshot, none).
    auto path = [&](const QString& name) -> QString {
      const QString v = value(name);
      // The error test comes first so that "needs a value" is not replaced by this message.
      if (c.error.isEmpty() && v.isEmpty()) c.error = QStringLiteral("%1 needs a path, not an empty value").arg(name);
      return v;
    };
    if (a == "--help" || a == "-h") {
      c.help = true;
    } else if (a == "--version") {
      c.version = true;
    } else if (a == "--offline") {
      c.offline = true;
    } else if (a == "--mute") {
      c.mute = true;
    } else if (a == "--frame-stats") {
      c.frameStats = true;
    } else if (a == "--open-plants") {
      c.open = QStringLiteral("plants");
    } else if (a == "--open") {
      const QString v = value(a);
      // Find looks only at the part before the colon, so alert:xyz passes here and its unknown
      // step is reported by the opener.
      if (c.error.isEmpty() && !OpenScreens::Find(v))
        c.error = QStringLiteral("--open: no screen is called \"%1\"; the screens are: %2")
                      .arg(v, OpenScreens::Names().join(QStringLiteral(", ")));
      c.open = v;
    } else if (a == "--data-dir") {
      c.dataDir = path(a);
    } else if (a == "--screenshot") {
      c.screenshot = path(a);
    } else if (a == "--art-sheet") {
      c.artSheet = path(a);
    } else if (a == "--channel" || a == "--time-url" || a == "--ad-ready" || a == "--video-seconds") {
      const QString v = value(a);
      // mid(2) drops the dashes: --time-url is stored as time-url. Repeated options are all kept,
      // in the order given, and their values are not checked here.
      if (c.error.isEmpty()) c.publisher.append({a.mid(2), v});
    } else if (a == "--frames") {
      bool ok = false;
      const int n = value(a).toInt(&ok);
      // A missing value also leaves ok false; testing error first keeps the more exact message.
      if (c.error.isEmpty() && (!ok || n < 1 || n > 100000)) c.error = "--frames needs a whole number from 1 to 100000";
      c.frames = n;
    } else if (a == "--seed") {
      bool ok = false;
      const qulonglong n = value(a).toULongLong(&ok);
      // The range is that of 64 unsigned bits: 18446744073709551616 overflows, leaves ok false and
      // is refused.
      if (c.error.isEmpty() && !ok) c.error = "--seed needs a whole number from 0 to 18446744073709551615";
      c.seed = n;
    } else if (a == "--now") {
      const QString v = value(a);
      const auto parsed = DateTime::ParseIso(v.toStdString());
      if (c.error.isEmpty() && (!parsed || parsed->Kind() == DateTimeKind::Local))
        c.error = QStringLiteral("--now needs a UTC time such as 2024-05-01T12:00:00Z, not \"%1\"").arg(v);
      // The ticks are kept and only the kind is set, so a time parsed without being Local counts
      // as UTC, with no shift.
      if (parsed) c.now = DateTime(parsed->Ticks(), DateTimeKind::Utc);
    } else if (a == "--size") {
      // At most five digits a side keeps toInt from overflowing. 50x50 matches here and is turned
      // down by the range check after the loop.
      static const QRegularExpression re("^(\\d{2,5})x(\\d{2,5})$");
      const auto m = re.match(value(a));
      if (c.error.isEmpty() && !m.hasMatch()) c.error = "--size needs WIDTHxHEIGHT, for example 540x960";
      if (m.hasMatch()) c.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    } else {
      c.error = QStringLiteral("unknown option %1").arg(a);
    }
    if (!c.error.isEmpty()) break;
  }
  if (c.error.isEmpty() && c.screenshot.isEmpty()) {
    // The raw arguments are searched because the field cannot tell: --seed 1 leaves the same value
    // as no --seed at all. With both options given, the message names --now.
    for (const QString& o : {QStringLiteral("--seed"), QStringLiteral("--now")})
      if (arguments.contains(o)) c.error = QStringLiteral("%1 needs --screenshot").arg(o);
  }
  if (c.error.isEmpty() && c.frameStats && !c.screenshot.isEmpty())
    c.error = "--frame-stats counts a window's frames; a screenshot has none";
  // Both limits are allowed: 100x8000 passes, 99x500 does not.
  if (c.error.isEmpty() &&
      (c.size.width() < 100 || c.size.height() < 100 || c.size.width() > 8000 || c.size.height() > 8000))
    c.error = "--size must be between 100x100 and 8000x8000";
  return c;
}

namespace {

QString ScreenList() {
  QString text;
  // Two spaces and a name padded to 19 put the descriptions in the same column as those of the
  // options in HelpText. A longer name is not cut; it pushes its description to the right.
  for (const OpenScreen& s : OpenScreens::All())
    text += QStringLiteral("  %1%2\n").arg(s.name.leftJustified(19), s.what);
  return text;
}

}  // namespace

// The screens come from the OpenScreens table, so a new entry shows up by itself. The defaults
// quoted in the text (90 frames, 540x960, seed 1) are typed in and must be changed together with
// those in CommandLine.h.
QString CommandLine::HelpText() {
  return QString::fromUtf8(
             "Usage: verdelle [options]\n"
             "A single-player idle garden game.\n\n"
             "  --data-dir DIR     keep the saved game in DIR (default: ~/.local/share/Verdelle)\n"
             "  --offline          make no network requests\n"
             "  --mute             play no sound\n"
             "  --frame-stats      when the game ends, print how many frames the window painted\n"
             "                     and their spacing (p50, p99, longest)\n"
             "  --screenshot FILE  start without a window, let the game run --frames frames,\n"
             "                     write what the window would show to FILE (PNG) and exit\n"
             "  --frames N         frames to run before the screenshot (default 90, 60 per second)\n"
             "  --size WxH         window size for the screenshot (default 540x960)\n"
             "  --open NAME[:STEP] open a screen before the screenshot (the list follows)\n"
             "  --seed N           the screenshot's random source (default 1)\n"
             "  --now DATETIME     the screenshot's clock starts at this UTC time, for example\n"
             "                     2024-05-01T12:00:00Z (default: now); with it, the same save\n"
             "                     and options give the same picture\n"
             "  --open-plants      the same as --open plants\n"
             "  --art-sheet PREFIX write sheets of the game's art to PREFIX-*.png and exit\n"
             "  --channel NAME     the distribution channel (\"test\" and \"testad\" switch test modes on)\n"
             "  --time-url URL     a network-time address (up to three; none by default)\n"
             "  --ad-ready SPEC    when simulated videos are ready: always, never, after:SECONDS,\n"
             "                     or PLACEMENT=SPEC,...,*=SPEC\n"
             "  --video-seconds N  length of a simulated video\n"
             "  --help             show this help\n"
             "  --version          show the version\n\n"
             "Keys: Escape is the back key (closes popups, offers to quit).\n"
             "\nScreens for --open:\n") +
         ScreenList();
}

}  // namespace verdelle
