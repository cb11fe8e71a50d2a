#pragma once

#include <type_traits>
#include <utility>

namespace engine {

class Component;

// What a changed setting asks of the next frame.
enum class ChangeKind {
    Draw,    // the picture on screen changes
    Layout,  // the layout of its object's children changes too
};

// Tells the owner's scene that a setting of the component changed (defined in Object.cpp).
void NotifyComponentChanged(Component& owner, ChangeKind kind);

// A setting of a component that the screen shows. It reads as its value; assigning a different value
// tells the scene, so frames that change nothing are not drawn. Assign whole values: a write to a part
// (`color.a = 0`) goes around it.
template <class T, ChangeKind Kind = ChangeKind::Draw, bool = std::is_class_v<T>>
class Watched {
  public:
    explicit Watched(Component* owner, T value = T{}) : value_(std::move(value)), owner_(owner) {}
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(T value) {
        if (value == value_) return *this;
        value_ = std::move(value);
        NotifyComponentChanged(*owner_, Kind);
        return *this;
    }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

  private:
    T value_;
    Component* owner_;
};

// Class values (texts, colours, sizes) derive from the value, so their members read as before; the
// members that would change the value in place are taken away.
template <class T, ChangeKind Kind>
class Watched<T, Kind, true> : public T {
  public:
    explicit Watched(Component* owner, T value = T{}) : T(std::move(value)), owner_(owner) {}
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched& other) { return *this = other.get(); }
    Watched& operator=(const T& value) {
        if (value == get()) return *this;
        T::operator=(value);
        NotifyComponentChanged(*owner_, Kind);
        return *this;
    }
    Watched& operator=(T&& value) {
        if (value == get()) return *this;
        T::operator=(std::move(value));
        NotifyComponentChanged(*owner_, Kind);
        return *this;
    }
    template <class U>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, T> &&
             !std::is_same_v<std::decay_t<U>, Watched>) Watched&
    operator=(U&& value) {
        return *this = T(std::forward<U>(value));
    }

    const T& get() const { return *this; }

    // Read-only access for containers such as strings.
    template <class I>
    decltype(auto) operator[](I i) const requires requires(const T& t) {
        t[i];
    }
    { return get()[i]; }
    auto begin() const requires requires(const T& t) { t.begin(); }
    { return get().begin(); }
    auto end() const requires requires(const T& t) { t.end(); }
    { return get().end(); }
    template <class I>
    decltype(auto) at(I i) const requires requires(const T& t) {
        t.at(i);
    }
    { return get().at(i); }
    decltype(auto) front() const requires requires(const T& t) { t.front(); }
    { return get().front(); }
    decltype(auto) back() const requires requires(const T& t) { t.back(); }
    { return get().back(); }
    auto data() const requires requires(const T& t) { t.data(); }
    { return get().data(); }
    template <class... A>
    void append(A&&...) = delete;
    template <class... A>
    void assign(A&&...) = delete;
    template <class... A>
    void insert(A&&...) = delete;
    template <class... A>
    void erase(A&&...) = delete;
    template <class... A>
    void replace(A&&...) = delete;
    template <class... A>
    void resize(A&&...) = delete;
    template <class... A>
    void push_back(A&&...) = delete;
    template <class... A>
    void pop_back(A&&...) = delete;
    template <class... A>
    void clear(A&&...) = delete;
    template <class... A>
    void swap(A&&...) = delete;
    template <class A>
    void operator+=(A&&) = delete;

  private:
    Component* owner_;
};

}  // namespace engine
