// A table of records indexed from 0 whose records are made when first used.
// The game limits may size a table far beyond what a server ever fills (a
// "maxinfo" at the client's caps asks for 65,536 shops of 200 wares each);
// an unused entry costs one pointer instead of a whole record.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace core {

template <typename T>
class RecordTable {
 public:
  size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }

  // Entry n, below size() as for a vector; an entry not used yet is made
  // empty here.
  T& operator[](size_t n) {
    std::unique_ptr<T>& slot = slots_[n];
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }
  // An entry not used yet reads as an empty record and stays unmade.
  const T& operator[](size_t n) const {
    static const T emptyRecord{};
    const std::unique_ptr<T>& slot = slots_[n];
    return slot ? *slot : emptyRecord;
  }

  // n entries, every one empty and none made yet.
  void create(size_t n) {
    slots_.clear();
    slots_.resize(n);
  }
  // n entries, each a copy of value, as a vector's assign.
  void assign(size_t n, const T& value) {
    create(n);
    for (std::unique_ptr<T>& slot : slots_) slot = std::make_unique<T>(value);
  }
  void clear() { slots_.clear(); }

  // How many entries have been made.
  size_t made() const {
    size_t n = 0;
    for (const std::unique_ptr<T>& slot : slots_) n += slot != nullptr;
    return n;
  }

 private:
  std::vector<std::unique_ptr<T>> slots_;
};

}  // namespace core
