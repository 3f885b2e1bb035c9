// tremolas: the program in its window.
#include <cstdio>
#include <string_view>

#include "app/malloc_arenas.h"
#include "platform/qt/qt_backend.h"
#include "shell/start_up.h"

namespace {

constexpr const char* kUsage =
    "uso: tremolas [--help | --version] [OPCIÓN DE QT]...\n"
    "Abre la ventana de Tremolas, que dibuja la superficie z = f(x,y), o una\n"
    "paramétrica, y deja recorrerla con el ratón. Acepta también las opciones de Qt\n"
    "(-platform, -display...).\n\n"
    "  --help     muestra esta ayuda y termina\n"
    "  --version  dice la versión del programa y termina\n";

// The exit code of a command line the program does not understand.
constexpr int kExitBadCommandLine = 1;

enum class Answer : std::uint8_t { kWindow, kHelp, kVersion, kUnknownOption };

// The first long option, none of the program's once --help and --version are
// looked for (Qt's own options take one dash).
std::string_view FirstUnknownArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with("--")) return argv[i];
  }
  return {};
}

// --help or --version anywhere answers without opening the window; any other
// long option is refused.
Answer AnswerOf(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") return Answer::kHelp;
    if (argument == "--version") return Answer::kVersion;
  }
  return FirstUnknownArgument(argc, argv).empty() ? Answer::kWindow : Answer::kUnknownOption;
}

// What is wrong with the command line, and where to look, on stderr.
int RefuseArgument(std::string_view argument) {
  const std::string_view what = argument.starts_with('-') ? "opción desconocida: " : "argumento de más: ";
  std::fprintf(stderr, "tremolas: %.*s%.*s\nPruebe «tremolas --help» para ver las opciones.\n",
               static_cast<int>(what.size()), what.data(), static_cast<int>(argument.size()), argument.data());
  return kExitBadCommandLine;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tremolas;
  OneHeapUnderAMemoryLimit();
  switch (AnswerOf(argc, argv)) {
    case Answer::kHelp: std::fputs(kUsage, stdout); return 0;
    case Answer::kVersion: std::puts("tremolas " TREMOLAS_VERSION); return 0;
    case Answer::kUnknownOption: return RefuseArgument(FirstUnknownArgument(argc, argv));
    case Answer::kWindow: break;
  }
  if (const std::optional<std::string> problem = QtBackend::DisplayProblem()) {
    std::fprintf(stderr, "tremolas: no se puede abrir la ventana: %s\n", problem->c_str());
    return kExitNoWindow;
  }
  // Qt takes its own options out of the arguments; what is left is unknown.
  QtBackend window(argc, argv);
  if (argc > 1) return RefuseArgument(argv[1]);
  return StartUp(window);
}
