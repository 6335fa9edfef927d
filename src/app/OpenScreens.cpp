// The table of screens for --open. A screen built later adds its line here.
#include "app/OpenScreens.h"

#include "app/BoosterScreenOpeners.h"
#include "app/RewardScreenOpeners.h"
#include "core/Main.h"
#include "economy/scene/GardenerPopup.h"
#include "economy/scene/OfflineEarnings.h"
#include "events/SettingsSeams.h"
#include "events/scene/AlertPopup.h"
#include "events/scene/GuideScreen.h"
#include "events/scene/SettingsPopup.h"
#include "events/scene/Tutorial.h"
#include "garden/scene/ArchivedPlantsPopup.h"
#include "menus/scene/ArchiverListSection.h"
#include "menus/scene/List.h"
#include "menus/scene/ListCustomization.h"
#include "menus/scene/PlantListSection.h"
#include "menus/scene/PlanterStrip.h"
#include "menus/scene/PlantersListSection.h"
#include "menus/scene/StyleListSection.h"
#include "menus/scene/WorldListButton.h"
#include "platform/Device.h"

namespace verdelle {

namespace {

// Maps the names accepted by --open to functions that bring those screens up in a running game.
// Find matches the part of NAME:STEP before the colon and StepOf gives the rest, which is the step
// an opener receives; All holds the table that Find, Names and the help text read. The openers
// here return an empty string when they have nothing to report, otherwise a sentence saying why
// the screen is not shown as asked. They reach their screens through Instance() pointers and test
// these first, so the scene has to be built before they can work.
QString OpenPlants(Game&, const QString&) {
  List* list = List::Instance();
  if (!list) return QStringLiteral("the panel is not there");
  // As a tap on its tab would.
  list->Set(list->plants);
  return {};
}

// The away popup over the current world's earnings: a period younger than
// STEP hours (3 when none is given) is aged to that, so that there is
// something to offer.
QString OpenAway(Game&, const QString& step) {
  OfflineEarnings* away = OfflineEarnings::Instance();
  GameData* data = Main::data.get();
  if (!away || !data || !data->currentWorld) return QStringLiteral("the away popup is not there");
  bool ok = false;
  const double hours = step.isEmpty() ? 3.0 : step.toDouble(&ok);
  if (!step.isEmpty() && (!ok || hours <= 0)) return QStringLiteral("the step is a number of hours");
  const DateTime aged = Device::clock().UtcNow() - TimeSpan::FromHours(hours);
  // The timestamp only ever moves back. With a step of 8 at 12:00, aged is 04:00: a stored 10:00
  // becomes 04:00, while a stored 02:00 stays, being old enough already. This changes the game's
  // own data, so it has to come before Check.
  if (data->currentWorld->OOWTimestamp > aged) data->currentWorld->OOWTimestamp = aged;
  // Check gives no answer that is used here; whether it found something to offer is read from
  // IsOpen.
  away->Check();
  return away->IsOpen() ? QString() : QStringLiteral("nothing to offer: the world produces nothing");
}

QString OpenGardener(Game&, const QString&) {
  GardenerPopup* popup = GardenerPopup::Instance();
  if (!popup) return QStringLiteral("the gardener popup is not there");
  popup->ShowPopup();
  return {};
}

QString OpenMap(Game&, const QString&) {
  List* list = List::Instance();
  if (!list) return QStringLiteral("the panel is not there");
  // As a tap on the world button would, whether or not it is shown yet.
  list->world->OpenWorlds();
  return {};
}

QString OpenSettings(Game&, const QString&) {
  // Tested here because the call through SettingsSeams tells nothing back about a missing popup.
  if (!SettingsPopup::Instance()) return QStringLiteral("the settings popup is not there");
  SettingsSeams::open();
  return {};
}

// An empty step means network. The save step raises the event Main uses for failing saves instead
// of calling Show, so the notice comes by way of the event's listeners. An unknown step shows
// nothing and is named in the answer.
QString OpenAlert(Game&, const QString& step) {
  AlertPopup* alert = AlertPopup::Instance();
  if (!alert) return QStringLiteral("the alert popup is not there");
  // clang-format off
  if (step.isEmpty() || step == QStringLiteral("network")) alert->Show();
  else if (step == QStringLiteral("privacy")) alert->Show(QStringLiteral("隐私政策"), AlertPopup::kPrivacyPolicy);
  else if (step == QStringLiteral("save")) Main::OnSaveFailing.Raise();
  else return QStringLiteral("no such notice: ") + step;
  // clang-format on
  return {};
}

QString OpenTestPanel(Game& game, const QString& step) {
  // Opening the settings comes first and also proves that SettingsPopup::Instance() exists, which
  // is why it is used below without a test.
  if (QString error = OpenSettings(game, step); !error.isEmpty()) return error;
  if (!SettingsPopup::TestButtonAllowed())
    return QStringLiteral("no test channel (try --channel test): the settings popup opened without its test button");
  SettingsPopup::Instance()->ShowTEST();
  return {};
}

QString OpenCustomization(Game&, const QString& step) {
  // Game makes this panel on the first frame after LoadScene, not in LoadScene itself, so a frame
  // has to run before this opener finds it.
  ListCustomization* panel = ListCustomization::Instance();
  if (!panel) return QStringLiteral("the customisation panel is not there");
  panel->Activate();
  // The archive is the starting choice, so an empty step and "archive" both fall through the chain
  // unchanged. The panel is already active by then: an unknown tab is reported with the panel left
  // open.
  ListSection* section = panel->archiverSection;
  // clang-format off
  if (step == QStringLiteral("backgrounds")) section = panel->backgroundsSection;
  else if (step == QStringLiteral("shelves")) section = panel->shelvesSection;
  else if (step == QStringLiteral("planters")) section = panel->plantersSection;
  else if (!step.isEmpty() && step != QStringLiteral("archive")) return QStringLiteral("no such tab: ") + step;
  // clang-format on
  panel->Set(section);
  // The colours are shown open, as after a tap on the strip's button.
  if (section == panel->plantersSection) panel->plantersSection->colorScrollRect->Expand();
  return {};
}

QString OpenDecorations(Game&, const QString&) {
  List* list = List::Instance();
  if (!list) return QStringLiteral("the panel is not there");
  list->Set(list->decorations);
  return {};
}

// The first hint of a new game, shown without moving the saved steps on.
QString OpenTutorial(Game&, const QString&) {
  Tutorial* tutorial = Tutorial::Instance();
  // Game::LoadScene makes no Tutorial once the save's tutorialShowed is set, hence the wording of
  // the answer.
  if (!tutorial) return QStringLiteral("this save has finished its tutorial: no guide");
  GuideScreen* guide = tutorial->guideScreen();
  // Clears a hint the running tutorial may already show before the first one is put up. Both calls
  // go to the guide screen directly, not through the tutorial's own steps.
  guide->HideGuide();
  guide->ShowGuide(GuideHint::PlantTab, TutorialStep::ClickOnPlantTab);
  // With no current guide object the hint had no target to point at.
  return guide->currGuideObj() ? QString() : QStringLiteral("the plant tab is not on screen");
}

// The same as customization:archive; a step given to storage is ignored.
QString OpenStorage(Game& game, const QString&) { return OpenCustomization(game, QStringLiteral("archive")); }

// The older storage room's list, as a tap on its crate would open it.
QString OpenArchived(Game&, const QString&) {
  ArchivedPlantsPopup* popup = ArchivedPlantsPopup::Instance();
  if (!popup) return QStringLiteral("the stored records' list is not there");
  popup->Show();
  return {};
}

}  // namespace

// Built on the first call and constant afterwards, so the pointers Find returns stay valid until
// the program ends. The order here is the order in the help and in the unknown-screen message. A
// name must be unique, since Find stops at the first match, and must not contain a colon, since
// Find cuts the request there.
const std::vector<OpenScreen>& OpenScreens::All() {
  static const std::vector<OpenScreen> screens = {
      {QStringLiteral("plants"), QStringLiteral("the plant list"), OpenPlants},
      // The offer is checked by its opener: the rest of the start-up sequence stays out of the picture.
      {QStringLiteral("away"), QStringLiteral("the away earnings (away:HOURS ages the period, 3 by default)"),
       OpenAway},
      {QStringLiteral("gardener"), QStringLiteral("the gardener's popup"), OpenGardener},
      {QStringLiteral("map"), QStringLiteral("the world map"), OpenMap},
      {QStringLiteral("customization"),
       QStringLiteral("the customisation panel (:archive, :backgrounds, :shelves, :planters)"), OpenCustomization},
      {QStringLiteral("decorations"), QStringLiteral("the decorations tab"), OpenDecorations},
      {QStringLiteral("storage"), QStringLiteral("the storage room"), OpenStorage},
      {QStringLiteral("archived"), QStringLiteral("the older storage room's list of stored records"), OpenArchived},
      {QStringLiteral("boosters"), QStringLiteral("the boosters section (:fertilizer, :watering, :repellant uses one)"),
       BoosterScreenOpeners::Boosters},
      {QStringLiteral("shop"), QStringLiteral("the shop"), BoosterScreenOpeners::Shop},
      {QStringLiteral("multiplier"), QStringLiteral("the running multipliers' details"),
       BoosterScreenOpeners::Multiplier},
      {QStringLiteral("timejump"), QStringLiteral("the time-jump screen playing (:1h, :8h, :3d)"),
       BoosterScreenOpeners::TimeJump},
      {QStringLiteral("calendar"), QStringLiteral("the daily-rewards calendar"), RewardScreenOpeners::Calendar},
      {QStringLiteral("worldchoice"), QStringLiteral("the world choice of a calendar plant (STEP: its kind)"),
       RewardScreenOpeners::WorldChoice},
      {QStringLiteral("gift"), QStringLiteral("the daily crystal gift"), RewardScreenOpeners::Gift},
      {QStringLiteral("event"), QStringLiteral("a seasonal popup (STEP: valentine, christmas, halloween)"),
       RewardScreenOpeners::Event},
      {QStringLiteral("bird"), QStringLiteral("the bird landed on a shelf (STEP popup: its popup)"),
       RewardScreenOpeners::Bird},
      {QStringLiteral("settings"), QStringLiteral("the settings popup"), OpenSettings},
      {QStringLiteral("alert"), QStringLiteral("a notice (:network, :privacy, :save)"), OpenAlert},
      {QStringLiteral("tutorial"), QStringLiteral("the first hint of a new game"), OpenTutorial},
      {QStringLiteral("testpanel"), QStringLiteral("the developer test panel (needs a test channel)"), OpenTestPanel},
  };
  return screens;
}

const OpenScreen* OpenScreens::Find(const QString& nameAndStep) {
  // Without a colon, section returns the whole text, so away and away:8 both look for "away". The
  // comparison is case-sensitive, and an empty request matches no entry and gives null.
  const QString name = nameAndStep.section(QLatin1Char(':'), 0, 0);
  for (const OpenScreen& s : All())
    if (s.name == name) return &s;
  return nullptr;
}

// Only the first colon separates: away:1:2 has the step "1:2". A bare "away:" gives an empty step,
// just as "away" does, so the opener's default applies.
QString OpenScreens::StepOf(const QString& nameAndStep) {
  const qsizetype colon = nameAndStep.indexOf(QLatin1Char(':'));
  return colon < 0 ? QString() : nameAndStep.mid(colon + 1);
}

QStringList OpenScreens::Names() {
  QStringList names;
  for (const OpenScreen& s : All()) names << s.name;
  return names;
}

}  // namespace verdelle
