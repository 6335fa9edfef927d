// The simulated rewarded video.
#include "platform/qt/VideoOverlay.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/Main.h"
#include "platform/DesktopAdSdk.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/PainterState.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PlantPainter.h"
#include "platform/qt/art/Shapes.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {

// Covers the canvas while the SDK has an active video and hides otherwise. Each frame OnFrame
// passes the elapsed time to the SDK, then Refresh rewrites the labels, the collect button and the
// plant from the SDK's state, which paint reads again for the progress bar. The SDK's change event
// runs Refresh too, so a change it announces needs no frame to show. Both buttons make the same
// CloseVideo call; the overlay itself decides nothing about the reward.
const QRectF kScreen(90, 520, 900, 760);

PlantArtRecipe Sunflower() {
  PlantArtRecipe r;
  r.family = PlantFamily::Sunflower;
  r.leafColor = Palette::kVideoLeaf;
  r.leafColor2 = Palette::kVideoLeafDeep;
  r.accentColor = Palette::kVideoAccent;
  r.size = 1.3f;
  return r;
}

}  // namespace

VideoOverlay::VideoOverlay(QGraphicsItem* layer, DesktopAdSdk& sdk) : QGraphicsObject(layer), sdk_(sdk) {
  setObjectName("VideoOverlay");
  setAcceptedMouseButtons(Qt::AllButtons);
  title_ = new RichTextLabel(this, "VideoOverlay.Title");
  title_->SetFontSize(Palette::kTitleFont);
  title_->SetBold(true);
  title_->SetColor(Qt::white);
  title_->setPos(Canvas::kWidth / 2, kScreen.top() - 90);
  countdown_ = new RichTextLabel(this, "VideoOverlay.Countdown");
  countdown_->SetFontSize(Palette::kBodyFont);
  countdown_->SetColor(Qt::white);
  countdown_->setPos(Canvas::kWidth / 2, kScreen.bottom() + 70);
  plant_ = new ArtItem({}, this);
  plant_->SetAnchor(QPointF(0.5, 1.0));
  plant_->setPos(Canvas::kWidth / 2, kScreen.bottom() - 40);
  close_ = new Button(this, "VideoOverlay.Close", UiPainter::CloseButton(120));
  close_->setPos(kScreen.right() - 20, kScreen.top() - 20);
  collect_ = new Button(this, "VideoOverlay.Collect", UiPainter::Button(QSizeF(400, 150), Palette::ButtonStyle::Green),
                        UiPainter::Button(QSizeF(400, 150), Palette::ButtonStyle::Green, true));
  collect_->SetText(QStringLiteral("领取奖励"));
  collect_->label()->SetFontSize(Palette::kButtonFont);
  collect_->setPos(Canvas::kWidth / 2, kScreen.bottom() + 200);
  connect(close_, &Button::clicked, this, [this] { sdk_.CloseVideo(); });
  connect(collect_, &Button::clicked, this, [this] { sdk_.CloseVideo(); });
  changed_ = sdk_.VideoChanged().Subscribe([this] { Refresh(); });
  frame_ = Main::OnUpdate.Subscribe([this] { OnFrame(); });
  // Graphics items start out visible, so without this call the overlay would cover the game before
  // any video plays.
  Refresh();
}

VideoOverlay::~VideoOverlay() = default;

QRectF VideoOverlay::boundingRect() const { return Canvas::Rect(); }

void VideoOverlay::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  const PainterState keep(*p);
  p->fillRect(Canvas::Rect(), Palette::Color(Palette::kVideoDim));
  const QPainterPath screen = Shapes::RoundedRect(kScreen, 40);
  Shapes::FillVertical(*p, screen, Palette::Color(Palette::kSkyTop), Palette::Color(Palette::kSkyBottom));
  p->setPen(QPen(Palette::Color(Palette::kVideoFrame), 8));
  p->setBrush(Qt::NoBrush);
  p->drawPath(screen);
  // Progress along the bottom of the screen.
  if (const auto& v = sdk_.ActiveVideo(); v && v->duration > 0) {
    // Capped at 1 so the bar stays inside its 820-unit track: 15 of 30 seconds fill 410 units.
    const double t = std::min(1.0, v->elapsed / v->duration);
    const QRectF bar(kScreen.left() + 40, kScreen.bottom() - 28, (kScreen.width() - 80) * t, 12);
    p->fillRect(QRectF(kScreen.left() + 40, kScreen.bottom() - 28, kScreen.width() - 80, 12),
                Palette::Color(Palette::kVideoTrack));
    p->fillRect(bar, Palette::Color(Palette::kHeaderBottom));
  }
}

// The default handler ignores presses on an item that is neither movable nor selectable, and the
// scene would offer them to the items below.
void VideoOverlay::mousePressEvent(QGraphicsSceneMouseEvent* e) { e->accept(); }

void VideoOverlay::Refresh() {
  const auto& v = sdk_.ActiveVideo();
  setVisible(v.has_value());
  if (!v) {
    // Matches no stage, so the next video sets its plant art afresh.
    shownStage_ = -1;
    return;
  }
  const bool watched = v->Watched();
  title_->SetText(watched ? QStringLiteral("奖励已到手！") : QStringLiteral("精彩视频播放中"));
  // Rounded up, so 0.2 seconds left still reads as 1.
  countdown_->SetText(
      watched ? QStringLiteral("点击领取你的奖励")
              : QStringLiteral("还剩 %1 秒  ·  提前关闭将没有奖励").arg(static_cast<int>(std::ceil(v->Remaining()))));
  collect_->setVisible(watched);
  // A sunflower grows through its stages while the video plays.
  const int stage = v->duration > 0 ? std::min(5, static_cast<int>(v->elapsed / v->duration * 6)) : 5;
  // Refresh runs every frame of a video, so the art is rebuilt only when the stage changes.
  if (stage != shownStage_) {
    shownStage_ = stage;
    plant_->SetArt(
        PlantPainter::Whole(Sunflower(), stage, Palette::Color(Palette::kTerracotta), "none", QSizeF(560, 560)));
  }
  // The progress bar moves between stages too and is drawn only in paint.
  update();
}

void VideoOverlay::OnFrame() {
  if (!sdk_.ActiveVideo()) return;
  // Advanced before Refresh, which asks for the active video again and so shows this frame's
  // state.
  sdk_.AdvanceVideo(Main::Clock().unscaledDeltaTime);
  Refresh();
}

}  // namespace verdelle
