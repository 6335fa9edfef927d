// The saved members of every record, in document order: one list that both the
// writer and the reader walk, so names and order cannot drift apart.
#pragma once

#include "core/GameData.h"

namespace verdelle {

// Marks a map that construction already created: the reader fills it in place
// and a null or misfit value leaves it empty rather than unset.
template <typename T>
struct Constructed {
  T& field;
};
template <typename T>
Constructed<T> InPlace(T& field) {
  return {field};
}

// A visitor provides:
//   v(name, field)                 a saved member
//   v.Computed(name, getter)       a computed record member (getter returns a shared_ptr)
//   v.ComputedText(name, getter)   a computed text member
template <typename V>
void VisitFields(V& v, Vector3& r) {
  v("x", r.x);
  v("y", r.y);
  v("z", r.z);
}

template <typename V>
void VisitFields(V& v, PlantData& r) {
  v("floor", r.floor);
  v("place", r.place);
  v("index", r.index);
  v("level", r.level);
  v("plantNumber", r.plantNumber);
  v("planterColor", r.planterColor);
  v("pattern", r.pattern);
  v("planted", r.planted);
  v("value", r.value);
}

template <typename V>
void VisitFields(V& v, DecorationData& r) {
  v("floor", r.floor);
  v("place", r.place);
  v("index", r.index);
  v("planted", r.planted);
}

template <typename V>
void VisitFields(V& v, GameData_World& r) {
  v("OOWEarnings", r.OOWEarnings);
  v("OOWTimestamp", r.OOWTimestamp);
  v("floors", r.floors);
  v("background", r.background);
  v("shelf", r.shelf);
  v("decorations", InPlace(r.decorations));
  v("plants", InPlace(r.plants));
  v("plantInfoPositions", InPlace(r.plantInfoPositions));
}

template <typename V>
void VisitFields(V& v, GameData_Booster& r) {
  v("type", r.type);
  v("key", r.key);
  v("level", r.level);
  v("freeUpgrade", r.freeUpgrade);
  v("activated", r.activated);
}

template <typename V>
void VisitFields(V& v, GameData_Island& r) {
  v("bubbleType", r.bubbleType);
  v("bubbles", r.bubbles);
  v("reloadBoosters", r.reloadBoosters);
  v("watering", r.watering);
  v("fertilizer", r.fertilizer);
  v("repellant", r.repellant);
  v("offlineEarnings", r.offlineEarnings);
}

template <typename V>
void VisitFields(V& v, GameData_AdCount& r) {
  v("gotCount", r.gotCount);
  v("countNeed", r.countNeed);
  v.ComputedText("countString", [&r] { return r.countString(); });
}

template <typename V>
void VisitFields(V& v, GameData_AdCountDaily& r) {
  v("gotDate", r.gotDate);
  v("gotCount", r.gotCount);
  v("gotCountToday", r.gotCountToday);
  v("countNeed", r.countNeed);
  v("countPerDay", r.countPerDay);
  v.ComputedText("countString", [&r] { return r.countString(); });
}

template <typename V>
void VisitFields(V& v, GameData_InventoryItem& r) {
  v("type", r.type);
}

template <typename V>
void VisitFields(V& v, GameData& r) {
  v("GDPRAccepted", r.GDPRAccepted);
  v("tutorialShowed", r.tutorialShowed);
  v("tutorialShopItemUseNow", r.tutorialShopItemUseNow);
  v("tutorialPlantPosition", r.tutorialPlantPosition);
  v("tutorialPlantsStep", r.tutorialPlantsStep);
  v("tutorialPlantsDone", r.tutorialPlantsDone);
  v("tutorialPlantsUpgradeStep", r.tutorialPlantsUpgradeStep);
  v("tutorialPlantsUpgradeDone", r.tutorialPlantsUpgradeDone);
  v("tutorialLevelUpStep", r.tutorialLevelUpStep);
  v("tutorialLevelUpDone", r.tutorialLevelUpDone);
  v("tutorialBoostersStep", r.tutorialBoostersStep);
  v("tutorialBoostersDone", r.tutorialBoostersDone);
  v("tutorialShopStep", r.tutorialShopStep);
  v("tutorialCustomizationStep", r.tutorialCustomizationStep);
  v("tutorialDecorationsStep", r.tutorialDecorationsStep);
  v("tutorialMapStep", r.tutorialMapStep);
  v("tutorialArchiveStep", r.tutorialArchiveStep);
  v("tutorialArchiveDone", r.tutorialArchiveDone);
  v("rateShowCount", r.rateShowCount);
  v("userRated", r.userRated);
  v("isNightMode", r.isNightMode);
  v("hasVibrations", r.hasVibrations);
  v("askedForNotifications", r.askedForNotifications);
  v("dailyRewardsEnabled", r.dailyRewardsEnabled);
  v("firstLaunchTime", r.firstLaunchTime);
  v("giftCollectedTime", r.giftCollectedTime);
  v("shopRevealedTime", r.shopRevealedTime);
  v("backgroundsBought", r.backgroundsBought);
  v("shelvesBought", r.shelvesBought);
  v("decorationsBought", r.decorationsBought);
  v("planterColoursBought", r.planterColoursBought);
  v("planterPatternsBought", r.planterPatternsBought);
  v("worlds", r.worlds);
  v("islands", r.islands);
  v("inventoryItems", r.inventoryItems);
  v("world", r.world);
  v("level", r.level);
  v("levelValue", r.levelValue);
  v("levelValueMax", r.levelValueMax);
  v("crystals", r.crystals);
  v("crystals_spent", r.crystals_spent);
  v("crystals_difference", r.crystals_difference);
  v("multi_2_activation", r.multi_2_activation);
  v("multi_4_activation", r.multi_4_activation);
  v("multi_10_activation", r.multi_10_activation);
  v("multi_50_activation", r.multi_50_activation);
  v("multi_2_expiration", r.multi_2_expiration);
  v("multi_4_expiration", r.multi_4_expiration);
  v("multi_10_expiration", r.multi_10_expiration);
  v("multi_50_expiration", r.multi_50_expiration);
  v("adCounts", InPlace(r.adCounts));
  v("dailyAdCounts", InPlace(r.dailyAdCounts));
  // The accessors create missing counters, so the first document after a
  // creation carries the new entry only here.
  v.Computed("freeCrystal", [&r] { return r.freeCrystal(); });
  v.Computed("freeTimeJump", [&r] { return r.freeTimeJump(); });
  v.Computed("freeMultiplier", [&r] { return r.freeMultiplier(); });
}

// The types above: records of the document, as opposed to scalars and containers.
struct FieldProbe {};
template <typename R>
concept SavedRecord = requires(FieldProbe& v, R& r) {
  VisitFields(v, r);
};

}  // namespace verdelle
