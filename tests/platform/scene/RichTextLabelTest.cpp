// Plain labels skip the text document: measured exactly as the document
// measures them, and drawn as it draws them (at twice the size, glyph edges
// may differ by a few levels of one channel, a sub-pixel placement).
#include "platform/qt/RichTextLabel.h"

#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include "platform/qt/Fonts.h"

namespace verdelle {
namespace {

int LargestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 255;
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return most;
}

TEST(RichTextLabelTest, PlainTextLooksAsTheDocumentDrawsIt) {
  Fonts::Install();
  struct Style {
    double font;
    bool bold;
    Qt::Alignment align;
    double outline;
  };
  const Style styles[] = {{54, true, Qt::AlignHCenter, 6},
                          {46, false, Qt::AlignLeft, 0},
                          {40, true, Qt::AlignRight, 4},
                          {30, false, Qt::AlignHCenter, 0}};
  const QString texts[] = {"+898", "18.76m", "00:04:59", "113.56k", "等级 60", "x10", "  a b  ", "&<>"};
  int exact = 0, cases = 0;
  for (const Style& st : styles) {
    for (const QString& t : texts) {
      RichTextLabel label;
      label.SetFontSize(st.font);
      label.SetBold(st.bold);
      label.SetAlignment(st.align);
      label.SetOutline(QColor(40, 90, 50, 200), st.outline);
      label.SetText(t);
      EXPECT_EQ(label.size(), label.DocumentSize()) << t.toStdString() << " " << st.font;
      for (double scale : {0.5, 0.594604, 1.0, 2.0}) {
        const int d = LargestDifference(label.Render(scale), label.RenderDocument(scale));
        EXPECT_LE(d, 8) << t.toStdString() << " " << st.font << " @" << scale;
        exact += d == 0 ? 1 : 0;
        ++cases;
      }
    }
  }
  // Almost every case is the same to the bit.
  EXPECT_GE(exact, cases - 4);
}

// A screen not shown yet keeps changing its texts while the game starts; they
// are laid out only once something needs their size. (A scene without a view
// measures every item that moves, so the game makes its window first.)
TEST(RichTextLabelTest, AHiddenLabelIsLaidOutOnlyWhenMeasured) {
  Fonts::Install();
  QGraphicsScene scene;
  QGraphicsView view(&scene);
  auto* screen = new QGraphicsRectItem(0, 0, 100, 100);
  scene.addItem(screen);
  screen->hide();
  auto* label = new RichTextLabel(screen);
  const long long before = RichTextLabel::layouts();
  label->SetText(QStringLiteral("<b>商店</b> 12"));
  label->setPos(10, 20);
  label->SetText(QStringLiteral("<b>商店</b> 13"));
  label->setPos(30, 40);
  label->SetFontSize(30);
  EXPECT_EQ(RichTextLabel::layouts(), before);
  const QSizeF size = label->size();
  EXPECT_GT(size.width(), 0);
  EXPECT_EQ(RichTextLabel::layouts(), before + 1);
  // Measured once, a change tells Qt the old geometry, and the new one is measured anew.
  label->SetText(QStringLiteral("<b>商店</b> 1300"));
  EXPECT_GT(label->size().width(), size.width());
}

}  // namespace
}  // namespace verdelle
