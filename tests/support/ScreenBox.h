#pragma once
// An object's rectangle on the 1080 x 1920 screen, for the layout tests: where its canvas's
// camera shows its rect transform's corners.
#include <optional>
#include <ostream>
#include <string>

namespace engine {
class GameObject;
}

namespace test {

struct Box {
    std::string name;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    friend std::ostream& operator<<(std::ostream& os, const Box& b) {
        return os << "(screen x " << b.x0 << ".." << b.x1 << ", y " << b.y0 << ".." << b.y1 << ")";
    }
};

// An object that pops in from nothing (scale 0) is measured at its full size. None without a
// rect transform.
std::optional<Box> ScreenBox(engine::GameObject* go, const std::string& name);

// What an object shows on the screen: its rectangle joined with those of the pictures and
// texts under it (a button's icon or badge may reach past the button's own rectangle). What
// is switched off under it, by itself or a parent below `go`, is left out; `go` itself may be
// inactive (a control that shows later is laid out as it will show). None without a rect
// transform.
std::optional<Box> DrawnBox(engine::GameObject* go, const std::string& name);

}  // namespace test
