#pragma once

#include <memory>
#include <string>
#include <vector>

/// Bootstrapper actions: shell commands that a build file declares for the
/// whole build or for one component, run by the installation at fixed
/// points ("prep" before the packages, "post" after them, "pkgs" after a
/// failed package step), each in a stage ("execute", then "commit" or
/// "rollback"). The build file's texts are kept as written: an action whose
/// sequence, stage or operation is another text is kept but never chosen.
namespace Bootstrapper {

/// Which actions a pass chooses: each of the three texts must be equal
/// (exact, case-sensitive).
struct SequenceMatch {
    std::string sequence;
    std::string stage;
    std::string operation;
};

/// One action of a build file. Made once when its build is loaded; the
/// build and the components share them as constant objects.
class Action {
  public:
    Action(const std::string& sequence, const std::string& stage, int sequence_order,
           const std::string& operation, const std::string& parent_name, bool critical);
    virtual ~Action();

    /// Runs the action; true means success.
    virtual bool execute() const = 0;
    /// A new action of the same class with the same fields.
    virtual std::unique_ptr<Action> clone() const = 0;
    /// Replaces the first occurrence of what in the command by with.
    virtual void replaceInCommand(const std::string& what, const std::string& with) = 0;

    /// Sequence, stage and operation equal to the match's.
    bool matches(const SequenceMatch& match) const;

    std::string sequence;
    std::string stage;
    int sequence_order;
    std::string operation;
    /// The component's name for a component's actions, the release id for
    /// the build's.
    std::string parent_name;
    bool critical;
};

typedef std::shared_ptr<const Action> action_ptr;
typedef std::vector<action_ptr> actions_t;

/// Stages and sequences that the installation runs.
extern const char* const STAGE_EXECUTE;      // "execute"
extern const char* const STAGE_COMMIT;       // "commit"
extern const char* const STAGE_ROLLBACK;     // "rollback"
extern const char* const OPERATION_INSTALL;  // "install"
extern const char* const OPERATION_REMOVE;   // "remove"

}  // namespace Bootstrapper
