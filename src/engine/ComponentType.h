#pragma once

#include <type_traits>

namespace engine {

class Component;

// Stands for one component class exactly (not its bases): the address of a variable made once per class.
using ComponentTypeKey = const void*;

template <class T>
struct ComponentTypeTag {
    static constexpr char key = 0;
};

template <class T>
constexpr ComponentTypeKey ComponentTypeOf() {
    return &ComponentTypeTag<std::remove_cv_t<T>>::key;
}

// Whether a component of the class `key` is a T, asked of the language once per pair of classes and then
// remembered: a lookup by type walks an object's components, and a failing dynamic_cast walks the whole
// class tree of the component, comparing type names. A handful of classes are asked about any one T; past
// the table's room the answer is simply not remembered.
template <class T>
class IsACache {
  public:
    static bool Check(ComponentTypeKey key, Component& c) {
        for (int i = 0; i < count_; ++i)
            if (entries_[i].key == key) return entries_[i].isA;
        bool isA;
        if constexpr (std::is_base_of_v<T, Component>)
            isA = true;  // every component is one (and the cast of a reference could not be null)
        else
            isA = dynamic_cast<T*>(&c) != nullptr;
        if (count_ < kRoom) entries_[count_++] = {key, isA};
        return isA;
    }

  private:
    struct Entry {
        ComponentTypeKey key;
        bool isA;
    };
    static constexpr int kRoom = 16;
    // Per thread, as scenes in tests may live on other threads; constant-initialised, so reading costs
    // no guard.
    static thread_local inline Entry entries_[kRoom] = {};
    static thread_local inline int count_ = 0;
};

}  // namespace engine
