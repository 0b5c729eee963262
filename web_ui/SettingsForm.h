#pragma once

#include <string>
#include <vector>

#include "web_ui/PageValues.h"

class TiXmlElement;

/// The component settings of the installer's settings answer as an HTML
/// form: one field per setting, named by the product id, "_" and the
/// setting id, grouped by product and component, and the small script that
/// enables the sub-settings of a ticked box and shows the branch of the
/// chosen value of an enumeration. A field whose value the installer refused
/// is marked (class "form-error", aria-invalid) with the reason beside it.
/// Every text and value of the answer is escaped for the place it goes.
class SettingsForm {
  public:
    /// Renders a product element (attributes "id" and "name"; without them
    /// nothing).
    void add_product(const TiXmlElement* product);

    /// Stores "components_settings", "checking_code", "initial_recheck_code",
    /// "product_list" and "parameter_lists" into values.
    void store(PageValues& values) const;

    /// The name of the script function that follows the field (a script
    /// identifier whatever the field's name holds).
    static std::string handler_name(const std::string& field);
    /// A value of a blank-separated list, quoted when it holds a blank, a
    /// quote or a backslash.
    static std::string list_value(const std::string& value);

  private:
    void add_settings(const TiXmlElement* container);
    void add_setting(const TiXmlElement* setting);
    void add_boolean(const TiXmlElement* setting, const std::string& field, bool checked,
                     const std::string& invalid);
    void add_enum(const TiXmlElement* setting, const std::string& field, const std::string& value,
                  const std::string& invalid);
    void add_sub_setting_ids(const TiXmlElement* container, std::string& code) const;
    std::string field_of(const std::string& setting_id) const;

    std::string product_id_;
    std::string html_;
    std::string checking_code_;
    std::string initial_code_;
    std::string product_list_;
    std::string parameter_lists_;
};
