#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace zorb {

class TypeInfo;
template <class T>
class Ref;
template <class T>
class Type;

/// The root of every class that is shared by reference. Made by `New`, held by `Ref`.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The description of the object's own class. Not known yet inside a constructor.
    const TypeInfo& GetType() const { return *type_; }

    /// A destroyed object equals none, though its memory lives until the last `Ref` goes.
    bool IsDestroyed() const { return destroyed_.load(std::memory_order_relaxed); }

    int ReferenceCount() const { return references_.load(std::memory_order_relaxed); }

    /// How many objects are in memory, on all threads.
    static size_t LiveCount();

protected:
    void MarkDestroyed() { destroyed_.store(true, std::memory_order_relaxed); }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend Ref<T> New(Args&&... args);

    void Retain() { references_.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept;
    const std::shared_ptr<Object*>& Anchor();

    const TypeInfo* type_;
    std::atomic<int> references_ = 1;  ///< `New` owns this one, so a constructor may hand out `this`.
    std::atomic<bool> destroyed_ = false;
    std::shared_ptr<Object*> anchor_;  ///< What weak references look through; made on first need.
};

[[noreturn]] void ThrowNullReference(const std::type_info& type, bool destroyed);

/// Shares an object. A destroyed object counts as none, and using none throws.
/// T may be incomplete wherever the object itself is not touched.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref& other) : object_(other.object_) { Retain(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

    template <std::derived_from<T> U>
    Ref(U* object) : object_(object) {
        Retain();
    }

    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : object_(other.Identity()) {
        Retain();
    }

    ~Ref() {
        if (object_) object_->Release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    explicit operator bool() const { return object_ && !object_->IsDestroyed(); }

    /// Null for none.
    T* Get() const { return *this ? static_cast<T*>(object_) : nullptr; }

    T* operator->() const {
        if (!*this) ThrowNullReference(typeid(T), object_ != nullptr);
        return static_cast<T*>(object_);
    }

    T& operator*() const { return *operator->(); }

    /// The object even when it is destroyed: a key that stays the same for as long as it is held.
    Object* Identity() const { return object_; }

    /// None unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Live());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Live() == (other ? other.Identity() : nullptr);
    }

    bool operator==(const Object* other) const {
        return Live() == (other && !other->IsDestroyed() ? other : nullptr);
    }

private:
    Object* Live() const { return *this ? object_ : nullptr; }

    void Retain() {
        if (object_) object_->Retain();
    }

    Object* object_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Points at an object without keeping it, for links that would close a cycle. Main thread only.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : anchor_(object ? static_cast<Object*>(object)->Anchor() : nullptr) {}
    Weak(const Ref<T>& object) : Weak(object.Get()) {}

    explicit operator bool() const { return anchor_ && *anchor_ && !(*anchor_)->IsDestroyed(); }

    /// None once the object is destroyed or gone.
    Ref<T> Lock() const { return *this ? static_cast<T*>(*anchor_) : nullptr; }

private:
    std::shared_ptr<Object*> anchor_;
};

}  // namespace zorb
