#pragma once

#include <QListWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/dialog_logic.h"

namespace tremolas {

// A list box of a dialog: the entries its logic gives, one selected at most.
// The user's clicks and double-clicks reach `notify`; filling the list does
// not. A double-click is told once Qt has finished with the click, so that
// the logic may fill the list anew.
class ListBoxControl final : public QListWidget {
 public:
  ListBoxControl(QWidget* parent, std::function<void(ControlNotification)> notify);

  void SetItems(std::span<const ListEntry> items);
  [[nodiscard]] std::optional<std::size_t> Selected() const;

 private:
  std::function<void(ControlNotification)> notify_;
};

}  // namespace tremolas
