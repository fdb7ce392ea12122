#pragma once
// The root of every scene thing, and Ref<T>: the weak, checked handle that game code holds.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Thrown when code touches an object that has been destroyed. The engine catches it at the
// boundary of each handler, routine, timer and task continuation, logs it and goes on.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is destroyed. What
// the object was (its type, its object's name) stays, for the message of a late access.
struct Liveness {
    Object* object;
    std::string name;
    const std::type_info* type = nullptr;
};
// "The Level2 of \"Level\" has been destroyed but is still being accessed".
std::string MissingMessage(const Liveness& life);
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return id_; }
    virtual const std::string& name() const = 0;

    // True once Destroy was asked for; the object stays usable until the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }
    // Keeps the type and the object's name for the messages of references that outlive it;
    // called while the object is still whole, before it is destroyed. Without a reference
    // nobody can read them.
    void RecordEpitaph(const std::string& objectName) {
        if (liveness_.use_count() == 1) return;
        liveness_->name = objectName;
        liveness_->type = &typeid(*this);
    }

protected:
    friend class Engine;
    friend class GameObject;
    bool destroyPending_ = false;

private:
    int id_;
    std::shared_ptr<detail::Liveness> liveness_;
};

// A weak handle to a scene object or component. Compares equal to null once its target is
// destroyed; dereferencing it then throws MissingReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            life_ = static_cast<const Object*>(target)->liveness();
            ptr_ = target;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    bool alive() const { return life_ && life_->object != nullptr; }
    explicit operator bool() const { return alive(); }

    T* get() const {
        if (!alive()) throw MissingReferenceError(missingMessage());
        return ptr_;
    }
    // The target or null; never throws.
    T* tryGet() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    friend bool operator==(const Ref& r, std::nullptr_t) { return !r.alive(); }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(tryGet()) == static_cast<const void*>(o.tryGet());
    }
    bool operator==(const T* p) const { return tryGet() == p; }

    // Downcast; null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(tryGet()));
    }

    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    // What the target's liveness is shared through; null when never assigned.
    const std::shared_ptr<detail::Liveness>& life() const { return life_; }

private:
    template <class U> friend class Ref;
    std::string missingMessage() const {
        return life_ ? detail::MissingMessage(*life_) : "The reference has not been assigned";
    }
    std::shared_ptr<detail::Liveness> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
