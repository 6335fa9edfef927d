// Opening and collapsing a strip of swatches.
#include "menus/scene/PlanterStrip.h"

#include "platform/qt/Button.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {

// Shows a header with a toggle and slides the swatches below it into and out of view. The tween
// writes the height property, SetHeight announces each change through heightChanged, and the
// item's shape clips the swatches to that height. The owner fills swatches and sets expandedHeight
// before the strip is opened.
PlanterStrip::PlanterStrip(QGraphicsItem* parent, const QString& name, const QString& text) : QGraphicsObject(parent) {
  setObjectName(name);
  setFlag(ItemClipsChildrenToShape);
  title = new RichTextLabel(this, name + QStringLiteral("Title"));
  title->SetFontSize(40);
  title->SetBold(true);
  title->SetAlignment(Qt::AlignLeft);
  title->SetColor(Palette::Color(Palette::kTextDark));
  title->setPos(40, kHeader / 2);
  title->SetText(text);
  toggle =
      new Button(this, name + QStringLiteral(".Toggle"), UiPainter::Button({200, 64}, Palette::ButtonStyle::Green));
  toggle->setPos(kWidth - 40 - 100, kHeader / 2);
  connect(toggle, &Button::clicked, this, [this] {
    if (expanded_) {
      Collapse(true);
    } else {
      Expand();
    }
  });
  swatches = new LayerItem(this, name + QStringLiteral(".Swatches"));
  swatches->setPos(0, kHeader);
  swatches->hide();
  ShowToggle();
}

void PlanterStrip::ShowToggle() { toggle->SetText(expanded_ ? QStringLiteral("收起") : QStringLiteral("更换")); }

void PlanterStrip::SetHeight(double height) {
  if (height == height_) return;
  // boundingRect reads height_, so the scene must be told before the value changes.
  prepareGeometryChange();
  height_ = height;
  emit heightChanged();
}

void PlanterStrip::Expand() {
  expanded_ = true;
  ShowToggle();
  swatches->show();
  slide_.Start(Tween::To(this, "height", expandedHeight, kCollapseSeconds, QEasingCurve::OutQuad));
}

void PlanterStrip::Collapse(bool animated) {
  expanded_ = false;
  ShowToggle();
  if (!animated) {
    // A slide still running would go on writing heights after the jump to the header, so it is
    // stopped first.
    slide_.Kill();
    SetHeight(kHeader);
    swatches->hide();
    return;
  }
  auto* shrink = Tween::To(this, "height", kHeader, kCollapseSeconds, QEasingCurve::OutQuad);
  // The swatches stay visible until the slide ends, and expanded_ is checked again in case the
  // strip was reopened meanwhile.
  Tween::OnFinished(shrink, this, [this] {
    if (!expanded_) swatches->hide();
  });
  slide_.Start(shrink);
}

}  // namespace verdelle
