// Opening and closing popups, the shared shadow and the guide lock.
#include "events/scene/Popup.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <algorithm>

#include "core/Main.h"
#include "events/TutorialSeams.h"
#include "events/scene/PopupShadow.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/SceneKeys.h"
#include "platform/qt/SceneLayers.h"
#include "publisher/AD.h"
#include "services/SoundBase.h"

namespace verdelle {

Popup::Popup(QGraphicsItem* layer, const QString& name) : QGraphicsObject(layer) {
  setObjectName(name);
  setFlag(ItemHasNoContents);
  setZValue(ZOrder::PopupWindow);
  window_ = new LayerItem(this, name + ".Window");
  window_->setPos(Canvas::Centre());
  window_->setOpacity(0);  // the first opening fades in
  window_->hide();
  backButton_.backAction = [this] { OnBack(); };
  fade_ = new QPropertyAnimation(window_, "opacity", this);
  grow_ = new QPropertyAnimation(window_, "scale", this);
  if (!PopupShadow::Instance() && layer) new PopupShadow(layer);
  // No popup stays open while the tutorial's guide covers the screen.
  guideLock_ = Main::OnUpdate.Subscribe([this] {
    if (IsOpen() && TutorialSeams::isGuiding()) HideImmediately();
  });
  if (QGraphicsScene* s = layer ? layer->scene() : nullptr) {
    keys_ = new SceneKeys(
        s, [this](const QKeyEvent& e) { return OnKey(e); }, this);
  }
}

bool Popup::OnKey(const QKeyEvent& e) {
  const int key = e.key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
  if (!IsOpen() || active_.empty() || active_.back() != this) return false;
  // Held down, the key presses once; a popup it opens is not pressed through.
  if (!e.isAutoRepeat() && defaultButton) defaultButton->Click();
  return true;
}

Popup::~Popup() {
  backButton_.SetEnabled(false);
  const auto it = std::find(active_.begin(), active_.end(), this);
  if (it != active_.end()) {
    active_.erase(it);
    UpdateActive();
    if (PopupShadow* s = PopupShadow::Instance()) s->setVisible(!active_.empty());
  }
}

bool Popup::IsOpen() const { return window_->isVisible(); }

void Popup::UpdateActive() { isActive = !active_.empty() || held_; }

void Popup::SetHeld(bool held) {
  held_ = held;
  UpdateActive();
}

void Popup::Open() {
  // Popups are never stacked: whatever was open closes, without a sound.
  const std::vector<Popup*> open = active_;
  for (Popup* p : open) p->HideImmediately();
  active_.push_back(this);
  // After the closing above, which clears it when the set runs empty.
  isActive = true;
  window_->show();
  backButton_.SetEnabled(true);
}

void Popup::Show() {
  if (restScale_ == 0) restScale_ = window_->scale();
  PopupShadow* shadow = PopupShadow::Instance();
  const bool shadowWasOn = shadow && shadow->isVisible();
  Open();
  if (shadow) {
    if (!shadowWasOn) shadow->SetColor(QColor(0, 0, 0, 0));
    shadow->show();
    shadow->FadeTo(shadowColor, 0.25);
  }
  fade_->stop();
  fade_->setEndValue(1.0);
  fade_->setDuration(500);
  fade_->start();
  grow_->stop();
  window_->setScale(restScale_);
  grow_->setStartValue(0.5);
  grow_->setEndValue(restScale_);
  grow_->setDuration(500);
  grow_->setEasingCurve(QEasingCurve::OutBack);
  grow_->start();
  SoundBase::PlayOneShot(SoundClip::whoosh, 0.75f);
}

void Popup::ShowImmediately() {
  if (restScale_ == 0) restScale_ = window_->scale();
  // At rest at once: a first opening would otherwise keep the window transparent.
  fade_->stop();
  grow_->stop();
  window_->setOpacity(1);
  window_->setScale(restScale_);
  Open();
  if (PopupShadow* shadow = PopupShadow::Instance()) {
    shadow->StopFade();
    shadow->SetColor(shadowColor);
    shadow->show();
  }
}

void Popup::Hide() {
  HideImmediately();
  SoundBase::PlayOneShot(SoundClip::whoosh, 0.75f);
}

void Popup::HideImmediately() {
  active_.erase(std::remove(active_.begin(), active_.end(), this), active_.end());
  UpdateActive();
  if (PopupShadow* shadow = PopupShadow::Instance()) shadow->setVisible(!active_.empty());
  window_->hide();
  backButton_.SetEnabled(false);
  AD::CloseLoadMsg();
}

}  // namespace verdelle
