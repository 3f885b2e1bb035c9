#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tremolas {

// How an item stands before the program first sets the menu.
enum class ItemMark : std::uint8_t { kPlain, kChecked, kGreyed };

// One entry of the main menu: an item with its command id, or a pop-up
// (id 0) holding entries. "&" marks the mnemonic letter of a label.
struct MenuEntry {
  std::string_view label;
  std::int16_t id = 0;
  ItemMark mark = ItemMark::kPlain;
  std::span<const MenuEntry> entries;
  std::string_view shortcut;  // a key sequence such as "Ctrl+Z", or none
  // "Ejemplos ->": a pop-up whose items the program gives when it starts
  // (MenuDisplay::ShowExamples).
  bool examples = false;

  [[nodiscard]] bool IsPopup() const { return id == 0; }
};

// The main window's menu bar "TREMOLAS": its pop-ups in order.
[[nodiscard]] std::span<const MenuEntry> MainMenu();

// The label of the item `id` as the user reads it, without the mnemonic
// mark; empty for an id that names no item.
[[nodiscard]] std::string MenuItemText(std::int16_t id);

// The label of the menu of the bar that holds the item `id` ("Líneas" for
// "Debajo"), without the mnemonic mark; empty for an id that names no item.
[[nodiscard]] std::string MenuTextOfItem(std::int16_t id);

// The ids of every item of the main menu, in the menu's order.
[[nodiscard]] std::vector<std::int16_t> MenuItemIds();

}  // namespace tremolas
