#pragma once

#include <string>
#include <vector>

#include "common/transport/BackendProtocol.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "installer/plan/ComponentsExamine.h"
#include "installer/web/InstallationThread.h"

class BuildManager;
class ComponentManager;
class ComponentsChangeset;
class ParamManager;

/// What the web backend loop asks of the rest of the program: the catalogue,
/// the component tree and the settings of the wizard's run, the steps that
/// change them, and the installation. The loop owns the wizard's sequence
/// (pages, flags, answers); the session owns the objects. Every operation may
/// throw `error`; SelfUpgrade::NeedSelfUpgrade passes through those that read
/// the catalogue.
class WizardSession {
  public:
    virtual ~WizardSession() = default;

    /// The objects, null while absent.
    virtual BuildManager* catalogue() = 0;
    virtual ComponentManager* tree() = 0;
    virtual ParamManager* settings() = 0;
    /// Whether the repository, the file fetcher and the catalogue all exist.
    virtual bool catalogueComplete() = 0;

    /// Drops the tree, the source manager, the settings, the configurator,
    /// the installation types and the installer.
    virtual void dropTree() = 0;
    /// dropTree() and the catalogue, the file fetcher; the repository too
    /// unless keepRepository.
    virtual void dropAll(bool keepRepository) = 0;

    /// Makes whichever of the repository, the file fetcher and the catalogue
    /// is missing, from the source and the target folder.
    virtual void readCatalogue(const std::string& source, const std::string& target) = 0;
    /// The installed packages only, before the compatibility check of a new
    /// release choice.
    virtual void keepOnlySystemPackages() = 0;
    /// The releases compatibility check of the selected releases: the
    /// proposals (first), or the incompatibilities' text.
    struct Compatibility {
        std::vector<ReleasesCompatibilityChecker::BestWithReport> bestWith;
        std::string incompatibility;
    };
    virtual Compatibility checkCompatibility() = 0;
    /// Loads the builds of the selected releases into a new tree with its
    /// sources, settings and configurator, checks every component's status,
    /// selects the base component and marks upgrades and requirements.
    /// Returns the repository health warning ("" when none).
    virtual std::string loadBuilds() = 0;

    /// Applies the installation types of the choice; fills the products
    /// whose components the type fixes. Returns whether any product is
    /// customised (the operator picks its components).
    virtual bool applyPreset(const std::vector<BackendProtocol::ProductSelection>& choice,
                             std::vector<std::string>& hiddenProducts) = 0;
    /// Switches the products' sources to the selection (before examination).
    virtual void followSelection() = 0;

    /// What became of a selection of components.
    enum class Selection {
        APPLIED,         ///< resolved cleanly and written into the tree
        ASKS_OPERATOR,   ///< changes hold conflicts or implicit changes to show
        NOTHING_CHOSEN,  ///< nothing would be installed or removed
    };
    /// Resolves the selection into changes. Only an applied selection
    /// changes the tree: after any other outcome (or a failure) the tree
    /// holds the selection it held before. Changes that ask the operator
    /// hold every component's choice (what the resolution changed marked
    /// implicit), so that the page shows them over the tree as it was.
    virtual Selection selectComponents(
        const std::vector<BackendProtocol::ComponentSelection>& selection,
        ComponentsChangeset& changes) = 0;
    /// Whether any component is asked to be installed or removed.
    virtual bool anythingSelected() = 0;
    /// Runs the pre-installation examination; true when it found nothing.
    virtual bool examine() = 0;
    virtual std::vector<ComponentsExamine::Result> examineResults() = 0;
    /// The installation sequence's settings step: applies the values given
    /// by the options and the saved file; the number of components whose
    /// settings the operator must see.
    virtual int prepareSettings() = 0;
    /// Takes the values the operator gave on the settings page into the
    /// settings (not a step of the sequence); false when one was refused.
    virtual bool takeOperatorSettings(const BackendProtocol::ComponentParams& values) = 0;

    /// The installation as a job for the background thread.
    virtual InstallationThread::Job installationJob() = 0;
    /// The bytes at url (a product icon), whole.
    virtual std::vector<unsigned char> download(const std::string& url) = 0;
};
