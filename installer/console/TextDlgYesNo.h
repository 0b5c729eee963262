#pragma once

#include <string>

#include "installer/console/Dialog.h"
#include "installer/console/TextDialog.h"

/// A yes/no question: "y", "yes", "n", "no" in any case; Enter answers yes
/// only when that is the default.
class TextDlgYesNo : public DlgYesNo, private TextDialog {
  public:
    TextDlgYesNo(ConsoleIo& io, const std::string& text, bool defaultYes)
        : DlgYesNo(text, defaultYes), TextDialog(io) {}
    /// YES or NO.
    int run() override;
};
