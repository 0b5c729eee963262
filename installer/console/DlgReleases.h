#pragma once

#include "installer/console/Dialog.h"

class BuildManager;
class DlgMaker;
class Repository;

/// The releases page's data and its check before the wizard goes on.
class DlgReleases : public Dialog {
  public:
    /// catalogue, repository and maker are borrowed.
    DlgReleases(BuildManager* catalogue, Repository* repository, DlgMaker& maker)
        : catalogue(catalogue), repository(repository), maker_(maker) {}

    /// Whether the selection may go on: something is selected, every major
    /// upgrade is confirmed (in the order of the product ids; a refusal
    /// stops there) and the selected releases fit together (a warning is
    /// put as a question). Shows its own messages and questions.
    bool canContinue();

    BuildManager* catalogue;
    Repository* repository;
    /// The page the "S" key runs; set and owned by the driver.
    DlgAdvSettings* advancedSettings = nullptr;

  protected:
    DlgMaker& maker() const { return maker_; }

  private:
    DlgMaker& maker_;
};
