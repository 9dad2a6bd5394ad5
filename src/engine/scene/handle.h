// Weak handles: they test false from the moment their object is destroyed.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace zv {

// The base of whatever is held through a Handle. Main thread only.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *m_Tie = {}; }

 protected:
  // Turns every handle false. The memory stays until the owner frees it at the end of the frame.
  void Retire() { m_Tie->alive = false; }

 private:
  template <class T>
  friend class Handle;

  struct Tie {
    Tracked* object = nullptr;
    bool alive = false;
  };

  std::shared_ptr<Tie> m_Tie = std::make_shared<Tie>(Tie{this, true});
};

[[noreturn]] void ThrowGone(const std::type_info& handleType);

template <class T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(T* object) : m_Tie(object ? object->m_Tie : nullptr) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(const Handle<Derived>& other)
      : m_Tie(other.m_Tie) {}

  explicit operator bool() const { return m_Tie && m_Tie->alive; }

  // Null once destroyed.
  T* Get() const { return *this ? static_cast<T*>(m_Tie->object) : nullptr; }

  // Still usable in the frame of the destruction, so a handler that closes its own screen can finish. Later it throws.
  T* operator->() const {
    if (!m_Tie || !m_Tie->object) ThrowGone(typeid(Handle));
    return static_cast<T*>(m_Tie->object);
  }
  T& operator*() const { return *operator->(); }

  // A component's node; an empty one once the component is gone.
  auto Owner() const { return *this ? Get()->Owner() : decltype(Get()->Owner()){}; }

  bool operator==(const Handle&) const = default;

 private:
  template <class Other>
  friend class Handle;

  std::shared_ptr<Tracked::Tie> m_Tie;
};

}  // namespace zv
