// The window: the canvas letterboxed at any size with nothing beyond it shown
// or taking input, its geometry remembered, the back key read from Escape and
// Qt's back key, F11 for full screen, and drags that end cleanly when their
// release is lost.
#include "platform/qt/GameView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <functional>

#include <QMouseEvent>

#include "core/GameData.h"
#include "core/Main.h"
#include "menus/scene/List.h"
#include "platform/qt/BackKey.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

TEST(GameViewTest, TheCanvasIsLetterboxedAtAnySize) {
  GameScene scene;
  GameView view(scene);
  const QColor bar = Palette::Color(Palette::kLetterbox);
  struct Case {
    QSize size;
    QPoint inBar, inCanvas;
  };
  const Case cases[] = {
      {{540, 960}, {-1, -1}, {270, 480}},
      {{800, 800}, {20, 400}, {400, 400}},  // wide: bars left and right
      {{300, 900}, {150, 10}, {150, 450}},  // tall: bars above and below
  };
  for (const Case& c : cases) {
    view.resize(c.size);
    view.show();
    QCoreApplication::processEvents();
    const QImage shot = view.Screenshot();
    ASSERT_EQ(shot.size(), c.size);
    const double s = std::min(c.size.width() / 1080.0, c.size.height() / 1920.0);
    EXPECT_NEAR(view.transform().m11(), s, 1e-9);
    const QPointF origin = view.mapFromScene(QPointF(0, 0));
    EXPECT_NEAR(origin.x(), (c.size.width() - 1080 * s) / 2, 1.0);
    EXPECT_NEAR(origin.y(), (c.size.height() - 1920 * s) / 2, 1.0);
    if (c.inBar.x() >= 0) {
      EXPECT_EQ(shot.pixelColor(c.inBar), bar) << c.size.width();
    }
    EXPECT_TRUE(view.mapToScene(c.inCanvas).x() >= 0);
  }
}

TEST(GameViewTest, RemembersItsGeometry) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("window.ini");
  GameScene scene;
  {
    GameView view(scene, ini);
    view.RestoreGeometry();  // nothing stored: the portrait default
    EXPECT_EQ(view.height() * 9 / 16, view.width());
    view.resize(420, 700);
    view.SaveGeometry();
  }
  GameView again(scene, ini);
  again.RestoreGeometry();
  EXPECT_EQ(again.size(), QSize(420, 700));
}

TEST(GameViewTest, EscapeAndTheBackKeyAreHeldFromPressToRelease) {
  GameScene scene;
  GameView view(scene);
  BackKey::Reset();
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    EXPECT_TRUE(BackKey::IsHeld());
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &release);
    EXPECT_FALSE(BackKey::IsHeld());
  }
  QKeyEvent other(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &other);
  EXPECT_FALSE(BackKey::IsHeld());
  // Losing the keyboard while held lets go.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &press);
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(&view, &out);
  EXPECT_FALSE(BackKey::IsHeld());
}

TEST(GameViewTest, F11TurnsFullScreenOnAndOff) {
  GameScene scene;
  GameView view(scene);
  view.show();
  QCoreApplication::processEvents();
  ASSERT_FALSE(view.isFullScreen());
  QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &f11);
  QCoreApplication::processEvents();
  EXPECT_TRUE(view.isFullScreen());
  // A held key does not flicker between the two.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), true);
  QCoreApplication::sendEvent(&view, &repeat);
  EXPECT_TRUE(view.isFullScreen());
  QCoreApplication::sendEvent(&view, &f11);
  QCoreApplication::processEvents();
  EXPECT_FALSE(view.isFullScreen());
}

