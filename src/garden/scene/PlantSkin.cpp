// Setting and animating a plant's layers.
#include "garden/scene/PlantSkin.h"

#include <QParallelAnimationGroup>

#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PlantPainter.h"

namespace verdelle {
namespace {

constexpr double kFront = 12;  // drawn over the neighbours while highlighted

QSizeF Box() { return {Palette::kPlantBox, Palette::kPlantBox}; }

}  // namespace

PlantSkin::PlantSkin(QGraphicsItem* parent) : LayerItem(parent) {
  auto make = [this](double z) {
    auto* a = new ArtItem({}, this);
    a->setZValue(z);
    a->SetTrimmed(true);
    return a;
  };
  // The copies take z 0 to 3 and the live layers 4 to 7, so during a level-up the new stage fades
  // in over the old one, each set keeping its own back-to-front order.
  background_animated = make(0);
  planter_animated = make(1);
  highlight_animated = make(2);
  foreground_animated = make(3);
  background = make(4);
  planter = make(5);
  highlight = make(6);
  foreground = make(7);
  whole = make(8);
  for (ArtItem* a : animatedLayers()) a->hide();
  UseLayers(false);
}

void PlantSkin::UseLayers(bool on) {
  for (ArtItem* a : layers()) a->setVisible(on);
  whole->setVisible(!on);
}

void PlantSkin::Set(const PlantArtRecipe& recipe, int stage, const QColor& planterColor, const QString& pattern) {
  planterColor_ = planterColor;
  stage_ = stage;
  // Both forms are drawn each time, whichever is showing: UseLayers just switches visibility, and
  // BeginLevelUpAnimation copies its art from the separate layers even when they were hidden until
  // then.
  background->SetArt(PlantPainter::Layer(recipe, stage, PlantLayer::Background, planterColor, pattern, Box()));
  planter->SetArt(PlantPainter::Layer(recipe, stage, PlantLayer::Planter, planterColor, pattern, Box()));
  highlight->SetArt(PlantPainter::Layer(recipe, stage, PlantLayer::Highlight, planterColor, pattern, Box()));
  foreground->SetArt(PlantPainter::Layer(recipe, stage, PlantLayer::Foreground, planterColor, pattern, Box()));
  whole->SetArt(PlantPainter::Whole(recipe, stage, planterColor, pattern, Box()));
}

void PlantSkin::PlaceAnimation() { fade_.Start(Tween::To(this, "opacity", 1.0, 0.25, QEasingCurve::Linear, 0.0)); }

void PlantSkin::BeginLevelUpAnimation() {
  // A fade still running is ended first, because the handler set in LevelUpAnimation hides the
  // copies and can bring back the single piece, which would undo the steps below.
  fade_.Complete();
  UseLayers(true);
  const auto from = layers();
  const auto to = animatedLayers();
  // layers() and animatedLayers() list their items in the same order, so index i pairs a layer
  // with its own copy. Keep the two lists in step.
  for (size_t i = 0; i < from.size(); ++i) {
    to[i]->SetArt(from[i]->art());
    to[i]->setOpacity(1);
    to[i]->show();
  }
}

void PlantSkin::LevelUpAnimation() {
  auto* group = new QParallelAnimationGroup(this);
  for (ArtItem* a : layers()) group->addAnimation(Tween::Make(a, "opacity", 1.0, 1.0, QEasingCurve::Linear, 0.0));
  for (ArtItem* a : animatedLayers())
    group->addAnimation(Tween::Make(a, "opacity", 0.0, 1.0, QEasingCurve::Linear, 1.0));
  Tween::OnFinished(group, this, [this] {
    for (ArtItem* a : animatedLayers()) a->hide();
    // While the plant is highlighted the tints sit on the separate layers, and the single piece
    // would show it untinted. UnHighlight switches back in that case.
    if (!highlighted_) UseLayers(false);
  });
  group->start(QAbstractAnimation::DeleteWhenStopped);
  fade_.Start(group);
}

void PlantSkin::Highlight() {
  fade_.Complete();
  highlighted_ = true;
  UseLayers(true);
  origin = planterColor_;
  const QColor grey(150, 150, 150);
  for (ArtItem* a : {background, highlight, foreground}) Tween::To(a, "tint", grey, 0.25);
  Tween::To(planter, "tint", Palette::Color(Palette::kPressedTint), 0.25);
  setZValue(kFront);
}

void PlantSkin::UnHighlight() {
  highlighted_ = false;
  QAbstractAnimation* last = nullptr;
  for (ArtItem* a : {background, highlight, foreground, planter}) last = Tween::To(a, "tint", QColor(Qt::white), 0.25);
  // The four tints all take 0.25 s, so the end of the last one stands for all. If Highlight came
  // again meanwhile, the flag is set and the separate layers stay.
  Tween::OnFinished(last, this, [this] {
    if (!highlighted_) UseLayers(false);
  });
  setZValue(0);
}

}  // namespace verdelle
