#pragma once

#include <QDialog>
#include <QLabel>
#include <map>
#include <vector>

#include "platform/dialog_logic.h"
#include "resources/dialog_resources.h"

namespace tremolas {

// A modal dialog laid out from a dialog resource, in dialog units of its
// own font, with its logic deciding what every button does.
class TemplateDialog final : public QDialog, public DialogControls {
 public:
  TemplateDialog(const DialogResource& resource, DialogLogic& logic, QWidget* parent);

  // Opens the dialog, runs it until the logic ends it, and gives the result.
  DialogOutcome Run();

  [[nodiscard]] std::string Text(std::int16_t id) const override;
  void SetText(std::int16_t id, std::string_view text) override;
  void CheckRadioButton(std::int16_t first, std::int16_t last, std::int16_t checked) override;
  void Enable(std::int16_t id, bool enabled) override;
  void EndDialog(DialogOutcome outcome) override;
  void LimitText(std::int16_t id, std::size_t length) override;
  void SelectText(std::int16_t id) override;
  void SetCursorPosition(std::int16_t id, std::size_t position) override;
  void SetFocus(std::int16_t id) override;
  [[nodiscard]] std::optional<std::int16_t> FocusedControl() const override;
  void SetListItems(std::int16_t id, std::span<const ListEntry> items) override;
  [[nodiscard]] std::optional<std::size_t> SelectedListItem(std::int16_t id) const override;

 protected:
  // Escape and the window's close button press "Cancelar" (2).
  void reject() override;

 private:
  struct PlacedControl {
    QWidget* widget;  // owned by the dialog
    DialogUnits place;
  };

  void AddControl(const ControlResource& control);
  // Places the controls and sizes the dialog, `size` in dialog units.
  void LayOut(const DialogUnits& size);
  void Press(std::int16_t id);
  void Notify(std::int16_t id, ControlNotification notification);
  [[nodiscard]] QWidget* Control(std::int16_t id) const;

  DialogLogic& logic_;
  std::vector<PlacedControl> placed_;
  std::map<std::int16_t, QWidget*> controls_;  // owned by the dialog
  QLabel* mnemonicLabel_ = nullptr;            // waiting for the control it names
  bool ended_ = false;
  DialogOutcome outcome_ = DialogOutcome::kCancelled;
};

}  // namespace tremolas
