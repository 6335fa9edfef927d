// Opening, closing and switching the bottom panel, and its tabs.
#include "menus/scene/List.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <cmath>

#include "core/Main.h"
#include "core/scene/GamePlay.h"
#include "economy/TopBarSeams.h"
#include "events/TutorialSeams.h"
#include "events/scene/Popup.h"
#include "garden/CameraEvents.h"
#include "garden/FloorSeams.h"
#include "menus/CustomizationSeams.h"
#include "menus/ListTabs.h"
#include "menus/PanelSeams.h"
#include "menus/ShopSeams.h"
#include "menus/scene/BoostersListSection.h"
#include "menus/scene/DecorationListSection.h"
#include "menus/scene/ListArt.h"
#include "menus/scene/ListSection.h"
#include "menus/scene/PlantListSection.h"
#include "menus/scene/ScrollView.h"
#include "menus/scene/ShopListSection.h"
#include "menus/scene/WorldListButton.h"
#include "platform/Device.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/SceneKeys.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Runs the bottom panel as a small state machine: isActive says open or closed, animating marks an
// opening or closing slide, and currentSection is the section on show. Set opens or switches and
// Hide closes, both through Slide, which animates the position property and so calls SetPosition.
// The constructor builds the tabs and hooks, and a deferred Start brings the sections up.
// CheckButtonsAvailable decides which tabs show; ShownTabs gives their order to both the layout
// and the number keys.
constexpr double kClosedY = Canvas::kHeight - List::kTabBarHeight;
constexpr QSizeF kTab{204, 156};
constexpr double kDragThreshold = 30;

// The panel's body: it takes the drags that close the panel.
class PanelBody final : public ArtItem {
 public:
  // The body is drawn 260 units taller than kBodyHeight, because the opening slide overshoots and
  // would otherwise lift the lower edge into view.
  PanelBody(QGraphicsItem* parent, std::function<void()> onDrag)
      : ArtItem(ListArt::Body(QSizeF(Canvas::kWidth, List::kBodyHeight + 260)), parent), onDrag_(std::move(onDrag)) {
    setObjectName("List.Body");
    SetAnchor(QPointF(0, 0));
    setAcceptedMouseButtons(Qt::LeftButton);
  }

 protected:
  // The event is left accepted, which makes this item the mouse grabber, so the moves that follow
  // come here.
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override {
    pressAt_ = e->scenePos();
    dragged_ = false;
  }
  void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override {
    const QPointF d = e->scenePos() - pressAt_;
    // The distance counts in every direction: 20 across and 25 down is about 32, past the
    // threshold of 30. dragged_ lets the callback run once per press.
    if (!dragged_ && std::hypot(d.x(), d.y()) > kDragThreshold) {
      dragged_ = true;
      onDrag_();
    }
  }
  void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}

 private:
  std::function<void()> onDrag_;
  QPointF pressAt_;
  bool dragged_ = false;
};

bool Defaults_FTUE() { return ZarnJsonData::data.Defaults.FTUE_Enable; }

}  // namespace

