// The save document: GameData as one JSON text, written and read exactly as
// stored games expect.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"

namespace verdelle {

class SaveDocument {
 public:
  // Writing runs the accessors of the computed members, which may create the
  // three daily free-reward counters; hence the non-const state.
  static std::string Write(GameData& data);

  struct ReadResult {
    std::unique_ptr<GameData> data;  // null for an empty text or an error
    std::string error;               // empty when the text read cleanly
    // Saved members of the root record the text does not have (the game always writes them all).
    std::vector<std::string> missingRootMembers;
    bool ok() const { return error.empty(); }
  };
  // Empty text gives no record and no error. Text that is not JSON, or whose
  // root is not an object, gives an error. Members that do not fit their
  // field (wrong type) keep the construction value and are reported in
  // `warnings` (replaced, one line per member with its JSON path) without
  // failing the read. Members no record has are skipped and reported there too.
  static ReadResult Read(std::string_view text, std::string* warnings = nullptr);

  // Float texts of the document: 15 significant digits when they read back
  // exactly, else 17; exponent form from 1E+15 and for 1E-05 and smaller; ".0"
  // appended to plain integers. Non-finite values are written as strings by Write.
  static std::string DoubleText(double v);
  static std::string FloatText(float v);  // 7 or 9 digits, same rules
};

}  // namespace verdelle
