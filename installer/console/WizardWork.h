#pragma once

#include "installer/catalogue/BuildManager.h"

class DlgMaker;
class RunContext;

/// Shows the caution text of every selected release that has one, each as a
/// message the operator confirms with Enter.
class CautionCollector : public BuildManager::Visitor {
  public:
    explicit CautionCollector(DlgMaker& maker) : maker_(maker) {}
    void visit(BuildManager::release_ptr release) override;
    void visit(Addon&) override {}
    void visit(Build&) override {}

  private:
    DlgMaker& maker_;
};

/// The catalogue just read, rated against the installed packages, its
/// blocking upgrade notices collected and pruned as the run's tiers ask.
void prepare_catalogue(RunContext& run);
/// The builds of the selected releases loaded afresh (the repository keeps
/// only the installed packages), the installed extensions' source added,
/// the cautions shown, and the package manager configured.
void load_builds(RunContext& run, DlgMaker& maker);
