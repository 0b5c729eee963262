#pragma once

#include <string>

#include "installer/console/DlgInstTypes.h"
#include "installer/console/TextDialog.h"

/// The installation-types page: with several products their lines first (a
/// number switches the product listed), then the types of the current
/// product with their descriptions.
class TextDlgInstTypes : public DlgInstTypes, private TextDialog {
  public:
    TextDlgInstTypes(ConsoleIo& io, BuildManager* catalogue, const InstTypes* types)
        : DlgInstTypes(catalogue, types), TextDialog(io) {}
    /// FORWARD (at once when there is nothing to choose), BACK or QUIT.
    int run() override;

  private:
    void draw();
    std::string productTitle() const;
    bool selectByNumber(long number);

    std::string currentProduct_;
    long lastNumber_ = 0;
};
