#pragma once

#include <string>

#include "installer/console/Dialog.h"
#include "installer/console/TextDialog.h"

/// A message that waits for Enter.
class TextDlgMessage : public DlgMessage, private TextDialog {
  public:
    TextDlgMessage(ConsoleIo& io, const std::string& text) : DlgMessage(text), TextDialog(io) {}
    /// DONE.
    int run() override;
};
