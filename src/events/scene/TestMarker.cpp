// The test-mode mark.
#include "events/scene/TestMarker.h"

#include "core/Main.h"
#include "platform/qt/art/Palette.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"

namespace verdelle {

TestMarker::TestMarker(QGraphicsItem* interfaceLayer) : RichTextLabel(interfaceLayer, QStringLiteral("TestMarker")) {
  SetText(QStringLiteral("TEST"));
  SetFontSize(40);
  SetBold(true);
  SetColor(Palette::Color(Palette::kTestMarker));
  SetOutline(Qt::white, 4);
  setPos(80, 330);
  setZValue(50);
  setAcceptedMouseButtons(Qt::NoButton);
  hide();
  update_ = Main::OnUpdate.Subscribe([this] { Follow(); });
}

void TestMarker::Follow() {
  // The publisher layer exists once its start-up has applied the channel.
  const bool on = GameCtrl::Exists() && GameTest::isEnabled;
  if (isVisible() != on) setVisible(on);
}

}  // namespace verdelle