// A press on a button, then one way or another of losing the release: the
// button gets its release, no tap, and nothing keeps the pointer.
TEST(GameViewTest, ADragThatLeavesTheWindowOrLosesItsReleaseEndsWithoutATap) {
  GameScene scene;
  GameView view(scene);
  view.resize(540, 960);
  view.show();
  QCoreApplication::processEvents();
  auto* button = new Button(scene.interface(), "Held", UiPainter::CloseButton(400));
  button->setPos(540, 960);
  int taps = 0, releases = 0;
  QObject::connect(button, &Button::clicked, [&] { ++taps; });
  QObject::connect(button, &Button::released, [&] { ++releases; });
  const QPoint centre = view.mapFromScene(QPointF(540, 960));
  const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(view.viewport()->mapToGlobal(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &e);
  };
  struct Case {
    const char* how;
    std::function<void()> lose;
  };
  const Case cases[] = {
      // Out of the window with the button held, released out there.
      {"released outside",
       [&] {
         mouse(QEvent::MouseMove, centre + QPoint(0, 700), Qt::LeftButton);
         mouse(QEvent::MouseButtonRelease, centre + QPoint(0, 700), Qt::NoButton);
       }},
      // The release went elsewhere; the next move comes with no button held, over the button.
      {"a move without the button", [&] { mouse(QEvent::MouseMove, centre + QPoint(2, 0), Qt::NoButton); }},
      {"the keyboard went elsewhere",
       [&] {
         QFocusEvent out(QEvent::FocusOut);
         QCoreApplication::sendEvent(&view, &out);
       }},
      {"the window was hidden",
       [&] {
         view.hide();
         view.show();
       }},
  };
  for (const Case& c : cases) {
    taps = releases = 0;
    mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
    ASSERT_TRUE(button->isDown()) << c.how;
    c.lose();
    QCoreApplication::processEvents();
    EXPECT_EQ(releases, 1) << c.how;
    EXPECT_EQ(taps, 0) << c.how;
    EXPECT_FALSE(button->isDown()) << c.how;
    EXPECT_EQ(scene.mouseGrabberItem(), nullptr) << c.how;
  }
  // A tap is still a tap.
  mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, centre, Qt::NoButton);
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace verdelle

namespace verdelle {
namespace {

// Beyond the canvas of a taller or wider window lie the panels parked off
// screen: the letterbox covers them, and a tap there reaches nothing.
TEST(GameViewLetterboxTest, NothingOutsideTheCanvasIsShownOrTakesATap) {
  struct Case {
    QSize window;
    QPoint outside;
  };
  const Case cases[] = {
      {{540, 1200}, {270, 1150}}, {{540, 1200}, {100, 40}}, {{800, 960}, {30, 900}}, {{800, 960}, {780, 500}}};
  const QColor bar = Palette::Color(Palette::kLetterbox);
  for (const Case& c : cases) {
    GameHarness::Options o;
    o.size = c.window;
    GameHarness h(o);
    h.StepSeconds(2);
    const QImage shot = h.Screenshot();
    EXPECT_EQ(shot.pixelColor(c.outside), bar) << c.outside.x() << "," << c.outside.y();
    // The whole canvas is in view.
    const QRect canvas = h.view().mapFromScene(Canvas::Rect()).boundingRect();
    EXPECT_TRUE(QRect(QPoint(0, 0), c.window).adjusted(-1, -1, 1, 1).contains(canvas));
    const double bubbles = Main::data->currentIsland->bubbles;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(c.outside), QPointF(c.outside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(h.view().viewport(), &press);
    EXPECT_EQ(h.scene().mouseGrabberItem(), nullptr) << c.outside.x() << "," << c.outside.y();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(c.outside), QPointF(c.outside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.view().viewport(), &release);
    h.Step(30);
    EXPECT_EQ(Main::data->currentIsland->bubbles, bubbles);
    EXPECT_FALSE(List::Instance()->isActive);
    // On the canvas a button still takes the press.
    ASSERT_TRUE(h.Press("List.Plants.Button"));
    EXPECT_NE(h.scene().mouseGrabberItem(), nullptr);
    h.Release("List.Plants.Button");
  }
}

}  // namespace
}  // namespace verdelle
