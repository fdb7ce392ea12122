/*
 * Holds preference files in process memory, as a map from file name to key to a value that is
 * either an int or a string. Reads first pass through Bridge, which throws while a failure message
 * is set, and then look the entry up without creating anything. Writes skip Bridge, so entries can
 * still be prepared while reads are failing. Both sides share one function-local static state.
 */
#include "platform/AndroidSharedPreferences.h"

#include <map>
#include <variant>

#include "engine/io/Application.h"

namespace platform {
namespace {

using Entry = std::variant<int, std::string>;
using File = std::map<std::string, Entry, std::less<>>;

struct AndroidSharedPreferencesState {
    std::map<std::string, File, std::less<>> files;
    std::string bridgeFailure;
};

AndroidSharedPreferencesState& androidSharedPreferencesState() {
    static AndroidSharedPreferencesState s;
    return s;
}

void Bridge() {
    if (!androidSharedPreferencesState().bridgeFailure.empty())
        throw std::runtime_error(androidSharedPreferencesState().bridgeFailure);
}

// Returns a pointer into the map, valid until that entry is erased or the state is reset. An empty
// file name is looked up as it stands, whereas Writable turns it into the default name.
const Entry* Find(std::string_view file, std::string_view key) {
    auto f = androidSharedPreferencesState().files.find(file);
    if (f == androidSharedPreferencesState().files.end()) return nullptr;
    auto e = f->second.find(key);
    return e == f->second.end() ? nullptr : &e->second;
}

// Indexing creates a file that does not exist yet, so the result can be written to at once.
File& Writable(std::string_view file) {
    std::string name = file.empty() ? AndroidSharedPreferences::DefaultFileName() : std::string(file);
    return androidSharedPreferencesState().files[name];
}

}  // namespace

std::string AndroidSharedPreferences::DefaultFileName() { return engine::Application::identifier() + "_preferences"; }

bool AndroidSharedPreferences::Contains(std::string_view file, std::string_view key) {
    Bridge();
    return Find(file, key) != nullptr;
}

std::string AndroidSharedPreferences::GetString(std::string_view file, std::string_view key, std::string_view def) {
    Bridge();
    const Entry* e = Find(file, key);
    if (!e) return std::string(def);
    // get_if yields null for the other kind, so the default covers absent keys only and a key of
    // the wrong kind reaches the throw.
    if (const std::string* s = std::get_if<std::string>(e)) return *s;
    throw ClassCastException("java.lang.Integer cannot be cast to java.lang.String");
}

int AndroidSharedPreferences::GetInt(std::string_view file, std::string_view key, int def) {
    Bridge();
    const Entry* e = Find(file, key);
    if (!e) return def;
    if (const int* i = std::get_if<int>(e)) return *i;
    throw ClassCastException("java.lang.String cannot be cast to java.lang.Integer");
}

void AndroidSharedPreferences::PutString(std::string_view key, std::string value, std::string_view file) {
    // Assignment replaces the value together with its kind: after PutInt("k", 1) and
    // PutString("k", "a"), GetInt on "k" throws.
    Writable(file)[std::string(key)] = std::move(value);
}

void AndroidSharedPreferences::PutInt(std::string_view key, int value, std::string_view file) {
    Writable(file)[std::string(key)] = value;
}

void AndroidSharedPreferences::Remove(std::string_view key, std::string_view file) {
    File& f = Writable(file);
    if (auto it = f.find(key); it != f.end()) f.erase(it);
}

void AndroidSharedPreferences::SetBridgeFailure(std::string message) {
    androidSharedPreferencesState().bridgeFailure = std::move(message);
}
void AndroidSharedPreferences::ResetForTests() { androidSharedPreferencesState() = AndroidSharedPreferencesState{}; }

}  // namespace platform
