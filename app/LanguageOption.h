#pragma once
// The --lang option of the runs: the game starts in the language of a text-table code ("jp",
// "ar"), kept in the "lang" preference as a choice in the language panel would be.
#include <string>

namespace app {

// Stores the language of `code` in the "lang" preference; nothing for an empty code. Prints
// the codes there are and answers false for a code that names no language.
bool ApplyLanguageOption(const std::string& code);

}  // namespace app
