// The quest administrator in the sample world: the administration panel's
// player list, statistics and own access level, the map report, and the
// review of the waiting quests, their keys arriving while the editor waits.
#include <gtest/gtest.h>

#include <chrono>

#include <tarvolis_settings.h>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "net/staff_packets.h"
#include "platform/codepage.h"
#include "quest/frmAdmin.h"
#include "quest/frmMapReport.h"
#include "quest/frmPanelPomocnika.h"
#include "quest/frmQuestEdytor.h"
#include "quest/quest_file.h"
#include "tools/staff_world_fixture.h"  // tests/tools

namespace {

using Strings = std::vector<std::string>;

std::string wire(const Strings& parts) {
  std::string out;
  for (size_t k = 0; k < parts.size(); ++k) out += (k ? std::string(1, '\0') : std::string()) + parts[k];
  return out;
}

class QuestDeskInTheSampleWorld : public testsupport::StaffWorldFixture {
 protected:
  // What the server got since the last call, as the wire text without the end marker.
  Strings sent() {
    testserver::TestServer::pump(30);
    Strings out;
    for (const auto& p : server.received()) {
      Strings parts = {p.name};
      parts.insert(parts.end(), p.fields.begin(), p.fields.end());
      out.push_back(wire(parts));
    }
    server.clearReceived();
    return out;
  }
  static Strings named(const Strings& packets, const std::string& name) {
    Strings out;
    for (const auto& p : packets)
      if (p.rfind(name + '\0', 0) == 0) out.push_back(p);
    return out;
  }
};

TEST_F(QuestDeskInTheSampleWorld, TheAdministrationPanelListsThePlayersAndRaisesTheOwnLevel) {
  ASSERT_TRUE(enterAs(settings::SampleStaffAccount));
  frmAdmin::Show();
  frmAdmin::Window& p = frmAdmin::form();
  ASSERT_TRUE(waitFor([&p] { return p.List2->count() > 0; }));
  EXPECT_EQ(p.List2->item(0)->text(), "Wojmir");
  p.txtPlayerName->setText("Wojmir");
  p.Command2->click();
  ASSERT_TRUE(waitFor([&p] { return p.Text[0]->text() == "105"; }));
  EXPECT_EQ(p.Text[6]->text(), "25");
  p.txtValue->setText("5");
  p.btnSetAccess->click();
  ASSERT_TRUE(waitFor([] { return GetPlayerAccess(LocalPlayerIndex) == 5; }));

  SendMapReport();
  ASSERT_TRUE(waitFor([] { return frmMapReport::loaded() && frmMapReport::form().isVisible(); }));
  EXPECT_EQ(frmMapReport::form().lstIndex->count(), 45);
}

TEST_F(QuestDeskInTheSampleWorld, TheWaitingQuestsAreDownloadedAcceptedAndRejected) {
  ASSERT_TRUE(enterAs(settings::SampleStaffAccount));
  SendSetAccess("Wojmir", 5);
  ASSERT_TRUE(waitFor([] { return GetPlayerAccess(LocalPlayerIndex) == 5; }));
  frmAdmin::Show();
  frmAdmin::form().Command1->click();  // "Edytor Questów"
  frmQuestEdytor::Window& e = frmQuestEdytor::form();
  ASSERT_TRUE(e.isVisible());
  ASSERT_FALSE(e.Frame8->isHidden());
  // The list has come, once: the closed guard panel keeps its copy without being made.
  ASSERT_TRUE(waitFor([] { return frmAdmin::form().List2->count() > 0; }));
  EXPECT_FALSE(frmPanelPomocnika::loaded());
  EXPECT_EQ(frmPanelPomocnika::state.List2, frmAdmin::state.List2);
  sent();

  frmQuestEdytor::Command2_Click();
  ASSERT_TRUE(waitFor([&e] { return e.List1->count() == 2; }));
  EXPECT_EQ(e.List1->item(0)->text(), "Ola");
  EXPECT_EQ(sent(), Strings{wire({"wyslijoczekujace", "0", "0", "0", "", ""})});

  // The quest's keys come while the editor waits; the controls show them after the wait.
  e.List1->setCurrentRow(0);
  const auto asked = std::chrono::steady_clock::now();
  frmQuestEdytor::Command3_Click(2);
  ASSERT_TRUE(waitFor([] { return quest::readText("Autor") == "Ola"; }));
  // On a loaded machine the keys may come after the second's wait has ended.
  if (std::chrono::steady_clock::now() - asked < std::chrono::milliseconds(1000))
    EXPECT_EQ(e.Label21->text(), "Login");
  ASSERT_TRUE(waitFor([&e] { return e.Label21->text() == "Ola"; }));
  EXPECT_EQ(e.Label20->text(), "Ola");
  EXPECT_EQ(e.Text1->text(), QString::fromUtf8("Zaginiony pierścień"));
  EXPECT_EQ(e.Combo2_0->currentIndex(), 2);
  EXPECT_EQ(e.Text13->text(), QString::fromUtf8("Witaj, wędrowcze! Zgubiłam pierścień w lesie."));
  EXPECT_EQ(sent(), Strings{wire({"zaakceptujodrzuc", "2", "", "Ola"})});

  // Accepting: the upload under the author's login, the decision, the list without her.
  e.Combo7->setCurrentIndex(0);
  frmQuestEdytor::Command3_Click(0);
  ASSERT_TRUE(waitFor([&e] { return e.List1->count() == 1; }));
  const Strings accepted = sent();
  const Strings upload = named(accepted, "wyslijzadanie");
  ASSERT_EQ(upload.size(), 22u);
  EXPECT_EQ(upload[0], wire({"wyslijzadanie", "Nazwa", platform::cp("Zaginiony pierścień"), "0", "Ola"}));
  EXPECT_EQ(upload.back(), wire({"wyslijzadanie", "Etap2_Akcja1_Dialog2", "4", "0", "Ola"}));
  EXPECT_EQ(named(accepted, "zaakceptujodrzuc"),
            Strings{wire({"zaakceptujodrzuc", "1", platform::cp("Niepoprawna składnia zadania."), "Ola"})});
  EXPECT_EQ(accepted.back(), wire({"wyslijoczekujace", "0", "0", "0", "", ""}));
  EXPECT_EQ(e.List1->item(0)->text(), "Bartek");

  // Rejecting the other.
  e.List1->setCurrentRow(0);
  frmQuestEdytor::Command3_Click(2);
  ASSERT_TRUE(waitFor([&e] { return e.Label21->text() == "Bartek"; }));
  sent();
  e.Combo7->setCurrentIndex(4);
  frmQuestEdytor::Command3_Click(1);
  ASSERT_TRUE(waitFor([&e] { return e.Label21->text() == "Login"; }));
  testserver::TestServer::pump(200);
  EXPECT_EQ(e.List1->count(), 0);
  EXPECT_EQ(sent(), (Strings{wire({"zaakceptujodrzuc", "0", platform::cp("Zadanie jest zbyt łatwe."), "Bartek"}),
                             wire({"wyslijoczekujace", "0", "0", "0", "", ""})}));

  // The accepted quest is now one of Atina's.
  e.Combo6->setCurrentIndex(1);
  e.Text2->setText("134");
  frmQuestEdytor::Command2_Click();
  ASSERT_TRUE(waitFor([&e] { return e.List1->count() == 1; }));
  EXPECT_EQ(e.List1->item(0)->text(), "Zadanie_134_1");
  e.List1->setCurrentRow(0);
  frmQuestEdytor::Command3_Click(2);
  ASSERT_TRUE(waitFor([&e] { return e.Label21->text() == "Zadanie_134_1"; }));
  EXPECT_EQ(e.Label20->text(), "Ola");
}

}  // namespace
