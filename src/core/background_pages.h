// The web pages the client asks for in the background and never shows: one
// when the game starts, three every 13 minutes of the main window's timer.
// Each address comes from its setting; an empty one asks for nothing.
#pragma once

#include <array>
#include <string>

#include "tarvolis_settings.h"

struct BackgroundPagesState {
  std::string StartPage = settings::StartPage;
  std::array<std::string, 3> TimedPages = {settings::TimedPages[0], settings::TimedPages[1], settings::TimedPages[2]};
  bool operator==(const BackgroundPagesState&) const = default;
};

namespace core {
extern BackgroundPagesState backgroundPages;
// The addresses back to their settings.
void resetBackgroundPages();
// Asks for the start page.
void requestStartPage();
// Asks for the three timed pages.
void requestTimedPages();
}  // namespace core
