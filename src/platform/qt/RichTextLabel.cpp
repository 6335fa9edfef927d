// Laying out and drawing rich-text labels.
#include "platform/qt/RichTextLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>
#include <memory>

#include "platform/qt/Fonts.h"
#include "platform/qt/RichTextMarkup.h"
#include "platform/qt/art/ArtCache.h"
#include "platform/qt/art/IconPainter.h"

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
  const int spritePx = std::max(4, static_cast<int>(std::ceil(fontPx * RichTextMarkup::kSpriteScale * 1.5)));
  for (int i = 0; i < IconPainter::kSpriteCount; ++i)
    doc->addResource(QTextDocument::ImageResource, RichTextMarkup::SpriteUrl(i),
                     ArtCache::Get(IconPainter::Sprite(i, spritePx), 1.0).toImage());
  QImage space(1, 1, QImage::Format_ARGB32_Premultiplied);
  space.fill(Qt::transparent);
  doc->addResource(QTextDocument::ImageResource, RichTextMarkup::SpaceUrl(), space);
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

RichTextLabel::RichTextLabel(QGraphicsItem* parent, const QString& name) : QGraphicsObject(parent) {
  if (!name.isEmpty()) setObjectName(name);
  // Taps go to whatever the label sits on.
  setAcceptedMouseButtons(Qt::NoButton);
}

void RichTextLabel::Changed() {
  prepareGeometryChange();
  sizeValid_ = false;
  cacheScale_ = 0;
  update();
}

void RichTextLabel::SetText(const QString& markup) {
  if (markup == markup_) return;
  markup_ = markup;
  Changed();
}

QString RichTextLabel::plainText() const { return RichTextMarkup::ToPlainText(markup_); }

void RichTextLabel::SetFontSize(double px) {
  fontSize_ = std::max(1.0, px);
  Changed();
}

void RichTextLabel::SetColor(const QColor& c) {
  color_ = c;
  Changed();
}

void RichTextLabel::SetTagUnit(double unit) {
  tagUnit_ = unit > 0 ? unit : 1.0;
  Changed();
}

void RichTextLabel::SetBold(bool bold) {
  bold_ = bold;
  Changed();
}

void RichTextLabel::SetAlignment(Qt::Alignment horizontal) {
  align_ = horizontal & Qt::AlignHorizontal_Mask;
  Changed();
}

void RichTextLabel::SetWidth(double width) {
  width_ = std::max(0.0, width);
  Changed();
}

void RichTextLabel::SetOutline(const QColor& c, double width) {
  outline_ = c;
  outlineWidth_ = std::max(0.0, width);
  Changed();
}

QSizeF RichTextLabel::size() const {
  if (!sizeValid_) {
    const auto doc = Document(markup_, fontSize_, color_, bold_, align_, width_, tagUnit_);
    const double pad = outlineWidth_ * 2;
    size_ = QSizeF(std::max(width_, doc->size().width()) + pad, doc->size().height() + pad);
    sizeValid_ = true;
  }
  return size_;
}

QRectF RichTextLabel::boundingRect() const {
  const QSizeF s = size();
  double x = -s.width() / 2;
  if (align_ & Qt::AlignLeft) x = 0;
  if (align_ & Qt::AlignRight) x = -s.width();
  return {x, -s.height() / 2, s.width(), s.height()};
}

QImage RichTextLabel::Render(double scale) const {
  const QSizeF logical = size();
  const QSize px(std::max(1, static_cast<int>(std::ceil(logical.width() * scale))),
                 std::max(1, static_cast<int>(std::ceil(logical.height() * scale))));
  QImage text(px, QImage::Format_ARGB32_Premultiplied);
  text.fill(Qt::transparent);
  if (markup_.isEmpty()) return text;
  const auto doc = Document(markup_, fontSize_ * scale, color_, bold_, align_,
                            width_ > 0 ? width_ * scale : 0, tagUnit_ * scale);
  {
    QPainter p(&text);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double pad = outlineWidth_ * scale;
    // Centre the document in the label box when it is narrower (wrapped labels).
    const double dx = (px.width() - 2 * pad - doc->size().width()) *
                      (align_ & Qt::AlignLeft ? 0 : align_ & Qt::AlignRight ? 1 : 0.5);
    p.translate(pad + std::max(0.0, dx), pad);
    doc->drawContents(&p);
  }
  if (outlineWidth_ <= 0) return text;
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
  const double lod = std::sqrt(std::fabs(painter->worldTransform().determinant()));
  const double dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  const double scale = ArtCache::BucketScale(std::max(0.05, lod * dpr));
  if (scale != cacheScale_ || cache_.isNull()) {
    cache_ = Render(scale);
    cacheScale_ = scale;
  }
  const QSizeF s = size();
  double x = -s.width() / 2;
  if (align_ & Qt::AlignLeft) x = 0;
  if (align_ & Qt::AlignRight) x = -s.width();
  const QRectF target(x, -s.height() / 2, s.width(), s.height());
  painter->drawImage(target, cache_);
}

}  // namespace verdelle
