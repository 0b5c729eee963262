/*
 * Fills the caller's map with the Arabic wording of the installer's web pages, one text for each
 * fixed key. The function reads nothing from the map and returns nothing, and as no key occurs
 * twice, the order of the assignments has no effect. Some entries are parts of one sentence or
 * hold places for values known only at run time, so an edit has to keep their outer spaces, markup
 * and placeholders. fill_web_messages_ca_ES assigns the same keys in the same order, which makes
 * it easy to compare the two sets when a key is added or removed.
 */
#include "messages/MessageSets.h"

// Arabic web messages, placed into the pages as they are. The cancel
// confirmations and the components-page texts stand in single-quoted script
// strings: no apostrophe, no line break, only the "\n" escape.
void fill_web_messages_ar(MessageMap& messages) {
    // The Arabic stands unescaped in narrow string literals, so the encoding in which the file is
    // saved, together with the compiler's character set settings, decides which bytes reach the
    // map. Characters are stored in reading order, but an editor may draw a line that mixes Arabic
    // with tags, Latin names or %s in a different visual order; go by the stored sequence, not by
    // the look of the line.
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "شركة 2026 Trelmax.";
    // One sentence spread over three entries: this lead-in, the link text and the full stop. The
    // lead-in ends in a space because the link text does not begin with one. The <br> works only
    // if the text goes into the page as markup.
    messages["web_selfupgrade_autorefresh1"] =
        "سيتم تحديث هذه الصفحة تلقائيًا بعد قليل.<br>إذا واجهت أي صعوبات، فاتبع هذا ";
    messages["web_selfupgrade_autorefresh2"] = "الرابط";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "ملخص المنتجات:";
    messages["web_product_upgrade_avail"] = "أحدث نسخة متاحة:";
    // Takes one value at %s, the operating system for which nothing was found. The link target
    // preferences.html is a page name, not wording, and stays as it is in each language; its
    // quotes are escaped only for the C++ literal.
    messages["web_releases_no_avail"] =
        "لا توجد منتجات متاحة لنظام التشغيل لديك<br>( %s )<br> في المصدر المحدد.<br><br>يمكنك "
        "تجربة <a href=\"preferences.html\">استخدام مصدر آخر</a>.<br>";
    messages["web_warn_server"] =
        "خادم التحديثات غير متاح في الوقت الحالي. لذلك لا يمكن عرض أي معلومات حول المنتجات "
        "والتحديثات المتاحة والمثبتة بالفعل، ولا يمكن تنفيذ أي عمليات.";
    // This entry and the next three read as one sentence: try to reconnect, or check the settings,
    // full stop. The joining word brings its own Arabic comma, which belongs directly after the
    // preceding text, and has no space behind it.
    messages["web_try_reconnect"] = "حاول إعادة الاتصال";
    messages["web_warn_server_or"] = "، أو";
    messages["web_check_settings"] = "تحقق من إعدادات خادم التحديثات";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "عنوان URL للدليل الذي يحتوي على الملف .inf3 ";
    messages["web_local_path"] = "المسار المطلق إلى الملف .inf3 ";
    messages["web_required_preferences"] = " - حقول مطلوبة";
    messages["web_select_products"] = "حدد المنتجات التي تريد تثبيتها أو تحديثها:";
    messages["web_select_installation_types"] = "حدد أنواع التثبيت للمنتجات:";
    messages["web_install_version"] = "تثبيت النسخة:";
    messages["web_installation_type"] = "نوع التثبيت:";
    messages["web_upgrade_to"] = "التحديث إلى:";
    messages["web_bestwith_intro"] =
        "لا تعمل نسخ المنتجات التي حددتها معًا بشكل جيد. نوصي بتحديد نسخ المنتجات على النحو "
        "التالي:";
    messages["web_works_better"] = " يعمل بشكل أفضل مع ";
    messages["web_instead_of"] = "لقد حددت: ";
    // The doubled backslash leaves two characters in the stored text, a backslash and an n, and
    // the script that holds the string turns them into the line break. With a single backslash the
    // compiler would store a real line break, which a single-quoted script string cannot contain,
    // and the script would fail to parse.
    messages["web_iup_cancel_confirm"] = "لم يكتمل تثبيت المنتج.\\nهل تريد الإلغاء على أي حال؟";
    // The compiler joins adjacent literals without adding anything, so each piece but the last
    // ends in a space. When rewrapping the text, move that space along, or two words run together.
    messages["web_components_intro"] =
        "حدد المكونات التي تريد تثبيتها أو تحديثها. قم بإلغاء تحديد خانات الاختيار المقابلة "
        "للمكونات "
        "التي لا تريد تثبيتها أو تحديثها. إذا كانت نسخة المنتج الجديدة تحتوي على مكونات بديلة، "
        "فسيتم تمييز المكون المستخدم حاليًا بعلامة نجمية (*).";
    // Four different situations start here, each ending in a colon because a list of components
    // follows: more components are needed, dependent or conflicting ones have to go, the same but
    // they may not be removed implicitly, and requests that contradict each other. The closing
    // texts further down match them one to one.
    messages["web_components_deps_intro1"] =
        "يتطلب تثبيت المكونات المحددة تثبيت المكونات التالية أيضًا:";
    messages["web_components_deps_remove_intro1"] =
        "تعتمد المكونات التالية على المكونات التي ستقوم بإزالتها أو تتعارض مع المكونات التي ستقوم "
        "بتثبيتها:";
    messages["web_components_deps_denied_remove_intro"] =
        "تعتمد المكونات التالية على المكونات التي ستقوم بإزالتها أو تتعارض مع المكونات التي ستقوم "
        "بتثبيتها، ولكن لا يمكن إزالتها ضمنيًا:";
    messages["web_components_deps_conflict_intro"] =
        "تتعارض طلبات تثبيت المكونات التالية أو إزالتها مع بعضها:";
    messages["web_install_product_legend1"] = "حالة المكونات: ";
    messages["web_ac_cancel_confirm"] =
        "لم تكتمل إضافة المكونات أو إزالتها.\\nهل تريد الإلغاء على أي حال؟";
    messages["web_uc_cancel_confirm"] = "لم يكتمل تحديث المكونات.\\nهل تريد الإلغاء على أي حال؟";
    // These placeholders are found by name, unlike the %s ones, so a translation may put them in
    // whatever order its grammar needs, but the names inside the braces must not be translated.
    // With 3 for selected and 12 for total, the text says that 3 of 12 have been selected.
    messages["web_components_group_hint_selected"] = "(تم تحديد #{selected} من #{total})";
    messages["web_install_cancel_confirm"] = "لم يكتمل تثبيت المنتج.\\nهل تريد الإلغاء على أي حال؟";
    messages["web_progress_caption"] = "المنتجات التي تمت معالجتها:";
    messages["web_operations_log"] = "سجل العمليات:";
    messages["web_progress_inactivity"] =
        "ملاحظة: يتم إغلاق Vexon Installer تلقائيًا بعد 30 دقيقة من عدم النشاط. في هذه الحالة، "
        "لمتابعة العمل مع المثبت، ستحتاج إلى تشغيل المثبت مرة أخرى.";
    messages["web_err_pl_responce_no_root"] =
        "استجابة غير صالحة من الواجهة الخلفية: لا يوجد عنصر جذر.";
    messages["web_err_pl_responce_wrong_root"] =
        "استجابة غير صالحة من الواجهة الخلفية: عنصر الجذر خاطئ.";
    messages["web_err_pl_responce_no_status"] =
        "استجابة غير صالحة من الواجهة الخلفية: سمة الحالة مفقودة.";
    messages["web_err_pl_responce_no_prodname"] =
        "استجابة غير صالحة من الواجهة الخلفية: اسم المنتج مفقود.";
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "مهم: لا يمكن التراجع عن هذا التحديث بتثبيت نسخة أقدم من Vexon فوقه. إذا حاولت القيام "
        "بذلك، "
        "فإنك تعرض النظام لخطر الأعطال وعدم اتساق البيانات.";
    messages["web_customer_feedback"] =
        "أرغب في مساعدة Vexon على صنع منتجات أفضل بإرسال معلومات حول مشكلات التثبيت والتحديث، "
        "والمشكلات الأخرى إن حدثت.";

    // Further texts
    messages["web_intro1"] = "مرحبًا بك في";
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "اللغة";
    messages["web_user_notice"] =
        "سجل الدخول باسم المستخدم وكلمة المرور الخاصين بمسؤول الخادم (root).";
    messages["web_login"] = "اسم الدخول";
    messages["web_password"] = "كلمة المرور";
    messages["web_submit_user"] = "تسجيل الدخول";
    messages["web_copyright_notice"] = "جميع الحقوق محفوظة.";
    messages["web_bad_login"] = "اسم الدخول أو كلمة المرور غير صحيحة. يرجى المحاولة مرة أخرى.";
    messages["web_wait_note"] = "يرجى الانتظار أثناء التحقق من بيانات تسجيل الدخول.";
    messages["web_selfupgrade_prepare"] =
        "يقوم Vexon Installer بتنزيل نسخته الجديدة. يرجى الانتظار.";
    messages["web_selfupgrade_ready"] = "تم بدء تشغيل النسخة الجديدة من Vexon Installer.";
    messages["web_short_intro"] = "حدد عملية";
    messages["web_short_or_intro"] = "تثبيت منتج أو ترقيته";
    messages["web_summary_page"] = "الملخص";
    messages["web_preferences_page"] = "التفضيلات";
    messages["web_ins_upg_product"] = "تثبيت منتج أو ترقيته";
    messages["web_ins_upg_product_rem"] = "تثبيت منتج جديد، أو ترقية منتج مثبت إلى نسخة أحدث.";
    messages["web_update_components"] = "تحديث المكونات";
    messages["web_update_components_rem"] = "تثبيت أحدث التحديثات للمكونات المثبتة.";
    messages["web_add_components"] = "إضافة مكونات";
    messages["web_add_components_rem"] = "إضافة مكونات إلى منتج مثبت.";
    // Reasons why an operation has nothing to do. The one for adding components states two
    // conditions at once, that every component is installed and that none can be removed, so it is
    // true only when both hold. The last of the four covers the case where no product is installed
    // yet.
    messages["web_ins_upg_product_none"] =
        "كل المنتجات مثبتة، ولا يوجد إصدار أحدث.";
    messages["web_update_components_none"] =
        "المكونات المثبتة محدثة.";
    messages["web_add_components_none"] =
        "كل مكونات المنتجات المثبتة مثبتة، ولا يمكن إزالة أي منها.";
    messages["web_operation_needs_product"] =
        "لم يتم تثبيت أي منتج بعد.";
    messages["web_add_remove_components"] = "إضافة مكونات أو إزالتها";
    messages["web_add_remove_components_rem"] = "إضافة مكونات إلى منتج مثبت، أو إزالة مكونات منه.";
    messages["web_product_update_avail"] = "تتوفر تحديثات.";
    messages["web_product_not_installed"] = "غير مثبت";
    messages["web_prodversion_details"] = "تفاصيل النسخة";
    messages["web_product_details"] = "تفاصيل المنتج";
    messages["web_product_version"] = "النسخة";
    messages["web_deckwright_using"] = "أنت تستخدم Vexon Installer.";
    messages["web_terms_conditions"] = "الشروط والأحكام";
    messages["web_product_source"] = "مصدر المنتج";
    messages["web_download_from"] = "التنزيل من";
    messages["web_official_server"] = "خادم تحديثات Vexon الرسمي";
    messages["web_mirror_server"] = "خادم مرآة";
    messages["web_local_media"] = "وسائط محلية";
    messages["web_storage_directory"] = "دليل الملفات التي يتم تنزيلها";
    messages["web_proxy_using"] = "استخدام خادم وكيل";
    messages["web_proxy_address"] = "عنوان خادم الوكيل والمنفذ";
    messages["web_proxy_auth"] = "يتطلب خادم الوكيل المصادقة";
    messages["web_installer_settings"] = "إعدادات المثبت";
    messages["web_interface_language"] = "لغة الواجهة";
    messages["web_save_preferences"] = "حفظ";
    messages["web_discard_changes"] = "تجاهل التغييرات";
    messages["web_bad_fields_values"] = "تحتوي بعض الحقول على قيم غير صحيحة. صححها وحاول مرة أخرى.";
    messages["web_field_locked_by_vendor"] = "قام مزود الخدمة بتعيين هذه القيمة ولا يمكن تغييرها.";
    messages["web_enable_source_edit_hint"] =
        "لاستخدام مصدر آخر، قم بتشغيل المثبت مرة أخرى مع تحديد ذلك المصدر في سطر الأوامر.";
    messages["web_source_change_hint"] =
        "عند تغيير المصدر، تتم قراءة قائمة المنتجات المتاحة مرة أخرى.";
    messages["web_preview_components"] = "معاينة المكونات";
    messages["web_continue"] = "متابعة";
    messages["web_back"] = "رجوع";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "أدرك المخاطر وأريد المتابعة دون حل المشكلات.";
    messages["web_select_checkbox_to_continue"] = "حدد خانة الاختيار للمتابعة.";
    messages["web_cancel_installation"] = "إلغاء التثبيت";
    // Arabic uses one word here for moving a product to a newer version and another in
    // web_cancel_updating for refreshing components. Keep them apart, since the wording is what
    // tells the two cancel buttons from each other.
    messages["web_cancel_upgrade"] = "إلغاء الترقية";
    messages["web_products_allready_installed"] = "المنتجات والمكونات المحددة مثبتة بالفعل.";
    messages["web_products_installed_success"] = "تم تطبيق جميع التغييرات بنجاح.";
    messages["web_bestwith_outtro"] = "ارجع لتغيير النسخ، أو تابع بالنسخ التي حددتها.";
    messages["web_components_add"] = "حدد المكونات المراد إضافتها";
    messages["web_components_update"] = "حدد المكونات المراد تحديثها";
    messages["web_show_only_installed"] = "عرض المكونات المثبتة فقط";
    messages["web_add_components_intro"] =
        "حدد المكونات التي تريد إضافتها إلى المنتج أو إزالتها منه.";
    messages["web_update_components_intro"] = "حدد المكونات التي تريد تحديثها.";
    // Closing texts for the four component lists. The first two ask whether to go on; the other
    // two ask nothing, because the user has to remove components explicitly or change the
    // selection first. Two of these keys end in outtro and two in outro, and the Catalan set has
    // the same spellings, so a key renamed here must be renamed there and wherever it is looked
    // up.
    messages["web_components_deps_outtro"] = "هل تريد المتابعة؟";
    messages["web_components_deps_remove_outtro"] =
        "ستتم إزالة هذه المكونات أيضًا. هل تريد المتابعة؟";
    messages["web_components_deps_denied_remove_outro"] =
        "قم بإزالة هذه المكونات بشكل صريح أولًا، ثم حاول مرة أخرى.";
    messages["web_components_deps_conflict_outro"] = "غير اختيارك لحل التعارض.";
    messages["web_cancel_modifying"] = "إلغاء التغييرات";
    messages["web_cancel_updating"] = "إلغاء التحديث";
    messages["web_install_product_legend2"] = "مثبت";
    messages["web_install_product_legend3"] = "يتوفر تحديث";
    messages["web_install_product_legend4"] = "غير مثبت";
    messages["web_components_to_be_installed"] = "سيتم تثبيته";
    messages["web_components_to_be_removed"] = "ستتم إزالته";
    messages["web_components_dropdown_leave_installed"] = "الإبقاء مثبتًا";
    messages["web_components_dropdown_delete"] = "إزالة";
    messages["web_components_dropdown_do_not_install"] = "عدم التثبيت";
    messages["web_components_dropdown_to_install"] = "تثبيت";
    messages["web_components_uninstall_not_supported"] = "لا يمكن إزالة هذا المكون";
    messages["web_components_params"] = "إعدادات المكون";
    messages["web_params_note"] = "حدد إعدادات المكونات المحددة.";
    messages["web_progress_waiting"] = "في الانتظار";
    messages["web_inprogress"] = "قيد التنفيذ";
    messages["web_err_pl_responce"] = "استجابة غير صالحة من الواجهة الخلفية.";
    messages["web_downgrade_warning_for_vexon_10_line2"] = "انسخ بياناتك احتياطيًا قبل المتابعة.";
    messages["web_select_product"] = "تحديد %s";
    messages["web_most_used_components"] = "تثبيت المكونات الأكثر استخدامًا";
    messages["web_field_too_long"] = "قيمة الحقل %s طويلة جدًا: الحد الأقصى المقبول هو %s حرفًا.";
    messages["web_login_wait"] =
        "محاولات تسجيل دخول فاشلة كثيرة من شبكتك. يرجى الانتظار %s ثانية قبل المحاولة مرة أخرى.";
    messages["web_wizard_refreshing"] =
        "يقوم المثبت بتحديث بياناته. سيتم تحديث هذه الصفحة تلقائيًا بعد لحظات.";
    messages["web_installation_stopped"] =
        "تم إيقاف التثبيت بناءً على طلب المشغّل، وانتهى عمل المثبت.";
    messages["web_catalogue_next_try"] = "المحاولة التالية بعد %s ثانية.";
    messages["web_catalogue_try_now"] = "حاول مرة أخرى الآن";
    messages["web_catalogue_retrying"] =
        "يقوم المثبت بقراءة قائمة المنتجات مرة أخرى. فشلت المحاولة الأخيرة: %s";
    messages["web_catalogue_change_source"] =
        "لقراءتها من مصدر آخر أو عبر وكيل آخر، غيّرهما في صفحة التفضيلات.";
    // For a source given on the command line: the way to another one is a restart, whereas
    // web_catalogue_change_source points to the preferences page. --source is the literal option
    // to type and must not be translated.
    messages["web_catalogue_restart_with_source"] =
        "تم تحديد هذا المصدر في سطر الأوامر. لاستخدام مصدر آخر، أوقف المثبت ثم شغّله مرة أخرى "
        "مع خيار --source آخر.";
}
