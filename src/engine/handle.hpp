#pragma once

#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

namespace ladle {

class Object;

/// A place in the table of live objects, and which of the place's occupants is meant.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    friend bool operator==(ObjectId, ObjectId) = default;
};

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

/// Slot 0 stays empty: it is what a default handle names. Main thread only.
inline std::vector<ObjectSlot> objectSlots(1);

inline Object* resolve(ObjectId id) {
    const ObjectSlot& slot = objectSlots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
}

/// Pairs of original and copy while a subtree is being copied; empty at all other times.
inline std::vector<std::pair<ObjectId, ObjectId>> copiesInProgress;

ObjectId reserveId();
ObjectId idOfCopy(ObjectId original);
[[noreturn]] void failOnEmptyHandle();

} // namespace detail

/// Anything that a `Handle` can refer to.
class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }
    /// False from the moment of destruction, though the memory lasts until the end of the step.
    bool isAlive() const { return detail::resolve(id_) == this; }

protected:
    Object();
    Object(const Object& original);

    /// Makes every handle to this object read as empty.
    void retire();

private:
    ObjectId id_;
};

/// A reference that owns nothing and reads as empty once its target is destroyed. Inside a copied
/// subtree, a handle to a part of the original comes out pointing at that part of the copy.
/// `T` may be incomplete wherever the handle is only declared or copied.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? target->id() : ObjectId{}) {}
    Handle(T& target) : id_(target.id()) {}
    Handle(const Handle& other)
        : id_(detail::copiesInProgress.empty() ? other.id_ : detail::idOfCopy(other.id_)) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}
    Handle& operator=(const Handle&) = default;

    T* get() const { return static_cast<T*>(detail::resolve(id_)); }
    explicit operator bool() const { return detail::resolve(id_) != nullptr; }
    T* operator->() const { return &**this; }
    /// Throws `std::logic_error` when empty.
    T& operator*() const {
        T* target = get();
        if (!target)
            detail::failOnEmptyHandle();
        return *target;
    }

    friend bool operator==(const Handle& a, const Handle& b) {
        return detail::resolve(a.id_) == detail::resolve(b.id_);
    }

private:
    ObjectId id_;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto whileAlive(const Object& owner, Callback callback) {
    return [id = owner.id(), callback = std::move(callback)](auto&&... arguments) mutable {
        if (detail::resolve(id))
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace ladle
