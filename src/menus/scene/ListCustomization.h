// The customisation panel: customisation mode in and out (top bar, main
// panel pushed down, move mode on), the tabs of the storage room, the
// backgrounds, the shelf styles and the planters, and raising and lowering
// the panel with the column's shift.
#pragma once

#include <QGraphicsObject>
#include <vector>

#include "core/Event.h"
#include "core/Seam.h"
#include "events/scene/AndroidBackButtonHandler.h"
#include "platform/qt/Tween.h"

// Declares the customisation panel, a scene object that paints nothing itself and moves its
// visible parts by shifting one child layer, rect. Two flags carry its state: active_ for the mode
// and open_ for the raised panel, with position_ giving the height between. Static queries read
// the flags through instance_ and answer false when no panel exists.
class QPropertyAnimation;

namespace verdelle {

class ArchiverListSection;
class LayerItem;
class ListSection;
class PlantersListSection;
class StyleListSection;
class ArtItem;

class ListCustomization final : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(double position READ position WRITE SetPosition)
 public:
  static constexpr double kTabBarHeight = 170;
  static constexpr double kBodyHeight = 620;
  // Canvas pixels for one unit of position, deltaY and the banner offsets.
  static constexpr double kCanvasPerUnit = 2.2;
  // Subtracted from the column when the panel rises and added when it is lowered.
  static constexpr float kColumnShift = 3.55f;

  explicit ListCustomization(QGraphicsItem* interfaceLayer);
  ~ListCustomization() override;
  static ListCustomization* Instance() { return instance_; }

  static bool isActive() { return instance_ && instance_->active_; }
  static bool isOpen() { return instance_ && instance_->open_; }
  LayerItem* rect;
  AndroidBackButtonHandler androidBackButtonHandler;
  ArchiverListSection* archiverSection;
  StyleListSection* backgroundsSection;
  StyleListSection* shelvesSection;
  PlantersListSection* plantersSection;
  ListSection* currentSection = nullptr;
  // Travel from lowered to raised, added to bannerOffsetShowed.
  float deltaY = 235;
  float bannerOffsetHidden = 0;
  float bannerOffsetShowed = 0;
  // True only while the panel fades out after Deactivate.
  bool animating = false;

  void Activate();
  void Deactivate();
  void Set(ListSection* section);
  void Open();
  void Close();
  void Hide();
  // Shared by body and tab drags; harmless on a lowered panel.
  void OnDrag() { Hide(); }
  void OpenArchiver();
  void MoveUp();
  void MoveDown();
  void MakeSpaceForiPhoneX();

  double position() const { return position_; }
  void SetPosition(double position);

  // Empty because only the children draw.
  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  ListSection* MakeSection(const QString& name, const QString& label, int column, int kind);
  void Lowered();
  void Slide(double to);
  void ShowTabs();
  void ShowLayout();
  void Hint(ListSection* section);
  static inline ListCustomization* instance_ = nullptr;
  bool active_ = false;
  bool open_ = false;
  double position_ = 0;
  // A QObject child of the panel, which deletes it.
  QPropertyAnimation* slide_;
  Tween::Slot fade_;
  Tween::DelaySlot delayedDisable_;
  std::vector<SeamBinding> seams_;
  Subscription notch_;
};

}  // namespace verdelle
