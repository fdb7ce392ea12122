#pragma once
// Runs the layout controllers (layout groups, size fitters) of a subtree: first every width,
// top-down, then every height, so that heights can depend on the widths just set (wrapped
// text). Each frame the canvases' subtrees are rebuilt before drawing; this does it now.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Layout happens before drawing in every frame anyway; kept for code that asks for it.
    static void MarkLayoutForRebuild(RectTransform*) {}
};

}  // namespace engine
