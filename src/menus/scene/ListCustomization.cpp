// Entering and leaving customisation mode, its tabs and its slide.
#include "menus/scene/ListCustomization.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include "core/Main.h"
#include "economy/MultiplierSeams.h"
#include "economy/SideButtonsSeams.h"
#include "economy/TopBarSeams.h"
#include "events/TutorialSeams.h"
#include "garden/CameraEvents.h"
#include "garden/FloorSeams.h"
#include "menus/CustomizationRows.h"
#include "menus/CustomizationSeams.h"
#include "menus/ShopSeams.h"
#include "menus/scene/ArchiverListSection.h"
#include "menus/scene/List.h"
#include "menus/scene/ListArt.h"
#include "menus/scene/PlantersListSection.h"
#include "menus/scene/ScrollView.h"
#include "menus/scene/StyleListSection.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Builds the customisation panel with its four tabs and moves it between three states: out of the
// mode, in the mode with the panel lowered to its tab bar, and in the mode with the panel raised.
// Activate and Deactivate enter and leave the mode, while Set, fed by tab clicks, raises the
// panel, swaps the section or lowers it again. Heights go through SetPosition, either directly or
// from the slide animation. Raising and lowering shift the column by equal and opposite amounts,
// so the two have to alternate. The seams bound in the constructor offer these calls to other
// code.
constexpr double kClosedY = Canvas::kHeight - ListCustomization::kTabBarHeight;
constexpr QSizeF kTab{220, 150};
// Seconds. Deactivate uses it for both the fade-out and the delay before hiding, so the panel is
// hidden only once the fade has had its full time.
constexpr double kFade = 0.75;
// Local to this file, which is why MakeSection takes the kind as a plain int.
enum SectionKind { kArchive, kBackgrounds, kShelves, kPlanters };

ArtRef TabLabelArt(const QString& text, bool selected) {
  // The key holds both values the painter captures. Anything new that changes the picture has to
  // go into the key too, or two different tabs would share one name.
  return {QStringLiteral("customization/tab-%1-%2").arg(text).arg(selected), kTab,
          [text, selected](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(selected ? Palette::Color(Palette::kCustomTabOn) : Palette::Color(Palette::kCustomTabOff));
            // The bottom edge is pushed 20 past the tab's 150 height, so the lower rounded corners
            // fall below the tab and its base looks straight.
            p.drawRoundedRect(r.adjusted(4, 4, -4, 20), 30, 30);
            QFont f = p.font();
            f.setPixelSize(44);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Palette::Color(Palette::kTextDark));
            p.drawText(r, Qt::AlignCenter, text);
          }};
}

// The body takes drags that lower the panel.
class Body final : public ArtItem {
 public:
  Body(QGraphicsItem* parent, std::function<void()> onDrag)
      : ArtItem(ListArt::Body(QSizeF(Canvas::kWidth, ListCustomization::kBodyHeight + 260)), parent),
        onDrag_(std::move(onDrag)) {
    setObjectName(QStringLiteral("Customization.Body"));
    SetAnchor({0, 0});
    setAcceptedMouseButtons(Qt::LeftButton);
  }

 protected:
  // Taking the press without passing it on makes this item the mouse grabber, so the moves that
  // follow arrive here.
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override { at_ = e->scenePos(); }
  void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override {
    // The distance is measured in scene coordinates, because the panel slides under the pointer
    // and item coordinates would shift with it. Any direction counts once it exceeds 30. Further
    // moves of the same drag call onDrag_ again, which does nothing more because Hide returns when
    // the panel is already lowered.
    if (QLineF(at_, e->scenePos()).length() > 30 && onDrag_) onDrag_();
  }
  void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}

 private:
  std::function<void()> onDrag_;
  QPointF at_;
};

}  // namespace

