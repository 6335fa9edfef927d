// A booster's upgrade row.
#include "menus/BoosterRow.h"

#include <climits>
#include <cmath>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/Boosters.h"
#include "economy/Bubbles.h"
#include "economy/Earnings.h"

namespace verdelle {

// Derives a booster row's texts, button look and upgrade from the booster and island passed in,
// keeping no state. ButtonLook and Upgrade both test freeUpgrade before Affordable, so the look
// and the purchase follow the same price rule. Upgrade settles the cost first, by spending bubbles
// or using up the free flag, and then raises the level.
std::string BoosterRow::LevelText(const GameData_Booster& booster) { return "等级 " + std::to_string(booster.level); }

std::string BoosterRow::Description(const GameData_Booster& booster, const GameData& data) {
  const std::string value = StringExtension::ToCurrency(booster.value);
  switch (booster.type) {
    case BoosterType::Fertilizer: return "生产能力x3 持续" + value + "秒";
    case BoosterType::Watering: return "10点击/秒 持续" + value + "秒";
    case BoosterType::Repellant: return "立即获取" + value + "氧气";
    case BoosterType::OfflineEarnings: {
      const double perSecond = data.currentWorld ? Earnings::GetEarningsPerSec(*data.currentWorld) : 0.0;
      // The share is 5 * level + 5 percent of the world's earnings, rounded up. At level 3 with
      // 1234 per second, 20 percent is 246.8, shown as 247. Without a current world it is 0.
      const double share = std::ceil(perSecond * (5.0 * booster.level + 5.0) * 0.01);
      return "增加离线收益 " + StringExtension::ToCurrency(share) + "氧气/秒";
    }
    case BoosterType::ReloadBoosters: break;
  }
  return {};
}

bool BoosterRow::Affordable(const GameData_Booster& booster, const GameData_Island& island) {
  // An infinite price is refused like one that is not a number, whatever the balance. A balance
  // equal to the price is enough.
  return std::isfinite(booster.price) && island.bubbles >= booster.price;
}

BoosterRow::Look BoosterRow::ButtonLook(const GameData_Booster& booster, const GameData_Island& island) {
  if (booster.freeUpgrade) return Look::Free;
  return Affordable(booster, island) ? Look::Available : Look::NotAvailable;
}

std::string BoosterRow::PriceText(const GameData_Booster& booster, const GameData_Island& island) {
  if (booster.freeUpgrade) return "免费升级";
  const char* sprite = "0";
  if (island.bubbleType == BubbleType::Yellow) sprite = "2";
  if (island.bubbleType == BubbleType::Purple) sprite = "3";
  return std::string("升级\n<sprite=") + sprite + "> " + StringExtension::ToCurrency(booster.price);
}

BoosterRow::Result BoosterRow::Upgrade(GameData_Booster& booster, GameData_Island& island) {
  // Tested before anything is spent, so at the limit the free flag and the bubbles stay as they
  // are.
  if (booster.level == INT32_MAX) return Result::AtMaximum;
  Result result = Result::Upgraded;
  if (booster.freeUpgrade) {
    // Cleared so that the next upgrade has to pay.
    booster.freeUpgrade = false;
    result = Result::FreeUpgrade;
  } else {
    if (!Affordable(booster, island)) return Result::NeedOxygen;
    Bubbles::Update(island.bubbleType, -booster.price);
  }
  Boosters::IncreaseLevel(booster);
  return result;
}

}  // namespace verdelle
