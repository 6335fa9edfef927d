// Laying out and drawing rich-text labels.
#include "platform/qt/RichTextLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QCache>
#include <QHashFunctions>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <memory>

#include "platform/qt/Fonts.h"
#include "platform/qt/RichTextMarkup.h"
#include "platform/qt/art/ArtCache.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/PixelPlacement.h"

namespace verdelle {
namespace {

std::unique_ptr<QTextDocument> Document(const QString& markup, double fontPx, const QColor& colour, bool bold,
                                        Qt::Alignment align, double width, double unit) {
  auto doc = std::make_unique<QTextDocument>();
  doc->setDocumentMargin(0);
  doc->setDefaultFont(Fonts::Game(fontPx, bold));
  QTextOption opt;
  opt.setAlignment(align);
  opt.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  doc->setDefaultTextOption(opt);
  // Sprites drawn a little larger than they are shown, so nested sizes stay sharp.
  if (markup.contains(QLatin1String("<sprite"))) {
    const int spritePx = std::max(4, static_cast<int>(std::ceil(fontPx * RichTextMarkup::kSpriteScale * 1.5)));
    for (int i = 0; i < IconPainter::kSpriteCount; ++i)
      doc->addResource(QTextDocument::ImageResource, RichTextMarkup::SpriteUrl(i),
                       ArtCache::Get(IconPainter::Sprite(i, spritePx), 1.0).toImage());
  }
  if (markup.contains(QLatin1String("<space"))) {
    QImage space(1, 1, QImage::Format_ARGB32_Premultiplied);
    space.fill(Qt::transparent);
    doc->addResource(QTextDocument::ImageResource, RichTextMarkup::SpaceUrl(), space);
  }
  const char* alignName = align & Qt::AlignLeft ? "left" : align & Qt::AlignRight ? "right" : "center";
  doc->setHtml(QStringLiteral("<div align=\"%1\" style=\"color:%2; white-space:pre-wrap\">%3</div>")
                   .arg(alignName, colour.name(QColor::HexRgb), RichTextMarkup::ToHtml(markup, fontPx, unit)));
  if (width > 0) {
    doc->setTextWidth(width);
  } else {
    doc->setTextWidth(-1);
    doc->setTextWidth(doc->idealWidth());
  }
  return doc;
}

// Text without tags or line breaks on one line: laid out by QTextLayout
// directly, as the document would lay out its one block, without building one.
bool IsPlain(const QString& markup, double width) {
  return width <= 0 && !markup.contains(QLatin1Char('<')) && !markup.contains(QLatin1Char('\n'));
}

struct PlainLine {
  std::unique_ptr<QTextLayout> layout;
  QSizeF size;
};

PlainLine LayOutPlain(const QString& text, double fontPx, bool bold, Qt::Alignment align) {
  PlainLine out;
  out.layout = std::make_unique<QTextLayout>(text, Fonts::Game(fontPx, bold));
  QTextOption opt;
  opt.setAlignment(align);
  opt.setWrapMode(QTextOption::NoWrap);
  out.layout->setTextOption(opt);
  out.layout->setCacheEnabled(true);
  out.layout->beginLayout();
  QTextLine line = out.layout->createLine();
  line.setNumColumns(static_cast<int>(text.size()));
  const double width = line.naturalTextWidth();
  line.setLineWidth(width);
  line.setPosition(QPointF(0, 0));
  out.layout->endLayout();
  out.size = QSizeF(width, line.height());
  return out;
}

// Paints the glyph mask of `src` in one colour.
QImage Tinted(const QImage& src, const QColor& c) {
  QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.drawImage(0, 0, src);
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(out.rect(), c);
  return out;
}

}  // namespace

// Labels with the same text and look share their size and their pictures
// (the "+N" of a plant's tick is the same every second).
struct LabelKey {
  QString markup;
  double fontSize, width, outlineWidth, scale, tagUnit;
  QRgb colour, outline;
  bool bold;
  int align;
  friend bool operator==(const LabelKey& a, const LabelKey& b) {
    return a.scale == b.scale && a.fontSize == b.fontSize && a.width == b.width && a.outlineWidth == b.outlineWidth &&
           a.tagUnit == b.tagUnit && a.colour == b.colour && a.outline == b.outline && a.bold == b.bold &&
           a.align == b.align && a.markup == b.markup;
  }
};

size_t qHash(const LabelKey& k, size_t seed = 0) noexcept {
  return qHashMulti(seed, k.markup, k.fontSize, k.width, k.outlineWidth, k.scale, k.tagUnit, k.colour, k.outline,
                    k.bold, k.align);
}

namespace {

QCache<LabelKey, QSizeF>& Sizes() {
  static QCache<LabelKey, QSizeF> sizes(4096);
  return sizes;
}

// Costs in kilobytes.
QCache<LabelKey, QPixmap>& Pictures() {
  static QCache<LabelKey, QPixmap> pictures(24 * 1024);
  return pictures;
}

}  // namespace

RichTextLabel::RichTextLabel(QGraphicsItem* parent, const QString& name) : QGraphicsObject(parent) {
  if (!name.isEmpty()) setObjectName(name);
  // Taps go to whatever the label sits on.
  setAcceptedMouseButtons(Qt::NoButton);
}

RichTextLabel::~RichTextLabel() { ArtCache::Forget(this); }

void RichTextLabel::Changed() {
  // Unmeasured since its last change, its old geometry is known to no one:
  // telling Qt would measure it, laying out the texts of screens not yet shown.
  if (sizeValid_) prepareGeometryChange();
  layout_.reset();
  sizeValid_ = false;
  picture_ = {};
  pictureScale_ = 0;
  update();
}

void RichTextLabel::SetText(const QString& markup) {
  if (markup == markup_) return;
  markup_ = markup;
  Changed();
}

QString RichTextLabel::plainText() const { return RichTextMarkup::ToPlainText(markup_); }

void RichTextLabel::SetFontSize(double px) {
  px = std::max(1.0, px);
  if (px == fontSize_) return;
  fontSize_ = px;
  Changed();
}

void RichTextLabel::SetColor(const QColor& c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}

void RichTextLabel::SetTagUnit(double unit) {
  unit = unit > 0 ? unit : 1.0;
  if (unit == tagUnit_) return;
  tagUnit_ = unit;
  Changed();
}

void RichTextLabel::SetBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  Changed();
}

