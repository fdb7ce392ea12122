#pragma once
// A tween of one value through a getter and a setter: floats, whole numbers, vectors and
// colours, with relative and From starts, snapping and Euler-angle handling.
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

// How Euler angles of a rotation tween find their end.
enum class AngleMode { None, Shortest, Beyond360 };

template <class T>
class ValueTweener final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue{};  // as given: an offset when relative
    T start{}, end{}, change{};
    AngleMode angles = AngleMode::None;

    // Starts from `from` (or from the current value plus `endValue` when none is given) and
    // goes to the current value, or to `endValue` when a from value is given. Applied at once.
    void MakeFromValue(const T* from, bool isRelative);
    bool MakeFrom(bool isRelative) override {
        MakeFromValue(nullptr, isRelative);
        return true;
    }
    void Release() override;

protected:
    void Startup() override;
    void Apply(float eased, int increments) override;
    double Distance() const override;

private:
    void SetEnds(T from, T to);
};

extern template class ValueTweener<float>;
extern template class ValueTweener<int>;
extern template class ValueTweener<Vector2>;
extern template class ValueTweener<Vector3>;
extern template class ValueTweener<Color>;

}  // namespace engine::detail
