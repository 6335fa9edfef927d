// The plant's progress bar.
#include "garden/scene/PlantProgressBar.h"

#include <algorithm>
#include <cmath>

#include "menus/scene/ListArt.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {

PlantProgressBar::PlantProgressBar(QGraphicsItem* parent, const QString& name) : QGraphicsObject(parent) {
  setObjectName(name);
  bg = new ArtItem(ListArt::BarTrack(QSizeF(kWidth, kHeight)), this);
  bg->setObjectName(name + ".Background");
  fill = new ArtItem(ListArt::BarFill(QSizeF(kWidth, kHeight), Palette::Color(Palette::kGrowthFill)), this);
  fill->setObjectName(name + ".Fill");
  fill->SetAnchor(QPointF(0, 0.5));
  fill->setPos(minMaskX, 0);
  SetAmount(0);
}

void PlantProgressBar::SetAmount(float fraction) {
  amount_ = std::clamp(fraction, 0.0f, 1.0f);
  // Set every frame; the fill moves in steps of about a device pixel, since a
  // change of its transform is a geometry change for the scene.
  const double shown = std::max(0.001, std::round(static_cast<double>(amount_) * kSteps) / kSteps);
  if (shown == fill->transform().m11()) return;
  fill->setTransform(QTransform::fromScale(shown, 1));
}

}  // namespace verdelle
