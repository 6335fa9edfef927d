// The game's text tags turned into Qt rich text.
#include "platform/qt/RichTextMarkup.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/RichTextLabel.h"

namespace verdelle {
namespace {

// A base size of 40 makes the relative lengths easy to check: 150% and 1.5em both give 60, +10
// gives 50. The third argument of ToHtml stays at its default, under which an absolute length is
// taken as pixels, so size=30 gives 30px.
QString Html(const char* markup, double size = 40) { return RichTextMarkup::ToHtml(QString::fromUtf8(markup), size); }

// The side of a sprite is 1.15 times the font size around it: 40 gives 46 here. The %1 is filled
// with the sprite index by arg().
const char* kSprite46 = R"h(<img src="sprite:%1" width="46" height="46" style="vertical-align: middle"/>)h";

TEST(RichTextMarkupTest, ConvertsEachTag) {
  struct Case {
    const char* markup;
    QString html;
  };
  // Colours come out in lower case, with three-digit ones doubled digit by digit (F00 becomes
  // ff0000). An eighth-digit pair is alpha: 80 hex is 128, and 128 / 255 rounds to 0.502. The raw
  // strings need the h delimiter because the rgba row contains a parenthesis followed by a quote,
  // which would end a plain raw literal.
  const Case cases[] = {
      {"氧气不足", "氧气不足"},
      {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
      {"一\n二", "一<br/>二"},
      {"<sprite=0>", QString(kSprite46).arg(0)},
      {"<sprite=3> 12", QString(kSprite46).arg(3) + " 12"},
      {"<sprite index=1>", QString(kSprite46).arg(1)},
      {"<b>x2</b>", "<b>x2</b>"},
      {"<color=#00CE9D>x</color>", R"h(<span style="color:#00ce9d">x</span>)h"},
      {"<color=#F00>x</color>", R"h(<span style="color:#ff0000">x</span>)h"},
      {"<color=#00CE9D80>x</color>", R"h(<span style="color:rgba(0,206,157,0.502)">x</span>)h"},
      {"<color=red>x</color>", R"h(<span style="color:#ff0000">x</span>)h"},
      {"<color=\"blue\">x</color>", R"h(<span style="color:#0000ff">x</span>)h"},
      {"<size=30>x</size>", R"h(<span style="font-size:30px">x</span>)h"},
      {"<size=30px>x</size>", R"h(<span style="font-size:30px">x</span>)h"},
      {"<size=150%>x</size>", R"h(<span style="font-size:60px">x</span>)h"},
      {"<size=+10>x</size>", R"h(<span style="font-size:50px">x</span>)h"},
      {"<size=-10>x</size>", R"h(<span style="font-size:30px">x</span>)h"},
      {"<size=1.5em>x</size>", R"h(<span style="font-size:60px">x</span>)h"},
      {"a<space=12>b", R"h(a<img src="space:" width="12" height="1"/>b)h"},
      {"a<space=0.5em>b", R"h(a<img src="space:" width="20" height="1"/>b)h"},
      {"<B>x</B>", "<b>x</b>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Html(c.markup), c.html) << c.markup;
}

// The sprite takes the size of the open tag, not the base: 20 * 1.15 = 23, where the base of 40
// would give 46.
TEST(RichTextMarkupTest, SpritesFollowTheSizeAroundThem) {
  EXPECT_EQ(
      Html("<size=20><sprite=1></size>"),
      R"h(<span style="font-size:20px"><img src="sprite:1" width="23" height="23" style="vertical-align: middle"/></span>)h");
}

// With a unit of 4, a plain or px length is multiplied (12 becomes 48, a space of 3 becomes 12)
// and so is a signed step: 40 + 2 * 4 = 48. A percentage is a share of the base and ignores the
// unit, so 150% is still 60.
TEST(RichTextMarkupTest, AbsoluteLengthsCountTheUnit) {
  const struct {
    const char* markup;
    const char* html;
  } cases[] = {
      {"<size=12>x</size>", R"h(<span style="font-size:48px">x</span>)h"},
      {"<size=12px>x</size>", R"h(<span style="font-size:48px">x</span>)h"},
      {"<size=+2>x</size>", R"h(<span style="font-size:48px">x</span>)h"},  // the base is already in pixels
      {"<size=150%>x</size>", R"h(<span style="font-size:60px">x</span>)h"},
      {"a<space=3>b", R"h(a<img src="space:" width="12" height="1"/>b)h"},
  };
  for (const auto& c : cases) EXPECT_EQ(RichTextMarkup::ToHtml(QString::fromUtf8(c.markup), 40, 4), c.html) << c.markup;
}

TEST(RichTextMarkupTest, NestedCrossingAndUnclosedTags) {
  EXPECT_EQ(Html("<sprite=0><b><color=#00CE9D>x2</color></b> 效果持续1时!"),
            QString(kSprite46).arg(0) + R"h(<b><span style="color:#00ce9d">x2</span></b> 效果持续1时!)h");
  // Closing an outer tag first closes and reopens what was opened inside it.
  EXPECT_EQ(Html("<b>a<color=red>b</b>c</color>"),
            R"h(<b>a<span style="color:#ff0000">b</span></b><span style="color:#ff0000">c</span>)h");
  // A size reopened that way keeps its pixel size.
  EXPECT_EQ(Html("<b><size=+10>a</b>b</size>"),
            R"h(<b><span style="font-size:50px">a</span></b><span style="font-size:50px">b</span>)h");
  // A tag still open when the text ends is closed there, so the HTML stays balanced.
  EXPECT_EQ(Html("<b>open"), "<b>open</b>");
  // A closing tag with no opener is dropped, unlike an unknown tag, which stays visible as text.
  EXPECT_EQ(Html("stray</b></color>"), "stray");
}

TEST(RichTextMarkupTest, UnknownTagsAndBadValuesStayText) {
  // Each entry fails in its own way: an unknown name, a missing, negative, zero or non-numeric
  // value, a value on a tag that takes none, or a bare less-than sign.
  const char* kept[] = {"<i>x</i>",   "<sprite=-1>", "<sprite=a>", "<color=nonsense>x", "<size=0>x",
                        "<size=abc>", "<space=>",    "<b=1>",      "<sprite>",          "a <3 b"};
  for (const char* m : kept) EXPECT_EQ(Html(m), QString::fromUtf8(m).toHtmlEscaped()) << m;
}

TEST(RichTextMarkupTest, PlainTextDropsKnownTagsOnly) {
  struct Case {
    const char* markup;
    const char* plain;
  };
  // Plain text is not HTML: the newline stays a newline, kept tags are not escaped, and the space
  // after a dropped sprite remains.
  const Case cases[] = {
      {"种植\n<sprite=0> 1.5K", "种植\n 1.5K"},
      {"<sprite=0><b><color=#00CE9D>x2</color></b> 效果持续1时!", "x2 效果持续1时!"},
      {"<i>x</i> <size=abc>", "<i>x</i> <size=abc>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RichTextMarkup::ToPlainText(QString::fromUtf8(c.markup)), QString::fromUtf8(c.plain)) << c.markup;
}

TEST(RichTextLabelTest, DrawsTheSpriteImageInline) {
  RichTextLabel label;
  label.SetFontSize(40);
  label.SetColor(Qt::white);
  label.SetText("<sprite=1>");
  const QImage only = label.Render(1.0);
  // The crystal is blue: some pixels are strongly blue, none of them white text.
  int blue = 0;
  for (int y = 0; y < only.height(); ++y)
    for (int x = 0; x < only.width(); ++x) {
      const QColor c = only.pixelColor(x, y);
      // White has equal red and blue, so it can never pass the margin of 60; the alpha limit
      // leaves out faint edge pixels.
      if (c.alpha() > 200 && c.blue() > c.red() + 60) ++blue;
    }
  EXPECT_GT(blue, 100);
  label.SetText("<sprite=1><space=100><sprite=1>");
  // Two sprites of 46 around a space of 100 make 192, give or take 6.
  EXPECT_NEAR(label.size().width(), 2 * 46 + 100, 6);
}

TEST(RichTextLabelTest, SizedTextKeepsItsProportionsAtEveryScale) {
  // A text written for a label of size 12, shown four times larger.
  RichTextLabel label;
  label.SetFontSize(48);
  // The unit turns size=12 into 48 pixels, the label's own size, so the tag should change nothing
  // and the width should match the untagged label below.
  label.SetTagUnit(4);
  label.SetText("<sprite=0> <size=12>800.00m");
  RichTextLabel plain;
  plain.SetFontSize(48);
  plain.SetText("<sprite=0> 800.00m");
  EXPECT_NEAR(label.size().width(), plain.size().width(), 2);
  // Drawn at twice the size, the image is twice as large: the tag follows the scale.
  const QImage one = label.Render(1.0), two = label.Render(2.0);
  EXPECT_NEAR(two.width(), 2 * one.width(), 2);
  // Finds the rightmost column holding a pixel more than half opaque, or 0 when there is none.
  const auto inked = [](const QImage& img) {
    int right = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y).alpha() > 128) right = std::max(right, x);
    return right;
  };
  // The image width alone could double while the tagged text stayed small, so the place where the
  // ink ends is compared too.
  EXPECT_NEAR(inked(two), 2 * inked(one), 6);
}

}  // namespace
}  // namespace verdelle
