#pragma once
// Rich text cut by visible characters, for typing effects. Characters and tags are those of
// the UI's rich text (engine/ui/RichText.h): code points after markup removal, an inline sprite
// or <br> one character, tags none. A cut never splits a tag or a code point.
#include <string>
#include <string_view>

namespace engine {

class TextTyping {
public:
    static int VisibleLength(std::string_view text, bool richText = true);
    // The first `count` visible characters with the markup around them: every tag of the text
    // is kept (the later ones with nothing between them), so that open tags still close.
    // Without rich text: the first `count` code points.
    static std::string Prefix(std::string_view text, int count, bool richText = true);
    // How many leading visible characters `a` and `b` share.
    static int CommonVisiblePrefix(std::string_view a, std::string_view b, bool richText = true);
};

}  // namespace engine