void RichTextLabel::SetAlignment(Qt::Alignment horizontal) {
  horizontal &= Qt::AlignHorizontal_Mask;
  if (horizontal == align_) return;
  align_ = horizontal;
  Changed();
}

void RichTextLabel::SetWidth(double width) {
  width = std::max(0.0, width);
  if (width == width_) return;
  width_ = width;
  Changed();
}

void RichTextLabel::SetOutline(const QColor& c, double width) {
  width = std::max(0.0, width);
  if (c == outline_ && width == outlineWidth_) return;
  outline_ = c;
  outlineWidth_ = width;
  Changed();
}

const QTextDocument& RichTextLabel::Layout() const {
  if (!layout_) {
    layout_ = Document(markup_, fontSize_, color_, bold_, align_, width_, tagUnit_);
    const double pad = outlineWidth_ * 2;
    size_ = QSizeF(std::max(width_, layout_->size().width()) + pad, layout_->size().height() + pad);
    sizeValid_ = true;
    ++layouts_;
    Sizes().insert(Key(0), new QSizeF(size_));
  }
  return *layout_;
}

LabelKey RichTextLabel::Key(double scale) const {
  return {markup_,  fontSize_,     width_,          outlineWidth_, scale,
          tagUnit_, color_.rgba(), outline_.rgba(), bold_,         static_cast<int>(align_)};
}

QSizeF RichTextLabel::size() const {
  if (!sizeValid_) {
    if (const QSizeF* known = Sizes().object(Key(0))) {
      size_ = *known;
      sizeValid_ = true;
    } else if (IsPlain(markup_, width_) && !markup_.isEmpty()) {
      const double pad = outlineWidth_ * 2;
      const QSizeF s = LayOutPlain(markup_, fontSize_, bold_, align_).size;
      size_ = QSizeF(s.width() + pad, s.height() + pad);
      sizeValid_ = true;
      ++layouts_;
      Sizes().insert(Key(0), new QSizeF(size_));
    } else {
      Layout();
    }
  }
  return size_;
}

QSizeF RichTextLabel::DocumentSize() const {
  const auto doc = Document(markup_, fontSize_, color_, bold_, align_, width_, tagUnit_);
  const double pad = outlineWidth_ * 2;
  return {std::max(width_, doc->size().width()) + pad, doc->size().height() + pad};
}

QPixmap RichTextLabel::Picture(double scale) const {
  LabelKey key = Key(scale);
  if (const QPixmap* known = Pictures().object(key)) return *known;
  auto* picture = new QPixmap(QPixmap::fromImage(Render(scale)));
  const QPixmap result = *picture;
  Pictures().insert(std::move(key), picture,
                    std::max<qsizetype>(1, static_cast<qsizetype>(picture->width()) * picture->height() * 4 / 1024));
  return result;
}

