// State reset for dispatcher tests, the packets they feed in, and the boxes
// shown and the process ends asked for, through the platform's test doubles.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "game/menu_layout.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "platform/msgbox.h"
#include "platform/process_exit.h"

namespace dispatchtest {

// An inbound packet as HandleData takes it: the seed, the name and the fields.
inline std::string inbound(const std::string& name, const std::vector<std::string>& fields = {}) {
  std::string out = "1234" + name;
  for (const auto& f : fields) out += std::string(1, '\0') + f;
  return out;
}

// A "maxinfo" with the given limits, the rest ordinary.
inline std::vector<std::string> maxInfoFields(int players = 10, int items = 20, int emoticons = 3, int elements = 4,
                                              int partyMembers = 5) {
  return {"  Tarvolis  ",
          std::to_string(players),
          std::to_string(items),
          "30",
          "5",
          "40",
          "45",
          "50",
          "0",
          "0",
          std::to_string(emoticons),
          std::to_string(elements),
          "1",
          "0",
          "0",
          "0",
          "0",
          std::to_string(partyMembers)};
}

// The first n of the fields.
inline std::vector<std::string> take(std::vector<std::string> fields, size_t n) {
  fields.resize(std::min(n, fields.size()));
  return fields;
}

// The name of the menu screen whose flag is set, or "" when none is.
inline std::string shownScreen() {
  for (const auto& screen : game::menuScreens())
    if (*screen.flag) return screen.name;
  return "";
}

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text + "|" + r.caption);
      return static_cast<int>(platform::MbOk);
    });
    platform::setEndProcessHandler([this](int code) { ended.push_back(code); });
  }
  void TearDown() override {
    if (frmHalcyra::exists()) frmHalcyra::destroy();
    platform::setMessageBoxHandler({});
    platform::setEndProcessHandler([](int) {});
    ResetClientState();
  }
  static void maxInfo() { HandleData(inbound("maxinfo", maxInfoFields())); }
  // "text|caption" of every box shown.
  std::vector<std::string> boxes;
  // The code of every process end asked for.
  std::vector<int> ended;
};

}  // namespace dispatchtest
