// tremolas: the program in its window.
#include <cstdio>

#include "platform/qt/qt_backend.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
  using namespace tremolas;
  if (const std::optional<std::string> problem = QtBackend::DisplayProblem()) {
    std::fprintf(stderr, "tremolas: no se puede abrir la ventana: %s\n", problem->c_str());
    return kExitNoWindow;
  }
  QtBackend window(argc, argv);
  return StartUp(window);
}