// Builds a tab and its section under rect, then chooses the section's class: the factory wins,
// then the two known names, then PlantListSection for anything else with content. A new scrolling
// tab therefore needs a factory or a branch of its own.
ListSection* List::MakeSection(const QString& name, int icon, bool withContent, const SectionFactory& make) {
  ListSection::Parts parts;
  auto* tab = new LayerItem(rect, name + ".Tab");
  // Siblings of equal z are drawn in creation order, so the plain plate comes first, then the
  // active plate, the icon and the badges.
  auto* base = new ArtItem(UiPainter::Tab(kTab, false), tab);
  // 170 - 78 = 92 is the plate's middle, so its lower edge meets the top of the body at 170.
  base->setPos(0, kTabBarHeight - kTab.height() / 2);
  parts.activeBackground = new ArtItem(UiPainter::Tab(kTab, true), tab);
  parts.activeBackground->setObjectName(name + ".ActiveBackground");
  parts.activeBackground->setPos(base->pos());
  parts.button = new Button(tab, name + ".Button", ListArt::Tab(static_cast<TabIcon>(icon), kTabSize));
  parts.button->setPos(0, kTabBarHeight - kTabSize / 2 - 10);
  parts.badge = new ArtItem(UiPainter::Badge(58), tab);
  parts.badge->setObjectName(name + ".Badge");
  parts.badge->setPos(60, parts.button->pos().y() - 44);
  parts.badgeNew = new ArtItem(ListArt::Badge(Palette::Color(Palette::kBadgeNew), 58), tab);
  parts.badgeNew->setObjectName(name + ".BadgeNew");
  parts.badgeNew->setPos(parts.badge->pos());
  parts.section = new LayerItem(rect, name + ".Section");
  parts.section->setPos(0, kTabBarHeight);
  if (withContent) {
    parts.scrollRect = new ScrollView(parts.section, name + ".Scroll", QSizeF(Canvas::kWidth - 40, kBodyHeight - 34));
    parts.scrollRect->setPos(20, 22);
  } else {
    // The section's rows join with the part that fills it.
    auto* note = new RichTextLabel(parts.section, name + ".Empty");
    note->SetFontSize(Palette::kBodyFont);
    note->SetColor(Palette::Lighter(Palette::Color(Palette::kTextDark), 0.45));
    note->SetText(QStringLiteral("即将开放"));
    note->setPos(Canvas::kWidth / 2, kBodyHeight * 0.4);
  }
  ListSection* section = nullptr;
  if (make) {
    section = make(parts);
  } else if (name == "List.Boosters") {
    section = new BoostersListSection(parts, this);
  } else if (name == "List.Shop") {
    section = new ShopListSection(parts, this);
  } else if (withContent) {
    section = new PlantListSection(parts, this);
  } else {
    section = new ListSection(name, parts, this);
  }
  // The handler keeps the section pointer itself, so a tab opens the same section wherever
  // LayoutTabs moves it.
  connect(parts.button, &Button::clicked, this, [this, section] { Set(section); });
  connect(parts.button, &Button::dragged, this, [this] { OnDrag(); });
  return section;
}

