#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "mainwindow/mouse_down.h"
#include "mainwindow/mouse_pointer.h"
#include "mainwindow/text_entry.h"

namespace {

// One entry of an order: what it is, its routine and its numbered place (0 in
// an order without numbers).
struct Entry {
  std::string name;
  std::uintptr_t routine;
  int place;
};

struct Order {
  const char* what;
  int last;  // the last numbered place, 0 for an order without numbers
  std::vector<Entry> entries;
};

template <typename Routine>
std::uintptr_t address(Routine* routine) {
  return reinterpret_cast<std::uintptr_t>(routine);
}

Order pointerOrder(const char* what, int last, std::span<const frmHalcyra::PointerStep> steps) {
  Order order{what, last, {}};
  for (const frmHalcyra::PointerStep& s : steps) {
    EXPECT_TRUE(!s.run != !s.move) << what << ": " << s.name << " needs one routine";
    order.entries.push_back({s.name, s.move ? address(s.move) : address(s.run), s.step});
  }
  return order;
}

std::vector<Order> orders() {
  std::vector<Order> all;
  Order press{"press cascade", frmHalcyra::PressCascadeRows, {}};
  for (const frmHalcyra::PressBlock& b : frmHalcyra::pressCascade())
    press.entries.push_back({b.name, address(b.run), b.row});
  all.push_back(press);
  all.push_back(pointerOrder("mouse move", frmHalcyra::MoveSteps, frmHalcyra::moveSteps()));
  all.push_back(pointerOrder("mouse release", frmHalcyra::ReleaseSteps, frmHalcyra::releaseSteps()));
  Order typing{"typing", 0, {}};
  for (const textEntry::TypingStep& s : textEntry::typingOrder())
    typing.entries.push_back({s.name, address(s.type), 0});
  all.push_back(typing);
  Order backspace{"Backspace", 0, {}};
  for (const textEntry::BackspaceStep& s : textEntry::backspaceOrder())
    backspace.entries.push_back({s.name, address(s.backspace), 0});
  all.push_back(backspace);
  return all;
}

// The orders are kept by hand: an entry listed twice would act twice, and two
// entries in one place, or out of their order, would act in the wrong order.
TEST(EventOrders, EveryEntryHasAPlaceANameAndARoutineOfItsOwn) {
  for (const Order& order : orders()) {
    EXPECT_FALSE(order.entries.empty()) << order.what;
    std::set<std::string> names;
    std::set<std::uintptr_t> routines;
    int previous = 0;
    for (const Entry& e : order.entries) {
      EXPECT_TRUE(names.insert(e.name).second) << order.what << ": " << e.name;
      EXPECT_NE(e.routine, 0u) << order.what << ": " << e.name;
      EXPECT_TRUE(routines.insert(e.routine).second) << order.what << ": " << e.name;
      if (order.last == 0) continue;
      EXPECT_GT(e.place, previous) << order.what << ": " << e.name;
      EXPECT_LE(e.place, order.last) << order.what << ": " << e.name;
      previous = e.place;
    }
  }
}

}  // namespace
