#pragma once
// What a component tells layout groups and size fitters about the size it wants. A negative
// value means "no opinion"; among the enabled elements of an object the highest priority with
// an opinion wins.
#include <vector>

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// A component that sets sizes or positions of rectangles: layout groups and size fitters.
// Every live controller is listed, so that a layout pass visits them alone instead of every
// component of the canvas.
class ILayoutController {
public:
    ILayoutController();
    ILayoutController(const ILayoutController&);
    ILayoutController& operator=(const ILayoutController&) = default;
    virtual ~ILayoutController();
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // In the order they were made.
    static const std::vector<ILayoutController*>& All();
};

}  // namespace engine
