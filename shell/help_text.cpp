/*
 * Builds the text of the help window as one string, from fixed Spanish paragraphs and lists
 * generated from the program's own tables. The gallery, the menu, the tool descriptors and the
 * function table supply the lists, so a change there reaches the help without an edit here. The
 * fixed paragraphs and the list of view keys are plain text and have to be kept in step by hand.
 * HelpText sets the order, and the Add helpers append their lines to the string it passes them.
 */
#include "shell/help_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/fixed_point_text.h"
#include "formula/function_names.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/gallery_examples.h"
#include "shell/option_items.h"
#include "shell/tool_descriptor.h"
#include "shell/view_turns.h"

namespace tremolas {
namespace {

// Each of the fixed paragraphs carries its own final newline, because HelpText joins them without
// adding one.
constexpr std::string_view kIntroduction =
    "Tremolas dibuja la superficie z = f(x,y) sobre un rectángulo, vista en perspectiva desde un punto, "
    "con su contorno aparente y su borde y sin las partes ocultas. «Nuevos datos» pide la función, el "
    "rectángulo (centro y lados) y el punto de vista, automático o fijado a mano. En los campos de "
    "números vale la coma decimal (2,5) y el exponente (1e-9).\n";

// The closing colon introduces the gallery list, which HelpText appends straight after this
// paragraph.
constexpr std::string_view kParametric =
    "«Superficie paramétrica...» pide en cambio las tres fórmulas x(u,v), y(u,v), z(u,v) de una superficie, "
    "escritas con u y v, los intervalos de u y de v (cada extremo, un número o una expresión constante como "
    "2*pi o -pi/2) y el punto de vista. Los lados del rectángulo de u y v que se juntan con el opuesto (una "
    "costura, como en el toro) o se reducen a un punto (un polo, como en la esfera) no son borde. «Nuevos "
    "datos» abre el diálogo de la superficie que se ve. «Ejemplos» dibuja al momento una de estas:\n";

constexpr std::string_view kToolOptions =
    "«Profundidad» elige la hoja que se pica bajo el puntero (1 la más cercana). En «Líneas», «Encima» "
    "traza las líneas en la cara de arriba de la superficie, «Debajo» en la de abajo y «Las dos caras» "
    "donde se vea la superficie, sea cual sea la cara que mira al observador. «Malla» pinta las líneas "
    "coordenadas de toda la superficie; «Deshacer» quita lo último trazado y «Restaurar» todo.\n";

// The keys and buttons the drawing itself takes.
// The arrows come first, with the turn of a key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kViewKeys{{
    {"+ y -", "aumentan y reducen el dibujo alrededor de su centro"},
    {"Inicio", "vuelve a la vista tecleada o elegida, sin aumento ni desplazamiento"},
    {"T", "mira desde encima del centro"},
    {"Esc", "abandona un cálculo largo"},
    {"F10, Alt y la letra subrayada", "abren los menús"},
    {"Botón izquierdo", "la herramienta elegida en «Opciones»"},
    {"Arrastrar con el botón derecho", "gira la vista"},
    {"Arrastrar con el botón central, o Mayús y el botón derecho", "desplaza el dibujo"},
    {"Rueda", "aumenta o reduce el dibujo alrededor del puntero"},
    {"Ctrl y la rueda", "acerca o aleja el punto de vista (la fuerza de la perspectiva)"},
}};

// This describes the syntax by hand; the function names are left out because AddFunctions lists
// them from the table.
constexpr std::string_view kFormulaLanguage =
    "La función se escribe con x, y, números con punto decimal (2.5), pi, los operadores + - * / y ^ "
    "(potencia), y paréntesis ( ), [ ] o { }. Dos factores seguidos se multiplican: 2x, 3 pi, x(y+1). "
    "Un error en la fórmula deja el cursor donde se encontró.\n";

// Changes the letters A to Z alone. Other bytes, such as those of an accented letter in UTF-8,
// pass through untouched.
std::string Lower(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Every tool with what it draws, in the order of the menu.
void AddTools(std::string& text) {
  // ToolOfItem yields nothing for items that are not tools, so they drop out. A tool without a
  // menu item gets no line.
  for (const std::int16_t id : MenuItemIds()) {
    if (const std::optional<ToolMode> mode = ToolOfItem(id)) {
      const ToolDescriptor& tool = DescriptorOf(*mode);
      text += "  " + tool.Label() + ": " + std::string(tool.help) + ".\n";
    }
  }
}

// Every item of the menu that has a key, with it.
void AddMenuKeys(std::string& text, std::span<const MenuEntry> entries) {
  // Submenus are walked in place, which gives one flat list in menu order. A popup adds no line of
  // its own, and an item without a shortcut is skipped.
  for (const MenuEntry& entry : entries) {
    if (entry.IsPopup()) {
      AddMenuKeys(text, entry.entries);
    } else if (!entry.shortcut.empty()) {
      text += "  " + std::string(entry.shortcut) + ": «" + MenuItemText(entry.id) + "»\n";
    }
  }
}

// The functions, each with all the names it may be typed with, in the order
// of the table.
void AddFunctions(std::string& text) {
  // Names of one operation may lie apart in the table, so the first one met gathers them all by a
  // second pass. The listed operations stop a later synonym from starting another line: two names
  // for one operation give a single line, «name1, name2».
  std::vector<Operation> listed;
  for (const FunctionEntry& entry : FunctionNameTable()) {
    if (std::ranges::find(listed, entry.operation) != listed.end()) continue;
    listed.push_back(entry.operation);
    std::string names;
    for (const FunctionEntry& other : FunctionNameTable()) {
      if (other.operation != entry.operation) continue;
      if (!names.empty()) names += ", ";
      names += Lower(other.name);
    }
    text += "  " + names + "\n";
  }
}

}  // namespace

// The order of the appends matters, since several paragraphs end in a colon or a heading that
// refers to the list after them.
std::string HelpText() {
  std::string text(kIntroduction);
  text += kParametric;
  for (const GalleryEntry& entry : SurfaceGallery()) {
    text += "  " + std::string(entry.label) + ": " + GalleryLine(entry) + ".\n";
  }
  text += "\nHERRAMIENTAS (menú «Opciones»)\n";
  AddTools(text);
  text += kToolOptions;
  text += "\nTECLAS Y RATÓN\n";
  AddMenuKeys(text, MainMenu());
  // The angle is taken from kTurnDegreesPerKey, so the help follows that constant when it changes.
  text += "  Flechas: giran la vista " + FixedPointText(kTurnDegreesPerKey, 0, 0) +
          " grados alrededor del centro o hacia arriba y abajo.\n";
  // The size of kViewKeys is written out, so a removed row without a smaller size would print an
  // empty «  : .» line here.
  for (const auto& [keys, what] : kViewKeys) text += "  " + std::string(keys) + ": " + std::string(what) + ".\n";
  text += "\nFÓRMULAS\n";
  text += kFormulaLanguage;
  text += "Funciones, con su argumento entre paréntesis (los nombres de una misma línea son la misma función):\n";
  AddFunctions(text);
  return text;
}

}  // namespace tremolas
