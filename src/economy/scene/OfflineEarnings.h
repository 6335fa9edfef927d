// The away-earnings popup: the current world's earnings since its away
// period began, counted up on screen and taken plain, three times over after
// a video or five times over for crystals; short periods are paid silently.
// It joins the start-up and resume sequences, and closes a paid period when
// the app leaves, quits or the popup goes.
#pragma once

#include "core/Event.h"
#include "core/FrameTasks.h"
#include "economy/AwayOffer.h"
#include "events/scene/Popup.h"
#include "events/scene/Popup_Base.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class ArtItem;
class Button;
class CollectCrystalButton;
class CollectRewardButton;
class PlantEffect;
class RewardButton;
class RichTextLabel;

class OfflineEarnings final : public Popup {
  Q_OBJECT
 public:
  // Layouts by Multiply_Earnings_Type (1-3, as the level-up popup's), and the
  // gardener's, which replaces them while the gardener is on.
  enum class Layout { Basic = 1, Second = 2, Third = 3, Gardener = 4 };

  explicit OfflineEarnings(QGraphicsItem* layer);
  ~OfflineEarnings() override;
  static OfflineEarnings* Instance() { return instance_; }

  AwayOffer offer;
  Layout layout = Layout::Basic;

  RichTextLabel* title;
  RichTextLabel* amountLabel;
  RichTextLabel* multiplyLabel;
  RichTextLabel* awayNotice;
  Button* gardenerNotice;  // the gardener layout's notice; a tap tells about the gardener
  RichTextLabel* notice;   // "水晶不足"
  RewardButton* collectButton;
  CollectRewardButton* collectx2Button;
  CollectCrystalButton* crystalsButton;
  PlantEffect* particles;

  // Offers the current world's away earnings (the popup may stay closed).
  void Check();
  // A new away period for the current world (not while the clock is doubted).
  static void Save();
  void ShowImmediately() override;
  void HideImmediately() override;
  void Collect();
  void TapCollectx2();
  void Collectx2();
  void CollectCrystals();

  // The count-up or a multiplied reward's animation is running.
  bool animating() const { return animating_ || !paying_.Done(); }
  // The gardener's notice for a period that began `away` ago.
  static QString GardenerText(TimeSpan away);

 protected:
  void OnBack() override;

 private:
  void Arrange();
  void SetAmount(double amount);
  void SetCollectColour(bool available);
  void StopCountUp();
  void ClosePeriod();
  void Paid(double amount, bool animate);
  FrameSequence CountUp();
  FrameSequence Multiply(int factor);
  void ShowNotEnoughCrystals();

  static inline OfflineEarnings* instance_ = nullptr;
  bool animating_ = false;
  FrameSequence countUp_;
  FrameSequence paying_;
  Tween::Slot pulse_, noticeFade_;
  Subscription paused_, quitting_, entered_;
  AutomaticPopupRegistration registration_;
};

}  // namespace verdelle
