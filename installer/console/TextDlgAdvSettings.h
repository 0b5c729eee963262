#pragma once

#include "installer/console/Dialog.h"
#include "installer/console/TextDialog.h"

struct ProxySettings;

/// The advanced settings: the source, and for a network source the
/// downloads folder, the proxy (never its password) and the download
/// retries; then how to change them. Shows the values it was made with.
class TextDlgAdvSettings : public DlgAdvSettings, private TextDialog {
  public:
    TextDlgAdvSettings(ConsoleIo& io, const std::string& source, const std::string& target,
                       const ProxySettings& proxy, int downloadRetries);
    /// BACK, or QUIT (the only answer under noBack).
    int run() override;

  private:
    void draw() const;
    void drawNetworkSettings() const;
};
