// The window, its letterbox and its keys.
#include "platform/qt/GameView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QThreadPool>
#include <QWheelEvent>
#include <algorithm>

#include "platform/qt/BackKey.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/DirtyRects.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/art/ArtCache.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {

GameView::GameView(GameScene& scene, QString settingsFile, QWidget* parent)
    : QGraphicsView(&scene, parent), settingsFile_(std::move(settingsFile)) {
  setObjectName("GameView");
  setWindowTitle(QStringLiteral("Verdelle · 绿意花园"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  // Qt's raster engine splits tall scaled or antialiased fills over the global
  // thread pool; waking a thread per core for a few rows each costs more than
  // it saves. Two keep a resize's redraw quick.
  QThreadPool::globalInstance()->setMaxThreadCount(kPaintThreads);
  // Every item's paint leaves the painter as it found it (PainterState), so
  // the view need not save it around each one.
  setOptimizationFlags(DontSavePainterState);
  // Each changed item reports its own rectangle; paintEvent groups them.
  setViewportUpdateMode(MinimalViewportUpdate);
  // The canvas is opaque and drawForeground paints the bars beside it, so
  // neither the widget nor the view fills the background first.
  setBackgroundBrush(Qt::NoBrush);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(270, 480);
  resize(kDefaultWidth, kDefaultHeight);
}

void GameView::RestoreGeometry() {
  if (!settingsFile_.isEmpty()) {
    QSettings s(settingsFile_, QSettings::IniFormat);
    if (restoreGeometry(s.value("window/geometry").toByteArray())) return;
  }
  int h = kDefaultHeight;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    h = std::min(h, static_cast<int>(screen->availableGeometry().height() * 0.9));
  }
  resize(h * 9 / 16, h);
}

void GameView::SaveGeometry() const {
  if (settingsFile_.isEmpty()) return;
  QSettings s(settingsFile_, QSettings::IniFormat);
  s.setValue("window/geometry", saveGeometry());
}

QImage GameView::Screenshot() {
  // Changes not yet collected are grabbed too: their layers must cover them.
  LayerItem::FitContainedAll();
  return grab().toImage();
}

void GameView::Fit() {
  // fitInView leaves a margin; the letterbox is computed here instead.
  const QSize v = viewport()->size();
  const double s = std::min(v.width() / Canvas::kWidth, v.height() / Canvas::kHeight);
  if (s <= 0) return;
  setTransform(QTransform::fromScale(s, s));
  centerOn(Canvas::Centre());
}

void GameView::resizeEvent(QResizeEvent* e) {
  QGraphicsView::resizeEvent(e);
  Fit();
  emit Resized(viewport()->size() * devicePixelRatio());
}

void GameView::showEvent(QShowEvent* e) {
  QGraphicsView::showEvent(e);
  Fit();
}

void GameView::ToggleFullScreen() {
  if (isFullScreen()) {
    showNormal();
  } else {
    showFullScreen();
  }
}

void GameView::keyPressEvent(QKeyEvent* e) {
  if (BackKey::Press(*e)) return;
  if (e->key() == Qt::Key_F11) {
    if (!e->isAutoRepeat()) ToggleFullScreen();
    return;
  }
  // The scene's screens take the keys they use (SceneKeys).
  QGraphicsView::keyPressEvent(e);
}

void GameView::keyReleaseEvent(QKeyEvent* e) {
  if (!BackKey::Release(*e)) QGraphicsView::keyReleaseEvent(e);
}

void GameView::focusOutEvent(QFocusEvent* e) {
  BackKey::Reset();
  EndDrag();
  QGraphicsView::focusOutEvent(e);
}

void GameView::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) EndDrag();
  QGraphicsView::changeEvent(e);
}

void GameView::hideEvent(QHideEvent* e) {
  EndDrag();
  QGraphicsView::hideEvent(e);
}

