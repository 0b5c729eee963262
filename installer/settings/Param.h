#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "installer/settings/ParamOwner.h"

/// One typed setting of a component: its value, default, localized texts,
/// owning components and flags. Concrete types decide which texts they
/// accept (validate) and how they store them (storeValue). Held through
/// shared pointers and never copied; used by one thread at a time.
class Param {
  public:
    typedef std::shared_ptr<ParamOwner> owner_t;
    typedef std::vector<owner_t> owners_t;

    enum Behaviour { REGULAR = 0, SECURE = 1, DETECTABLE = 2 };
    /// What a type's check demands beyond the type itself, as (attribute of
    /// the declaration, its text): "min", "max", "min-length", "max-length",
    /// "regex", "exists"; only the declared ones, in that order.
    typedef std::vector<std::pair<std::string, std::string>> Limits;

    Param(owner_t component, std::string id);
    virtual ~Param();
    Param(const Param&) = delete;
    Param& operator=(const Param&) = delete;

    /// The declared types, and the group that holds settings declared
    /// together. The front ends ask, show and list each kind in their own
    /// way: they switch over it without a default, so that the compiler
    /// names every place a new kind must be taught (-Wswitch).
    enum class Kind {
        STRING,
        PASSWORD,
        PATH,
        INTEGER,
        FLOAT,
        ENUM,
        BOOLEAN,
        EMAIL,
        DOMAIN_NAME,
        HOST_NAME,
        URL,
        STATIC_TEXT,
        HIDDEN,
        GROUP,
    };

    /// The type's name ("integer", "boolean", ...).
    virtual const char* getTypeName() const = 0;
    /// The type's kind; ENUM, BOOLEAN and GROUP are SubParams.
    virtual Kind kind() const = 0;
    /// Whether the setting counts as answered: a value was accepted.
    virtual bool isDefined() const { return defined_; }
    /// The limits that the check applies, for the listings of the settings.
    virtual Limits getLimits() const { return Limits(); }

    void setTexts(const std::string& name, const std::string& description,
                  const std::string& error_message);
    void setDefault(const std::string& text);
    void setBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }

    const std::string& getId() const { return id_; }
    const std::string& getValue() const { return value_; }
    const std::string& getInput() const { return input_; }
    const std::string& getName() const { return name_; }
    const std::string& getDescription() const { return description_; }
    const std::string& getRawErrorMessage() const { return error_message_; }
    bool hasDefault() const { return has_default_; }
    bool isValid() const { return valid_; }
    /// The defined flag itself (not the completeness of children).
    bool hasValue() const { return defined_; }
    Behaviour getBehaviour() const { return behaviour_; }
    /// Whether the setting is answered at all: static texts and hidden
    /// settings are not, so values are neither applied to nor saved from them.
    virtual bool takesAnswer() const { return true; }
    /// Whether the value must never be shown: a password or a secure setting.
    bool isSecret() const;
    /// The value as logs and error texts may show it ("***" for secrets).
    std::string shownValue(const std::string& value) const;

    /// The owning components; none is an internal error.
    const owners_t& getComponents() const;
    /// True when an owning component is installed (upgrade or up to date).
    bool is_readonly() const;
    /// True when an owning component is not installed or upgraded in this run.
    bool hasComponentNotToInstall() const;

    /// The default with its placeholders substituted by the current settings
    /// manager. Throws error::internal() without a declared default.
    std::string getDefault() const;
    /// The value when isDefined(), else the substituted default, else "".
    std::string getValueOrDefault() const;
    /// The declared error message, followed by " - " and the check detail when
    /// there is one; the check detail alone when no message is declared.
    std::string getErrorMessage() const;

    /// Offers a new value: throws error::internal(REPEAT_USELESS, STATE_STABLE, SUPPORT_MAYBE) for
    /// a read-only setting (nothing changes); otherwise checks the text, stores it when accepted
    /// and answers whether it was. A refused text keeps the value.
    bool setValue(const std::string& text);

  protected:
    /// Whether text is acceptable; a refusal writes the check detail, which
    /// setValue clears before each check.
    virtual bool validate(const std::string& text) = 0;
    /// Stores an accepted text as the value.
    virtual void storeValue(const std::string& text) { value_ = text; }

    static Limits boundLimits(const std::string& min, const std::string& max);

    /// What a free text or a password must be: within the declared
    /// byte-length limits (decimal texts, empty when not declared) and
    /// matched by the declared pattern (if any).
    struct TextRules {
        std::string min_length;
        std::string max_length;
        std::string pattern;

        /// The message keys of a refusal: a text too short or too long
        /// (each filled with the limit), one the pattern does not match
        /// (filled with the pattern when names_pattern), and rules that
        /// cannot be checked (a limit that is no number, a pattern that
        /// does not compile).
        struct Refusals {
            const char* too_short;
            const char* too_long;
            const char* no_match;
            bool names_pattern;
            const char* check_failed;
        };
        /// Why text breaks the rules, a localized sentence, or "" when it
        /// keeps them.
        std::string refusal(const std::string& text, const Refusals& keys) const;
        /// The declared rules, as the listings name them.
        Limits limits() const;
    };

    void setValueText(const std::string& value) { value_ = value; }
    void setCheckDetail(const std::string& detail) { check_detail_ = detail; }
    /// Records why a text was refused (a localized sentence) and answers false.
    bool refuse(const std::string& reason) {
        check_detail_ = reason;
        return false;
    }

  private:
    /// Defaults may name this setting: the values the current pass kept go.
    static void forgetResolvedDefaults();

    std::string value_;
    std::string input_;
    std::string check_detail_;
    std::string id_;
    std::string default_;
    bool has_default_ = false;
    bool valid_ = true;
    owners_t components_;
    std::string name_;
    std::string description_;
    std::string error_message_;
    bool defined_ = false;
    Behaviour behaviour_ = REGULAR;
};

typedef std::shared_ptr<Param> ParamPtr;
