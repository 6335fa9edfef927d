// Builds JsonNode trees through nlohmann's event parser, which is iterative, so
// no input nests deep enough to exhaust the stack.
#include "core/JsonNode.h"

#include <nlohmann/json.hpp>

namespace verdelle {
namespace {

// Receives the parser's events and assembles a JsonNode tree from them. Containers still open wait
// on a stack, innermost last, and each is moved into its parent only when it closes. Scalars and
// closed containers both go through Add, which makes the value the root when nothing is open.
// Containers beyond the depth limit are counted instead of stored, and one TooDeep node takes the
// place of each such subtree.
class TreeBuilder {
 public:
  explicit TreeBuilder(int maxDepth) : maxDepth_(maxDepth) {}

  bool null() { return Add(JsonNode{}); }
  bool boolean(bool v) {
    JsonNode n;
    n.type = JsonNode::Type::Bool;
    n.boolean = v;
    return Add(std::move(n));
  }
  bool number_integer(int64_t v) {
    JsonNode n;
    n.type = JsonNode::Type::Integer;
    n.integer = v;
    return Add(std::move(n));
  }
  // The parser sends integers without a minus sign here, so 5 arrives as unsigned and -5 through
  // number_integer.
  bool number_unsigned(uint64_t v) {
    JsonNode n;
    n.type = JsonNode::Type::Unsigned;
    n.unsignedInteger = v;
    return Add(std::move(n));
  }
  bool number_float(double v, const std::string& s) {
    if (skipped_) return true;
    JsonNode n;
    n.type = JsonNode::Type::Real;
    n.real = v;
    // The number's source spelling is kept beside the double, which may have rounded it.
    n.text = s;
    return Add(std::move(n));
  }
  bool string(std::string& s) {
    if (skipped_) return true;
    JsonNode n;
    n.type = JsonNode::Type::String;
    n.text = std::move(s);
    return Add(std::move(n));
  }
  bool binary(nlohmann::json::binary_t&) { return false; }  // not produced by JSON text
  bool key(std::string& k) {
    if (skipped_) return true;
    // The value that follows lands in children at the same index, so the two lists stay parallel;
    // a repeated key keeps both entries.
    stack_.back().keys.push_back(std::move(k));
    return true;
  }
  bool start_object(std::size_t) { return Open(JsonNode::Type::Object); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(JsonNode::Type::Array); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    error_ = ex.what();
    return false;
  }

  std::unique_ptr<JsonNode> TakeRoot() { return std::move(root_); }
  const std::string& error() const { return error_; }

 private:
  bool Open(JsonNode::Type type) {
    // With maxDepth 2, [[[1]]] stacks two arrays; the third only raises skipped_ to 1, the 1
    // inside is dropped, and the closing bracket adds TooDeep to the second array.
    if (skipped_ > 0 || static_cast<int>(stack_.size()) >= maxDepth_) {
      ++skipped_;
      return true;
    }
    JsonNode n;
    n.type = type;
    stack_.push_back(std::move(n));
    return true;
  }
  bool Close() {
    if (skipped_ > 0) {
      // Only the outermost skipped container leaves a node, which also fills the slot of a key
      // already recorded for it.
      if (--skipped_ == 0) {
        JsonNode n;
        n.type = JsonNode::Type::TooDeep;
        return Add(std::move(n));
      }
      return true;
    }
    JsonNode n = std::move(stack_.back());
    stack_.pop_back();
    return Add(std::move(n));
  }
  bool Add(JsonNode n) {
    if (skipped_ > 0) return true;
    if (stack_.empty()) {
      root_ = std::make_unique<JsonNode>(std::move(n));
    } else {
      stack_.back().children.push_back(std::move(n));
    }
    return true;
  }

  int maxDepth_;
  int skipped_ = 0;  // levels opened below the limit
  std::vector<JsonNode> stack_;
  std::unique_ptr<JsonNode> root_;
  std::string error_;
};

}  // namespace

const char* JsonNode::TypeName() const {
  switch (type) {
    case Type::Null: return "null";
    case Type::Bool: return "boolean";
    case Type::Integer:
    case Type::Unsigned: return "integer";
    case Type::Real: return "number";
    case Type::String: return "string";
    case Type::Array: return "array";
    case Type::Object: return "object";
    case Type::TooDeep: return "value nested too deeply";
  }
  return "value";
}

JsonParseResult JsonNode::Parse(std::string_view text, int maxDepth) {
  JsonParseResult result;
  TreeBuilder builder(maxDepth);
  try {
    const bool ok = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    if (ok) {
      // The root is taken only on success: text after a complete value fails the parse, and the
      // tree built so far is dropped.
      result.root = builder.TakeRoot();
    } else {
      result.error = builder.error().empty() ? "unreadable JSON" : builder.error();
    }
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  // Guarantees that a result without a root carries an error text.
  if (!result.root && result.error.empty()) result.error = "no JSON value";
  return result;
}

}  // namespace verdelle