bool GameView::viewportEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) leftHeld_ = true;
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) leftHeld_ = false;
      break;
    case QEvent::MouseMove:
      // The button is up but its release never came: the drag ends before this move counts.
      if (leftHeld_ && !(static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton)) EndDrag();
      break;
    default: break;
  }
  return QGraphicsView::viewportEvent(e);
}

void GameView::EndDrag() {
  if (!leftHeld_) return;
  leftHeld_ = false;
  // Far outside the canvas: no item is under it, so nothing takes it for a tap.
  const QPointF away(-1e5, -1e5);
  QMouseEvent release(QEvent::MouseButtonRelease, away, viewport()->mapToGlobal(away), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(viewport(), &release);
}

void GameView::paintEvent(QPaintEvent* e) {
  ArtCache::StartFrame();
  // The first paint, and the one after many parts were made, would each
  // draw dozens of pieces of art in turn.
  if (auto* game = qobject_cast<GameScene*>(scene()); game && game->TakeRepaintAnew()) {
    LayerItem::FitContainedAll();
    ArtItem::DrawAheadFor(*this, e->rect());
  }
  const QRegion& region = e->region();
  if (region.rectCount() <= 1) {
    QGraphicsView::paintEvent(e);
    return;
  }
  // A region of many rectangles clips every draw to spans, which Qt's raster
  // engine hands to its thread pool row by row. Painted instead as a few
  // rectangles, each clipped to itself, every piece of art is a plain copy.
  // Painting a little beyond the changed area redraws what is already there.
  QPainter probe(viewport());
  QPaintEngine* engine = probe.paintEngine();
  const QRegion system = engine ? engine->systemClip() : QRegion();
  probe.end();
  const double dpr = viewport()->devicePixelRatioF();
  // Only where the widget's clip is its region scaled (the window's own
  // backing store); anything else is painted as Qt would.
  if (!engine || system != QTransform::fromScale(dpr, dpr).map(region)) {
    QGraphicsView::paintEvent(e);
    return;
  }
  parts_.assign(region.begin(), region.end());
  DirtyRects::Merge(parts_, kMergeSlack);
  for (const QRect& part : parts_) {
    engine->setSystemClip(QRegion(part));
    QPaintEvent one(part);
    QGraphicsView::paintEvent(&one);
  }
  engine->setSystemClip(region);
}

void GameView::drawForeground(QPainter* painter, const QRectF& rect) {
  // The letterbox covers whatever lies beyond the canvas (panels parked below it).
  const QRectF canvas = Canvas::Rect();
  if (canvas.contains(rect)) return;
  // Drawn here rather than as the background: the canvas covers the rest.
  const QColor bar = Palette::Color(Palette::kLetterbox);
  const QRectF bars[] = {{rect.left(), rect.top(), rect.width(), canvas.top() - rect.top()},
                         {rect.left(), canvas.bottom(), rect.width(), rect.bottom() - canvas.bottom()},
                         {rect.left(), canvas.top(), canvas.left() - rect.left(), canvas.height()},
                         {canvas.right(), canvas.top(), rect.right() - canvas.right(), canvas.height()}};
  for (const QRectF& r : bars)
    if (r.width() > 0 && r.height() > 0) painter->fillRect(r, bar);
}

bool GameView::OnCanvas(QPointF viewportPoint) const {
  return Canvas::Rect().contains(mapToScene(viewportPoint.toPoint()));
}

// A press outside the canvas reaches nothing; a drag begun on it still ends normally.
void GameView::mousePressEvent(QMouseEvent* e) {
  if (OnCanvas(e->position())) QGraphicsView::mousePressEvent(e);
}

void GameView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (OnCanvas(e->position())) QGraphicsView::mouseDoubleClickEvent(e);
}

void GameView::wheelEvent(QWheelEvent* e) {
  if (OnCanvas(e->position())) QGraphicsView::wheelEvent(e);
}

void GameView::closeEvent(QCloseEvent* e) {
  SaveGeometry();
  QGraphicsView::closeEvent(e);
}

}  // namespace verdelle
