// A popup button whose colour tells whether its reward can be taken: the
// collect buttons, and the base of the video and crystal bonus buttons. The colour is a button style
// of the palette; the art is drawn once per style and size.
#pragma once

#include <QSizeF>

#include "platform/qt/Button.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {

class RewardButton : public Button {
  Q_OBJECT
 public:
  RewardButton(QGraphicsItem* parent, const QString& name, QSizeF size);

  // What the popup calls when it shows the button; also run whenever the
  // button itself is shown. Nothing for a plain coloured button.
  virtual void OnEnable() {}
  void SetStyle(Palette::ButtonStyle style);
  Palette::ButtonStyle style() const { return style_; }

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

 private:
  QSizeF size_;
  Palette::ButtonStyle style_ = Palette::ButtonStyle::Green;
  bool styled_ = false;
};

}  // namespace verdelle
