#pragma once
// A culture by name ("tr-TR", "en-US") and the upper case of text under its rules.
//
// Upper case is the full Unicode mapping (UnicodeCase) with the Turkic rule on top: in
// Turkish and Azeri, "i" becomes "İ" (U+0130) and the dotless "ı" becomes "I". Every
// culture takes "ß" to "SS", as German writes words in capitals; the capital "ẞ" is not
// used because fonts for it are not certain on every device. Ill-formed UTF-8 in the input
// comes out as U+FFFD.
#include <string>
#include <string_view>

namespace game {

class CultureInfo {
public:
    // The culture the game falls back to.
    static constexpr std::string_view kDefaultName = "en-US";

    explicit CultureInfo(std::string_view name = kDefaultName);

    const std::string& name() const { return name_; }
    // Turkish or Azeri, whose "i" keeps its dot in capitals.
    bool isTurkic() const { return turkic_; }

    std::string ToUpper(std::string_view utf8) const;

    bool operator==(const CultureInfo& other) const { return name_ == other.name_; }

private:
    std::string name_;
    bool turkic_;
};

}  // namespace game
