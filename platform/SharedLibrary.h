#pragma once
// A shared library opened when it is first needed rather than by the loader before main: SDL
// and its add-ons, which the headless runs never use, and libcurl, which loads while the start
// does other work. It stays open until the process ends.
#include <dlfcn.h>

#include <string>

namespace platform {

class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname) : name_(soname) {
        handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) error_ = Reason();
    }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opened and every function asked for found.
    bool usable() const { return error_.empty(); }
    // Why it is not usable, naming the library.
    std::string error() const { return name_ + " cannot be loaded: " + error_; }

    // Points `fn` at the library's function `symbol`; one that is missing makes it unusable.
    template <class F>
    void Resolve(F*& fn, const char* symbol) {
        fn = nullptr;
        if (!handle_) return;
        ::dlerror();
        fn = reinterpret_cast<F*>(::dlsym(handle_, symbol));
        if (!fn && error_.empty()) error_ = Reason();
    }

private:
    static std::string Reason() {
        const char* e = ::dlerror();
        return e ? e : "unknown reason";
    }
    std::string name_;
    void* handle_ = nullptr;
    std::string error_;
};

// A table of a library's functions, with `usable` and `error` beside them, filled from the
// library `soname` by `resolve(library, table)`. Its functions are set only when every one was
// found; otherwise `error` tells why. Each call site opens its library once and keeps it open.
template <class Table, class Resolve>
Table OpenFunctionTable(const char* soname, Resolve resolve) {
    static SharedLibrary library(soname);  // one per call site: each passes a lambda of its own
    Table table;
    resolve(library, table);
    table.usable = library.usable();
    if (!table.usable) {
        table = Table{};
        table.error = library.error();
    }
    return table;
}

}  // namespace platform
