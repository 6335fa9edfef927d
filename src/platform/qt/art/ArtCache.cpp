// The art cache.
#include "platform/qt/art/ArtCache.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHashFunctions>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace verdelle {

// Mixes the same three values that operator== compares, so equal keys hash alike; a field added to
// ArtKey has to go into both.
size_t qHash(const ArtKey& key, size_t seed) noexcept {
  return qHashMulti(seed, key.name, key.pixels.width(), key.pixels.height());
}

QCache<ArtKey, QPixmap>& ArtCache::Cache() {
  // Costs are in kilobytes.
  static QCache<ArtKey, QPixmap> cache(kBudgetBytes / 1024);
  return cache;
}

double ArtCache::BucketScale(double scale) {
  // The logarithm below has no finite value at or under zero.
  if (scale <= 0) return 0;
  // Four steps per doubling: 1.1 has log2 0.1375, times 4 is 0.55, rounded up 1, which gives
  // 2^0.25, about 1.19. The 1e-9 keeps a scale already on a step, such as 2.0, from being pushed
  // to the next one by rounding error.
  return std::pow(2.0, std::ceil(std::log2(scale) * 4.0 - 1e-9) / 4.0);
}

QSize ArtCache::PixelSize(QSizeF logical, double scale) {
  // At least one pixel a side, since Drawable refuses an empty size: a side of 0.4 units at scale
  // 1 would otherwise round to 0.
  return {std::max(1, static_cast<int>(std::lround(logical.width() * scale))),
          std::max(1, static_cast<int>(std::lround(logical.height() * scale)))};
}

QImage ArtCache::Draw(const ArtRef& art, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  // The sides scale separately because PixelSize rounds them separately: 10.4 by 20 units in 10 by
  // 20 pixels needs about 0.96 across and 1 down.
  p.scale(pixels.width() / art.size.width(), pixels.height() / art.size.height());
  art.draw(p, QRectF(QPointF(0, 0), art.size));
  p.end();
  return image;
}

QImage ArtCache::Render(const ArtRef& art, QSize pixels) {
  QElapsedTimer t;
  t.start();
  QImage image = Draw(art, pixels);
  ++drawn_;
  // Counts against the budget that WithinFrameBudget checks, until StartFrame sets it back to
  // zero.
  spentMs_ += static_cast<double>(t.nsecsElapsed()) / 1e6;
  return image;
}

void ArtCache::DrawAhead(const std::vector<Wanted>& wanted) {
  struct Job {
    const ArtRef* art;
    QSize pixels;
    QImage image;
  };
  std::vector<Job> jobs;
  for (const Wanted& w : wanted) {
    if (!w.art || !Drawable(*w.art, w.pixels) || Find(*w.art, w.pixels)) continue;
    const auto same = [&](const Job& j) { return j.pixels == w.pixels && j.art->key == w.art->key; };
    if (std::none_of(jobs.begin(), jobs.end(), same)) jobs.push_back({w.art, w.pixels, {}});
  }
  // One piece gains nothing from threads: the paint draws it as it comes.
  if (jobs.size() < 2) return;
  QElapsedTimer t;
  t.start();
  std::atomic<size_t> next{0};
  const auto work = [&] {
    // fetch_add hands each index to one thread only, so no two write the same job. The list must
    // not grow while they run.
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) jobs[i].image = Draw(*jobs[i].art, jobs[i].pixels);
  };
  std::vector<std::unique_ptr<QThread>> helpers;
  // No more helpers than the machine has other cores for.
  const size_t cores = static_cast<size_t>(std::max(1, QThread::idealThreadCount()));
  // With 8 cores and 10 jobs this is min(3, 7, 9) = 3 helpers beside the calling thread. One core
  // gives none, and the caller draws everything itself.
  const size_t helping = std::min({static_cast<size_t>(kAheadThreads), cores - 1, jobs.size() - 1});
  for (size_t i = 0; i < helping; ++i) {
    helpers.emplace_back(QThread::create(work));
    helpers.back()->start();
  }
  work();
  // The helpers use jobs and next by reference, so they must finish before the images are read or
  // this function returns.
  for (auto& h : helpers) h->wait();
  // Back on the calling thread, because Keep changes the cache and the ink table, which have no
  // lock.
  for (Job& j : jobs) Keep(*j.art, j.pixels, std::move(j.image));
  drawn_ += static_cast<long long>(jobs.size());
  spentMs_ += static_cast<double>(t.nsecsElapsed()) / 1e6;
}

