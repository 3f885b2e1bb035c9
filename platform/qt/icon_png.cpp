// tremolas-icon: writes the window icon as a PNG file of a given size, for
// the desktop entry.
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "resources/icono.xpm"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: tremolas-icon FICHERO.png LADO\n");
    return 1;
  }
  const int side = std::atoi(argv[2]);
  if (side <= 0) {
    std::fprintf(stderr, "tremolas-icon: lado no válido: %s\n", argv[2]);
    return 1;
  }
  const QImage icon = QImage(icono).scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return icon.save(argv[1], "PNG") ? 0 : 1;
}
