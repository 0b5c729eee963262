/*
 * Fills the caller's message map with the Thai wording of the console program, one assignment per
 * key, in a single straight run without conditions. Nothing is returned and no entry is read back,
 * so the order of the groups does not matter; for a key assigned twice the later text would stand.
 * The keys are plain strings, so a misspelt key compiles and merely leaves the intended entry
 * unset. Some values are whole pages and others are fragments, whose leading or trailing blanks
 * and missing line ends are part of how they join the text printed around them. Placeholders come
 * in two kinds: numbered ones in the command help, and plain %s elsewhere, which can be told apart
 * only by their position.
 */
#include "messages/MessageSets.h"

// Thai console messages: the program's name, the help pages, progress,
// status and report lines and the console wizard. Thai words follow each
// other without blanks; a blank ends a clause, and every Latin word, option,
// number or placeholder that meets Thai letters has a blank on each side.
// Option names, command words, the command name "installer", answer and
// action letters stay as in English. "%1%", "%2%" and "%3%" of the command
// help stand for a product ID, a release version and a release ID.
void fill_console_messages_th_TH(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "การใช้งาน: installer [ตัวเลือก]\n"
        "\n"
        "เปิดการทำงานของโปรแกรมติดตั้ง Vexon โดยไม่มีตัวเลือกเพื่อเริ่มใช้งานเป็นตัวช่วยแบบโต้ตอบ\n"
        "\n";
    // Adjacent literals are joined by the compiler, so a screen line ends only where \n is
    // written: the first two literals of --source form one line, and the blank closing the first
    // keeps the clauses apart. The default directory and the retry count of 3 are plain text here,
    // so a changed default must be changed in this page too. The final bare \n leaves an empty
    // line, which separates this section from whatever is printed next.
    messages["usage_download"] =
        " ตัวเลือกการดาวน์โหลด: \n"
        "--source <URL หรือพาธที่แน่นอน> แหล่งที่มาสำหรับการติดตั้ง: URL ของมิเรอร์ของแพคเกจผลิตภัณฑ์ "
        "หรือพาธที่แน่นอนไปยังไดเรกทอรี่ภายในเครื่อง\n"
        "ที่เก็บสำเนาของมิเรอร์นั้น (ไดเรกทอรี่ที่มีไฟล์ products.inf3 ระดับบนสุด) ตัวอย่างเช่น: \n"
        "http://mirror.example.com/vexon/\n"
        "/srv/vexon-mirror/\n"
        "\n"
        "--target <dir> ไดเรกทอรี่ที่ใช้เก็บไฟล์ที่ดาวน์โหลด ค่าเริ่มต้นคือไดเรกทอรี่ quindarel "
        "ในโฮมไดเรกทอรี่ของคุณ\n"
        "\n"
        "--download-retry-count <จำนวน> จำนวนครั้งที่จะลองดาวน์โหลดที่ล้มเหลวใหม่อีกครั้ง "
        "(ค่าเริ่มต้นคือ 3)\n"
        "\n";
    // Descriptions start after 25 columns: 4 blanks, "--proxy-host <host>" with 19 characters and
    // 2 blanks make 25. "--proxy-password <password>" already reaches column 31, so its
    // description moves to the next line behind 25 blanks. Keep this sum when an option or its
    // argument is renamed. The default port 3128 is text only, not tied to a constant.
    messages["usage_proxy"] =
        " ตัวเลือกพร็อกซีเซิร์ฟเวอร์: \n"
        "\n"
        "    --proxy-host <host>  ชื่อโดเมนเซิร์ฟเวอร์พร็อกซี HTTP หรือที่อยู่ IP\n"
        "                         ที่ใช้ดาวน์โหลดไฟล์\n"
        "\n"
        "    --proxy-port <port>  หมายเลขพอร์ทของพร็อกซีเซิร์ฟเวอร์ (ค่าเริ่มต้นคือ 3128)\n"
        "\n"
        "    --proxy-user <user>  ชื่อผู้ใช้สำหรับการตรวจสอบสิทธิ์บนพร็อกซีเซิร์ฟเวอร์\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         รหัสผ่านสำหรับการตรวจสอบสิทธิ์บนพร็อกซีเซิร์ฟเวอร์\n"
        "\n";
    // The product selector has an order rule that the text must keep: it applies to the options
    // after it, so a --select-release-id placed before it would not refer to that product. In the
    // --tier example the comma has no blank behind it, because "stable, testing" would reach the
    // program as two arguments.
    messages["usage_selectors"] =
        " ตัวเลือกสำหรับการเลือกผลิตภัณฑ์และเวอร์ชั่นของผลิตภัณฑ์\n"
        "\n"
        "    --select-product-id <id ผลิตภัณฑ์>\n"
        "                         เลือกผลิตภัณฑ์ที่ตัวเลือกที่ตามมาจะมีผล ตัวเลือกนี้\n"
        "                         ขึ้นอยู่กับลำดับ: ต้องอยู่ก่อน --select-release-id,\n"
        "                         --select-release-latest และ --select-release-current\n"
        "\n"
        "--select-release-id <id รุ่นปรับปรุง> เลือกรุ่นปรับปรุงของผลิตภัณฑ์ที่มี ID ที่ระบุ\n"
        "\n"
        "--select-release-latest เลือกรุ่นปรับปรุงล่าสุดของผลิตภัณฑ์ที่สามารถใช้ได้\n"
        "\n"
        "--select-release-current เลือกรุ่นปรับปรุงของผลิตภัณฑ์ที่ติดตั้งไว้\n"
        "\n"
        "--tier <ระดับชั้น> แสดงเฉพาะรุ่นปรับปรุงของระดับชั้นที่ระบุ คั่นหลายระดับชั้นด้วยเครื่องหมายจุลภาค "
        "ตัวอย่างเช่น: stable,testing\n"
        "ค่าเริ่มต้นคือแสดงเฉพาะเวอร์ชั่นล่าสุดของระดับชั้น stable,release,current "
        "และเวอร์ชั่นที่ติดตั้งไว้\n"
        "\n"
        "--all-versions แสดงเวอร์ชั่นทั้งหมดของผลิตภัณฑ์ ไม่ว่าจะอยู่ในระดับชั้นใด\n"
        "\n";
    // In the --set-option entry the two literals meet without a blank on purpose: Thai words of
    // one clause run on, so a blank there would break the sentence. The --installation-type entry
    // has a blank at the same kind of join, because a bracketed remark begins there. The angle
    // brackets mark what the user replaces and are not typed.
    messages["usage_install"] =
        " ตัวเลือกการติดตั้งผลิตภัณฑ์และคอมโพเนนท์: \n"
        "--installation-type <พิมพ์ชื่อ> ติดตั้งรุ่นปรับปรุงที่เลือกด้วยประเภทการติดตั้งที่ระบุ "
        "(ชุดคอมโพเนนท์ที่กำหนดไว้ล่วงหน้า)\n"
        "ใช้ --show-installation-types เพื่อแสดงรายการประเภท\n"
        "\n"
        "--install-component <id คอมโพเนนต์> ติดตั้งคอมโพเนนท์ที่ระบุ "
        "ใช้ตัวเลือกนี้ซ้ำเพื่อติดตั้งหลายคอมโพเนนท์\n"
        "\n"
        "--set-option <setting_name>=<setting_value> กำหนดการตั้งค่าคอมโพเนนท์ของผลิตภัณฑ์ที่เลือก"
        "ให้เป็นค่าที่ระบุ\n"
        "\n";
    // "--remove-everything" has 19 characters, so 4 blanks before it and 2 behind it just reach
    // column 25, and its description fits on the same line. A longer option name would need the
    // two-line form used for --remove-component.
    messages["usage_remove"] =
        " ตัวเลือกการลบผลิตภัณฑ์และคอมโพเนนท์: \n"
        "\n"
        "    --remove-component <id คอมโพเนนต์>\n"
        "                         ลบคอมโพเนนท์ที่ระบุ ใช้ตัวเลือกนี้ซ้ำเพื่อลบ\n"
        "                         หลายคอมโพเนนท์\n"
        "\n"
        "    --remove-everything  ลบผลิตภัณฑ์ที่เลือกพร้อมกับคอมโพเนนท์ทั้งหมด\n"
        "\n";
    // One option covers two cases, and the release selected decides which: the installed
    // components are updated, or the product moves to the selected release. Both halves of the
    // sentence are needed, since the option's name speaks of components only.
    messages["usage_upgrade"] =
        " ตัวเลือกสำหรับการอัพเดตและอัพเกรดผลิตภัณฑ์: \n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         อัพเดตคอมโพเนนท์ที่ติดตั้งไว้ของผลิตภัณฑ์ที่เลือก\n"
        "                         หรืออัพเกรดเป็นรุ่นปรับปรุงที่เลือก\n"
        "\n";
    // As in the other sections of this help, the heading starts with one blank and the text closes
    // with an empty line. The printing code can therefore put sections one after another without
    // adding separators.
    messages["usage_no_warn"] =
        " ตัวเลือกเพื่อระงับคำเตือน: \n"
        "--skip-components-check ไม่เรียกใช้การตรวจสอบคอมโพเนนท์และผลิตภัณฑ์ก่อนการติดตั้ง\n"
        "\n";
    // The marks [I], [U] and [R] are explained only by order: the sentence names install, upgrade
    // and remove, and then says "respectively". Moving a verb without moving its mark would change
    // the meaning. --show-options has no use alone; it adds settings to the output of the two
    // component listings, so the word for "only" at the end of its entry matters.
    messages["usage_list"] =
        " ตัวเลือกสำหรับการแสดงรายการสิ่งที่มีให้ใช้งานที่แหล่งที่มาสำหรับการติดตั้ง: \n"
        "--show-releases แสดงรุ่นปรับปรุงล่าสุดของผลิตภัณฑ์ที่สามารถติดตั้งได้\n"
        "\n"
        "--show-all-releases แสดงผลิตภัณฑ์ทั้งหมดและรุ่นปรับปรุงของผลิตภัณฑ์ที่แหล่งที่มาสำหรับการติดตั้ง\n"
        "\n"
        "--show-os-list แสดงระบบปฏิบัติการที่รุ่นปรับปรุงที่เลือกรองรับ\n"
        "\n"
        "--show-installation-types แสดงประเภทการติดตั้งของรุ่นปรับปรุงที่เลือก\n"
        "\n"
        "--show-components แสดงคอมโพเนนท์ของรุ่นปรับปรุงที่เลือกและสถานะของคอมโพเนนท์"
        "แต่ละรายการว่าติดตั้งไว้แล้ว ยังไม่ได้ติดตั้ง หรือมีการอัพเดตให้ใช้งาน\n"
        "\n"
        "--show-upgradable-components แสดงคอมโพเนนท์ที่ติดตั้งไว้ซึ่งสามารถอัพเดตหรืออัพเกรดได้\n"
        "\n"
        "--show-options แสดงการตั้งค่าของแต่ละคอมโพเนนท์ด้วย ใช้ร่วมกับ --show-components "
        "หรือ --show-upgradable-components เท่านั้น\n"
        "\n"
        "--show-packages ไม่ติดตั้งสิ่งใด: แสดงแพคเกจที่จะถูกติดตั้ง อัพเกรด หรือลบ "
        "โดยมีเครื่องหมาย [I], [U]\n"
        "และ [R] ตามลำดับ\n"
        "\n";
    // With XML output the exit code is zero even after a failure, so a script must read the
    // document to learn the result. --query-status likewise exits with 0 whether the program is
    // busy or not; the answer tells the two apart. "BUSY:" and "query_busy" are tokens that
    // scripts compare, so they stay untranslated and keep their exact spelling.
    messages["usage_automation"] =
        " ตัวเลือกสำหรับการทำงานร่วมกับซอฟต์แวร์อื่นและการอัพเดตอัตโนมัติ: \n"
        "--enable-xml-output พิมพ์ผลลัพธ์และข้อผิดพลาดเป็น XML ในโหมดนี้รหัสการออกจะเป็นศูนย์เสมอ "
        "ข้อผิดพลาดจะรายงานในผลลัพธ์ XML\n"
        "\n"
        "--query-status บอกว่า Vexon Installer กำลังทำงานอยู่หรือไม่: ขณะที่การทำงานอื่นถือล็อกอยู่ "
        "จะตอบ \"BUSY:\" (เมื่อใช้ --enable-xml-output จะเป็นสถานะ \"query_busy\") "
        "มิฉะนั้นจะบอกว่าการทำงานครั้งล่าสุดจบลงอย่างไร รหัสการออกเป็น 0 ทั้งสองกรณี\n"
        "\n"
        "--check-updates ตรวจสอบว่ามีการอัพเดตสำหรับผลิตภัณฑ์ที่ติดตั้งไว้หรือไม่\n"
        "\n"
        "--no-daemon เมื่อใช้ร่วมกับ --enable-xml-output จะดำเนินการติดตั้งในเบื้องหน้า"
        "แทนการดำเนินการในเบื้องหลัง\n"
        "\n";
    // Two entries carry warnings that must survive rewording. Without SSL, passwords sent to the
    // wizard travel unencrypted and can be intercepted. The link printed by --service-mode opens
    // the wizard without root's password and works once, so whoever uses it first gets in; hence
    // the advice to keep it secret until then.
    messages["usage_web"] =
        " ตัวเลือกอินเตอร์เฟซเว็บ: \n"
        "--web-interface เริ่มตัวช่วยการติดตั้งบนเว็บ\n"
        "\n"
        "--ssl-cert <file.pem> ไฟล์ที่มีใบรับรอง SSL และคีย์ส่วนตัวของใบรับรอง "
        "ซึ่งใช้รักษาความปลอดภัยของการเชื่อมต่อกับตัวช่วยบนเว็บ\n"
        "\n"
        "--without-ssl ให้บริการตัวช่วยบนเว็บผ่าน HTTP ธรรมดาโดยไม่มีการเข้ารหัส "
        "รหัสผ่านที่ส่งไปยังตัวช่วยจึงอาจถูกดักจับได้\n"
        "\n"
        "--service-mode เริ่มตัวช่วยบนเว็บในเบื้องหลังและแสดงลิงก์ที่เปิดตัวช่วยโดยไม่ต้องใช้รหัสผ่านของ root ลิงก์ใช้ได้เพียงครั้งเดียว จึงควรเก็บเป็นความลับจนกว่าจะใช้งาน\n"
        "\n";
    // Even the shortest option here, "--override-os-name <arg>", ends at column 28 with its
    // indent, past the description column of 25, so each description has its own line. 'dedicated'
    // and 'vb' are values the user types and therefore stay in Latin letters;
    // usage_opt_override_env lists the same two.
    messages["usage_override"] =
        " ตัวเลือกเพื่อแทนที่สภาพแวดล้อมของระบบปฏิบัติการที่ตรวจพบ\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         ใช้ชื่อระบบปฏิบัติการที่ระบุแทนชื่อที่ตรวจพบ\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         ใช้ผู้ผลิตระบบปฏิบัติการที่ระบุแทนผู้ผลิตที่ตรวจพบ\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         ใช้เวอร์ชั่นระบบปฏิบัติการที่ระบุแทนเวอร์ชั่นที่ตรวจพบ\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         ใช้สถาปัตยกรรมที่ระบุแทนสถาปัตยกรรมที่ตรวจพบ\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         ใช้สภาพแวดล้อมที่ระบุแทนสภาพแวดล้อมที่ตรวจพบ:\n"
        "                         'dedicated' หรือ 'vb'\n"
        "\n";
    // The option affects only the change from one wizard page to the next: earlier pages then
    // remain in the terminal's output instead of being wiped.
    messages["usage_console"] =
        " ตัวเลือกอินเตอร์เฟซผู้ใช้สำหรับส่วนควบคุมแบบโต้ตอบ: \n"
        "--no-clear อย่าล้างข้อมูลหน้าจอในขณะที่เปลี่ยนระหว่างหน้าของตัวช่วย\n"
        "\n";
    // Both entries repeat that the choice holds for all later operations, not just for the run it
    // is given in. Someone who turned reports on therefore has to use the second option to stop
    // them; leaving out the first is not enough.
    messages["usage_feedback"] =
        " ตัวเลือกการควบคุมคำติชม: \n"
        "--enable-feedback อนุญาตให้โปรแกรมติดตั้ง Vexon ส่งรายงานเกี่ยวกับปัญหาการติดตั้งและการอัพเดต "
        "ตัวเลือกนี้มีผลกับการดำเนินการทั้งหมดต่อจากนี้\n"
        "\n"
        "--disable-feedback หยุดไม่ให้โปรแกรมติดตั้ง Vexon ส่งรายงานเกี่ยวกับปัญหา "
        "ตัวเลือกนี้มีผลกับการดำเนินการทั้งหมดต่อจากนี้\n"
        "\n";
    // --truncate-log and --separate-log are easily confused in translation. The first empties the
    // existing log at each start, so earlier contents are lost; the second starts a new file at
    // each start. The verbs must keep that difference, as they do in usage_opt_truncate_log and
    // usage_opt_separate_log.
    messages["usage_logging"] =
        " ตัวเลือกการควบคุมการบันทึกข้อมูล: \n"
        "--notify-email <email> ส่งไฟล์บันทึกข้อมูลไปยังที่อยู่อีเมลที่ระบุเมื่อโปรแกรมติดตั้ง Vexon "
        "ทำงานเสร็จ\n"
        "\n"
        "--truncate-log ล้างไฟล์บันทึกข้อมูลทุกครั้งที่เริ่มโปรแกรมติดตั้ง Vexon\n"
        "\n"
        "--separate-log เขียนไฟล์บันทึกข้อมูลใหม่ทุกครั้งที่เริ่มโปรแกรมติดตั้ง Vexon\n"
        "\n"
        "--debug เขียนข้อมูลการดีบักโดยละเอียดลงในไฟล์บันทึกข้อมูล\n"
        "\n";
    // The two help pages refer to each other: --usage and --help lead to the command interface,
    // while --help-options shows this page, which the closing line of usage_commands names as
    // well. The padding follows the 25-column rule: "--usage, --help" has 15 characters, plus 4
    // before and 6 behind.
    messages["usage_help"] =
        " ตัวเลือกเพื่อรับข้อมูลเกี่ยวกับโปรแกรมติดตั้ง Vexon: \n"
        "\n"
        "    --version            แสดงเวอร์ชั่นของโปรแกรมติดตั้ง Vexon\n"
        "\n"
        "    --usage, --help      แสดงคำสั่งของอินเตอร์เฟซแบบคำสั่ง\n"
        "\n"
        "    --help-options       แสดงหน้าความช่วยเหลือนี้\n"
        "\n";
    // This section differs from the next one. --install-everything still does something and names
    // its replacement, whereas --disable-vexon-sys-updates is accepted without any effect. Options
    // that are only swallowed belong under usage_deprecated.
    messages["usage_obsolete"] =
        " ตัวเลือกที่ล้าสมัย: \n"
        "--disable-vexon-sys-updates ยอมรับไว้เพื่อความเข้ากันได้ ไม่มีผลใดๆ\n"
        "\n"
        "--install-everything ติดตั้งคอมโพเนนท์ทั้งหมดของรุ่นปรับปรุงที่เลือก "
        "ให้ใช้ --installation-type แทน\n"
        "\n";
    // Each entry tells what the option once did and then that it is accepted and ignored, so old
    // scripts do not stop with an unknown option but get none of the former effect. --source-type
    // adds the reason: the type is now derived from --source. warn_deprecated_option uses the same
    // wording about ignoring.
    messages["usage_deprecated"] =
        " ตัวเลือกที่เลิกใช้แล้วและถูกละเว้น: \n"
        "--source-type เคยใช้กำหนดประเภทของแหล่งที่มาสำหรับการติดตั้ง ยอมรับและละเว้น: "
        "ประเภทได้มาจาก --source\n"
        "\n"
        "--no-space-check เคยใช้ข้ามการตรวจสอบพื้นที่ว่างบนดิสก์ ยอมรับและละเว้น\n"
        "\n"
        "--add-source เคยใช้เพิ่มแหล่งที่มาของแพคเกจเพิ่มเติม ยอมรับและละเว้น\n"
        "\n"
        "--show-additional-source-types เคยใช้แสดงประเภทของแหล่งที่มาของแพคเกจเพิ่มเติม "
        "ยอมรับและละเว้น\n"
        "\n"
        "--show-additional-sources เคยใช้แสดงแหล่งที่มาของแพคเกจเพิ่มเติม ยอมรับและละเว้น\n"
        "\n"
        "--allow-kernel-install เคยใช้อนุญาตการติดตั้งแพคเกจเคอร์เนล ยอมรับและละเว้น\n"
        "\n"
        "--install-system-only เคยใช้ติดตั้งเฉพาะแพคเกจของระบบปฏิบัติการ ยอมรับและละเว้น\n"
        "\n"
        "--disable-major-updates เคยใช้ป้องกันการอัพเกรดเป็นรุ่นปรับปรุงหลักใหม่ ยอมรับและละเว้น\n"
        "\n"
        "--reinstall-patch เคยใช้ติดตั้งแพตช์ล่าสุดอีกครั้ง ยอมรับและละเว้น\n"
        "\n"
        "--repatch เคยใช้ติดตั้งแพตช์ล่าสุดอีกครั้ง ยอมรับและละเว้น\n"
        "\n"
        "--mirror-os เคยใช้ทำมิเรอร์รุ่นปรับปรุงสำหรับระบบปฏิบัติการ ยอมรับและละเว้น\n"
        "\n";
    // This closing sentence has no line end of its own, unlike the sections before it, so ending
    // the line is left to the code that prints it.
    messages["usage_end"] = "ดู 'installer help' สำหรับข้อมูลเกี่ยวกับอินเตอร์เฟซที่ใช้คำสั่ง ";

    // Help page of the command interface
    messages["usage_commands"] =
        "การใช้งาน: installer คำสั่ง [เสริม]\n"
        "\n"
        "ติดตั้ง อัปเดต หรืออัปเกรด Vexon \n"
        "หากไม่ได้ระบุคำสั่ง โปรแกรมติดตั้ง Vexon จะเริ่มทำงานในโหมดโต้ตอบ\n"
        "\n"
        "คำสั่ง:\n"
        "    list      แสดงผลิตภัณฑ์ที่สามารถใช้งานได้ รุ่น คอมโพเนนต์ หรือการตั้งค่าล่วงหน้า\n"
        "    list-all  แสดงผลิตภัณฑ์และรุ่นปรับปรุงทั้งหมด\n"
        "    install   ติดตั้งผลิตภัณฑ์\n"
        "    update    อัปเดตผลิตภัณฑ์ที่ติดตั้งไว้\n"
        "    add       เพิ่มคอมโพเนนต์ลงในผลิตภัณฑ์ที่ติดตั้งไว้\n"
        "    remove    ลบคอมโพเนนต์ออกจากผลิตภัณฑ์ที่ติดตั้งไว้\n"
        "    upgrade   อัปเกรดผลิตภัณฑ์ที่ติดตั้งไว้\n"
        "    stop      หยุดโปรแกรมติดตั้ง Vexon ที่กำลังทำงานอยู่\n"
        "    version   แสดงข้อมูลเวอร์ชั่นของโปรแกรมติดตั้ง Vexon\n"
        "    help      แสดงความช่วยเหลือสำหรับคำสั่งที่ระบุ หรือแสดงรายการคำสั่งทั้งหมด\n"
        "\n"
        "ดู 'installer help COMMAND' สำหรับข้อมูลเพิ่มเติมเกี่ยวกับคำสั่งเฉพาะ\n"
        "ดู 'installer --help-options' สำหรับอินเตอร์เฟซแบบตัวเลือกที่ขยายเพิ่ม\n";

    // Command help
    messages["usage_cmd_prefix"] = "การใช้งาน: installer ";
    // This sentence, the next one and those for add, remove and stop also stand word for word in
    // the command table of usage_commands. No constant is shared, so a change here has to be
    // repeated there or the two pages will disagree.
    messages["usage_cmd_version"] = "แสดงข้อมูลเวอร์ชั่นของโปรแกรมติดตั้ง Vexon";
    messages["usage_cmd_help"] = "แสดงความช่วยเหลือสำหรับคำสั่งที่ระบุ หรือแสดงรายการคำสั่งทั้งหมด";
    // Longer than the table's entry for the same command: it adds that the list comes from the
    // installation source, so another --source can give another list.
    messages["usage_cmd_list_all"] =
        "แสดงรายการผลิตภัณฑ์และรุ่นปรับปรุงทั้งหมดที่มีให้ใช้งานจากแหล่งที่มาสำหรับการติดตั้ง";
    // The list is limited to the operating system now installed, which sets this command apart
    // from list-all; products for other systems are not promised here.
    messages["usage_cmd_list"] =
        "แสดงรายการสิ่งที่มีให้ใช้งานสำหรับ OS ที่ติดตั้งอยู่ในปัจจุบัน: ผลิตภัณฑ์ รุ่นปรับปรุง "
        "คอมโพเนนต์ หรือการตั้งค่าล่วงหน้า";
    // Numbered placeholders may repeat and appear in any order, so the Thai sentence can place
    // them freely: %1% occurs four times, %2% three times and %3% once. With "prod", "2.0" and
    // "REL_2_0" the component example reads "list prod 2.0 --components" and the last one "list
    // REL_2_0 --presets". A release ID needs no product beside it, since it names the release by
    // itself.
    messages["usage_cmd_list_tail"] =
        "ตัวอย่างเช่น:\n"
        "  แสดงรายการผลิตภัณฑ์ที่มีให้ใช้งาน:\n"
        "    list\n"
        "  แสดงรายการรุ่นปรับปรุงล่าสุดของ Vexon ที่มีให้ใช้งานในระดับชั้นเริ่มต้น:\n"
        "    list %1%\n"
        "  แสดงรายการรุ่นปรับปรุงทั้งหมดของ Vexon ที่มีให้ใช้งาน:\n"
        "    list %1% all\n"
        "  แสดงรุ่นปรับปรุงตัวอย่างล่าสุดของ Vexon ที่มีให้ใช้งาน (ในระดับชั้น 'testing'):\n"
        "    list %1% testing\n"
        "  แสดงรายการคอมโพเนนต์ใน Vexon %2% (เลือกตาม ID และเวอร์ชั่นของผลิตภัณฑ์):\n"
        "    list %1% %2% --components\n"
        "  แสดงรายการการตั้งค่าล่วงหน้าสำหรับการติดตั้งใน Vexon %2% (เลือกตาม ID ของรุ่นปรับปรุง):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "ติดตั้งผลิตภัณฑ์โดยใช้ชุดคอมโพเนนต์ที่ระบุ";
    // The examples go from no selector to a tier, then product with version, then a release ID.
    // The last one starts from the preset Full and takes two components away; "java horde" shows
    // that --without accepts several values divided by blanks. Full, java and horde are typed as
    // shown and stay untranslated. The text ends in a blank without a line end.
    messages["usage_cmd_install_tail"] =
        "ตัวอย่างเช่น:\n"
        "  ติดตั้งชุดคอมโพเนนต์ที่แนะนำของรุ่นปรับปรุงล่าสุดของ Vexon\n"
        "  ที่เผยแพร่ให้ใช้งานทั่วไป:\n"
        "    install\n"
        "  ติดตั้งรุ่นปรับปรุงตัวอย่างล่าสุดของ Vexon ที่มีให้ใช้งาน:\n"
        "    install testing\n"
        "  ติดตั้ง Vexon %2% (เลือกตามเวอร์ชั่น):\n"
        "    install %1% %2%\n"
        "  ติดตั้งชุดคอมโพเนนต์ทั้งหมดของ Vexon โดยไม่มีการรองรับ Java และเว็บเมล Horde\n"
        " (เลือกรุ่นปรับปรุงตาม ID):\n"
        "    install %3% --preset Full --without java horde ";
    messages["usage_cmd_upgrade"] = "อัพเกรดผลิตภัณฑ์ที่ติดตั้งไว้";
    // The first two examples have the same heading apart from the bracket, because they reach one
    // release by two routes: product and version, or release ID. The third leaves the choice to
    // the program by naming the tier stable. The text closes with a line holding a single blank.
    messages["usage_cmd_upgrade_tail"] =
        "ตัวอย่างเช่น:\n"
        "  อัพเกรดเป็น Vexon %2% (เลือกตาม ID และเวอร์ชั่นของผลิตภัณฑ์):\n"
        "    upgrade %1% %2%\n"
        "  อัพเกรดเป็น Vexon %2% (เลือกตาม ID ของรุ่นปรับปรุง):\n"
        "    upgrade %3%\n"
        "  อัพเกรดเป็นรุ่นปรับปรุงล่าสุดของ Vexon ที่เสถียรแล้วซึ่งสามารถใช้ได้:\n"
        "    upgrade %1% stable\n"
        " ";
    messages["usage_cmd_update"] = "อัพเดตผลิตภัณฑ์ที่ติดตั้งไว้";
    // The scope narrows from example to example: without an argument all installed products are
    // updated, with %1% one product, and with --panel-only just one product's own packages. The
    // bracket limits that last option to product '%1%', so the quotes there enclose a value and
    // not a literal name.
    messages["usage_cmd_update_tail"] =
        "ตัวอย่างเช่น:\n"
        "  ติดตั้งการอัพเดตล่าสุดที่มีให้ใช้งานสำหรับผลิตภัณฑ์ที่ติดตั้งไว้ทั้งหมด:\n"
        "    update\n"
        "  อัพเดตการติดตั้ง Vexon:\n"
        "    update %1%\n"
        "  ติดตั้งเฉพาะการอัพเดตของ Vexon ไม่อัพเดตบริการอื่นที่ Vexon จัดการหากเป็นไปได้\n"
        "  (ใช้ได้กับผลิตภัณฑ์ '%1%' เท่านั้น):\n"
        "    update --panel-only\n"
        " ";
    messages["usage_cmd_add"] = "เพิ่มคอมโพเนนต์ลงในผลิตภัณฑ์ที่ติดตั้งไว้";
    messages["usage_cmd_remove"] = "ลบคอมโพเนนต์ออกจากผลิตภัณฑ์ที่ติดตั้งไว้";
    // One text serves both the add and the remove command. PRODUCT may be left out only when
    // exactly one product is installed, since it is then unambiguous; with two installed it has to
    // be given. The capitals match the term that usage_product explains.
    messages["usage_cmd_add_remove_tail"] =
        "ต้องระบุ PRODUCT เว้นแต่จะมีผลิตภัณฑ์ที่ติดตั้งไว้เพียงผลิตภัณฑ์เดียว\n";
    messages["usage_cmd_stop"] = "หยุดโปรแกรมติดตั้ง Vexon ที่กำลังทำงานอยู่";
    // The padding has to be judged in screen columns, not in bytes or characters, because Thai
    // vowels above or below a letter and tone marks share that letter's column. "ที่" is three
    // code points and nine bytes in UTF-8 but takes one column. The value 'all' is not a tier: it
    // turns the tier filter off.
    messages["usage_selector"] =
        "โปรแกรมเลือก แต่ละรายการเป็นอย่างใดอย่างหนึ่งต่อไปนี้:\n"
        "  ID ผลิตภัณฑ์       เช่น '%1%'\n"
        "  ระดับชั้นของรุ่นปรับปรุง     เช่น 'stable' หรือ 'all' เพื่อไม่กรองตามระดับชั้น\n"
        "  เวอร์ชั่นของรุ่นปรับปรุง  เช่น '%2%'\n"
        "  ID ของรุ่นปรับปรุง       เช่น '%3%'\n"
        "\n"
        "ใช้คำสั่ง 'list' เพื่อตรวจสอบว่าโปรแกรมเลือกใดถูกต้อง\n"
        " ";
    // The three command lines mean the same: the option repeated, values divided by blanks, and
    // values divided by a comma. Each selects postfix and dovecot, so the samples should keep the
    // same two names to make the equivalence visible.
    messages["usage_components"] =
        "ตัวเลือกที่รับ คอมโพเนนต์ สามารถรับได้หลายค่า \n"
        "ตัวอย่างต่อไปนี้ล้วนเป็นการใช้งานที่ถูกต้อง:\n"
        "--components postfix --components dovecot\n"
        "--components postfix dovecot\n"
        "--components postfix,dovecot\n";
    // Here %1% is an example of a product ID, not the only one permitted, which is why the second
    // line sends the reader to the 'list' command for the valid IDs.
    messages["usage_product"] =
        "PRODUCT คือโปรแกรมเลือก ID ผลิตภัณฑ์ เช่น '%1%' \n"
        "ใช้คำสั่ง 'list' เพื่อตรวจสอบว่า ID ผลิตภัณฑ์ใดถูกต้อง ";
    messages["usage_verbose"] =
        "หากต้องการดูรายการตัวเลือกทั้งหมดที่สามารถใช้ได้ ให้เพิ่ม '--verbose' หรือ '-v' "
        "ลงในบรรทัดคำสั่ง";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "ตัวเลือกคำสั่ง";
    // The group titles carry no colon, indent or line end, so punctuation and spacing are left to
    // the code that prints the option list. This differs from the sections of the option-based
    // help, which bring their own layout.
    messages["usage_hdr_general_opts"] = "ตัวเลือกทั่วไป";
    messages["usage_hdr_download_opts"] = "ตัวเลือกการดาวน์โหลด";
    messages["usage_hdr_proxy_opts"] = "ตัวเลือกพร็อกซี";
    messages["usage_hdr_skip_opts"] = "ตัวเลือกเพื่อปิดใช้งานลักษณะการทำงานบางอย่าง";
    messages["usage_hdr_env_opts"] = "ตัวเลือกเพื่อแทนที่สภาพแวดล้อมของระบบปฏิบัติการที่ตรวจพบ";
    // The option descriptions from here on contain no line breaks or indents, even where the
    // source splits the literal, so they can be fitted to any column. The file products.inf3 at
    // the top level is what marks a directory as a mirror, so its name must stay exact and a path
    // to a subdirectory would not meet the description.
    messages["usage_opt_source"] =
        "แหล่งที่มาสำหรับการติดตั้ง: URL ของมิเรอร์ หรือพาธที่แน่นอนไปยังไดเรกทอรี่ที่มีไฟล์ "
        "products.inf3 ระดับบนสุด";
    // The word for "temporarily" belongs to the meaning: the directory holds downloads only for a
    // while and is not presented as an archive.
    messages["usage_opt_target"] = "ไดเรกทอรี่สำหรับเก็บไฟล์ที่ดาวน์โหลดชั่วคราว";
    messages["usage_opt_tries"] = "จำนวนครั้งสูงสุดในการลองดาวน์โหลดใหม่";
    messages["usage_opt_ext"] = "URL ของปลายทางแคตตาล็อกส่วนขยายของ Vexon";
    messages["usage_opt_proxy_host"] = "ชื่อโดเมนหรือที่อยู่ IP ของพร็อกซีเซิร์ฟเวอร์ HTTP(S)";
    messages["usage_opt_proxy_port"] = "หมายเลขพอร์ทของพร็อกซีเซิร์ฟเวอร์";
    messages["usage_opt_proxy_user"] = "ชื่อผู้ใช้ของพร็อกซีเซิร์ฟเวอร์";
    messages["usage_opt_proxy_pass"] = "รหัสผ่านผู้ใช้ของพร็อกซีเซิร์ฟเวอร์";
    // This switches off the scripts that check the environment and the product's state; the
    // package signature check has a separate option, described in the next entry, so one does not
    // imply the other.
    messages["usage_opt_skip_examine"] =
        "ไม่เรียกใช้สคริปต์ตรวจสอบความถูกต้องของสภาพแวดล้อมและสถานะผลิตภัณฑ์";
    messages["usage_opt_skip_gpg"] = "ไม่ตรวจสอบลายเซ็น GPG ของแพคเกจ";
    messages["usage_opt_skip_cleanup"] = "ไม่ล้างที่เก็บข้อมูลแพคเกจเมื่อออก";
    // Both directions are named because the program may replace itself with an older build as well
    // as a newer one; dropping the word for downgrade would hide half of what the option prevents.
    messages["usage_opt_no_self_upgrade"] =
        "ไม่อนุญาตให้ Vexon Installer อัพเกรดหรือดาวน์เกรดตัวเอง";
    messages["usage_opt_help"] = "แสดงข้อความความช่วยเหลือนี้";
    // The same rule as for --enable-xml-output: zero as exit code says nothing about success, and
    // errors have to be looked for in the document.
    messages["usage_opt_xml"] =
        "จัดรูปแบบผลลัพธ์เป็น XML ในโหมดนี้รหัสการออกจะเป็นศูนย์เสมอ "
        "และข้อผิดพลาดทั้งหมดจะรายงานเป็นส่วนหนึ่งของ XML";
    // Without this option a change started with --xml goes on in the background once the document
    // has said that it started. The caller then holds a start notice rather than a result and has
    // to ask for the state with the command quoted at the end. With the option the call stays in
    // the foreground and reports the result itself.
    messages["usage_opt_no_daemon"] =
        "เมื่อใช้กับ --xml จะเรียกใช้การเปลี่ยนแปลงในเบื้องหน้าและรายงานผลลัพธ์ หากไม่ใช้ การเปลี่ยนแปลงที่มี --xml จะทำงานในเบื้องหลังหลังจากเอกสารแจ้งว่าเริ่มแล้ว ติดตามได้ด้วย 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "บันทึกรายละเอียดในไฟล์บันทึกข้อมูลให้มากที่สุด";
    messages["usage_opt_truncate_log"] = "ล้างไฟล์บันทึกข้อมูลทุกครั้งที่เริ่ม Vexon Installer";
    messages["usage_opt_separate_log"] = "ใช้ไฟล์บันทึกข้อมูลใหม่ทุกครั้งที่เริ่ม Vexon Installer";
    messages["usage_opt_email"] = "ที่อยู่อีเมลที่จะส่งรายงานไปให้หลังจาก Vexon Installer ทำงานเสร็จ";
    messages["usage_opt_verbose"] = "แสดงข้อความความช่วยเหลือโดยละเอียดยิ่งขึ้น";
    // The output replaces the command's help text instead of being added to it, so a reading
    // program gets only the list.
    messages["usage_opt_completion"] =
        "แสดงรายการตัวเลือกในรูปแบบที่เครื่องอ่านได้แทนข้อความความช่วยเหลือของคำสั่ง";
    messages["usage_opt_override_os_name"] = "แทนที่ชื่อระบบปฏิบัติการที่ตรวจพบ";
    messages["usage_opt_override_os_vendor"] = "แทนที่ผู้ผลิตระบบปฏิบัติการที่ตรวจพบ";
    messages["usage_opt_override_os_version"] = "แทนที่เวอร์ชั่นระบบปฏิบัติการที่ตรวจพบ";
    messages["usage_opt_override_os_arch"] = "แทนที่สถาปัตยกรรมระบบปฏิบัติการที่ตรวจพบ";
    // The two quoted values are the possible ones and are typed literally, so they must agree with
    // those shown under --override-environment in usage_override.
    messages["usage_opt_override_env"] =
        "แทนที่สภาพแวดล้อมที่ตรวจพบ (ค่าที่เป็นไปได้: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "แสดงชื่อการตั้งค่าล่วงหน้าสำหรับการติดตั้งที่มีให้ใช้งาน";
    messages["usage_opt_list_components"] = "แสดงคอมโพเนนท์ที่มีให้ใช้งานและสถานะการติดตั้ง";
    messages["usage_opt_list_options"] = "แสดงการตั้งค่าการติดตั้งที่มีให้ใช้งานสำหรับแต่ละคอมโพเนนท์";
    // Nothing is changed on the system with this option; it only lists packages. As in
    // --show-packages, the order of the verbs gives the marks their meaning: first [I], second
    // [U], third [R].
    messages["usage_opt_dry_run"] =
        "ไม่ดำเนินการจริง แต่แสดงแพคเกจที่จะถูกติดตั้ง อัพเดต หรือลบ "
        "โดยมีเครื่องหมาย [I], [U] และ [R] ตามลำดับ";
    // The quoted 'list' and '--presets' form a command the user can type, so they stay in Latin
    // letters and have to follow any renaming of the command or the option.
    messages["usage_opt_install_preset"] =
        "ติดตั้งชุดคอมโพเนนท์ที่กำหนดไว้ล่วงหน้า ใช้คำสั่ง 'list' กับตัวเลือก '--presets' "
        "เพื่อตรวจสอบการตั้งค่าล่วงหน้าที่มีให้ใช้งาน";
    // This and the next option correct a chosen preset instead of replacing it: the preset gives
    // the starting set, one option adds to it and the other takes away. For example, Full without
    // java and horde installs the rest of Full.
    messages["usage_opt_install_with"] = "เพิ่มคอมโพเนนท์ลงในการตั้งค่าล่วงหน้าที่เลือก";
    messages["usage_opt_install_without"] = "นำคอมโพเนนท์ออกจากการตั้งค่าล่วงหน้าที่เลือก";
    messages["usage_opt_install_components"] = "ติดตั้งคอมโพเนนท์ที่ระบุ";
    messages["usage_opt_install_options"] =
        "เปลี่ยนการตั้งค่าสำหรับคอมโพเนนท์ของผลิตภัณฑ์ ใช้คำสั่ง 'list' กับตัวเลือก '--options' "
        "เพื่อตรวจสอบการตั้งค่าที่มีให้ใช้งาน";
    // The closing words limit the promise: third-party services are left alone where possible, not
    // in every case. The example for --panel-only in usage_cmd_update_tail has the same
    // reservation, and neither should be turned into a guarantee.
    messages["usage_opt_update_panel_only"] =
        "อัพเดตเฉพาะแพคเกจของ Vexon ไม่อัพเดตบริการของบุคคลที่สามหากเป็นไปได้";
    // Shared by add and remove, hence "add or remove" in one sentence; a wording for only one
    // direction would be wrong on the other command's page.
    messages["usage_opt_addremove_components"] = "เพิ่มหรือลบคอมโพเนนท์ที่ระบุ";
    // This is the forceful kind of stop: it does not wait even if packages are being changed, and
    // so may leave the system in an inconsistent state. The texts under stop_held and
    // stop_was_held describe a request that is held back until such a step is over, so the warning
    // belongs to this option alone.
    messages["usage_opt_stop_terminate"] =
        "ยุติ Vexon Installer ที่กำลังทำงานอยู่โดยเร็วที่สุด แม้ว่าการติดตั้ง การอัปเดต "
        "หรือการอัปเกรดจะกำลังดำเนินการอยู่ (คำเตือน: การทำเช่นนี้อาจทำให้ระบบอยู่ในสถานะที่ไม่สอดคล้องกัน)";

    // Downloads and progress
    messages["download_file"] = "กำลังดาวน์โหลดไฟล์ ";
    // The position comes first and the total second: 3 and 12 give "(3 จาก 12) ". The blank at the
    // end separates the counter from what is printed after it.
    messages["download_total_progress"] = "(%s จาก %s) ";
    // Here the blank is at the front, because this piece is attached behind other text. Attempt 2
    // of 3 gives " (ลองใหม่ครั้งที่ 2 จาก 3)".
    messages["download_retry_progress"] = " (ลองใหม่ครั้งที่ %s จาก %s)";
    // The first placeholder opens the sentence and takes the text that the retry notice follows;
    // the second takes the number of seconds. With 5 as the second value it ends "in 5
    // seconds...".
    messages["download_retry"] = "%s จะลองใหม่อีกครั้งใน %s วินาที...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "การตรวจสอบความถูกต้องของคอมโพเนนท์และผลิตภัณฑ์พบปัญหาสำคัญอย่างน้อยหนึ่งรายการ:";
    messages["examine_post_results"] = "ผลการตรวจสอบคอมโพเนนท์และผลิตภัณฑ์:";
    // The text names the risk of going on, which is loss or damage of data, and ends with a line
    // break, so a question can follow on its own line.
    messages["examine_skip_yesno"] =
        "การดำเนินการติดตั้งหรืออัพเกรดต่อโดยไม่แก้ไขปัญหาที่พบ \n"
        "อาจทำให้ข้อมูลของคุณเสียหายได้\n";
    // The blank after the dots in this line and the next leaves room for something printed on the
    // same line.
    messages["check_system_packages"] = "กำลังตรวจสอบแพคเกจที่ติดตั้งไว้... ";
    messages["read_system_packages"] = "กำลังเรียกข้อมูลเกี่ยวกับแพคเกจที่ติดตั้งไว้... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer ไม่ได้กำลังทำงานอยู่";
    // Says that another update process holds the lock, but not which one. status_locked_holder is
    // the variant to use when the process is known.
    messages["status_locked_by_another"] = "การอัพเดตถูกล็อคโดยโปรเซสการอัพเดตอื่น";
    messages["status_daemon_launched"] = "เดมอนของ Vexon Installer เริ่มทำงานแล้ว";
    messages["status_busy"] = "มี Vexon Installer อีกอินสแตนซ์หนึ่งกำลังทำงานอยู่แล้ว";
    // The command to finish the job is fixed in this text, whereas the next one takes it as %s, so
    // a different command can be recommended there.
    messages["status_installation_cut"] =
        "การติดตั้งครั้งล่าสุดยังไม่เสร็จสิ้น เรียกใช้ 'deckwright update' เพื่อทำให้เสร็จสิ้น";
    messages["status_installation_cut_by"] =
        "การติดตั้งครั้งล่าสุดยังไม่เสร็จสิ้น เรียกใช้ '%s' เพื่อทำให้เสร็จสิ้น";
    // The quoted value is the interrupted job, not the current one. The sentence announces that
    // this run will complete both, so that changes the user did not ask for now are explained
    // beforehand.
    messages["cut_job_finished_too"] =
        "การทำงานก่อนหน้าถูกตัดก่อนเสร็จสิ้น ('%s'): การทำงานนี้จะทำงานนั้นให้เสร็จพร้อมกับการเปลี่ยนแปลงของตนเอง";
    // Three values in fixed order: the interrupted job, what this source lacks, and a command that
    // completes as much as this source permits. The second comes right after the word for "does
    // not have", so swapping the values would still print but make a false statement.
    messages["cut_job_unfinishable"] =
        "การติดตั้งครั้งล่าสุดไม่เสร็จสิ้น และงานของมัน ('%s') ไม่สามารถทำให้เสร็จจากแหล่งนี้ซึ่งไม่มี %s ระบุแหล่งที่มีด้วย --source เรียกใช้ '%s' เพื่อทำให้เสร็จเท่าที่แหล่งนี้ทำได้";
    // The same situation without the final advice: with no command to offer, the only way left is
    // to name another source with --source.
    messages["cut_job_unfinishable_elsewhere"] =
        "การติดตั้งครั้งล่าสุดไม่เสร็จสิ้น และงานของมัน ('%s') ไม่สามารถทำให้เสร็จจากแหล่งนี้ซึ่งไม่มี %s ระบุแหล่งที่มีด้วย --source";
    // The values are the job record, the reason it could not be read, and a tail. The last %s
    // touches the preceding word, so its value must bring its own blank or punctuation, and can
    // also be empty without leaving a gap. The text explains why commands without a named release
    // and components are refused: the earlier job cannot be known from its record.
    messages["cut_record_unreadable"] =
        "การติดตั้งครั้งล่าสุดไม่เสร็จสิ้น และไม่สามารถอ่านบันทึกงานของมัน (%s) ได้: %s ทำงานนั้นให้เสร็จด้วยคำสั่งที่เริ่มมัน โดยระบุรุ่นและคอมโพเนนต์ (install, upgrade, add หรือ remove) จนกว่าจะถึงตอนนั้น คำสั่งที่ไม่ระบุจะถูกปฏิเสธ%s";
    // What the package database shows instead of the record: unfinished packages before the
    // semicolon, the installed release after it. It is evidence for choosing the right command and
    // does not claim to name the job.
    messages["cut_record_found"] =
        "ฐานข้อมูลแพ็กเกจแสดงแพ็กเกจที่ยังไม่เสร็จ: %s; รุ่นที่ติดตั้ง: %s";
    // The condition at the end matters. The command is a likely match and not a known one, so the
    // user has to decide whether it really was the interrupted job.
    messages["cut_record_likely"] =
        "เรียกใช้ '%s' เพื่อทำให้เสร็จหากนั่นคืองานนั้น";
    // Printed wording for a request that has arrived but is held back: the package step and the
    // actions after installation are completed first, so the program goes on working for a while.
    messages["stop_held"] =
        "มีการขอให้หยุด: ขั้นตอนแพคเกจและการดำเนินการหลังการติดตั้งจะเสร็จสิ้นก่อน";
    // The same delay told in the past tense, for the time after the held request. The two texts
    // are not interchangeable.
    messages["stop_was_held"] =
        "มีการขอให้หยุดระหว่างขั้นตอนแพคเกจ และถูกพักไว้จนกว่าการดำเนินการหลังการติดตั้งจะเสร็จสิ้น";
    // Makes clear that the stop did not undo anything: the changes are in place, and the program
    // ended after them.
    messages["stop_after_changes"] =
        "ใช้การเปลี่ยนแปลงแล้ว การหยุดมีผลหลังจากนั้น";
    // The texts from here to error_sys_only_bootstrapper differ in how much is known about the
    // system after a failure: an incomplete installation, one that may have harmed services,
    // software that may not work, nothing changed, and only the bootstrapper changed. Choosing a
    // milder one than the facts permit would mislead the user.
    messages["error_sys_stable"] = "ติดตั้งแพคเกจได้ไม่ครบทั้งหมด";
    messages["error_sys_unsure"] =
        "คำเตือน! ติดตั้งแพคเกจได้ไม่ครบทั้งหมด \n"
        "โปรดตรวจสอบว่าบริการของระบบของคุณยังทำงานได้หรือไม่";
    messages["error_sys_broken"] = "ข้อควรใส่ใจ! ซอฟต์แวร์ของคุณอาจใช้งานไม่ได้";
    messages["error_sys_unchanged"] = "ไม่มีแพ็กเกจใดถูกเปลี่ยนแปลง";
    // The bracket names what was installed before the failure. The sentence then rules out other
    // changes, which makes it a narrower case than error_sys_unchanged and a different one.
    messages["error_sys_only_bootstrapper"] =
        "ติดตั้งเฉพาะตัวเริ่มต้นระบบเท่านั้น (%s) ไม่มีแพ็คเกจอื่นถูกเปลี่ยนแปลง";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "โปรดลองติดตั้งแพคเกจอีกครั้งในภายหลัง";
    // Three levels of advice: repair and try again; the same with a support page for help; and, in
    // error_supp_need, the page alone, where the user is not told to try again.
    messages["error_supp_none"] = "โปรดแก้ไขปัญหานี้แล้วลองติดตั้งแพคเกจอีกครั้ง";
    messages["error_supp_maybe"] =
        "โปรดแก้ไขปัญหานี้แล้วลองติดตั้งแพคเกจอีกครั้ง \n"
        "ไปที่ https://support.example.com/vexon/ เพื่อค้นหาวิธีแก้ไข";
    messages["error_supp_need"] = "ไปที่ https://support.example.com/vexon/ เพื่อค้นหาวิธีแก้ไข";

    // Console wizard
    messages["wizard_current_settings"] = "การตั้งค่าปัจจุบัน:";
    // Y and N stay as Latin letters inside the Thai sentence, because they are the answers to be
    // typed.
    messages["yesno_retry"] = "พิมพ์ Y สำหรับใช่หรือ N สำหรับไม่";
    messages["message_press_enter"] = "(กด Enter เพื่อดำเนินการต่อ)";
    // Both conditions have to hold, the newest version and all selected components present, which
    // is why there is nothing to do and the run does not continue.
    messages["components_allready_installed"] =
        "คุณมีผลิตภัณฑ์เวอร์ชั่นล่าสุดและคอมโพเนนท์ที่เลือกทั้งหมดติดตั้งไว้แล้ว "
        "การติดตั้งจะไม่ดำเนินการต่อ";
    // Four values in order: the product's name, the newer release, and then two arguments of the
    // upgrade command. The sentence explains that update stays within the installed release, so
    // only the quoted command crosses to the newer one. The command comes last and can be copied
    // without Thai text behind it.
    messages["update_newer_release_offered"] =
        "มีรุ่นที่ใหม่กว่าของผลิตภัณฑ์ '%s' ให้ใช้งาน: %s คำสั่ง 'update' "
        "จะทำงานภายในรุ่นที่ติดตั้งอยู่เท่านั้น หากต้องการอัปเกรด ให้เรียกใช้คำสั่ง 'upgrade': "
        "upgrade %s %s";
    // The letter in brackets is what the user types, so it stays Latin even though it no longer
    // matches the Thai word. F has three texts, R and S have two each: the letter alone does not
    // identify an action, and two entries with one letter on the same page could not be told
    // apart.
    messages["wizard_legend_header"] = "การดำเนินการที่ใช้ได้:";
    messages["wizard_legend_f_forward"] = "(F) ไปข้างหน้า";
    messages["wizard_legend_b_back"] = "(B) ย้อนกลับ";
    messages["wizard_legend_q_quit"] = "(Q) ยกเลิกการติดตั้ง";
    messages["wizard_legend_s_advanced_settings"] = "(S) แสดงการตั้งค่าขั้นสูง";
    messages["wizard_legend_a_select_all"] = "(A) เลือกทั้งหมด";
    messages["wizard_legend_d_deselect_all"] = "(D) ยกเลิกการเลือกทั้งหมด";
    // Three ways forward from the settings of components: F here goes through all of them, F in
    // the next text skips them, and U asks only for those not yet defined.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) ไปข้างหน้าและระบุพารามิเตอร์สำหรับคอมโพเนนท์ทั้งหมด";
    messages["wizard_legend_f_forward_skip_params"] = "(F) ไปข้างหน้าและข้ามการระบุพารามิเตอร์";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) ไปข้างหน้าและระบุเฉพาะพารามิเตอร์ที่ยังไม่ได้กำหนด";
    // R in this text starts over for all components, while the next one repeats only the values
    // just entered. The second is phrased in the first person, as the user's choice.
    messages["wizard_legend_r_redefine_params_all"] = "(R) กำหนดพารามิเตอร์ใหม่สำหรับคอมโพเนนท์ทั้งหมด";
    messages["wizard_legend_r_redefine_params_one"] = "(R) กำหนดค่าที่ฉันเพิ่งป้อนใหม่";
    messages["wizard_legend_s_show_packages"] = "(S) แสดงรายการแพคเกจ";
    messages["wizard_legend_v_view_page"] = "(V) ดูทั้งหน้า";
    // The three retry texts belong to wizard_prompt_action, wizard_prompt_action_or_number and
    // wizard_prompt_number. They name the accepted input more exactly than the first prompt, since
    // the previous answer was not usable.
    messages["wizard_prompt_action_retry"] = "พิมพ์อักขระหนึ่งตัวจากคำอธิบายด้านบน";
    messages["wizard_prompt_action_or_number_retry"] =
        "พิมพ์ตัวเลขหรืออักขระของการดำเนินการจากคำอธิบายด้านบน";
    messages["wizard_prompt_number_retry"] = "พิมพ์ตัวเลขจากรายการด้านบนเพื่อเลือกรายการ";
    messages["hello_page_hdr"] =
        "ตัวช่วยการติดตั้งและอัพเกรด Vexon จะแนะนำคุณตลอดขั้นตอนการติดตั้งหรือการอัพเกรด";
    // The lines are broken by hand, and the terms address starts a line of its own after the
    // indent, so that no break falls inside it. Continuation lines are indented by two blanks to
    // line up behind the asterisk.
    messages["hello_page_body"] =
        "------ ข้อมูลสำคัญ ------\n"
        "\n"
        "* การติดตั้งผลิตภัณฑ์ใหม่ควรดำเนินการบนเซิร์ฟเวอร์ที่ว่างเปล่าเท่านั้น\n"
        "\n"
        "* ก่อนอัพเกรด Vexon โปรดสำรองข้อมูลของคุณ\n"
        "\n"
        "* การใช้ตัวช่วยนี้แสดงว่าคุณยอมรับข้อกำหนดและเงื่อนไขที่อธิบายไว้ที่ \n"
        "  https://www.example.com/vexon/terms/ และข้อกำหนดของข้อตกลงสิทธิ์การใช้งาน \n"
        "  สำหรับผู้ใช้ของ Trelmax\n";
    // These summary lines are fragments: those with a value end in a blank, and the value is put
    // behind it. proxy_no_proxy and proxy_no_auth are complete sentences and have no such blank.
    messages["source_product_source"] = " ติดตั้งผลิตภัณฑ์จาก: ";
    messages["source_target_dir"] = " เก็บไฟล์ที่ดาวน์โหลดไว้ใน: ";
    messages["proxy_no_proxy"] = " ไม่ใช้พร็อกซี";
    // The bracket tells the form of the value that follows, host and port joined by a colon, such
    // as "host:3128".
    messages["proxy_proxy_host"] = " ใช้พร็อกซีที่ (โฮสต์:พอร์ท) ";
    messages["proxy_no_auth"] = " ไม่ใช้การตรวจสอบสิทธิ์ของพร็อกซี";
    messages["proxy_auth"] = " ตรวจสอบสิทธิ์ที่พร็อกซีในฐานะผู้ใช้ ";
    messages["settings_download_retries"] = " จำนวนครั้งสูงสุดในการลองใหม่ระหว่างการดาวน์โหลด: ";
    // A table in plain text. In each row the configuration key is the option's name in capitals,
    // without the leading dashes and with "_" for "-": --download-retry-count becomes
    // DOWNLOAD_RETRY_COUNT. Cells with Thai letters need padding by screen column: "พอร์ท" is five
    // code points but four columns, because one mark sits above its letter. Settings are read at
    // start, so the text asks for a restart to change them.
    messages["settings_page_body"] =
        "การตั้งค่าเหล่านี้ (ตำแหน่งของแพคเกจการแจกจ่ายผลิตภัณฑ์ ที่เก็บไฟล์ที่ดาวน์โหลด การตั้งค่าพร็อกซี \n"
        "การตั้งค่าการดาวน์โหลด) สามารถระบุได้ผ่านอาร์กิวเมนต์บรรทัดคำสั่งหรือไฟล์การกำหนดค่า\n"
        "\n"
        " บรรทัดคำสั่ง               | ไฟล์การกำหนดค่า         | สรุป\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL หรือพาธ>     | SOURCE = <URL หรือพาธ>     | แหล่งที่มาสำหรับการติดตั้ง\n"
        " --target <dir>             | TARGET = <dir>             | ไดเรกทอรี่ดาวน์โหลด\n"
        " --proxy-host <โฮสต์>        | PROXY_HOST = <โฮสต์>        | โดเมนพร็อกซีหรือ IP\n"
        " --proxy-port <พอร์ท>        | PROXY_PORT = <พอร์ท>        | หมายเลขพอร์ทพร็อกซี\n"
        " --proxy-user <ผู้ใช้>        | PROXY_USER = <ผู้ใช้>        | ผู้ใช้พร็อกซี\n"
        " --proxy-password <รหัสผ่าน>    | PROXY_PASSWORD = <รหัสผ่าน>    | รหัสผ่านผู้ใช้พร็อกซี\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | จำนวนครั้งสูงสุดในการลองดาวน์โหลดใหม่\n"
        "\n"
        "หากต้องการเปลี่ยนการตั้งค่าเหล่านี้ คุณจะต้องออกจากโปรแกรมติดตั้งแล้วเริ่มใหม่ \n"
        "ด้วยการตั้งค่าใหม่ สำหรับรายละเอียดเกี่ยวกับตัวเลือกบรรทัดคำสั่ง ให้เปิดการทำงานของ \n"
        "โปรแกรมติดตั้งโดยใช้ตัวเลือก '--help-options' ";
    messages["settings_page_cfg"] = "ตำแหน่งของไฟล์การกำหนดค่าโปรแกรมติดตั้ง: ";
    // The answer decides only whether the settings are shown. The program closes in either case,
    // and the sentence before the question says so, to prevent the reader from taking "yes" as a
    // way to go on.
    messages["question_show_settings"] =
        "ปัญหานี้อาจเกิดจากแหล่งที่มาสำหรับการติดตั้ง การเชื่อมต่อของคุณ หรือการตั้งค่าโปรแกรมติดตั้ง "
        "โปรแกรมติดตั้งจะปิดลงเนื่องจากข้อผิดพลาดที่ไม่สามารถแก้ไขได้ \n"
        "คุณต้องการดูการตั้งค่าปัจจุบันของโปรแกรมติดตั้งและวิธีเปลี่ยนการตั้งค่าหรือไม่?";
    messages["releases_page_body"] = "มีผลิตภัณฑ์เวอร์ชั่นต่อไปนี้ให้ใช้งาน:";
    // The system's name stands in escaped quotes at the start of a line, so a long name does not
    // push the rest of the sentence off the screen.
    messages["releases_no_avail"] =
        "การติดตั้งจะไม่ดำเนินการต่อเนื่องจากไม่รองรับระบบปฏิบัติการ \n"
        "\"%s\" ของคุณ\n"
        "\n"
        "ดูรายการระบบปฏิบัติการที่รองรับทั้งหมด \n"
        "ได้ในบันทึกประจำรุ่นของ Vexon\n";
    messages["releases_no_selected"] = "ไม่ได้เลือกเวอร์ชั่นของผลิตภัณฑ์";
    // This text and the next enclose a version number: with 2.0 between them they read
    // "คุณมีผลิตภัณฑ์เวอร์ชั่น 2.0 ติดตั้งอยู่", followed by the question on a new line. The
    // blanks on the inner sides separate the number from the Thai words; without them the parts
    // would run together.
    messages["releases_upgrade_request1"] = "คุณมีผลิตภัณฑ์เวอร์ชั่น ";
    messages["releases_upgrade_request2"] =
        " ติดตั้งอยู่ \n"
        "คุณต้องการอัพเกรดหรือไม่?";
    messages["insttypes_page_hdr1"] = "เลือกประเภทการติดตั้งสำหรับ %s";
    messages["insttypes_page_body"] = "ประเภทการติดตั้งสำหรับผลิตภัณฑ์:";
    messages["components_page_hdr1"] = "รายการคอมโพเนนท์หลักสำหรับ ";
    messages["components_page_body1"] = "แสดงคอมโพเนนท์สำหรับผลิตภัณฑ์:";
    messages["components_page_body2"] = "โปรดเลือกคอมโพเนนท์ของ %s ที่คุณต้องการติดตั้ง:";
    messages["components_page_body3"] = "เลือกคอมโพเนนท์ที่คุณต้องการติดตั้ง:";
    // The number selected comes first and the total second, so 3 and 12 mean 3 of 12 components.
    // Swapped values would claim more selected than exist.
    messages["components_page_num_selected"] = "%s ของคอมโพเนนท์ %s ที่เลือกไว้";
    messages["components_page_bottom_toggle_components"] =
        "ป้อนตัวเลขเพื่อสลับสถานะของคอมโพเนนท์ที่เกี่ยวข้อง";
    // Used where the list contains groups: a number then either toggles a component or opens a
    // group. "<+>" is the mark printed beside a group and has to match it literally.
    messages["components_page_bottom_toggle_groups"] =
        "ป้อนตัวเลขเพื่อสลับสถานะของคอมโพเนนท์ที่เกี่ยวข้อง หรือดูกลุ่ม (ที่มีเครื่องหมาย <+>)";
    // This and the two following texts introduce lists for three different effects: installing or
    // upgrading, removing, and merely taking back a selection. The last does not remove anything
    // from the system, so it must not borrow the verb for removal.
    messages["components_install_also"] = "ติดตั้งหรืออัพเกรดคอมโพเนนท์ต่อไปนี้: ";
    messages["components_remove_also"] = "ลบคอมโพเนนท์ต่อไปนี้: ";
    messages["components_unmark_also"] = "ยกเลิกการเลือกคอมโพเนนท์ต่อไปนี้: ";
    messages["components_atleast_one"] = "คุณต้องเลือกคอมโพเนนท์อย่างน้อยหนึ่งรายการเพื่อดำเนินการต่อ";
    // A refusal with a way out: the components listed after the colon cannot be removed as a side
    // effect of another removal, so the user has to remove them explicitly first.
    messages["components_deny_implicit_remove"] =
        "หากต้องการลบคอมโพเนนท์หรือกลุ่มคอมโพเนนท์นี้ คุณต้องลบคอมโพเนนท์ที่ไม่สามารถลบโดยนัยได้ก่อน: ";
    // The toggle of the whole group is refused because it would break the dependencies of the
    // components listed behind the colon. components_group_deny_conflict_suggestion offers the
    // alternative, toggling them one by one.
    messages["components_group_deny_conflict"] =
        "ไม่สามารถสลับสถานะของคอมโพเนนท์เหล่านี้ได้ "
        "เนื่องจากจะทำให้ความขึ้นต่อกันของคอมโพเนนท์ต่อไปนี้เสียหาย: ";
    // This text and the next are opposites with nearly the same wording: packages from other
    // components must be installed in the first case and removed in the second. Both end with a
    // line break, so the list begins below.
    messages["need_also_message"] =
        "คอมโพเนนท์ที่คุณเลือกจำเป็นต้องใช้การติดตั้งแพคเกจจากคอมโพเนนท์ต่อไปนี้: \n";
    messages["need_also_remove_message"] =
        "คอมโพเนนท์ที่คุณเลือกจำเป็นต้องลบแพคเกจจากคอมโพเนนท์ต่อไปนี้: \n";
    messages["options_page_body1"] =
        " คอมโพเนนท์ที่เลือกไว้สำหรับการติดตั้งจำเป็นต้องให้คุณระบุการตั้งค่าบางอย่าง\n";
    messages["options_page_body2"] = "พารามิเตอร์สำหรับคอมโพเนนท์ %s จำเป็นต้องได้รับการระบุ\n";
    messages["options_page_body3"] = "ตอนนี้คุณต้องกำหนดพารามิเตอร์แต่ละรายการที่ระบบจะถาม\n";
    messages["options_page_body4"] = "กำหนดพารามิเตอร์สำหรับคอมโพเนนท์ทั้งหมดไว้แล้ว\n";
    // The leading line break puts an empty line before each component's message. The quoted name
    // tells this text apart from options_page_body4, which speaks for all components together.
    messages["options_page_body5"] =
        "\n"
        "คอมโพเนนท์ '%s': กำหนดพารามิเตอร์ที่จำเป็นทั้งหมดแล้ว\n";
    // A number and a name: 2 and "Postfix" give "2) คอมโพเนนท์: Postfix".
    messages["options_component_heading"] = "%s) คอมโพเนนท์: %s";
    // 'q' is a key to press and stays Latin. It leaves only the pager and returns to the program;
    // it does not cancel the installation.
    messages["pager_prompt"] =
        "ใช้ปุ่มลูกศรเพื่อเลื่อนดู และกด 'q' เพื่อกลับไปยังโปรแกรมติดตั้ง";
    messages["options_select_all_IPs"] = "ใช้ที่อยู่ IP ทั้งหมด";
    // The three package texts take a count. Thai nouns have no plural form, so the same sentence
    // fits 1 and 100, and no second variant is needed. The placeholder has blanks on both sides.
    messages["packages_page_body_install"] =
        "มีแพคเกจ %s รายการที่จำเป็นสำหรับการทำงานที่ถูกต้องของผลิตภัณฑ์ซึ่งไม่พบในระบบของคุณ\n";
    messages["packages_page_body_upgrade"] =
        "มีแพคเกจ %s รายการที่ต้องอัพเกรดเพื่อติดตั้งผลิตภัณฑ์\n";
    messages["packages_page_body_remove"] = "มีแพคเกจ %s รายการที่ติดตั้งไว้ แต่จะถูกลบ\n";
    // Noun phrases rather than commands, with a blank at the end, so that the package's name can
    // follow directly on the line.
    messages["install_remove"] = "การลบแพคเกจ ";
    messages["install_install_package"] = "การติดตั้งแพคเกจ ";
    messages["install_ok"] = "นำการเปลี่ยนแปลงไปใช้เรียบร้อยแล้ว";
    // The question concerns a build published while packages were being installed. Answering yes
    // means a further installation, not a repeat of one that failed.
    messages["install_again"] =
        "ประกาศ: มีการเผยแพร่บิลด์ใหม่ของผลิตภัณฑ์ขณะที่ Vexon Installer กำลังติดตั้งแพคเกจ \n"
        "คุณต้องการติดตั้งบิลด์นั้นหรือไม่?";

    // Messages of a run
    messages["err_send_mail"] = "คำเตือน: การส่งรายงานการติดตั้งทางอีเมลล้มเหลว";
    // Ends with a blank and no punctuation, because the file concerned is named behind it;
    // err_chk_md5 is built the same way.
    messages["err_read_prodsinfo"] = "การอ่านข้อมูลผลิตภัณฑ์จากไฟล์ล้มเหลว ";
    messages["err_set_proxyvar"] = "คำเตือน: การตั้งค่าตัวแปรสภาพแวดล้อม http_proxy ล้มเหลว";
    messages["installing_pkglist"] = "กำลังติดตั้งแพคเกจต่อไปนี้:";
    messages["err_no_librpm"] = "ข้อผิดพลาด: ไม่สามารถติดตั้งแพคเกจ RPM ได้หากไม่มี librpm";
    // The option is quoted as the user typed it. The text says that it is ignored, not that the
    // run stops, in line with the entries of usage_deprecated.
    messages["warn_deprecated_option"] =
        "คำเตือน: ตัวเลือกบรรทัดคำสั่ง '%s' เลิกใช้แล้วและจะถูกละเว้น";
    messages["err_chk_md5"] = "การคำนวณผลรวมตรวจสอบสำหรับไฟล์ล้มเหลว ";
    messages["new_build_avail"] = "คำเตือน: มีบิลด์ใหม่ของผลิตภัณฑ์บนเซิร์ฟเวอร์";
    // Reported only for the case that both programs are missing, as the sentence says "both 'less'
    // and 'more'"; their names are commands and remain Latin.
    messages["err_no_pagers"] = "คำเตือน: ไม่สามารถค้นหายูทิลิตี้ทั้ง 'less' และ 'more' ได้";
    messages["added_comps_by_deps"] =
        "คอมโพเนนท์ต่อไปนี้จะถูกติดตั้งเนื่องจากคอมโพเนนท์ที่คุณเลือกจำเป็นต้องใช้";
    // Two separate causes lead to this list: a conflict with a component chosen for installation,
    // or a need for a component chosen for removal. Both halves joined by "or" are required, since
    // the list does not say which cause applies to an item.
    messages["removed_comps_by_deps"] =
        "คอมโพเนนท์ต่อไปนี้จะถูกลบเนื่องจากขัดแย้งกับคอมโพเนนท์ที่คุณเลือกจะติดตั้ง "
        "หรือต้องใช้คอมโพเนนท์ที่คุณเลือกจะลบ:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: ไม่พบวิธีแก้ไขที่เหมาะสม \n"
        "สำหรับความขึ้นต่อกัน \"%s\"\n";
    // The order is package, wanted version, installed version: "x", 1.0 and 2.0 say that x cannot
    // go down to 1.0 because 2.0 is installed. Exchanging the versions would turn the message into
    // its opposite.
    messages["err_pkg_downgrade"] =
        "ไม่สามารถดาวน์เกรดแพคเกจ '%s' เป็นเวอร์ชั่น %s ได้: ขณะนี้ติดตั้งเวอร์ชั่น %s อยู่";
    // The statement lacks a reason. The next two texts begin with "because" and have no subject,
    // so one of them can complete it: either a conflict over a file or a conflict between two
    // named items.
    messages["err_pkg_clash"] = "ไม่สามารถติดตั้งแพคเกจ \"%s\" และ \"%s\" พร้อมกันได้";
    messages["err_pkg_fileconfl"] = "เนื่องจากขัดแย้งกับไฟล์ \"%s\"";
    messages["err_pkg_depconfl"] = "เนื่องจาก \"%s\" ขัดแย้งกับ \"%s\"";
    // Opens a list whose items come from the next text; its four leading blanks set the
    // dependencies under the package they explain.
    messages["pkg_select_reason"] = "เลือกแพคเกจ \"%s\" เนื่องจากความขึ้นต่อกันต่อไปนี้:";
    messages["pkg_select_depend"] = "    \"%s\" จาก \"%s\"";
    messages["deps_report_head"] = "สิ่งต่อไปนี้อาจทำให้การติดตั้งล้มเหลว:";
    // The user is sent to the log for the remaining problems, so the value must be its location.
    // It stands at the end of its line, where no Thai text can be mistaken for part of the path.
    messages["deps_long_report"] =
        "พบปัญหาอื่นๆ ด้วย สำหรับรายละเอียด \n"
        "โปรดดูไฟล์บันทึกข้อมูล: %s\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "คำเตือน: ตรวจพบแหล่งที่มา CD/DVD ในรายการแหล่งที่มาของ APT \n"
        "ซึ่งอาจทำให้ Vexon Installer ค้างเมื่อ APT พยายามติดตั้งสิ่งใดจาก CD/DVD";
    // The blank after the colon keeps the cursor apart from the prompt while the password is typed
    // again.
    messages["retype_password"] = "พิมพ์รหัสผ่านอีกครั้ง: ";
    messages["user_canceled"] = "ถูกขัดจังหวะโดยผู้ใช้";
    // The address has a blank on each side, so that a terminal or a reader can pick it out of the
    // surrounding Thai words.
    messages["goto_webinterface_url"] =
        " อินเตอร์เฟซเว็บ\n"
        "เริ่มทำงานแล้ว\n"
        "โปรดไปที่ %s ในเบราว์เซอร์ของคุณ\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer ถูกปิดเนื่องจากไม่มีการดำเนินงานเป็นเวลานาน";
    messages["ask_customer_feedback"] =
        "คุณต้องการช่วย Vexon พัฒนาผลิตภัณฑ์ให้ดีขึ้นโดยการส่งข้อมูล \n"
        "เกี่ยวกับปัญหาที่เกิดขึ้น รวมถึงปัญหาการติดตั้งและการอัพเกรดหรือไม่?";
    messages["press_enter_to_exit"] = "กด ENTER เพื่อออก ...";
    // Question and window or page title use the same value, the thing to be removed, so both
    // should be filled alike. The title has no question mark because it states the subject only.
    messages["confirm_uninstallation"] = "คุณแน่ใจหรือไม่ว่าต้องการลบ %s ออก?";
    messages["confirm_uninstallation_title"] = "การลบ %s";
    // Three values: what is to be upgraded, the highest version it can reach directly, and an
    // article about going further. A version older than the second value is also possible, which
    // the phrase "or an earlier version" covers.
    messages["upgrade_from_not_supported_versions"] =
        "คุณสามารถอัพเกรด %s ได้เป็น %s หรือเวอร์ชั่นก่อนหน้าเท่านั้น "
        "หากคุณต้องการอัพเกรดเป็นเวอร์ชั่นล่าสุด โปรดดูบทความต่อไปนี้: %s";
    messages["os_win2003_not_supported"] =
        "Vexon ไม่รองรับ Windows Server 2003 อีกต่อไป "
        "เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชั่นที่ใหม่กว่าตามนโยบายวงจรชีวิตของเรา "
        "(https://www.example.com/vexon/lifecycle-policy/)";
    // From Windows Server 2008 on, each unsupported system has two texts. If the product is
    // installed, a pointer to the migration guide is added, since there is something to move to a
    // newer system.
    messages["os_win2008_not_supported_product_installed"] =
        "Vexon ไม่รองรับ Windows Server 2008 อีกต่อไป "
        "เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชั่นที่ใหม่กว่าตามนโยบายวงจรชีวิตของเรา "
        "(https://www.example.com/vexon/lifecycle-policy/) โปรดดูคู่มือการย้ายระบบ "
        "(https://support.example.com/vexon/articles/migration/)";
    // Without an installed product there is nothing to migrate, so the guide is left out; the rest
    // equals the text above and should be changed together with it.
    messages["os_win2008_not_supported_product_not_installed"] =
        "Vexon ไม่รองรับ Windows Server 2008 อีกต่อไป "
        "เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชั่นที่ใหม่กว่าตามนโยบายวงจรชีวิตของเรา "
        "(https://www.example.com/vexon/lifecycle-policy/)";
    // The R2 editions have their own keys because the name of the system is written into the
    // sentence instead of being a placeholder. A change in the shared wording must be made in each
    // of these texts.
    messages["os_win2008r2_not_supported_product_installed"] =
        "Vexon ไม่รองรับ Windows Server 2008 R2 อีกต่อไป "
        "เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชั่นที่ใหม่กว่าตามนโยบายวงจรชีวิตของเรา "
        "(https://www.example.com/vexon/lifecycle-policy/) โปรดดูคู่มือการย้ายระบบ "
        "(https://support.example.com/vexon/articles/migration/)";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Vexon ไม่รองรับ Windows Server 2008 R2 อีกต่อไป "
        "เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชั่นที่ใหม่กว่าตามนโยบายวงจรชีวิตของเรา "
        "(https://www.example.com/vexon/lifecycle-policy/)";
    messages["os_win2012_not_supported_product_installed"] =
        "Vexon ไม่รองรับ Windows Server 2012 อีกต่อไป "
        "เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชั่นที่ใหม่กว่าตามนโยบายวงจรชีวิตของเรา "
        "(https://www.example.com/vexon/lifecycle-policy/) โปรดดูคู่มือการย้ายระบบ "
        "(https://support.example.com/vexon/articles/migration/)";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Vexon ไม่รองรับ Windows Server 2012 อีกต่อไป "
        "เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชั่นที่ใหม่กว่าตามนโยบายวงจรชีวิตของเรา "
        "(https://www.example.com/vexon/lifecycle-policy/)";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Vexon ไม่รองรับ Windows Server 2012 R2 อีกต่อไป "
        "เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชั่นที่ใหม่กว่าตามนโยบายวงจรชีวิตของเรา "
        "(https://www.example.com/vexon/lifecycle-policy/) โปรดดูคู่มือการย้ายระบบ "
        "(https://support.example.com/vexon/articles/migration/)";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Vexon ไม่รองรับ Windows Server 2012 R2 อีกต่อไป "
        "เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชั่นที่ใหม่กว่าตามนโยบายวงจรชีวิตของเรา "
        "(https://www.example.com/vexon/lifecycle-policy/)";
    // Not an error in the request: there was no running program to stop. This keeps the case apart
    // from stop_sent.
    messages["stop_already_stopped"] = "โปรแกรมติดตั้ง Vexon ไม่มีการทำงาน";
    // Confirms only that the request was sent. The running program may still be finishing a step,
    // as stop_held describes, so the text must not claim that it has ended.
    messages["stop_sent"] = "ส่งคำขอปิดโปรแกรมติดตั้ง Vexon แล้ว";

    // Further texts
    messages["download_completed"] = "เสร็จสมบูรณ์";
    messages["download_done"] = "เสร็จสิ้นแล้ว";
    messages["download_all_done"] = "ดาวน์โหลดไฟล์ทั้งหมดแล้ว";
    // The stage names follow the course of a run: start, preparing the system, resolving
    // dependencies, downloading packages. They name work in progress except for the first, which
    // reports that the start has taken place.
    messages["progress_stage_init"] = "Vexon Installer เริ่มทำงานแล้ว";
    messages["progress_stage_prep"] = "กำลังเตรียมระบบ";
    messages["progress_stage_resolv"] = "กำลังแก้ไขความขึ้นต่อกันของแพคเกจ";
    messages["progress_stage_download"] = "กำลังดาวน์โหลดแพคเกจ";
    messages["process_apt_get_update"] = "กำลังซิงโครไนซ์ไฟล์ดัชนีแพคเกจ APT ของ Debian...";
    messages["question_continue"] = "คุณต้องการดำเนินการต่อหรือไม่?";
    // This check and the next differ only in "before" and "after" the installation; the one word
    // carries the whole distinction.
    messages["examine_presetup"] = "กำลังตรวจสอบระบบก่อนการติดตั้ง";
    messages["examine_postsetup"] = "กำลังตรวจสอบระบบหลังการติดตั้ง";
    messages["examine_perform"] = "กำลังเปิดตัวตรวจสอบคอมโพเนนท์และผลิตภัณฑ์...";
    // Nothing to update because the installed components are current. The next text covers the
    // other empty result, where no product version is suitable.
    messages["releases_reporter_no_updates"] =
        "ไม่มีการอัพเดต คุณมีคอมโพเนนท์ที่ติดตั้งไว้ในเวอร์ชั่นล่าสุดแล้ว";
    messages["releases_reporter_list_empty"] = "ไม่มีเวอร์ชั่นของผลิตภัณฑ์ที่เหมาะสม";
    // First prompts for input, without a colon or blank at the end; the matching _retry texts are
    // the longer explanations.
    messages["wizard_prompt_action"] = "เลือกการดำเนินการ";
    messages["wizard_prompt_action_or_number"] = "เลือกการดำเนินการหรือตัวเลข";
    messages["wizard_prompt_number"] = "เลือกตัวเลข";
    // These three texts name kinds of source as noun phrases, so they can stand in a list or
    // behind a label such as source_product_source.
    messages["source_from_vexon"] = "เซิร์ฟเวอร์อัพเดตอย่างเป็นทางการของ Vexon";
    messages["source_from_network"] = "ไซต์เครือข่ายอื่น";
    messages["source_from_local"] = "สื่อภายในเครื่อง";
    messages["settings_page_hdr"] = "การตั้งค่าขั้นสูง";
    messages["releases_page_hdr"] = "เลือกผลิตภัณฑ์ที่จะติดตั้งและเวอร์ชั่นของผลิตภัณฑ์";
    messages["insttypes_page_hdr"] = "เลือกประเภทการติดตั้ง";
    messages["components_page_hdr"] = "รายการคอมโพเนนท์หลัก";
    // An unfinished sentence, "to toggle this component you must", meant to be continued by the
    // lists introduced above as components_install_also, components_remove_also and
    // components_unmark_also. components_install_remove_them then asks for consent, so the user
    // sees the side effects before agreeing.
    messages["components_toggle_also"] = "หากต้องการสลับสถานะของคอมโพเนนท์นี้ คุณต้อง";
    messages["components_group_toggle_also"] = "หากต้องการสลับสถานะของคอมโพเนนท์เหล่านี้ คุณต้อง";
    messages["components_install_remove_them"] = "คุณต้องการดำเนินการนี้หรือไม่?";
    messages["components_group_deny_conflict_suggestion"] =
        "ลองสลับสถานะคอมโพเนนท์ทีละรายการแทน";
    messages["options_page_hdr"] = "การระบุพารามิเตอร์ของคอมโพเนนท์";
    messages["packages_page_hdr"] = "การเตรียมระบบของคุณสำหรับการติดตั้งผลิตภัณฑ์";
    // States that no package needs to be installed, which is narrower than saying that nothing
    // will change: packages may still be upgraded or removed.
    messages["packages_no_reqpackages"] = "ไม่มีแพคเกจที่ต้องติดตั้ง";
    messages["install_start"] = "กำลังนำการเปลี่ยนแปลงไปใช้กับระบบ";
    messages["checking_comps_status"] = "กำลังตรวจหาคอมโพเนนท์ของผลิตภัณฑ์ที่ติดตั้งไว้";
    messages["checking_deps"] = "กำลังตรวจสอบว่าความขึ้นต่อกันของแพคเกจได้รับการแก้ไขแล้วหรือไม่";
    messages["installling_pkgs"] = "กำลังติดตั้งแพคเกจ";
    messages["searching_need_pkgs"] = "กำลังค้นหาแพคเกจที่จำเป็น";
    messages["cancel_uninstallation"] = "ยกเลิกการลบ";
    messages["download_ext_catalog_feed"] = "กำลังดาวน์โหลดฟีดของแคตตาล็อกส่วนขยาย...";
    // Speaks about all components together, so it fits only when none of them has an installation
    // setting.
    messages["comps_no_options"] = "ไม่มีคอมโพเนนท์ใดที่มีการตั้งค่าการติดตั้ง";
    // The value identifies the process that holds the lock. The user gets three ways: wait, look
    // at what it is doing, or stop it. The quotes mark where each command begins and ends inside
    // the Thai sentence.
    messages["status_locked_holder"] =
        "กระบวนการ %s ถือการล็อคอยู่ รอจนกว่าจะเสร็จ ('deckwright --query-status' แสดงว่ากำลังทำอะไรอยู่) หรือเรียกใช้ 'deckwright stop' เพื่อหยุดกระบวนการนั้น";
    // A separate text because waiting would not help here: the wizard is idle and keeps the lock
    // until someone finishes or leaves it in the browser, or closes it with the stop command.
    messages["status_locked_holder_web"] =
        "วิซาร์ดเว็บ (กระบวนการ %s) ถือการล็อคอยู่ แต่ขณะนี้ไม่ได้ติดตั้งสิ่งใด ทำให้เสร็จหรือออกจากวิซาร์ดในเบราว์เซอร์ หรือเรียกใช้ 'deckwright stop' เพื่อปิดวิซาร์ด";
    // The fingerprint lets the user compare the certificate shown by the browser with the one in
    // use by this program, which helps when no known authority has signed it. Indent and line
    // break are included, so it can be printed as a line of its own.
    messages["webinterface_certificate_fingerprint"] =
        "  ลายนิ้วมือ SHA-256 ของใบรับรองของเว็บอินเทอร์เฟซ: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "ไม่สามารถติดตั้ง Vexon บน Windows สำหรับคอมพิวเตอร์ส่วนบุคคลได้ โปรดดาวน์โหลดและเรียกใช้ Vexon "
        "Installer บนเซิร์ฟเวอร์จริงหรือเซิร์ฟเวอร์เสมือนที่ใช้ระบบปฏิบัติการ Windows Server ที่รองรับ "
        "คุณสามารถดูรายการระบบปฏิบัติการ Windows Server ที่รองรับได้ในนโยบายวงจรชีวิตของ Vexon "
        "(https://www.example.com/vexon/lifecycle-policy/)";
    messages["releases_add_remove_components"] = "เพิ่ม/ลบคอมโพเนนท์";
    // Offered beside components_add_remove as a choice of its own: it brings the newest update,
    // while the other choice changes the set of components.
    messages["releases_install_latest_update"] = "ติดตั้งอัปเดตล่าสุดที่มีให้ใช้งาน";
    messages["usage_opt_list_sources"] = "แสดงการกำหนดค่าของตัวจัดการแพ็คเกจของระบบ";
    // The old format comes first and the one used in its place second. It is a notice of a
    // substitution, not a failure.
    messages["old_format_api_ext_catalog_feed"] =
        "ฟีดแคตตาล็อกส่วนขยาย %s ใช้รูปแบบเก่า จะใช้รูปแบบใหม่ %s แทน";
    // Subject and body exist in a pair for success and a pair for errors, each with the same
    // single value, the machine concerned. The subjects contain no line break, since a mail
    // subject is one header line.
    messages["email_notification_subject_ok"] = "อัปเดตแผงควบคุมบน %s สำเร็จแล้ว";
    messages["email_notification_subject_err"] = "เกิดข้อผิดพลาดบางอย่างระหว่างการอัปเดตแผงควบคุมบน %s";
    messages["email_notification_body_ok"] =
        "อัปเดตแผงควบคุมบน %s สำเร็จแล้ว คุณสามารถดูไฟล์บันทึกได้ในไฟล์แนบ";
    // Says that some errors occurred, not that the update failed as a whole, and points to the
    // attached log for details. The body therefore relies on the log being attached to the mail.
    messages["email_notification_body_err"] =
        "เกิดข้อผิดพลาดบางอย่างระหว่างการอัปเดตแผงควบคุมบน %s คุณสามารถดูไฟล์บันทึกได้ในไฟล์แนบ";
    messages["downloading_pkgs"] = "กำลังดาวน์โหลดไฟล์แพ็คเกจ";
    // The four labels end with a blank because a value is put behind them. The first two describe
    // an end state, the last two a run still in progress.
    messages["status_label_failed"] = "Deckwright ล้มเหลว: ";
    messages["status_label_finished"] = "Deckwright เสร็จสิ้น ";
    messages["status_label_overall"] = "ความคืบหน้าโดยรวม: ";
    messages["status_label_step"] = "ขั้นตอนปัจจุบัน: ";
}
