/*
 * Gives each object a slot in the shared table and takes the slot back when the object retires,
 * raising its generation so that ids handed out earlier stop resolving.
 */
#include "engine/handle.hpp"

#include <stdexcept>

namespace ladle {

namespace {
std::vector<std::uint32_t> freeSlots;
}

ObjectId detail::reserveId() {
    if (freeSlots.empty()) {
        objectSlots.emplace_back();
        return {static_cast<std::uint32_t>(objectSlots.size() - 1), 0};
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, objectSlots[slot].generation};
}

ObjectId detail::idOfCopy(ObjectId original) {
    for (const auto& [from, to] : copiesInProgress)
        if (from == original)
            return to;
    return original;
}

void detail::failOnEmptyHandle() {
    throw std::logic_error("an empty handle was used: test it first, as its target can end");
}

Object::Object() : id_(detail::reserveId()) {
    detail::objectSlots[id_.slot].object = this;
}

// While a subtree is copied, this object's id was reserved beforehand and is looked up by the
// original's id. Getting the original's id back means that no such copy is running, so a fresh id
// is taken.
Object::Object(const Object& original) : id_(detail::idOfCopy(original.id_)) {
    if (id_ == original.id_)
        id_ = detail::reserveId();
    detail::objectSlots[id_.slot].object = this;
}

Object::~Object() {
    retire();
}

void Object::retire() {
    // Lets `destroy` retire an object long before its destructor does so again: the slot is freed
    // once.
    if (!isAlive())
        return;
    detail::objectSlots[id_.slot] = {nullptr, id_.generation + 1};
    freeSlots.push_back(id_.slot);
}

} // namespace ladle
