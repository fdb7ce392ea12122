/*
 * Keeps a table of behaviour types by name and uses it to build behaviours from a document and to
 * copy them. Register fills the table; Read looks a type up, makes an object and fills its fields
 * through the type's description. Each behaviour keeps a bare pointer to its table entry, which
 * Clone and typeName use later, so that entry must stay in place as long as behaviours made from
 * it live.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>

#include "engine/animation/FormatReader.h"

namespace engine {
namespace {

// A static inside a function is built on first use, so registrations that run during static
// initialization in other source files find the table ready, whatever their order.
std::map<std::string, std::unique_ptr<StateMachineBehaviour::TypeInfo>, std::less<>>& types() {
    static std::map<std::string, std::unique_ptr<StateMachineBehaviour::TypeInfo>, std::less<>> t;
    return t;
}

const std::string& NoName() {
    static const std::string none;
    return none;
}

}  // namespace

void StateMachineBehaviour::Register(TypeInfo info) {
    // The name is copied first because the right side of the assignment below is evaluated before
    // the index, when info has already been moved from.
    std::string name = info.name;
    types()[name] = std::make_unique<TypeInfo>(std::move(info));
}

bool StateMachineBehaviour::IsRegistered(std::string_view typeName) { return types().count(typeName) != 0; }

const std::string& StateMachineBehaviour::typeName() const { return type_ ? type_->name : NoName(); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Clone() const {
    // The type is set by Read and Clone, so an object constructed directly has none and cannot be
    // cloned.
    if (!type_) return nullptr;
    auto copy = type_->clone(*this);
    copy->type_ = type_;
    return copy;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Read(const SceneValue& v, LoadContext& ctx) {
    using detail::FormatReader;
    FormatReader::ExpectObject(v, ctx);
    auto typeValue = v.Get("type");
    if (!typeValue) ctx.Fail("a state behaviour needs a \"type\"");
    std::string name;
    {
        FormatReader::Scope s(ctx, "type");
        name = FormatReader::NonEmptyString(*typeValue, ctx);
    }
    auto it = types().find(name);
    if (it == types().end()) ctx.Fail("unknown state behaviour type \"" + name + "\"");
    const TypeInfo* type = it->second.get();
    std::unique_ptr<StateMachineBehaviour> b = type->make();
    b->type_ = type;
    const TypeDescription* d = type->description();
    // Field bindings take an untyped pointer to the concrete type. Its address can differ from
    // that of the base when a type has several bases, so the type's own cast supplies it.
    void* self = type->self(b.get());
    const size_t refsBefore = ctx.deferred().size();
    for (const auto& key : v.Keys()) {
        if (key == "type" || key == "comment") continue;
        FormatReader::Scope s(ctx, key);
        // A type without a description has no fields, so every key but "type" and "comment" fails
        // here.
        const FieldBinding* f = d ? d->FindField(key) : nullptr;
        if (!f) ctx.Fail("unknown field of state behaviour " + name);
        f->read(self, *v.Get(key), ctx);
        // A controller is shared by every animator that uses it: it cannot point into a scene.
        if (ctx.deferred().size() != refsBefore) ctx.Fail("state behaviour fields hold values, not scene references");
    }
    return b;
}

}  // namespace engine
