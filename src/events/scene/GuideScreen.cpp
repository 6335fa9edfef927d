// The guide's driver: hints over their targets and the input blocker.
#include "events/scene/GuideScreen.h"

#include <QGraphicsSceneMouseEvent>

#include "core/Main.h"
#include "core/MyLog.h"
#include "events/scene/GuideOverlay.h"
#include "events/scene/GuideTip.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/SceneLayers.h"

namespace verdelle {
namespace {

// Takes every press while it is up and draws nothing.
class InputBlocker final : public QGraphicsObject {
 public:
  explicit InputBlocker(QGraphicsItem* parent) : QGraphicsObject(parent) {
    setObjectName(QStringLiteral("GuideMask"));
    setAcceptedMouseButtons(Qt::AllButtons);
    setVisible(false);
  }
  // Reaches 2000 units past the canvas on each side, so presses beside it in a wide window are
  // swallowed as well.
  QRectF boundingRect() const override { return Canvas::Rect().adjusted(-2000, -2000, 2000, 2000); }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->accept(); }
  // Qt delivers the second press of a quick pair as a double click, so it needs its own handler to
  // be stopped too.
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) override { e->accept(); }
};

// The name becomes the tip's object name and the text goes into its bubble.
struct HintText {
  const char16_t* name;
  const char16_t* text;
};
// In GuideHint order.
constexpr HintText kHintTexts[GuideScreen::kHints] = {
    {u"GuidePlantTab", u"打开植物列表"},           {u"GuidePlantButton", u"买下第一株植物"},
    {u"GuidePlantPlace", u"选一个位置"},           {u"GuidePlantTap", u"点一下植物，收集氧气"},
    {u"GuidePlantUpgradeButton", u"升级你的植物"}, {u"GuideLevelUpButton", u"点这里升级"},
    {u"GuideBoosterTab", u"打开加速道具"},         {u"GuideBoosterButton", u"使用肥料"},
};

const char* StepName(TutorialStep step) {
  switch (step) {
    case TutorialStep::Initial: return "Initial";
    case TutorialStep::ClickOnPlantTab: return "ClickOnPlantTab";
    case TutorialStep::ClickOnPlantButton: return "ClickOnPlantButton";
    case TutorialStep::ClickOnPlacePlant: return "ClickOnPlacePlant";
    case TutorialStep::ClickOnPlantTap: return "ClickOnPlantTap";
    case TutorialStep::ClickOnPlantTab2: return "ClickOnPlantTab2";
    case TutorialStep::ClickOnPlantButton2: return "ClickOnPlantButton2";
    case TutorialStep::ClickOnLevelUp: return "ClickOnLevelUp";
    case TutorialStep::ClickedOnBoosterTab: return "ClickedOnBoosterTab";
    case TutorialStep::ClickedOnBoosterButton: return "ClickedOnBoosterButton";
    default: return "None";
  }
}

}  // namespace

GuideScreen::GuideScreen(QGraphicsItem* parent) : QGraphicsObject(parent) {
  setObjectName(QStringLiteral("GuideScreen"));
  instance_ = this;
  haveMask_ = false;
  // The blocker is added before the overlay and so lies beneath it. With both up, a press inside
  // the hole passes the overlay but still ends at the blocker.
  mask_ = new InputBlocker(this);
  overlay_ = new GuideOverlay(this);
  for (size_t i = 0; i < hints_.size(); ++i) {
    // The tips are the overlay's children, so they can be seen only while it shows. Their target
    // and point functions stay unset here and are filled in through hint().
    hints_[i].tips =
        new GuideTip(overlay_, QString::fromUtf16(kHintTexts[i].name), QString::fromUtf16(kHintTexts[i].text));
    hints_[i].tips->setVisible(false);
  }
}

GuideScreen::~GuideScreen() {
  if (instance_ == this) instance_ = nullptr;
  // The flag is static and outlives the screen; left true, haveMask() would go on reporting a
  // blocker that is gone.
  haveMask_ = false;
}

bool GuideScreen::isGuiding() { return instance_ && (instance_->overlay_->isShowing() || haveMask_); }

void GuideScreen::ShowGuide(GuideHint hint, TutorialStep step) {
  GuideObjects& obj = hints_[static_cast<size_t>(hint)];
  current_ = &obj;
  currStep_ = step;
  MyLog::Log(std::string("show guide ") + StepName(step));
  obj.tips->setVisible(true);
  overlay_->Show();
  // Subscribing comes before the first Follow(), because that call may find no target and hide the
  // guide at once, which must also end this subscription.
  frame_ = Main::OnUpdate.Subscribe([this] { Follow(); });
  Follow();
}

void GuideScreen::Follow() {
  if (!current_) return;
  const QRectF target = current_->target ? current_->target() : QRectF();
  if (target.isEmpty()) {
    // HideGuide() clears current_, which the lines below dereference, so the return has to follow.
    // A hint without a target function ends here too.
    HideGuide();
    return;
  }
  overlay_->SetHole(target);
  // Off the middle, so the hand does not hide what it points at.
  const QPointF point =
      current_->point ? current_->point() : target.center() + QPointF(target.width() * 0.2, target.height() * 0.25);
  // By default the hand points 20% of the width right of the centre and 25% of the height below
  // it: a target 100 by 200 at (400, 1000) gives (470, 1150). In the canvas's lower half the
  // bubble goes above, otherwise below.
  current_->tips->PointAt(point, target, point.y() > Canvas::kHeight * 0.5);
}

void GuideScreen::HideGuide() {
  // Without a current hint nothing changes, so a blocker raised on its own stays up until
  // SetOperateAble(true).
  if (!current_) return;
  current_->tips->setVisible(false);
  current_ = nullptr;
  // Logged before the step is reset, or the name would read None.
  MyLog::Log(std::string("hide guide ") + StepName(currStep_));
  currStep_ = TutorialStep::None;
  frame_ = {};
  overlay_->SetHole({});
  overlay_->Hide();
  SetOperateAble(true);
}

void GuideScreen::SetOperateAble(bool able) {
  mask_->setVisible(!able);
  // Kept beside the item's visibility so that the static haveMask() can answer without an
  // instance.
  haveMask_ = !able;
}

}  // namespace verdelle
