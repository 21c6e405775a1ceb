#include "core/background_pages.h"

#include "platform/page_request.h"

namespace core {

BackgroundPagesState backgroundPages;

void resetBackgroundPages() { backgroundPages = {}; }

void requestStartPage() { platform::requestPage(backgroundPages.StartPage); }

void requestTimedPages() {
  for (const std::string& page : backgroundPages.TimedPages) platform::requestPage(page);
}

}  // namespace core
