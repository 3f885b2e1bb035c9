#pragma once

#include <cstdint>

namespace tremolas::command_id {

// The menu commands of the main window. The option items (17..52) are
// named in program_state.h.
constexpr std::int16_t kUndo = 10;       // "Deshacer"
constexpr std::int16_t kAbout = 11;      // "Sobre tremolas..."
constexpr std::int16_t kSavePhoto = 12;  // "Guardar foto..."
constexpr std::int16_t kRestore = 13;    // "Restaurar"
constexpr std::int16_t kNewData = 14;    // "Nuevos datos"
constexpr std::int16_t kPrint = 15;      // "Imprimir Tremola"
constexpr std::int16_t kExit = 16;       // "Salir"
constexpr std::int16_t kScaffold = 19;   // "Poner andamio"
constexpr std::int16_t kLastTool = 26;
constexpr std::int16_t kLastDepth = 34;
constexpr std::int16_t kPaintMesh = 35;  // "Pintar &Malla"
constexpr std::int16_t kLastMesh = 52;

}  // namespace tremolas::command_id
