// The setters that the options sources share, with their conflict rules, and
// the final checks once every source is read.

#include <sstream>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "common/system/HostInfo.h"
#include "common/system/SelfSignedCertificate.h"
#include "common/system/SendMail.h"
#include "common/system/fileops.h"
#include "installer/options/OptionValue.h"
#include "installer/options/Options.h"
#include "installer/options/RcLine.h"

void Options::conflict(const std::string& option, const std::string& earlier) {
    error e = error::user();
    e << format_message("err_cmd_override", option, earlier);
    throw e;
}

void Options::setMode(const std::string& option, mode_t new_mode) {
    // The console wizard chosen first gives way to any later mode.
    if (mode != MODE_CONSOLE) conflict(option, modeSetBy_);
    mode = new_mode;
    modeSetBy_ = option;
}

void Options::setAction(const std::string& option, action_t new_action) {
    // An action needs the non-interactive mode: a wizard (also one chosen as
    // the interaction mode), the service or a query chosen before it
    // conflicts, as the action conflicts with them when it comes first.
    if ((mode != MODE_CONSOLE && mode != MODE_NONINTERACTIVE) || interactionModeSet)
        conflict(option, modeSetBy_);
    action_t& action = given.action;
    const bool dry_run =
        (action == Selections::ACTION_CHANGE && new_action == Selections::ACTION_PACKAGES) ||
        (action == Selections::ACTION_PACKAGES && new_action == Selections::ACTION_CHANGE);
    if (!dry_run && action != Selections::ACTION_NONE && action != new_action)
        conflict(option, actionSetBy_);

    mode = MODE_NONINTERACTIVE;
    modeSetBy_ = option;
    if (dry_run) {
        action = Selections::ACTION_PACKAGES;  // a change with the package listing only lists
        return;
    }
    action = new_action;
    actionSetBy_ = option;
}

void Options::setProductKind(const std::string& product_id, const std::string& option,
                             selection_kind_t kind) {
    ProductSelection& selection = given.productSelections[product_id];
    if (selection.kind != Selections::SELECT_NONE && selection.kind != kind)
        conflict(option, productKindSetBy_);
    selection.kind = kind;
    productKindSetBy_ = option;
}

void Options::setUserInteractionMode(const std::string& option, const std::string& value) {
    mode_t wanted;
    if (value == "textUI") {
        wanted = MODE_CONSOLE;
    } else if (value == "webUI") {
        wanted = MODE_WEB;
    } else {
        error e = error::internal(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << "Invalid argument for option --" << option << "=" << value;
        throw e;
    }
    // A wizard after an action conflicts, as an action after a wizard does.
    if (mode == MODE_NONINTERACTIVE) conflict(option, modeSetBy_);
    mode = wanted;
    modeSetBy_ = option;
    interactionModeSet = true;
}

void Options::addReleaseSelection(release_kind_t kind, const std::string& product_id,
                                  const std::string& release_id) {
    if (kind == Selections::RELEASE_ID) {
        given.releaseSelections.emplace_back(product_id, release_id);
    } else {
        given.releaseSelections.emplace_back(product_id.empty() ? kMainProductId : product_id,
                                             kind);
    }
}

void Options::setTiers(const std::string& text) {
    given.tiers.clear();
    std::string tier;
    std::istringstream pieces(text);
    // Runs of commas are one separator, so no tier is ever empty.
    while (std::getline(pieces, tier, ','))
        if (!tier.empty()) given.tiers.push_back(tier);
    given.tiersAreDefault = false;
}

void Options::setTierList(const std::vector<std::string>& list) {
    given.tiers = list;
    given.tiersAreDefault = false;
}

void Options::disableTierFilter() {
    given.allVersions = true;
    setTiers("");
}

void Options::setOption(const std::string& product_id, const std::string& text) {
    static const RcLine grammar(RcLine::SETTING_ID);
    std::istringstream in(text);
    std::string name, value;
    int line_number = 0;
    grammar.read(in, name, value, line_number);
    given.settings[product_id.empty() ? kMainProductId : product_id][name] = value;
}

void Options::setProxyPort(const std::string& option, const std::string& text) {
    proxy.port = OptionValue::proxyPort(option, text);
}

void Options::setProxyPassword(const std::string& password) {
    register_secret(password);
    proxy.password = password;
}

void Options::setDownloadRetryCount(const std::string& option, const std::string& text) {
    downloadRetryCount = OptionValue::positiveInt(text, OptionValue::retryArgError(option));
}

void Options::setNotifyEmail(const std::string& option, const std::string& address) {
    // The address ends up as an argument of the mail command: only a plain
    // one is taken, and a bad one is said now rather than at the end of a run.
    if (!address.empty() && !is_plain_mail_address(address)) {
        error e = error::user();
        e << format_message("err_param_invalid", option, address);
        throw e;
    }
    notifyEmail = address;
}

void Options::setWebUiDefaultPageOverride(const std::string& page) {
    webUiDefaultPage = page;
    set_env("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", page);
    Log(Log::DEBUG) << "DEBUG: Options: set DW_WEB_UI_DEFAULT_PAGE_OVERRIDE env var to " << page;
}

void Options::applyWebSecret() {
    const std::string secret = get_env("WEB_SECRET");
    if (secret.empty()) return;
    register_secret(secret);
    if (given.tiersAreDefault) setTiers("stable,release");
}

void Options::checkConsistency() {
    if (showOptions && given.action != Selections::ACTION_COMPONENTS) {
        error e = error::user();
        e << format_message("err_opt_show_options_wo_components");
        throw e;
    }
    if (mode == MODE_WEB) {
        if (!sslCert.empty() && !fileops::exists(sslCert)) {
            error e = error::user(error::REPEAT_MAY_HELP);
            e << format_message("err_misfile", sslCert);
            throw e;
        }
        if (sslCert.empty() && webUsesTls()) useWebCertificate();
    }
    if (interactiveUninstall && !removeEverything) {
        error e = error::user();
        e << format_message("err_opt_int_uninst_wo_rm_everything");
        throw e;
    }
}

void Options::useWebCertificate() {
    try {
        SelfSignedCertificate certificate;
        sslCert = certificate.getPath();
    } catch (error& e) {
        e.push_back(error::USER, error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << format_message("err_ssl_strong_recomended");
        throw;
    }
}
