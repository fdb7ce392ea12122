#pragma once
// Small readers shared by the animation formats: values of the right kind, with the place in
// the document kept in the load context so that every error names it.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneValue.h"

namespace engine::detail {

class FormatReader {
public:
    // Appends ".key" or "[i]" to the context's field name while it lives.
    class Scope {
    public:
        Scope(LoadContext& ctx, std::string_view key) : ctx_(ctx), saved_(ctx.fieldName) {
            if (!ctx_.fieldName.empty()) ctx_.fieldName += '.';
            ctx_.fieldName += key;
        }
        Scope(LoadContext& ctx, size_t index) : ctx_(ctx), saved_(ctx.fieldName) {
            // Appended piece by piece: `"[" + std::to_string(i)` inserts at the front of a
            // temporary, which g++ 12 flags with a false -Wrestrict.
            ctx_.fieldName += '[';
            ctx_.fieldName += std::to_string(index);
            ctx_.fieldName += ']';
        }
        ~Scope() { ctx_.fieldName = saved_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& ctx_;
        std::string saved_;
    };

    static float Number(const SceneValue& v, LoadContext& ctx);
    // A number of at least zero.
    static float NonNegative(const SceneValue& v, LoadContext& ctx);
    static bool Bool(const SceneValue& v, LoadContext& ctx);
    static std::string String(const SceneValue& v, LoadContext& ctx);
    static std::string NonEmptyString(const SceneValue& v, LoadContext& ctx);
    static void ExpectObject(const SceneValue& v, LoadContext& ctx);
    static void ExpectArray(const SceneValue& v, LoadContext& ctx);
    // Fails on a key outside `known`; "comment" is always allowed.
    static void CheckKeys(const SceneValue& v, LoadContext& ctx, std::initializer_list<std::string_view> known);
};

}  // namespace engine::detail
