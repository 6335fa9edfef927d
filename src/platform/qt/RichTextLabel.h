// A text label of the interface that understands the game's tags (sprites,
// colour, size, bold, space). It is positioned by its anchor: the middle of
// its left edge, its centre or the middle of its right edge, after its
// alignment. Its text is laid out once per change and drawn once per text and
// scale, rim included, into a picture that paints copy pixel for pixel.
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QImage>
#include <QPixmap>
#include <memory>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/ResampledPicture.h"

class QTextDocument;

namespace verdelle {
struct LabelKey;
}

namespace verdelle {

class RichTextLabel : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit RichTextLabel(QGraphicsItem* parent = nullptr, const QString& name = {});
  ~RichTextLabel() override;

  void SetText(const QString& markup);
  const QString& text() const { return markup_; }
  QString plainText() const;

  void SetFontSize(double px);
  double fontSize() const { return fontSize_; }
  void SetColor(const QColor& c);
  void SetBold(bool bold);
  // Canvas units per unit of the sizes written in the tags ("<size=12>"):
  // texts authored for a smaller label keep their proportions. 1 by default.
  void SetTagUnit(double unit);
  void SetAlignment(Qt::Alignment horizontal);
  // Wrap width in canvas units; 0 breaks lines only at line breaks.
  void SetWidth(double width);
  // A rim around the glyphs (titles on coloured headers); width 0 removes it.
  void SetOutline(const QColor& c, double width);

  QSizeF size() const;
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // The image of the text at `scale` pixels per unit (screenshots, tests).
  QImage Render(double scale) const;
  // The same through a whole text document, which plain text skips (tests).
  QImage RenderDocument(double scale) const;
  QSizeF DocumentSize() const;
  // Times the text was laid out and drawn, over all labels.
  static long long layouts() { return layouts_; }
  static long long renders() { return renders_; }

 private:
  void Changed();
  const QTextDocument& Layout() const;
  LabelKey Key(double scale) const;
  QImage Draw(double scale, bool plain) const;
  // The text drawn at `scale`, shared with every label of the same text and look.
  QPixmap Picture(double scale) const;
  QString markup_;
  double fontSize_ = 46;
  QColor color_ = Palette::Color(Palette::kTextDark);
  bool bold_ = false;
  Qt::Alignment align_ = Qt::AlignHCenter;
  double width_ = 0;
  QColor outline_;
  double outlineWidth_ = 0;
  double tagUnit_ = 1;
  // The text laid out at its logical size; rebuilt when anything changes.
  mutable std::unique_ptr<QTextDocument> layout_;
  mutable QSizeF size_;
  mutable bool sizeValid_ = false;
  QPixmap picture_;
  double pictureScale_ = 0;
  ResampledPicture resampled_;  // the picture as last shown scaled
  double wantedScale_ = 0;
  int steady_ = 0;
  unsigned long long paintedFrame_ = 0;
  static inline long long layouts_ = 0;
  static inline long long renders_ = 0;
};

}  // namespace verdelle