// Makes one tab and its content under rect, then the section object that drives them. The kind
// picks the class, and the constructor casts the result back to that class, so the two must agree.
ListSection* ListCustomization::MakeSection(const QString& name, const QString& label, int column, int kind) {
  ListSection::Parts parts;
  auto* tab = new LayerItem(rect, name + QStringLiteral(".Tab"));
  // Columns 0 to 3 sit 244 apart around the middle of the canvas, at -366, -122, 122 and 366 from
  // it. The tab's centre is at 170 - 75 = 95, so its lower edge meets the top of the body.
  tab->setPos(Canvas::kWidth / 2 + (column - 1.5) * (kTab.width() + 24), kTabBarHeight - kTab.height() / 2);
  new ArtItem(TabLabelArt(label, false), tab);
  // Lies over the plain label made just before it, so showing or hiding this one item switches the
  // tab's look.
  parts.activeBackground = new ArtItem(TabLabelArt(label, true), tab);
  // The button paints nothing and only takes the clicks and drags, leaving the label beneath
  // visible. The picture is the same for each tab, so they can share one key.
  parts.button = new Button(tab, name + QStringLiteral(".Button"),
                            ArtRef{QStringLiteral("customization/tab-hit"), kTab, [](QPainter&, const QRectF&) {}});
  parts.badge = new ArtItem(UiPainter::Badge(50), tab);
  parts.badge->setPos(kTab.width() / 2 - 20, -kTab.height() / 2 + 10);
  parts.badgeNew = new ArtItem(ListArt::Badge(Palette::Color(Palette::kBadgeNew), 50), tab);
  parts.badgeNew->setPos(parts.badge->pos());
  parts.section = new LayerItem(rect, name + QStringLiteral(".Section"));
  parts.section->setPos(0, kTabBarHeight);
  ListSection* s = nullptr;
  if (kind == kArchive) {
    s = new ArchiverListSection(parts, rect, this);
  } else if (kind == kPlanters) {
    s = new PlantersListSection(parts, this);
  } else {
    // Only the two style sections get a scroll view from here. For the archive and the planters
    // scrollRect stays null.
    parts.scrollRect =
        new ScrollView(parts.section, name + QStringLiteral(".Scroll"), QSizeF(Canvas::kWidth - 40, 500));
    parts.scrollRect->setPos(20, 20);
    s = new StyleListSection(
        kind == kBackgrounds ? StyleListSection::Kind::Backgrounds : StyleListSection::Kind::Shelves, parts, this);
  }
  // Connected after the section exists, because the lambda captures the pointer by value.
  connect(parts.button, &Button::clicked, this, [this, s] { Set(s); });
  connect(parts.button, &Button::dragged, this, [this] { OnDrag(); });
  return s;
}

ListCustomization::ListCustomization(QGraphicsItem* interfaceLayer)
    : QGraphicsObject(interfaceLayer), androidBackButtonHandler([this] { Deactivate(); }) {
  instance_ = this;
  setObjectName(QStringLiteral("Customization"));
  setZValue(21);
  rect = new LayerItem(this, QStringLiteral("Customization.Rect"));
  // Made before the sections so that, as the earlier sibling, it is drawn beneath their content.
  auto* body = new Body(rect, [this] { OnDrag(); });
  body->setPos(0, kTabBarHeight);
  // clang-format off
  archiverSection = static_cast<ArchiverListSection*>(MakeSection(QStringLiteral("Customization.Archive"), QStringLiteral("储存室"), 0, kArchive));
  backgroundsSection = static_cast<StyleListSection*>(MakeSection(QStringLiteral("Customization.Backgrounds"), QStringLiteral("背景"), 1, kBackgrounds));
  shelvesSection = static_cast<StyleListSection*>(MakeSection(QStringLiteral("Customization.Shelves"), QStringLiteral("花架"), 2, kShelves));
  plantersSection = static_cast<PlantersListSection*>(MakeSection(QStringLiteral("Customization.Planters"), QStringLiteral("花盆"), 3, kPlanters));
  // clang-format on
  // The lowered panel's storage drop zone stands over the tabs.
  archiverSection->PlaceDropZone(QPointF(Canvas::kWidth / 2, -90));
  // Animates the position property, so each step runs through SetPosition and position_ stays
  // current during a slide.
  slide_ = new QPropertyAnimation(this, "position", this);
  slide_->setDuration(Tween::Ms(0.75));
  slide_->setEasingCurve(QEasingCurve(QEasingCurve::OutBack));
  SetPosition(bannerOffsetHidden);
  notch_ = CameraEvents::OnMakeSpaceForNotch.Subscribe([this] { MakeSpaceForiPhoneX(); });
  // Starts hidden and fully transparent, so the first Activate has something to fade in from.
  hide();
  setOpacity(0);
  for (ListSection* s : {static_cast<ListSection*>(archiverSection), static_cast<ListSection*>(backgroundsSection),
                         static_cast<ListSection*>(shelvesSection), static_cast<ListSection*>(plantersSection)}) {
    // Start gathers the rows, after which content and tab marker are hidden directly. isActive is
    // still false from its initialiser, so this matches the state Hide leaves.
    s->Start();
    s->section->hide();
    s->activeBackground->hide();
  }
  currentSection = archiverSection;
  seams_.push_back(CustomizationSeams::isActive.Bind([] { return isActive(); }));
  seams_.push_back(CustomizationSeams::isOpen.Bind([] { return isOpen(); }));
  // A section can be marked active only as far as its own flag goes, so the mode is checked as
  // well.
  seams_.push_back(
      CustomizationSeams::planterSectionOpen.Bind([this] { return active_ && plantersSection->isActive; }));
  seams_.push_back(CustomizationSeams::selectPlanter.Bind([this](PlantData& r) { plantersSection->SetData(r); }));
  seams_.push_back(CustomizationSeams::activate.Bind([this] { Activate(); }));
  seams_.push_back(CustomizationSeams::deactivate.Bind([this] { Deactivate(); }));
  seams_.push_back(CustomizationSeams::close.Bind([this] { Deactivate(); }));
  seams_.push_back(CustomizationSeams::hide.Bind([this] { Hide(); }));
  seams_.push_back(CustomizationSeams::openArchiver.Bind([this] { OpenArchiver(); }));
  seams_.push_back(CustomizationSeams::moveUp.Bind([this] { MoveUp(); }));
  seams_.push_back(CustomizationSeams::moveDown.Bind([this] { MoveDown(); }));
}

