/*
 * Keeps one string for the whole process; Text returns a reference to it, so a later SetText shows
 * through it.
 */
#include "platform/Clipboard.h"

namespace platform {
namespace {

std::string& Held() {
    static std::string text;
    return text;
}

}  // namespace

void Clipboard::SetText(const std::string& text) { Held() = text; }
const std::string& Clipboard::Text() { return Held(); }
void Clipboard::ResetForTests() { Held().clear(); }

}  // namespace platform
