// tremolas: the program in its window.
#include <cstdio>
#include <string_view>

#include "app/malloc_arenas.h"
#include "platform/qt/qt_backend.h"
#include "shell/start_up.h"

namespace {

constexpr const char* kUsage =
    "uso: tremolas [--help | --version]\n"
    "Abre la ventana de Tremolas, que dibuja la superficie z = f(x,y) y deja\n"
    "recorrerla con el ratón. Acepta también las opciones de Qt (-platform, -display...).\n\n"
    "  --help     muestra esta ayuda y termina\n"
    "  --version  dice la versión del programa y termina\n";

enum class Answer : std::uint8_t { kWindow, kHelp, kVersion };

// --help or --version anywhere answers without opening the window.
Answer AnswerOf(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") return Answer::kHelp;
    if (argument == "--version") return Answer::kVersion;
  }
  return Answer::kWindow;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tremolas;
  OneHeapUnderAMemoryLimit();
  switch (AnswerOf(argc, argv)) {
    case Answer::kHelp: std::fputs(kUsage, stdout); return 0;
    case Answer::kVersion: std::puts("tremolas " TREMOLAS_VERSION); return 0;
    case Answer::kWindow: break;
  }
  if (const std::optional<std::string> problem = QtBackend::DisplayProblem()) {
    std::fprintf(stderr, "tremolas: no se puede abrir la ventana: %s\n", problem->c_str());
    return kExitNoWindow;
  }
  QtBackend window(argc, argv);
  return StartUp(window);
}
