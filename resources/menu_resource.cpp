#include "resources/menu_resource.h"

#include <algorithm>
#include <array>
#include <optional>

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

constexpr MenuEntry Popup(std::string_view label, std::span<const MenuEntry> entries) {
  return {label, 0, ItemMark::kPlain, entries, {}};
}

constexpr std::array kGeneral{
    ItemWithShortcut("Nuevos datos", 14, "Ctrl+N"),
    ItemWithShortcut("Sobre tremolas...", 11, "F1"),
    ItemWithShortcut("Guardar foto...", 12, "Ctrl+S", ItemMark::kGreyed),
    ItemWithShortcut("Imprimir Tremola", 15, "Ctrl+P"),
    Item("Restaurar", 13),
    ItemWithShortcut("Deshacer", 10, "Ctrl+Z"),
    ItemWithShortcut("Salir", 16, "Ctrl+Q"),
};

constexpr std::array kSurface{
    Item("Opaca", 17, kChecked),
    Item("Transparente", 18),
    Item("Poner andamio", 19),
};

constexpr std::array kLines{
    Item("Encima", 20, kChecked),
    Item("Debajo", 21),
};

constexpr std::array kDepth{
    Item("1", 31, kChecked),
    Item("2", 32),
    Item("3", 33),
    Item("4", 34),
};

constexpr std::array kOptions{
    Item("Líneas &Asintóticas", 22),
    Item("Lineas de &Curvatura", 23),
    Item("&Geodésica", 24),
    Item("&Líneas Coordenadas", 25),
    Item("Cur&vaturas", 26),
    Popup("Profundidad ->", kDepth),
};

constexpr std::array kMeshLines{
    Item("1", 41),  Item("2", 42),  Item("3", 43),  Item("4", 44),
    Item("6", 45),  Item("8", 46),  Item("10", 47, kChecked), Item("12", 48),
    Item("15", 49), Item("20", 50), Item("30", 51), Item("50", 52),
};

constexpr std::array kMesh{
    Item("Pintar &Malla", 35),
    Popup("Nº de líneas ->", kMeshLines),
};

constexpr std::array kMenuBar{
    Popup("&General", kGeneral),
    Popup("&Superficie", kSurface),
    Popup("&Líneas", kLines),
    Popup("&Opciones", kOptions),
    Popup("&Malla", kMesh),
};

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

std::string MenuItemText(std::int16_t id) {
  std::string text(FindLabel(kMenuBar, id).value_or(""));
  std::erase(text, '&');
  return text;
}

}  // namespace tremolas
