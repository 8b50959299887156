#pragma once
// Weak handles between objects. A Ref empties itself when its target is removed, so no code
// can reach a destroyed object through one: test it (or call get()) before use.
#include <memory>

#include "Engine/Core/Assert.h"

namespace engine {

// Shared by everything that can be removed; its expiry is what empties the handles.
struct LifeToken {};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { *this = target; }
    Ref(T& target) { *this = &target; }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.ptr_), token_(other.token_) {}

    Ref& operator=(T* target) {
        ptr_ = target;
        token_ = target ? lifeTokenOf(*target) : std::weak_ptr<LifeToken>{};
        return *this;
    }

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const {
        T* p = get();
        ENGINE_ASSERT(p, "dereferencing an empty Ref: test it, or call get(), first");
        return p;
    }
    T& operator*() const {
        T* p = get();
        ENGINE_ASSERT(p, "dereferencing an empty Ref: test it, or call get(), first");
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = nullptr; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> token_;
};

} // namespace engine
