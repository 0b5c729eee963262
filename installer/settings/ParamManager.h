#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "installer/settings/Param.h"
#include "installer/settings/SubParams.h"

class TiXmlElement;

/// All typed settings of the components loaded in one run: built from the
/// settings declarations of the build files, walked by visitors, counted,
/// filled from the options (applyOptions), saved to options.ini and
/// exported to the products' parameters files.
///
/// The most recently constructed manager is the current one, through which
/// defaults resolve their placeholders. At its end a manager saves the
/// answers and removes every parameters file it wrote. Used by one thread
/// at a time.
class ParamManager {
  public:
    /// Setting values by product id, then setting id.
    typedef std::map<std::string, std::map<std::string, std::string>> values_t;

    /// A walk over the settings (accept). All but visit do nothing by default.
    class Visitor {
      public:
        virtual ~Visitor() = default;
        virtual void start() {}
        virtual void visit(const ParamPtr& param) = 0;
        virtual void enterSubParams(const std::shared_ptr<SubParams>&) {}
        virtual void enterBranch(const std::shared_ptr<SubParams>&, const std::string&) {}
        virtual void leaveBranch(const std::shared_ptr<SubParams>&, const std::string&) {}
        virtual void leaveSubParams(const std::shared_ptr<SubParams>&) {}
        virtual void finish() {}
    };
    class ParamLoader;
    class ParamFileSaver;
    class ParamFileExport;

    /// Which top-level settings a walk takes.
    enum Walk {
        ALL,
        /// Only those of components that are installed or upgraded in this run
        /// (neither read-only nor owned by a component left out).
        EDITABLE_ONLY,
    };

    /// A manager that applies values and saves to saved_settings_path; the
    /// run's passes the options' setting values and the saved settings file
    /// below the home directory. values must outlive the manager.
    ParamManager(const values_t& values, std::string saved_settings_path);
    /// Saves the settings file, then removes the parameters files written.
    ~ParamManager();
    ParamManager(const ParamManager&) = delete;
    ParamManager& operator=(const ParamManager&) = delete;

    /// The current manager, or null.
    static ParamManager* current();

    /// Builds the settings of component from its "settings" element. A
    /// refused declaration throws error::repository() or the binding layer's
    /// err; settings built before it stay.
    void createAll(const Param::owner_t& component, const TiXmlElement* settings);
    /// Builds one "group" or "setting" element and hangs it below parent's
    /// branch key (top level when parent is empty).
    void create(const Param::owner_t& component, const TiXmlElement* element,
                const ParamPtr& parent, const std::string& key);
    /// Builds one "setting" element (without its children).
    ParamPtr createSetting(const Param::owner_t& component, const TiXmlElement* element);
    /// The text of element's children named name for the message language:
    /// the first child's text, or that of the last whose "lang" names it.
    static std::string get_localized_text_from_subnode(const TiXmlElement* element,
                                                       const std::string& name);

    /// Walks the settings with visitor: from start on (all when null),
    /// chosen branches only (all branches of a setting without value).
    void accept(Visitor& visitor, const ParamPtr& start, Walk walk);
    /// Components that own an editable top-level setting.
    int countComponentsWithSettings() const;
    /// Those of them whose editable top-level settings are all answered.
    int countComponentsWithCompleteSettings() const;

    /// Replaces "[LOCALE]" and "[<id of a top-level setting>]" in text. A
    /// placeholder met again while its own setting is being resolved stays,
    /// and so does one whose value would make the text longer than
    /// kMaxResolvedLength bytes, or any met after kMaxResolutionSteps
    /// placeholders of one pass. A call outside a ResolutionPass is a pass
    /// of its own.
    void substituteParams(std::string& text);
    static constexpr std::size_t kMaxResolvedLength = 16384;
    static constexpr unsigned kMaxResolutionSteps = 10000;

    /// While one lives, the defaults resolved through the current manager
    /// share one pass: what a setting resolved to is kept (until a setting's
    /// value or default changes) and the steps of all of them count against
    /// one limit, so resolving every setting of a long chain of defaults
    /// costs one step per placeholder. Passes nest; the outermost counts.
    class ResolutionPass {
      public:
        ResolutionPass();
        ~ResolutionPass();
        ResolutionPass(const ResolutionPass&) = delete;
        ResolutionPass& operator=(const ResolutionPass&) = delete;

      private:
        ParamManager* manager_;
    };
    /// Placeholders met in the running pass, or in the last one when none runs.
    unsigned resolutionSteps() const { return resolution_steps_; }
    /// Forgets the values kept by the running pass: called by a setting
    /// whose value or default changed.
    void settingChanged() { resolved_.clear(); }

    /// Applies the values given by product to the settings. All refusals are
    /// collected into one error::user(REPEAT_USELESS, STATE_STABLE, SUPPORT_NONE), one line each.
    void applyOptions();
    /// Writes the saved settings file: the existing file's sections of other
    /// products stay, this run's answers replace theirs. Never throws; a
    /// failure is logged and leaves the old file whole.
    void saveOptionsFile() noexcept;
    /// Writes one parameters file per product; adds their paths to the files
    /// removed at the end. A refused path or a failed write throws error.
    void exportToFiles();

    const std::vector<ParamPtr>& getSettings() const { return settings_; }
    /// Every parameters file written by this manager so far.
    std::vector<std::string> getExportedFiles() const;

  private:
    /// A parameters file written by this manager: removed at the end only
    /// while it is still that file.
    struct Written {
        std::string path;
        dev_t device;
        ino_t inode;
    };

    void acceptParam(Visitor& visitor, const ParamPtr& param, const ParamPtr& start, bool& active);
    void fileChildren(const Param::owner_t& component, const TiXmlElement* element,
                      const ParamPtr& param);
    ParamPtr topLevel(const std::string& id) const;
    bool editable(const ParamPtr& param) const;
    void removeExportedFiles() noexcept;

    void openPass();
    void closePass();
    bool resolvePlaceholder(const std::string& name, std::string& value);

    std::vector<ParamPtr> settings_;
    /// The top-level settings by id (the first of each id).
    std::unordered_map<std::string, ParamPtr> by_id_;
    std::vector<Written> exported_;
    const values_t* values_;
    std::string saved_settings_path_;
    /// Ids of settings whose value is being substituted, to stop cycles.
    std::unordered_set<std::string> resolving_;
    /// Of the running pass: how many are open, the values found so far (by
    /// id; only those that no cut placeholder shaped), the placeholders met,
    /// and how many placeholders a cycle or the step limit left.
    unsigned passes_open_ = 0;
    std::unordered_map<std::string, std::string> resolved_;
    unsigned resolution_steps_ = 0;
    unsigned cuts_ = 0;
};