ListCustomization::~ListCustomization() {
  slide_->stop();
  // Cleared only if it still points here, so a panel made before this one was destroyed keeps its
  // place.
  if (instance_ == this) instance_ = nullptr;
}

void ListCustomization::SetPosition(double position) {
  position_ = position;
  // Larger positions lift the panel. At 0 only the 170 tab bar shows above the canvas bottom; at
  // 235 the panel is 235 * 2.2 = 517 higher.
  rect->setPos(0, kClosedY - position * kCanvasPerUnit);
}

// Moves from the present position, so a slide that is interrupted turns round where it stands
// instead of jumping.
void ListCustomization::Slide(double to) {
  slide_->stop();
  // Drops the callback Open attached for the end of its slide. Otherwise a Close that cuts the
  // opening short would run the tutorial steps when the panel reached the bottom.
  disconnect(slide_, &QPropertyAnimation::finished, this, nullptr);
  slide_->setStartValue(position_);
  slide_->setEndValue(to);
  slide_->start();
}

void ListCustomization::ShowTabs() {
  const GameData* d = Main::data.get();
  // With no game data loaded the three style tabs stay hidden. The storage tab is left to
  // ShowLayout.
  const bool styles =
      d && CustomizationRows::StyleTabsShown(d->level, ZarnJsonData::data.Defaults.Customization_Lvl_Unlock);
  for (ListSection* s : {static_cast<ListSection*>(backgroundsSection), static_cast<ListSection*>(shelvesSection),
                         static_cast<ListSection*>(plantersSection)}) {
    s->button->parentItem()->setVisible(styles);
  }
}

void ListCustomization::ShowLayout() {
  // The older layout has the stand-alone storage counter where the storage tab stands.
  const bool fresh = ZarnJsonData::data.Defaults.Customization_Enable;
  QGraphicsItem* tab = archiverSection->button->parentItem();
  tab->setVisible(fresh);
  archiverSection->ShowOldRoom(!fresh, tab->pos());
}

// Puts the sections into the state for a lowered panel: all content hidden, the archive current
// and its mover on. The slide itself is not started here, so callers run Close first when the
// panel was raised.
void ListCustomization::Lowered() {
  if (currentSection && currentSection != archiverSection) currentSection->Hide();
  currentSection = archiverSection;
  archiverSection->Hide();
  archiverSection->ActivateMover();
  backgroundsSection->Hide();
  shelvesSection->Hide();
  plantersSection->Hide();
}

void ListCustomization::Activate() {
  if (active_) return;
  active_ = true;
  open_ = false;
  SetPosition(bannerOffsetHidden);
  show();
  androidBackButtonHandler.SetEnabled(true);
  TopBarSeams::changeToCustomization();
  if (List* list = List::Instance()) list->HideDeep();
  FloorSeams::hidePlaceHolders();
  // The shop window, the multiplier details and the side buttons make way for the mode.
  ShopSeams::closeIfNeeded();
  MultiplierSeams::closePopup();
  SideButtonsSeams::hide();
  // Leaving less than 0.75 seconds ago may still have a delayed hide waiting. It is dropped and
  // animating is reset, since the callback that would have done so no longer runs.
  delayedDisable_.Kill();
  animating = false;
  fade_.Start(Tween::To(this, "opacity", 1.0, kFade));
  ShowLayout();
  ShowTabs();
  Lowered();
  TopBarSeams::showInfoCustomizationText("长按植物进行移动");
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
}

