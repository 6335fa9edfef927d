// The window: the canvas letterboxed at any size, its geometry remembered,
// the back key read from Escape and Qt's back key, and F11 for full screen.
#include "platform/qt/GameView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "platform/qt/BackKey.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/art/Palette.h"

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

}  // namespace
}  // namespace verdelle
