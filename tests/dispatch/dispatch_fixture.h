// State reset for dispatcher tests, the packets they feed in and a record of
// every seam call and message box in one list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "dispatch/game_limits.h"
#include "dispatch/modHandleData.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "mainwindow/frmHalcyra.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/seam_log.h"
#include "platform/text.h"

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

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetGameState();
    dispatch::resetGameLimits();
    ClearMenuLayout();
    game::resetMenuRequests();
    platform::clearSeamCalls();
    resetStartupSeams();
    startupSeams().ShowLoadingWindow = [] { platform::noteSeamCall("ShowLoadingWindow"); };
    startupSeams().HideLoadingWindow = [] { platform::noteSeamCall("HideLoadingWindow"); };
    platform::setMessageBoxHandler([](const platform::MessageBoxRequest& r) {
      platform::noteSeamCall("MessageBox:" + r.text + "|" + r.caption);
      return static_cast<int>(platform::MbOk);
    });
  }
  void TearDown() override {
    if (frmHalcyra::exists()) frmHalcyra::destroy();
    platform::setMessageBoxHandler({});
    resetStartupSeams();
  }
  static std::vector<std::string> calls() { return platform::seamCalls(); }
  static void maxInfo() {
    HandleData(inbound("maxinfo", maxInfoFields()));
    platform::clearSeamCalls();
  }
};

}  // namespace dispatchtest