void ListCustomization::Deactivate() {
  // A repeated call, such as close after deactivate, must not restore the top bar, list and side
  // buttons twice.
  if (!active_) return;
  // Leaving with the panel raised lowers it too, so the column gets its bounds back.
  if (open_) Close();
  active_ = false;
  androidBackButtonHandler.SetEnabled(false);
  TopBarSeams::changeToNormal();
  if (List* list = List::Instance()) list->BackFromDeep();
  FloorSeams::hidePlaceHolders();
  SideButtonsSeams::show();
  fade_.Start(Tween::To(this, "opacity", 0.0, kFade));
  archiverSection->Hide();
  backgroundsSection->Hide();
  shelvesSection->Hide();
  plantersSection->Hide();
  animating = true;
  delayedDisable_.Start(Tween::Delay(this, kFade, [this] {
    animating = false;
    // Checks the mode again when the delay ends, so a panel that has been activated meanwhile is
    // not hidden.
    if (!active_) hide();
  }));
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
}

void ListCustomization::Open() {
  TutorialSeams::maybeGuiding(false);
  open_ = true;
  Slide(deltaY + bannerOffsetShowed);
  // Attached after Slide, because Slide removes earlier finished handlers. currentSection is read
  // when the slide ends: Set calls Open first and changes the section afterwards, so reading it
  // here would give the previous one.
  Tween::OnFinished(slide_, this, [this] {
    TutorialSeams::maybeGuiding(true);
    if (currentSection == archiverSection) TutorialSeams::activate(TutorialStep::ArchiveDrag);
    if (currentSection == backgroundsSection)
      TutorialSeams::activate(TutorialStep::ClickedOnCustomizationBackgroundsTab);
  });
  FloorSeams::moveFloorBy(-kColumnShift, false);
  SoundBase::PlayOneShot(SoundClip::whoosh, 0.75f);
}

// Has no check of its own: each call shifts the column back by 3.55, so it belongs only after the
// panel was raised. Deactivate, Set and Hide test open_ before calling it.
void ListCustomization::Close() {
  // An opening slide cut short never reaches its end, which would lower the blocker.
  TutorialSeams::maybeGuiding(true);
  FloorSeams::moveFloorBy(kColumnShift, false);
  Slide(bannerOffsetShowed);
  open_ = false;
}

void ListCustomization::Hide() {
  if (!open_) return;
  Close();
  Lowered();
}

// Raises the panel to the same height and with the same column shift as Open, so Close undoes
// either one.
void ListCustomization::OpenArchiver() {
  archiverSection->Show();
  open_ = true;
  Slide(deltaY + bannerOffsetShowed);
  FloorSeams::moveFloorBy(-kColumnShift, false);
  SoundBase::PlayOneShot(SoundClip::whoosh, 0.75f);
}

void ListCustomization::Set(ListSection* section) {
  if (!section || !active_) return;
  TutorialSeams::deactivate();
  if (!open_) {
    Open();
  } else if (section == currentSection && section->isActive) {
    Close();
    Lowered();
    return;
  }
  if (currentSection) currentSection->Hide();
  currentSection = section;
  section->Show();
  Hint(section);
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
}

void ListCustomization::Hint(ListSection* section) {
  // The storage text is the default, and the other three sections replace it.
  QString text = QStringLiteral("长按植物可进行移动");
  if (section == plantersSection) text = QStringLiteral("选择一株植物更换花盆造型");
  if (section == shelvesSection) text = QStringLiteral("选择一种花架");
  if (section == backgroundsSection) text = QStringLiteral("选择一副背景");
  TopBarSeams::showInfoCustomizationText(text.toStdString());
}

void ListCustomization::MoveUp() { FloorSeams::moveFloorBy(2.5f, true); }

void ListCustomization::MoveDown() { FloorSeams::moveFloorBy(-2.5f, true); }

void ListCustomization::MakeSpaceForiPhoneX() {
  // Both offsets become 30, which lifts the lowered panel by 30 * 2.2 = 66 and makes the raised
  // position 235 + 30 = 265.
  bannerOffsetHidden = 30;
  bannerOffsetShowed = 30;
  SetPosition(bannerOffsetHidden);
}

}  // namespace verdelle
