/*
 * Fills a message map with Arabic error texts, each stored under a fixed string key. There is no
 * logic beyond a straight run of assignments, so a key that is already present ends up with the
 * Arabic text. The keys are the contract with the code that looks texts up, and the %s marks are
 * the contract with the code that fills them in, so a change of wording must leave both as they
 * are. Some entries are whole messages; others are openings or endings to be joined with further
 * text, which shows in their leading or trailing spaces, colons and line breaks.
 */
#include "messages/MessageSets.h"

// Arabic error messages. Stored in logical order, without direction marks:
// the terminal or the browser sets the direction of display. Option names,
// file, function and tool names stay in Latin letters as in English.
void fill_error_messages_ar(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "لم تحدد اسم المكون في وصف المكون.";
    messages["err_no_debpartver"] = "حدث خطأ داخلي في DebVersion، السطر <line number>";

    // External commands
    messages["err_exec_cmd"] = " الأمر الكامل: %s";
    // This entry and the next three follow the order in which an external command is started:
    // pipes, fork(), exec(), then an end by a signal. Kept apart, they tell how far the launch
    // got.
    messages["err_exec_pipefail"] = "تعذر إنشاء أنابيب للاتصال الداخلي بين العمليات.";
    messages["err_exec_forkfail"] = "فشل تنفيذ أمر خارجي: فشلت العملية fork().";
    messages["err_exec_execfail"] = "فشل تنفيذ أمر خارجي: فشلت العملية exec().";
    messages["err_exec_signal"] =
        "تم إنهاء العملية المنفذة بسبب إشارة غير معالجة تلقتها من النظام.";
    messages["err_exec_cmd_not_found"] = "فشل تنفيذ الأمر الخارجي '%s': الأمر غير موجود.";
    // The command comes first and its exit status second. The status has a %s like the name, so
    // the number goes in as text: 'rpm' and 1 give a message about 'rpm' ending with status 1.
    messages["err_exec_non_zero"] = "انتهى الأمر الخارجي '%s' بحالة خروج غير صفرية %s.";
    // Covers a tool that delivered nothing, which an exit status alone does not reveal: a command
    // can end with 0 and still print no line.
    messages["err_empty_output"] = "لم يتم تلقي أي بيانات من الأداة %s.";

    // Single-instance lock
    messages["err_lock_get"] = "فشل قفل الملف <file name> بسبب خطأ في النظام.";
    // Needs no file name, because it tells the user that another copy is running. The neighbouring
    // lock texts instead report that an operation on the lock file itself went wrong.
    messages["err_lock_locked"] = "Vexon Installer قيد التشغيل بالفعل.";
    messages["err_lock_file"] = "فشل قفل الملف %s بسبب خطأ في النظام: %s";
    // Same words as err_unlock_failed below, but without the reason. It takes one argument where
    // the other takes two, so the keys cannot be exchanged without changing the arguments as well.
    messages["err_lock_shutdown"] = "يتعذر إلغاء قفل الملف %s";
    messages["err_bad_semnum"] = "حدث خطأ أثناء محاولة قفل ملف. خطأ في Lock، السطر ..";
    messages["err_lock_failed"] = "يتعذر قفل الملف %s: %s";
    messages["err_unlock_failed"] = "يتعذر إلغاء قفل الملف %s: %s";
    messages["err_lock_test"] = "يتعذر التحقق مما إذا كان الملف %s مقفلًا: %s";

    // Numbers
    messages["err_non_digit"] = "تنسيق الرقم غير صالح.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "يوجد خطأ في ملف تكوين Vexon Installer.";
    messages["err_basepkg_noread"] = "خطأ داخلي: الأسلوب readInfo() غير مدعوم في الفئة Package";
    messages["err_cache_pkgvers"] = "رقم النسخة مفقود من وصف الحزمة.";
    // By this text the second character of an entry has to be a colon: "P:abc" meets that, "Pabc"
    // does not. A line too short to have the colon and a value is the matter of
    // err_cache_shortline.
    messages["err_cache_semicolon"] = "إدخال تالف في وصف الحزمة: الحرف الثاني ليس نقطتين.";
    messages["err_cache_shortline"] =
        "وصف حزمة تالف:\n"
        "أحد الأسطر أقصر من أن يكون وصفًا.";
    messages["err_cache_multitag"] = "إدخالات مكررة في وصف الحزمة.";
    messages["err_cache_descend"] = "وصف حزمة تالف.";
    messages["err_cache_unexpend"] = "الملف غير مكتمل";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "يتعذر تنزيل المجموع الاختباري MD5 للملف التنفيذي الجديد لبرنامج Vexon Installer.";
    messages["err_selfupg_avail_ver_too_low"] =
        "النسخة %s التي تم تنزيلها غير مناسبة لتثبيت المنتج الذي اخترته.";
    messages["err_unable_to_satisfy_version"] =
        "لم يتم العثور على النسخة المطلوبة '%s' على الخادم.\n"
        "قد يحدث هذا بسبب خطأ في التكوين في مصدر التثبيت.";
    // Ends in a colon and a space and has no %s, so the cause is to be appended directly, without
    // a separator of its own.
    messages["err_self_upgrade_failed"] = "يتعذر الحصول على النسخة المطلوبة من Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] = "يتعذر تثبيت المكونات المحددة بسبب مشكلات في تبعيات الحزم.";
    // Word for word the same text as err_deps_nochance. Lookup goes by key, so both entries have
    // to stay, and a change of wording belongs in both.
    messages["err_bad_deps"] = "يتعذر تثبيت المكونات المحددة بسبب مشكلات في تبعيات الحزم.";
    messages["err_deps_badpkg"] = "يتعذر متابعة التثبيت حتى تتم إزالة الحزمة %s من النظام.";
    messages["err_deps_resolve_build"] = "يتعذر تثبيت الحزمة \"%s\".";
    // The missing dependency comes first, the package that needs it second. Swapped arguments
    // would still read as a proper sentence but blame the wrong package.
    messages["err_deps_install_build"] =
        "تعذر حل التبعية \"%s\" التي تتطلبها\n"
        " الحزمة \"%s\".";
    // This text and the next end in a colon and a space with no %s, which leaves a component list
    // of any length to be appended behind them.
    messages["err_deps_conflict"] = "تتعارض طلبات تثبيت المكونات التالية أو إزالتها مع بعضها: ";
    messages["err_deps_deny_implicit_remove"] =
        "لإزالة بعض المكونات المطلوبة، يجب عليك أيضًا إزالة المكونات التالية بشكل صريح: ";

    // Regular expressions
    messages["err_bad_regexp"] = "يتعذر تصريف التعبير النمطي '%s': %s";
    // Adjacent literals are joined with nothing between them, so the space before the closing
    // quote is part of the text. Without it the word for "line" and the number 31 would run
    // together. The same goes for the other texts that are split without \n.
    messages["err_bad_match_arg"] =
        "خطأ داخلي في المثبت: تم تحديد الوسيطة NULL بدلًا من سلسلة نصية (Regexp:match()، السطر "
        "31).";
    messages["err_regexp_nomem"] = "نفدت ذاكرة النظام أثناء البحث باستخدام تعبير نمطي.";
    // As an example, the expression "a(b)c" has one subexpression and "abc" has none; the second
    // kind is what this text says getNumSubexpr does not accept.
    messages["err_bad_subexpr"] =
        "فشل استدعاء الدالة getNumSubexpr: لا تقبل هذه الدالة إلا التعابير النمطية التي تحتوي على "
        "تعابير فرعية.";
    messages["err_bad_subexpr2"] =
        "فشل استدعاء الدالة matchSub: لا تقبل هذه الدالة إلا التعابير النمطية التي تحتوي على "
        "تعابير فرعية.";
    messages["err_regexp_nomem2"] = "نفدت ذاكرة النظام عند إجراء بحث باستخدام تعبير نمطي.";
    messages["err_bad_submatch"] =
        "فشل استدعاء الدالة getMatch: لا تقبل هذه الدالة إلا التعابير النمطية التي تدعم المطابقات "
        "الفرعية.";
    // The opposite case to err_bad_subexpr2. There matchSub was given an expression without
    // subexpressions; here an expression that has them reached getMatch, and the text sends the
    // caller to matchSub.
    messages["err_badmatch"] =
        "فشل استدعاء الدالة getMatch: لا تدعم هذه الدالة التعابير الفرعية. تتطلب التعابير الفرعية "
        "استخدام الدالة matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "فشلت تهيئة مكتبة RPM.";
    messages["err_deb_info_brief"] =
        "يتعذر استرداد المعلومات حول الحزم المثبتة في النظام:\n"
        "فشلت قراءة مخرجات الأداة dpkg-query.";
    messages["err_deb_info_apt_cache"] = "فشل استرداد المعلومات حول الحزمة %s من مستودع apt.";
    messages["err_rpm_info_brief"] =
        "يتعذر استرداد المعلومات حول الحزم المثبتة في النظام:\n"
        "فشلت قراءة مخرجات الأداة rpm.";
    // Stops at a colon with neither a placeholder nor a line break, so the cause has to come from
    // text added after it. The next two entries state the cause themselves: the first for opening
    // the output of rpm, the second for reading it.
    messages["err_rpm_info_full"] =
        "يتعذر استرداد المعلومات التفصيلية حول الحزم المثبتة في النظام:";
    messages["err_rpm_info_full_read"] =
        "يتعذر استرداد المعلومات التفصيلية حول الحزم المثبتة في النظام:\n"
        "فشل فتح مخرجات الأداة rpm.";
    messages["err_rpm_info_full_read_done"] =
        "يتعذر استرداد المعلومات التفصيلية حول الحزم المثبتة في النظام:\n"
        "فشلت قراءة مخرجات الأداة rpm.";
    messages["err_msi_info_brief"] =
        "يتعذر استرداد المعلومات حول الحزم المثبتة في النظام:\n"
        "فشل استرداد قائمة المنتجات المثبتة.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "يوجد خطأ في بناء الجملة في السطر '%s':\n"
        "يجب الفصل بين القيم بمسافات.";
    messages["err_empty_version"] = "لم يتم تحديد النسخة. خطأ في Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "خطأ في بناء الجملة في الملف %s:\n"
        "%s";
    messages["err_inf3_root"] = "لم يتم العثور على عنصر جذر XML في الملف %s";
    messages["err_inf3_nonprod"] =
        "خطأ في بناء الجملة في الملف %s:\n"
        "اسم العنصر الجذر غير صحيح.";
    messages["err_inf3_noid"] = "لم يتم العثور على السمة 'id' للعنصر الجذر في الملف %s";
    messages["err_prod_keypkg"] = "لم يتم العثور على قائمة الحزم الرئيسية للمنتج في الملف %s";
    messages["err_inf3_norel"] = "لا توجد قائمة بنسخ إصدارات المنتج في الملف %s";
    // In the attribute texts from here to err_inf3_bcfg the file comes first and the place inside
    // it second. The quoted names, such as 'id' or 'os_vendor', are the literal attribute names;
    // translated, they could no longer be searched for in the file.
    messages["err_inf3_relid"] = "لم يتم العثور على سمة نسخة الإصدار 'id' في الملف %s، عند %s";
    messages["err_inf3_relname"] = "لم يتم العثور على سمة نسخة الإصدار 'name' في الملف %s، عند %s";
    messages["err_inf3_relver"] =
        "لم يتم العثور على سمة نسخة الإصدار 'version' في الملف %s، عند %s";
    messages["err_inf3_upgalw"] =
        "لم يتم العثور على سمة نسخة الإصدار 'upgrade_allowed_from' في الملف %s، عند %s";
    messages["err_inf3_vndr"] = "لم يتم العثور على سمة البنية 'os_vendor' في الملف %s، عند %s";
    messages["err_inf3_osname"] = "لم يتم العثور على سمة البنية 'os_name' في الملف %s، عند %s";
    messages["err_inf3_osver"] = "لم يتم العثور على سمة البنية 'os_version' في الملف %s، عند %s";
    messages["err_inf3_osarch"] = "لم يتم العثور على سمة البنية 'os_arch' في الملف %s عند %s";
    messages["err_inf3_bcfg"] = "لم يتم العثور على سمة البنية 'config' في الملف %s، عند %s";
    messages["err_missing_attr"] = "لم يتم العثور على السمة %s.";
    // The attribute is there but holds nothing, as in config="". When it is absent altogether,
    // err_inf3_bcfg applies, which also gives the file and the place.
    messages["err_inf_fname"] = "سمة البنية 'config' فارغة.";
    messages["err_config_parse"] =
        "خطأ في بناء الجملة في الملف %s:\n"
        "%s";
    messages["err_binf3_build"] = "اسم العنصر الجذر غير صحيح في الملف %s";
    messages["err_binf3_comps"] = "لم يتم العثور على قائمة مكونات المنتج في الملف %s";
    messages["err_binf3_compkey"] = "قائمة الحزم الرئيسية للمكون %s فارغة.";

    // Components and builds
    messages["err_comp_instalr"] = "المكون %s مثبت بالفعل.";
    messages["err_comp_uninstall_not_supported"] = "لا يمكن إزالة المكون %s.";
    messages["err_comp_notavail"] = "المكون %s غير متوفر.";
    messages["err_comp_required"] =
        "يتعذر استبعاد المكون %s:\n"
        "إنه مكون مطلوب.";
    // Speaks of removing a component, while err_comp_required speaks of leaving one out of the
    // selection. The second line is the same in both, so the first line alone tells the two
    // situations apart.
    messages["err_comprem_required"] =
        "يتعذر إزالة المكون %s:\n"
        "إنه مكون مطلوب.";
    messages["err_misheaders"] =
        "يحتوي ملفًا تكوين Vexon Installer %s و%s على قوائم حزم غير متطابقة.";
    messages["err_mispkg"] =
        "تعذر العثور على الحزمة %s في أي من مستودعات الحزم، لذلك لا يمكن تثبيتها.";
    // Both placeholders play the same part, so either order gives a true sentence, as with the two
    // files in err_misheaders. Where the placeholders have different roles, the order carries the
    // meaning.
    messages["err_incompatible_products"] = "لا يمكن تثبيت المنتجين '%s' و'%s' على الخادم نفسه.";

    // Downloads and package sources
    messages["err_curl_init"] = "فشلت تهيئة المكتبة 'curl'.";
    messages["err_curl_setup"] = "فشل إعداد المكتبة 'curl'.";
    messages["err_pkg_dwnld"] =
        "فشل تنزيل الملف %s:\n"
        "%s";
    messages["err_misfile"] = "لم يتم العثور على الملف %s.";
    // The order is file, expected sum, actual sum. Two MD5 sums look alike, so a swap would not be
    // noticed at sight and would point the reader to the wrong side of the mismatch.
    messages["err_mk5check"] =
        "لا يتطابق المجموع الاختباري MD5 للملف %s مع القيمة المحددة في ملف التكوين. القيمة "
        "المتوقعة: %s، القيمة الفعلية: %s.";
    messages["err_no_apt"] = "لم يتم العثور على الأداة 'apt' في النظام.";

    // Installation
    messages["err_downgrade"] =
        "لديك نسخة أحدث من الحزمة %s مثبتة على نظامك.\n"
        "لن تتم متابعة التثبيت.";
    messages["err_unkn_pkgtype"] = "خطأ داخلي في Installer، السطر 251: نوع حزمة غير معروف.";
    // The texts for the pipe, fork and non-blocking mode say that the transaction cannot be
    // carried out and give the reason in %s. Those for reading and for a signal say that an error
    // occurred while it was being carried out, and take no argument. The first line thus separates
    // a transaction that did not get going from one that was under way.
    messages["err_rpmtrans_pipe"] =
        "يتعذر تنفيذ معاملة RPM.\n"
        "فشل إنشاء أنبوب: %s";
    messages["err_rpmtrans_fork"] =
        "يتعذر تنفيذ معاملة RPM.\n"
        "فشل تنفيذ العملية fork: %s";
    messages["err_rpmtrans_noblock"] =
        "يتعذر تنفيذ معاملة RPM.\n"
        "فشل تحويل أنبوب إلى وضع عدم الحظر:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "حدث خطأ أثناء تنفيذ معاملة RPM:\n"
        "فشلت القراءة من أنبوب.";
    messages["err_rpmtrans_sig"] =
        "حدث خطأ أثناء تنفيذ معاملة RPM:\n"
        "تم تلقي إشارة غير معالجة من النظام.";
    messages["err_undef_wmode"] = "خطأ داخلي في main، السطر 348: وضع تشغيل غير معروف.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "قم بتشغيل مثبت Vexon مع الخيار --show-releases أو الأمر 'list' للحصول على قائمة المنتجات "
        "وأحدث إصداراتها المتاحة للتثبيت. استخدم الخيار --show-all-releases أو الأمر 'list-all' "
        "للحصول على قائمة جميع المنتجات وإصداراتها من مصدر التثبيت.";
    messages["err_no_product_id"] = "لا يوجد منتج بالمعرف '%s' في مصدر التثبيت.";
    // The release comes first and the product second. This is not uniform in the set:
    // err_comps_not_found_in_prod takes the product first, so check the order for each key.
    messages["err_no_release_id"] = "لا يوجد إصدار بالمعرف '%s' للمنتج '%s' في مصدر التثبيت.";
    messages["err_rel_nocurrent"] =
        "النسخة المثبتة حاليًا من المنتج ذي المعرف '%s' لم تعد متوفرة في مصدر التثبيت.\n"
        "يرجى الترقية إلى النسخة التالية المتاحة من المنتج لتلقي تحديثات البرامج.";
    messages["err_prod_nocurrent"] = "المنتج '%s' غير مثبت بعد.";
    // One of three neighbouring cases. In err_rel_nocurrent the installed version has gone from
    // the source and a later one is suggested; in err_prod_nocurrent the product is not installed;
    // here it is installed, but the source has neither that release nor one that could update it.
    messages["err_installed_release_not_offered"] =
        "الإصدار %s من المنتج '%s' مثبت، لكن مصدر التثبيت هذا لا يوفره ولا يوفر إصدارًا يمكنه "
        "تحديثه.";

    // Runs and options
    messages["err_no_command"] =
        "لم يتم تحديد أي خيار أمر.\n"
        "للحصول على قائمة خيارات الأوامر، قم بتشغيل مثبت Vexon مع الخيار --help-options.";
    messages["err_stopped_by_user"] = "تم إيقاف التثبيت بطلب من المستخدم. ";
    // The text only supposes that the disk is full, hence its "perhaps". err_download_folder_full
    // states it as a fact and names the folder, so it suits a cause that has been established.
    messages["err_no_space2"] = "تعذر تنزيل الملف، ربما بسبب عدم كفاية المساحة الحرة على القرص.\n";
    messages["err_rcfile_open"] = "يتعذر قراءة ملف تكوين المثبت %s.";
    messages["err_unkn_option"] =
        "تم تحديد خيار غير معروف. قم بتشغيل مثبت Vexon مع الخيار --help-options لعرض الخيارات "
        "المتاحة في الواجهة القائمة على الخيارات التي تستخدمها.";
    // Ends in a line break after the colon, so that the stray arguments start on a line of their
    // own. With no %s in the text, their number stays open.
    messages["err_unkn_arg"] =
        "خطأ في تحليل سطر الأوامر: يجب ألا تكون هناك وسيطات أخرى بعد الخيارات.\n"
        "تم العثور على الوسيطات التالية بعد الخيار الأخير:\n";
    messages["err_cmd_override"] =
        "تم تحديد مجموعة خيارات خاطئة.\n"
        "لا يمكن استخدام الخيارين %s و%s معًا.\n"
        "راجع صفحة تعليمات المثبت للحصول على التفاصيل (قم بتشغيل مثبت Vexon مع الخيار "
        "--help-options).";
    // The rejected value comes first and the parameter second. err_param_invalid has the reverse
    // order, the setting and then its value, so arguments cannot be carried over from one to the
    // other.
    messages["err_bool_val"] =
        "تم تحديد القيمة الخاطئة '%s' للمعلمة '%s'.\n"
        "يمكنك استخدام القيمتين 'yes' أو 'no' فقط مع هذه المعلمة.";
    // Ends in a colon and names no line. The texts err_rc_line, err_rc_eqsign and err_rc_value
    // open with the quoted line and so fit behind it.
    messages["err_rc_syntax"] = "خطأ في بناء الجملة في ملف تكوين Vexon Installer:";
    // This text and the next call themselves a warning, so the err_ prefix of a key says nothing
    // about how grave the matter is.
    messages["err_rc_param"] = "تحذير: معلمة غير معروفة في ملف تكوين Vexon Installer: ";
    messages["err_rc_ignored"] = "تحذير: تم تجاهل معلمة مهملة في ملف تكوين Vexon Installer: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "يجب أن تكون جميع الأسطر بالتنسيق 'parameter_name=parameter_value'.";
    // The equals sign is absent here, as in a line "name". In err_rc_value the sign is there but
    // nothing follows it, as in "name=". Both repeat the required format, so a change to that
    // sentence belongs in err_rc_line too.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "علامة التساوي (=) مفقودة.\n"
        "يجب أن تكون جميع الأسطر بالتنسيق 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - قيمة المعلمة مفقودة.\n"
        "يجب أن تكون جميع الأسطر بالتنسيق 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "لا يمكن استخدام الخيارين --enable-xml-output و--show-os-list معًا.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "يتعذر حساب المجموع الاختباري MD5 للملف %s.";
    // From here to err_rpmtrans_check the texts follow the stages of an RPM install: open the
    // file, read its header, add it to the transaction, check the dependencies. The last stage
    // concerns the packages as a set and therefore names none of them.
    messages["err_pkgopen"] = "يتعذر تثبيت الحزمة %s لأن فتح ملف الحزمة فشل.";
    messages["err_pkgread_rpmts"] = "يتعذر تثبيت الحزمة %s لأن قراءة ترويسة الحزمة فشلت.";
    messages["err_pkg_instadd"] = "يتعذر تثبيت الحزمة %s لأن إضافة الحزمة إلى معاملة RPM فشلت.";
    messages["err_rpmtrans_check"] =
        "فشل تثبيت الحزم:\n"
        "لم يتمكن Vexon Installer من حل تبعيات الحزم.";
    messages["err_pkgread"] = "فشلت قراءة ملف الحزمة %s.";
    messages["err_syscache_open"] = "فشل فتح الملف %s.";
    messages["err_syscache_read"] = "فشلت قراءة وصف الحزم من الملف %s.";
    messages["err_no_cm"] = "خطأ داخلي في SourceSysStd، السطر 36: الكائن ComponentManager مفقود.";

    // Console
    messages["err_user_lost"] = "لقد أنهيت جلستك للتو بالضغط على Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "فشل إنشاء الدليل %s: %s";
    messages["err_empty_comp"] = "لا توجد حزم في المكون %s.";
    messages["err_rmfile2"] = "يتعذر حذف الملف %s: %s";
    // The three copy texts differ in their arguments: one path here, then a file and the directory
    // found instead of it, then the source followed by the target. In err_copy3 an existing target
    // is a reason to fail, not something to overwrite.
    messages["err_copy1"] = "يتعذر نسخ الملف %s لأنه لا يوجد ملف بهذا الاسم.";
    messages["err_copy2"] = "لا يمكن نسخ الملف %s لأنه يوجد دليل %s وليس ملفًا.";
    messages["err_copy3"] = "يتعذر نسخ الملف %s إلى %s لأن ملفًا بهذا الاسم موجود بالفعل.";
    messages["err_opendir"] = "فشل فتح الدليل %s: %s.";
    // Opening and transferring data have separate texts for reading and for writing, because they
    // fail for different reasons: a missing path or lacking rights stop the opening, while a full
    // disk may show only once data is written.
    messages["err_fileread1"] = "فشل فتح الملف %s: %s.";
    messages["err_filewrite1"] = "فشل فتح الملف %s للكتابة: %s.";
    messages["err_fileread2"] = "فشلت قراءة الملف %s: %s.";
    messages["err_filewrite2"] = "فشلت الكتابة إلى الملف %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "خطأ داخلي: نوع أداة تكوين النظام غير متوافق.";
    messages["err_yum_no_repos"] = "لا توجد مستودعات Yum مفعلة. لا يمكن إجراء التثبيت.";
    // Ends in a colon because the output of apt-get is to follow. Without that output the user
    // learns only that apt-get failed.
    messages["err_installation_stopped_apt_error"] = "فشل apt-get مع الرسالة التالية:";
    messages["err_noquote_closed"] = "لم يتم العثور على علامة اقتباس الإغلاق.";
    messages["err_sysconf_init"] = "خطأ داخلي: تسلسل غير صحيح للدوال المستدعاة.";
    // Takes the path alone, whereas err_mkdir also expects the reason as a second argument.
    messages["err_download_mkdir"] = "يتعذر إنشاء الدليل %s.";
    messages["err_chk_exclusive"] = "فشل التحقق مما إذا كان Vexon Installer قيد التشغيل بالفعل.";
    messages["err_component_not_resolved"] =
        "حدث خطأ داخلي في Vexon Installer، Component، السطر 47.";

    // Web wizard and settings
    messages["err_file_create"] = "يتعذر إنشاء الملف %s";
    // Broken into lines by hand so that each of the two commands stands on its own line and can be
    // copied whole. The certificate path appears both in the first command and in the explanation
    // after it, so the two mentions have to change together.
    messages["err_ssl_strong_recomended"] =
        "تحذير: نوصي بالاتصال بمعالج التثبيت المستند إلى الويب عبر اتصال آمن\n"
        "لمنع طرف ثالث من اعتراض كلمة مرور المسؤول. للقيام بذلك، نفذ الأمر\n"
        "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem\n"
        "حيث /root/my_server_cert.pem هو مسار ملف شهادة SSL الذي ستستخدمه\n"
        "لتأمين الاتصالات مع Vexon. يجب أن تكون هذه الشهادة إما شهادة SSL صالحة\n"
        "تم شراؤها من مرجع مصدق، أو شهادة SSL موقعة ذاتيًا.\n"
        "إذا كنت تدرك المخاطر الأمنية ولا تريد استخدام اتصال آمن، فنفذ الأمر\n"
        "installer_file_name --web-interface --without-ssl\n";
    messages["err_param_invalid"] = "يتعذر تطبيق الإعداد '%s' بسبب قيمة غير صحيحة ('%s')";
    messages["param_path_not_valid"] = "المسار المحدد غير صالح.";
    messages["param_path_not_full"] = "المسار المحدد ليس مسارًا كاملًا. يرجى تحديد مسار كامل.";
    messages["param_path_not_directory"] = "المسار المحدد ليس دليلًا.";
    messages["param_path_contains_invalid_characters"] =
        "يحتوي المسار المحدد على أحرف غير مدعومة. الأحرف اللاتينية فقط هي المدعومة.";
    messages["param_path_not_exists"] = "المسار المحدد غير موجود.";
    // The wording makes the limit itself acceptable: with 8 inserted, 7 characters are too few and
    // 8 are enough. err_password limits at the upper end work alike in param_password_too_long,
    // where a limit of 64 still admits 64 characters. The checks behind these keys have to draw
    // the line at the same place.
    messages["param_password_too_short"] =
        "كلمة المرور المحددة قصيرة جدًا. يجب ألا يقل عدد أحرف كلمة المرور عن %s.";
    messages["param_password_too_long"] =
        "كلمة المرور المحددة طويلة جدًا. يجب ألا يزيد عدد أحرف كلمة المرور عن %s.";
    messages["param_password_contains_invalid_characters"] =
        "تحتوي كلمة المرور المحددة على رموز غير مدعومة.";
    messages["param_password_validation_failed"] =
        "تعذر التحقق من صحة كلمة المرور المحددة لسبب غير معروف.";
    messages["param_value_not_in_list"] = "يجب أن تكون القيمة إحدى القيم التالية: %s.";
    messages["param_value_not_integer"] = "يجب أن تكون القيمة عددًا صحيحًا.";
    // Wider than param_value_not_integer: 2.5 is a number but not an integer, so it would earn
    // only the other message.
    messages["param_value_not_number"] = "يجب أن تكون القيمة رقمًا.";
    // The small and large texts concern the value, the short and long ones its length in
    // characters. With a limit of 5, the input 12 is not too small, yet with its two characters it
    // is too short.
    messages["param_value_too_small"] = "يجب ألا تقل القيمة عن %s.";
    messages["param_value_too_large"] = "يجب ألا تزيد القيمة على %s.";
    messages["param_value_too_short"] = "يجب ألا يقل طول القيمة عن %s حرفًا.";
    messages["param_value_too_long"] = "يجب ألا يزيد طول القيمة على %s حرفًا.";
    messages["param_value_no_match"] = "القيمة لا تطابق النمط %s.";
    // Here and in the e-mail, domain and host name texts, %s takes a sample of correct input, not
    // the value that was rejected.
    messages["param_value_not_url"] = "يجب أن تكون القيمة عنوان URL، مثل %s.";
    messages["param_value_not_email"] = "يجب أن تكون القيمة عنوان بريد إلكتروني، مثل %s.";
    // The rule asks for at least two parts with a dot between them: "a.b" has two, while "a" has
    // one and is refused.
    messages["param_value_not_domain"] =
        "يجب أن تكون القيمة اسم نطاق من جزأين على الأقل تفصل بينهما نقاط، ويتكون كل جزء من أحرف "
        "لاتينية وأرقام وشرطات، مثل %s.";
    // Two samples are needed because two forms are accepted: the host name goes first, the IPv4
    // address second.
    messages["param_value_not_hostname"] =
        "يجب أن تكون القيمة اسم مضيف أو عنوان IPv4، مثل %s أو %s.";
    // Puts the cause in the definition of the setting and not in the value, so typing another
    // value would not help the user.
    messages["param_value_check_failed"] =
        "تعذر التحقق من القيمة لأن الإعداد معرّف بشكل خاطئ في كتالوج المنتجات.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "حدث خطأ أثناء تنفيذ إجراءات التثبيت PREP (راجع السجل للحصول على التفاصيل). تم التراجع عن "
        "التثبيت.";
    // Unlike the text for PREP actions, this one does not say that the installation was rolled
    // back. Keep that difference when rewording either of them.
    messages["err_post_actions_failed"] =
        "حدث خطأ أثناء تنفيذ إجراءات التثبيت POST (راجع السجل للحصول على التفاصيل).";
    messages["err_examine_launch_failed"] = "فشل تشغيل البرنامج النصي للفحص '%s'.";
    // The leading line break and space set this advice below whatever was printed before it.
    messages["err_examine_stopped"] =
        "\n"
        " قم بحل جميع المشكلات التي تم العثور عليها ثم شغل Vexon Installer مرة أخرى.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom غير مسموح به في الوضع غير التفاعلي. لإجراء تثبيت مخصص، استخدم "
        "الخيار --install-component.";
    messages["err_not_root"] = "يجب تشغيل Vexon Installer بامتيازات المستخدم root.";
    // A positive integer excludes zero: 1 is the smallest accepted argument, while 0, -1 and 1.5
    // all fall under this message.
    messages["err_retry_arg"] = "وسيطة غير صحيحة للخيار %s: يجب أن تكون عددًا صحيحًا موجبًا.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "فشل تحليل موجز كتالوج الإضافات: %s.";
    messages["err_ext_catalog_feed_parse_item"] = "فشل تحليل عنصر في موجز كتالوج الإضافات: %s.";
    messages["err_ext_catalog_collect_packages"] = "فشل جمع حزم كتالوج الإضافات: %s.";
    // The order is extension, package, cause. The cause has its own line, so a long or multi-line
    // output does not run into the sentence; err_ext_package_remove is built the same way.
    messages["err_ext_package_install"] =
        "فشل تثبيت الإضافة '%s' (الحزمة: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "فشلت إزالة تثبيت الإضافة '%s' (الحزمة: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "لم يتم العثور على مكونات المنتج التالية: %s. ";
    messages["err_comps_not_found_in_prod"] =
        "لم يتم العثور على المكونات التالية في المنتج '%s': %s. ";
    // A closing hint for either of the two texts above. Both end in a full stop and a space, so it
    // can be appended directly.
    messages["err_comps_not_found_use_list"] =
        "استخدم الأمر 'list' للتحقق من أسماء المكونات المتاحة.";
    // Takes four arguments for three names: the wanted component, its group, the installed
    // alternative, and that alternative again as the one to remove. To move from A to B in group
    // G, pass B, G, A, A.
    messages["err_comp_switch_not_allowed"] =
        "لا يمكن تثبيت المكون %s: إنه بديل في المجموعة %s، ولا يمكن التبديل من البديل المثبت %s إليه. قم بإزالة %s أولاً.";
    // An opening that ends in a space and needs one of the next two texts behind it:
    // err_cmd_upgrade_no_product when the product is still to be named, err_cmd_upgrade_no_release
    // when the release is not settled.
    messages["err_cmd_upgrade_no_smth"] = "يتطلب الأمر 'upgrade' تحديد الإصدار بشكل صريح. ";
    messages["err_cmd_upgrade_no_product"] =
        "ابدأ بإضافة معرف المنتج الذي تريد الترقية إليه إلى سطر الأوامر، من الجدول أعلاه أو من "
        "مخرجات الأمر 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "تأكد من وجود معرف المنتج ونسخة الإصدار معا، أو معرف الإصدار، في سطر الأوامر. راجع الجدول "
        "أعلاه أو مخرجات الأمر 'list' لمعرفة القيم الممكنة.";
    // The dashes are part of the text, so the arguments are bare option names: "source" gives
    // '--source', while "--source" would give '----source'. err_cmd_override has no dashes of its
    // own and needs them in its arguments.
    messages["err_opt_conflict"] = "يتعذر تحديد الخيارين '--%s' و'--%s' معًا";
    // The order shows the direction of the dependency: first the option that was given, then the
    // one it cannot do without.
    messages["err_opt_requires"] = "يتطلب الخيار '--%s' تحديد الخيار '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "تتطلب الخيارات --presets و--components و--options تحديد الإصدار بدقة، إما بمعرف الإصدار "
        "أو "
        "بمعرف المنتج والنسخة";
    messages["err_opt_version_requires_prod_id"] =
        "يجب تحديد معرف المنتج مع النسخة '%s' لتحديد إصدار";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "لا يمكن العثور على الإصدار ذي النسخة '%s' في المنتج '%s'";
    messages["err_opt_no_rel_id"] = "لا يمكن العثور على الإصدار ذي المعرف '%s'";
    messages["err_opt_only_prod_id_selector"] = "لا يسمح إلا بمحدد معرف المنتج مع الأمر '%s'.";
    messages["err_opt_no_installed_prods"] =
        "لا توجد منتجات مثبتة بعد. استخدم الأمر 'install' لتثبيت منتج أولًا.";
    // The required product identifier comes first, the one the user gave second.
    messages["err_opt_panel_only_requires_vexon"] =
        "يتطلب الخيار --panel-only أن يكون محدد معرف المنتج '%s'، المحدد: '%s'";
    messages["err_opt_need_prod_id"] =
        "حدد المنتج المراد تغييره بإضافة محدد معرف المنتج إلى سطر الأوامر. المنتجات المثبتة حاليًا "
        "هي: %s.";
    messages["err_opt_unknown_command"] =
        "أمر غير معروف: %s\n"
        "استخدم الأمر 'help' بدون وسيطات للحصول على قائمة الأوامر المتاحة.";
    messages["err_opt_parse_add"] =
        "قم بتشغيل مثبت Vexon مع الخيارات 'help %s -v' للحصول على تفاصيل الخيارات المتاحة مع هذا "
        "الأمر.";
    // The selector texts end in a space so that a hint can follow: err_opt_selector_use_list fits
    // an unknown or ambiguous selector, err_opt_selector_only_one fits those that report too many
    // at once.
    messages["err_opt_selector_no_match"] =
        "المحدد '%s' لا يطابق أي معرف منتج أو معرف إصدار أو مستوى إصدار أو نسخة إصدار. ";
    messages["err_opt_selector_ambigous"] = "المحدد '%s' ملتبس. ";
    messages["err_opt_selector_use_list"] =
        "استخدم الأمر 'list' أو 'list-all' لسرد الكيانات المعروفة.";
    messages["err_opt_selector_multiple_prod_ids"] = "لا يمكن تحديد عدة منتجات في وقت واحد: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "لا يمكن تحديد عدة معرفات إصدارات في وقت واحد: %s. ";
    messages["err_opt_selector_multiple_versions"] = "لا يمكن تحديد عدة نسخ في وقت واحد: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "لا يمكن تحديد معرف الإصدار '%s' والنسخة '%s' في وقت واحد. ";
    messages["err_opt_selector_only_one"] = "يرجى تحديد واحد منها فقط في سطر الأوامر.";
    messages["err_opt_show_options_wo_components"] =
        "لا يستخدم الخيار --show-options إلا مع --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "لا يستخدم الخيار --interactive-uninstall إلا مع --remove-everything";
    messages["err_prod_ver_already_installed"] =
        "النسخة %s من المنتج '%s' مثبتة بالفعل. استخدم الأمر 'update' لتحديثها أو الأمر 'add' "
        "لتثبيت مكونات إضافية.";

    // Further texts
    messages["err_unkn_comp_status"] = "تم تعيين رمز غير معروف لمكون المنتج.";
    // The component list was found but has no entries. A list that is absent belongs to
    // err_binf3_comps, which also names the file.
    messages["err_binf3_nocomps2"] = "قائمة مكونات المنتج فارغة.";
    messages["err_no_inst_types"] = "لا يمكن اختيار نوع التثبيت إلا لمنتج غير مثبت بعد.";
    messages["err_build_incomp"] = "نسخة البنية التي حاولت تثبيتها لا تناسب نظام التشغيل لديك.";
    messages["err_srcs_empty"] = "يتعذر استرداد الحزم لأنك لم تحدد من أين يتم تنزيل الحزم.";
    messages["err_aptget_update_exec"] = "فشل تحديث ذاكرة التخزين المؤقت للأداة apt.";
    messages["err_debinstall"] = "حدث خطأ أثناء محاولة تثبيت الحزم.";
    messages["err_deb_inst_exec"] = "فشل تنفيذ أمر تثبيت الحزم.";
    messages["err_packages_unfinished"] =
        "لم يكتمل تثبيت هذه الحزم: %s. رسائل مدير الحزم موجودة في "
        "السجل، وبعد تصحيح سببها، شغّل الأمر نفسه مرة أخرى لإكمال "
        "تثبيتها.";
    // The verdict rests on what the package database shows, so it can apply even where the package
    // commands themselves ended without an error.
    messages["err_packages_off_target"] =
        "قاعدة بيانات الحزم لا تُظهر أن المهمة اكتملت: %s.";
    messages["err_cut_job_files_unwritable"] =
        "لا يمكن كتابة علامة الفشل وسجل المهمة في %s: %s. وفّر مساحة هناك، ثم شغّل الأمر مرة أخرى.";
    messages["err_mirror_stopped_answering"] =
        "توقفت المرآة %s عن الاستجابة أثناء تنزيل الحزم. تأكد من أنها تستجيب مرة أخرى، ثم شغّل التثبيت مرة أخرى.";
    // The lock comes first, the process holding it second. The process has to be named, because
    // the advice is to wait for it or end it.
    messages["err_apt_lock_held"] =
        "برنامج آخر يحتفظ بقفل apt %s: العملية %s. انتظر حتى تنتهي أو أنهِها، ثم شغّل "
        "الأمر مرة أخرى.";
    messages["err_inst_rpms_cmd"] = "فشل إعداد أمر تثبيت حزم RPM.";
    messages["err_inst_rpms_cmd_exec"] = "فشل تنفيذ أمر تثبيت حزم RPM.";
    messages["err_rpmtrans_failed"] = "فشلت معاملة RPM.";
    messages["err_prep_group"] = "يتعذر تثبيت الحزم المطلوبة بسبب وجود مشكلات في تبعيات الحزم.";
    messages["err_rel_notsupp"] = "نسخة الإصدار التي اخترتها غير متوفرة لنظام التشغيل لديك.";
    messages["err_rpmdb_open"] = "فشل فتح قاعدة بيانات RPM.";
    messages["err_rpmtrans_err"] = "حدثت أخطاء أثناء معاملة RPM.";
    messages["err_show_pkglist"] = "يتعذر عرض قائمة الحزم.";
    messages["err_yum_not_found"] = "الأداة Yum غير مثبتة على نظامك.";
    messages["err_pkginst_yum"] = "فشلت الأداة Yum في تثبيت الحزم المطلوبة.";
    messages["err_installation_stopped"] = "لن تتم متابعة التثبيت";
    messages["err_prodpkg_read"] = "فشلت قراءة المعلومات حول حزم المنتج.";
    messages["err_passwds_missmatch"] = "كلمات المرور المحددة غير متطابقة";
    // Takes two lists: first the installed components that would be removed along with the chosen
    // ones, then what to add to '--components' to agree to that.
    messages["err_comps_remove_takes_others"] =
        "ستؤدي الإزالة أيضًا إلى إزالة هذه المكونات المثبتة التي تحتاج إلى المكونات المحددة: "
        "%s. أضفها إلى '--components' لإزالتها أيضًا: %s.";
    messages["err_params_not_found_in_prod"] =
        "لم يتم العثور على الإعدادات التالية في المنتج '%s': %s. استخدم الأمر 'list' مع "
        "الخيارين '--components --options' للتحقق من أسماء الإعدادات.";
    // Three arguments in the order preset, product, available presets. The last is a list already
    // joined into one string.
    messages["err_preset_not_found_in_prod"] =
        "لا يوجد إعداد مسبق '%s' في المنتج '%s'. الإعدادات المسبقة المتاحة: %s.";
    // A relative path would depend on the directory the installer was started from, hence the
    // demand for an absolute one when the source is a local copy.
    messages["err_source_not_absolute"] =
        "مصدر التثبيت '%s' ليس عنوان URL ولا مسارًا مطلقًا. أعطِ الخيار '--source' عنوان URL "
        "أو المسار المطلق لنسخة محلية من المرآة.";
    messages["err_source_unreachable"] =
        "تعذرت قراءة كتالوج المنتجات من مصدر التثبيت %s. تحقق من إمكانية الوصول إلى المصدر، "
        "أو حدد مصدرًا آخر باستخدام '--source'.";
    // The proxy comes first and the HTTP status second; 407 is the standard status with which a
    // proxy asks for a login.
    messages["err_proxy_login_refused"] =
        "رفض الوكيل %s تسجيل الدخول (رمز حالة HTTP %s). تحقق من اسم مستخدم الوكيل وكلمة مروره.";
    // The value has been neither accepted nor refused, because matching took too many steps. In a
    // backtracking matcher, nested repeats such as (a+)+ can need a number of steps that grows
    // exponentially with the length of the input.
    messages["err_regexp_too_complex"] =
        "تعذر التحقق من القيمة: يحتاج التعبير النمطي إلى عدد كبير جدًا من الخطوات لها.";
    // The file name comes first, the folder it must stay in second. A name with "../" in it can
    // lead out of that folder, and a control character such as a line break can split one name
    // into two lines of a list or log.
    messages["err_unsafe_file_name"] =
        "أعطى مصدر الحزم اسم الملف %s، وهو غير مسموح به: يجب أن تقع ملفات المصدر داخل المجلد "
        "%s وألا تحتوي أسماؤها على أحرف تحكم.";
    // Says "this component" without naming it, and the next text likewise speaks of "its" build
    // file. Both therefore need a text before them that gives the name, such as
    // err_comp_uninstall_not_supported.
    messages["err_comp_uninstall_kept"] = "يُبقي كتالوج المنتج هذا المكون مثبتًا طالما بقي المنتج مثبتًا.";
    messages["err_comp_uninstall_build_kept"] = "ملف البناء %s الخاص به لا يسمح بإزالة المكونات بعد تثبيتها.";
    messages["err_download_folder_full"] = "لم تعد هناك مساحة في المجلد %s الذي تُنزَّل إليه ملفات الحزم. حرّر مساحة فيه، ثم شغّل التثبيت مرة أخرى.";
}
