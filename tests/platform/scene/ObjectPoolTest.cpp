// The object pool hands released items out again before making new ones.
#include "platform/qt/ObjectPool.h"

#include <gtest/gtest.h>

#include "platform/qt/LayerItem.h"

namespace verdelle {
namespace {

TEST(ObjectPoolTest, ReusesReleasedItems) {
  LayerItem parent;
  ObjectPool<LayerItem> pool([&] { return new LayerItem(&parent); });
  LayerItem* a = pool.Get();
  LayerItem* b = pool.Get();
  EXPECT_NE(a, b);
  EXPECT_EQ(pool.created(), 2u);
  pool.Release(a);
  EXPECT_FALSE(a->isVisible());
  pool.Release(a);  // twice is once
  EXPECT_EQ(pool.available(), 1u);
  LayerItem* c = pool.Get();
  EXPECT_EQ(c, a);
  EXPECT_TRUE(c->isVisible());
  EXPECT_EQ(pool.created(), 2u);
  pool.Get();
  EXPECT_EQ(pool.created(), 3u);
}

}  // namespace
}  // namespace verdelle
