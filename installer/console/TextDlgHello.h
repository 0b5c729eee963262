#pragma once

#include "installer/console/Dialog.h"
#include "installer/console/TextDialog.h"

/// The welcome page: the wizard's purpose and the important notes; forward
/// or quit.
class TextDlgHello : public DlgHello, private TextDialog {
  public:
    explicit TextDlgHello(ConsoleIo& io) : TextDialog(io) {}
    /// FORWARD or QUIT.
    int run() override;
};
