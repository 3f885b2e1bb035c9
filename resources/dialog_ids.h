#pragma once

#include <array>
#include <cstdint>

namespace tremolas {

// The push buttons that end a dialog.
namespace dialog_button {
constexpr std::int16_t kOk = 1;
constexpr std::int16_t kCancel = 2;
}  // namespace dialog_button

// The controls of the data-entry dialog "PETICION".
namespace data_entry_id {
constexpr std::int16_t kDraw = dialog_button::kOk;  // "Dibujar"
constexpr std::int16_t kCancel = dialog_button::kCancel;
constexpr std::int16_t kFormula = 102;
constexpr std::int16_t kCentreX = 16;
constexpr std::int16_t kCentreY = 17;
constexpr std::int16_t kSideX = 18;
constexpr std::int16_t kSideY = 19;
constexpr std::int16_t kViewpointX = 20;
constexpr std::int16_t kViewpointY = 21;
constexpr std::int16_t kViewpointZ = 22;
constexpr std::int16_t kAutomatic = 112;  // "Automático"
constexpr std::int16_t kManual = 113;     // "Lo fijo yo"
}  // namespace data_entry_id

// The controls of the parametric surface's dialog "PARAMETRICA"; its
// viewpoint's controls are those of "PETICION".
namespace parametric_entry_id {
constexpr std::int16_t kDraw = dialog_button::kOk;  // "Dibujar"
constexpr std::int16_t kCancel = dialog_button::kCancel;
constexpr std::int16_t kXFormula = 130;
constexpr std::int16_t kYFormula = 131;
constexpr std::int16_t kZFormula = 132;
constexpr std::int16_t kUFrom = 133;
constexpr std::int16_t kUTo = 134;
constexpr std::int16_t kVFrom = 135;
constexpr std::int16_t kVTo = 136;
constexpr std::int16_t kViewpointX = data_entry_id::kViewpointX;
constexpr std::int16_t kViewpointY = data_entry_id::kViewpointY;
constexpr std::int16_t kViewpointZ = data_entry_id::kViewpointZ;
constexpr std::int16_t kAutomatic = data_entry_id::kAutomatic;
constexpr std::int16_t kManual = data_entry_id::kManual;
}  // namespace parametric_entry_id

// The controls of the about box "ABOUT".
namespace about_id {
constexpr std::int16_t kContinue = dialog_button::kOk;  // "Continuar"
constexpr std::int16_t kVersion = 120;                  // the version, written by the box's logic
}  // namespace about_id

// The controls of the file-name dialog "FILESAVE".
namespace file_dialog_id {
constexpr std::int16_t kAccept = dialog_button::kOk;  // "Aceptar"
constexpr std::int16_t kCancel = dialog_button::kCancel;
constexpr std::int16_t kName = 100;
constexpr std::int16_t kDirectory = 101;
constexpr std::int16_t kDirectories = 103;
}  // namespace file_dialog_id

// The texts of the readout window "CURVAT".
namespace readout_id {
constexpr std::int16_t kFirstValue = 100;  // 100..106: K, H, k1, k2, x, y, z
constexpr std::int16_t kTitle = 117;       // "Curvaturas"
constexpr std::int16_t kGaussLabel = 110;
constexpr std::int16_t kMeanLabel = 111;
constexpr std::int16_t kFirstPrincipalLabel = 112;
constexpr std::int16_t kSecondPrincipalLabel = 113;
constexpr std::int16_t kXLabel = 114;
constexpr std::int16_t kYLabel = 115;
constexpr std::int16_t kZLabel = 116;
constexpr std::array<std::int16_t, 8> kLabels{
    kTitle, kGaussLabel, kMeanLabel, kFirstPrincipalLabel, kSecondPrincipalLabel, kXLabel, kYLabel, kZLabel};
}  // namespace readout_id

}  // namespace tremolas
