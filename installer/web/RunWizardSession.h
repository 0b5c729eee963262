#pragma once

#include <memory>

#include "installer/web/WizardSession.h"

class CommandRunner;
struct DownloadSettings;
class InstallSequence;
class Options;
class RunContext;

/// The wizard session of the program's run: the run's objects (repository,
/// catalogue, tree, sources, settings, configurator) made as the other front
/// ends make them, from the source and target the wizard is given.
class RunWizardSession : public WizardSession {
  public:
    /// options, downloads and runner (which starts every command of the
    /// run) are borrowed and outlive the session; the catalogue is read with
    /// the downloads of the moment (the backend changes their proxy).
    RunWizardSession(const Options& options, const DownloadSettings& downloads,
                     CommandRunner& runner);
    ~RunWizardSession() override;

    BuildManager* catalogue() override;
    ComponentManager* tree() override;
    ParamManager* settings() override;
    bool catalogueComplete() override;
    void dropTree() override;
    void dropAll(bool keepRepository) override;
    void readCatalogue(const std::string& source, const std::string& target) override;
    void keepOnlySystemPackages() override;
    Compatibility checkCompatibility() override;
    std::string loadBuilds() override;
    bool applyPreset(const std::vector<BackendProtocol::ProductSelection>& choice,
                     std::vector<std::string>& hiddenProducts) override;
    void followSelection() override;
    Selection selectComponents(const std::vector<BackendProtocol::ComponentSelection>& selection,
                               ComponentsChangeset& changes) override;
    bool anythingSelected() override;
    bool examine() override;
    std::vector<ComponentsExamine::Result> examineResults() override;
    int prepareSettings() override;
    bool takeOperatorSettings(const BackendProtocol::ComponentParams& values) override;
    InstallationThread::Job installationJob() override;
    std::vector<unsigned char> download(const std::string& url) override;

  private:
    /// selectComponents on the tree itself, up to the resolution: true when
    /// applied.
    bool applySelection(const std::vector<BackendProtocol::ComponentSelection>& selection,
                        ComponentsChangeset& changes);
    /// The sequence of the applied selection up to its settling: true when
    /// nothing is left to ask; otherwise the installed components that the
    /// packages would remove are in changes for the operator to confirm.
    bool settleSelection(ComponentsChangeset& changes);
    /// The installation's sequence, made when missing.
    InstallSequence& sequence();

    const Options& options_;
    const DownloadSettings& downloads_;
    CommandRunner& runner_;
    std::unique_ptr<RunContext> run_;
    std::unique_ptr<InstallSequence> sequence_;
    /// What the resolution of the components page added, for the log of
    /// the installation.
    std::vector<std::string> added_;
};
