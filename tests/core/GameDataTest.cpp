// The world record's decoration list: taking an entry out also takes its
// object out of the scene, whatever record names the key.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameData.h"
#include "core/SceneViews.h"

namespace verdelle {
namespace {

struct CountingView final : DecorationView {
  int removed = 0;
  void RemoveFromScene() override { ++removed; }
};

std::shared_ptr<DecorationData> Decoration(int32_t index, DecorationView* view = nullptr) {
  auto d = std::make_shared<DecorationData>();
  d->index = index;
  d->decoration = view;
  return d;
}

TEST(GameDataTest, RemovingADecorationTakesItsObjectOutOnceAndLeavesOthers) {
  GameData_World world;
  CountingView shown;
  world.AddDecorationData(Decoration(3, &shown));
  world.AddDecorationData(Decoration(6));

  world.RemoveDecorationData(*Decoration(9));  // no such key
  EXPECT_EQ(world.decorations->size(), 2u);

  // The entry itself as the argument: the key is read before the entry goes.
  world.RemoveDecorationData(**world.decorations->get(3));
  EXPECT_EQ(shown.removed, 1);
  EXPECT_EQ(world.decorations->get(3), nullptr);
  ASSERT_NE(world.decorations->get(6), nullptr);

  world.RemoveDecorationData(*Decoration(3));
  EXPECT_EQ(shown.removed, 1);
  world.RemoveDecorationData(*Decoration(6));
  EXPECT_EQ(world.decorations->size(), 0u);

  GameData_World empty;  // a loaded world without a list
  empty.decorations.reset();
  empty.RemoveDecorationData(*Decoration(3));
  EXPECT_FALSE(empty.decorations.has_value());
}

}  // namespace
}  // namespace verdelle
