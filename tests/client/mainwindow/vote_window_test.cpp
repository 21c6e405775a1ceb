// The vote window with a fake browser: the cover over pages that should not
// be seen, the votes recognised by their landing pages, the labels, and the
// one "hotscript6" once all four are in; and the HUD's vote button that
// shows it.
#include "mainwindow/vote_window.h"

#include <gtest/gtest.h>

#include "mainwindow/press_fixtures.h"  // tests/mainwindow

namespace {

using menutest::Strings;
using pointertest::RequestPresses;

// Shows whatever address the test puts in; remembers the navigations and scrolls.
class FakeBrowser : public vote::VoteBrowser {
 public:
  explicit FakeBrowser(QWidget* parent) : view(new QWidget(parent)) {}
  QWidget* widget() override { return view; }
  void navigate(const std::string& a) override {
    navigations.push_back(a);
    current = a;
  }
  std::string address() const override { return current; }
  bool busy() const override { return loading; }
  void scrollDocumentTo(int y) override { scrolls.push_back({current, y}); }

  QWidget* view;
  std::string current;
  bool loading = false;
  std::vector<std::string> navigations;
  std::vector<std::pair<std::string, int>> scrolls;
};

class VoteWindow : public pointertest::InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    vote::browserFactory() = [this](QWidget* parent) {
      auto b = std::make_unique<FakeBrowser>(parent);
      fake = b.get();
      return b;
    };
    connect();
    vote::Show();
    ASSERT_NE(fake, nullptr);
  }
  void TearDown() override {
    vote::ClearVoteWindow();
    vote::browserFactory() = {};
    InGame::TearDown();
  }
  // The browser reaches an address and the timer looks at it.
  void reach(const std::string& address, bool loading = false) {
    fake->current = address;
    fake->loading = loading;
    vote::form().Timer1glosowanie_Timer();
  }
  static const vote::VoteAddresses& a() { return vote::voteAddresses(); }
  std::vector<bool> labels() {
    std::vector<bool> out;
    for (int k = 1; k <= 4; ++k) out.push_back(vote::form().confirmationShown(k));
    return out;
  }
  FakeBrowser* fake = nullptr;
};

TEST_F(VoteWindow, AButtonLeadsTheBrowserToItsEntryPageAndShowsIt) {
  EXPECT_FALSE(vote::form().browserShown());
  vote::form().voteButton(3);
  EXPECT_EQ(fake->navigations, Strings{a().entry[2]});
  EXPECT_TRUE(vote::form().browserShown());
}

TEST_F(VoteWindow, TheCoverHidesEveryPageButTheEntryAndVotePages) {
  const struct {
    std::string address;
    bool covered;
  } rows[] = {{a().entry[0], false},
              {a().entry[3], false},
              {a().votePage3, false},
              {a().votePage4, false},
              {a().landing[0], true},
              {"https://inne.example/", true},
              {"", true},
              // Exact and case-sensitive: a changed letter is another page.
              {a().entry[0] + "?", true}};
  for (const auto& r : rows) {
    reach(r.address);
    EXPECT_EQ(vote::form().coverShown(), r.covered) << r.address;
  }
}

TEST_F(VoteWindow, LandingPagesRecordTheirVotesAndVoteTwoWaitsForTheLoadToShowItsLabel) {
  reach(a().landing[0]);
  EXPECT_EQ(glosowanie1, 1);
  EXPECT_EQ(fake->scrolls.back(), std::pair(a().landing[0], 50000));
  reach(a().landing[1], true);
  EXPECT_EQ(glosowanie3, 1);  // vote 2
  EXPECT_EQ(labels(), (std::vector<bool>{true, false, false, false}));
  reach(a().landing[1], false);
  EXPECT_EQ(labels(), (std::vector<bool>{true, true, false, false}));
  reach(a().votePage3);
  EXPECT_EQ(fake->scrolls.back(), std::pair(a().votePage3, 50000));
  EXPECT_EQ(glosowanie2, 0);
  reach(a().landing[2]);
  EXPECT_EQ(glosowanie2, 1);  // vote 3
  EXPECT_EQ(labels(), (std::vector<bool>{true, true, true, false}));
  EXPECT_TRUE(sent().empty());
}

TEST_F(VoteWindow, AllFourInAnyOrderAndOverSeveralOpeningsSendOneReward) {
  reach(a().landing[3]);
  reach(a().landing[1]);
  vote::form().hide();
  vote::Show();  // hiding keeps what was recognised
  reach(a().landing[2]);
  EXPECT_TRUE(sent().empty());
  reach(a().landing[0]);
  EXPECT_EQ(sent(), Strings{"hotscript6|"});
  EXPECT_EQ(std::tuple(glosowanie1, glosowanie2, glosowanie3, glosowanie4), std::tuple(0, 0, 0, 0));
  EXPECT_EQ(labels(), std::vector<bool>(4, false));
  EXPECT_EQ(fake->navigations.back(), "");
  EXPECT_FALSE(vote::form().browserShown());
  EXPECT_FALSE(vote::form().isVisible());
  // The next tick starts again from nothing: the empty page counts no vote.
  vote::form().Timer1glosowanie_Timer();
  EXPECT_TRUE(sent().empty());
}

TEST_F(VoteWindow, ARecognisedVoteStaysUntilItsLandingPageIsSeenAgain) {
  reach(a().landing[3]);
  vote::form().voteButton(4);
  EXPECT_EQ(fake->navigations.back(), a().entry[3]);
  EXPECT_EQ(glosowanie4, 1);
  reach(a().entry[3]);
  EXPECT_EQ(std::tuple(glosowanie1, glosowanie2, glosowanie3, glosowanie4), std::tuple(0, 0, 0, 1));
}

TEST_F(RequestPresses, TheVoteButtonShowsTheVoteWindow) {
  at(701, 656);  // on the bound: outside
  EXPECT_FALSE(vote::form().isVisible());
  at(730, 656);
  EXPECT_TRUE(vote::form().isVisible());
}

}  // namespace
