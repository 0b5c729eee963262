#pragma once

#include <string>

#include "installer/console/Dialog.h"
#include "installer/console/TextDialog.h"

/// A free-text question; an empty line keeps the default.
class TextDlgPrompt : public DlgPrompt, private TextDialog {
  public:
    TextDlgPrompt(ConsoleIo& io, const std::string& prompt, const std::string& defaultText)
        : DlgPrompt(prompt, defaultText), TextDialog(io) {}
    /// DONE; the caller reads answer.
    int run() override;
};