List::List(QGraphicsItem* interfaceLayer)
    : QGraphicsObject(interfaceLayer), androidBackButtonHandler([this] { Hide(); }) {
  setObjectName("List");
  setZValue(20);
  instance_ = this;
  rect = new LayerItem(this, "List.Rect");
  auto* body = new PanelBody(rect, [this] { OnDrag(); });
  body->setPos(0, kTabBarHeight);

  // The cast holds because this name has content and no factory, which makes MakeSection build a
  // PlantListSection.
  plants = static_cast<PlantListSection*>(MakeSection("List.Plants", static_cast<int>(TabIcon::Plants), true));
  boosters = MakeSection("List.Boosters", static_cast<int>(TabIcon::Boosters), true);
  shop = MakeSection("List.Shop", static_cast<int>(TabIcon::Shop), true);
  decorations = MakeSection("List.Decorations", static_cast<int>(TabIcon::Decorations), true,
                            [this](const ListSection::Parts& p) { return new DecorationListSection(p, this); });
  // Set hides currentSection without a null check, and a hook can call it before Start has run.
  currentSection = plants;

  auto* worldTab = new LayerItem(rect, "List.World.Tab");
  auto* worldBase = new ArtItem(UiPainter::Tab(kTab, false), worldTab);
  worldBase->setPos(0, kTabBarHeight - kTab.height() / 2);
  world = new WorldListButton(worldTab, kTabSize);
  world->setPos(0, kTabBarHeight - kTabSize / 2 - 10);
  connect(world, &Button::dragged, this, [this] { OnDrag(); });

  hideButton = new Button(rect, "List.Close", UiPainter::CloseButton(120));
  hideButton->setPos(Canvas::kWidth - 86, kTabBarHeight - kTab.height() - 24);
  connect(hideButton, &Button::clicked, this, [this] { Hide(); });

  // The animation finds the property by its name, so the string must match the Q_PROPERTY in the
  // header.
  slide_ = new QPropertyAnimation(this, "position", this);
  slide_->setDuration(kSlideMs);
  // An ease-out that overshoots and settles back.
  slide_->setEasingCurve(QEasingCurve(QEasingCurve::OutBack));
  SetPosition(bannerOffsetHidden);
  LayoutTabs();

  frame_ = Main::OnUpdate.Subscribe([this] { CheckAll(); });
  // A world reload before Start needs no rebuild here, as Start shows the plants itself.
  reload_ = GamePlay::OnReloadWorld.Subscribe([this] {
    if (started_) plants->UpdateButtons();
  });
  notch_ = CameraEvents::OnMakeSpaceForNotch.Subscribe([this] { MakeSpaceForiPhoneX(); });
  // Other code reaches the panel through these hooks without knowing this class. The bindings are
  // kept as members beside the panel's state, since their handlers use this.
  seams_.push_back(PanelSeams::isActive.Bind([this] { return isActive; }));
  seams_.push_back(PanelSeams::animating.Bind([this] { return animating; }));
  seams_.push_back(PanelSeams::checkAll.Bind([this] { CheckAll(); }));
  seams_.push_back(PanelSeams::checkButtonsAvailable.Bind([this] { CheckButtonsAvailable(); }));
  seams_.push_back(PanelSeams::hide.Bind([this] { Hide(); }));
  seams_.push_back(PanelSeams::refreshPlantList.Bind([this] { CheckPlants(); }));
  seams_.push_back(PanelSeams::showShop.Bind([this] { ShowShop(); }));
  seams_.push_back(PanelSeams::showShopOxygen.Bind([this] { ShowShoOxygen(); }));
  seams_.push_back(PanelSeams::highlight.Bind([this](int kind) { Highlight(kind); }));
  seams_.push_back(PanelSeams::showBoosters.Bind([this] { Set(boosters); }));
  seams_.push_back(PanelSeams::showBoosterBadge.Bind([this] { ShowBoosterBadge(); }));
  seams_.push_back(PanelSeams::plantKindsChanged.Bind([this](bool newPlant) {
    // The world shown keeps a fresh copy of its kinds, which the rows are built from.
    if (GamePlay* gp = GamePlay::Instance())
      gp->plantInfos = PlantInfoManager::GetPlantInfos(gp->worldIndex).value_or(gp->plantInfos);
    plants->UpdateButtons();
    if (newPlant) ShowPlantBadge(true);
  }));
  if (Main::HasTasks()) {
    // Start waits for a task so that the constructor can finish first. The panel may be destroyed
    // before the task runs, and QPointer then turns null.
    Main::Tasks().AfterSeconds(0, [alive = QPointer<List>(this)] {
      if (alive) alive->Start();
    });
  }
}

List::~List() {
  // The animation is a child object that outlives this body, so it is stopped before the panel
  // comes apart.
  slide_->stop();
  if (instance_ == this) instance_ = nullptr;
}

void List::Start() {
  if (started_) return;
  started_ = true;
  if (scene())
    keys_ = new SceneKeys(
        scene(), [this](const QKeyEvent& e) { return OnKey(e); }, this);
  // Every section is started before one is shown and the rest hidden. The cast gives the list a
  // single element type.
  for (ListSection* s : {static_cast<ListSection*>(plants), boosters, shop, decorations}) s->Start();
  hideButton->setVisible(false);
  SetPosition(bannerOffsetHidden);
  currentSection = plants;
  plants->Show();
  // The plants are the section the panel would open with, but it starts closed, so the tab's
  // active background goes, as it does in Hide.
  plants->HideButtonBg();
  boosters->Hide();
  shop->Hide();
  decorations->Hide();
  CheckButtonsAvailable();
  config_ = ZarnJsonData::onValueChange.Subscribe([this] { CheckButtonsAvailable(); });
}

