/*
 * Builds the main menu as a constant tree of MenuEntry and answers questions about it by item id.
 * Small constexpr helpers make the entries, and NumberItems makes the numbered ones from the lists
 * in menu_ids.h. Pop-ups refer to their entries through spans, so the tree is declared from the
 * leaves up to kMenuBar. The lookups walk it depth first and treat id 0 as the sign of a pop-up,
 * so no item may use that id.
 */
#include "resources/menu_resource.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "resources/menu_ids.h"

namespace tremolas {
namespace {

constexpr ItemMark kChecked = ItemMark::kChecked;

constexpr MenuEntry Item(std::string_view label, std::int16_t id, ItemMark mark = ItemMark::kPlain) {
  return {label, id, mark, {}, {}};
}

constexpr MenuEntry ItemWithShortcut(std::string_view label, std::int16_t id, std::string_view shortcut,
                                     ItemMark mark = ItemMark::kPlain) {
  return {label, id, mark, {}, shortcut};
}

// Keeps only a span, so `entries` must belong to an object with static storage.
constexpr MenuEntry Popup(std::string_view label, std::span<const MenuEntry> entries) {
  return {label, 0, ItemMark::kPlain, entries, {}};
}

// Has no entries of its own, so the lookups below find nothing for the gallery's ids, from 60 on.
constexpr MenuEntry ExamplesPopup(std::string_view label) { return {label, 0, ItemMark::kPlain, {}, {}, true}; }

// Saving a photo and undoing start greyed.
constexpr std::array kGeneral{
    ItemWithShortcut("Nuevos datos", menu_id::kNewData, "Ctrl+N"),
    ItemWithShortcut("Superficie paramétrica...", menu_id::kParametricSurface, "Ctrl+Shift+N"),
    ExamplesPopup("Ejemplos ->"),
    Item("Sobre tremolas...", menu_id::kAbout),
    ItemWithShortcut("Ayuda", menu_id::kHelp, "F1"),
    ItemWithShortcut("Guardar foto...", menu_id::kSavePhoto, "Ctrl+S", ItemMark::kGreyed),
    ItemWithShortcut("Imprimir Tremola", menu_id::kPrint, "Ctrl+Shift+P"),
    ItemWithShortcut("Imprimir en...", menu_id::kPrintOn, "Ctrl+P"),
    Item("Restaurar", menu_id::kRestore),
    ItemWithShortcut("Deshacer", menu_id::kUndo, "Ctrl+Z", ItemMark::kGreyed),
    ItemWithShortcut("Salir", menu_id::kExit, "Ctrl+Q"),
};

constexpr std::array kSurface{
    Item("Opaca", menu_id::kOpaque, kChecked),    Item("Transparente", menu_id::kTransparent),
    Item("Ocultas a trazos", menu_id::kDashed),   Item("Poner andamio", menu_id::kScaffold),
    Item("Líneas suaves", menu_id::kSmoothLines),
};

constexpr std::array kLines{
    Item("Encima", menu_id::kLinesAbove, kChecked),
    Item("Debajo", menu_id::kLinesBelow),
    Item("Las dos caras", menu_id::kLinesBothSides),
};

// The label of a number of at most two digits.
struct NumberLabel {
  // For 15 this holds '1', '5' and length 2; for 4 it holds '4' and length 1, with the second
  // character unused.
  std::array<char, 2> digits{};
  std::size_t length = 0;

  // `n` must lie between 0 and 99: from 100 on, the tens would no longer be a digit.
  constexpr explicit NumberLabel(std::int16_t n) {
    if (n >= 10) digits[length++] = static_cast<char>('0' + n / 10);
    digits[length++] = static_cast<char>('0' + n % 10);
  }
  // The view points into this object, which has to outlive it.
  [[nodiscard]] constexpr std::string_view Text() const { return {digits.data(), length}; }
};

// Items labelled with the numbers `values` in order, with ids from `firstId`
// on; the item of `checked` carries the check mark.
template <std::size_t N>
struct NumberItems {
  // Must be declared before `entries`, whose labels are views into it. For the same reason a copy
  // of the whole object would still refer to the original's digits.
  std::array<NumberLabel, N> labels;
  std::array<MenuEntry, N> entries;

