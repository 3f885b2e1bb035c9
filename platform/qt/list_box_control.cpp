/*
 * Fills a list with a dialog's entries and turns row changes and double-clicks into notifications;
 * the selection is read back as an index into the entries last given.
 */
#include "platform/qt/list_box_control.h"

#include <QSignalBlocker>

#include "platform/qt/qt_text.h"

namespace tremolas {

ListBoxControl::ListBoxControl(QWidget* parent, std::function<void(ControlNotification)> notify)
    : QListWidget(parent), notify_(std::move(notify)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means that no item is current, which is no selection to tell.
    if (row >= 0) notify_(ControlNotification::kSelected);
  });
  connect(
      this, &QListWidget::itemDoubleClicked, this, [this] { notify_(ControlNotification::kDoubleClicked); },
      Qt::QueuedConnection);
}

void ListBoxControl::SetItems(std::span<const ListEntry> items) {
  // Blocks this list's signals until the return, so it covers the final setCurrentRow too.
  const QSignalBlocker quiet(this);
  clear();
  for (const ListEntry& item : items) {
    // Constructing an item with the list as parent appends it, and clear() deletes it later.
    auto* entry = new QListWidgetItem(ToQString(item.shown), this);
    if (!item.spoken.empty()) entry->setData(Qt::AccessibleTextRole, ToQString(item.spoken));
  }
  setCurrentRow(-1);
}

std::optional<std::size_t> ListBoxControl::Selected() const {
  const int row = currentRow();
  if (row < 0) return std::nullopt;
  return static_cast<std::size_t>(row);
}

}  // namespace tremolas
