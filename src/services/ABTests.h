// A/B tests: the lottery drawn once per installation and the variant it keeps.
#pragma once

#include <optional>
#include <string>

#include "services/ZarnJsonData_Root.h"

namespace verdelle {

class ABTests {
 public:
  // The variant this installation has joined, if any.
  static inline std::optional<ZarnJsonData_ABTest> test_data;

  // Re-applies the stored variant if the document still offers its id.
  static bool ReplaceTestValue();
  // The lottery; only the first call per installation draws.
  static bool EnterABTest();
  // Stores the variant's values in the configuration in force.
  static void SetDefaultValues();
  static void LoadABTestData();
  static void SaveABTestData();
};

}  // namespace verdelle
