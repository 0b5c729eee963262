// Building the settings from the "settings" declarations of build files.
#include <tinyxml.h>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/text/Regexp.h"
#include "common/text/StringUtils.h"
#include "common/text/tinybind.h"
#include "installer/settings/ParamBool.h"
#include "installer/settings/ParamDomain.h"
#include "installer/settings/ParamEmail.h"
#include "installer/settings/ParamEnum.h"
#include "installer/settings/ParamFloat.h"
#include "installer/settings/ParamGroup.h"
#include "installer/settings/ParamHidden.h"
#include "installer/settings/ParamHostname.h"
#include "installer/settings/ParamInteger.h"
#include "installer/settings/ParamManager.h"
#include "installer/settings/ParamPassword.h"
#include "installer/settings/ParamPath.h"
#include "installer/settings/ParamStatic.h"
#include "installer/settings/ParamString.h"
#include "installer/settings/ParamUrl.h"
#include "installer/settings/SubstituteVariables.h"

using tinybind::get_attribute_or_empty;

namespace {

const char kUnit[] = "installer/settings/ParamDeclarations";

// Throws a repository error carrying the text. Being noreturn, it lets makeTyped and readBehaviour
// end on a call to it without returning a value.
[[noreturn]] void refuse(const std::string& text) {
    error e = error::repository();
    e << text;
    throw e;
}

bool isChildSetting(const TiXmlElement* element) {
    const std::string name = element->ValueStr();
    return name == "group" || name == "setting";
}

// Keeps the order of declaration and does not look for duplicate or empty ids. Settings nested in
// a choice are left to fileChildren.
ParamEnum::choices_t readChoices(const TiXmlElement* element) {
    ParamEnum::choices_t choices;
    for (const TiXmlElement* choice : tinybind::children(element, "choice"))
        choices.emplace_back(get_attribute_or_empty(choice, "id"),
                             ParamManager::get_localized_text_from_subnode(choice, "name"));
    return choices;
}

/// The object of the declaration's type, without texts.
ParamPtr makeTyped(const Param::owner_t& component, const TiXmlElement* element,
                   const std::string& id, const std::string& type) {
    // An absent attribute becomes an empty string, so limits and patterns reach the constructors
    // as plain text, with empty meaning not declared.
    auto attribute = [element](const char* name) { return get_attribute_or_empty(element, name); };
    if (type == "integer")
        return std::make_shared<ParamInteger>(component, id, attribute("min"), attribute("max"));
    if (type == "float")
        return std::make_shared<ParamFloat>(component, id, attribute("min"), attribute("max"));
    if (type == "string")
        return std::make_shared<ParamString>(component, id, attribute("min-length"),
                                             attribute("max-length"), attribute("regex"));
    if (type == "password")
        return std::make_shared<ParamPassword>(component, id, attribute("min-length"),
                                               attribute("max-length"), attribute("regex"));
    if (type == "path")
        return std::make_shared<ParamPath>(component, id,
                                           tinybind::get_bool_attribute(element, "exists"));
    // The choices must be set before a value is offered: ParamEnum accepts only ids found in its
    // list, so with an empty list it refuses everything.
    if (type == "enum") {
        auto param = std::make_shared<ParamEnum>(component, id);
        param->setChoices(readChoices(element));
        return param;
    }
    if (type == "boolean") return std::make_shared<ParamBool>(component, id);
    if (type == "email") return std::make_shared<ParamEmail>(component, id);
    if (type == "domain-name") return std::make_shared<ParamDomain>(component, id);
    if (type == "host-name") return std::make_shared<ParamHostname>(component, id);
    if (type == "url") return std::make_shared<ParamUrl>(component, id);
    if (type == "static-text") return std::make_shared<ParamStatic>(component, id);
    if (type == "hidden") return std::make_shared<ParamHidden>(component, id);
    refuse("Unsupported 'setting type' in config: " + type);
}

// An absent attribute counts as "regular". The attribute holds one word, so a setting cannot be
// declared both secure and detectable.
Param::Behaviour readBehaviour(const TiXmlElement* element) {
    const std::string behaviour = get_attribute_or_empty(element, "behaviour");
    if (behaviour.empty() || behaviour == "regular") return Param::REGULAR;
    if (behaviour == "secure") return Param::SECURE;
    if (behaviour == "detectable") {
        tinybind::child_element(element, "read-setting-value");
        return Param::DETECTABLE;
    }
    refuse("Unsupported attribute 'behaviour' value " + behaviour);
}

}  // namespace

// Nothing is filtered here, so a tag other than "group" or "setting" makes create throw; settings
// filed before it stay in the manager.
void ParamManager::createAll(const Param::owner_t& component, const TiXmlElement* settings) {
    for (const TiXmlElement* element : tinybind::children(settings, ""))
        create(component, element, ParamPtr(), std::string());
}

