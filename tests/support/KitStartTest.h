#pragma once
// A game test whose first scene starts the service kit: the kit's back-end facade talks to a
// loopback back end made for each test.
#include <memory>

#include "support/GameTest.h"
#include "support/KitBackend.h"

namespace test {

class KitStartTest : public GameTest {
protected:
    // Made after the base set-up, which puts the data folder back to the shared default that the
    // back end's temporary folder replaces (made before it, other test processes' accounts were read).
    std::unique_ptr<KitBackend> backend;
    void SetUp() override {
        GameTest::SetUp();
        backend = std::make_unique<KitBackend>();
    }
    void TearDown() override {
        GameTest::TearDown();
        backend.reset();
    }
};

}  // namespace test
