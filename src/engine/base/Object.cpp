/*
 * Counts the objects in memory and deletes one when its last reference is released.
 */
#include "engine/base/Object.h"

#include "engine/base/Type.h"

namespace zorb {
namespace {

std::atomic<size_t> liveObjects = 0;

}  // namespace

Object::Object() : type_(&TypeOf<Object>()) {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    // Weak references share this cell, so clearing it empties them all at once.
    if (anchor_) *anchor_ = nullptr;
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

size_t Object::LiveCount() {
    return liveObjects.load(std::memory_order_relaxed);
}

void Object::Release() noexcept {
    // The old value 1 means this was the last reference. The ordering makes what other threads
    // wrote before their release visible to the destructor.
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;

    // Whatever the destructors do, they can neither find the object again nor delete it twice.
    MarkDestroyed();
    // A `Ref` taken and dropped during destruction goes from 1 to 2 and back, never to a second
    // delete.
    references_.store(1, std::memory_order_relaxed);
    delete this;
}

const std::shared_ptr<Object*>& Object::Anchor() {
    if (!anchor_) anchor_ = std::make_shared<Object*>(this);
    return anchor_;
}

void ThrowNullReference(const std::type_info& type, bool destroyed) {
    if (destroyed) throw Error(ErrorKind::NullReference, "the {} has been destroyed", ShortName(type));
    throw Error(ErrorKind::NullReference, "{} expected, got none", ShortName(type));
}

}  // namespace zorb