  constexpr NumberItems(const std::array<std::int16_t, N>& values, std::int16_t firstId, std::int16_t checked)
      : labels(LabelsOf(values, std::make_index_sequence<N>{})) {
    for (std::size_t i = 0; i < N; ++i) {
      const auto id = static_cast<std::int16_t>(firstId + i);
      // If no value equals `checked`, no item gets the mark.
      entries[i] = Item(labels[i].Text(), id, values[i] == checked ? kChecked : ItemMark::kPlain);
    }
  }

 private:
  // NumberLabel has no default constructor, so the array is built in one step from the expanded
  // indices.
  template <std::size_t... I>
  static constexpr std::array<NumberLabel, N> LabelsOf(const std::array<std::int16_t, N>& values,
                                                       std::index_sequence<I...>) {
    return {NumberLabel(values[I])...};
  }
};

// Takes ids 31 to 34; a fifth depth would collide with kPaintMesh, 35.
constexpr NumberItems kDepth(menu_id::kDepths, menu_id::kFirstDepth, menu_id::kDefaultDepth);

constexpr std::array kOptions{
    Item("Líneas &Asintóticas", menu_id::kAsymptoticLines),
    Item("Lineas de &Curvatura", menu_id::kCurvatureLines),
    Item("&Geodésica", menu_id::kGeodesic),
    Item("&Líneas Coordenadas", menu_id::kCoordinateLines),
    Item("Cur&vaturas", menu_id::kCurvatureReadout, kChecked),
    Popup("Profundidad ->", kDepth.entries),
};

// Twelve counts take ids 41 to 52; the default of 20, at position 9, checks id 50.
constexpr NumberItems kMeshLines(menu_id::kMeshLineCounts, menu_id::kFirstMesh, menu_id::kDefaultMeshLines);

constexpr std::array kMesh{
    Item("Pintar &Malla", menu_id::kPaintMesh),
    Popup("Nº de líneas ->", kMeshLines.entries),
};

constexpr std::array kMenuBar{
    Popup("&General", kGeneral),  Popup("&Superficie", kSurface), Popup("&Líneas", kLines),
    Popup("&Opciones", kOptions), Popup("&Malla", kMesh),
};

// Returns an optional so that callers can tell a missing id from an empty label. A pop-up's own
// label is never a result.
std::optional<std::string_view> FindLabel(std::span<const MenuEntry> entries, std::int16_t id) {
  for (const MenuEntry& entry : entries) {
    if (!entry.IsPopup() && entry.id == id) return entry.label;
    if (entry.IsPopup()) {
      if (const std::optional<std::string_view> label = FindLabel(entry.entries, id)) return label;
    }
  }
  return std::nullopt;
}

}  // namespace

std::span<const MenuEntry> MainMenu() { return kMenuBar; }

std::vector<std::int16_t> MenuItemIds() {
  std::vector<std::int16_t> ids;
  // A lambda can't name itself, so it receives itself as `self` to descend into pop-ups.
  const auto add = [&ids](const auto& self, std::span<const MenuEntry> entries) -> void {
    for (const MenuEntry& entry : entries) {
      if (entry.IsPopup()) {
        self(self, entry.entries);
      } else {
        ids.push_back(entry.id);
      }
    }
  };
  add(add, MainMenu());
  return ids;
}

std::string MenuItemText(std::int16_t id) {
  std::string text(FindLabel(kMenuBar, id).value_or(""));
  std::erase(text, '&');
  return text;
}

std::string MenuTextOfItem(std::int16_t id) {
  // Searches below each menu of the bar, so a nested item gives the bar's menu: id 31 gives
  // "Opciones", not "Profundidad ->".
  const auto menu =
      std::ranges::find_if(kMenuBar, [id](const MenuEntry& m) { return FindLabel(m.entries, id).has_value(); });
  if (menu == kMenuBar.end()) return {};
  std::string text(menu->label);
  std::erase(text, '&');
  return text;
}

}  // namespace tremolas
