#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

// Base of everything that lives in a world and can be destroyed: scene objects and components.
// Holders keep a Ref, which reads as none once the object is gone.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const bool> LifeToken() const {
        // Made on first request: most scene objects are never held by anyone, and sparing them
        // the block keeps the objects of a big scene closer together.
        if (!life) life = std::make_shared<const bool>(true);
        return life;
    }

private:
    mutable std::shared_ptr<const bool> life;
};

// A checked handle: compares equal to none (nullptr) after its object was destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr(p), life(p ? static_cast<const Object*>(p)->LifeToken() : std::weak_ptr<const bool>{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    void Reset() {
        ptr = nullptr;
        life.reset();
    }

private:
    T* ptr = nullptr;
    std::weak_ptr<const bool> life;
};

template <class T>
Ref<T> MakeRef(T* p) {
    return Ref<T>(p);
}

// Dynamic cast through a handle; none when the object is gone or of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

}  // namespace Engine
