// A parsed JSON value that keeps every object member in document order,
// duplicates included, and stops building below a nesting limit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdelle {

struct JsonParseResult;

struct JsonNode {
  // TooDeep stands for a value nested below the limit; its content is dropped.
  enum class Type : uint8_t { Null, Bool, Integer, Unsigned, Real, String, Array, Object, TooDeep };

  Type type = Type::Null;
  bool boolean = false;
  int64_t integer = 0;
  uint64_t unsignedInteger = 0;
  double real = 0;
  std::string text;                // String: the value; Real: the number as written
  std::vector<std::string> keys;   // Object: member names, parallel to children
  std::vector<JsonNode> children;  // Array elements or object member values

  const char* TypeName() const;

  // Strict RFC 8259 text; values nested deeper than maxDepth become TooDeep.
  static JsonParseResult Parse(std::string_view text, int maxDepth);
};

struct JsonParseResult {
  std::unique_ptr<JsonNode> root;  // null on error
  std::string error;
};

}  // namespace verdelle
