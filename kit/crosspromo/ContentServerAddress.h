#pragma once
// Whether the content server's address may be asked: the lists and media it serves choose
// local files and store pages, so only an https server is, or a plain http one on this machine
// (a local server of the studio's tools and tests).
#include <string_view>

namespace kit {

class ContentServerAddress {
public:
    // https, or http to the loopback (127.0.0.0/8, localhost, [::1]).
    static bool IsSecure(std::string_view address);
};

}  // namespace kit
