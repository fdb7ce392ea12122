#pragma once
// Stand-in for the system clipboard: it keeps the last text put on it.
#include <string>

namespace platform {

class Clipboard {
public:
    static void SetText(const std::string& text);
    static const std::string& Text();  // empty until something is copied

    static void ResetForTests();
};

}  // namespace platform
