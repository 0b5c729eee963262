#pragma once

#include "installer/console/DlgOptions.h"
#include "installer/console/TextDialog.h"

/// The component settings page: how many selected components need settings
/// and how many are still open; on request it asks every setting (or the
/// open ones), component by component, each component closed by a prompt
/// that can ask its values again.
class TextDlgOptions : public DlgOptions, private TextDialog {
  public:
    TextDlgOptions(ConsoleIo& io, ParamManager* settings)
        : DlgOptions(settings), TextDialog(io), io_(io) {}
    /// FORWARD, BACK or QUIT.
    int run() override;
    /// Asks the settings of the components being installed (only the
    /// undefined ones with undefinedOnly); FORWARD.
    int askAll(bool undefinedOnly);

    class Asker;

  private:
    void draw();

    ConsoleIo& io_;
};
