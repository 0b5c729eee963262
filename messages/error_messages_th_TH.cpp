/*
 * Fills a caller's message map with Thai texts, storing them under fixed keys by plain assignment.
 * The function has no branches and returns nothing: its whole result is what it leaves in the map
 * it gets by reference. Assigning a key a second time would keep the later text, so a new key must
 * not repeat one used above or below. The %s marks are stored as they stand and carry no index, so
 * their number and order in a text are a contract with the code that supplies the values. Where a
 * text is split into several literals, the compiler joins them with nothing in between.
 */
#include "messages/MessageSets.h"

// Thai error messages: the texts of failures and of rejected setting values.
// Thai words follow each other without blanks; a blank ends a clause, and
// every Latin word, number or placeholder that meets Thai letters has a blank
// on each side. Texts end without a full stop. Option names, utility, source
// file, function and attribute names stay as in English.
void fill_error_messages_th_TH(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "คุณไม่ได้ระบุชื่อคอมโพเนนท์ในคำอธิบายของคอมโพเนนท์";
    // The words in angle brackets are ordinary characters of the text, not a placeholder of the %s
    // kind, so this message takes no value.
    messages["err_no_debpartver"] = "เกิดข้อผิดพลาดภายในใน DebVersion, บรรทัด <line number>";

    // External commands
    messages["err_exec_cmd"] = " คำสั่งแบบเต็มคือ: %s";
    // Pipe, fork() and exec() have separate texts because they fail at different stages. Without a
    // pipe or a fork there is no child process yet, while a failed exec() means that the child
    // exists but could not become the requested program.
    messages["err_exec_pipefail"] = "ไม่สามารถสร้างไปป์สำหรับการสื่อสารภายในระหว่างโปรเซสได้";
    messages["err_exec_forkfail"] = "การดำเนินการคำสั่งภายนอกล้มเหลว: การทำงาน fork() ล้มเหลว";
    messages["err_exec_execfail"] = "การดำเนินการคำสั่งภายนอกล้มเหลว: การทำงาน exec() ล้มเหลว";
    messages["err_exec_signal"] =
        "โปรเซสที่ดำเนินการอยู่ถูกยุติเนื่องจากได้รับสัญญาณที่ไม่ได้รับการจัดการจากระบบ";
    // The quotes around %s belong to the text, so the command goes in bare. With foo filled in,
    // the reader sees 'foo'.
    messages["err_exec_cmd_not_found"] = "การดำเนินการคำสั่งภายนอก '%s' ล้มเหลว: ไม่พบคำสั่ง";
    // The first value is the command and the second its exit status. The status also uses %s, so
    // it has to be supplied as text rather than as an integer.
    messages["err_exec_non_zero"] = "คำสั่งภายนอก '%s' สิ้นสุดการทำงานด้วยสถานะที่ไม่ใช่ศูนย์ %s";
    messages["err_empty_output"] = "ไม่ได้รับข้อมูลจากยูทิลิตี้ %s";

    // Single-instance lock
    messages["err_lock_get"] = "การล็อคไฟล์ <file name> ล้มเหลวเนื่องจากข้อผิดพลาดของระบบ";
    // This reports another running copy, a normal condition, and takes no value. The texts around
    // it report that the lock operation itself went wrong, so they must not be exchanged with it.
    messages["err_lock_locked"] = "Vexon Installer กำลังทำงานอยู่แล้ว";
    // The first %s is the lock file and the second the system's reason. The same pair is used by
    // err_lock_failed, err_unlock_failed and err_lock_test, whereas err_lock_shutdown takes the
    // file alone.
    messages["err_lock_file"] = "การล็อคไฟล์ %s ล้มเหลวเนื่องจากข้อผิดพลาดของระบบ: %s";
    messages["err_lock_shutdown"] = "ไม่สามารถปลดล็อคไฟล์ %s ได้";
    messages["err_bad_semnum"] = "เกิดข้อผิดพลาดระหว่างการพยายามล็อคไฟล์ ข้อผิดพลาดใน Lock, บรรทัด ..";
    messages["err_lock_failed"] = "ไม่สามารถล็อคไฟล์ %s ได้: %s";
    messages["err_unlock_failed"] = "ไม่สามารถปลดล็อคไฟล์ %s ได้: %s";
    messages["err_lock_test"] = "ไม่สามารถตรวจสอบว่าไฟล์ %s ถูกล็อคอยู่หรือไม่: %s";

    // Numbers
    messages["err_non_digit"] = "รูปแบบตัวเลขไม่ถูกต้อง";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "มีข้อผิดพลาดในไฟล์การกำหนดค่าของ Vexon Installer";
    messages["err_basepkg_noread"] = "ข้อผิดพลาดภายใน: คลาส Package ไม่รองรับเมธอด readInfo()";
    messages["err_cache_pkgvers"] = "ไม่มีหมายเลขเวอร์ชั่นในคำอธิบายแพคเกจ";
    // The rule told to the reader is that an entry has a one-character tag and then a colon. An
    // entry such as X:value fits, while XY:value does not, because its second character is Y.
    messages["err_cache_semicolon"] =
        "รายการในคำอธิบายแพคเกจมีรูปแบบไม่ถูกต้อง: อักขระตัวที่สองไม่ใช่เครื่องหมายโคลอน";
    messages["err_cache_shortline"] =
        "คำอธิบายแพคเกจมีรูปแบบไม่ถูกต้อง: \n"
        "บรรทัดหนึ่งสั้นเกินกว่าที่จะเป็นคำอธิบาย";
    messages["err_cache_multitag"] = "มีรายการซ้ำกันในคำอธิบายแพคเกจ";
    messages["err_cache_descend"] = "คำอธิบายแพคเกจมีรูปแบบไม่ถูกต้อง";
    messages["err_cache_unexpend"] = "ไฟล์ไม่สมบูรณ์";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "ไม่สามารถดาวน์โหลดผลรวม MD5 สำหรับไบนารีใหม่ของ Vexon Installer ได้";
    // The value is the version that was downloaded. The text says that this version does not suit
    // the chosen products, which differs from err_unable_to_satisfy_version, where the wanted
    // version was not found on the server at all.
    messages["err_selfupg_avail_ver_too_low"] =
        "เวอร์ชั่น %s ที่ดาวน์โหลดมาไม่เหมาะสำหรับการติดตั้งผลิตภัณฑ์ที่คุณเลือก";
    messages["err_unable_to_satisfy_version"] =
        "ไม่พบเวอร์ชั่นที่ต้องการ '%s' บนเซิร์ฟเวอร์ \n"
        "ปัญหานี้อาจเกิดจากข้อผิดพลาดในการกำหนดค่าที่แหล่งที่มาสำหรับการติดตั้ง";
    // The text ends with a colon and a blank and has no placeholder, so a reason can be shown only
    // by appending it. Trimming the blank would make the reason stick to the colon.
    messages["err_self_upgrade_failed"] = "ไม่สามารถรับเวอร์ชั่นที่ต้องการของ Vexon Installer ได้: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "ไม่สามารถติดตั้งคอมโพเนนท์ที่เลือกได้เนื่องจากปัญหาความขึ้นต่อกันของแพคเกจ";
    messages["err_bad_deps"] =
        "ไม่สามารถติดตั้งคอมโพเนนท์ที่เลือกไว้ได้เนื่องจากมีปัญหาความขึ้นต่อกันของแพคเกจ";
    // The value is the package that has to be removed from the system before the installation can
    // go on, not the package being installed.
    messages["err_deps_badpkg"] = "ไม่สามารถดำเนินการติดตั้งต่อได้จนกว่าจะลบแพคเกจ %s ออกจากระบบ";
    messages["err_deps_resolve_build"] = "ไม่สามารถติดตั้งแพคเกจ \"%s\" ได้";
    // The order matters here: the first value is what is needed and the second is the package that
    // needs it. With libA and appB the text says that the dependency on libA, required by package
    // appB, could not be resolved. Swapping them would still read well but blame the wrong
    // package.
    messages["err_deps_install_build"] =
        "ไม่สามารถแก้ไขความขึ้นต่อกันสำหรับ \"%s\" ที่ต้องใช้ \n"
        " โดยแพคเกจ \"%s\" ได้";
    // Like err_deps_deny_implicit_remove below, this ends with a colon and a blank and holds no
    // placeholder, so the component names are expected after the finished text and not inside it.
    messages["err_deps_conflict"] =
        "คำขอติดตั้งหรือลบคอมโพเนนท์ต่อไปนี้ขัดแย้งกันเอง: ";
    messages["err_deps_deny_implicit_remove"] =
        "หากต้องการลบคอมโพเนนท์บางรายการที่ร้องขอ คุณต้องลบคอมโพเนนท์ต่อไปนี้อย่างชัดแจ้งด้วย: ";

    // Regular expressions
    messages["err_bad_regexp"] = "ไม่สามารถแปลนิพจน์ปกติ '%s' ได้: %s";
    messages["err_bad_match_arg"] =
        "ข้อผิดพลาดภายในของโปรแกรมติดตั้ง: มีการระบุอาร์กิวเมนต์ NULL แทนสตริงข้อความ "
        "(Regexp:match(), บรรทัด 31)";
    messages["err_regexp_nomem"] = "ระบบมีหน่วยความจำไม่พอระหว่างการค้นหาโดยใช้นิพจน์ปกติ";
    // This and err_bad_subexpr2 differ just in the function they name. Both say that the function
    // takes only expressions with subexpressions, while err_badmatch states the reverse case for
    // getMatch and sends the reader to matchSub.
    messages["err_bad_subexpr"] =
        "การเรียกฟังก์ชัน getNumSubexpr ล้มเหลว: ฟังก์ชันนี้รับเฉพาะนิพจน์ปกติที่มีนิพจน์ย่อยเท่านั้น";
    messages["err_bad_subexpr2"] =
        "การเรียกฟังก์ชัน matchSub ล้มเหลว: ฟังก์ชันนี้รับเฉพาะนิพจน์ปกติที่มีนิพจน์ย่อยเท่านั้น";
    messages["err_regexp_nomem2"] = "ระบบมีหน่วยความจำไม่พอขณะเรียกใช้การค้นหาโดยใช้นิพจน์ปกติ";
    messages["err_bad_submatch"] =
        "การเรียกฟังก์ชัน getMatch ล้มเหลว: ฟังก์ชันนี้รับเฉพาะนิพจน์ปกติที่รองรับการจับคู่ย่อยเท่านั้น";
    messages["err_badmatch"] =
        "การเรียกฟังก์ชัน getMatch ล้มเหลว: ฟังก์ชันนี้ไม่รองรับนิพจน์ย่อย "
        "นิพจน์ย่อยต้องใช้ฟังก์ชัน matchSub";

    // Queries of the package database
    messages["err_rpm_read_config"] = "การเริ่มต้นไลบรารี RPM ล้มเหลว";
    // The first line states what could not be done and the second names the utility whose output
    // could not be read. The rpm and msi variants open with the same first line, so a change of
    // wording there should be made in all of them.
    messages["err_deb_info_brief"] =
        "ไม่สามารถเรียกข้อมูลเกี่ยวกับแพคเกจที่ติดตั้งอยู่ในระบบได้: \n"
        "การอ่านผลลัพธ์จากยูทิลิตี้ dpkg-query ล้มเหลว";
    // This one concerns a single named package looked up in the apt repository data, unlike
    // err_deb_info_brief, which is about the packages installed on the system.
    messages["err_deb_info_apt_cache"] = "การเรียกข้อมูลเกี่ยวกับแพคเกจ %s จากที่เก็บข้อมูล apt ล้มเหลว";
    messages["err_rpm_info_brief"] =
        "ไม่สามารถเรียกข้อมูลเกี่ยวกับแพคเกจที่ติดตั้งอยู่ในระบบได้: \n"
        "การอ่านผลลัพธ์จากยูทิลิตี้ rpm ล้มเหลว";
    messages["err_rpm_info_full"] = "ไม่สามารถเรียกข้อมูลโดยละเอียดเกี่ยวกับแพคเกจที่ติดตั้งอยู่ในระบบได้:";
    // Opening the output of rpm and reading it are reported apart: this text is for the opening,
    // err_rpmtrans_read is not related, and err_rpm_info_full_read_done is for the reading. The
    // first lines are the same, so the second line is what tells them apart.
    messages["err_rpm_info_full_read"] =
        "ไม่สามารถเรียกข้อมูลโดยละเอียดเกี่ยวกับแพคเกจที่ติดตั้งอยู่ในระบบได้: \n"
        "การเปิดผลลัพธ์ของยูทิลิตี้ rpm ล้มเหลว";
    messages["err_rpm_info_full_read_done"] =
        "ไม่สามารถเรียกข้อมูลโดยละเอียดเกี่ยวกับแพคเกจที่ติดตั้งอยู่ในระบบได้: \n"
        "การอ่านผลลัพธ์จากยูทิลิตี้ rpm ล้มเหลว";
    messages["err_msi_info_brief"] =
        "ไม่สามารถเรียกข้อมูลเกี่ยวกับแพคเกจที่ติดตั้งอยู่ในระบบได้: \n"
        "การเรียกรายการผลิตภัณฑ์ที่ติดตั้งไว้ล้มเหลว";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "มีข้อผิดพลาดทางไวยากรณ์ในบรรทัด '%s': \n"
        "คุณควรคั่นค่าต่างๆ ด้วยช่องว่าง";
    messages["err_empty_version"] = "ไม่ได้ระบุเวอร์ชั่น ข้อผิดพลาดใน Version";

    // Catalogue files
    messages["err_inf3_parse"] =
        "ข้อผิดพลาดทางไวยากรณ์ในไฟล์ %s: \n"
        "%s";
    // No root element was found here, whereas err_inf3_nonprod means that a root exists but bears
    // the wrong name. Keeping the two apart tells a maintainer of the catalogue whether the file
    // is empty of structure or of another kind.
    messages["err_inf3_root"] = "ไม่พบองค์ประกอบราก XML ในไฟล์ %s";
    messages["err_inf3_nonprod"] =
        "ข้อผิดพลาดทางไวยากรณ์ในไฟล์ %s: \n"
        "ชื่อขององค์ประกอบรากไม่ถูกต้อง";
    messages["err_inf3_noid"] = "ไม่พบแอตทริบิวต์ 'id' ขององค์ประกอบรากในไฟล์ %s";
    messages["err_prod_keypkg"] = "ไม่พบรายการแพคเกจหลักของผลิตภัณฑ์ในไฟล์ %s";
    messages["err_inf3_norel"] = "ไม่มีรายการเวอร์ชั่นรุ่นเริ่มต้นของผลิตภัณฑ์ในไฟล์ %s";
    // In this group of texts the first value is the file and the second the place within it. The
    // attribute name in quotes is the literal XML name, so translating it would leave the reader
    // searching the file for a name that is not there.
    messages["err_inf3_relid"] = "ไม่พบแอตทริบิวต์ 'id' ของรุ่นเริ่มต้นในไฟล์ %s, ที่ %s";
    messages["err_inf3_relname"] = "ไม่พบแอตทริบิวต์ 'name' ของรุ่นเริ่มต้นในไฟล์ %s, ที่ %s";
    messages["err_inf3_relver"] = "ไม่พบแอตทริบิวต์ 'version' ของรุ่นเริ่มต้นในไฟล์ %s, ที่ %s";
    messages["err_inf3_upgalw"] =
        "ไม่พบแอตทริบิวต์ 'upgrade_allowed_from' ของรุ่นเริ่มต้นในไฟล์ %s, ที่ %s";
    messages["err_inf3_vndr"] = "ไม่พบแอตทริบิวต์ 'os_vendor' ของบิลด์ในไฟล์ %s, ที่ %s";
    messages["err_inf3_osname"] = "ไม่พบแอตทริบิวต์ 'os_name' ของบิลด์ในไฟล์ %s, ที่ %s";
    messages["err_inf3_osver"] = "ไม่พบแอตทริบิวต์ 'os_version' ของบิลด์ในไฟล์ %s, ที่ %s";
    messages["err_inf3_osarch"] = "ไม่พบแอตทริบิวต์ 'os_arch' ของบิลด์ในไฟล์ %s ที่ %s";
    messages["err_inf3_bcfg"] = "ไม่พบแอตทริบิวต์ 'config' ของบิลด์ในไฟล์ %s, ที่ %s";
    messages["err_missing_attr"] = "ไม่พบแอตทริบิวต์ %s";
    // This covers a 'config' attribute that is present but empty. A build without the attribute
    // has its own text, err_inf3_bcfg, which also names the file and the place, while this one
    // takes no value.
    messages["err_inf_fname"] = "แอตทริบิวต์ 'config' ของบิลด์ว่างเปล่า";
    // The wording is the same as that of err_inf3_parse: file first, then the parser's detail on
    // its own line. They are separate keys, so changing one text leaves the other as it was.
    messages["err_config_parse"] =
        "ข้อผิดพลาดทางไวยากรณ์ในไฟล์ %s: \n"
        "%s";
    messages["err_binf3_build"] = "ชื่อขององค์ประกอบรากในไฟล์ %s ไม่ถูกต้อง";
    messages["err_binf3_comps"] = "ไม่พบรายการคอมโพเนนท์ของผลิตภัณฑ์ในไฟล์ %s";
    messages["err_binf3_compkey"] = "รายการแพคเกจหลักของคอมโพเนนท์ %s ว่างเปล่า";

    // Components and builds
    messages["err_comp_instalr"] = "ติดตั้งคอมโพเนนท์ %s ไว้แล้ว";
    messages["err_comp_uninstall_not_supported"] = "ไม่สามารถลบคอมโพเนนท์ %s ได้";
    messages["err_comp_notavail"] = "คอมโพเนนท์ %s ไม่พร้อมใช้งาน";
    // This refuses to leave a required component out of the selection, while err_comprem_required
    // refuses to remove one. The second line is the same in both, and the verb in the first line
    // carries the difference.
    messages["err_comp_required"] =
        "ไม่สามารถยกเว้นคอมโพเนนท์ %s ได้: \n"
        "คอมโพเนนท์นี้เป็นคอมโพเนนท์ที่จำเป็น";
    messages["err_comprem_required"] =
        "ไม่สามารถลบคอมโพเนนท์ %s ได้: \n"
        "คอมโพเนนท์นี้เป็นคอมโพเนนท์ที่จำเป็น";
    // The two values are the two configuration files whose package lists disagree, so both are
    // needed to find the mismatch.
    messages["err_misheaders"] =
        "ไฟล์การกำหนดค่า %s และ %s ของ Vexon Installer มีรายการแพคเกจที่ไม่ตรงกัน";
    messages["err_mispkg"] =
        "ไม่พบแพคเกจ %s ในที่เก็บข้อมูลแพคเกจใดๆ ดังนั้นจึงไม่สามารถติดตั้งได้";
    messages["err_incompatible_products"] =
        "ไม่สามารถติดตั้งผลิตภัณฑ์ '%s' และ '%s' บนเซิร์ฟเวอร์เดียวกันได้";

    // Downloads and package sources
    messages["err_curl_init"] = "การเริ่มต้นไลบรารี 'curl' ล้มเหลว";
    messages["err_curl_setup"] = "การตั้งค่าไลบรารี 'curl' ล้มเหลว";
    messages["err_pkg_dwnld"] = "การดาวน์โหลดไฟล์ %s ล้มเหลว: %s";
    messages["err_misfile"] = "ไม่พบไฟล์ %s";
    // The values come in the order file, expected sum, actual sum. The first literal ends with a
    // comma and a blank because the next one follows at once; without that blank the expected sum
    // and the label of the actual sum would run together.
    messages["err_mk5check"] =
        "ผลรวมตรวจสอบ MD5 ของไฟล์ %s ไม่ตรงกับค่าที่ระบุไว้ในไฟล์การกำหนดค่า ค่าที่คาดไว้: %s, "
        "ค่าจริง: %s";
    messages["err_no_apt"] = "ไม่พบยูทิลิตี้ 'apt' ในระบบ";

    // Installation
    messages["err_downgrade"] =
        "ระบบของคุณติดตั้งแพคเกจ %s เวอร์ชั่นที่ใหม่กว่าไว้แล้ว การติดตั้งจะไม่ดำเนินการต่อ";
    messages["err_unkn_pkgtype"] = "ข้อผิดพลาดภายในใน Installer, บรรทัด 251: ประเภทแพคเกจที่ไม่รู้จัก";
    messages["err_rpmtrans_pipe"] =
        "ไม่สามารถดำเนินการทรานแซคชัน RPM ได้ \n"
        "การสร้างไปป์ล้มเหลว: %s";
    messages["err_rpmtrans_fork"] =
        "ไม่สามารถดำเนินการทรานแซคชัน RPM ได้ \n"
        "การดำเนินการ fork ล้มเหลว: %s";
    // The detail stands on a line of its own here, while the pipe and fork texts above put it
    // right after the colon. The three share their first line, so the step named in the second
    // line identifies the failed call.
    messages["err_rpmtrans_noblock"] =
        "ไม่สามารถดำเนินการทรานแซคชัน RPM ได้ \n"
        "การสลับไปป์ไปยังโหมดไม่บล็อกล้มเหลว: \n"
        "%s";
    messages["err_rpmtrans_read"] =
        "เกิดข้อผิดพลาดระหว่างการดำเนินการทรานแซคชัน RPM: \n"
        "การอ่านจากไปป์ล้มเหลว";
    messages["err_rpmtrans_sig"] =
        "เกิดข้อผิดพลาดระหว่างการดำเนินการทรานแซคชัน RPM: \n"
        "ได้รับสัญญาณที่ไม่ได้รับการจัดการจากระบบ";
    messages["err_undef_wmode"] = "ข้อผิดพลาดภายในใน main, บรรทัด 348: โหมดการทำงานที่ไม่รู้จัก";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "เปิดการทำงานของโปรแกรมติดตั้ง Vexon โดยใช้ตัวเลือก --show-releases หรือคำสั่ง 'list' "
        "เพื่อดูรายการผลิตภัณฑ์และรุ่นเริ่มต้นล่าสุดที่สามารถติดตั้งได้ ใช้ตัวเลือก --show-all-releases "
        "หรือคำสั่ง 'list-all' เพื่อดูรายการผลิตภัณฑ์ทั้งหมดและรุ่นเริ่มต้นของผลิตภัณฑ์จากแหล่งที่มาสำหรับการติดตั้ง";
    messages["err_no_product_id"] = "ไม่มีผลิตภัณฑ์ที่มี ID '%s' ที่แหล่งที่มาสำหรับการติดตั้ง";
    // The release comes first and the product second. Other texts with a product, such as
    // err_comps_not_found_in_prod, put the product first, so the order cannot be carried over from
    // one message to another.
    messages["err_no_release_id"] =
        "ไม่มีรุ่นเริ่มต้นที่มี ID '%s' ของผลิตภัณฑ์ '%s' ที่แหล่งที่มาสำหรับการติดตั้ง";
    messages["err_rel_nocurrent"] =
        "เวอร์ชั่นที่ติดตั้งอยู่ในปัจจุบันของผลิตภัณฑ์ที่มี ID '%s' ไม่มีให้ใช้งานจากแหล่งที่มาสำหรับการติดตั้งอีกต่อไป \n"
        "โปรดอัพเกรดเป็นเวอร์ชั่นถัดไปของผลิตภัณฑ์ที่มีให้ใช้งานเพื่อรับการอัพเดตซอฟต์แวร์";
    messages["err_prod_nocurrent"] = "ยังไม่ได้ติดตั้งผลิตภัณฑ์ '%s'";
    // Two conditions are stated together: the source lacks the installed release, and it also has
    // no release that could update it. If an update existed, err_rel_nocurrent would be the
    // fitting text, since it advises upgrading to the next version.
    messages["err_installed_release_not_offered"] =
        "มีการติดตั้งรุ่น %s ของผลิตภัณฑ์ '%s' อยู่ แต่แหล่งการติดตั้งนี้ไม่มีรุ่นดังกล่าว "
        "และไม่มีรุ่นที่สามารถอัปเดตรุ่นนั้นได้";

    // Runs and options
    messages["err_no_command"] =
        "ไม่ได้ระบุตัวเลือกคำสั่ง \n"
        "หากต้องการดูรายการตัวเลือกคำสั่ง ให้เปิดการทำงานของโปรแกรมติดตั้ง Vexon โดยใช้ตัวเลือก "
        "--help-options";
    messages["err_stopped_by_user"] = "การติดตั้งถูกหยุดตามคำขอของผู้ใช้ ";
    messages["err_no_space2"] =
        "ไม่สามารถดาวน์โหลดไฟล์ได้ อาจเป็นเพราะพื้นที่ว่างบนดิสก์ไม่เพียงพอ\n";
    messages["err_rcfile_open"] = "ไม่สามารถอ่านไฟล์การกำหนดค่า %s ของโปรแกรมติดตั้งได้";
    messages["err_unkn_option"] =
        "มีการระบุตัวเลือกที่ไม่รู้จัก เปิดการทำงานของโปรแกรมติดตั้ง Vexon โดยใช้ตัวเลือก --help-options "
        "เพื่อดูตัวเลือกที่ใช้ได้ในอินเตอร์เฟซแบบตัวเลือกที่คุณใช้อยู่";
    // The text ends with a colon and a blank after saying that arguments were found behind the
    // last option. The arguments themselves have no placeholder and can appear only after it.
    messages["err_unkn_arg"] =
        "ข้อผิดพลาดในการแยกวิเคราะห์บรรทัดคำสั่ง: ต้องไม่มีอาร์กิวเมนต์ใดๆ หลังตัวเลือก \n"
        "พบอาร์กิวเมนต์ต่อไปนี้หลังตัวเลือกสุดท้าย: ";
    // The two %s stand without dashes in the text, so the option names must be supplied with
    // theirs. This is the opposite of err_opt_conflict, where the dashes are part of the text.
    messages["err_cmd_override"] =
        "มีการระบุตัวเลือกร่วมกันอย่างไม่ถูกต้อง ไม่สามารถใช้ตัวเลือก %s และ %s ร่วมกันได้ \n"
        "ดูรายละเอียดในหน้าความช่วยเหลือของโปรแกรมติดตั้ง (เปิดการทำงานของโปรแกรมติดตั้ง Vexon "
        "โดยใช้ตัวเลือก --help-options)";
    // The rejected value comes first and the parameter second. For a parameter P set to maybe, the
    // values are maybe and then P. In err_param_invalid the order is the reverse, so the two
    // cannot share one argument list.
    messages["err_bool_val"] =
        "มีการระบุค่า '%s' ที่ไม่ถูกต้องสำหรับพารามิเตอร์ '%s' \n"
        "คุณสามารถใช้ได้เฉพาะค่า 'yes' หรือ 'no' กับพารามิเตอร์นี้";
    messages["err_rc_syntax"] = "ข้อผิดพลาดทางไวยากรณ์ในไฟล์การกำหนดค่าของ Vexon Installer:";
    messages["err_rc_param"] = "คำเตือน: พารามิเตอร์ที่ไม่รู้จักในไฟล์การกำหนดค่าของ Vexon Installer: ";
    messages["err_rc_ignored"] =
        "คำเตือน: ละเว้นพารามิเตอร์ที่เลิกใช้แล้วในไฟล์การกำหนดค่าของ Vexon Installer: ";
    // The value is the offending line itself, quoted. Neither this text nor err_rc_eqsign and
    // err_rc_value name the configuration file; that is done by err_rc_syntax, which ends at a
    // colon.
    messages["err_rc_line"] =
        "'%s' \n"
        "ทุกบรรทัดควรอยู่ในรูปแบบ 'parameter_name=parameter_value'";
    messages["err_rc_eqsign"] =
        "'%s' ไม่มีเครื่องหมายเท่ากับ (=) ทุกบรรทัดควรอยู่ในรูปแบบ \n"
        "'parameter_name=parameter_value'";
    messages["err_rc_value"] =
        "'%s' - ไม่มีค่าพารามิเตอร์ \n"
        "ทุกบรรทัดควรอยู่ในรูปแบบ 'parameter_name=parameter_value'";
    messages["err_src_xmlblist"] =
        "ไม่สามารถใช้ตัวเลือก --enable-xml-output และ --show-os-list พร้อมกันได้";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "ไม่สามารถคำนวณผลรวมตรวจสอบ MD5 สำหรับไฟล์ %s ได้";
    // The next texts follow a package through an RPM installation: opening its file, reading its
    // header, adding it to the transaction, and checking the dependencies of the whole
    // transaction. The last one names no package because it concerns the set and not a single
    // file.
    messages["err_pkgopen"] = "ไม่สามารถติดตั้งแพคเกจ %s ได้เนื่องจากการเปิดไฟล์แพคเกจล้มเหลว";
    messages["err_pkgread_rpmts"] = "ไม่สามารถติดตั้งแพคเกจ %s ได้เนื่องจากการอ่านส่วนหัวของแพคเกจล้มเหลว";
    messages["err_pkg_instadd"] =
        "ไม่สามารถติดตั้งแพคเกจ %s ได้เนื่องจากการเพิ่มแพคเกจลงในทรานแซคชัน RPM ล้มเหลว";
    messages["err_rpmtrans_check"] =
        "การติดตั้งแพคเกจล้มเหลว: \n"
        "Vexon Installer ไม่สามารถแก้ไขความขึ้นต่อกันของแพคเกจได้";
    messages["err_pkgread"] = "การอ่านไฟล์แพคเกจ %s ล้มเหลว";
    messages["err_syscache_open"] = "การเปิดไฟล์ %s ล้มเหลว";
    messages["err_syscache_read"] = "การอ่านคำอธิบายของแพคเกจจากไฟล์ %s ล้มเหลว";
    messages["err_no_cm"] = "ข้อผิดพลาดภายในใน SourceSysStd, บรรทัด 36: ไม่มีออบเจ็กต์ ComponentManager";

    // Console
    messages["err_user_lost"] = "คุณเพิ่งสิ้นสุดเซสชันของคุณด้วยการกด Ctrl + D";

    // Files and directories
    messages["err_mkdir"] = "การสร้างไดเรกทอรี่ %s ล้มเหลว: %s";
    messages["err_empty_comp"] = "ไม่มีแพคเกจในคอมโพเนนท์ %s";
    messages["err_rmfile2"] = "ไม่สามารถลบไฟล์ %s ได้: %s";
    // The three copy texts separate a missing source, a directory found where a file was expected,
    // and a target that already exists. In err_copy2 the second value is that directory, but in
    // err_copy3 it is the destination.
    messages["err_copy1"] = "ไม่สามารถคัดลอกไฟล์ %s ได้เนื่องจากไม่มีไฟล์ดังกล่าว";
    messages["err_copy2"] = "ไม่สามารถคัดลอกไฟล์ %s ได้เนื่องจากมีไดเรกทอรี่ %s แต่ไม่ใช่ไฟล์";
    messages["err_copy3"] = "ไม่สามารถคัดลอกไฟล์ %s ไปยัง %s ได้เนื่องจากมีไฟล์ชื่อนี้อยู่แล้ว";
    messages["err_opendir"] = "การเปิดไดเรกทอรี่ %s ล้มเหลว: %s";
    // In the read and write texts the digit 1 marks a failure to open the file and 2 a failure of
    // the transfer after it was opened. All four take the file first and the system's reason
    // second.
    messages["err_fileread1"] = "การเปิดไฟล์ %s ล้มเหลว: %s";
    messages["err_filewrite1"] = "การเปิดไฟล์ %s เพื่อเขียนล้มเหลว: %s";
    messages["err_fileread2"] = "การอ่านไฟล์ %s ล้มเหลว: %s";
    messages["err_filewrite2"] = "การเขียนลงในไฟล์ %s ล้มเหลว: %s";

    // Package managers and configurators
    messages["err_deb_initobj"] = "ข้อผิดพลาดภายใน: ประเภทตัวกำหนดค่าระบบที่ไม่เข้ากัน";
    messages["err_yum_no_repos"] = "ไม่มีที่เก็บข้อมูล Yum ที่เปิดใช้งาน ไม่สามารถติดตั้งได้";
    messages["err_installation_stopped_apt_error"] = "ยูทิลิตี้ 'apt' ติดตั้งแพคเกจที่จำเป็นล้มเหลว";
    messages["err_noquote_closed"] = "ไม่พบเครื่องหมายอัญประกาศปิด";
    messages["err_sysconf_init"] = "ข้อผิดพลาดภายใน: ลำดับการเรียกฟังก์ชันไม่ถูกต้อง";
    messages["err_download_mkdir"] = "ไม่สามารถสร้างไดเรกทอรี่ %s ได้";
    // Here the check for another running copy could not be carried out, so nothing is known about
    // one. When a copy was found, err_lock_locked is the text that says so.
    messages["err_chk_exclusive"] = "การตรวจสอบว่า Vexon Installer กำลังทำงานอยู่แล้วหรือไม่ล้มเหลว";
    messages["err_component_not_resolved"] =
        "เกิดข้อผิดพลาดภายในใน Vexon Installer, Component, บรรทัด 47";

    // Web wizard and settings
    messages["err_file_create"] = "ไม่สามารถสร้างไฟล์ %s ได้";
    // The lines are broken by hand with a blank before the line break, and the text ends with its
    // own line break, so nothing needs to be added after it. The program name, the options and the
    // sample certificate path form commands to be copied, so each option and path has to stay
    // whole on its line.
    messages["err_ssl_strong_recomended"] =
        "คำเตือน: เราขอแนะนำให้คุณเชื่อมต่อกับตัวช่วยการติดตั้งบนเว็บ \n"
        "ผ่านการเชื่อมต่อที่ปลอดภัย เพื่อป้องกันไม่ให้บุคคลที่สามดักจับรหัสผ่าน \n"
        "ผู้ดูแลระบบของคุณ โดยให้ใช้คำสั่ง installer_file_name --web-interface --ssl-cert \n"
        "/root/my_server_cert.pem ซึ่ง /root/my_server_cert.pem คือเส้นทาง \n"
        "ไปยังไฟล์ใบรับรอง SSL ที่คุณจะใช้เพื่อรักษาความปลอดภัยของการเชื่อมต่อ \n"
        "กับ Vexon ใบรับรองนี้ควรเป็นใบรับรอง SSL ที่ถูกต้องซึ่งซื้อจาก \n"
        "ผู้ออกใบรับรอง หรือใบรับรอง SSL ที่ลงนามด้วยตนเอง \n"
        "หากคุณเข้าใจความเสี่ยงด้านความปลอดภัยและไม่ต้องการใช้การเชื่อมต่อ \n"
        "ที่ปลอดภัย ให้ใช้คำสั่ง installer_file_name --web-interface --without-ssl\n";
    // The setting comes first and its rejected value second. The param_ texts below give a reason
    // but name neither the setting nor the value, so on their own they do not tell the reader what
    // to correct.
    messages["err_param_invalid"] =
        "ไม่สามารถใช้การตั้งค่า '%s' ได้เนื่องจากค่าไม่ถูกต้อง ('%s')";
    messages["param_path_not_valid"] = "เส้นทางที่ระบุไม่ถูกต้อง";
    messages["param_path_not_full"] = "เส้นทางที่ระบุไม่ใช่เส้นทางแบบเต็ม โปรดระบุเส้นทางแบบเต็ม";
    messages["param_path_not_directory"] = "เส้นทางที่ระบุไม่ใช่ไดเรกทอรี่";
    messages["param_path_contains_invalid_characters"] =
        "เส้นทางที่ระบุมีอักขระที่ไม่รองรับ รองรับเฉพาะอักขระตัวอักษรละตินเท่านั้น";
    messages["param_path_not_exists"] = "ไม่มีเส้นทางที่ระบุอยู่";
    // The limit is supplied as text through %s, and the words make it inclusive: with 8 filled in,
    // a password of 8 characters meets the stated rule and one of 7 does not. err_password limits
    // at the upper end are worded the same way in the next text.
    messages["param_password_too_short"] =
        "รหัสผ่านที่ระบุสั้นเกินไป รหัสผ่านควรมีความยาวอย่างน้อย %s อักขระ";
    messages["param_password_too_long"] =
        "รหัสผ่านที่ระบุยาวเกินไป รหัสผ่านไม่ควรยาวเกินกว่า %s อักขระ";
    messages["param_password_contains_invalid_characters"] = "รหัสผ่านที่ระบุมีสัญลักษณ์ที่ไม่รองรับ";
    messages["param_password_validation_failed"] =
        "ไม่สามารถตรวจสอบความถูกต้องของรหัสผ่านที่ระบุได้ด้วยเหตุผลที่ไม่ทราบ";
    messages["param_value_not_in_list"] = "ค่าต้องเป็นหนึ่งในค่าต่อไปนี้: %s";
    messages["param_value_not_integer"] = "ค่าต้องเป็นจำนวนเต็ม";
    messages["param_value_not_number"] = "ค่าต้องเป็นตัวเลข";
    // The bound itself is allowed by this wording, and likewise in param_value_too_large. With 10
    // filled in here, 10 is acceptable and 9 is not, so a check that excludes the bound would not
    // agree with the text.
    messages["param_value_too_small"] = "ค่าต้องไม่น้อยกว่า %s";
    messages["param_value_too_large"] = "ค่าต้องไม่มากกว่า %s";
    messages["param_value_too_short"] = "ค่าต้องมีความยาวอย่างน้อย %s อักขระ";
    messages["param_value_too_long"] = "ค่าต้องมีความยาวไม่เกิน %s อักขระ";
    messages["param_value_no_match"] = "ค่าไม่ตรงกับรูปแบบ %s";
    // The value is a sample of a well-formed entry and not the entry that was rejected. The same
    // holds for the e-mail and domain texts, while the host name text takes two samples, a host
    // name first and an IPv4 address second.
    messages["param_value_not_url"] = "ค่าต้องเป็น URL เช่น %s";
    messages["param_value_not_email"] = "ค่าต้องเป็นที่อยู่อีเมล เช่น %s";
    messages["param_value_not_domain"] =
        "ค่าต้องเป็นชื่อโดเมนที่มีอย่างน้อยสองส่วนคั่นด้วยจุด แต่ละส่วนประกอบด้วยตัวอักษรละติน ตัวเลข และยัติภังค์ เช่น %s";
    messages["param_value_not_hostname"] = "ค่าต้องเป็นชื่อโฮสต์หรือที่อยู่ IPv4 เช่น %s หรือ %s";
    // The blame lies with the declaration of the setting in the product catalogue and not with
    // what the user typed, so this text asks for no other value.
    messages["param_value_check_failed"] =
        "ไม่สามารถตรวจสอบค่าได้ เนื่องจากการตั้งค่าถูกประกาศไว้อย่างไม่ถูกต้องในแค็ตตาล็อกผลิตภัณฑ์";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "เกิดข้อผิดพลาดระหว่างการดำเนินการ PREP ของการติดตั้ง (ดูรายละเอียดในไฟล์บันทึกข้อมูล) "
        "การติดตั้งถูกย้อนกลับแล้ว";
    messages["err_post_actions_failed"] =
        "เกิดข้อผิดพลาดระหว่างการดำเนินการ POST ของการติดตั้ง (ดูรายละเอียดในไฟล์บันทึกข้อมูล)";
    messages["err_examine_launch_failed"] = "การเปิดสคริปต์ตรวจสอบ '%s' ล้มเหลว";
    // The text opens with a line break, which sets the advice on a new line below whatever was
    // printed before it.
    messages["err_examine_stopped"] =
        " \n"
        "แก้ไขปัญหาทั้งหมดที่พบ แล้วเปิดการทำงานของ Vexon Installer อีกครั้ง";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "ไม่อนุญาตให้ใช้ --installation-type Custom ในโหมดไม่โต้ตอบ เพื่อดำเนินการติดตั้งแบบกำหนดเอง "
        "ให้ใช้ --install-component option";
    messages["err_not_root"] = "Vexon Installer ควรดำเนินการร่วมกับสิทธิ์การใช้งานระดับราก";
    // A positive integer is asked for, so by this wording 0 is refused as well as negative numbers
    // and fractions.
    messages["err_retry_arg"] = "อาร์กิวเมนต์สำหรับตัวเลือก %s ไม่ถูกต้อง: ต้องเป็นจำนวนเต็มบวก";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "การแยกวิเคราะห์ฟีดของแคตตาล็อกส่วนขยายล้มเหลว: %s";
    messages["err_ext_catalog_feed_parse_item"] =
        "การแยกวิเคราะห์รายการในฟีดของแคตตาล็อกส่วนขยายล้มเหลว: %s";
    messages["err_ext_catalog_collect_packages"] = "การรวบรวมแพคเกจของแคตตาล็อกส่วนขยายล้มเหลว: %s";
    // The values are the extension, its package and the detail, which gets its own line because it
    // may be long. The text for removal keeps the same order.
    messages["err_ext_package_install"] =
        "การติดตั้งส่วนขยาย '%s' (แพคเกจ: %s) ล้มเหลว: \n"
        "%s";
    messages["err_ext_package_remove"] =
        "การถอนการติดตั้งส่วนขยาย '%s' (แพคเกจ: %s) ล้มเหลว: \n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "ไม่พบคอมโพเนนต์ของผลิตภัณฑ์ต่อไปนี้: %s. ";
    messages["err_comps_not_found_in_prod"] = "ไม่พบคอมโพเนนต์ต่อไปนี้ในผลิตภัณฑ์ '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "ใช้คำสั่ง 'list' เพื่อตรวจสอบชื่อของคอมโพเนนต์ที่สามารถใช้ได้";
    // Four values are needed: the requested component, its group, the installed choice, and the
    // component to remove first. With B requested in group G while A is installed, the values are
    // B, G, A, A. The installed choice therefore has to be given twice.
    messages["err_comp_switch_not_allowed"] =
        "ไม่สามารถติดตั้งคอมโพเนนท์ %s ได้: คอมโพเนนท์นี้เป็นตัวเลือกหนึ่งในกลุ่ม %s และไม่สามารถเปลี่ยนจากตัวเลือกที่ติดตั้งไว้ %s มาเป็นคอมโพเนนท์นี้ได้ กรุณาลบ %s ก่อน";
    messages["err_cmd_upgrade_no_smth"] =
        "คำสั่ง 'upgrade' จำเป็นต้องใช้รุ่นปรับปรุงเพื่อการระบุข้อมูลที่ชัดเจน ";
    messages["err_cmd_upgrade_no_product"] =
        "เริ่มต้นด้วยการเพิ่ม ID ของผลิตภัณฑ์ที่คุณต้องการอัพเกรดไปลงในบรรทัดคำสั่ง "
        "โดยดูจากตารางด้านบนหรือจากผลลัพธ์ของคำสั่ง 'list'";
    // A release can be pinned in two ways, by product ID together with version or by release ID
    // alone, and the text has to offer both. err_opt_list_requires_exact_release describes the
    // same choice.
    messages["err_cmd_upgrade_no_release"] =
        "ตรวจสอบให้แน่ใจว่าบรรทัดคำสั่งมีทั้ง ID ผลิตภัณฑ์และเวอร์ชั่นของรุ่นเริ่มต้น หรือมี ID เริ่มต้น "
        "ดูค่าที่เป็นไปได้จากตารางด้านบนหรือจากผลลัพธ์ของคำสั่ง 'list'";
    // The two dashes are part of the text, so the option names go in without them. Passing
    // components shows '--components', while passing --components would show '----components'. The
    // same applies to err_opt_requires, where the first option is the one given and the second the
    // one it needs.
    messages["err_opt_conflict"] = "ไม่สามารถกำหนดตัวเลือก '--%s' และ '--%s' ร่วมกันได้";
    messages["err_opt_requires"] = "ตัวเลือก '--%s' จำเป็นต้องระบุตัวเลือก '--%s' ด้วย";
    messages["err_opt_list_requires_exact_release"] =
        "ตัวเลือก --presets, --components และ --options จำเป็นต้องระบุรุ่นเริ่มต้นที่แน่นอน "
        "โดยระบุเป็น ID เริ่มต้น หรือ ID ผลิตภัณฑ์และเวอร์ชั่น";
    messages["err_opt_version_requires_prod_id"] =
        "ต้องระบุ ID ผลิตภัณฑ์พร้อมกับเวอร์ชั่น '%s' เพื่อระบุรุ่นเริ่มต้น";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "ไม่พบรุ่นเริ่มต้นที่มีเวอร์ชั่น '%s' ในผลิตภัณฑ์ '%s'";
    messages["err_opt_no_rel_id"] = "ไม่พบรุ่นเริ่มต้นที่มี ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "อนุญาตให้ใช้เฉพาะโปรแกรมเลือก ID ผลิตภัณฑ์สำหรับคำสั่ง '%s' เท่านั้น";
    messages["err_opt_no_installed_prods"] =
        "ยังไม่มีผลิตภัณฑ์ที่ติดตั้งไว้ ใช้คำสั่ง 'install' เพื่อติดตั้งผลิตภัณฑ์ก่อน";
    // The first value is the product ID that --panel-only demands and the second the one that was
    // given.
    messages["err_opt_panel_only_requires_vexon"] =
        "ตัวเลือก --panel-only จำเป็นต้องใช้โปรแกรมเลือก ID ผลิตภัณฑ์เป็น '%s' ที่ระบุไว้: '%s'";
    messages["err_opt_need_prod_id"] =
        "ระบุผลิตภัณฑ์ที่จะเปลี่ยนแปลงโดยเพิ่มโปรแกรมเลือก ID ผลิตภัณฑ์ลงในบรรทัดคำสั่ง "
        "ผลิตภัณฑ์ต่อไปนี้ติดตั้งอยู่ในขณะนี้: %s";
    messages["err_opt_unknown_command"] =
        "คำสั่งที่ไม่รู้จัก: %s ใช้คำสั่ง 'help' โดยไม่มีอาร์กิวเมนต์เพื่อดูรายการคำสั่งที่สามารถใช้ได้";
    // The placeholder sits inside a quoted command line, so the value must be the bare command
    // name. With install the reader can copy 'help install -v' as it stands.
    messages["err_opt_parse_add"] =
        "เปิดการทำงานของโปรแกรมติดตั้ง Vexon โดยใช้ตัวเลือก 'help %s -v' "
        "เพื่อดูรายละเอียดเกี่ยวกับตัวเลือกที่สามารถใช้กับคำสั่งนี้ได้";
    messages["err_opt_selector_no_match"] =
        "โปรแกรมเลือก '%s' ไม่ตรงกับ ID ผลิตภัณฑ์, ID เริ่มต้น, ระดับชั้นของรุ่นเริ่มต้น "
        "หรือเวอร์ชั่นของรุ่นเริ่มต้นใดๆ ";
    // The trailing blank separates this sentence from one that may follow, such as the hint in
    // err_opt_selector_use_list, which is a complete sentence of its own.
    messages["err_opt_selector_ambigous"] = "โปรแกรมเลือก '%s' กำกวม ";
    messages["err_opt_selector_use_list"] =
        "ใช้คำสั่ง 'list' หรือ 'list-all' เพื่อแสดงรายการสิ่งที่รู้จัก";
    messages["err_opt_selector_multiple_prod_ids"] = "ไม่สามารถเลือกหลายผลิตภัณฑ์พร้อมกันได้: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] = "ไม่สามารถเลือก ID เริ่มต้นหลายรายการพร้อมกันได้: %s. ";
    messages["err_opt_selector_multiple_versions"] = "ไม่สามารถเลือกหลายเวอร์ชั่นพร้อมกันได้: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "ไม่สามารถเลือก ID เริ่มต้น '%s' และเวอร์ชั่น '%s' พร้อมกันได้ ";
    messages["err_opt_selector_only_one"] = "โปรดระบุเพียงรายการเดียวในบรรทัดคำสั่ง";
    messages["err_opt_show_options_wo_components"] =
        "ตัวเลือก --show-options ใช้ได้กับ --show-components เท่านั้น";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "ตัวเลือก --interactive-uninstall ใช้ได้กับ --remove-everything เท่านั้น";
    // The version comes before the product. The two commands serve different aims: 'update' brings
    // the installed version up to date, and 'add' installs more components into it.
    messages["err_prod_ver_already_installed"] =
        "ติดตั้งเวอร์ชั่น %s ของผลิตภัณฑ์ '%s' ไว้แล้ว ใช้คำสั่ง 'update' เพื่ออัพเดต "
        "หรือคำสั่ง 'add' เพื่อติดตั้งคอมโพเนนท์เพิ่มเติม";

    // Further texts
    messages["err_unkn_comp_status"] = "มีการกำหนดรหัสที่ไม่รู้จักให้กับคอมโพเนนท์ของผลิตภัณฑ์";
    messages["err_binf3_nocomps2"] = "รายการคอมโพเนนท์ของผลิตภัณฑ์ว่างเปล่า";
    messages["err_no_inst_types"] = "สามารถเลือกประเภทการติดตั้งได้เฉพาะผลิตภัณฑ์ที่ยังไม่ได้ติดตั้งเท่านั้น";
    messages["err_build_incomp"] = "เวอร์ชั่นบิลด์ที่คุณพยายามติดตั้งไม่เหมาะกับระบบปฏิบัติการของคุณ";
    messages["err_srcs_empty"] =
        "ไม่สามารถเรียกแพคเกจได้เนื่องจากคุณไม่ได้ระบุว่าจะดาวน์โหลดแพคเกจจากที่ใด";
    messages["err_aptget_update_exec"] = "การอัพเดต apt cache ล้มเหลว";
    messages["err_debinstall"] = "เกิดข้อผิดพลาดขณะพยายามติดตั้งแพคเกจ";
    messages["err_deb_inst_exec"] = "การดำเนินการคำสั่งติดตั้งแพคเกจล้มเหลว";
    // The list of packages stands in the middle of the text, and the blank after %s is what
    // separates its last name from the next clause. The advice to repeat the same command makes
    // sense only once the cause is removed, so the order of these clauses matters.
    messages["err_packages_unfinished"] =
        "แพ็กเกจเหล่านี้ติดตั้งไม่สมบูรณ์: %s ข้อความของตัวจัดการแพ็กเกจอยู่ในบันทึก "
        "เมื่อแก้ไขสาเหตุแล้ว ให้เรียกใช้คำสั่งเดิมอีกครั้งเพื่อติดตั้งให้เสร็จสมบูรณ์";
    messages["err_packages_off_target"] =
        "ฐานข้อมูลแพ็กเกจไม่แสดงว่างานเสร็จสิ้น: %s";
    // The first value is the place where the failure flag and the job log could not be written,
    // the second the reason. The advice to free space there refers back to the first value.
    messages["err_cut_job_files_unwritable"] =
        "ไม่สามารถเขียนแฟล็กความล้มเหลวและบันทึกงานใน %s: %s ได้ โปรดเพิ่มพื้นที่ว่างที่นั่น แล้วเรียกใช้คำสั่งอีกครั้ง";
    messages["err_mirror_stopped_answering"] =
        "มิเรอร์ %s หยุดตอบสนองระหว่างการดาวน์โหลดแพ็คเกจ ตรวจสอบให้แน่ใจว่ามิเรอร์ตอบสนองอีกครั้ง แล้วเรียกใช้การติดตั้งอีกครั้ง";
    // The first value identifies the apt lock and the second the process that holds it. Giving
    // them in the wrong order would send the user to wait for or stop the wrong process.
    messages["err_apt_lock_held"] =
        "โปรแกรมอื่นถือล็อกของ apt %s อยู่: โปรเซส %s รอจนกว่าจะสิ้นสุด "
        "หรือหยุดการทำงานของโปรเซสนั้น แล้วเรียกใช้คำสั่งอีกครั้ง";
    // Preparing the RPM install command and running it have separate texts, so the reader can tell
    // whether the command was started at all.
    messages["err_inst_rpms_cmd"] = "การเตรียมคำสั่งติดตั้งแพคเกจ RPM ล้มเหลว";
    messages["err_inst_rpms_cmd_exec"] = "การดำเนินการคำสั่งติดตั้งแพคเกจ RPM ล้มเหลว";
    messages["err_rpmtrans_failed"] = "ทรานแซคชัน RPM ล้มเหลว";
    messages["err_prep_group"] =
        "ไม่สามารถติดตั้งแพคเกจที่ร้องขอได้เนื่องจากมีปัญหาความขึ้นต่อกันของแพคเกจ";
    messages["err_rel_notsupp"] = "เวอร์ชั่นของรุ่นเริ่มต้นที่คุณเลือกไม่มีให้ใช้งานสำหรับระบบปฏิบัติการของคุณ";
    messages["err_rpmdb_open"] = "การเปิดฐานข้อมูล RPM ล้มเหลว";
    messages["err_rpmtrans_err"] = "เกิดข้อผิดพลาดระหว่างทรานแซคชัน RPM";
    messages["err_show_pkglist"] = "ไม่สามารถแสดงรายการแพคเกจได้";
    messages["err_yum_not_found"] = "ไม่ได้ติดตั้งยูทิลิตี้ Yum ในระบบของคุณ";
    messages["err_pkginst_yum"] = "ยูทิลิตี้ Yum ติดตั้งแพคเกจที่จำเป็นล้มเหลว";
    messages["err_installation_stopped"] = "การติดตั้งจะไม่ดำเนินการต่อ";
    messages["err_prodpkg_read"] = "การอ่านข้อมูลเกี่ยวกับแพคเกจของผลิตภัณฑ์ล้มเหลว";
    messages["err_passwds_missmatch"] = "รหัสผ่านที่ระบุไม่ตรงกัน";
    // The first list names the installed components that would be removed along with the requested
    // ones. The second follows the advice about '--components', so its value should be in the form
    // that this option accepts.
    messages["err_comps_remove_takes_others"] =
        "การลบนี้จะลบคอมโพเนนต์ที่ติดตั้งต่อไปนี้ซึ่งต้องใช้คอมโพเนนต์ที่ระบุด้วย: %s. "
        "เพิ่มคอมโพเนนต์เหล่านี้ใน '--components' เพื่อลบออกด้วย: %s";
    messages["err_params_not_found_in_prod"] =
        "ไม่พบการตั้งค่าต่อไปนี้ในผลิตภัณฑ์ '%s': %s. ใช้คำสั่ง 'list' พร้อมตัวเลือก "
        "'--components --options' เพื่อตรวจสอบชื่อของการตั้งค่า";
    // The values are the unknown preset, the product, and the presets that the product does offer.
    // The last one ends the text, so a long list does not split the sentence.
    messages["err_preset_not_found_in_prod"] =
        "ไม่มีค่าที่กำหนดไว้ล่วงหน้า '%s' ในผลิตภัณฑ์ '%s' ค่าที่กำหนดไว้ล่วงหน้าที่มี: %s";
    messages["err_source_not_absolute"] =
        "แหล่งติดตั้ง '%s' ไม่ใช่ทั้ง URL และพาธแบบสมบูรณ์ ให้ระบุ '--source' เป็น URL "
        "หรือพาธแบบสมบูรณ์ของสำเนามิเรอร์ในเครื่อง";
    messages["err_source_unreachable"] =
        "ไม่สามารถอ่านแค็ตตาล็อกผลิตภัณฑ์จากแหล่งติดตั้ง %s ตรวจสอบว่าเข้าถึงแหล่งได้ "
        "หรือระบุแหล่งอื่นด้วย '--source'";
    messages["err_proxy_login_refused"] =
        "พร็อกซี %s ปฏิเสธการเข้าสู่ระบบ (สถานะ HTTP %s) ตรวจสอบผู้ใช้และรหัสผ่านของพร็อกซี";
    // This says that the check could not be completed, not that the value is wrong.
    // param_value_no_match is the text for a value that was compared with the pattern and did not
    // fit.
    messages["err_regexp_too_complex"] =
        "ไม่สามารถตรวจสอบค่าได้: นิพจน์ทั่วไปต้องใช้ขั้นตอนมากเกินไปสำหรับค่านี้";
    // The first value is the file name given by the package source and the second the folder in
    // which its files must stay. The text states two rules, the location and the absence of
    // control characters, so it fits a name that breaks either.
    messages["err_unsafe_file_name"] =
        "แหล่งแพ็คเกจระบุชื่อไฟล์ %s ซึ่งไม่อนุญาต: ไฟล์ของแหล่งต้องอยู่ภายในโฟลเดอร์ %s "
        "และชื่อต้องไม่มีอักขระควบคุม";
    // Neither this text nor the next names the component; both say "this component" and so need a
    // text before them that does, such as err_comp_uninstall_not_supported. They differ in the
    // source of the refusal: the product catalogue here, a build file named by %s in the next.
    messages["err_comp_uninstall_kept"] = "แคตตาล็อกของผลิตภัณฑ์จะคงคอมโพเนนต์นี้ไว้ตราบเท่าที่ผลิตภัณฑ์ยังติดตั้งอยู่";
    messages["err_comp_uninstall_build_kept"] = "ไฟล์บิลด์ %s ของคอมโพเนนต์นี้ไม่อนุญาตให้ลบคอมโพเนนต์ที่ติดตั้งแล้ว";
    // Unlike err_no_space2, which offers lack of space as a possible cause and names no place,
    // this text states it as fact and names the folder to be cleared.
    messages["err_download_folder_full"] = "โฟลเดอร์ %s ซึ่งใช้ดาวน์โหลดไฟล์แพ็คเกจไม่มีพื้นที่เหลือ โปรดเพิ่มพื้นที่ว่างในโฟลเดอร์นั้น แล้วเรียกใช้การติดตั้งอีกครั้ง";
}