void List::SetPosition(double position) {
  position_ = position;
  // At 0 just the tab bar stands above the canvas edge. At 400 the panel is 400 * 2.2 = 880
  // higher, the full height of the body.
  rect->setPos(0, kClosedY - position * kCanvasPerUnit);
}

// Slides from wherever the panel is now, so a slide that interrupts another carries on without a
// jump.
void List::Slide(double to, std::function<void()> done) {
  slide_->stop();
  // The previous slide's callback has to go first. Otherwise a closing slide would also run the
  // ShowCompleted left over from an opening one.
  disconnect(slide_, &QPropertyAnimation::finished, this, nullptr);
  slide_->setStartValue(position_);
  slide_->setEndValue(to);
  connect(slide_, &QPropertyAnimation::finished, this, [done = std::move(done)] {
    if (done) done();
  });
  slide_->start();
}

// Opens the panel on a section, or switches sections if it is open already. Tabs, keys and hooks
// come through here, and a null section is ignored.
void List::Set(ListSection* section) {
  if (!section) return;
  TutorialSeams::deactivate();
  if (section == shop) {
    TutorialSeams::activate(TutorialStep::ClickedOnShopTab);
    // This shop type has its own window, so the method returns before the panel's state or
    // currentSection changes.
    if (ZarnJsonData::data.Defaults.Shop_Type == 2) {
      // Read after the activate call above, so that a step begun by this very click counts as
      // guided.
      const bool guided = TutorialSeams::isOnStep(TutorialStep::ClickedOnShopTab);
      ShopSeams::show(guided ? 0.07f : 0.0f, guided);
      return;
    }
  }
  // A switch between tabs skips this block: no second slide, no whoosh.
  if (!isActive) {
    isActive = true;
    TutorialSeams::maybeGuiding(false);
    animating = true;
    // The target is 400, or 415 once MakeSpaceForiPhoneX has set the offset.
    Slide(deltaY + bannerOffsetShowed, [this] { ShowCompleted(); });
    hideButton->setVisible(true);
    FloorSeams::hidePlaceHolders();
    androidBackButtonHandler.SetEnabled(true);
    SoundBase::PlayOneShot(SoundClip::whoosh, 0.75f);
  }
  if (section == plants) plants->HideBadge();
  // Hiding comes before showing, even when both are the same section. A click on the open
  // decorations tab thus rebuilds its rows through Show.
  currentSection->Hide();
  currentSection = section;
  section->Show();
  // Refreshes the new section at once instead of leaving it stale until the next frame.
  CheckAll();
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
}

// Runs when an opening slide reaches its end. It looks at currentSection then, so a player who
// switched tabs on the way gets the step for the last one.
void List::ShowCompleted() {
  TutorialSeams::maybeGuiding(true);
  animating = false;
  if (currentSection == plants) {
    TutorialSeams::activate(TutorialStep::ClickOnPlantButton);
    TutorialSeams::activate(TutorialStep::ClickOnPlantButton2);
  } else if (currentSection == boosters) {
    TutorialSeams::activate(TutorialStep::ClickedOnBoosterButton);
  } else if (currentSection == decorations) {
    TutorialSeams::activate(TutorialStep::ClickedOnDecorationButton);
  }
}

void List::Hide() {
  // The close button, a drag and the back key all end here, and a repeated call must not restart
  // the slide or the sound.
  if (!isActive) return;
  // Cleared before the slide starts, so CheckAll stops refreshing the sections at once.
  isActive = false;
  slide_->stop();
  // An opening slide cut short never reaches ShowCompleted, which would lower the blocker.
  TutorialSeams::maybeGuiding(true);
  animating = true;
  Slide(bannerOffsetHidden, [this] {
    animating = false;
    TutorialSeams::listGestures(true);
  });
  hideButton->setVisible(false);
  androidBackButtonHandler.SetEnabled(false);
  currentSection->HideButtonBg();
  SoundBase::PlayOneShot(SoundClip::whoosh, 0.75f);
}

