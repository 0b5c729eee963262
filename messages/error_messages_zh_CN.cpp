/*
 * Assigns one text to each message key in a map that the caller passes in by reference; nothing is
 * returned, read back or computed. The statements do not depend on one another, so their order
 * only serves the reader. Two things bind a text to the code that uses it, and the compiler checks
 * neither: the spelling of the key, and the number and order of the %s places, which carry no
 * index. Adjacent literals are joined with nothing between them, so a line break or a blank shows
 * up only where one is written.
 */
#include "messages/MessageSets.h"

// Simplified Chinese error messages: the texts of failures and of rejected
// setting values, with full-width punctuation and one blank between a Chinese
// word and a Latin word, a number or a value. Option names, command words,
// utility, source file and attribute names stay as in English. A text whose
// caller appends a value ends with its full-width colon or full stop, without
// the blank of English.
void fill_error_messages_zh_CN(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "组件描述中未指定组件名称。";
    // The words in angle brackets are literal text and not a %s place, so this message takes no
    // value through %s.
    messages["err_no_debpartver"] = "DebVersion 第 <line number> 行出现内部错误。";

    // External commands
    messages["err_exec_cmd"] = " 完整的命令是：%s";
    messages["err_exec_pipefail"] = "无法创建用于进程间内部通信的管道。";
    // fork() fails in the calling process before a child exists, while exec() fails in a process
    // that is already there but cannot load the command. The two texts must stay distinct, because
    // they point to different causes: a shortage of processes or memory here, an unusable command
    // in err_exec_execfail.
    messages["err_exec_forkfail"] = "执行外部命令失败：fork() 操作失败。";
    messages["err_exec_execfail"] = "执行外部命令失败：exec() 操作失败。";
    messages["err_exec_signal"] = "由于收到系统发出的未处理信号，所执行的进程已被终止。";
    // err_exec_cmd opens with a blank and forms a sentence of its own, so it can be put straight
    // behind a text such as this one, which ends with a full stop.
    messages["err_exec_cmd_not_found"] = "执行外部命令 '%s' 失败：找不到命令。";
    // The command comes first and the status second. With ls and 2 the text reads: 外部命令 'ls' 以非零状态
    // 2 退出。 The status is filled through %s as well, not through a number conversion.
    messages["err_exec_non_zero"] = "外部命令 '%s' 以非零状态 %s 退出。";
    messages["err_empty_output"] = "未从 %s 实用程序收到任何数据。";

    // Single-instance lock
    messages["err_lock_get"] = "因系统错误导致文件 <file name> 锁定失败。";
    messages["err_lock_locked"] = "Vexon Installer 已正在运行。";
    // The file comes first and the reason second. The reason closes the text, with no full stop
    // behind it, so it has to read as the end of the sentence.
    messages["err_lock_file"] = "因系统错误导致文件 %s 锁定失败：%s";
    messages["err_lock_shutdown"] = "无法解锁文件 %s。";
    messages["err_bad_semnum"] = "尝试锁定文件时出错。Lock 第 .. 行出错。";
    messages["err_lock_failed"] = "无法锁定文件 %s：%s";
    messages["err_unlock_failed"] = "无法解锁文件 %s：%s";
    messages["err_lock_test"] = "无法检查文件 %s 是否已锁定：%s";

    // Numbers
    messages["err_non_digit"] = "数字格式无效。";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Vexon Installer 的配置文件中有错误。";
    messages["err_basepkg_noread"] = "内部错误：Package 类不支持 readInfo() 方法。";
    messages["err_cache_pkgvers"] = "程序包描述中缺少版本号。";
    // The rule for a record line is in the text: one character as the tag, then a colon. By that
    // rule V:1.2 has its colon in second place, while Ver:1.2 has an e there and is malformed.
    messages["err_cache_semicolon"] = "程序包描述中的条目格式错误：第二个字符不是冒号。";
    messages["err_cache_shortline"] =
        "程序包描述格式错误：\n"
        "其中一行太短，不能作为描述。";
    messages["err_cache_multitag"] = "程序包描述中有重复的条目。";
    messages["err_cache_descend"] = "程序包描述格式错误。";
    messages["err_cache_unexpend"] = "文件不完整。";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "无法下载新的 Vexon Installer 二进制文件的 MD5 校验和。";
    messages["err_selfupg_avail_ver_too_low"] = "已下载的版本 %s 不适合安装您选择的产品。";
    messages["err_unable_to_satisfy_version"] =
        "在服务器上找不到所需的版本 '%s'。这可能是由于安装源的配置错误造成的。";
    // There is no %s here. The reason goes behind the colon, so handing it over as a format value
    // would leave it out of the message.
    messages["err_self_upgrade_failed"] = "无法获取所需版本的 Vexon Installer：";

    // Dependency resolution
    messages["err_deps_nochance"] = "由于程序包依赖关系问题，无法安装所选组件。";
    // Differs from err_deps_nochance by a single 的. They are two keys, so a change of wording has
    // to be made in both if they are to stay alike.
    messages["err_bad_deps"] = "由于程序包依赖关系问题，无法安装所选的组件。";
    messages["err_deps_badpkg"] = "必须先从系统中移除程序包 %s，才能继续安装。";
    // The curly quotes are characters of their own and not the ASCII quote that ends a literal, so
    // they need no backslash. Replacing them with straight double quotes would require escaping.
    messages["err_deps_resolve_build"] = "无法安装“%s”程序包。";
    // The first value is the dependency that cannot be resolved, the second the package that needs
    // it. With libfoo and bar the text says that libfoo is missing and bar asks for it; swapped
    // values would blame the wrong package.
    messages["err_deps_install_build"] =
        "无法解析“%s”的依赖关系，\n"
        "该依赖关系是“%s”程序包所需要的。";
    messages["err_deps_conflict"] = "请求安装或移除以下组件彼此相冲突：";
    messages["err_deps_deny_implicit_remove"] =
        "要移除某些所请求的组件，您还需要明确移除以下组件：";

    // Regular expressions
    messages["err_bad_regexp"] = "无法编译正则表达式“%s”：%s";
    // The class and method names lead to the place in the source. The position given behind them
    // is fixed text and does not follow when that source changes.
    messages["err_bad_match_arg"] =
        "Installer 内部错误：指定了 NULL 参数而不是文本字符串（Regexp:match()，第 31 行）。";
    messages["err_regexp_nomem"] = "使用正则表达式搜索期间，系统内存不足。";
    messages["err_bad_subexpr"] =
        "调用函数 getNumSubexpr 失败：此函数只接受包含子表达式的正则表达式。";
    messages["err_bad_subexpr2"] = "调用函数 matchSub 失败：此函数只接受包含子表达式的正则表达式。";
    messages["err_regexp_nomem2"] = "运行使用正则表达式的搜索时，系统内存不足。";
    messages["err_bad_submatch"] = "调用 getMatch 函数失败：此函数只接受支持子匹配的正则表达式。";
    // Counterpart of err_bad_subexpr2: matchSub accepts only expressions with subexpressions, and
    // this text sends the caller of getMatch there when the expression has some. The function
    // names stay in Latin letters so that they can be searched for.
    messages["err_badmatch"] =
        "调用 getMatch 函数失败：此函数不支持子表达式。子表达式需要使用 matchSub 函数。";

    // Queries of the package database
    messages["err_rpm_read_config"] = "初始化 RPM 库失败。";
    messages["err_deb_info_brief"] =
        "无法获取有关系统中已安装程序包的信息：\n"
        "无法读取 dpkg-query 实用程序的输出。";
    messages["err_deb_info_apt_cache"] = "无法从 apt 库获取有关 %s 程序包的信息。";
    messages["err_rpm_info_brief"] =
        "无法获取有关系统中已安装程序包的信息：\n"
        "无法读取 rpm 实用程序的输出。";
    // Ends with a colon for a reason that is added behind it. The two texts that follow have the
    // same opening but bring their own second line: the output of rpm could not be opened, or it
    // could not be read.
    messages["err_rpm_info_full"] = "无法获取有关系统中已安装程序包的详细信息：";
    messages["err_rpm_info_full_read"] =
        "无法获取有关系统中已安装程序包的详细信息：\n"
        "无法打开 rpm 实用程序的输出。";
    messages["err_rpm_info_full_read_done"] =
        "无法获取有关系统中已安装程序包的详细信息：\n"
        "无法读取 rpm 实用程序的输出。";
    messages["err_msi_info_brief"] =
        "无法获取有关系统中已安装程序包的信息：\n"
        "无法获取已安装产品的列表。";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "行 '%s' 中有语法错误：\n"
        "应使用空白字符分隔各个值。";
    messages["err_empty_version"] = "未指定版本。Version 中出错。";

    // Catalogue files
    messages["err_inf3_parse"] =
        "文件 %s 中存在语法错误：\n"
        "%s";
    messages["err_inf3_root"] = "在文件 %s 中找不到 XML 根元素。";
    // Has the same first line as err_inf3_parse, but the second line is a fixed reason, so this
    // text takes one value where err_inf3_parse takes two.
    messages["err_inf3_nonprod"] =
        "文件 %s 中存在语法错误：\n"
        "根元素的名称不正确。";
    messages["err_inf3_noid"] = "在文件 %s 中找不到根元素的 'id' 属性。";
    messages["err_prod_keypkg"] = "在文件 %s 中找不到产品的关键程序包列表。";
    messages["err_inf3_norel"] = "文件 %s 中没有产品版本列表。";
    // In the texts from here to err_inf3_bcfg the first value is the file and the second the place
    // inside it. The attribute names in straight quotes are the spellings used in the XML, so
    // translating them would send the reader looking for something that is not there.
    messages["err_inf3_relid"] = "在文件 %s 的 %s 处找不到版本属性 'id'。";
    messages["err_inf3_relname"] = "在文件 %s 的 %s 处找不到版本属性 'name'。";
    messages["err_inf3_relver"] = "在文件 %s 的 %s 处找不到版本属性 'version'。";
    messages["err_inf3_upgalw"] = "在文件 %s 的 %s 处找不到版本属性 'upgrade_allowed_from'。";
    // From here on the attributes belong to 内部版本, a build, and no longer to 版本, a release. The two
    // terms differ by one word only and must not be exchanged.
    messages["err_inf3_vndr"] = "在文件 %s 的 %s 处找不到内部版本属性 'os_vendor'。";
    messages["err_inf3_osname"] = "在文件 %s 的 %s 处找不到内部版本属性 'os_name'。";
    messages["err_inf3_osver"] = "在文件 %s 的 %s 处找不到内部版本属性 'os_version'。";
    messages["err_inf3_osarch"] = "在文件 %s 的 %s 处找不到内部版本属性 'os_arch'。";
    messages["err_inf3_bcfg"] = "在文件 %s 的 %s 处找不到内部版本属性 'config'。";
    messages["err_missing_attr"] = "找不到属性 %s。";
    // The attribute is there but has no value, whereas err_inf3_bcfg reports that it is absent.
    // This text names no file.
    messages["err_inf_fname"] = "内部版本属性 'config' 为空。";
    messages["err_config_parse"] =
        "文件 %s 中存在语法错误：\n"
        "%s";
    messages["err_binf3_build"] = "文件 %s 中根元素的名称不正确。";
    messages["err_binf3_comps"] = "在文件 %s 中找不到产品组件列表。";
    // The list exists but holds nothing, and the value is the component; in err_binf3_comps the
    // list itself is absent and the value is the file.
    messages["err_binf3_compkey"] = "组件 %s 的关键程序包列表为空。";

    // Components and builds
    messages["err_comp_instalr"] = "组件 %s 已安装。";
    messages["err_comp_uninstall_not_supported"] = "无法移除组件 %s。";
    messages["err_comp_notavail"] = "组件 %s 不可用。";
    messages["err_comp_required"] =
        "无法排除组件 %s：\n"
        "该组件是必需组件。";
    messages["err_comprem_required"] =
        "无法移除组件 %s：\n"
        "该组件是必需组件。";
    messages["err_misheaders"] = "Vexon Installer 的配置文件 %s 和 %s 中的程序包列表不一致。";
    messages["err_mispkg"] = "无法在任何程序包库中找到程序包 %s，因此无法安装此程序包。";
    messages["err_incompatible_products"] = "产品 '%s' 和 '%s' 不能安装在同一台服务器上。";

    // Downloads and package sources
    messages["err_curl_init"] = "初始化“curl”库失败。";
    messages["err_curl_setup"] = "设置“curl”库失败。";
    messages["err_pkg_dwnld"] =
        "下载文件 %s 失败：\n"
        "%s";
    messages["err_misfile"] = "找不到文件 %s。";
    // Three values in a fixed order: the file, the checksum expected, the checksum found. With
    // a.rpm, 11 and 22 the end reads 预期：11，实际：22。 Swapping the last two would present the damaged
    // file's sum as the right one.
    messages["err_mk5check"] =
        "文件 %s 的 MD5 校验和与配置文件中指定的值不一致。预期：%s，实际：%s。";
    messages["err_no_apt"] = "系统中找不到“apt”实用程序。";

    // Installation
    messages["err_downgrade"] =
        "您的系统中已安装了较新版本的 %s 程序包。\n"
        "安装将不会继续。";
    messages["err_unkn_pkgtype"] = "Installer 第 251 行出现内部错误：未知的程序包类型。";
    messages["err_rpmtrans_pipe"] =
        "无法执行 RPM 事务。\n"
        "创建管道失败：%s";
    messages["err_rpmtrans_fork"] =
        "无法执行 RPM 事务。\n"
        "执行 fork 操作失败：%s";
    // Creating the pipe, forking and this switch to non-blocking mode are failures of preparation,
    // so these texts say that the transaction cannot be executed. err_rpmtrans_read and
    // err_rpmtrans_sig say instead that an error occurred while it was being executed.
    messages["err_rpmtrans_noblock"] =
        "无法执行 RPM 事务。\n"
        "将管道切换到非阻塞模式失败：\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "执行 RPM 事务时出错：\n"
        "从管道读取失败。";
    messages["err_rpmtrans_sig"] =
        "执行 RPM 事务时出错：\n"
        "收到系统发出的未处理信号。";
    messages["err_undef_wmode"] = "main 第 348 行出现内部错误：未知的操作模式。";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "使用 --show-releases 选项或 'list' 命令运行 Vexon Installer，可获取可供安装的产品及其最新"
        "版本的列表。使用 --show-all-releases 选项或 'list-all' 命令，可获取安装源中所有产品及其"
        "版本的列表。";
    messages["err_no_product_id"] = "安装源没有 ID 为 '%s' 的产品。";
    messages["err_no_release_id"] = "安装源没有 ID 为 '%s'（产品 '%s'）的版本。";
    // The literal is cut in the middle of a sentence, after 以便. Chinese needs no blank there, so
    // neither piece has one.
    messages["err_rel_nocurrent"] =
        "安装源已不再提供 ID 为 '%s' 的产品的当前已安装版本。请升级到下一个可用的产品版本，以便"
        "接收软件更新。";
    messages["err_prod_nocurrent"] = "尚未安装产品 '%s'。";
    // The values are the installed version and then the product, as Chinese puts the version
    // before the noun it describes. The text holds only if the source offers neither that version
    // nor one that can update it.
    messages["err_installed_release_not_offered"] = "已安装版本 %s 的产品 '%s'，但此安装源既不提供该版本，也不提供可以更新它的版本。";

    // Runs and options
    messages["err_no_command"] =
        "未指定命令选项。\n"
        "要获取命令选项列表，请使用 --help-options 选项运行 Vexon Installer 实用程序。";
    messages["err_stopped_by_user"] = "安装已按用户的请求停止。";
    // The line end is part of the text, so a caller that adds its own produces an empty line.
    messages["err_no_space2"] = "无法下载文件，可能是因为可用磁盘空间不足。\n";
    // The value is joined directly to the noun. An empty value still leaves a complete sentence,
    // and a value that should stand apart has to bring its own blank.
    messages["err_rcfile_open"] = "无法读取 Installer 配置文件%s。";
    messages["err_unkn_option"] =
        "指定了未知的选项。使用 --help-options 选项运行 Vexon Installer，可查看您所用的基于选项"
        "的界面中可用的选项。";
    messages["err_unkn_arg"] = "命令行解析错误：选项后不得有参数。在上一个选项后找到了以下参数：";
    // The values need their leading dashes, because the text adds none. err_opt_conflict works the
    // other way round.
    messages["err_cmd_override"] =
        "指定的选项组合错误。选项 %s 和 %s 不能一起使用。\n"
        "有关详细信息，请参阅安装程序的帮助页面（使用 --help-options 选项运行 Vexon Installer）。";
    // The rejected value comes first and the parameter second, the same order as in
    // err_param_invalid.
    messages["err_bool_val"] = "指定的值 '%s' 对参数 '%s' 无效。此参数只能使用 'yes' 或 'no' 值。";
    messages["err_rc_syntax"] = "Vexon Installer 配置文件中有语法错误：";
    messages["err_rc_param"] = "警告：Vexon Installer 配置文件中有未知参数：";
    messages["err_rc_ignored"] = "警告：已忽略 Vexon Installer 配置文件中已弃用的参数：";
    // Starts with the quoted line, so it can stand directly behind a text that ends with a colon,
    // such as err_rc_syntax. The format sentence at the end is repeated in err_rc_eqsign and
    // err_rc_value and has to be changed in all three.
    messages["err_rc_line"] =
        "'%s'\n"
        "所有行都应采用 'parameter_name=parameter_value' 格式。";
    messages["err_rc_eqsign"] =
        "'%s'。缺少等号 (=)。\n"
        "所有行都应采用 'parameter_name=parameter_value' 格式。";
    messages["err_rc_value"] =
        "'%s' - 缺少参数值。\n"
        "所有行都应采用 'parameter_name=parameter_value' 格式。";
    messages["err_src_xmlblist"] = "选项 --enable-xml-output 和 --show-os-list 不能同时使用。";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "无法计算文件 %s 的 MD5 校验和。";
    messages["err_pkgopen"] = "由于打开程序包文件失败，无法安装程序包 %s。";
    messages["err_pkgread_rpmts"] = "由于读取程序包头失败，无法安装程序包 %s。";
    messages["err_pkg_instadd"] = "由于将程序包添加到 RPM 事务失败，无法安装程序包 %s。";
    messages["err_rpmtrans_check"] =
        "安装程序包失败：\n"
        "Vexon Installer 无法解析程序包依赖关系。";
    messages["err_pkgread"] = "读取 %s 程序包文件失败。";
    messages["err_syscache_open"] = "打开文件 %s 失败。";
    messages["err_syscache_read"] = "从文件 %s 读取程序包描述失败。";
    messages["err_no_cm"] = "SourceSysStd 第 36 行出现内部错误：缺少 ComponentManager 对象。";

    // Console
    messages["err_user_lost"] = "您刚才按 Ctrl + D 结束了会话。";

    // Files and directories
    messages["err_mkdir"] = "创建目录 %s 失败：%s";
    messages["err_empty_comp"] = "%s 组件中没有程序包。";
    messages["err_rmfile2"] = "无法删除文件 %s：%s";
    messages["err_copy1"] = "无法复制文件 %s，因为该文件不存在。";
    messages["err_copy2"] = "无法复制文件 %s，因为存在的是目录 %s，而不是文件。";
    messages["err_copy3"] = "无法将文件 %s 复制到 %s，因为已存在同名文件。";
    // A full stop follows the reason here, unlike in err_mkdir, so a reason that ends with its own
    // stop would show two.
    messages["err_opendir"] = "打开目录 %s 失败：%s。";
    messages["err_fileread1"] = "打开文件 %s 失败：%s。";
    messages["err_filewrite1"] = "打开文件 %s 进行写入失败：%s。";
    messages["err_fileread2"] = "读取文件 %s 失败：%s。";
    messages["err_filewrite2"] = "写入文件 %s 失败：%s。";

    // Package managers and configurators
    messages["err_deb_initobj"] = "内部错误：系统配置程序类型不兼容。";
    messages["err_yum_no_repos"] = "没有已启用的 Yum 库。无法进行安装。";
    messages["err_installation_stopped_apt_error"] = "“apt”实用程序未能安装所需的程序包。";
    messages["err_noquote_closed"] = "找不到右引号。";
    messages["err_sysconf_init"] = "内部错误：函数调用顺序不正确。";
    messages["err_download_mkdir"] = "无法创建目录 %s。";
    // The check itself failed, so nothing is known about another instance; err_lock_locked is the
    // text for one that is known to be running.
    messages["err_chk_exclusive"] = "无法检查 Vexon Installer 是否已在运行。";
    messages["err_component_not_resolved"] = "Vexon Installer 中出现内部错误，Component 第 47 行。";

    // Web wizard and settings
    messages["err_file_create"] = "无法创建文件 %s。";
    // The lines are broken by hand with \n, and the last one ends with it too. The option names
    // and the sample certificate path are to be typed as shown, so they stay in ASCII even where a
    // line break splits the command.
    messages["err_ssl_strong_recomended"] =
        "警告：为防止管理员密码被第三方截获，建议您通过安全连接访问基于 Web 的\n"
        "安装向导。为此，请执行命令 installer_file_name --web-interface\n"
        "--ssl-cert /root/my_server_cert.pem，其中 /root/my_server_cert.pem\n"
        "是用于保护 Vexon 连接的 SSL 证书文件的路径。该证书应为从证书颁发机构\n"
        "购买的有效 SSL 证书，或自签名 SSL 证书。\n"
        "如果您了解安全风险并且不想使用安全连接，请执行命令\n"
        "installer_file_name --web-interface --without-ssl。\n";
    messages["err_param_invalid"] = "由于值不正确（'%s'），无法应用设置 '%s'。";
    messages["param_path_not_valid"] = "指定的路径无效。";
    messages["param_path_not_full"] = "指定的路径不完整。请指定完整路径。";
    messages["param_path_not_directory"] = "指定的路径不是目录。";
    messages["param_path_contains_invalid_characters"] =
        "指定的路径包含不支持的字符。只支持拉丁字母字符。";
    messages["param_path_not_exists"] = "指定的路径不存在。";
    messages["param_password_too_short"] = "指定的密码太短。密码最少应有%s个字符。";
    messages["param_password_too_long"] = "指定的密码太长。密码最多应有%s个字符。";
    messages["param_password_contains_invalid_characters"] = "指定的密码包含不支持的符号。";
    messages["param_password_validation_failed"] = "由于未知原因，无法验证指定的密码。";
    messages["param_value_not_in_list"] = "值必须是以下之一：%s。";
    messages["param_value_not_integer"] = "值必须是整数。";
    messages["param_value_not_number"] = "值必须是数字。";
    // The limit itself is allowed: with 1 the text demands at least 1, so 1 passes and 0 does not.
    // err_param values above the range get param_value_too_large, whose 最多 also includes the
    // limit.
    messages["param_value_too_small"] = "值必须至少为 %s。";
    messages["param_value_too_large"] = "值最多为 %s。";
    messages["param_value_too_short"] = "值的长度必须至少为 %s 个字符。";
    messages["param_value_too_long"] = "值的长度不能超过 %s 个字符。";
    messages["param_value_no_match"] = "值与模式 %s 不匹配。";
    messages["param_value_not_url"] = "值必须是 URL，例如 %s。";
    messages["param_value_not_email"] = "值必须是电子邮件地址，例如 %s。";
    // The blank before the sample sits at the end of the first literal. Dropping it would join 例如
    // to the domain name.
    messages["param_value_not_domain"] =
        "值必须是由至少两个以点分隔的部分组成的域名，每个部分由拉丁字母、数字和连字符组成，例如 "
        "%s。";
    messages["param_value_not_hostname"] = "值必须是主机名或 IPv4 地址，例如 %s 或 %s。";
    // Blames the declaration of the setting in the catalogue and not the value entered, which has
    // not been judged at all.
    messages["param_value_check_failed"] = "无法检查该值，因为产品目录中该设置的声明有误。";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "执行安装 PREP 操作期间出错（有关详细信息，请参阅日志）。安装已回滚。";
    // Unlike err_prep_actions_failed, this text does not say that the installation was rolled
    // back.
    messages["err_post_actions_failed"] =
        "执行安装 POST 操作期间出错（有关详细信息，请参阅日志）。";
    messages["err_examine_launch_failed"] = "启动检查脚本 '%s' 失败。";
    messages["err_examine_stopped"] =
        "\n"
        " 请解决所有发现的问题，然后再次运行 Vexon Installer。";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "在非交互模式下不允许使用 --installation-type Custom。要执行自定义安装，请使用 "
        "--install-component 选项。";
    messages["err_not_root"] = "应以 root 权限执行 Vexon Installer。";
    messages["err_retry_arg"] = "选项 %s 的参数不正确：必须为正整数。";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "解析扩展目录源失败：%s。";
    messages["err_ext_catalog_feed_parse_item"] = "解析扩展目录源条目失败：%s。";
    messages["err_ext_catalog_collect_packages"] = "收集扩展目录程序包失败：%s。";
    messages["err_ext_package_install"] = "安装扩展 '%s'（程序包：%s）失败：%s";
    messages["err_ext_package_remove"] =
        "卸载扩展 '%s'（程序包：%s）失败：\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "找不到以下产品组件：%s。";
    messages["err_comps_not_found_in_prod"] = "在产品 '%s' 中找不到以下组件：%s。";
    messages["err_comps_not_found_use_list"] = "使用 'list' 命令检查可用组件的名称。";
    // Four values: the component asked for, its group, the installed alternative, and the
    // component to remove first. The last two places are filled separately, even where both name
    // the same component.
    messages["err_comp_switch_not_allowed"] =
        "无法安装组件 %s：它是组 %s 中的一个备选组件，已安装的备选组件 %s 不能切换到它。请先移除 %s。";
    messages["err_cmd_upgrade_no_smth"] = "'upgrade' 命令要求明确指定版本。";
    messages["err_cmd_upgrade_no_product"] =
        "首先，请在命令行中添加要升级到的产品的 ID，该 ID 可从上表或 'list' 命令的输出中获取。";
    messages["err_cmd_upgrade_no_release"] =
        "请确保命令行中同时有产品 ID 和版本号，或者有版本 ID。有关可能的值，请参阅上表或 'list' "
        "命令的输出。";
    // The dashes belong to the text, so the values are bare option names: source gives '--source',
    // while --source would give '----source'.
    messages["err_opt_conflict"] = "不能一起指定选项 '--%s' 和 '--%s'";
    messages["err_opt_requires"] = "选项 '--%s' 要求同时指定选项 '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "选项 --presets、--components 和 --options 要求以版本 ID 或产品 ID 加版本号的形式指定确切"
        "的版本";
    messages["err_opt_version_requires_prod_id"] =
        "要通过版本号 '%s' 指定版本，必须同时指定产品 ID";
    messages["err_opt_no_rel_for_version_in_prod_id"] = "版本 '%s' 无法在产品 '%s' 中找到。";
    messages["err_opt_no_rel_id"] = "找不到 ID 为 '%s' 的版本";
    messages["err_opt_only_prod_id_selector"] = "'%s' 命令只允许使用产品 ID 选择器。";
    messages["err_opt_no_installed_prods"] =
        "尚未安装任何产品。请先使用 'install' 命令安装一个产品。";
    messages["err_opt_panel_only_requires_vexon"] =
        "--panel-only 选项要求产品 ID 选择器为 '%s'，而指定的是：'%s'";
    messages["err_opt_need_prod_id"] =
        "请在命令行中添加产品 ID 选择器，以指定要更改的产品。当前已安装以下产品：%s。";
    messages["err_opt_unknown_command"] =
        "未知命令：%s\n"
        "使用不带参数的 'help' 命令获取可用命令的列表。";
    messages["err_opt_parse_add"] =
        "有关此命令可用选项的详细信息，请使用 'help %s -v' 选项运行 Vexon Installer。";
    messages["err_opt_selector_no_match"] =
        "选择器 '%s' 与任何产品 ID、版本 ID、版本层级或版本号都不匹配。";
    messages["err_opt_selector_ambigous"] = "选择器 '%s' 不明确。";
    messages["err_opt_selector_use_list"] = "使用 'list' 或 'list-all' 命令列出已知的对象。";
    messages["err_opt_selector_multiple_prod_ids"] = "不能同时选择多个产品：%s。";
    messages["err_opt_selector_multiple_rel_ids"] = "不能同时选择多个版本 ID：%s。";
    messages["err_opt_selector_multiple_versions"] = "不能同时选择多个版本号：%s。";
    messages["err_opt_selector_rel_id_and_version"] = "不能同时选择版本 ID '%s' 和版本号 '%s'。";
    // 其中一个 means one of the things just named, so this sentence only makes sense behind a text
    // that lists them, such as err_opt_selector_multiple_prod_ids.
    messages["err_opt_selector_only_one"] = "请在命令行中只指定其中一个。";
    messages["err_opt_show_options_wo_components"] =
        "选项 --show-options 只能与 --show-components 一起使用";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "选项 --interactive-uninstall 只能与 --remove-everything 一起使用";
    messages["err_prod_ver_already_installed"] =
        "已安装版本 %s（产品 '%s'）。使用 'update' 命令将其更新或 'add' 命令安装额外的组件。";

    // Further texts
    messages["err_unkn_comp_status"] = "为产品组件分配了未知的代码。";
    messages["err_binf3_nocomps2"] = "产品组件列表为空。";
    messages["err_no_inst_types"] = "只能为尚未安装的产品选择安装类型。";
    messages["err_build_incomp"] = "您尝试安装的内部版本不适合您的操作系统。";
    messages["err_srcs_empty"] = "由于您未指定程序包的下载位置，无法获取程序包。";
    messages["err_aptget_update_exec"] = "更新 apt 缓存失败。";
    messages["err_debinstall"] = "尝试安装程序包时出错。";
    messages["err_deb_inst_exec"] = "执行程序包安装命令失败。";
    messages["err_packages_unfinished"] =
        "以下软件包未完全安装：%s。软件包管理器的消息记录在日志中。"
        "排除原因后，请再次运行相同的命令以完成安装。";
    messages["err_packages_off_target"] =
        "软件包数据库未显示作业已完成：%s。";
    messages["err_cut_job_files_unwritable"] =
        "无法在 %s 中写入失败标志和作业记录：%s。请在那里腾出空间，然后再次运行该命令。";
    messages["err_mirror_stopped_answering"] =
        "下载软件包时镜像 %s 停止了响应。请确认它重新响应后，再次运行安装。";
    messages["err_apt_lock_held"] = "另一个程序持有 apt 的锁 %s：进程 %s。请等待其结束或将其终止，然后再次运行该命令。";
    messages["err_inst_rpms_cmd"] = "准备 RPM 程序包安装命令失败。";
    messages["err_inst_rpms_cmd_exec"] = "执行 RPM 程序包安装命令失败。";
    messages["err_rpmtrans_failed"] = "RPM 事务失败。";
    messages["err_prep_group"] = "由于存在程序包依赖关系问题，无法安装所请求的程序包。";
    messages["err_rel_notsupp"] = "您选择的版本不适用于您的操作系统。";
    messages["err_rpmdb_open"] = "打开 RPM 数据库失败。";
    messages["err_rpmtrans_err"] = "RPM 事务期间出错。";
    messages["err_show_pkglist"] = "无法显示程序包列表。";
    messages["err_yum_not_found"] = "您的系统中未安装 Yum 实用程序。";
    messages["err_pkginst_yum"] = "Yum 实用程序未能安装所需的程序包。";
    messages["err_installation_stopped"] = "安装将不会继续。";
    messages["err_prodpkg_read"] = "读取有关产品程序包的信息失败。";
    messages["err_passwds_missmatch"] = "指定的密码不一致。";
    // The first list names the installed components that would go as well, the second what to add
    // to '--components' to agree to that.
    messages["err_comps_remove_takes_others"] =
        "此删除操作还会删除以下需要所指定组件的已安装组件：%s。如需一并删除，请将它们添加到 '--components'：%s。";
    messages["err_params_not_found_in_prod"] =
        "在产品 '%s' 中找不到以下设置：%s。使用 'list' 命令及 '--components --options' 选项检查设置的名称。";
    // The preset comes before the product, whereas err_params_not_found_in_prod starts with the
    // product. Copying the value order from one to the other would mix up the names.
    messages["err_preset_not_found_in_prod"] =
        "预设 '%s' 在产品 '%s' 中不存在。可用的预设：%s。";
    messages["err_source_not_absolute"] =
        "安装源 '%s' 既不是 URL 也不是绝对路径。请为 '--source' 指定 URL 或镜像本地副本的绝对路径。";
    messages["err_source_unreachable"] =
        "无法从安装源 %s 读取产品目录。请检查该源是否可以访问，或使用 '--source' 指定其他源。";
    messages["err_proxy_login_refused"] = "代理服务器 %s 拒绝了登录（HTTP 状态 %s）。请检查代理服务器的用户和密码。";
    messages["err_regexp_too_complex"] =
        "无法检查该值：正则表达式需要的步骤过多。";
    messages["err_unsafe_file_name"] =
        "软件包源给出的文件名 %s 不被允许：源中的文件必须位于文件夹 %s 内，且名称不得包含控制字符。";
    messages["err_comp_uninstall_kept"] = "产品目录规定，只要产品已安装，此组件就保持安装状态。";
    // Opens with 其, "its", and names only the build file, so it has to follow a text that names
    // the component, such as err_comp_uninstall_not_supported.
    messages["err_comp_uninstall_build_kept"] = "其生成文件 %s 不允许删除已安装的组件。";
    messages["err_download_folder_full"] = "用于下载程序包文件的文件夹 %s 已无剩余空间。请在其中释放空间，然后再次运行安装。";
}