namespace {
// Apart from the pixmap cache, so ink stays known after its pixmaps are evicted or cleared.
QHash<QString, QRectF>& Inks() {
  static QHash<QString, QRectF> inks;
  return inks;
}
}  // namespace

QRectF ArtCache::Ink(const QString& key) { return Inks().value(key); }

void ArtCache::Measure(const QString& key, const QImage& image) {
  const int w = image.width(), h = image.height();
  // Starts inside out: right stays -1 unless some row has a pixel that is not fully clear.
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int x = 0;
    while (x < w && qAlpha(row[x]) == 0) ++x;
    if (x == w) continue;
    // Needs no lower limit, as the scan from the left already found such a pixel in this row.
    int last = w - 1;
    while (qAlpha(row[last]) == 0) --last;
    left = std::min(left, x);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  // Two pixels of room: a drawing at another size, snapped to other pixels
  // or filtered, may reach a little further.
  constexpr int kRoom = 2;
  QRectF ink;
  if (right >= left) {
    ink = QRectF(
        QPointF(static_cast<double>(std::max(0, left - kRoom)) / w, static_cast<double>(std::max(0, top - kRoom)) / h),
        QPointF(static_cast<double>(std::min(w, right + 1 + kRoom)) / w,
                static_cast<double>(std::min(h, bottom + 1 + kRoom)) / h));
  } else {
    ink = QRectF(0, 0, 1.0 / w, 1.0 / h);  // drawn empty: a corner pixel, not nothing
  }
  QRectF& known = Inks()[key];
  // Fractions let drawings of different sizes be joined, and the ink of a key only ever grows.
  known = known.isNull() ? ink : known.united(ink);
}

const QPixmap* ArtCache::Find(const ArtRef& art, QSize pixels) {
  if (!art.valid()) return nullptr;
  // The cache owns the pixmap and a later insert may delete it, so callers copy it rather than
  // keep the pointer. The lookup also marks it as recently used.
  return Cache().object(ArtKey{art.key, pixels});
}

QPixmap ArtCache::Get(const ArtRef& art, QSize pixels) {
  if (!Drawable(art, pixels)) return {};
  if (const QPixmap* hit = Find(art, pixels)) return *hit;
  return Keep(art, pixels, Render(art, pixels));
}

QPixmap ArtCache::Keep(const ArtRef& art, QSize pixels, QImage image) {
  Measure(art.key, image);
  auto* pm = new QPixmap(QPixmap::fromImage(std::move(image)));
  // Copied before the insert, which takes ownership of pm and deletes it at once if it costs more
  // than the whole budget.
  const QPixmap result = *pm;
  Cache().insert(ArtKey{art.key, pixels}, pm,
                 std::max<qsizetype>(1, static_cast<qsizetype>(pixels.width()) * pixels.height() * 4 / 1024));
  return result;
}

std::vector<ArtCache::Waiter>& ArtCache::Waiting() {
  static std::vector<Waiter> waiting;
  return waiting;
}

void ArtCache::RepaintNextFrame(QGraphicsItem* item, const unsigned long long* paintedFrame) {
  auto& w = Waiting();
  if (std::none_of(w.begin(), w.end(), [item](const Waiter& x) { return x.item == item; }))
    w.push_back({item, paintedFrame});
}

void ArtCache::Forget(QGraphicsItem* item) {
  auto& w = Waiting();
  w.erase(std::remove_if(w.begin(), w.end(), [item](const Waiter& x) { return x.item == item; }), w.end());
}

void ArtCache::NextFrame() {
  // Kept between frames: the list is short and reused. An item painted in the
  // frame just ended is still moving and waits; one that was not is asked.
  auto& w = Waiting();
  w.erase(std::remove_if(w.begin(), w.end(),
                         [](const Waiter& x) {
                           // An item painted in frame 7 stays listed when frame 7 ends; if frame 8
                           // ends without painting it, it is updated and dropped. The counter
                           // therefore goes up only after this comparison.
                           if (*x.paintedFrame == frame_) return false;
                           x.item->update();
                           return true;
                         }),
          w.end());
  ++frame_;
}

void ArtCache::Clear() { Cache().clear(); }

int ArtCache::count() { return static_cast<int>(Cache().count()); }

}  // namespace verdelle
