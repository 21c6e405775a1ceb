// What the staff panels (the administration and guard panels) share.
#pragma once

#include <QCloseEvent>

namespace quest {

// A panel closed by its box: hidden and destroyed later with what it held,
// its state forgotten, so that the next opening makes it afresh.
template <typename Holder, typename State>
void destroyOnClose(QCloseEvent* event, Holder& instance, bool& visible, State& state) {
  event->ignore();
  auto* w = instance.release();
  if (!w) return;
  visible = false;
  state = {};
  w->hide();
  w->deleteLater();
}

}  // namespace quest
