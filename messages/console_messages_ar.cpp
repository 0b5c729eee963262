/*
 * Fills the caller's map with the Arabic texts of the console: option and command help, wizard
 * pages, status, stop and failure reports, Windows support notices and mail notices. The function
 * runs straight through without a condition; each assignment adds its key or replaces the text
 * there, so a key that is not assigned here keeps what the map held before. Many texts are
 * fragments, and the spaces and line breaks at their ends decide how they join with what is
 * printed next. Plain "%s" places are filled in the order they stand, so a translation must keep
 * their number and order, while numbered places may move or repeat.
 */
#include "messages/MessageSets.h"

// Arabic console messages. Stored in logical order, without direction marks.
// Option names, command words, legend letters and the Y/N answers stay in
// Latin letters: the program reads and compares them in English.
void fill_console_messages_ar(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "الاستخدام: installer [OPTIONS]\n"
        "\n"
        "قم بتشغيل مثبت Vexon بدون خيارات لبدئه كمعالج تفاعلي.\n"
        "\n";
    // Layout is made by spaces inside the literals: option names start after 4 spaces and
    // descriptions after 25. "--target <dir>" has 14 characters, so 7 spaces lead to its
    // description (4 + 14 + 7 = 25); "--source <URL or absolute path>" has 31 and passes that
    // column, so its description starts on the next line. The later option sections keep the same
    // columns. The retry count 3 and the default directory are plain words here and do not follow
    // a change of the real defaults.
    messages["usage_download"] =
        " خيارات التنزيل:\n"
        "\n"
        "    --source <URL or absolute path>\n"
        "                         مصدر التثبيت: عنوان URL لمرآة حزم المنتج، أو المسار\n"
        "                         المطلق لدليل محلي يحتوي على نسخة منها (الدليل الذي\n"
        "                         يحتوي على الملف products.inf3 في المستوى الأعلى).\n"
        "                         أمثلة:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       الدليل الذي تخزن فيه الملفات التي يتم تنزيلها.\n"
        "                         افتراضيًا، الدليل quindarel في دليلك الرئيسي.\n"
        "\n"
        "    --download-retry-count <number>\n"
        "                         عدد مرات إعادة محاولة التنزيل الفاشل (3 افتراضيًا).\n"
        "\n";
    // The port 3128 is written into the sentence and is not a placeholder, so a change of the
    // default has to be repeated here. The angle-bracket names stay in Latin letters because they
    // belong to the syntax shown to the left of them.
    messages["usage_proxy"] =
        " خيارات خادم الوكيل:\n"
        "\n"
        "    --proxy-host <host>  اسم النطاق أو عنوان IP لخادم الوكيل الذي يتم تنزيل\n"
        "                         الملفات من خلاله.\n"
        "\n"
        "    --proxy-port <port>  رقم منفذ خادم الوكيل (3128 افتراضيًا).\n"
        "\n"
        "    --proxy-user <user>  اسم المستخدم للمصادقة على خادم الوكيل.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         كلمة المرور للمصادقة على خادم الوكيل.\n"
        "\n";
    // The order rule in the first entry matters to the user: a product id applies to the release
    // selectors that come after it, so it has to precede the three options named there. The Arabic
    // "and" is a prefix and is written against the dashes of the next option, which still begins
    // at its "--". Tiers are joined by commas without spaces, as in stable,testing, so that the
    // list remains one argument.
    messages["usage_selectors"] =
        " خيارات تحديد المنتج وإصداره:\n"
        "\n"
        "    --select-product-id <product id>\n"
        "                         يحدد المنتج الذي تنطبق عليه الخيارات التي تليه. يعتمد\n"
        "                         هذا الخيار على الترتيب: يجب أن يأتي قبل\n"
        "                         --select-release-id و--select-release-latest\n"
        "                         و--select-release-current.\n"
        "\n"
        "    --select-release-id <release id>\n"
        "                         يحدد إصدار المنتج ذا المعرف المحدد.\n"
        "\n"
        "    --select-release-latest\n"
        "                         يحدد أحدث إصدار متاح من المنتج.\n"
        "\n"
        "    --select-release-current\n"
        "                         يحدد الإصدار المثبت من المنتج.\n"
        "\n"
        "    --tier <tiers>       يعرض إصدارات المستويات المحددة فقط. افصل بين عدة\n"
        "                         مستويات بفواصل، على سبيل المثال: stable,testing.\n"
        "                         افتراضيًا، لا يتم عرض إلا أحدث نسخ المستويات\n"
        "                         stable,release,current والنسخة المثبتة.\n"
        "\n"
        "    --all-versions       يعرض جميع نسخ المنتجات، أيًا كان مستواها.\n"
        "\n";
    // Here one option takes one component id, so the text tells the user to repeat it for several;
    // the command interface differs, since usage_components describes lists separated by spaces or
    // commas. The installation types named by the first entry are found with the option shown in
    // usage_list, so a rename there has to reach this text too.
    messages["usage_install"] =
        " خيارات تثبيت المنتج والمكونات:\n"
        "\n"
        "    --installation-type <type name>\n"
        "                         يثبت الإصدار المحدد بنوع التثبيت المحدد (مجموعة\n"
        "                         محددة مسبقًا من المكونات). استخدم\n"
        "                         --show-installation-types لسرد الأنواع.\n"
        "\n"
        "    --install-component <component id>\n"
        "                         يثبت المكون المحدد. كرر الخيار لتثبيت عدة مكونات.\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                         يعين إعدادًا لأحد مكونات المنتج المحدد إلى القيمة\n"
        "                         المحددة.\n"
        "\n";
    // "--remove-everything" just fits the name column: 4 + 19 characters leave 2 spaces before the
    // description at 25. A longer name would need its description on a line of its own, as the
    // entry above it has.
    messages["usage_remove"] =
        " خيارات إزالة المنتج والمكونات:\n"
        "\n"
        "    --remove-component <component id>\n"
        "                         يزيل المكون المحدد. كرر الخيار لإزالة عدة مكونات.\n"
        "\n"
        "    --remove-everything  يزيل المنتج المحدد مع جميع مكوناته.\n"
        "\n";
    // One option serves two operations. The installed components are updated within their release,
    // or moved to the release picked with the options of usage_selectors, so the text has to keep
    // both halves of the sentence.
    messages["usage_upgrade"] =
        " خيارات تحديث المنتج وترقيته:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         يحدث المكونات المثبتة للمنتج المحدد، أو يرقيها إلى\n"
        "                         الإصدار المحدد.\n"
        "\n";
    // The text speaks of checks before the installation only. The command interface words its own
    // form of this choice in usage_opt_skip_examine, and a change of what is skipped concerns
    // both.
    messages["usage_no_warn"] =
        " خيارات إخفاء التحذيرات:\n"
        "\n"
        "    --skip-components-check\n"
        "                         لا يشغل فحوصات المكونات والمنتج قبل التثبيت.\n"
        "\n";
    // The marks [I], [U] and [R] stand in the same order as the Arabic verbs before them: install,
    // upgrade, remove. The closing words mean "respectively", so moving a verb without its letter
    // would tell the user the wrong meaning. The entry for --show-options names the two options it
    // must be combined with, and usage_opt_dry_run repeats the three marks for the command
    // interface.
    messages["usage_list"] =
        " خيارات سرد الكيانات المتاحة في مصدر التثبيت:\n"
        "\n"
        "    --show-releases      يعرض أحدث إصدارات المنتجات المتاحة للتثبيت.\n"
        "\n"
        "    --show-all-releases  يعرض جميع المنتجات وإصداراتها في مصدر التثبيت.\n"
        "\n"
        "    --show-os-list       يعرض أنظمة التشغيل التي يدعمها الإصدار المحدد.\n"
        "\n"
        "    --show-installation-types\n"
        "                         يعرض أنواع التثبيت للإصدار المحدد.\n"
        "\n"
        "    --show-components    يعرض مكونات الإصدار المحدد وحالتها.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         يعرض المكونات المثبتة التي يمكن تحديثها أو ترقيتها.\n"
        "\n"
        "    --show-options       يعرض أيضًا إعدادات كل مكون. لا تستخدمه إلا مع\n"
        "                         --show-components أو --show-upgradable-components.\n"
        "\n"
        "    --show-packages      لا يثبت شيئًا: يعرض الحزم التي سيتم تثبيتها أو\n"
        "                         ترقيتها أو إزالتها، مع العلامات [I] و[U] و[R] على\n"
        "                         التوالي.\n"
        "\n";
    // The exit code is described as zero throughout the XML mode, so a script has to look for
    // errors in the output and not in the code. "BUSY:" and "query_busy" are literal output that
    // scripts compare, hence neither is translated. For --query-status the text promises exit code
    // 0 both while another run holds the lock and when none does, so only the printed answer tells
    // the two apart.
    messages["usage_automation"] =
        " خيارات التفاعل مع البرامج الأخرى وأتمتة التحديثات:\n"
        "\n"
        "    --enable-xml-output  يطبع النتائج والأخطاء بتنسيق XML. في هذا الوضع يكون\n"
        "                         رمز الخروج صفرًا دائمًا: يتم الإبلاغ عن الأخطاء في\n"
        "                         مخرجات XML.\n"
        "\n"
        "    --query-status       يوضح ما إذا كان مثبت Vexon قيد التشغيل: ما دام تشغيل آخر\n"
        "                         يحتجز القفل يجيب بعبارة \"BUSY:\" (ومع --enable-xml-output\n"
        "                         بالحالة \"query_busy\")، وإلا يبين كيف انتهى التشغيل\n"
        "                         الأخير. رمز الخروج 0 في الحالتين.\n"
        "\n"
        "    --check-updates      يتحقق مما إذا كانت هناك تحديثات متاحة للمنتجات\n"
        "                         المثبتة.\n"
        "\n"
        "    --no-daemon          مع --enable-xml-output، يبقي التثبيت في المقدمة بدلًا\n"
        "                         من تشغيله في الخلفية.\n"
        "\n";
    // The certificate entry asks for one file holding both the certificate and its private key.
    // The warning that passwords sent over plain HTTP can be intercepted, and the advice to keep
    // the service mode's link secret until it is used, are what the user decides by, so they must
    // survive any shortening. That link opens the wizard without the root password and works once.
    messages["usage_web"] =
        " خيارات واجهة الويب:\n"
        "\n"
        "    --web-interface      يبدأ معالج التثبيت المستند إلى الويب.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         الملف الذي يحتوي على شهادة SSL ومفتاحها الخاص اللذين\n"
        "                         يؤمنان الاتصالات بالمعالج المستند إلى الويب.\n"
        "\n"
        "    --without-ssl        يقدم المعالج المستند إلى الويب عبر HTTP عادي بدون\n"
        "                         تشفير. يمكن عندئذ اعتراض كلمات المرور المرسلة إليه.\n"
        "\n"
        "    --service-mode       يشغّل المعالج المستند إلى الويب في الخلفية ويطبع الرابط\n"
        "                         الذي يفتحه دون كلمة مرور root. يعمل الرابط مرة واحدة\n"
        "                         فقط: احتفظ به سرًا حتى تستخدمه.\n"
        "\n";
    // 'dedicated' and 'vb' are values to be typed, so they stay in Latin letters and quotes;
    // usage_opt_override_env lists the same two. The five entries here correspond to the
    // usage_opt_override_ texts further down, and a value added to one list has to be added to the
    // other.
    messages["usage_override"] =
        " خيارات تجاوز بيئة نظام التشغيل المكتشفة:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         يستخدم اسم نظام التشغيل المحدد بدلًا من الاسم\n"
        "                         المكتشف.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         يستخدم مورد نظام التشغيل المحدد بدلًا من المورد\n"
        "                         المكتشف.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         يستخدم نسخة نظام التشغيل المحددة بدلًا من النسخة\n"
        "                         المكتشفة.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         يستخدم المعمارية المحددة بدلًا من المعمارية\n"
        "                         المكتشفة.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         يستخدم البيئة المحددة بدلًا من البيئة المكتشفة:\n"
        "                         'dedicated' أو 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " خيارات واجهة المستخدم التفاعلية في وحدة التحكم:\n"
        "\n"
        "    --no-clear           لا يمسح الشاشة بين صفحات معالج وحدة التحكم.\n"
        "\n";
    // Both entries say that the choice holds for all later operations as well. Without that
    // sentence a user would take the option as affecting the current run only and would not know
    // that the opposite option is needed to undo it.
    messages["usage_feedback"] =
        " خيارات التحكم في الملاحظات:\n"
        "\n"
        "    --enable-feedback    يسمح لمثبت Vexon بإرسال تقارير حول مشكلات التثبيت\n"
        "                         والتحديث. ينطبق هذا الاختيار على جميع العمليات\n"
        "                         اللاحقة.\n"
        "\n"
        "    --disable-feedback   يمنع مثبت Vexon من إرسال تقارير حول المشكلات. ينطبق\n"
        "                         هذا الاختيار على جميع العمليات اللاحقة.\n"
        "\n";
    // Two neighbouring entries are easily confused: one empties the existing log file at each
    // start, the other writes a new file at each start and so leaves earlier logs alone. The verbs
    // must keep that difference.
    messages["usage_logging"] =
        " خيارات التحكم في التسجيل:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         يرسل السجل إلى عنوان البريد الإلكتروني المحدد عند\n"
        "                         انتهاء مثبت Vexon.\n"
        "\n"
        "    --truncate-log       يمسح ملف السجل عند كل بدء تشغيل لمثبت Vexon.\n"
        "\n"
        "    --separate-log       يكتب ملف سجل جديدًا عند كل بدء تشغيل لمثبت Vexon.\n"
        "\n"
        "    --debug              يكتب معلومات تصحيح الأخطاء التفصيلية في السجل.\n"
        "\n";
    // There are two help pages. --usage and --help lead to the one for commands, while
    // --help-options shows the page this section belongs to. usage_commands points back to
    // --help-options, so a user can get from either page to the other.
    messages["usage_help"] =
        " خيارات الحصول على معلومات حول مثبت Vexon:\n"
        "\n"
        "    --version            يعرض نسخة مثبت Vexon.\n"
        "\n"
        "    --usage, --help      يعرض أوامر الواجهة القائمة على الأوامر.\n"
        "\n"
        "    --help-options       يعرض صفحة التعليمات هذه.\n"
        "\n";
    // This group is kept apart from usage_deprecated because one of its options still does
    // something: --install-everything installs all components of the selected release, and the
    // text names --installation-type as its replacement. The other entry is accepted without any
    // effect.
    messages["usage_obsolete"] =
        " الخيارات المتقادمة:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         مقبول للتوافق فقط، وليس له أي تأثير.\n"
        "\n"
        "    --install-everything\n"
        "                         يثبت جميع مكونات الإصدار المحدد. استخدم\n"
        "                         --installation-type بدلًا منه.\n"
        "\n";
    // Each entry first tells in the past tense what the option did, then that it is accepted and
    // ignored. Old scripts that pass one therefore still start, but must not count on its effect;
    // warn_deprecated_option is the matching warning during a run. --reinstall-patch and --repatch
    // share one description on purpose of meaning: both used to reinstall the latest patch.
    messages["usage_deprecated"] =
        " الخيارات المهملة والمتجاهلة:\n"
        "\n"
        "    --source-type        كان يحدد نوع مصدر التثبيت. مقبول ويتم تجاهله: يتحدد\n"
        "                         النوع من --source.\n"
        "\n"
        "    --no-space-check     كان يتخطى فحص مساحة القرص الحرة. مقبول ويتم تجاهله.\n"
        "\n"
        "    --add-source         كان يضيف مصدر حزم إضافيًا. مقبول ويتم تجاهله.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         كان يسرد أنواع مصادر الحزم الإضافية. مقبول ويتم\n"
        "                         تجاهله.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         كان يسرد مصادر الحزم الإضافية. مقبول ويتم تجاهله.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         كان يسمح بتثبيت حزم النواة. مقبول ويتم تجاهله.\n"
        "\n"
        "    --install-system-only\n"
        "                         كان يثبت حزم نظام التشغيل فقط. مقبول ويتم تجاهله.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         كان يمنع الترقية إلى الإصدارات الرئيسية الجديدة.\n"
        "                         مقبول ويتم تجاهله.\n"
        "\n"
        "    --reinstall-patch    كان يعيد تثبيت أحدث تصحيح. مقبول ويتم تجاهله.\n"
        "\n"
        "    --repatch            كان يعيد تثبيت أحدث تصحيح. مقبول ويتم تجاهله.\n"
        "\n"
        "    --mirror-os          كان ينسخ إصدارات نظام تشغيل إلى مرآة. مقبول ويتم\n"
        "                         تجاهله.\n"
        "\n";
    // Ends in a single line break, where each option section above ends in a blank line to keep it
    // apart from the next. The quoted command has to remain exactly as it is typed.
    messages["usage_end"] =
        "راجع 'installer help' للحصول على معلومات حول الواجهة القائمة على الأوامر.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "الاستخدام: installer COMMAND [OPTIONS]\n"
        "\n"
        "تثبيت منصة Vexon أو تحديثها أو ترقيتها.\n"
        "إذا لم يتم تحديد أي أمر، فسيبدأ مثبت Vexon في الوضع التفاعلي.\n"
        "\n"
        "الأوامر:\n"
        "    list      عرض المنتجات أو الإصدارات أو المكونات أو الإعدادات المسبقة المتاحة\n"
        "    list-all  عرض جميع المنتجات والإصدارات\n"
        "    install   تثبيت منتج\n"
        "    update    تحديث منتج مثبت\n"
        "    add       إضافة مكونات إلى منتج مثبت\n"
        "    remove    إزالة مكونات من منتج مثبت\n"
        "    upgrade   ترقية منتج مثبت\n"
        "    stop      إيقاف مثبت Vexon قيد التشغيل\n"
        "    version   عرض معلومات نسخة مثبت Vexon\n"
        "    help      عرض التعليمات لأمر محدد أو سرد جميع الأوامر\n"
        "\n"
        "راجع 'installer help COMMAND' لمزيد من المعلومات حول أمر معين.\n"
        "راجع 'installer --help-options' للواجهة الموسعة القائمة على الخيارات.\n";

    // Command help
    messages["usage_cmd_prefix"] = "الاستخدام: installer ";
    // The usage_cmd_ summaries have no line break at the end, while the texts ending in "_tail"
    // bring their own. usage_commands holds separate, often shorter wordings of the same
    // summaries, so a change of what a command does needs an edit in both places.
    messages["usage_cmd_version"] = "عرض معلومات نسخة مثبت Vexon.";
    messages["usage_cmd_help"] = "عرض التعليمات لأمر معين أو سرد جميع الأوامر.";
    messages["usage_cmd_list_all"] = "سرد جميع المنتجات والإصدارات المتاحة في مصدر التثبيت.";
    // Neighbouring literals are joined with nothing between them, so the space before the closing
    // quote of the first half is what separates the word for "or" from the word that opens the
    // second half.
    messages["usage_cmd_list"] =
        "سرد الكيانات المتاحة لنظام التشغيل المثبت حاليًا: المنتجات أو الإصدارات أو المكونات أو "
        "الإعدادات المسبقة.";
    // %1% is the product id, %2% the version and %3% the release id, the meanings that
    // usage_selector spells out. The numbers let one value appear many times: %1% stands in four
    // commands here but is passed once. With "panel", "9.1" and "panel-9.1" the last two commands
    // read "list panel 9.1 --components" and "list panel-9.1 --presets". The words all, testing
    // and the options are typed input and stay Latin.
    messages["usage_cmd_list_tail"] =
        "أمثلة:\n"
        "  سرد المنتجات المتاحة:\n"
        "    list\n"
        "  سرد أحدث إصدارات Vexon المتاحة بالمستويات الافتراضية:\n"
        "    list %1%\n"
        "  سرد جميع إصدارات Vexon المتاحة:\n"
        "    list %1% all\n"
        "  عرض أحدث إصدار تجريبي متاح من Vexon (بالمستوى 'testing'):\n"
        "    list %1% testing\n"
        "  سرد المكونات في Vexon %2% (المحدد بمعرف المنتج والنسخة):\n"
        "    list %1% %2% --components\n"
        "  سرد الإعدادات المسبقة للتثبيت في Vexon %2% (المحدد بمعرف الإصدار):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "تثبيت منتج باستخدام مجموعة محددة من المكونات.";
    // %2% appears before %1% because the explanation names the version before the command names
    // the product; numbered places allow this, whereas two "%s" would be filled the wrong way
    // round. The last example takes the preset Full and leaves out java and horde, and also shows
    // that several values may follow one option with spaces between them.
    messages["usage_cmd_install_tail"] =
        "أمثلة:\n"
        "  تثبيت المجموعة الموصى بها من مكونات أحدث إصدار متاح للعموم\n"
        "  من Vexon:\n"
        "    install\n"
        "  تثبيت أحدث إصدار تجريبي متاح من Vexon:\n"
        "    install testing\n"
        "  تثبيت Vexon %2% (المحدد بالنسخة):\n"
        "    install %1% %2%\n"
        "  تثبيت المجموعة الكاملة من مكونات Vexon بدون دعم Java وبريد الويب Horde\n"
        "  (يتم تحديد الإصدار بالمعرف):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "ترقية منتج مثبت.";
    // The examples cover three ways to name the target: product id with version, release id alone,
    // and product id with a tier. Only the release id stands without a product, since it
    // identifies the release by itself.
    messages["usage_cmd_upgrade_tail"] =
        "أمثلة:\n"
        "  الترقية إلى Vexon %2% (المحدد بمعرف المنتج والنسخة):\n"
        "    upgrade %1% %2%\n"
        "  الترقية إلى Vexon %2% (المحدد بمعرف الإصدار):\n"
        "    upgrade %3%\n"
        "  الترقية إلى أحدث إصدار مستقر متاح من Vexon:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "تحديث منتج مثبت.";
    // Only %1% is used, unlike in the install, upgrade and list examples. By default Boost.Format
    // throws when it is given more arguments than the text uses, and also when it is given fewer,
    // so bringing in %2% here would have to go together with a change where the text is filled.
    messages["usage_cmd_update_tail"] =
        "أمثلة:\n"
        "  تثبيت أحدث التحديثات المتاحة لجميع المنتجات المثبتة:\n"
        "    update\n"
        "  تحديث تثبيت Vexon:\n"
        "    update %1%\n"
        "  تثبيت تحديثات Vexon فقط، دون تحديث الخدمات الأخرى التي تديرها Vexon\n"
        "  إن أمكن (ينطبق فقط على المنتج '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "إضافة مكونات إلى منتج مثبت.";
    messages["usage_cmd_remove"] = "إزالة مكونات من منتج مثبت.";
    // One text serves both adding and removing, so it must not name either action. PRODUCT stays
    // in capitals and Latin letters because it is the name used in the syntax line; it may be left
    // out when exactly one product is installed.
    messages["usage_cmd_add_remove_tail"] =
        "يجب تحديد PRODUCT ما لم يكن هناك منتج واحد فقط مثبت.\n";
    messages["usage_cmd_stop"] = "إيقاف مثبت Vexon قيد التشغيل.";
    // The spaces after each Arabic comma line up the examples in a fixed-width terminal, so a
    // changed label needs its padding counted again. The quotes stand outside the numbered places
    // and appear around the filled-in value. 'all' is listed with the tiers although it is none:
    // it switches the filtering by tier off.
    messages["usage_selector"] =
        "كل SELECTOR هو واحد مما يلي:\n"
        "  معرف المنتج،      مثال: '%1%'\n"
        "  مستوى الإصدار،    مثال: 'stable'، أو 'all' بدون تصفية حسب المستوى\n"
        "  نسخة الإصدار،     مثال: '%2%'\n"
        "  معرف الإصدار،     مثال: '%3%'\n"
        "\n"
        "استخدم الأمر 'list' للتحقق من المحددات الصالحة.\n";
    // The three sample lines are equivalent spellings of one request, the components postfix and
    // dovecot: by repeating the option, by spaces and by a comma. Nothing is filled in here, so
    // the component names are fixed examples.
    messages["usage_components"] =
        "الخيارات التي تقبل COMPONENTS متعددة القيم.\n"
        "جميع الأمثلة التالية صالحة للاستخدام:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // Takes one argument, the product id shown as the example, where usage_selector takes three.
    // It points to the 'list' command because the valid ids depend on what the installation source
    // offers.
    messages["usage_product"] =
        "PRODUCT هو محدد معرف المنتج، مثال: '%1%'.\n"
        "استخدم الأمر 'list' للتحقق من معرفات المنتجات الصالحة.\n";
    messages["usage_verbose"] =
        "لعرض القائمة الكاملة للخيارات المتاحة، أضف '--verbose' أو '-v' إلى سطر الأوامر.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "خيارات الأمر";
    // Group titles here are bare words without a colon, indentation or line break. The sections of
    // the option page carry all three inside the text, so a title cannot be copied from one set to
    // the other unchanged.
    messages["usage_hdr_general_opts"] = "خيارات عامة";
    messages["usage_hdr_download_opts"] = "خيارات التنزيل";
    messages["usage_hdr_proxy_opts"] = "خيارات الوكيل";
    messages["usage_hdr_skip_opts"] = "خيارات تعطيل جوانب من السلوك";
    messages["usage_hdr_env_opts"] = "خيارات تجاوز بيئة نظام التشغيل المكتشفة";
    // The usage_opt_ descriptions hold neither the option's name nor padding, line breaks or a
    // final full stop. They are plain running text, and columns and wrapping have to come from the
    // code that prints them; a line break added here would end up in the middle of that layout.
    messages["usage_opt_source"] =
        "مصدر التثبيت: عنوان URL لمرآة أو مسار مطلق لدليل يحتوي على الملف products.inf3 في المستوى "
        "الأعلى";
    messages["usage_opt_target"] = "الدليل الذي تخزن فيه الملفات المؤقتة التي يتم تنزيلها";
    messages["usage_opt_tries"] = "الحد الأقصى لعدد مرات إعادة محاولة عمليات التنزيل";
    messages["usage_opt_ext"] = "عنوان URL لنقطة نهاية كتالوج إضافات Vexon";
    messages["usage_opt_proxy_host"] = "اسم النطاق أو عنوان IP لخادم الوكيل HTTP(S)";
    messages["usage_opt_proxy_port"] = "رقم منفذ خادم الوكيل";
    messages["usage_opt_proxy_user"] = "اسم مستخدم خادم الوكيل";
    messages["usage_opt_proxy_pass"] = "كلمة مرور مستخدم خادم الوكيل";
    messages["usage_opt_skip_examine"] = "عدم تشغيل البرامج النصية للتحقق من البيئة وحالة المنتج";
    messages["usage_opt_skip_gpg"] = "عدم التحقق من توقيعات GPG للحزم";
    messages["usage_opt_skip_cleanup"] = "عدم تنظيف مستودعات الحزم عند الخروج";
    // Covers both directions: the installer neither upgrades itself nor goes back to an older
    // version of itself. Naming only the upgrade would hide half of what the option prevents.
    messages["usage_opt_no_self_upgrade"] =
        "عدم السماح لمثبت Vexon بترقية نفسه أو بالرجوع إلى نسخة أقدم من نفسه";
    messages["usage_opt_help"] = "عرض رسالة التعليمات هذه";
    // Gives the same promise as --enable-xml-output in usage_automation: the exit code stays zero
    // and errors appear only inside the XML. Scripts depend on this, so the two texts have to
    // agree.
    messages["usage_opt_xml"] =
        "تنسيق المخرجات بصيغة XML. في هذا الوضع يكون رمز الخروج صفرًا دائمًا ويتم الإبلاغ عن جميع "
        "الأخطاء ضمن XML";
    // Describes two behaviours in turn. With both options the change runs in the foreground and
    // its result is reported; with --xml alone the document only says that the change has begun,
    // and the work goes on in the background. The command quoted at the end is how the user learns
    // the outcome in the second case, so it must stay typeable as it is.
    messages["usage_opt_no_daemon"] =
        "مع --xml، يُشغَّل التغيير في الواجهة ويُبلَّغ عن نتيجته. وبدونه يعمل التغيير مع --xml في الخلفية بعد أن تذكر وثيقته أنه بدأ، فتابعه باستخدام 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "زيادة تفاصيل ملف السجل إلى الحد الأقصى";
    // Empties the one log file at every start, while the next text promises a new file at every
    // start. The pair repeats the distinction made in usage_logging.
    messages["usage_opt_truncate_log"] = "مسح ملف السجل عند كل بدء تشغيل لمثبت Vexon";
    messages["usage_opt_separate_log"] = "استخدام ملف سجل جديد عند كل بدء تشغيل لمثبت Vexon";
    messages["usage_opt_email"] =
        "عنوان البريد الإلكتروني الذي يرسل إليه التقرير بعد انتهاء مثبت Vexon";
    messages["usage_opt_verbose"] = "جعل رسالة التعليمات أكثر تفصيلًا";
    // The output of this option is meant for programs, and it takes the place of a command's help
    // message instead of being added to it.
    messages["usage_opt_completion"] =
        "إخراج قائمة خيارات قابلة للقراءة آليًا بدلًا من رسالة التعليمات الخاصة بأمر ما";
    messages["usage_opt_override_os_name"] = "تجاوز اسم نظام التشغيل المكتشف";
    messages["usage_opt_override_os_vendor"] = "تجاوز مورد نظام التشغيل المكتشف";
    messages["usage_opt_override_os_version"] = "تجاوز نسخة نظام التشغيل المكتشفة";
    messages["usage_opt_override_os_arch"] = "تجاوز معمارية نظام التشغيل المكتشفة";
    // Lists the accepted values, the same two as the --override-environment entry of the option
    // page. They are compared as input, so they are quoted and not translated.
    messages["usage_opt_override_env"] = "تجاوز البيئة المكتشفة (القيم الممكنة: 'dedicated' و'vb')";
    messages["usage_opt_list_presets"] = "عرض أسماء الإعدادات المسبقة للتثبيت المتاحة";
    messages["usage_opt_list_components"] = "عرض المكونات المتاحة وحالة تثبيتها";
    messages["usage_opt_list_options"] = "عرض إعدادات التثبيت المتاحة لكل مكون";
    // Nothing is carried out; packages are only listed. Verbs and marks run in the same order,
    // install with [I], update with [U], remove with [R], as they do for --show-packages in
    // usage_list.
    messages["usage_opt_dry_run"] =
        "عدم تنفيذ العملية فعليًا، وعرض الحزم التي سيتم تثبيتها أو تحديثها أو إزالتها بدلًا من ذلك، "
        "مع العلامات [I] و[U] و[R] على التوالي";
    // Sends the user to 'list' with '--presets' for the names, because the available presets are
    // not fixed in this text. The next two texts speak of adding to and subtracting from this
    // preset, so all three should use one Arabic term for it.
    messages["usage_opt_install_preset"] =
        "تثبيت مجموعة محددة مسبقًا من المكونات. استخدم الأمر 'list' مع الخيار '--presets' للتحقق "
        "من الإعدادات المسبقة المتاحة";
    messages["usage_opt_install_with"] = "إضافة مكونات إلى الإعداد المسبق المحدد";
    // Subtracts from the chosen preset and does not remove installed components;
    // usage_cmd_install_tail shows it as "--preset Full --without java horde". The verb differs
    // from the one for removal for that reason.
    messages["usage_opt_install_without"] = "طرح مكونات من الإعداد المسبق المحدد";
    messages["usage_opt_install_components"] = "تثبيت المكونات المحددة";
    messages["usage_opt_install_options"] =
        "تغيير إعدادات مكونات المنتج. استخدم الأمر 'list' مع الخيار '--options' للتحقق من "
        "الإعدادات المتاحة";
    // "If possible" is part of the promise: services of third parties are left alone where that
    // can be done, not in every case. usage_cmd_update_tail makes the same reservation and adds
    // that the option applies to one product only.
    messages["usage_opt_update_panel_only"] =
        "تحديث حزم Vexon فقط، وعدم تحديث خدمات الجهات الخارجية إن أمكن";
    messages["usage_opt_addremove_components"] = "إضافة المكونات المحددة أو إزالتها";
    // Stands in contrast to an ordinary stop, which per stop_held waits for the package step and
    // the actions after it. Here the process ends as soon as possible even in the middle of a
    // change, hence the warning in brackets about an inconsistent system, which must not be
    // dropped.
    messages["usage_opt_stop_terminate"] =
        "إنهاء مثبت منصة Vexon قيد التشغيل في أسرع وقت ممكن، حتى إذا كانت عملية تثبيت أو تحديث أو "
        "ترقية قيد التنفيذ بالفعل (تحذير: قد يترك هذا النظام في حالة غير متسقة)";

    // Downloads and progress
    messages["download_file"] = "يتم تنزيل الملف ";
    // The first place is the part done, the second the total: 3 and 10 give "(3 من 10) ". The
    // trailing space separates it from whatever follows on the same line.
    messages["download_total_progress"] = "(%s من %s) ";
    // Begins with a space so that it can be appended to a text already on the line. Attempt number
    // first, then the limit.
    messages["download_retry_progress"] = " (إعادة المحاولة %s من %s)";
    // The first place takes the reason of the failure and the second the seconds to wait. The full
    // stop after the first place belongs to this text, so a reason that ends in one would show
    // two: "Timeout" and 5 produce "Timeout." followed by the Arabic sentence with 5.
    messages["download_retry"] = "%s. ستتم إعادة المحاولة بعد %s ثانية...";

    // Examinations and package checks
    messages["examine_unpassed"] = "اكتشف التحقق من المكونات والمنتج مشكلة مهمة واحدة على الأقل:";
    messages["examine_post_results"] = "نتائج فحص المكونات والمنتج:";
    // States the risk of data damage but asks nothing itself, and its final line break leaves the
    // cursor at the start of a new line for the question.
    messages["examine_skip_yesno"] =
        "قد تؤدي متابعة التثبيت أو الترقية دون حل المشكلات\n"
        "التي تم العثور عليها إلى إتلاف بياناتك.\n";
    // Ends in dots and a space without a line break, as the next text does, so that the outcome
    // can be printed on the same line.
    messages["check_system_packages"] = "يتم التحقق من الحزم المثبتة... ";
    messages["read_system_packages"] = "يتم استرداد المعلومات حول الحزم المثبتة... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer ليس قيد التشغيل.";
    messages["status_locked_by_another"] = "تم قفل عملية التحديث بواسطة عملية تحديث أخرى.";
    messages["status_daemon_launched"] = "تم تشغيل Vexon Installer كخدمة في الخلفية.";
    messages["status_busy"] = "يوجد مثيل آخر من Vexon Installer قيد التشغيل بالفعل.";
    // Names a fixed command for finishing the interrupted job. The next text is the same sentence
    // with the command as "%s", for the case where something else has to be run; keep the wording
    // of the two alike.
    messages["status_installation_cut"] =
        "لم تكتمل عملية التثبيت الأخيرة. شغّل 'deckwright update' لإكمالها.";
    messages["status_installation_cut_by"] =
        "لم تكتمل عملية التثبيت الأخيرة. شغّل '%s' لإكمالها.";
    // The place takes the command of the earlier, interrupted run. The sentence announces that the
    // present run does two jobs, the old one and its own change, so the user is not surprised by
    // changes that were not asked for this time.
    messages["cut_job_finished_too"] =
        "انقطع تشغيل سابق قبل أن يكتمل ('%s'): يُكمل هذا التشغيل تلك المهمة مع تغييره الخاص.";
    // Three places in this order: the interrupted job's command, what the source does not offer,
    // and the command that finishes as much as the source allows. The first and third are both
    // commands, so swapping them would still read well and yet send the user to the command that
    // cannot succeed here.
    messages["cut_job_unfinishable"] =
        "لم تكتمل عملية التثبيت الأخيرة، ولا يمكن إكمال مهمتها ('%s') من هذا المصدر الذي لا يوفر %s. حدّد بالخيار --source مصدرًا يوفرها. شغّل '%s' لإكمالها بالقدر الذي يسمح به هذا المصدر.";
    // The same report without the last sentence, so it takes two arguments where the text above
    // takes three. It suits a case with no command to offer, where another source is the only way
    // on.
    messages["cut_job_unfinishable_elsewhere"] =
        "لم تكتمل عملية التثبيت الأخيرة، ولا يمكن إكمال مهمتها ('%s') من هذا المصدر الذي لا يوفر %s. حدّد بالخيار --source مصدرًا يوفرها.";
    // The places are the record's name, the reason it cannot be read, and an addition at the very
    // end. The last one touches the full stop without a space: an addition has to bring its own
    // leading space, and an empty one leaves the sentence complete. The command words in brackets
    // stay Latin because the user has to type one of them, with release and components named.
    messages["cut_record_unreadable"] =
        "لم تكتمل عملية التثبيت الأخيرة، ولا يمكن قراءة سجل مهمتها (%s): %s. أكمل تلك المهمة بالأمر الذي بدأها مع ذكر الإصدار والمكونات (install أو upgrade أو add أو remove)، وحتى ذلك الحين يُرفض أي أمر لا يذكرها.%s";
    // Unfinished packages come first and installed releases second. Both are lists of any length
    // put in as one string each, so the sentence is built to stay correct whether a list has one
    // entry or several.
    messages["cut_record_found"] =
        "تُظهر قاعدة بيانات الحزم حزمًا غير مكتملة: %s، والإصدارات المثبتة: %s.";
    // Worded as a condition, "if that was the job", because the command is only a likely one.
    // Turning it into a plain instruction would claim more than is known once the record itself is
    // unreadable.
    messages["cut_record_likely"] =
        "شغّل '%s' لإكمالها إن كانت تلك هي المهمة.";
    // The stop texts follow the stages of one request. This one is for the moment of asking and
    // says the stop is accepted but waits; stop_was_held reports the delay afterwards, and
    // stop_after_changes says that the changes were applied before the stop took effect. The
    // tenses carry this difference.
    messages["stop_held"] =
        "طُلب الإيقاف: تنتهي خطوة الحزم وإجراءات ما بعد التثبيت أولاً";
    messages["stop_was_held"] =
        "طُلب إيقاف أثناء خطوة الحزم وتم تأجيله حتى انتهاء إجراءات ما بعد التثبيت.";
    messages["stop_after_changes"] =
        "تم تطبيق التغييرات، ونُفّذ الإيقاف بعد اكتمالها.";
    // The error_sys_ texts describe the state of the system after a failure and grow in severity:
    // packages missing, services to be checked, programs that may not work. The two after them are
    // the mild cases, nothing changed or only the bootstrapper changed. Advice on what to do next
    // is kept in separate texts, so none should be added here.
    messages["error_sys_stable"] = "لم يتم تثبيت جميع الحزم.";
    messages["error_sys_unsure"] =
        "تحذير! لم يتم تثبيت جميع الحزم.\n"
        "يرجى التحقق مما إذا كانت خدمات نظامك تعمل.";
    messages["error_sys_broken"] = "انتباه! قد لا تعمل برامجك.";
    messages["error_sys_unchanged"] = "لم يتم تغيير أي حزمة.";
    // Takes one argument in the brackets, which identifies the bootstrapper that was installed,
    // and then assures the user that no other package changed.
    messages["error_sys_only_bootstrapper"] =
        "تم تثبيت برنامج التمهيد فقط (%s)، ولم تتغير أي حزمة أخرى.";
    messages["error_rep_none"] = "";
    // The advice texts differ in what they ask. This one suggests trying again later with nothing
    // to repair; error_supp_none asks for the problem to be solved first; error_supp_maybe adds
    // the support page to that; error_supp_need gives the support page alone.
    messages["error_rep_again"] = "يرجى محاولة تثبيت الحزم مرة أخرى لاحقًا.";
    messages["error_supp_none"] = "يرجى حل هذه المشكلة ثم محاولة تثبيت الحزم مرة أخرى.";
    messages["error_supp_maybe"] =
        "يرجى حل هذه المشكلة ثم محاولة تثبيت الحزم مرة أخرى.\n"
        "تفضل بزيارة https://support.example.com/vexon/ للبحث عن حل.";
    messages["error_supp_need"] = "تفضل بزيارة https://support.example.com/vexon/ للبحث عن حل.";

    // Console wizard
    messages["wizard_current_settings"] = "الإعدادات الحالية:";
    // Y and N are the letters the program reads, so the Arabic words for yes and no only explain
    // them. Replacing the letters with Arabic ones would lead users to type answers that are not
    // recognised.
    messages["yesno_retry"] = "اكتب Y للإجابة بنعم أو N للإجابة بلا";
    messages["message_press_enter"] = "(اضغط على Enter للمتابعة)";
    messages["components_allready_installed"] =
        "لديك بالفعل أحدث نسخة من المنتج (المنتجات) وجميع المكونات المحددة مثبتة. لن تتم متابعة "
        "التثبيت.";
    // Four places: product name, newer release, then the two arguments of the upgrade command.
    // With "Panel", "9.1", "panel" and "9.1" the line ends in "upgrade panel 9.1", ready to be
    // typed. The message exists because 'update' stays within the installed release, which would
    // otherwise look as if nothing newer were available.
    messages["update_newer_release_offered"] =
        "يتوفر إصدار أحدث من المنتج '%s': %s. يبقى الأمر 'update' ضمن الإصدار المثبت. للترقية، "
        "شغّل الأمر 'upgrade': upgrade %s %s";
    messages["wizard_legend_header"] = "الإجراءات المتاحة:";
    // The letter in brackets is what the user types, so it must stay the same as in the English
    // legend whatever the Arabic wording is. The letters are not unique across the wizard: S
    // stands for the advanced settings here and for the package list in
    // wizard_legend_s_show_packages, and F and R have several wordings too. A legend that held two
    // texts with one letter would offer one key for two actions.
    messages["wizard_legend_f_forward"] = "(F) المتابعة";
    messages["wizard_legend_b_back"] = "(B) الرجوع";
    messages["wizard_legend_q_quit"] = "(Q)  إلغاء التثبيت";
    messages["wizard_legend_s_advanced_settings"] = "(S) عرض الإعدادات المتقدمة";
    messages["wizard_legend_a_select_all"] = "(A) تحديد الكل";
    messages["wizard_legend_d_deselect_all"] = "(D) إلغاء تحديد الكل";
    // Continues and asks for the parameters of all components. The two after it also continue, one
    // skipping the parameters under the same letter F, the other asking under U for the undefined
    // ones only, so each wording has to say which parameters will be asked for.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) المتابعة وتحديد المعلمات لجميع المكونات";
    messages["wizard_legend_f_forward_skip_params"] = "(F) المتابعة وتخطي تحديد المعلمات";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) المتابعة وتحديد المعلمات غير المعرفة فقط";
    messages["wizard_legend_r_redefine_params_all"] = "(R) إعادة تعريف المعلمات لجميع المكونات";
    // Concerns only the values just entered, while the text before it offers to redefine the
    // parameters of all components. Both use R, so the words after the letter are the only thing
    // telling them apart.
    messages["wizard_legend_r_redefine_params_one"] = "(R) إعادة تعريف القيم التي أدخلتها للتو";
    messages["wizard_legend_s_show_packages"] = "(S) عرض قائمة الحزم";
    messages["wizard_legend_v_view_page"] = "(V) عرض الصفحة كاملة";
    // The three retry prompts follow an answer that was not understood. They explain what is
    // accepted, a letter, a number or letter, or a number, and match the shorter first prompts
    // wizard_prompt_action, wizard_prompt_action_or_number and wizard_prompt_number further down.
    messages["wizard_prompt_action_retry"] = "اكتب أحد الأحرف الواردة في وسيلة الإيضاح أعلاه";
    messages["wizard_prompt_action_or_number_retry"] =
        "اكتب رقمًا أو حرف الإجراء الوارد في وسيلة الإيضاح أعلاه";
    messages["wizard_prompt_number_retry"] = "اكتب رقمًا من القائمة أعلاه لتحديد عنصر";
    messages["hello_page_hdr"] =
        "سيرشدك معالج تثبيت Vexon وترقيته خلال\n"
        "عملية التثبيت أو الترقية.";
    // The lines are broken by hand to fit a terminal, so a longer translation has to be wrapped
    // again. The last point says that using the wizard means accepting the terms and the licence
    // agreement; its meaning must be kept exact, as must the demand for clean servers and the
    // advice to back up first.
    messages["hello_page_body"] =
        "------ مهم ------\n"
        "\n"
        "* يجب إجراء التثبيت الجديد للمنتج (المنتجات) على خوادم نظيفة فقط.\n"
        "\n"
        "* قبل ترقية Vexon، احرص على نسخ بياناتك احتياطيًا.\n"
        "\n"
        "* باستخدامك هذا المعالج، فإنك توافق على الشروط والأحكام الموضحة في\n"
        "  https://www.example.com/vexon/terms/ وعلى شروط اتفاقية ترخيص المستخدم\n"
        "  النهائي الخاصة بشركة Trelmax.\n";
    // A label that starts with a space for indentation and ends in a space before the value. Of
    // the neighbouring texts, those followed by a value end the same way, whereas proxy_no_proxy
    // and proxy_no_auth are complete in themselves.
    messages["source_product_source"] = " تثبيت المنتجات من: ";
    messages["source_target_dir"] = " تخزين الملفات التي يتم تنزيلها في: ";
    messages["proxy_no_proxy"] = " عدم استخدام الوكيل.";
    // "(host:port)" tells the form of the value that follows, for instance "proxy.local 3128"
    // written with a colon between the parts, and is not itself replaced.
    messages["proxy_proxy_host"] = " استخدام الوكيل على (host:port) ";
    messages["proxy_no_auth"] = " عدم استخدام مصادقة الوكيل";
    messages["proxy_auth"] = " المصادقة على الوكيل باسم المستخدم ";
    messages["settings_download_retries"] = " الحد الأقصى لعدد مرات إعادة المحاولة أثناء التنزيل: ";
    // The table pairs each command line option with its key in the configuration file. Both Latin
    // columns are padded to 28 characters, e.g. " --source <URL or path>" with 23 characters and 5
    // spaces, so that the bars line up. The Arabic column stands last, where its varying width
    // moves no bar. A new setting needs one row with option, key and summary.
    messages["settings_page_body"] =
        "يمكن تحديد هذه الإعدادات (موقع حزم توزيع المنتج، ومكان تخزين الملفات\n"
        "التي يتم تنزيلها، وإعدادات الوكيل، وإعدادات التنزيل) إما عبر وسيطات\n"
        "سطر الأوامر أو عبر ملف التكوين.\n"
        "\n"
        " سطر الأوامر                | ملف التكوين                | الملخص\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL or path>     | SOURCE = <URL or path>     | مصدر التثبيت\n"
        " --target <dir>             | TARGET = <dir>             | دليل التنزيلات\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | نطاق الوكيل أو IP\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | رقم منفذ الوكيل\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | مستخدم الوكيل\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | كلمة مرور مستخدم الوكيل\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | أقصى عدد لمحاولات التنزيل\n"
        "\n"
        "لتغيير هذه الإعدادات، ستحتاج إلى الخروج من المثبت وتشغيله مرة أخرى\n"
        "بالإعدادات الجديدة. للحصول على تفاصيل حول خيارات سطر الأوامر، قم بتشغيل\n"
        "المثبت مع الخيار '--help-options'.\n";
    messages["settings_page_cfg"] = "موقع ملف تكوين المثبت: ";
    // The installer ends whatever the answer is; the question only offers to show the current
    // settings and how to change them. The wording must not suggest that a yes repeats the failed
    // step.
    messages["question_show_settings"] =
        "قد يكون سبب ذلك مشكلة في مصدر التثبيت أو في الاتصال أو في إعدادات المثبت.\n"
        "سيتم إنهاء المثبت بسبب خطأ لا يمكن إصلاحه.\n"
        "هل تريد عرض إعدادات المثبت الحالية وكيفية تغييرها؟";
    messages["releases_page_body"] = "نسخ المنتج التالية متاحة:";
    // The system's name is put between escaped quotes at the start of the second line, so a long
    // name does not spoil the hand-made line breaks of the rest.
    messages["releases_no_avail"] =
        "لن تتم متابعة التثبيت لأن نظام التشغيل لديك\n"
        "\"%s\" غير مدعوم.\n"
        "\n"
        "راجع ملاحظات إصدار Vexon للاطلاع على القائمة الكاملة\n"
        "لأنظمة التشغيل المدعومة.\n";
    messages["releases_no_selected"] = "لم يتم تحديد أي نسخة من المنتج.";
    // First half of a sentence whose second half is releases_upgrade_request2; the installed
    // version belongs between them. The space at the end here and the one at the start of the
    // second half set it apart, and the Arabic word for "installed" comes after the version, which
    // is why the sentence has to be cut in two.
    messages["releases_upgrade_request1"] = "لديك نسخة المنتج ";
    messages["releases_upgrade_request2"] =
        " مثبتة.\n"
        "هل تريد ترقيتها؟";
    // Names the product through its place, while insttypes_page_hdr further down is the same title
    // for use without a product name.
    messages["insttypes_page_hdr1"] = "حدد نوع التثبيت للمنتج %s";
    messages["insttypes_page_body"] = "أنواع التثبيت للمنتج:";
    messages["components_page_hdr1"] = "قائمة المكونات الرئيسية للمنتج ";
    messages["components_page_body1"] = "عرض مكونات المنتج:";
    messages["components_page_body2"] = "يرجى تحديد مكونات %s التي تريد تثبيتها:";
    messages["components_page_body3"] = "حدد المكونات التي تريد تثبيتها:";
    // The selected number comes first, the total second. An Arabic noun changes its form with the
    // number before it, for example between 3 and 11; the construction "%s of the components"
    // keeps one form for every number, so a rewrite should not put the noun directly after the
    // number.
    messages["components_page_num_selected"] = "تم تحديد %s من %s من المكونات";
    messages["components_page_bottom_toggle_components"] = "أدخل رقمًا لتبديل حالة المكون المقابل.";
    // The mark <+> is quoted as it appears beside a group in the list, so it has to be changed
    // together with that list. This text adds opening a group to what
    // components_page_bottom_toggle_components offers.
    messages["components_page_bottom_toggle_groups"] =
        "أدخل رقمًا لتبديل حالة المكون المقابل أو لعرض المجموعة (المميزة بالعلامة <+>).";
    // This text and the next two begin with a verbal noun, so each can complete the unfinished
    // sentence of components_toggle_also: "you must also" is followed by "install", "remove" or
    // "unmark". Rewording one as a full sentence would break that join. The colon and space at the
    // end lead into the list of components.
    messages["components_install_also"] = "تثبيت المكونات التالية أو ترقيتها: ";
    messages["components_remove_also"] = "إزالة المكونات التالية: ";
    messages["components_unmark_also"] = "إلغاء تحديد المكونات التالية: ";
    messages["components_atleast_one"] = "للمتابعة، يجب عليك تحديد مكون واحد على الأقل.";
    // The obstacle is a set of components that may not be removed implicitly, so the user is told
    // to remove those first by an explicit choice. The list follows on the same line after the
    // final space.
    messages["components_deny_implicit_remove"] =
        "لإزالة هذا المكون أو مجموعة المكونات هذه، يجب عليك أولًا إزالة المكونات التي لا يمكن "
        "إزالتها ضمنيًا: ";
    messages["components_group_deny_conflict"] =
        "لا يمكن تبديل حالة هذه المكونات لأن ذلك سيؤدي إلى كسر التبعيات للمكونات التالية: ";
    // Here the list starts on a new line, because the text ends in a line break, unlike the
    // components_ texts above. The twin after it reports removals with the same ending.
    messages["need_also_message"] = "ستتطلب المكونات التي حددتها تثبيت حزم من المكونات التالية: \n";
    messages["need_also_remove_message"] =
        "ستتطلب المكونات التي حددتها إزالة حزم من المكونات التالية: \n";
    // Starts with a space and the word for "of", so it is no sentence until a number is printed
    // before it: "3" gives "3 of the components selected". options_page_body2 carries its number
    // as a place inside the text instead.
    messages["options_page_body1"] =
        " من المكونات المحددة للتثبيت تتطلب منك تحديد إعدادات معينة.\n";
    messages["options_page_body2"] = "يجب تحديد معلمات %s من المكونات.\n";
    messages["options_page_body3"] = "تحتاج الآن إلى تعريف كل معلمة سيطلب منك إدخالها.\n";
    messages["options_page_body4"] = "تم بالفعل تعريف المعلمات لجميع المكونات.\n";
    // The leading line break leaves a blank line between this result and what was entered before
    // it. The place takes the component's name inside quotes.
    messages["options_page_body5"] =
        "\n"
        "المكون '%s': تم تعريف جميع المعلمات المطلوبة.\n";
    // Number first, name second: 2 and "postfix" give "2)" followed by the label and "postfix".
    messages["options_component_heading"] = "%s) المكون: %s";
    // 'q' is the key that leaves the pager and is quoted because it must be typed as a Latin
    // letter, whatever keyboard layout is active.
    messages["pager_prompt"] =
        "استخدم مفاتيح الأسهم للتنقل و'q' للعودة إلى برنامج التثبيت";
    messages["options_select_all_IPs"] = "استخدام جميع عناوين IP";
    // The three package texts each begin with a count and use the same "%s of the packages" form
    // as the component counter, so they fit any number without a change of the noun. They differ
    // in what happens to the packages: missing ones, ones to be upgraded, and ones to be removed.
    messages["packages_page_body_install"] =
        "هناك %s من الحزم المطلوبة لكي يعمل المنتج بشكل صحيح\n"
        "لم يتم العثور عليها في نظامك.\n";
    messages["packages_page_body_upgrade"] =
        "هناك %s من الحزم التي تحتاج إلى ترقية\n"
        "من أجل تثبيت المنتج.\n";
    messages["packages_page_body_remove"] = "هناك %s من الحزم المثبتة التي ستتم إزالتها.\n";
    // The package name follows after the trailing space, as it does for install_install_package;
    // without that space it would run into the last word.
    messages["install_remove"] = "تتم إزالة الحزمة ";
    messages["install_install_package"] = "يتم تثبيت الحزمة ";
    messages["install_ok"] = "تم تطبيق التغييرات بنجاح.";
    // A new build can appear while the packages are being installed, so what was just applied may
    // already be outdated. The note explains this before it asks, otherwise the offer would look
    // like a repeated installation.
    messages["install_again"] =
        "ملاحظة: تم إصدار بنية جديدة للمنتج أثناء قيام Vexon Installer بتثبيت الحزم.\n"
        "هل تريد تثبيتها؟";

    // Messages of a run
    messages["err_send_mail"] = "تحذير: فشل إرسال تقرير التثبيت عبر البريد الإلكتروني.";
    messages["err_read_prodsinfo"] = "فشلت قراءة معلومات المنتج من الملف ";
    messages["err_set_proxyvar"] = "تحذير: فشل تعيين متغير البيئة http_proxy.";
    messages["installing_pkglist"] = "يتم تثبيت الحزم التالية:";
    messages["err_no_librpm"] = "خطأ: يتعذر تثبيت حزم RPM بدون librpm.";
    // The place takes the option as the user wrote it. The sentence says that the option is
    // ignored, which is also what usage_deprecated tells about its entries.
    messages["warn_deprecated_option"] = "تحذير: خيار سطر الأوامر '%s' مهمل وسيتم تجاهله.";
    messages["err_chk_md5"] = "فشل حساب المجموع الاختباري للملف ";
    messages["new_build_avail"] = "تحذير: تتوفر بنية جديدة للمنتج على الخادم.";
    // 'less' and 'more' are names of programs and not words of the sentence, so they stay in Latin
    // letters and quotes.
    messages["err_no_pagers"] = "تحذير: يتعذر العثور على أي من الأداتين 'less' و'more'.";
    messages["added_comps_by_deps"] =
        "سيتم تثبيت المكونات التالية لأن المكونات التي حددتها تتطلبها:";
    // Two different causes lead to a removal: the component conflicts with one chosen for
    // installation, or it needs one chosen for removal. Both must be named, since the list after
    // the colon does not say which applies to which component.
    messages["removed_comps_by_deps"] =
        "ستتم إزالة المكونات التالية لأنها تتعارض مع المكونات التي حددتها للتثبيت أو تتطلب "
        "المكونات التي حددتها للإزالة:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: لم يتم العثور على حلول مناسبة\n"
        "للتبعية \"%s\".\n";
    // Places: package, version asked for, version installed. For "bar", 1.0 and 2.0 it says that
    // bar cannot go back to 1.0 and, indented on the next line, that 2.0 is installed. Swapping
    // the versions would describe an upgrade as forbidden.
    messages["err_pkg_downgrade"] =
        "يتعذر الرجوع بالحزمة '%s' إلى النسخة %s:\n"
        "  النسخة %s مثبتة حاليًا.";
    // Has no full stop, because the two texts after it give a reason that reads as its
    // continuation: a file both want, or a conflict between the two names given. None of the three
    // holds a joining space or line break, so that has to come from where they are printed.
    messages["err_pkg_clash"] = "لا يمكن تثبيت الحزمتين \"%s\" و\"%s\" في الوقت نفسه";
    messages["err_pkg_fileconfl"] = "بسبب التعارض مع الملف \"%s\"";
    messages["err_pkg_depconfl"] = "لأن \"%s\" يتعارض مع \"%s\".";
    // Heading for lines made from pkg_select_depend, which are indented by four spaces to stand
    // under it. In such a line the first place is the dependency and the second the package it
    // comes from.
    messages["pkg_select_reason"] = "تم اختيار الحزمة \"%s\" بسبب التبعيات التالية:";
    messages["pkg_select_depend"] = "    \"%s\" من \"%s\"";
    // Says that what follows may be the cause, not that it is. deps_long_report then covers the
    // remaining problems by naming the log file instead of printing them.
    messages["deps_report_head"] = "قد يكون ما يلي سبب فشل التثبيت:";
    messages["deps_long_report"] =
        "تمت مواجهة مشكلات أخرى أيضًا. للحصول على التفاصيل،\n"
        "راجع ملف السجل: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "تحذير: تم اكتشاف مصادر CD/DVD في قائمة مصادر APT.\n"
        "قد يؤدي هذا إلى توقف Vexon Installer عن الاستجابة عندما يحاول APT تثبيت شيء من CD/DVD.";
    // No line break at the end, so that the password is typed right after the space on the same
    // line.
    messages["retype_password"] = "أعد كتابة كلمة المرور: ";
    messages["user_canceled"] = "تمت المقاطعة من قبل المستخدم";
    // There is a single place for the address, so several addresses have to be put in as one
    // string. Its line is indented by two spaces, and webinterface_certificate_fingerprint uses
    // the same indentation so that the fingerprint lines up below it.
    messages["goto_webinterface_url"] =
        "\n"
        "تم بدء واجهة الويب الآن.\n"
        "  يرجى زيارة %s في المتصفح.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " تم إغلاق Vexon Installer بسبب فترة طويلة من عدم النشاط.";
    // Each half ends a line by hand, and the question asks for consent to send problem reports,
    // including those about installation and upgrade. The scope named here is what the user agrees
    // to, so it must not be narrowed or widened in translation.
    messages["ask_customer_feedback"] =
        "هل تريد مساعدة Vexon على صنع منتجات أفضل بإرسال معلومات \n"
        "حول المشكلات التي حدثت، بما في ذلك مشكلات التثبيت والترقية؟";
    messages["press_enter_to_exit"] = "اضغط على ENTER للخروج ...";
    messages["confirm_uninstallation"] = "هل تريد بالتأكيد إزالة %s؟";
    messages["confirm_uninstallation_title"] = "إزالة %s";
    // Order of the places: product, highest version that can be reached directly, and the article
    // describing the way to the newest one. The second is an upper limit, since the sentence
    // allows that version or an older one.
    messages["upgrade_from_not_supported_versions"] =
        "لا يمكنك ترقية %s إلا إلى %s أو إلى نسخة أقدم. إذا كنت تريد الترقية إلى أحدث نسخة، فراجع "
        "المقالة التالية: %s";
    // Has one form only, while the later Windows Server versions each have two, depending on
    // whether the product is installed. The policy address is copied into each of these notices,
    // so a changed address has to be replaced in all of them.
    messages["os_win2003_not_supported"] =
        "لم يعد Windows Server 2003 مدعومًا من منصة Vexon. نوصي باستخدام نسخ أحدث من نظام التشغيل "
        "وفقًا لسياسة دورة الحياة الخاصة بنا (https://www.example.com/vexon/lifecycle-policy/).";
    // The form for an installed product ends with the migration guide, because there is something
    // to move to a newer system. Its partner without an installation leaves that sentence out and
    // is otherwise the same.
    messages["os_win2008_not_supported_product_installed"] =
        "لم يعد Windows Server 2008 مدعومًا من منصة Vexon. نوصي باستخدام نسخ أحدث من نظام التشغيل "
        "وفقًا لسياسة دورة الحياة الخاصة بنا (https://www.example.com/vexon/lifecycle-policy/). "
        "يرجى الرجوع إلى دليل الترحيل (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "لم يعد Windows Server 2008 مدعومًا من منصة Vexon. نوصي باستخدام نسخ أحدث من نظام التشغيل "
        "وفقًا لسياسة دورة الحياة الخاصة بنا (https://www.example.com/vexon/lifecycle-policy/).";
    // Kept separate from the texts without "R2", as the key and the named system both differ. The
    // literal before each bracketed address ends in a space; without it the address would stick to
    // the preceding word.
    messages["os_win2008r2_not_supported_product_installed"] =
        "لم يعد Windows Server 2008 R2 مدعومًا من منصة Vexon. نوصي باستخدام نسخ أحدث من نظام "
        "التشغيل وفقًا لسياسة دورة الحياة الخاصة بنا "
        "(https://www.example.com/vexon/lifecycle-policy/). يرجى الرجوع إلى دليل الترحيل "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "لم يعد Windows Server 2008 R2 مدعومًا من منصة Vexon. نوصي باستخدام نسخ أحدث من نظام "
        "التشغيل وفقًا لسياسة دورة الحياة الخاصة بنا "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The pairs for 2012 and 2012 R2 follow the same pattern as those for 2008: migration guide
    // for an installed product, policy alone otherwise. A change of wording has to be carried
    // through the whole group.
    messages["os_win2012_not_supported_product_installed"] =
        "لم يعد Windows Server 2012 مدعومًا من منصة Vexon. نوصي باستخدام نسخ أحدث من نظام "
        "التشغيل وفقًا لسياسة دورة الحياة الخاصة بنا "
        "(https://www.example.com/vexon/lifecycle-policy/). يرجى الرجوع إلى دليل الترحيل "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "لم يعد Windows Server 2012 مدعومًا من منصة Vexon. نوصي باستخدام نسخ أحدث من نظام "
        "التشغيل وفقًا لسياسة دورة الحياة الخاصة بنا "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "لم يعد Windows Server 2012 R2 مدعومًا من منصة Vexon. نوصي باستخدام نسخ أحدث من نظام "
        "التشغيل وفقًا لسياسة دورة الحياة الخاصة بنا "
        "(https://www.example.com/vexon/lifecycle-policy/). يرجى الرجوع إلى دليل الترحيل "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "لم يعد Windows Server 2012 R2 مدعومًا من منصة Vexon. نوصي باستخدام نسخ أحدث من نظام "
        "التشغيل وفقًا لسياسة دورة الحياة الخاصة بنا "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // One of two answers to a request to stop. This one means there was nothing to stop, and
    // stop_sent says only that the stop was requested, not that the process has ended, since per
    // stop_held it may first finish its package step.
    messages["stop_already_stopped"] = "مثبت منصة Vexon ليس قيد التشغيل.";
    messages["stop_sent"] = "تم طلب إيقاف مثبت منصة Vexon.";

    // Further texts
    messages["download_completed"] = "اكتمل.";
    messages["download_done"] = "انتهى.";
    messages["download_all_done"] = "تم تنزيل جميع الملفات.";
    // The stage texts have no dots, space or line break at the end and name a phase, not a single
    // file or package, so they can stand after a label such as status_label_step.
    messages["progress_stage_init"] = "تم بدء تشغيل Vexon Installer";
    messages["progress_stage_prep"] = "يتم تجهيز النظام";
    messages["progress_stage_resolv"] = "يتم حل الحزمة";
    messages["progress_stage_download"] = "يتم تنزيل الحزم";
    messages["process_apt_get_update"] = "تتم مزامنة ملفات فهرس حزم Debian APT...";
    messages["question_continue"] = "هل تريد المتابعة؟";
    // Before and after the installation are distinguished by one word each, in this text and the
    // next; examine_perform speaks of running the check tools without saying when.
    messages["examine_presetup"] = "يتم فحص النظام قبل التثبيت";
    messages["examine_postsetup"] = "يتم فحص النظام بعد التثبيت";
    messages["examine_perform"] = "يتم تشغيل أدوات فحص المكونات والمنتج...";
    messages["releases_reporter_no_updates"] = "لا توجد تحديثات. لديك أحدث نسخ المكونات المثبتة.";
    messages["releases_reporter_list_empty"] = "لا توجد نسخ منتجات مناسبة.";
    // First prompts, without a colon or a space at the end. The longer retry texts above repeat
    // the request with an explanation after a wrong answer.
    messages["wizard_prompt_action"] = "حدد إجراءً";
    messages["wizard_prompt_action_or_number"] = "حدد إجراءً أو رقمًا";
    messages["wizard_prompt_number"] = "حدد رقمًا";
    messages["source_from_vexon"] = "خادم تحديثات Vexon الرسمي";
    messages["source_from_network"] = "موقع شبكة آخر";
    messages["source_from_local"] = "وسائط محلية";
    messages["settings_page_hdr"] = "الإعدادات المتقدمة";
    messages["releases_page_hdr"] = "حدد المنتجات المراد تثبيتها ونسخها";
    messages["insttypes_page_hdr"] = "حدد نوع التثبيت";
    messages["components_page_hdr"] = "قائمة المكونات الأساسية";
    // An unfinished sentence, "to toggle this component you must also", which
    // components_install_also, components_remove_also or components_unmark_also can complete;
    // components_install_remove_them then asks whether to go ahead. The group form after it
    // differs only in the plural. It ends without a space, so one has to be added when the parts
    // are joined.
    messages["components_toggle_also"] = "لتبديل حالة هذا المكون، يجب عليك أيضًا";
    messages["components_group_toggle_also"] = "لتبديل حالة هذه المكونات، يجب عليك أيضًا";
    messages["components_install_remove_them"] = "هل تريد القيام بذلك؟";
    // Suggests a way round the refusal in components_group_deny_conflict: what cannot be toggled
    // as a whole group may still be possible one component at a time.
    messages["components_group_deny_conflict_suggestion"] =
        "حاول تبديل حالة المكونات واحدًا تلو الآخر بدلًا من ذلك.";
    messages["options_page_hdr"] = "تحديد معلمات المكونات";
    messages["packages_page_hdr"] = "تجهيز نظامك لتثبيت المنتج";
    // Counterpart of the three packages_page_body_ texts for a count of zero, for which "0 of the
    // packages" would read badly.
    messages["packages_no_reqpackages"] = "لا توجد حزم تحتاج إلى التثبيت.";
    messages["install_start"] = "يتم تطبيق التغييرات على النظام";
    messages["checking_comps_status"] = "يتم اكتشاف مكونات المنتج المثبتة.";
    messages["checking_deps"] = "يتم التحقق من حل تبعيات الحزم.";
    messages["installling_pkgs"] = "يتم تثبيت الحزم";
    messages["searching_need_pkgs"] = "يتم البحث عن الحزم المطلوبة.";
    messages["cancel_uninstallation"] = "إلغاء الإزالة";
    messages["download_ext_catalog_feed"] = "يتم تنزيل موجز كتالوج الإضافات...";
    messages["comps_no_options"] = "لا يحتوي أي من المكونات على إعدادات تثبيت.";
    // The place takes the process id of the holder. The user gets two ways on: waiting, with a
    // command that shows what the holder does, or stopping it.
    messages["status_locked_holder"] =
        "القفل محجوز بواسطة العملية %s. انتظر حتى تنتهي (يعرض 'deckwright --query-status' ما تقوم به)، أو شغّل 'deckwright stop' لإيقافها.";
    // Here waiting is not suggested, because the web wizard holds the lock while it installs
    // nothing and could do so for as long as it is open. The user is sent to the browser to finish
    // or leave it, or to the stop command; the process id stands in brackets.
    messages["status_locked_holder_web"] =
        "القفل محجوز بواسطة معالج الويب (العملية %s)، وهو لا يثبّت شيئًا الآن. أكمله أو اتركه في المتصفح، أو شغّل 'deckwright stop' لإنهائه.";
    // Takes the SHA-256 fingerprint in the form "AB:CD:...", which a browser shows as well, so
    // that the user can compare the two by eye. The value must therefore be printed unchanged.
    messages["webinterface_certificate_fingerprint"] =
        "  البصمة SHA-256 لشهادة واجهة الويب: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "تعذر تثبيت Vexon على إصدارات Windows المخصصة للحواسيب الشخصية. قم بتنزيل Vexon Installer "
        "وتشغيله على خادم فعلي أو افتراضي يعمل بنظام تشغيل Windows Server مدعوم. يمكنك العثور على "
        "قائمة أنظمة تشغيل Windows Server المدعومة في سياسة دورة حياة Vexon "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // One of two choices on the release page: this one changes the set of components, the next
    // installs the latest available update.
    messages["releases_add_remove_components"] = "إضافة/إزالة المكونات";
    messages["releases_install_latest_update"] = "تثبيت آخر تحديث متاح";
    messages["usage_opt_list_sources"] = "عرض إعدادات مدير حزم النظام";
    // The feed in the old format comes first, the one used in its place second. Swapped, the
    // message would tell the user that the old format is being used.
    messages["old_format_api_ext_catalog_feed"] =
        "موجز كتالوج الإضافات %s بتنسيق قديم، وسيُستخدم التنسيق الجديد %s بدلاً منه";
    // Subject and body exist in a success and an error form, each with the host in its only place.
    // Both body texts say that the log is attached, so they are true only for a mail that carries
    // it.
    messages["email_notification_subject_ok"] = "تم تحديث اللوحة على %s بنجاح";
    // Speaks of "some errors" during the update and does not say that the update failed as a
    // whole, and the error body uses the same wording.
    messages["email_notification_subject_err"] = "حدثت بعض الأخطاء أثناء تحديث اللوحة على %s";
    messages["email_notification_body_ok"] =
        "تم تحديث اللوحة على %s بنجاح. يمكنك العثور على ملف السجل في المرفق.";
    messages["email_notification_body_err"] =
        "حدثت بعض الأخطاء أثناء تحديث اللوحة على %s. يمكنك العثور على ملف السجل في المرفق.";
    messages["downloading_pkgs"] = "يتم تنزيل ملفات الحزم";
    // Followed by the reason on the same line, hence the colon and space. status_label_finished
    // ends in a full stop and a space instead, since it is a complete sentence that further text
    // may follow.
    messages["status_label_failed"] = "فشل Deckwright: ";
    messages["status_label_finished"] = "انتهى Deckwright. ";
    // Label for the progress of the whole run; the next one is for the step at hand. Both end in a
    // colon and a space so that the value can be appended directly.
    messages["status_label_overall"] = "التقدم الإجمالي: ";
    messages["status_label_step"] = "الخطوة الحالية: ";
}