void List::OnDrag() { Hide(); }

// Pushes the panel below its closed place: 75 * 2.2 = 165 units down, which leaves 5 of the bar's
// 170. isActive and the back key handler are left alone; BackFromDeep resets them.
void List::HideDeep() {
  hideButton->setVisible(false);
  slide_->stop();
  TutorialSeams::maybeGuiding(true);
  Slide(-75, nullptr);
  currentSection->HideButtonBg();
  TutorialSeams::listGestures(false);
}

// Brings the panel back to its closed place. Unlike Hide it has no isActive guard, because the
// panel may have been open or closed when it was pushed down.
void List::BackFromDeep() {
  isActive = false;
  hideButton->setVisible(false);
  slide_->stop();
  TutorialSeams::maybeGuiding(true);
  animating = true;
  Slide(bannerOffsetHidden, [this] {
    animating = false;
    TutorialSeams::listGestures(true);
  });
  androidBackButtonHandler.SetEnabled(false);
}

void List::ShowShop() {
  if (ZarnJsonData::data.Defaults.Shop_Type == 2) {
    // Customization is ended before the shop window comes up; the tab route below leaves it as it
    // is.
    if (CustomizationSeams::isActive()) CustomizationSeams::deactivate();
    ShopSeams::showNoCrystals();
    return;
  }
  Set(shop);
}

// Differs from ShowShop in the window it asks for when the shop is not a tab.
void List::ShowShoOxygen() {
  if (ZarnJsonData::data.Defaults.Shop_Type == 2) {
    if (CustomizationSeams::isActive()) CustomizationSeams::deactivate();
    ShopSeams::show(0.0f, true);
    return;
  }
  Set(shop);
}

void List::Highlight(int index) {
  // The section is shown first, so the highlight is applied after Show has done its work.
  Set(plants);
  plants->Highlight(index);
}

void List::CheckAll() {
  // These two also run while the panel is closed, since the tab bar stays in view. The work on the
  // sections' content is skipped then.
  plants->CheckBuyCount(isActive);
  world->Check();
  if (!isActive) return;
  plants->Check();
  boosters->Check();
  shop->Check();
  decorations->Check();
}

void List::CheckPlants() { plants->Check(); }

void List::CheckButtonsAvailable() {
  if (!Main::data) return;
  const ListTabs tabs =
      ListTabs::CheckButtonsAvailable(*Main::data, ZarnJsonData::data.Defaults, Device::clock().UtcNow());
  // The badge is raised here but not lowered; Set lowers it when the plants are opened.
  if (tabs.starterBadge) plants->ShowBadge(true);
  world->CheckLevelUp();
  // The button's parent is the whole tab, so the plate, the icon and the badges vanish together.
  shop->button->parentItem()->setVisible(tabs.shopTab);
  // This runs on each call while the shop tab is shown, not just when it first appears, so
  // listeners get repeats.
  if (tabs.shopTab) {
    // The side buttons join later; the top bar follows the shop at once.
    PanelSeams::OnShopTabShown.Raise();
    TopBarSeams::switchTopBars();
  }
  boosters->button->parentItem()->setVisible(tabs.boostersTab);
  decorations->button->parentItem()->setVisible(tabs.decorationsTab);
  shopAfterWorld_ = tabs.shopAfterWorld;
  // Comes last because the layout reads both the visibility and shopAfterWorld_ set above.
  LayoutTabs();
}

std::vector<Button*> List::ShownTabs() const {
  // The shop stands left of the world button, and the two swap places for first-time players.
  std::vector<Button*> order{plants->button, boosters->button, decorations->button};
  if (shopAfterWorld_) {
    order.push_back(world);
    order.push_back(shop->button);
  } else {
    order.push_back(shop->button);
    order.push_back(world);
  }
  // Visibility is asked relative to rect, so hiding the whole panel does not make its tabs count
  // as hidden.
  std::vector<Button*> shown;
  for (Button* b : order)
    if (b->parentItem()->isVisibleTo(rect)) shown.push_back(b);
  return shown;
}

