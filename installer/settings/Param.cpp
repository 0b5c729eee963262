// The common part of a component setting: value, default, localized texts, owning components
// and flags; the setting types decide which text they accept.
#include "installer/settings/Param.h"

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "installer/settings/ParamChecks.h"
#include "installer/settings/ParamManager.h"

// The first owner is the one getComponents() insists on, so a null component passed here shows up
// as an internal error at the first use of the owners.
Param::Param(owner_t component, std::string id) : id_(std::move(id)) {
    components_.push_back(std::move(component));
}

Param::~Param() = default;

void Param::setTexts(const std::string& name, const std::string& description,
                     const std::string& error_message) {
    name_ = name;
    description_ = description;
    error_message_ = error_message;
}

// The text is kept as given; references to other settings are resolved in getDefault(). A separate
// flag marks the default as set, so an empty text is a valid default.
void Param::setDefault(const std::string& text) {
    default_ = text;
    has_default_ = true;
    forgetResolvedDefaults();
}

// Defaults may refer to other settings, so the manager is told of each change. Without a current
// manager there is nothing to tell.
void Param::forgetResolvedDefaults() {
    if (ParamManager* manager = ParamManager::current()) manager->settingChanged();
}

// An empty bound means no bound: min "" and max "10" give the single pair "max", "10".
Param::Limits Param::boundLimits(const std::string& min, const std::string& max) {
    Limits limits;
    if (!min.empty()) limits.emplace_back("min", min);
    if (!max.empty()) limits.emplace_back("max", max);
    return limits;
}

// An empty result means the text is accepted. The checks run in the order minimum, maximum,
// pattern, and the first that fails names the reason. Both lengths are inclusive and count bytes:
// with min_length "3", "ab" is too short (2 < 3) and "abc" passes.
std::string Param::TextRules::refusal(const std::string& text, const Refusals& keys) const {
    try {
        if (!min_length.empty() && text.size() < param_checks::lengthLimit(min_length))
            return format_message(keys.too_short, min_length);
        if (!max_length.empty() && text.size() > param_checks::lengthLimit(max_length))
            return format_message(keys.too_long, max_length);
        if (pattern.empty() || param_checks::matches(pattern, text)) return std::string();
        return keys.names_pattern ? format_message(keys.no_match, pattern)
                                  : format_message(keys.no_match);
    } catch (...) {
        // An exception from the checks becomes a refusal, so a text that could not be checked is
        // not accepted.
        return format_message(keys.check_failed);
    }
}

Param::Limits Param::TextRules::limits() const {
    Limits limits;
    if (!min_length.empty()) limits.emplace_back("min-length", min_length);
    if (!max_length.empty()) limits.emplace_back("max-length", max_length);
    if (!pattern.empty()) limits.emplace_back("regex", pattern);
    return limits;
}

bool Param::isSecret() const { return behaviour_ == SECURE || kind() == Kind::PASSWORD; }

std::string Param::shownValue(const std::string& value) const { return isSecret() ? "***" : value; }

// The other methods reach the owners through here, so a setting without a first owner fails
// instead of passing for one that is not installed.
const Param::owners_t& Param::getComponents() const {
    if (components_.empty() || !components_.front())
        THROW_INTERNAL_ERROR("installer/settings/Param");
    return components_;
}

// One installed owner is enough: if one of two owners is UP_TO_DATE, the setting is read-only for
// both, and setValue() throws.
bool Param::is_readonly() const {
    bool installed = false;
    for (const owner_t& owner : getComponents()) {
        const int mode = owner->getInstallMode();
        if (mode == ParamOwner::UPGRADE || mode == ParamOwner::UP_TO_DATE) installed = true;
    }
    Log(Log::DEBUG) << "Param::is_readonly: " << id_ << " return "
                    << (installed ? "true" : "false");
    return installed;
}

bool Param::hasComponentNotToInstall() const {
    for (const owner_t& owner : getComponents())
        if (!owner->willBeInstalledOrUpgraded()) return true;
    return false;
}

std::string Param::getDefault() const {
    if (!has_default_) {
        error e = error::internal();
        e << "Param::getDefault - default value is not set for opton " << id_;
        throw e;
    }
    // Substitution works on a copy. default_ keeps its references, so the next call sees the
    // current values of other settings. Without a current manager the text comes back unresolved.
    std::string text = default_;
    if (ParamManager* manager = ParamManager::current()) manager->substituteParams(text);
    return text;
}

// Unlike getDefault(), this does not throw when there is neither a value nor a default, but
// returns an empty string.
std::string Param::getValueOrDefault() const {
    if (isDefined()) return value_;
    if (has_default_) return getDefault();
    return std::string();
}

std::string Param::getErrorMessage() const {
    if (check_detail_.empty()) return error_message_;
    if (error_message_.empty()) return check_detail_;
    // With both texts present, "Bad port" and "not a number" become "Bad port - not a number".
    return error_message_ + " - " + check_detail_;
}

bool Param::setValue(const std::string& text) {
    if (is_readonly()) {
        error e = error::internal(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << "Param::setValue: try to change read-only param";
        throw e;
    }
    // Whatever is offered for a secret, accepted or not, stays out of the log.
    if (isSecret()) register_secret(text);
    // Remembers the offered text even if it is refused. A refusal then changes input_ and valid_
    // here, while the stored value and defined_ stay as they were.
    input_ = text;
    // Cleared before validating, so that getErrorMessage() does not show the detail of an earlier
    // attempt.
    check_detail_.clear();
    const bool accepted = validate(text);
    if (accepted) {
        storeValue(text);
        defined_ = true;
        // Follows the storing, so defaults resolved anew from here on find the new value.
        forgetResolvedDefaults();
    }
    valid_ = accepted;
    return accepted;
}
