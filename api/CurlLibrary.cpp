#include "api/CurlLibrary.h"

#include <future>

#include "platform/SharedLibrary.h"

namespace api {
namespace {

const CurlLibrary* Open() {
    static const CurlLibrary curl = platform::OpenFunctionTable<CurlLibrary>("libcurl.so.4", [](platform::SharedLibrary& library, CurlLibrary& c) {
#define PUZZLE_CURL_RESOLVE(name) library.Resolve(c.name, "curl_" #name);
        PUZZLE_CURL_FUNCTIONS(PUZZLE_CURL_RESOLVE)
#undef PUZZLE_CURL_RESOLVE
    });
    return &curl;
}

std::shared_future<const CurlLibrary*>& Opening() {
    static std::shared_future<const CurlLibrary*> opening = std::async(std::launch::async, Open).share();
    return opening;
}

}  // namespace

void BeginLoadingCurl() { (void)Opening(); }

const CurlLibrary& Curl() {
    static const CurlLibrary& curl = *Opening().get();
    return curl;
}

}  // namespace api
