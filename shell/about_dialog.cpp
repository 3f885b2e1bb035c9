/*
 * Appends TREMOLAS_VERSION to the catalogue's wording and writes the result into the dialog's
 * version control on initialisation.
 */
#include "shell/about_dialog.h"

#include "resources/dialog_ids.h"
#include "shell/message_catalogue.h"

namespace tremolas {

std::string AboutVersionText() { return std::string(kAboutVersion) + TREMOLAS_VERSION; }

void AboutDialog::OnInit(DialogControls& dialog) { dialog.SetText(about_id::kVersion, AboutVersionText()); }

}  // namespace tremolas
