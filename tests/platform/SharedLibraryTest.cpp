// A library opened when first needed: what is missing leaves it unusable with a reason that
// names the library, and a library that is there gives its functions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/SharedLibrary.h"

namespace {

using platform::SharedLibrary;

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsToldByName) {
    SharedLibrary absent("libpuzzle-absent.so.0");
    void (*fn)() = reinterpret_cast<void (*)()>(1);
    absent.Resolve(fn, "anything");
    EXPECT_FALSE(absent.usable());
    EXPECT_EQ(fn, nullptr);
    EXPECT_NE(absent.error().find("libpuzzle-absent.so.0"), std::string::npos) << absent.error();

    SharedLibrary libc("libc.so.6");
    decltype(&std::strlen) strlen = nullptr;
    libc.Resolve(strlen, "strlen");
    ASSERT_TRUE(libc.usable()) << libc.error();
    EXPECT_EQ(strlen("four"), 4u);
    void (*missing)() = nullptr;
    libc.Resolve(missing, "puzzle_no_such_function");
    EXPECT_FALSE(libc.usable());
    EXPECT_NE(libc.error().find("puzzle_no_such_function"), std::string::npos) << libc.error();
}

}  // namespace
