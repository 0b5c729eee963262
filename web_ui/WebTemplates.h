#pragma once

#include <string>

// The page templates of the web wizard (resources/web), compiled in.

/// The login page; the section "login_failed" shows the failed-login note.
const std::string& loginTemplate();
/// The summary page (home page of the wizard).
const std::string& summaryTemplate();
/// The preferences page.
const std::string& preferencesTemplate();

/// The examination page: "examine_answer", "status", "must_checked_errmsg".
const std::string& examineTemplate();

/// The installation progress page: "products_status", "console_content",
/// "successor_visibility", "port", "protocol", "logs_article_url" and
/// "web_progress_info_connection_timeout"; its script polls the feed.
const std::string& installProgressTemplate();

/// The component parameters page: "components_settings", "product_list",
/// "parameter_lists", "allow_submit", the captions and the script values
/// "checking_code" and "initial_recheck_code".
const std::string& componentParamsTemplate();

/// The components pages: the script values "var_products_config",
/// "var_updateComponentsMode", "var_updateComponentsByDefault" and
/// "cancel_confirm", the mode's texts, the legend and the dependency box.
const std::string& componentsTemplate();

/// The product and installation-type selection page: "page_caption",
/// "products_list", "bestwith_notice", "customer_feedback_block" and the
/// script values "recheck_submit_code", "install_type_desc_set",
/// "install_type_choose" and "recheck_calls".
const std::string& selectionTemplate();
