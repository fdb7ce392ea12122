#include "kit/crosspromo/ContentServerAddress.h"

namespace kit {
namespace {

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.")) return false;
    for (char c : host)
        if (!(c == '.' || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

bool ContentServerAddress::IsSecure(std::string_view address) {
    if (address.starts_with("https://")) return address.size() > 8;
    if (!address.starts_with("http://")) return false;
    std::string_view rest = address.substr(7);
    std::string_view host = rest.substr(0, rest.find('/'));
    if (host.starts_with("[")) host = host.substr(0, host.find(']') + 1);
    else host = host.substr(0, host.find(':'));
    return IsLoopbackHost(host);
}

}  // namespace kit