// Builds one declaration and then what is nested in it, coming back here through fileChildren. The
// key names the parent's branch and is not used without a parent.
void ParamManager::create(const Param::owner_t& component, const TiXmlElement* element,
                          const ParamPtr& parent, const std::string& key) {
    const std::string name = tinybind::element_name(element);
    ParamPtr param;
    if (name == "group") {
        param = std::make_shared<ParamGroup>(
            component, get_localized_text_from_subnode(element, "description"));
    } else if (name == "setting") {
        param = createSetting(component, element);
    } else {
        refuse("Unsupported tag <" + name + "> in config.");
    }
    // A nested setting goes into its parent's branch; only without a parent does this method add
    // it to settings_ and by_id_.
    if (parent) {
        auto branching = std::dynamic_pointer_cast<SubParams>(parent);
        if (!branching) THROW_INTERNAL_ERROR(kUnit);
        branching->addToBranch(key, param);
    } else {
        Log(Log::DEBUG) << "ParamManager::create: push back " << param->getId();
        settings_.push_back(param);
        by_id_.emplace(param->getId(), param);
    }
    // Runs after the setting has been filed, so a parent is in place before its children are made.
    // Declarations nested in a type that is no SubParams are passed over without an error.
    if (std::dynamic_pointer_cast<SubParams>(param)) fileChildren(component, element, param);
}

void ParamManager::fileChildren(const Param::owner_t& component, const TiXmlElement* element,
                                const ParamPtr& param) {
    const std::string type = get_attribute_or_empty(element, "type");
    // Both tests are needed: a group is no ParamEnum even if it carries a type attribute, and its
    // children belong under the empty key.
    if (tinybind::element_name(element) == "setting" && type == "enum") {
        // Only settings inside a choice are taken. A setting "port" within the choice "custom"
        // goes to the branch "custom"; one placed beside the choices is not created.
        for (const TiXmlElement* choice : tinybind::children(element, "choice")) {
            const std::string key = get_attribute_or_empty(choice, "id");
            for (const TiXmlElement* child : tinybind::children(choice, ""))
                if (isChildSetting(child)) create(component, child, param, key);
        }
        return;
    }
    // The key must equal the text that ParamBool stores for yes, which is "true" even when the
    // answer was "y".
    const std::string key = tinybind::element_name(element) == "setting" ? "true" : "";
    for (const TiXmlElement* child : tinybind::children(element, ""))
        if (isChildSetting(child)) create(component, child, param, key);
}

ParamPtr ParamManager::createSetting(const Param::owner_t& component, const TiXmlElement* element) {
    if (tinybind::element_name(element) != "setting") THROW_INTERNAL_ERROR(kUnit);
    const std::string id = get_attribute_or_empty(element, "id");
    const std::string type = get_attribute_or_empty(element, "type");
    // At least one character is required, so a missing id is refused as well: "db_port-2" passes,
    // "db port" does not. ParamFileSaver demands the same alphabet before it writes an id.
    if (!Regexp("^[a-zA-Z0-9_-]+$", false).matchValue(id))
        refuse("ERROR: invalid '<setting id=' in config: '" + id + "'");
    const std::string name = get_localized_text_from_subnode(element, "name");
    const std::string description = get_localized_text_from_subnode(element, "description");
    const std::string error_message = get_localized_text_from_subnode(element, "error-message");
    ParamPtr param = makeTyped(component, element, id, type);
    param->setTexts(name, description, error_message);
    param->setBehaviour(readBehaviour(element));
    // Asks for the attribute itself, because the helper gives an empty string both for an absent
    // one and for default-value="", which is a declared default.
    if (element->Attribute("default-value"))
        param->setDefault(get_attribute_or_empty(element, "default-value"));
    return param;
}

std::string ParamManager::get_localized_text_from_subnode(const TiXmlElement* element,
                                                          const std::string& name) {
    // Only the part before the dot is compared, and exactly: the locale "de_DE.UTF-8" looks for
    // lang="de_DE", and lang="de" does not match.
    const std::string lang = before_first_dot(Messages().getLocale());
    Log(Log::DEBUG) << "DEBUG: ParamManager::get_localized_text_from_subnode. Find for lang="
                    << lang;
    std::string result;
    // The first non-empty text serves as the fallback, and a child in the wanted language replaces
    // it. With "en", "de", "fr" and "de" wanted, the result goes from the English text to the
    // German one and the French is skipped. Without a child of that name it stays empty.
    for (const TiXmlElement* child : tinybind::children(element, name)) {
        if (result.empty() || get_attribute_or_empty(child, "lang") == lang)
            result = tinybind::get_text(child);
    }
    return result;
}
