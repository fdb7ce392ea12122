/*
 * Turns JSON text into a tree and back without losing how decimals were written. Parse tries the
 * quick reader first and hands what it declines to ParseFully, which drives the library's parser
 * with LosslessParser as its event handler. Both paths store a fractional number as binary bytes
 * tagged kRawNumber. Dump, IsNumber and NumberAsDouble recognise that tag, so code that inspects a
 * tree must test for it before treating a binary value as something other than a number.
 */
#include "api/JsonTree.h"

#include <charconv>
#include <cstdlib>

#include "api/Errors.h"
#include "api/PlainJsonReader.h"

namespace api::jsontree {
namespace {

using DomParser = nlohmann::detail::json_sax_dom_parser<JsonTree>;

// The library's tree builder, except that floating numbers keep their text and nesting past
// kMaxDepth is refused. The library's parser itself keeps its own stack, so a deep text costs
// no recursion before it is refused.
class LosslessParser : public DomParser {
 public:
  explicit LosslessParser(JsonTree& root) : DomParser(root, true) {}
  // sax_parse is a template over the handler type, so this takes effect by hiding the base method,
  // without being virtual. The text 1.50 is kept as those four bytes, where a double would print
  // 1.5; an integer too large for 64 bits arrives here too. The bytes need a named variable
  // because the base takes them by non-const reference.
  bool number_float(JsonTree::number_float_t, const std::string& raw) {
    JsonTree::binary_t bytes(std::vector<std::uint8_t>(raw.begin(), raw.end()), kRawNumber);
    return DomParser::binary(bytes);
  }
  bool start_object(std::size_t size) { return Deeper() && DomParser::start_object(size); }
  bool start_array(std::size_t size) { return Deeper() && DomParser::start_array(size); }
  bool end_object() {
    --depth_;
    return DomParser::end_object();
  }
  bool end_array() {
    --depth_;
    return DomParser::end_array();
  }

 private:
  bool Deeper() {
    // Counted before the base opens the container: the 64th open level passes and the 65th throws.
    // The end methods count back down, so siblings do not add up.
    if (++depth_ > kMaxDepth)
      throw JsonReadError("the JSON text is nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return true;
  }
  int depth_ = 0;
};

void AppendEscaped(std::string& out, const std::string& s) {
  static const char* hex = "0123456789abcdef";
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void Newline(std::string& out, int indent, int depth) {
  // A negative indent means compact output; indent 2 at depth 3 gives a line break and six spaces.
  if (indent < 0) return;
  out += '\n';
  out.append(static_cast<size_t>(indent * depth), ' ');
}

void DumpInto(std::string& out, const JsonTree& t, int indent, int depth) {
  using V = nlohmann::detail::value_t;
  switch (t.type()) {
    case V::null: out += "null"; return;
    case V::boolean: out += t.get<bool>() ? "true" : "false"; return;
    case V::number_integer: out += std::to_string(t.get<std::int64_t>()); return;
    case V::number_unsigned: out += std::to_string(t.get<std::uint64_t>()); return;
    // Neither parser yields this kind, so it comes from trees built in code. The library's own
    // writer prints it, with null for NaN or infinity.
    case V::number_float: out += JsonTree(t.get<double>()).dump(); return;
    case V::string: AppendEscaped(out, t.get_ref<const std::string&>()); return;
    case V::binary:
      if (IsRawNumber(t)) {
        out += RawNumberText(t);
        return;
      }
      throw JsonReadError("binary values have no JSON text");
    case V::array: {
      if (t.empty()) {
        out += "[]";
        return;
      }
      out += '[';
      bool first = true;
      for (const auto& item : t) {
        if (!first) out += ',';
        first = false;
        Newline(out, indent, depth + 1);
        DumpInto(out, item, indent, depth + 1);
      }
      Newline(out, indent, depth);
      out += ']';
      return;
    }
    case V::object: {
      if (t.empty()) {
        out += "{}";
        return;
      }
      out += '{';
      bool first = true;
      for (const auto& [key, value] : t.items()) {
        if (!first) out += ',';
        first = false;
        Newline(out, indent, depth + 1);
        AppendEscaped(out, key);
        out += indent < 0 ? ":" : ": ";
        DumpInto(out, value, indent, depth + 1);
      }
      Newline(out, indent, depth);
      out += '}';
      return;
    }
    case V::discarded: out += "null"; return;
  }
}

}  // namespace

JsonTree Parse(const std::string& text) {
  JsonTree root;
  // A declined read may leave root half built, so ParseFully starts from a fresh one.
  if (ReadPlain(text, root)) return root;
  return ParseFully(text);
}

JsonTree ParseFully(const std::string& text) {
  JsonTree root;
  LosslessParser sax(root);
  try {
    JsonTree::sax_parse(text, &sax);
  } catch (const nlohmann::json::exception& e) {
    throw JsonReadError(e.what());
  }
  return root;
}

std::string Dump(const JsonTree& tree, int indent) {
  std::string out;
  DumpInto(out, tree, indent, 0);
  return out;
}

JsonTree RawNumber(const std::string& text) {
  return JsonTree::binary(std::vector<std::uint8_t>(text.begin(), text.end()), kRawNumber);
}

bool IsRawNumber(const JsonTree& t) {
  return t.is_binary() && t.get_binary().has_subtype() && t.get_binary().subtype() == kRawNumber;
}

std::string RawNumberText(const JsonTree& t) {
  const auto& b = t.get_binary();
  return std::string(b.begin(), b.end());
}

bool IsNumber(const JsonTree& t) { return t.is_number() || IsRawNumber(t); }

double NumberAsDouble(const JsonTree& t) {
  if (t.is_number()) return t.get<double>();
  if (IsRawNumber(t)) return std::strtod(RawNumberText(t).c_str(), nullptr);
  throw JsonReadError("expected a number, found " + KindName(t));
}

std::string KindName(const JsonTree& t) {
  // Tested first, since the library would call it binary.
  if (IsRawNumber(t)) return "number";
  return t.type_name();
}

}  // namespace api::jsontree
