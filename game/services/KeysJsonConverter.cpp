/*
 * Walks JSON text with the nlohmann SAX parser and logs one entry per token, keeping no values.
 * ReadJson puts a TokenTrace on the stack, the parser calls it back in input order, and ReadJson
 * then throws whether or not the parse succeeded. CanConvert is independent of that path and only
 * searches the type list given at construction.
 */
#include "game/services/KeysJsonConverter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

// Names the tokens as the reader meets them.
class TokenTrace : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Token("Null"); }
    bool boolean(bool value) override { return Token("Boolean", value ? "True" : "False"); }
    bool number_integer(number_integer_t value) override { return Token("Integer", std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Token("Integer", std::to_string(value)); }
    // Logs the literal's text instead of formatting the double, so 1.50 appears as 1.50.
    bool number_float(number_float_t, const string_t& text) override { return Token("Float", text); }
    bool string(string_t& value) override { return Token("String", value); }
    bool binary(binary_t&) override { return Token("Bytes"); }
    bool start_object(std::size_t) override { return Token("StartObject"); }
    bool key(string_t& name) override { return Token("PropertyName", name); }
    bool end_object() override { return Token("EndObject"); }
    bool start_array(std::size_t) override { return Token("StartArray"); }
    bool end_array() override { return Token("EndArray"); }
    // False makes sax_parse return without throwing; the tokens before the error are already
    // logged.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // True tells the parser to go on; false would end the trace at this token.
    static bool Token(const char* type) {
        engine::Log::Info(type);
        return true;
    }
    static bool Token(const char* type, const std::string& value) {
        engine::Log::Info(std::string(type) + " = " + value);
        return true;
    }
};

}  // namespace

bool KeysJsonConverter::CanConvert(std::type_index type) const {
    return std::find(_types.begin(), _types.end(), type) != _types.end();
}

void KeysJsonConverter::ReadJson(std::string_view json) const {
    TokenTrace trace;
    // The final false turns strict mode off, so text after the first complete value is not an
    // error.
    nlohmann::json::sax_parse(json.begin(), json.end(), &trace, nlohmann::json::input_format_t::json, false);
    throw std::logic_error("Not implemented yet");
}

void KeysJsonConverter::WriteJson() const { throw std::logic_error("Not implemented yet"); }

}  // namespace game
