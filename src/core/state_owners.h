// The client's state as data: each folder lists the owners of its state in
// one table (its state_owners.cpp), whose clears the client's reset runs in
// order and whose freshness the reset's test reads after a played road.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

namespace core {

struct StateOwner {
  // The state object as declared, with its namespace ("gui::bankWindow"); a
  // name with a space describes an owner that is no declared object (a form,
  // the frame driver, a file's own variable).
  std::string_view name;
  // Back to program start; null where another entry's clear does it (`note`
  // names it) or where the reset keeps the owner (`note` says why).
  void (*clear)();
  // True when the owner is as at program start; null where it cannot be
  // compared (`note` says how its clear is seen instead).
  bool (*isFresh)();
  std::string_view note = {};
};

template <auto& Object>
void assignFresh() {
  Object = {};
}

// The state an entry names: the object itself, or what its read-only view
// gives (a routine returning a const reference, where only the owner's file
// holds the object).
template <auto& Object>
const auto& stateOf() {
  if constexpr (std::is_invocable_v<decltype(Object)>)
    return Object();
  else
    return Object;
}

template <auto& Object>
bool equalsFresh() {
  static const std::remove_cvref_t<decltype(stateOf<Object>())> fresh{};
  return stateOf<Object>() == fresh;
}

// The usual entry: plain data, cleared by assigning a fresh object.
template <auto& Object>
constexpr StateOwner plainState(std::string_view name) {
  return {name, &assignFresh<Object>, &equalsFresh<Object>};
}

// Plain data with a clear routine of its own (one that does more, or clears
// more than this object); the object or its read-only view.
template <auto& Object>
constexpr StateOwner clearedBy(std::string_view name, void (*clear)()) {
  return {name, clear, &equalsFresh<Object>};
}

// Plain data that another entry's clear (named in `by`) clears with its own.
template <auto& Object>
constexpr StateOwner clearedWith(std::string_view name, std::string_view by) {
  return {name, nullptr, &equalsFresh<Object>, by};
}

// A form made on first use is as at program start while it is not made.
template <bool (*Loaded)()>
bool unloaded() {
  return !Loaded();
}
// Plain data with a form made on first use, both cleared by the form's Unload.
template <auto& Object, bool (*Loaded)()>
constexpr StateOwner formState(std::string_view name, void (*unload)()) {
  return {name, unload, [] { return equalsFresh<Object>() && !Loaded(); }};
}

// Runs the entries' clears in their order.
void clearEach(std::span<const StateOwner> owners);

// Core's owners, and their clear.
std::span<const StateOwner> stateOwners();
void clearOwners();

}  // namespace core
