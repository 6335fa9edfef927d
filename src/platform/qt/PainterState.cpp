// Keeping the shared painter as an item found it.
#include "platform/qt/PainterState.h"

namespace verdelle {

// Keeps a reference to the painter, so the painter must outlive this object.
PainterState::PainterState(QPainter& painter)
    : painter_(painter),
      pen_(painter.pen()),
      brush_(painter.brush()),
      hints_(painter.renderHints()),
      opacity_(painter.opacity()),
      mode_(painter.compositionMode()),
      transform_(painter.worldTransform()) {}

PainterState::~PainterState() {
  painter_.setPen(pen_);
  painter_.setBrush(brush_);
  if (painter_.renderHints() != hints_) {
    // setRenderHints changes only the hints passed to it, so one call cannot restore the set: with
    // A saved and B now on, this switches B off and the next line switches A back on.
    painter_.setRenderHints(~hints_ & painter_.renderHints(), false);
    painter_.setRenderHints(hints_, true);
  }
  if (painter_.opacity() != opacity_) painter_.setOpacity(opacity_);
  if (painter_.compositionMode() != mode_) painter_.setCompositionMode(mode_);
  if (painter_.worldTransform() != transform_) painter_.setWorldTransform(transform_);
}

}  // namespace verdelle
