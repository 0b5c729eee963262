#pragma once

#include "installer/console/DlgPackages.h"
#include "installer/console/TextDialog.h"

class DlgMaker;

/// The packages page: the counts of the packages to install, upgrade and
/// remove; "S" pages through the whole list.
class TextDlgPackages : public DlgPackages, private TextDialog {
  public:
    TextDlgPackages(ConsoleIo& io, DlgMaker& maker, const std::vector<const Package*>& packages,
                    Repository* repository)
        : DlgPackages(packages, repository), TextDialog(io), io_(io), maker_(maker) {}
    /// FORWARD, BACK or QUIT.
    int run() override;
    /// Shows the list through the pager; a failure gets the line
    /// "err_show_pkglist".
    void showPackageList();

  private:
    void draw();

    ConsoleIo& io_;
    DlgMaker& maker_;
};
