/*
 * Fills a caller's map with the Simplified Chinese wording of the console program, one assignment
 * per key, with no branches and no reads of the map. The keys are what the rest of the program
 * looks texts up by, so they have to match letter for letter, while the values may be reworded.
 * Values reach a text in three ways: numbered marks such as %1%, plain %s marks filled in order of
 * appearance, and fragments that end in a blank or a colon to be followed by a value. A rewording
 * must keep the marks, their order where they are %s, and the blanks and line ends at the edges of
 * a text.
 */
#include "messages/MessageSets.h"

// Simplified Chinese console messages: the help pages, progress, status and
// report lines and the console wizard, with full-width punctuation and one
// blank between a Chinese word and a Latin word, a number or a value. Option
// names, command words, example command lines, the synopsis words, the legend
// letters and the answers Y and N stay as the program reads them. A Chinese
// character takes two terminal columns, so the descriptions of the help pages
// are wrapped into shorter lines. "%1%", "%2%" and "%3%" of the command help
// stand for a product ID, a release version and a release ID.
void fill_console_messages_zh_CN(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "使用： installer [OPTIONS]\n"
        "\n"
        "不带选项运行 Vexon Installer，即可将其作为交互式向导启动。\n"
        "\n";
    // Descriptions start at terminal column 25. A short option is padded up to it: "--target
    // <dir>" takes 4 blanks plus 14 characters, so 7 more blanks follow. A longer name stands
    // alone and its description starts on the next line. Each Chinese character counts as two
    // columns, so the first line about the source is 25 + 44 = 69 columns wide, although it holds
    // fewer characters.
    messages["usage_download"] =
        " 下载选项：\n"
        "\n"
        "    --source <URL 或绝对路径>\n"
        "                         安装源：产品程序包镜像的 URL，或存有其副本的\n"
        "                         本地目录（顶层 products.inf3 文件所在的目录）\n"
        "                         的绝对路径。示例：\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       存储已下载文件的目录。默认为您的主目录中的\n"
        "                         quindarel 目录。\n"
        "\n"
        "    --download-retry-count <number>\n"
        "                         下载失败后重试的次数（默认为 3 次）。\n"
        "\n";
    // The port 3128 is only stated here for the reader; nothing in this function sets it. If the
    // default used by the program changes, this text has to be edited with it.
    messages["usage_proxy"] =
        " 代理服务器选项：--proxy-host <host>  HTTP(S) 代理服务器域名或 IP 地址\n"
        "\n"
        "    --proxy-port <port>  代理服务器端口号。\n"
        "                         默认为 3128。\n"
        "\n"
        "    --proxy-user <user>  用于在代理服务器上验证身份的用户名。\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         用于在代理服务器上验证身份的密码。\n"
        "\n";
    // The order rule in the first entry matters to users: --select-product-id has to come before
    // the release selectors, because those act on the product named last before them. The tier
    // entry describes two cases: an explicit list is separated by commas without blanks, and with
    // no list the newest releases of stable, release and current are shown together with the
    // installed one.
    messages["usage_selectors"] =
        " 用于选择产品及其版本的选项：\n"
        "\n"
        "    --select-product-id <product id>\n"
        "                         选择其后的选项所作用的产品。该选项与顺序\n"
        "                         有关：它必须位于 --select-release-id、\n"
        "                         --select-release-latest 和\n"
        "                         --select-release-current 之前。\n"
        "\n"
        "    --select-release-id <release id>\n"
        "                         选择具有指定 ID 的产品版本。\n"
        "\n"
        "    --select-release-latest\n"
        "                         选择产品的最新可用版本。\n"
        "\n"
        "    --select-release-current\n"
        "                         选择产品的已安装版本。\n"
        "\n"
        "    --tier <tiers>       只显示指定层级的版本。多个层级之间用逗号\n"
        "                         分隔，例如：stable,testing。默认只显示\n"
        "                         stable,release,current 各层级的最新版本和\n"
        "                         已安装的版本。\n"
        "\n"
        "    --all-versions       显示产品的所有版本，无论其层级如何。\n"
        "\n";
    // Several components are given by repeating --install-component, not by a comma list as with
    // --tier, so the two descriptions should not be merged into one wording. The value of
    // --set-option is a name and a value joined by an equals sign.
    messages["usage_install"] =
        " 产品和组件安装选项：\n"
        "\n"
        "    --installation-type <type name>\n"
        "                         以指定的安装类型（预定义的组件集）安装所选\n"
        "                         版本。使用 --show-installation-types 列出\n"
        "                         各种类型。\n"
        "\n"
        "    --install-component <component id>\n"
        "                         安装指定的组件。重复该选项可安装多个组件。\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                         将所选产品的某个组件设置设为指定的值。\n"
        "\n";
    // The two options differ in scope: the first takes one component at a time and is repeated for
    // more, while the second takes no value and removes the selected product with all its
    // components.
    messages["usage_remove"] =
        " 产品和组件移除选项：\n"
        "\n"
        "    --remove-component <component id>\n"
        "                         移除指定的组件。重复该选项可移除多个组件。\n"
        "\n"
        "    --remove-everything  移除所选产品及其所有组件。\n"
        "\n";
    messages["usage_upgrade"] =
        " 用于更新和升级产品的选项：\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         更新所选产品的已安装组件，或将其升级到所选\n"
        "                         版本。\n"
        "\n";
    messages["usage_no_warn"] =
        " 用于禁止警告的选项：\n"
        "\n"
        "    --skip-components-check\n"
        "                         安装前不运行组件和产品检查。\n"
        "\n";
    // Two entries carry conditions that have to survive rewording. --show-options adds settings to
    // a component listing and does nothing useful alone, so both listings it works with are named.
    // --show-packages changes nothing on the system and marks packages with [I], [U] and [R], in
    // the same order as the verbs before them: install, upgrade, remove.
    messages["usage_list"] =
        " 用于列出安装源中可用对象的选项：\n"
        "\n"
        "    --show-releases      显示可供安装的产品的最新版本。\n"
        "\n"
        "    --show-all-releases  显示安装源中的所有产品及其版本。\n"
        "\n"
        "    --show-os-list       显示所选版本支持的操作系统。\n"
        "\n"
        "    --show-installation-types\n"
        "                         显示所选版本的安装类型。\n"
        "\n"
        "    --show-components    显示所选版本的组件及其状态。\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         显示可更新或可升级的已安装组件。\n"
        "\n"
        "    --show-options       同时显示每个组件的设置。只能与\n"
        "                         --show-components 或\n"
        "                         --show-upgradable-components 一起使用。\n"
        "\n"
        "    --show-packages      不安装任何内容：显示将要安装、升级或移除的\n"
        "                         程序包，分别标记为 [I]、[U] 和 [R]。\n"
        "\n";
    // Scripts rely on what is promised here. In XML mode the exit code is zero even after an
    // error, so a caller has to read the document to learn the outcome. The query option also
    // exits with 0 whether or not another run holds the lock; the answer "BUSY:" or the status
    // "query_busy" tells the cases apart, and both words stay untranslated.
    messages["usage_automation"] =
        " 用于与其他软件交互和自动更新的选项：\n"
        "\n"
        "    --enable-xml-output  以 XML 格式输出结果和错误。在此模式下，退出\n"
        "                         代码始终为零：错误在 XML 输出中报告。\n"
        "\n"
        "    --query-status       告知 Vexon Installer 是否正在运行：当另一个运行持有锁时，\n"
        "                         回答 \"BUSY:\"（使用 --enable-xml-output 时为状态\n"
        "                         \"query_busy\"），否则告知上一次运行的结果。\n"
        "                         两种情况下退出代码均为 0。\n"
        "\n"
        "    --check-updates      检查已安装的产品是否有可用的更新。\n"
        "\n"
        "    --no-daemon          与 --enable-xml-output 一起使用时，在前台\n"
        "                         而不是在后台运行安装。\n"
        "\n";
    // The last sentences of --without-ssl and --service-mode are warnings, about passwords sent
    // over plain HTTP and about a link that works once and opens the wizard without the root
    // password. They should not be dropped when the descriptions are shortened.
    messages["usage_web"] =
        " Web 界面选项：--web-interface      启动基于 Web 的安装向导。\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         包含 SSL 证书及其私钥的文件，用于保护与基于\n"
        "                         Web 的向导之间的连接。\n"
        "\n"
        "    --without-ssl        通过未加密的普通 HTTP 提供基于 Web 的向导。\n"
        "                         这样，发送给向导的密码可能会被截获。\n"
        "\n"
        "    --service-mode       在后台启动基于 Web 的向导，并打印无需 root 密码即可打\n"
        "                         开向导的链接。该链接只能使用一次：使用之前请勿泄露。\n"
        "\n";
    // The accepted values 'dedicated' and 'vb' are typed by the user exactly as printed. They are
    // listed a second time in usage_opt_override_env, so a change to the set of values touches
    // both texts.
    messages["usage_override"] =
        " 用于覆盖检测到的操作系统环境的选项：--override-os-name <arg>\n"
        "                         使用指定的操作系统名称代替检测到的名称。\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         使用指定的操作系统供应商代替检测到的供应商。\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         使用指定的操作系统版本代替检测到的版本。\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         使用指定的体系结构代替检测到的体系结构。\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         使用指定的环境代替检测到的环境：\n"
        "                         'dedicated' 或 'vb'。\n"
        "\n";
    messages["usage_console"] =
        " 交互式控制台用户界面选项：--no-clear           在控制台向导的各页之间不清屏。\n"
        "\n";
    // Both entries say that the choice holds for later operations too, which sets them apart from
    // options that affect a single run.
    messages["usage_feedback"] =
        " 反馈控制选项：--enable-feedback    允许 Vexon Installer 发送有关安装和更新\n"
        "                         问题的报告。该选择适用于以后的所有操作。\n"
        "\n"
        "    --disable-feedback   禁止 Vexon Installer 发送有关问题的报告。\n"
        "                         该选择适用于以后的所有操作。\n"
        "\n";
    // The two log options act at each start but differ in what happens to earlier entries:
    // --truncate-log empties the existing file, while --separate-log writes to a new one.
    messages["usage_logging"] =
        " 日志控制选项：\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Vexon Installer 完成后将日志发送到指定的\n"
        "                         电子邮件地址。\n"
        "\n"
        "    --truncate-log       每次启动 Vexon Installer 时清空日志文件。\n"
        "\n"
        "    --separate-log       每次启动 Vexon Installer 时写入新的日志文件。\n"
        "\n"
        "    --debug              将详细的调试信息写入日志。\n"
        "\n";
    // --usage and --help lead to the command interface, and only --help-options shows the page
    // this text belongs to. Swapping the descriptions would send users to the other page.
    messages["usage_help"] =
        " 用于获取有关 Vexon Installer 的信息的选项：\n"
        "\n"
        "    --version            显示 Vexon Installer 的版本。\n"
        "\n"
        "    --usage, --help      显示基于命令的界面的命令。\n"
        "\n"
        "    --help-options       显示此帮助页面。\n"
        "\n";
    // Unlike the deprecated group that follows, an option here may still act: --install-everything
    // installs all components and points to its replacement, while --disable-vexon-sys-updates is
    // accepted without effect.
    messages["usage_obsolete"] =
        " 过时的选项：\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         为保持兼容性而接受，不起作用。\n"
        "\n"
        "    --install-everything\n"
        "                         安装所选版本的所有组件。请改用\n"
        "                         --installation-type。\n"
        "\n";
    // The options in this group are accepted and have no effect, so each entry describes its
    // former purpose in the past tense. --source-type also says what decides the matter now: the
    // kind of source follows from --source.
    messages["usage_deprecated"] =
        " 已弃用并被忽略的选项：\n"
        "\n"
        "    --source-type        曾用于设置安装源的类型。接受但忽略：类型由\n"
        "                         --source 决定。\n"
        "\n"
        "    --no-space-check     曾用于跳过可用磁盘空间检查。接受但忽略。\n"
        "\n"
        "    --add-source         曾用于添加其他程序包源。接受但忽略。\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         曾用于列出其他程序包源的类型。接受但忽略。\n"
        "\n"
        "    --show-additional-sources\n"
        "                         曾用于列出其他程序包源。接受但忽略。\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         曾用于允许安装内核程序包。接受但忽略。\n"
        "\n"
        "    --install-system-only\n"
        "                         曾用于只安装操作系统的程序包。接受但忽略。\n"
        "\n"
        "    --disable-major-updates\n"
        "                         曾用于阻止升级到新的主要版本。接受但忽略。\n"
        "\n"
        "    --reinstall-patch    曾用于再次安装最新的补丁。接受但忽略。\n"
        "\n"
        "    --repatch            曾用于再次安装最新的补丁。接受但忽略。\n"
        "\n"
        "    --mirror-os          曾用于为某个操作系统镜像各版本。接受但忽略。\n"
        "\n";
    // Each section above ends with an empty line, so sections can be printed one after another and
    // stay apart. This closing line ends with a single line break.
    messages["usage_end"] = "有关基于命令的界面的信息，请参阅 'installer help'。\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Usage: installer COMMAND [OPTIONS]\n"
        "\n"
        "安装、更新或升级 Vexon。\n"
        "如果未指定命令，Vexon Installer 将以交互模式启动。\n"
        "\n"
        "命令：list      显示可用的产品、版本、组件或预设置\n"
        "    list-all  显示所有产品和版本\n"
        "    install   安装产品\n"
        "    update    更新已安装的产品\n"
        "    add       向已安装的产品添加组件\n"
        "    remove    从已安装的产品中移除组件\n"
        "    upgrade   升级已安装的产品\n"
        "    stop      停止正在运行的 Vexon Installer\n"
        "    version   显示 Vexon Installer 的版本信息\n"
        "    help      显示指定命令的帮助或列出所有命令\n"
        "\n"
        "有关某个命令的详细信息，请参阅 'installer help COMMAND'。\n"
        "有关扩展的基于选项的界面，请参阅 'installer --help-options'。\n";

    // Command help
    messages["usage_cmd_prefix"] = "使用：installer ";
    // The one-line command summaries have no line break at the end, unlike the example texts whose
    // keys end in _tail. Code that prints a summary has to end the line itself.
    messages["usage_cmd_version"] = "显示 Vexon Installer 的版本信息。";
    messages["usage_cmd_help"] = "显示指定命令的帮助或列出所有命令。";
    messages["usage_cmd_list_all"] = "列出安装源中可用的所有产品和版本。";
    messages["usage_cmd_list"] = "列出适用于当前所装操作系统的可用对象：产品、版本、组件或预设置。";
    // Numbered marks let one value appear in several places: %1% occurs four times here and %2%
    // three times. With product ID panel, version 2.0 and release ID panel_2_0, the last two
    // command lines read "list panel 2.0 --components" and "list panel_2_0 --presets". A release
    // ID replaces the product ID and version pair, which is why %3% stands alone.
    messages["usage_cmd_list_tail"] =
        "示例:\n"
        "  列出可用的产品：\n"
        "    list\n"
        "  List latest available Vexon releases with default tiers:\n"
        "    list %1%\n"
        "  List all available Vexon releases:\n"
        "    list %1% all\n"
        "  Show the latest available Vexon preview release (with 'testing' tier):\n"
        "    list %1% testing\n"
        "  List components in Vexon %2% (selected by product ID and version):\n"
        "    list %1% %2% --components\n"
        "  List installation presets in Vexon %2% (selected by release ID):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "使用特定的组件集安装产品。";
    // The examples go from no selector to the most exact one: nothing, a tier, a product ID with a
    // version, and a release ID. The last one also shows that --without takes several components
    // separated by blanks. A literal percent sign added to a text with numbered marks could be
    // read as the start of another mark.
    messages["usage_cmd_install_tail"] =
        "示例:\n"
        "  Install the recommended set of components of the latest generally available\n"
        "  release of Vexon:\n"
        "    install\n"
        "  Install latest available preview release of Vexon:\n"
        "    install testing\n"
        "  Install Vexon %2% (selected by version):\n"
        "    install %1% %2%\n"
        "  Install the full set of Vexon components without Java support and Horde webmail\n"
        "  (release is selected by ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "升级已安装的产品。";
    messages["usage_cmd_upgrade_tail"] =
        "示例：\n"
        "  Upgrade to Vexon %2% (selected by product ID and version):\n"
        "upgrade %1% %2%\n"
        "  Upgrade to Vexon %2% (selected by release ID):\n"
        "upgrade %3%\n"
        "  Upgrade to the latest available stable Vexon release:\n"
        "upgrade %1% stable\n";
    messages["usage_cmd_update"] = "更新已安装的产品。";
    // The mark %1% is also used inside the explanation of --panel-only, not just in a command
    // line, because that option applies to this one product only. The words "if possible" are part
    // of the meaning: other services may still be updated.
    messages["usage_cmd_update_tail"] =
        "示例:\n"
        "  Install latest available updates for all installed products:\n"
        "    update\n"
        "  Update Vexon installation:\n"
        "    update %1%\n"
        "  Install only Vexon updates, do not update other services managed by Vexon\n"
        "  if possible (applicable only to the '%1%' product):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "向已安装的产品添加组件。";
    messages["usage_cmd_remove"] = "从已安装的产品中移除组件。";
    // The product may be left out in exactly one case, when a single product is installed. With
    // two or more the command needs it, and the wording fits both add and remove.
    messages["usage_cmd_add_remove_tail"] = "除非只安装了一个产品，否则必须指定 PRODUCT。\n";
    messages["usage_cmd_stop"] = "停止正在运行的 Vexon Installer。";
    // The column of examples is aligned by display width, not by character count. "产品 ID，" after
    // its two-blank indent ends at column 11 and gets 7 blanks, while "版本号，" ends at column 10 and
    // gets 8, so both examples start at column 18. Full-width commas count as two columns.
    messages["usage_selector"] =
        "每个 SELECTOR 为以下之一：\n"
        "  产品 ID，       例如 '%1%'\n"
        "  版本层级，      例如 'stable'，或 'all' 表示不按层级筛选\n"
        "  版本号，        例如 '%2%'\n"
        "  版本 ID，       例如 '%3%'\n"
        "\n"
        "使用 'list' 命令检查哪些选择器有效。\n";
    // The three command lines are equivalent: each passes postfix and dovecot, by repeating the
    // option, by separating values with a blank, or by a comma. The component names are sample
    // input and stay untranslated.
    messages["usage_components"] =
        "接受 COMPONENTS 的选项可以有多个值。\n"
        "以下都是有效的用法示例：\n"
        "--components postfix --components dovecot\n"
        "--components postfix dovecot\n"
        "--components postfix,dovecot\n";
    // The mark is filled with a sample product ID, as in the command examples, so this text needs
    // the same argument passed to it.
    messages["usage_product"] =
        "PRODUCT 是产品 ID 选择器，例如 '%1%'。\n"
        "使用 'list' 命令检查哪些产品 ID 有效。\n";
    messages["usage_verbose"] = "要查看可用选项的完整列表，请在命令行中添加 '--verbose' 或 '-v'。";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "命令选项";
    // Group headings hold bare words without a colon, indentation or line break. Whatever prints
    // them supplies the layout around them.
    messages["usage_hdr_general_opts"] = "常规选项";
    messages["usage_hdr_download_opts"] = "下载选项";
    messages["usage_hdr_proxy_opts"] = "代理选项";
    messages["usage_hdr_skip_opts"] = "用于禁用某些行为的选项";
    messages["usage_hdr_env_opts"] = "用于覆盖检测到的操作系统环境的选项";
    // The path has to be absolute and to name the directory that holds products.inf3, not the file
    // itself. usage_download explains the same option for the other interface, so the two texts
    // have to agree.
    messages["usage_opt_source"] =
        "安装源：镜像 URL，或包含顶层 products.inf3 文件的目录的绝对路径";
    messages["usage_opt_target"] = "存储临时下载文件的目录";
    // This text gives no default, while usage_download states 3 for the matching option. A changed
    // default therefore needs an edit there and not here.
    messages["usage_opt_tries"] = "下载操作的最大重试次数";
    messages["usage_opt_ext"] = "Vexon 扩展目录端点的 URL";
    messages["usage_opt_proxy_host"] = "HTTP(S) 代理服务器域名或 IP 地址";
    messages["usage_opt_proxy_port"] = "代理服务器端口号";
    messages["usage_opt_proxy_user"] = "代理服务器用户名";
    messages["usage_opt_proxy_pass"] = "代理服务器用户密码";
    // The entries of this group describe something that is left out, so each begins with a
    // negation. Losing it in a rewording would reverse the meaning of the option.
    messages["usage_opt_skip_examine"] = "不运行环境和产品状态验证脚本";
    messages["usage_opt_skip_gpg"] = "不验证程序包的 GPG 签名";
    messages["usage_opt_skip_cleanup"] = "退出时不清理程序包库";
    messages["usage_opt_no_self_upgrade"] = "不允许 Vexon Installer 自行升级或自行降级";
    messages["usage_opt_help"] = "显示此帮助消息";
    messages["usage_opt_xml"] =
        "以 XML 格式输出。在此模式下，退出代码始终为零，所有错误都在 XML 中报告";
    // Two behaviours are described: with the option, the change runs in the foreground and its
    // result is in the output; without it, an XML run only reports that the change has started and
    // then goes on in the background. In the second case the caller has to ask for the outcome
    // separately, which is why the query command is spelled out.
    messages["usage_opt_no_daemon"] =
        "与 --xml 一起使用时，在前台运行更改并报告其结果。不使用此选项时，带 --xml 的更改会在其文档表明已开始后在后台运行，请使用 'deckwright --query-status --xml' 跟踪它";
    messages["usage_opt_debug"] = "使日志文件尽可能详细";
    messages["usage_opt_truncate_log"] = "每次启动 Vexon Installer 时清空日志文件";
    messages["usage_opt_separate_log"] = "每次启动 Vexon Installer 时使用新的日志文件";
    messages["usage_opt_email"] = "Vexon Installer 完成后接收报告的电子邮件地址";
    messages["usage_opt_verbose"] = "显示更详细的帮助消息";
    // This option replaces the help message by a list meant for programs, so the text contrasts
    // the two instead of saying that something is added.
    messages["usage_opt_completion"] = "输出机器可读的选项列表，而不是命令的帮助消息";
    messages["usage_opt_override_os_name"] = "覆盖检测到的操作系统名称";
    messages["usage_opt_override_os_vendor"] = "覆盖检测到的操作系统供应商";
    messages["usage_opt_override_os_version"] = "覆盖检测到的操作系统版本";
    messages["usage_opt_override_os_arch"] = "覆盖检测到的操作系统体系结构";
    messages["usage_opt_override_env"] = "覆盖检测到的环境（可能的值：'dedicated'、'vb'）";
    messages["usage_opt_list_presets"] = "显示可用的安装预设置名称";
    messages["usage_opt_list_components"] = "显示可用的组件及其安装状态";
    messages["usage_opt_list_options"] = "显示每个组件可用的安装设置";
    // The three letters match the three verbs by position: install is [I], update is [U] and
    // remove is [R]. Reordering the verbs without the letters would mislabel the packages.
    messages["usage_opt_dry_run"] =
        "不实际执行操作，而是显示将要安装、更新或移除的程序包，分别标记为 [I]、[U] 和 [R]";
    // The preset names are not listed here; the reader is sent to the list command with --presets.
    // The two options that follow adjust a preset: one adds components to it and the other takes
    // components away from it.
    messages["usage_opt_install_preset"] =
        "安装预定义的组件集。使用带 '--presets' 选项的 'list' 命令检查可用的预设置";
    messages["usage_opt_install_with"] = "向所选预设置添加组件";
    messages["usage_opt_install_without"] = "从所选预设置中减去组件";
    messages["usage_opt_install_components"] = "安装指定的组件";
    messages["usage_opt_install_options"] =
        "更改产品组件的设置。使用带 '--options' 选项的 'list' 命令检查可用的设置";
    // "As far as possible" limits the promise: third-party services are left alone where that can
    // be done, not in every case.
    messages["usage_opt_update_panel_only"] = "只更新 Vexon 程序包，尽可能不更新第三方服务";
    messages["usage_opt_addremove_components"] = "添加或移除指定的组件";
    // The two adjacent literals are joined by the compiler with nothing between them, so the
    // sentence runs on without a blank or a line break. The warning about an inconsistent system
    // belongs to the option, because it stops a run even in the middle of a change.
    messages["usage_opt_stop_terminate"] =
        "尽快终止正在运行的 Vexon Installer，即使安装、更新或升级已在进行中（警告：这可能使系统处于"
        "不一致的状态）";

    // Downloads and progress
    messages["download_file"] = "正在下载文件 ";
    // The marks are a position and a total, in that order: 3 and 12 give "（3/12）". The retry text
    // below works the same way, so the second of three retries reads "（重试 2/3）".
    messages["download_total_progress"] = "（%s/%s）";
    messages["download_retry_progress"] = "（重试 %s/%s）";
    // The first mark takes the cause as a phrase without a closing stop, since the full stop
    // follows it directly. The second takes a bare number, because the word for seconds is already
    // in the text.
    messages["download_retry"] = "%s。将于 %s 秒后重试...";

    // Examinations and package checks
    messages["examine_unpassed"] = "组件和产品验证至少检测到一个重要问题：";
    messages["examine_post_results"] = "组件和产品检查结果：";
    // This states the consequence of going on but asks nothing itself. It ends with a line break,
    // so a question printed next starts on its own line.
    messages["examine_skip_yesno"] = "不解决所发现的问题而继续安装或升级，可能会损坏您的数据。\n";
    // This text and the next end with a blank after the dots, which keeps a result printed
    // afterwards on the same line without touching them.
    messages["check_system_packages"] = "正在检查已安装的程序包... ";
    messages["read_system_packages"] = "正在获取有关已安装程序包的信息... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer 未在运行。";
    messages["status_locked_by_another"] = "更新操作已被另一个更新进程锁定。";
    messages["status_daemon_launched"] = "Vexon Installer 守护进程已启动。";
    messages["status_busy"] = "另一个 Vexon Installer 实例已在运行。";
    // The two texts say the same about an unfinished installation but differ in the advice: here
    // the command is fixed, while the next one takes the command to run as its argument.
    messages["status_installation_cut"] =
        "上次安装未完成。请运行 'deckwright update' 完成安装。";
    messages["status_installation_cut_by"] =
        "上次安装未完成。请运行 '%s' 完成安装。";
    // The mark takes the command that was interrupted. The text announces that the present run
    // does that work along with its own, so no action is asked of the user.
    messages["cut_job_finished_too"] =
        "之前的一次运行在完成前被中断（'%s'）：本次运行将连同自身的更改一起完成该任务。";
    // The three marks are, in order, the unfinished job, what the source does not offer, and a
    // command that completes as much as this source allows. The variant below leaves out that last
    // sentence and so takes two arguments only; passing the wrong number to either shifts or loses
    // values.
    messages["cut_job_unfinishable"] =
        "上次安装未完成，其任务（'%s'）无法从此来源完成，此来源不提供 %s。请用 --source 指定提供它的来源。运行 '%s' 以在此来源允许的范围内完成它。";
    messages["cut_job_unfinishable_elsewhere"] =
        "上次安装未完成，其任务（'%s'）无法从此来源完成，此来源不提供 %s。请用 --source 指定提供它的来源。";
    // The marks are the record, the reason it cannot be read, and a closing addition. The last
    // mark follows the full stop directly, so the sentence is complete when nothing is added, and
    // an addition has to be a sentence of its own.
    messages["cut_record_unreadable"] =
        "上次安装未完成，其任务记录（%s）无法读取：%s。请用启动该任务的命令完成它，并指明其版本和组件（install、upgrade、add 或 remove），在此之前，未指明它们的命令将被拒绝。%s";
    // The first mark takes the packages found unfinished and the second the installed versions.
    messages["cut_record_found"] =
        "软件包数据库显示未完成的软件包：%s，已安装的版本：%s。";
    // The conditional wording matters: the packages found may or may not belong to the interrupted
    // job, so the command is offered as a likely way to finish and not as a certain one.
    messages["cut_record_likely"] =
        "如果那是该任务，请运行 '%s' 以完成它。";
    // Three texts cover a stop that cannot take effect at once. This one speaks while package
    // steps are still ahead, stop_was_held tells afterwards that the request waited until the
    // post-install actions were done, and stop_after_changes says that the changes were applied
    // before the stop took effect.
    messages["stop_held"] =
        "已请求停止：软件包步骤和安装后操作将先完成";
    messages["stop_was_held"] =
        "在软件包步骤中请求了停止，该请求已保留到安装后操作完成为止。";
    messages["stop_after_changes"] =
        "更改已应用，停止在更改完成后生效。";
    // The error_sys texts tell the user what state the system is in, and each makes a different
    // claim: packages are missing, services should be checked as well, software may not work,
    // nothing was changed, or only the bootstrapper was installed. Picking the wrong one would
    // mislead the user about what to do next.
    messages["error_sys_stable"] = "并非所有程序包都已安装。";
    messages["error_sys_unsure"] =
        "警告！并非所有程序包都已安装。\n"
        "请检查您的系统服务是否能正常运行。";
    messages["error_sys_broken"] = "注意！您的软件可能无法正常运行。";
    messages["error_sys_unchanged"] = "未更改任何软件包。";
    // The mark takes what was installed as the bootstrapper. The text differs from
    // error_sys_unchanged in that one change did happen, so the two are not interchangeable.
    messages["error_sys_only_bootstrapper"] =
        "仅安装了引导程序 (%s)，未更改其他任何软件包。";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "请稍后再次尝试安装程序包。";
    messages["error_supp_none"] = "请解决此问题，然后再次尝试安装程序包。";
    // The break between the literals falls inside a word, which is harmless because they are
    // joined without a gap. A blank at either edge would show up in the middle of that word.
    messages["error_supp_maybe"] =
        "请解决此问题，然后再次尝试安装程序包。访问 https://support.example.com/vexon/ 查找解决"
        "方法。";
    messages["error_supp_need"] = "访问 https://support.example.com/vexon/ 查找解决方法。";

    // Console wizard
    messages["wizard_current_settings"] = "当前设置:";
    messages["yesno_retry"] = "是键入 Y 或否键入 N";
    messages["message_press_enter"] = "（按下 Enter 继续）";
    messages["components_allready_installed"] =
        "您已安装了产品的最新版本和所有选定的组件。安装将不会继续。";
    // There are four %s marks although only two facts are involved, because plain marks cannot
    // reuse a value. With product panel and version 2.1 the arguments are panel, 2.1, panel, 2.1
    // and the text ends in "upgrade panel 2.1". The sentence before it explains why update does
    // not offer this: it stays within the installed release.
    messages["update_newer_release_offered"] =
        "产品 '%s' 有更新的版本可用：%s。'update' 命令仅在已安装的版本内更新。要升级，请运行 'upgrade' 命令：upgrade %s %s";
    messages["wizard_legend_header"] = "可用操作:";
    // The letter in brackets is what the user types, and some letters serve more than one text: F
    // has three meanings, while S and R have two each. Texts that share a letter must therefore
    // not appear in the same legend.
    messages["wizard_legend_f_forward"] = "(F) 前进";
    messages["wizard_legend_b_back"] = "(B) 返回";
    messages["wizard_legend_q_quit"] = "(Q) 取消安装";
    messages["wizard_legend_s_advanced_settings"] = "(S) 显示高级设置";
    messages["wizard_legend_a_select_all"] = "(A) 全选";
    messages["wizard_legend_d_deselect_all"] = "(D) 全部取消选择";
    // The three ways forward differ in how much is asked: F with this text asks for the parameters
    // of all components, F with the next one asks for none, and U asks only for those still
    // undefined.
    messages["wizard_legend_f_forward_specify_params"] = "(F) 前进并为所有组件指定参数";
    messages["wizard_legend_f_forward_skip_params"] = "(F) 前进并跳过参数指定";
    messages["wizard_legend_u_specify_undefined_params"] = "(U) 前进并只指定未定义的参数";
    messages["wizard_legend_r_redefine_params_all"] = "(R) 重新定义所有组件的参数";
    messages["wizard_legend_r_redefine_params_one"] = "(R) 重新定义我刚才输入的值";
    messages["wizard_legend_s_show_packages"] = "(S) 显示程序包列表";
    messages["wizard_legend_v_view_page"] = "(V) 查看整个页面";
    // These are the longer wordings of the short prompts near the end of the function. They come
    // in three kinds, for a letter, for a letter or a number, and for a number only, so the kind
    // has to match what the page accepts.
    messages["wizard_prompt_action_retry"] = "键入上面图例中的一个字符";
    messages["wizard_prompt_action_or_number_retry"] = "键入一个数字或上面图例中的操作字符";
    messages["wizard_prompt_number_retry"] = "键入上面列表中的一个数字以选择一项";
    messages["hello_page_hdr"] = "Vexon 安装和升级向导将引导您完成安装或升级过程。";
    messages["hello_page_body"] =
        "------ 重要提示 ------\n"
        "\n"
        "* 产品的全新安装只能在干净的服务器上执行。\n"
        "* 升级 Vexon 之前，请务必备份您的数据。\n"
        "* 使用此向导即表示您同意 https://www.example.com/vexon/terms/ 中所述的\n"
        "  条款和条件以及 Trelmax 最终用户许可协议的条款。\n";
    // The source and proxy lines begin with one blank, which sets them off as a list. Those ending
    // in a colon or a blank expect a value right after them, while the lines about no proxy and no
    // authentication are complete as they stand.
    messages["source_product_source"] = " 从以下位置安装产品：";
    messages["source_target_dir"] = " 将下载的文件存储在：";
    messages["proxy_no_proxy"] = " 不使用代理。";
    messages["proxy_proxy_host"] = " 于（主机：端口）使用代理 ";
    messages["proxy_no_auth"] = " 不使用代理身份验证";
    messages["proxy_auth"] = " 在代理服务器上验证身份，用户名 ";
    messages["settings_download_retries"] = " 下载期间最多可重试的次数： ";
    // The table lines up by counted blanks, with 28 columns for each of the first two cells. The
    // widest entries, "--download-retry-count <N>" and "DOWNLOAD_RETRY_COUNT = <N>", are 26
    // characters long and leave one blank on each side. A Chinese cell would need its padding
    // worked out at two columns a character. Each row pairs a command-line option with its
    // configuration file key, so both names have to be kept together.
    messages["settings_page_body"] =
        "这些设置（产品分发程序包的位置、已下载文件的存储位置、代理设置、下载设置）\n"
        "可以通过命令行参数或配置文件指定。\n"
        "\n"
        " Command line               | Configuration file         | Summary\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL or path>     | SOURCE = <URL or path>     | installation source\n"
        " --target <dir>             | TARGET = <dir>             | downloads directory\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n"
        "\n"
        "要更改这些设置，您需要退出安装程序，然后使用新的设置重新启动。有关命令行\n"
        "选项的详细信息，请使用 '--help-options' 选项运行安装程序。\n";
    messages["settings_page_cfg"] = "安装程序配置文件的位置：";
    // The installer exits whatever the answer is; the question only decides whether the settings
    // and the way to change them are shown first.
    messages["question_show_settings"] =
        "这可能是由安装源、您的连接或安装程序设置的问题造成的。由于出现无法恢复的错误，安装程序"
        "将退出。您要查看当前的安装程序设置以及更改方法吗？";
    messages["releases_page_body"] = "以下产品版本可用：";
    // The mark takes the operating system name, set in quotes at the start of a line so that a
    // long name has room. The quotes are escaped because the text is itself a string literal.
    messages["releases_no_avail"] =
        "由于不支持您的操作系统\n"
        "\"%s\"，安装将不会继续。\n"
        "\n"
        "有关受支持操作系统的完整列表，\n"
        "请参阅 Vexon 发行说明。\n";
    messages["releases_no_selected"] = "未选择产品版本。";
    // This text and the next are two halves of one passage: the first breaks off in the middle of
    // a sentence and the second finishes it and asks the question. They make sense only when
    // printed in this order.
    messages["releases_upgrade_request1"] = "您已安装此版";
    messages["releases_upgrade_request2"] = "产品。您想要升级此产品吗？";
    messages["insttypes_page_hdr1"] = "选择 %s 的安装类型";
    messages["insttypes_page_body"] = "该产品的安装类型：";
    messages["components_page_hdr1"] = "主要组件列表：";
    messages["components_page_body1"] = "显示以下产品的组件：";
    // The mark takes the product name. The text after this one is the general form without a name,
    // so it takes no argument.
    messages["components_page_body2"] = "请选择要安装的 %s 组件：";
    messages["components_page_body3"] = "选择要安装的组件:";
    // The arguments are the number selected and the total: 3 and 12 give "3/12组件已选".
    messages["components_page_num_selected"] = "%s/%s组件已选";
    messages["components_page_bottom_toggle_components"] = "输入数字以切换相应组件的状态。";
    // A number does two different things here: it toggles a component or opens a group. The mark
    // <+> tells the user which one to expect, so it has to be the same sign that the list shows.
    messages["components_page_bottom_toggle_groups"] =
        "输入数字以切换相应组件的状态或查看组（标有 <+>）。";
    // The three list headings begin with a verb, so that they can stand alone or finish the
    // sentence that components_toggle_also leaves open. Removing and deselecting are separate: the
    // last heading concerns only the choice, not what is installed.
    messages["components_install_also"] = "安装或升级以下组件：";
    messages["components_remove_also"] = "移除以下组件：";
    messages["components_unmark_also"] = "取消选择以下组件：";
    messages["components_atleast_one"] = "要继续，您必须至少选择一个组件。";
    // The user has to act first here: the listed components are not removed along with the chosen
    // one and must be removed by hand. The next text is a refusal instead, as the change would
    // break dependencies.
    messages["components_deny_implicit_remove"] =
        "要移除此组件或此组组件，您首先需要移除不能被隐式移除的组件：";
    messages["components_group_deny_conflict"] =
        "无法切换这些组件的状态，因为这会破坏以下组件的依赖关系：";
    messages["need_also_message"] = "您选择的组件需要安装以下组件中的程序包：\n";
    messages["need_also_remove_message"] = "您选择的组件需要移除以下组件中的程序包：\n";
    // The blank and the measure word at the start expect a number in front: 3 followed by this
    // text reads "3 个为安装而选的组件". Printed without a number the sentence would be incomplete.
    messages["options_page_body1"] = " 个为安装而选的组件要求您指定某些设置。\n";
    messages["options_page_body2"] = "需要为 %s 组件指定参数。\n";
    messages["options_page_body3"] = "现在您需要定义系统要求您提供的每个参数。\n";
    messages["options_page_body4"] = "已为所有组件定义了参数。\n";
    // The leading line break separates this notice from the output before it, so the caller needs
    // none of its own.
    messages["options_page_body5"] =
        "\n"
        "组件 '%s'：已定义所有必需的参数。\n";
    // The marks are a list number and a component name: 2 and dovecot give "2) 组件：dovecot".
    messages["options_component_heading"] = "%s) 组件：%s";
    // The key 'q' leaves the pager and not the installer, which is why the text says that it
    // returns to the installer. Both less and more, named in err_no_pagers, quit on that key.
    messages["pager_prompt"] = "使用方向键浏览，按 'q' 返回安装程序";
    messages["options_select_all_IPs"] = "使用所有 IP 地址";
    // Each of the three package texts takes a count as its only argument, for packages missing,
    // packages to upgrade and packages to remove.
    messages["packages_page_body_install"] =
        "有 %s 个产品正常运行所需的程序包\n"
        "在您的系统中找不到。\n";
    messages["packages_page_body_upgrade"] =
        "有 %s 个程序包需要升级\n"
        "才能安装该产品。\n";
    messages["packages_page_body_remove"] = "有 %s 个程序包已安装，但将被移除。\n";
    messages["install_remove"] = "正在移除程序包";
    messages["install_install_package"] = "正在安装程序包";
    messages["install_ok"] = "已成功应用更改。";
    messages["install_again"] =
        "注意：Vexon Installer 安装程序包期间发布了新的产品内部版本。\n"
        "您要安装它吗？";

    // Messages of a run
    messages["err_send_mail"] = "警告：通过电子邮件发送安装报告失败。";
    // The file name is printed right after the colon, and the checksum message below is built the
    // same way.
    messages["err_read_prodsinfo"] = "从以下文件读取产品信息失败：";
    messages["err_set_proxyvar"] = "警告：设置 http_proxy 环境变量失败。";
    messages["installing_pkglist"] = "正在安装以下程序包:";
    messages["err_no_librpm"] = "错误: 无法安装不带librpm的RPM程序包。";
    // The mark takes the option as typed. The text says that the run goes on without it, which
    // agrees with the help section on deprecated options.
    messages["warn_deprecated_option"] = "警告：命令行选项 '%s' 已弃用，将被忽略。";
    messages["err_chk_md5"] = "计算以下文件的校验和失败：";
    messages["new_build_avail"] = "警告：服务器上有新的产品内部版本可用。";
    messages["err_no_pagers"] = "警告：找不到 'less' 和 'more' 实用程序。";
    messages["added_comps_by_deps"] = "以下组件将被安装，因为您选择的组件需要它们：";
    // Two separate reasons are given in one sentence: a component conflicts with something chosen
    // for installation, or it needs something chosen for removal. The text before this one covers
    // the opposite case, components added because the chosen ones need them.
    messages["removed_comps_by_deps"] =
        "以下组件将被移除，因为它们与您选择安装的组件冲突，或者需要您选择移除的组件：";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s：找不到适合\n"
        "\"%s\" 依赖关系的解决方案。\n";
    // The arguments are the package, the version asked for and the version installed. For dovecot
    // with 2.2 wanted and 2.3 present, 2.3 goes last; swapping the two versions would still read
    // well but state the reverse.
    messages["err_pkg_downgrade"] =
        "无法降级 '%s' 程序包到版本 %s：\n"
        "  %s 是当前安装的版本。";
    // This names the two packages and ends without a full stop, so that one of the next two texts
    // can follow with the reason: a conflicting file or a conflicting dependency.
    messages["err_pkg_clash"] = "程序包“%s”和“%s”不能同时安装";
    messages["err_pkg_fileconfl"] = "因为与文件 \"%s\" 冲突";
    messages["err_pkg_depconfl"] = "因为“%s”与“%s”冲突。";
    messages["pkg_select_reason"] = "由于以下依赖关系，选择了程序包 \"%s\"：";
    // The dependency comes first and the package it comes from second. The four blanks place these
    // lines under the heading in pkg_select_reason.
    messages["pkg_select_depend"] = "    “%s”来自“%s”";
    messages["deps_report_head"] = "以下问题可能导致安装失败：";
    messages["deps_long_report"] =
        "还遇到了其他问题。有关详细信息，\n"
        "请参阅日志文件：%s。\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "警告：在 APT 源列表中检测到 CD/DVD 源。当 APT 尝试从 CD/DVD 安装内容时，这可能导致 Vexon "
        "Installer 挂起。";
    messages["retype_password"] = "再次输入密码: ";
    messages["user_canceled"] = "被用户中断";
    // The text brings its own line breaks at both ends, so it stands apart from other output. The
    // address goes into the mark and is followed by a full-width stop, not by a blank.
    messages["goto_webinterface_url"] =
        "\n"
        "Web 界面现已启动。\n"
        "  请在浏览器中访问 %s。\n"
        "\n";
    messages["webinterface_exit_by_timeout"] = " 由于长时间无活动，Vexon Installer 已关闭。";
    messages["ask_customer_feedback"] =
        "您愿意发送有关所发生问题（包括安装和升级问题）的信息，\n"
        "帮助 Vexon 改进产品吗？";
    messages["press_enter_to_exit"] = "按 ENTER 键退出 ......";
    // The question and the title below take the same argument, the name of what is to be removed.
    messages["confirm_uninstallation"] = "确定要移除 %s 吗？";
    messages["confirm_uninstallation_title"] = "移除 %s";
    // The arguments are the product, the newest version it can be upgraded to, and the article to
    // read, in that order.
    messages["upgrade_from_not_supported_versions"] =
        "%s 只能升级到 %s 或更早的版本。如果要升级到最新版本，请参阅以下文章：%s";
    messages["os_win2003_not_supported"] =
        "Vexon 已不再支持 Windows Server 2003。我们建议您根据我们的生命周期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用较新的操作系统版本。";
    // From here on each Windows Server release has two texts. The one for an installed product
    // adds a pointer to the migration guide, and the one for a machine without the product leaves
    // it out, as there is nothing to migrate. Windows Server 2003 above has a single text without
    // the guide.
    messages["os_win2008_not_supported_product_installed"] =
        "Vexon 已不再支持 Windows Server 2008。我们建议您根据我们的生命周期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用较新的操作系统版本。请参阅迁移指南"
        "（https://support.example.com/vexon/articles/migration/）。";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Vexon 已不再支持 Windows Server 2008。我们建议您根据我们的生命周期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用较新的操作系统版本。";
    // The R2 releases have their own pairs, since the text names the exact system. A change to the
    // shared wording or to an address has to be repeated in each of the entries.
    messages["os_win2008r2_not_supported_product_installed"] =
        "Vexon 已不再支持 Windows Server 2008 R2。我们建议您根据我们的生命周期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用较新的操作系统版本。请参阅迁移指南"
        "（https://support.example.com/vexon/articles/migration/）。";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Vexon 已不再支持 Windows Server 2008 R2。我们建议您根据我们的生命周期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用较新的操作系统版本。";
    messages["os_win2012_not_supported_product_installed"] =
        "Vexon 已不再支持 Windows Server 2012。我们建议您根据我们的生命周期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用较新的操作系统版本。请参阅迁移指南"
        "（https://support.example.com/vexon/articles/migration/）。";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Vexon 已不再支持 Windows Server 2012。我们建议您根据我们的生命周期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用较新的操作系统版本。";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Vexon 已不再支持 Windows Server 2012 R2。我们建议您根据我们的生命周期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用较新的操作系统版本。请参阅迁移指南"
        "（https://support.example.com/vexon/articles/migration/）。";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Vexon 已不再支持 Windows Server 2012 R2。我们建议您根据我们的生命周期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用较新的操作系统版本。";
    // The value is the same as that of status_not_locked, but the entries are separate, so editing
    // one does not change the other.
    messages["stop_already_stopped"] = "Vexon Installer 未在运行。";
    // This confirms only that the request was made. It does not say that the other run has ended,
    // which may happen later.
    messages["stop_sent"] = "已请求关闭 Vexon Installer。";

    // Further texts
    messages["download_completed"] = "已完成。";
    // This says that the download ended, while the text before it says that it was completed, so
    // the two should not be given the same wording.
    messages["download_done"] = "已结束。";
    messages["download_all_done"] = "所有文件均已下载。";
    messages["progress_stage_init"] = "Vexon Installer 已启动";
    messages["progress_stage_prep"] = "正在准备系统";
    messages["progress_stage_resolv"] = "正在解析程序包";
    messages["progress_stage_download"] = "正在下载程序包";
    messages["process_apt_get_update"] = "正在同步 Debian APT 程序包索引文件...";
    messages["question_continue"] = "是否继续？";
    messages["examine_presetup"] = "正在安装前检查系统";
    messages["examine_postsetup"] = "正在安装后检查系统";
    messages["examine_perform"] = "正在启动组件和产品检查程序...";
    messages["releases_reporter_no_updates"] = "没有更新。您已安装的组件均为最新版本。";
    messages["releases_reporter_list_empty"] = "没有合适的产品版本。";
    // These short prompts are the plain forms; the entries ending in _retry say more exactly what
    // to type.
    messages["wizard_prompt_action"] = "选择一个操作";
    messages["wizard_prompt_action_or_number"] = "选择一个操作或数字";
    messages["wizard_prompt_number"] = "选择一个数字";
    messages["source_from_vexon"] = "Vexon 官方更新服务器";
    messages["source_from_network"] = "其他网络站点";
    messages["source_from_local"] = "本地介质";
    messages["settings_page_hdr"] = "高级设置";
    messages["releases_page_hdr"] = "选择要安装的产品及其版本";
    messages["insttypes_page_hdr"] = "选择安装类型";
    messages["components_page_hdr"] = "主要组件列表";
    // This text and the next break off after "you also need to", without punctuation. One of the
    // headings that begin with a verb, such as components_install_also, completes the sentence and
    // leads into its list, and components_install_remove_them then asks for consent.
    messages["components_toggle_also"] = "要切换此组件的状态，您还需要";
    messages["components_group_toggle_also"] = "要切换这些组件的状态，您还需要";
    messages["components_install_remove_them"] = "您要这样做吗？";
    // This advice fits the refusal in components_group_deny_conflict: switching a whole group
    // fails when one of its members breaks a dependency, while the others may still be switched
    // one at a time.
    messages["components_group_deny_conflict_suggestion"] = "请尝试逐个切换组件。";
    messages["options_page_hdr"] = "组件参数设置";
    messages["packages_page_hdr"] = "正在为产品安装准备您的系统";
    messages["packages_no_reqpackages"] = "不需要安装任何程序包。";
    messages["install_start"] = "正在将更改应用于系统";
    messages["checking_comps_status"] = "正在检测已安装的产品组件。";
    messages["checking_deps"] = "正在检查程序包依赖关系是否已解决。";
    messages["installling_pkgs"] = "正在安装程序包";
    messages["searching_need_pkgs"] = "正在搜索所需的程序包。";
    messages["cancel_uninstallation"] = "取消移除";
    messages["download_ext_catalog_feed"] = "正在下载扩展目录源...";
    messages["comps_no_options"] = "没有任何组件具有安装设置。";
    // The mark takes the process that holds the lock. Waiting comes first and stopping second,
    // since the holder may be in the middle of a change.
    messages["status_locked_holder"] =
        "锁由进程 %s 持有。请等待其结束（'deckwright --query-status' 会显示它正在做什么），或运行 'deckwright stop' 将其停止。";
    // This is the case where waiting may not help: the holder is the web wizard and it is not
    // installing anything, so the user is told to finish or leave it in the browser.
    messages["status_locked_holder_web"] =
        "锁由 Web 向导（进程 %s）持有，它目前没有在安装任何内容。请在浏览器中完成或退出该向导，或运行 'deckwright stop' 将其结束。";
    // The two leading blanks match the indentation of the address line in goto_webinterface_url.
    // The mark takes the SHA-256 fingerprint, which a user can compare with the one the browser
    // shows for the certificate.
    messages["webinterface_certificate_fingerprint"] =
        "  Web 界面证书的 SHA-256 指纹：%s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "无法在个人计算机版 Windows 上安装 Vexon。请在运行受支持的 Windows Server "
        "操作系统的物理服务器或虚拟服务器上下载并运行 Vexon Installer。受支持的 Windows Server "
        "操作系统列表请参见 Vexon "
        "生命周期策略（https://www.example.com/vexon/lifecycle-policy/）。";
    messages["releases_add_remove_components"] = "添加/删除组件";
    messages["releases_install_latest_update"] = "安装最新的可用更新";
    messages["usage_opt_list_sources"] = "显示系统软件包管理器的配置";
    // The first mark is the feed in the old format and the second the one used in its place. The
    // text reports a switch, not a failure.
    messages["old_format_api_ext_catalog_feed"] = "扩展目录源 %s 为旧格式，将改用新格式 %s";
    // The four mail texts form pairs of subject and body, one pair for success and one for errors,
    // and each takes the same single name. Both bodies say that the log file is attached, so a
    // mail sent without it would contradict its text.
    messages["email_notification_subject_ok"] = "%s 上的面板已成功更新";
    messages["email_notification_subject_err"] = "更新 %s 上的面板时发生了一些错误";
    messages["email_notification_body_ok"] = "%s 上的面板已成功更新。日志文件见附件。";
    messages["email_notification_body_err"] = "更新 %s 上的面板时发生了一些错误。日志文件见附件。";
    // This speaks of package files, while progress_stage_download names the whole stage, so the
    // two keys are not interchangeable.
    messages["downloading_pkgs"] = "正在下载程序包文件";
    // These labels end with a blank because a value or a further text follows on the same line.
    // The first two report how a run ended, and the last two introduce progress that is still
    // changing.
    messages["status_label_failed"] = "Deckwright 失败: ";
    messages["status_label_finished"] = "Deckwright 已完成。 ";
    messages["status_label_overall"] = "总体进度: ";
    messages["status_label_step"] = "当前步骤: ";
}