void List::LayoutTabs() {
  // The shown tabs share the bar evenly.
  const std::vector<Button*> shown = ShownTabs();
  // A slot is at most 204 + 6 = 210 wide and shrinks when the tabs would not fit. The lower bound
  // of 1 avoids dividing by zero when no tab is shown.
  const double slot = std::min(kTab.width() + 6, (Canvas::kWidth - 40) / std::max<size_t>(shown.size(), 1));
  // Centres the group. Adding 0.5 to the index below places each tab in the middle of its slot.
  const double left = (Canvas::kWidth - slot * static_cast<double>(shown.size())) / 2;
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->parentItem()->setPos(left + slot * (static_cast<double>(i) + 0.5), 0);
}

bool List::OnKey(const QKeyEvent& e) {
  // A popup or the guide has the player's attention; keys with a modifier belong to the desktop.
  if (Popup::isActive || TutorialSeams::isGuiding() || !isVisible()) return false;
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int key = e.key();
  // The digits count the shown tabs from the left. With three tabs, 4 and 5 do nothing, yet they
  // are still consumed, as are repeats of a held key.
  if (key >= Qt::Key_1 && key <= Qt::Key_5) {
    const std::vector<Button*> tabs = ShownTabs();
    const auto n = static_cast<size_t>(key - Qt::Key_1);
    if (!e.isAutoRepeat() && n < tabs.size()) tabs[n]->Click();
    return true;
  }
  // With the panel closed the scrolling keys are passed on to other handlers.
  ScrollView* view = isActive && currentSection ? currentSection->scrollRect : nullptr;
  if (!view) return false;
  // A page keeps one line of the old view: 846 high with a step of 100 moves 746. A very low view
  // still moves by a whole step.
  const double page = std::max(view->lineStep, view->viewport().height() - view->lineStep);
  switch (key) {
    case Qt::Key_Up: view->ScrollBy(view->lineStep); return true;
    case Qt::Key_Down: view->ScrollBy(-view->lineStep); return true;
    case Qt::Key_PageUp: view->ScrollBy(page); return true;
    case Qt::Key_PageDown: view->ScrollBy(-page); return true;
    // Positive amounts scroll towards the top and negative ones towards the end; in ScrollTo, 1.0
    // is the top and 0.0 the end.
    case Qt::Key_Home: view->ScrollTo(1.0, 0.2); return true;
    case Qt::Key_End: view->ScrollTo(0.0, 0.2); return true;
    default: return false;
  }
}

void List::ShowBoosterBadge() {
  if (isActive && boosters->isActive) return;
  // A badge already on view is left alone, so the sound is not played again for it.
  if (boosters->BadgeVisible()) return;
  if (Defaults_FTUE()) {
    boosters->badge->setVisible(false);
    boosters->badgeNew->setVisible(true);
  } else {
    boosters->badge->setVisible(true);
  }
  SoundBase::PlayOneShot(SoundClip::notification);
}

// Static, so callers need no panel; without one it does nothing. An open plants section needs no
// badge either.
void List::ShowPlantBadge(bool newPlant) {
  List* list = instance_;
  if (!list) return;
  if (list->isActive && list->plants->isActive) return;
  // Read before ShowBadge changes it, so the sound marks a badge that has just appeared.
  const bool wasShown = list->plants->BadgeVisible();
  list->plants->ShowBadge(newPlant);
  if (!wasShown) SoundBase::PlayOneShot(SoundClip::notification);
}

// Lifts the closed panel by 30 * 2.2 = 66 units and makes later slides end at the new offsets. The
// position is set directly, without a slide.
void List::MakeSpaceForiPhoneX() {
  bannerOffsetHidden = 30;
  bannerOffsetShowed = 15;
  SetPosition(30);
}

}  // namespace verdelle