QRectF RichTextLabel::boundingRect() const {
  const QSizeF s = size();
  double x = -s.width() / 2;
  if (align_ & Qt::AlignLeft) x = 0;
  if (align_ & Qt::AlignRight) x = -s.width();
  return {x, -s.height() / 2, s.width(), s.height()};
}

QImage RichTextLabel::Render(double scale) const { return Draw(scale, IsPlain(markup_, width_)); }

QImage RichTextLabel::RenderDocument(double scale) const { return Draw(scale, false); }

QImage RichTextLabel::Draw(double scale, bool plain) const {
  const QSizeF logical = size();
  const QSize px = ArtCache::PixelSize(logical, scale);
  QImage text(px, QImage::Format_ARGB32_Premultiplied);
  text.fill(Qt::transparent);
  if (markup_.isEmpty()) return text;
  ++renders_;
  {
    QPainter p(&text);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double pad = outlineWidth_ * scale;
    const double slack = align_ & Qt::AlignLeft ? 0 : align_ & Qt::AlignRight ? 1 : 0.5;
    if (plain) {
      // Most labels that change often ("+N", amounts, countdowns) are plain.
      const PlainLine line = LayOutPlain(markup_, fontSize_ * scale, bold_, align_);
      p.setPen(color_);
      line.layout->draw(&p, QPointF(pad + std::max(0.0, (px.width() - 2 * pad - line.size.width()) * slack), pad));
    } else {
      // At the logical size the laid-out document is drawn as it is.
      std::unique_ptr<QTextDocument> scaled;
      if (scale != 1.0)
        scaled = Document(markup_, fontSize_ * scale, color_, bold_, align_, width_ > 0 ? width_ * scale : 0,
                          tagUnit_ * scale);
      Layout();
      QTextDocument& doc = scaled ? *scaled : *layout_;
      // Centre the document in the label box when it is narrower (wrapped labels).
      p.translate(pad + std::max(0.0, (px.width() - 2 * pad - doc.size().width()) * slack), pad);
      doc.drawContents(&p);
    }
  }
  if (outlineWidth_ <= 0) return text;
  // The rim: the glyphs' shape in the outline colour, laid around them once.
  QImage out(px, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  const QImage rim = Tinted(text, outline_);
  const double r = outlineWidth_ * scale;
  constexpr int kSteps = 16;
  for (int i = 0; i < kSteps; ++i) {
    const double a = i * 2 * M_PI / kSteps;
    p.drawImage(QPointF(std::cos(a) * r, std::sin(a) * r), rim);
  }
  p.drawImage(0, 0, text);
  return out;
}

void RichTextLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (markup_.isEmpty()) return;
  const PixelPlacement place(*painter, boundingRect());
  const double want = std::max(0.05, place.scale());
  // The first paint, or a scale that has held for a few frames: at rest.
  const unsigned long long frame = ArtCache::frame();
  if (want != wantedScale_) {
    steady_ = 0;
  } else if (frame != paintedFrame_) {
    ++steady_;
  }
  paintedFrame_ = frame;
  const bool settled = wantedScale_ == 0 || steady_ >= ArtItem::kSettlePaints;
  wantedScale_ = want;
  if (pictureScale_ != want) {
    // At rest the text is drawn at its exact scale; while the scale moves, at
    // the nearest eighth of an octave: close enough to be sampled without
    // filtering, and a label's growing in costs a drawing every few frames
    // rather than a filtered pass over it every frame.
    const double scale = settled ? want : std::pow(2.0, std::round(std::log2(want) * 8.0) / 8.0);
    // A scale moving by a few percent keeps the picture it has.
    const bool near =
        !settled && !picture_.isNull() && std::fabs(want / pictureScale_ - 1) < PixelPlacement::kNearScale;
    if (!near && scale != pictureScale_ && (picture_.isNull() || ArtCache::WithinFrameBudget() || !settled)) {
      picture_ = Picture(scale);
      pictureScale_ = scale;
    }
  }
  if (place.Draw(*painter, picture_, PixelPlacement::OnlyExact)) return;
  const bool drawn = place.Near(picture_) ? resampled_.DrawNearest(*painter, boundingRect(), picture_)
                                          : resampled_.Draw(*painter, boundingRect(), picture_);
  if (!drawn) place.Draw(*painter, picture_);
  if (pictureScale_ != want) ArtCache::RepaintNextFrame(this, &paintedFrame_);
}

}  // namespace verdelle
