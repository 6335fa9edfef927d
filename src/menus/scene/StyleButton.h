// One row of the backgrounds or shelf styles: thumbnail, title, the "使用"
// button or the current marker, and a preview button held to look first.
#pragma once

#include <functional>

#include "menus/CustomizationRows.h"
#include "menus/scene/CheckButton.h"
#include "platform/qt/art/ArtCache.h"

namespace verdelle {

class ArtItem;
class Button;
class RichTextLabel;

class StyleButton final : public CheckButton {
  Q_OBJECT
 public:
  static constexpr double kWidth = 1000;
  static constexpr double kHeight = 170;
  struct Actions {
    std::function<void()> set, showPreview, hidePreview;
  };
  StyleButton(QGraphicsItem* parent, const QString& name, ArtRef thumbnail, const QString& title, Actions actions);

  ArtItem* thumbnail;
  ArtItem* background;
  ArtItem* current;
  RichTextLabel* titleLabel;
  Button* useButton;
  Button* previewButton;

  void UpdateButton(CustomizationRows::Look look);
  QRectF boundingRect() const override { return {0, 0, kWidth, kHeight}; }

 private:
  Actions actions_;
};

}  // namespace verdelle
