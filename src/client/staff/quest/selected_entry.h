// "The selected entry" of a list is what its selection holds: Qt's current
// row may stand on an entry that nothing selected (a list reached by Tab).
#pragma once

#include <QListWidget>

namespace quest {

// The selected entry's position, -1 when nothing is selected.
inline int selectedRow(const QListWidget& list) {
  const QList<QListWidgetItem*> items = list.selectedItems();
  return items.isEmpty() ? -1 : list.row(items.front());
}

}  // namespace quest
