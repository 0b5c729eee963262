/*
 * Writes the Simplified Chinese texts of the installer's web pages into the caller's map, under
 * the same keys as the Vietnamese set. Each text is assigned by key, and no key occurs twice, so a
 * later line does not undo an earlier one. Sentences that are cut into pieces join without spaces
 * where Chinese needs none. The %s and #{...} marks are left for later steps to fill in.
 */
#include "messages/MessageSets.h"

// Simplified Chinese web messages: the texts of the web wizard's pages, with
// the markup of English. No text holds a curly quotation mark, and only the
// source hint holds ASCII single quotes, so every text can stand in the page
// scripts' single-quoted strings. The names of the page's buttons follow
// "点击" without quotation marks. In the cancel confirmations a backslash and
// "n" are an escape for the page script, not a line break.
void fill_web_messages_zh_CN(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax。";
    // Ends directly on "请点击" without a space, since Chinese puts none before the link words that
    // follow in web_selfupgrade_autorefresh2.
    messages["web_selfupgrade_autorefresh1"] = "此页稍后会自动更新。<br>若遇到任何问题，请点击";
    messages["web_selfupgrade_autorefresh2"] = "链接";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "产品概要:";
    messages["web_product_upgrade_avail"] = "可用的最新版:";
    // The literal is split inside the tag, so the space after "<a" is essential: without it the
    // joined text would read "<ahref=". The escaped double quotes let the href stand in a
    // single-quoted script string. The one %s is the operating system.
    messages["web_releases_no_avail"] =
        "所选的源中没有适用于您的操作系统<br>( %s )<br>的可用产品。<br><br>您可以尝试<a "
        "href=\"preferences.html\">使用其他源</a>。<br>";
    messages["web_warn_server"] =
        "目前无法访问更新服务器。因此，无法显示有关可用产品、已安装产品和更新的信息，也无法执行任何"
        "操作。";
    messages["web_try_reconnect"] = "尝试重新连接";
    // Joins the two offers: with its neighbours it reads "尝试重新连接, 或检查更新服务器设置.", the comma bringing
    // its own space.
    messages["web_warn_server_or"] = ", 或";
    messages["web_check_settings"] = "检查更新服务器设置";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "包含 .inf3 文件的目录的 URL";
    messages["web_local_path"] = ".inf3 文件的绝对路径";
    messages["web_required_preferences"] = " - 必填字段";
    messages["web_select_products"] = "选择要安装或更新的产品：";
    messages["web_select_installation_types"] = "选择产品的安装类型：";
    messages["web_install_version"] = "安装版本：";
    messages["web_installation_type"] = "安装类型：";
    messages["web_upgrade_to"] = "更新到：";
    messages["web_bestwith_intro"] =
        "您选择的产品版本不能很好地搭配工作。我们建议您按如下方式选择产品版本：";
    messages["web_works_better"] = " 与搭配工作良好 ";
    messages["web_instead_of"] = "您已选择： ";
    // In memory this holds a backslash and an n, two characters, because the source doubles the
    // backslash. The script that shows the question turns them into one line break between the
    // statement and the question.
    messages["web_iup_cancel_confirm"] = "产品安装未完成。\\n仍要取消？";
    messages["web_components_intro"] =
        "选择要安装或更新的组件。清除与不想安装或更新的组件对应的复选框。如果新的产品版本包含替代"
        "组件，则当前使用的组件标有星号 (*)。";
    messages["web_components_deps_intro1"] = "安装所选组件需要同时安装以下组件：";
    messages["web_components_deps_remove_intro1"] =
        "以下组件依赖于您要移除的组件，或与您要安装的组件冲突：";
    // Differs from the text before only in its end: these components cannot be removed implicitly.
    // So web_components_deps_denied_remove_outro tells the user to remove them first, where
    // web_components_deps_remove_outtro only asks whether to go on.
    messages["web_components_deps_denied_remove_intro"] =
        "以下组件依赖于您要移除的组件，或与您要安装的组件冲突，但不能被隐式移除：";
    messages["web_components_deps_conflict_intro"] = "请求安装或移除以下组件彼此相冲突：";
    messages["web_install_product_legend1"] = "组件状态: ";
    messages["web_ac_cancel_confirm"] = "添加或移除组件还未完成。\\n仍要取消吗？";
    messages["web_uc_cancel_confirm"] = "组件更新还未完成。\\n仍要取消吗？";
    // The total comes before the selection, as Chinese says "choose 3 of 12" with the 12 first: a
    // total of 12 and 3 selected give "（12 选 3）". This works because the placeholders go by name
    // and not by position.
    messages["web_components_group_hint_selected"] = "（#{total} 选 #{selected}）";
    messages["web_install_cancel_confirm"] = "产品安装未完成。\\n仍要取消？";
    messages["web_progress_caption"] = "已处理的产品:";
    messages["web_operations_log"] = "操作日志:";
    // The space at the end of the first literal separates "使用" from the Latin word "Installer";
    // the next join needs none. The 30 minutes are fixed text and have to be changed by hand if
    // the limit changes.
    messages["web_progress_inactivity"] =
        "注意：Vexon Installer 在 30 分钟无活动后会自动关闭。这种情况下，要继续使用 "
        "Installer，您需要"
        "重新启动 Installer。";
    messages["web_err_pl_responce_no_root"] = "后端响应错误：没有根元素。";
    messages["web_err_pl_responce_wrong_root"] = "后端响应错误：根元素错误。";
    messages["web_err_pl_responce_no_status"] = "后端响应错误：缺少状态属性。";
    messages["web_err_pl_responce_no_prodname"] = "后端响应错误：缺少产品名称。";
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "重要说明：无法通过在此更新之上安装较早版本的 Vexon "
        "来回滚。如果您尝试这样做，可能会导致系统"
        "故障和数据不一致。";
    messages["web_customer_feedback"] =
        "我愿意发送有关安装和更新问题以及其他所发生问题的信息，帮助 Vexon 进一步改进产品。";

    // Further texts
    messages["web_intro1"] = "安装和更新 Vexon 请使用";
    // Ends the sentence begun in web_intro1, "to install and update Vexon please use", so the name
    // has to come last.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "语言";
    messages["web_user_notice"] = "请使用服务器管理员 (root) 的用户名和密码登录。";
    messages["web_login"] = "登录名";
    messages["web_password"] = "密码";
    messages["web_submit_user"] = "登录";
    messages["web_copyright_notice"] = "保留所有权利。";
    // Besides a wrong name or password it mentions a third cause, that the account may not exist
    // on the system.
    messages["web_bad_login"] = "无法登录。检查登录名和密码是否正确，用户帐户是否在系统中。";
    messages["web_wait_note"] = "正在检查您的登录信息，请稍候。";
    messages["web_selfupgrade_prepare"] = "Vexon Installer 正在下载其新版本。请稍候。";
    messages["web_selfupgrade_ready"] = "新版本的 Vexon Installer 已启动。";
    messages["web_short_intro"] = "选择操作";
    messages["web_short_or_intro"] = "安装或升级产品";
    messages["web_summary_page"] = "概要";
    messages["web_preferences_page"] = "首选项";
    messages["web_ins_upg_product"] = "安装或升级产品";
    messages["web_ins_upg_product_rem"] = "安装新产品，或将已安装的产品升级到较新的版本。";
    messages["web_update_components"] = "更新组件";
    messages["web_update_components_rem"] = "安装已安装组件的最新更新。";
    messages["web_add_components"] = "添加组件";
    messages["web_add_components_rem"] = "向已安装的产品添加组件。";
    messages["web_ins_upg_product_none"] =
        "所有产品均已安装，且没有更新的版本。";
    messages["web_update_components_none"] =
        "已安装的组件均为最新。";
    // Speaks of adding and removing together: every component is installed and none can be
    // removed. If either were untrue, there would still be something to do.
    messages["web_add_components_none"] =
        "已安装产品的所有组件均已安装，且没有可移除的组件。";
    messages["web_operation_needs_product"] =
        "尚未安装任何产品。";
    messages["web_add_remove_components"] = "添加或移除组件";
    messages["web_add_remove_components_rem"] = "向已安装的产品添加组件，或从中移除组件。";
    messages["web_product_update_avail"] = "有可用的更新。";
    messages["web_product_not_installed"] = "未安装";
    messages["web_prodversion_details"] = "版本详细信息";
    messages["web_product_details"] = "产品详细信息";
    messages["web_product_version"] = "版本";
    messages["web_deckwright_using"] = "您正在使用 Vexon Installer。";
    messages["web_terms_conditions"] = "条款和条件";
    messages["web_product_source"] = "产品来源";
    messages["web_download_from"] = "下载来源";
    messages["web_official_server"] = "Vexon 官方更新服务器";
    messages["web_mirror_server"] = "镜像服务器";
    messages["web_local_media"] = "本地介质";
    messages["web_storage_directory"] = "已下载文件的目录";
    messages["web_proxy_using"] = "使用代理服务器";
    messages["web_proxy_address"] = "代理服务器地址和端口";
    messages["web_proxy_auth"] = "代理服务器要求身份验证";
    messages["web_installer_settings"] = "安装程序设置";
    messages["web_interface_language"] = "界面语言";
    messages["web_save_preferences"] = "保存";
    messages["web_discard_changes"] = "放弃更改";
    messages["web_bad_fields_values"] = "某些字段的值不正确。请更正后重试。";
    messages["web_field_locked_by_vendor"] = "此值由您的提供商设置，无法更改。";
    // SOURCE is the name of an option in the configuration file; the user has to find it there
    // letter for letter, so it is not translated.
    messages["web_enable_source_edit_hint"] =
        "可通过从 Vexon Installer 配置文件移除 'SOURCE' 选项来启用该操作。";
    messages["web_source_change_hint"] = "更改源后，将重新读取可用产品的列表。";
    messages["web_preview_components"] = "预览组件";
    messages["web_continue"] = "继续";
    messages["web_back"] = "返回";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "我了解风险，并希望在不解决问题的情况下继续。";
    messages["web_select_checkbox_to_continue"] = "选中复选框以继续。";
    messages["web_cancel_installation"] = "取消安装";
    messages["web_cancel_upgrade"] = "取消升级";
    messages["web_products_allready_installed"] = "所选的产品和组件已安装。";
    messages["web_products_installed_success"] = "已成功应用所有更改。";
    messages["web_bestwith_outtro"] = "返回以更改版本，或以您选择的版本继续。";
    messages["web_components_add"] = "选择要添加的组件";
    messages["web_components_update"] = "选择要更新的组件";
    messages["web_show_only_installed"] = "只显示已安装的组件";
    messages["web_add_components_intro"] = "选择要添加到产品或从产品中移除的组件。";
    messages["web_update_components_intro"] = "选择要更新的组件。";
    messages["web_components_deps_outtro"] = "是否继续？";
    messages["web_components_deps_remove_outtro"] = "这些组件也将被移除。是否继续？";
    messages["web_components_deps_denied_remove_outro"] = "请先明确移除这些组件，然后重试。";
    // Closes the list opened by web_components_deps_conflict_intro. The lone space literal sets
    // the button's name off from "点击", giving "点击 继续 后"; that name has to match web_continue. The
    // text also warns that solving one conflict may bring up others.
    messages["web_components_deps_conflict_outro"] =
        "在执行更新前应解决所有冲突。若要解决冲突请取消选定一个或多个列举的组件。您解决该冲突并点击"
        " "
        "继续 后可能会检测到其它冲突。";
    messages["web_cancel_modifying"] = "取消修改";
    messages["web_cancel_updating"] = "取消更新";
    messages["web_install_product_legend2"] = "已安装";
    messages["web_install_product_legend3"] = "有可用的更新";
    messages["web_install_product_legend4"] = "未安装";
    // The same word as web_components_dropdown_to_install, and the next one the same as
    // web_components_dropdown_delete: Chinese has no capitals to tell a word inside a line from a
    // menu entry.
    messages["web_components_to_be_installed"] = "安装";
    messages["web_components_to_be_removed"] = "移除";
    messages["web_components_dropdown_leave_installed"] = "保持安装";
    messages["web_components_dropdown_delete"] = "移除";
    messages["web_components_dropdown_do_not_install"] = "不安装";
    messages["web_components_dropdown_to_install"] = "安装";
    messages["web_components_uninstall_not_supported"] = "无法移除此组件";
    messages["web_components_params"] = "组件设置";
    messages["web_params_note"] = "指定所选组件的设置。";
    messages["web_progress_waiting"] = "等待中";
    messages["web_inprogress"] = "正在进行";
    messages["web_err_pl_responce"] = "后端响应错误。";
    messages["web_downgrade_warning_for_vexon_10_line2"] = "继续之前请备份您的数据。";
    messages["web_select_product"] = "选择 %s";
    messages["web_most_used_components"] = "安装最常用的组件";
    // Field name first, limit second, filled by position: "密码" and "64" give "字段 密码 的值太长：最多接受 64
    // 个字符。" Turning the sentence round would swap the two values.
    messages["web_field_too_long"] = "字段 %s 的值太长：最多接受 %s 个字符。";
    messages["web_login_wait"] =
        "来自您网络的登录失败次数过多。请等待 %s 秒后再试。";
    messages["web_wizard_refreshing"] =
        "安装程序正在刷新其数据。此页面稍后将自动刷新。";
    messages["web_installation_stopped"] = "已应操作员的请求停止安装，安装程序已结束。";
    messages["web_catalogue_next_try"] = "将在 %s 秒后再次尝试。";
    messages["web_catalogue_try_now"] = "立即重试";
    messages["web_catalogue_retrying"] = "安装程序正在重新读取产品列表。上次尝试失败：%s";
    // "首选项" is the title of the page in web_preferences_page; a change of one needs the other, or
    // the user looks for a page that is not there.
    messages["web_catalogue_change_source"] = "要从其他源或通过其他代理读取，请在首选项页面上更改它们。";
    // For a source fixed on the command line, where the way out is a restart and not the
    // preferences page. The option --source is given as it has to be typed, with spaces around it
    // to keep it apart from the Chinese.
    messages["web_catalogue_restart_with_source"] =
        "此源是在命令行中指定的。要使用其他源，请停止安装程序，然后使用其他 --source 重新启动。";
}
