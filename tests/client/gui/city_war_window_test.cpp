// The city-war window: its text wrapped in its box, the news the city war's
// start and end show with the victory music, and "Gotowe", which closes it.
#include "gui/city_war_window.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/modConfig.h"
#include "core/modSound.h"
#include "dispatch/packet_fixtures.h"   // tests/dispatch
#include "gui/drawing_fixture.h"        // tests/gui
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "platform/sound_device.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"

namespace {

using dispatchtest::ServerDialogs;
using pointertest::RequestPresses;
using render::DrawnText;
using windowtest::WindowDrawing;

// The first draw, before any text is shown, must leave no quads.
TEST_F(WindowDrawing, TheCityWarTextIsWrappedInItsBox) {
  draw(&DrawCityWarWindow);
  EXPECT_TRUE(quads.empty());
  gui::showCityWarWindow("pierwszy");
  // The second call replaces the first text. Its 600 letters without a space are followed by one
  // ordinary word, and the whole is still recorded as a single text.
  gui::showCityWarWindow(std::string(600, 'a') + " koniec");
  draw(&DrawCityWarWindow);
  // The pointer leads into the recorded texts, so it is used before anything is drawn again.
  const DrawnText* t = textOf(std::string(600, 'a') + " koniec");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->format, 16);
  EXPECT_EQ(std::pair(t->right - t->left, t->left), std::pair(380, GuiX + 210));
  // Cut at the box's bottom; the window's other texts are not.
  EXPECT_TRUE(t->clipBottom);
  // With the fixture's GuiY of 94 this is 94 + 235 + 150 = 479.
  EXPECT_EQ(t->bottom, GuiY + 235 + 150);
  EXPECT_FALSE(textOf("Gotowe")->clipBottom);
  EXPECT_FALSE(hasText("pierwszy"));
  EXPECT_TRUE(hasText("Wojna Miast"));
  EXPECT_TRUE(hasText("Gotowe"));
}

// Each row sends one packet and checks the window, its text and the music together: all three
// follow from whether the row has news.
TEST_F(ServerDialogs, TheCityWarsStartAndEndShowTheirNewsWithTheVictoryMusic) {
  testsupport::TempProgramFolder folder;
  platform::RecordingSoundDevice* device = nullptr;
  // Sets device through the reference. The pointer is checked next because musicPlays and the loop
  // below use it.
  testsupport::startRecordingSound(device, folder, {"VictoryMusic.wav"});
  ASSERT_NE(device, nullptr);
  const auto musicPlays = [&device] {
    // Looks through buffers 0 to 7, so the test does not depend on which of them the music was
    // given.
    for (int b = 0; b <= 7; ++b)
      if (device->sounding(b) == "VictoryMusic.wav") return true;
    return false;
  };
  // Compared letter for letter, including the two spaces before "miastami".
  const char* begun =
      "W tej chwili trwa wojna pomiędzy  miastami Vovurize i Endurion. Wojna przybrała tak ogromne skutki, że nawet "
      "wszystkie bestie pochowały się by w niej nie uczestniczyć. W każdym mieście pojawiły się ochronne kryształy, "
      "które zapobiegają jego upadkowi. Twoim najważniejszym celem w tym momencie jest wsparcie swojego narodu i "
      "zniszczenie kryształów znajdujących się w mieście przeciwnika. Nie zwlekaj, gdyż wróg także jest teraz w "
      "natarciu!";
  const char* endurion =
      "Tę wojnę miast wygrało Endurion. Jego mieszkańcy otrzymują bonus do doświadczenia +10%, który będzie aktywny "
      "aż do następnej wojny.";
  const char* vovurize =
      "Tę wojnę miast wygrał Vovurize. Jego mieszkańcy otrzymują bonus do doświadczenia +10%, który będzie aktywny "
      "aż do następnej wojny.";
  // The bonus decides only in the pair of rows with state 0: with bonus 0 the war's start is
  // shown, with 1 nothing is. An unknown number or a state that is no number shows nothing either.
  const struct {
    const char *state, *bonus;
    const char* news;  // none: the window stays closed, and no music
  } rows[] = {{"0", "0", begun},    {"0", "1", nullptr}, {"1", "1", endurion},
              {"2", "0", vovurize}, {"3", "0", nullptr}, {"x", "0", nullptr}};
  for (const auto& r : rows) {
    // Without this a row that expects no news would still find the window and text of the row
    // before.
    ClearCityWarWindow();
    // The music of an earlier row could still be sounding: after row "0", "0" it would make row
    // "0", "1" fail.
    for (int b = 0; b <= 7; ++b) device->stop(b);
    arrive("wojnamiast", {r.state, r.bonus});
    EXPECT_EQ(CityWarWindow, r.news != nullptr) << r.state << r.bonus;
    // The window keeps its text in the client's code page, so the literal is converted before it
    // is compared.
    EXPECT_EQ(CityWarText, r.news ? platform::cp(r.news) : "") << r.state << r.bonus;
    EXPECT_EQ(musicPlays(), r.news != nullptr) << r.state << r.bonus;
  }
  // The sound is reset while the temporary folder still exists, and then the factory is removed so
  // that later tests do not get the recording device.
  core::resetSound();
  platform::setSoundDeviceFactory(nullptr);
}

TEST_F(RequestPresses, GotoweClosesTheCityWarWindowWithoutSending) {
  gui::showCityWarWindow("Wojna!");
  at(320, 390);  // on the left bound: outside
  EXPECT_TRUE(CityWarWindow);
  // Same height as the press before, so only the horizontal bound tells the two apart.
  at(400, 390);
  EXPECT_FALSE(CityWarWindow);
  EXPECT_TRUE(sent().empty());
}

}  // namespace
