/*
 * Stores the Thai wording of the wizard's pages in the caller's map, one assignment per key. The
 * run has no branches, reads nothing back from the map and returns nothing, so the assignments do
 * not depend on their order. Some texts are whole sentences; others are fragments that read
 * correctly only when the page joins them in sequence, so their leading and trailing blanks count.
 * A few carry marks, %s or #{name}, that stand for values known only at run time and have to
 * survive any rewording.
 */
#include "messages/MessageSets.h"

// Thai web messages: the texts of the web wizard's pages, placed into HTML as
// they are. The program's name stays "Vexon Installer". In the cancel
// confirmations a backslash and "n" are an escape for the page script; the
// texts of the page script hold no apostrophe.
void fill_web_messages_th_TH(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax";
    // First of three pieces that read as one sentence: this text, the words of the link, then the
    // closing full stop. The blank at the end keeps the link apart from the words before it, so it
    // must not be trimmed. The two literals are joined by the compiler with nothing between them.
    messages["web_selfupgrade_autorefresh1"] =
        "อีกสักครู่หนึ่งหน้านี้จะรีเฟรชโดยอัตโนมัติ<br/>หากคุณประสบกับปัญหาใดๆ ก็ตาม "
        "โปรดปฏิบัติตาม นี้ ";
    messages["web_selfupgrade_autorefresh2"] = "ลิงก์";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "สรุปผลิตภัณฑ์:";
    messages["web_product_upgrade_avail"] = "เวอร์ชั่นล่าสุดที่มีให้ใช้งาน:";
    // The %s in brackets takes the name of the user's operating system. The link's address stands
    // in single quotes, which is valid HTML and needs no backslash inside a C++ literal. These are
    // attribute quotes in page markup, so the rule about apostrophes in script texts does not
    // concern them. The file name in the link is an address and stays untranslated.
    messages["web_releases_no_avail"] =
        "ไม่มีผลิตภัณฑ์สำหรับระบบปฏิบัติการของคุณ<br/>( %s ) ที่สามารถใช้งานได้<br/> "
        "จากแหล่งที่มาที่คุณเลือกไว้<br/><br/>คุณสามารถลองใหม่อีกครั้ง "
        "<a href='preferences.html'>ได้โดยใช้แหล่งที่มาอื่น</a>.<br/>";
    // The compiler joins adjacent literals without adding a blank. Thai is written without blanks
    // between words, so the first literal here rightly ends straight before the next word; a blank
    // added at the seam would show as a gap in the middle of the sentence.
    messages["web_warn_server"] =
        "ไม่สามารถเข้าถึงเซิร์ฟเวอร์อัพเดตได้ในขณะนี้ ดังนั้นจึงไม่สามารถแสดงข้อมูลเกี่ยวกับผลิตภัณฑ์"
        "และการอัพเดตที่มีให้ใช้งานและที่ติดตั้งไว้แล้ว และไม่สามารถดำเนินการใดๆ ได้";
    // This and the next three texts read as one line: try to reconnect, or check the update server
    // settings, full stop. None of the four has a blank at either end, so any gap between them has
    // to come from the page.
    messages["web_try_reconnect"] = "ลองเชื่อมต่อใหม่";
    messages["web_warn_server_or"] = "หรือ";
    messages["web_check_settings"] = "ตรวจสอบการตั้งค่าเซิร์ฟเวอร์อัพเดต";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "URL ของไดเรกทอรี่ที่มีไฟล์ .inf3 ";
    messages["web_local_path"] = "เส้นทางแบบเต็มไปยังไฟล์ .inf3 ";
    // Starts with a blank and a dash because it explains a mark placed before it, and would run
    // into that mark without them.
    messages["web_required_preferences"] = " - ช่องข้อมูลที่จำเป็น";
    messages["web_select_products"] = "เลือกผลิตภัณฑ์ที่คุณต้องการติดตั้งหรืออัพเดต:";
    messages["web_select_installation_types"] = "เลือกประเภทการติดตั้งสำหรับผลิตภัณฑ์:";
    messages["web_install_version"] = "ติดตั้งเวอร์ชั่น:";
    messages["web_installation_type"] = "ประเภทการติดตั้ง:";
    messages["web_upgrade_to"] = "อัพเดตเป็น:";
    // Ends in a colon because the recommended versions follow. The matching closing text is
    // web_bestwith_outtro, which offers going back or continuing with the chosen versions; change
    // the two together so that they still frame one list.
    messages["web_bestwith_intro"] =
        "เวอร์ชั่นของผลิตภัณฑ์ที่คุณเลือกทำงานร่วมกันได้ไม่ดี "
        "เราขอแนะนำให้คุณเลือกเวอร์ชั่นของผลิตภัณฑ์ดังนี้:";
    // Joins two product names, so it has a blank on both sides. With "A 2" and "B 3" around it,
    // the line says that A 2 works better when used with B 3.
    messages["web_works_better"] = " ทำงานได้ดีกว่าเมื่อใช้ร่วมกับ ";
    messages["web_instead_of"] = "คุณได้เลือก: ";
    // The doubled backslash gives the two characters backslash and "n" in the stored text. A
    // single backslash would store a real line break, which may not stand inside a quoted string
    // of a script. The same form is used in the three other cancel confirmations below, and
    // web_install_cancel_confirm has the same wording as this one.
    messages["web_iup_cancel_confirm"] = "การติดตั้งผลิตภัณฑ์ยังไม่เสร็จสิ้น\\nยกเลิกหรือไม่?";
    // The asterisk in brackets tells the user how the component in use is marked among
    // alternatives. It has to be the same sign that the page draws beside that component.
    messages["web_components_intro"] =
        "เลือกคอมโพเนนท์ที่คุณต้องการติดตั้งหรืออัพเดต ล้างช่องทำเครื่องหมายของคอมโพเนนท์"
        "ที่คุณไม่ต้องการติดตั้งหรืออัพเดต หากผลิตภัณฑ์เวอร์ชั่นใหม่มีคอมโพเนนท์ทางเลือก "
        "คอมโพเนนท์ที่ใช้อยู่ในปัจจุบันจะมีเครื่องหมายดอกจัน (*)";
    messages["web_components_deps_intro1"] =
        "การติดตั้งคอมโพเนนท์ที่เลือกไว้จำเป็นต้องติดตั้งคอมโพเนนท์ต่อไปนี้ด้วย:";
    messages["web_components_deps_remove_intro1"] =
        "คอมโพเนนท์ต่อไปนี้ขึ้นอยู่กับคอมโพเนนท์ที่คุณกำลังจะลบ "
        "หรือขัดแย้งกับคอมโพเนนท์ที่คุณกำลังจะติดตั้ง:";
    // Differs from the text above by its last clause: these components depend on or conflict with
    // the change, but cannot be removed implicitly. Its closing text therefore tells the user to
    // remove them explicitly first, while the other one asks whether to go on.
    messages["web_components_deps_denied_remove_intro"] =
        "คอมโพเนนท์ต่อไปนี้ขึ้นอยู่กับคอมโพเนนท์ที่คุณกำลังจะลบ "
        "หรือขัดแย้งกับคอมโพเนนท์ที่คุณกำลังจะติดตั้ง แต่ไม่สามารถลบโดยนัยได้:";
    messages["web_components_deps_conflict_intro"] =
        "คำขอติดตั้งหรือลบคอมโพเนนท์ต่อไปนี้ขัดแย้งกันเอง:";
    messages["web_install_product_legend1"] = "สถานะของคอมโพเนนท์: ";
    messages["web_ac_cancel_confirm"] =
        "การเพิ่มหรือลบคอมโพเนนท์ยังไม่เสร็จสิ้น\\nยกเลิกหรือไม่?";
    messages["web_uc_cancel_confirm"] = "การอัพเดตคอมโพเนนท์ยังไม่เสร็จสิ้น\\nยกเลิกหรือไม่?";
    // Uses named marks instead of %s, so each value finds its place by name and the word order may
    // change freely. With selected 3 and total 10 the text reads "(3 ของ 10 ที่เลือกไว้)". The
    // names inside the braces must not be translated.
    messages["web_components_group_hint_selected"] = "(#{selected} ของ #{total} ที่เลือกไว้)";
    messages["web_install_cancel_confirm"] = "การติดตั้งผลิตภัณฑ์ยังไม่เสร็จสิ้น\\nยกเลิกหรือไม่?";
    messages["web_progress_caption"] = "ผลิตภัณฑ์ที่ดำเนินการแล้ว:";
    messages["web_operations_log"] = "บันทึกการดำเนินงาน:";
    // The 30 minutes are written into the sentence, not filled in, so a change of the idle limit
    // needs a change here as well.
    messages["web_progress_inactivity"] =
        "หมายเหตุ: Vexon Installer จะปิดโดยอัตโนมัติหลังจากไม่มีการดำเนินงาน 30 นาที "
        "ในกรณีดังกล่าว เพื่อดำเนินการต่อโดยใช้ Installer คุณจะต้องเปิดใช้งาน Installer อีกครั้ง";
    // This and the next three texts repeat the general sentence of web_err_pl_responce and add a
    // cause after a colon: no root element, a wrong root element, no status attribute, no product
    // name.
    messages["web_err_pl_responce_no_root"] = "การตอบกลับจากแบ็กเอนด์ไม่ถูกต้อง: ไม่มีองค์ประกอบราก";
    messages["web_err_pl_responce_wrong_root"] =
        "การตอบกลับจากแบ็กเอนด์ไม่ถูกต้อง: องค์ประกอบรากไม่ถูกต้อง";
    messages["web_err_pl_responce_no_status"] =
        "การตอบกลับจากแบ็กเอนด์ไม่ถูกต้อง: ไม่มีแอตทริบิวต์สถานะ";
    messages["web_err_pl_responce_no_prodname"] =
        "การตอบกลับจากแบ็กเอนด์ไม่ถูกต้อง: ไม่มีชื่อผลิตภัณฑ์";
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "ข้อมูลสำคัญ: ไม่สามารถย้อนกลับโดยการติดตั้ง Vexon เวอร์ชั่นก่อนหน้าทับการอัพเดตนี้ได้ "
        "หากคุณพยายามทำเช่นนั้น คุณอาจเสี่ยงต่อความล้มเหลวของระบบและความไม่สอดคล้องกันของข้อมูล";
    messages["web_customer_feedback"] =
        "ฉันต้องการช่วย Vexon พัฒนาผลิตภัณฑ์ให้ดียิ่งขึ้นโดยการส่งข้อมูลเกี่ยวกับปัญหาการติดตั้ง"
        "และการอัพเดต รวมถึงปัญหาอื่นๆ หากเกิดขึ้น";

    // Further texts
    messages["web_intro1"] = "ยินดีต้อนรับสู่";
    // Completes the greeting begun by web_intro1. Neither text has a blank where they meet.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "ภาษา";
    messages["web_user_notice"] =
        "เข้าสู่ระบบด้วยชื่อผู้ใช้และรหัสผ่านของผู้ดูแลเซิร์ฟเวอร์ (root)";
    messages["web_login"] = "ชื่อเข้าสู่ระบบ";
    messages["web_password"] = "รหัสผ่าน";
    messages["web_submit_user"] = "เข้าสู่ระบบ";
    messages["web_copyright_notice"] = "สงวนลิขสิทธิ์";
    messages["web_bad_login"] = "ชื่อเข้าสู่ระบบหรือรหัสผ่านไม่ถูกต้อง โปรดลองอีกครั้ง";
    messages["web_wait_note"] = "โปรดรอสักครู่ในขณะที่ตรวจสอบการเข้าสู่ระบบของคุณ";
    messages["web_selfupgrade_prepare"] = "Vexon Installer กำลังดาวน์โหลดเวอร์ชั่นใหม่ โปรดรอสักครู่";
    messages["web_selfupgrade_ready"] = "Vexon Installer เวอร์ชั่นใหม่เริ่มทำงานแล้ว";
    messages["web_short_intro"] = "เลือกการดำเนินการ";
    // Same words as web_ins_upg_product; a change to the name of this operation belongs in both.
    messages["web_short_or_intro"] = "ติดตั้งหรืออัพเกรดผลิตภัณฑ์";
    messages["web_summary_page"] = "สรุป";
    messages["web_preferences_page"] = "การกำหนดลักษณะ";
    messages["web_ins_upg_product"] = "ติดตั้งหรืออัพเกรดผลิตภัณฑ์";
    messages["web_ins_upg_product_rem"] =
        "ติดตั้งผลิตภัณฑ์ใหม่ หรืออัพเกรดผลิตภัณฑ์ที่ติดตั้งไว้เป็นเวอร์ชั่นที่ใหม่กว่า";
    messages["web_update_components"] = "อัพเดตคอมโพเนนท์";
    messages["web_update_components_rem"] = "ติดตั้งการอัพเดตล่าสุดของคอมโพเนนท์ที่ติดตั้งไว้";
    messages["web_add_components"] = "เพิ่มคอมโพเนนท์";
    messages["web_add_components_rem"] = "เพิ่มคอมโพเนนท์ลงในผลิตภัณฑ์ที่ติดตั้งไว้";
    messages["web_ins_upg_product_none"] =
        "ผลิตภัณฑ์ทั้งหมดติดตั้งไว้แล้ว และไม่มีเวอร์ชั่นที่ใหม่กว่า";
    messages["web_update_components_none"] =
        "คอมโพเนนท์ที่ติดตั้งไว้เป็นเวอร์ชั่นล่าสุดแล้ว";
    // Makes two statements: every component of the installed products is present, and none can be
    // removed. It is true only when there is nothing to add and nothing to remove.
    messages["web_add_components_none"] =
        "คอมโพเนนท์ทั้งหมดของผลิตภัณฑ์ที่ติดตั้งไว้ได้รับการติดตั้งแล้ว และไม่สามารถลบคอมโพเนนท์ใดได้";
    messages["web_operation_needs_product"] =
        "ยังไม่มีผลิตภัณฑ์ที่ติดตั้งไว้";
    messages["web_add_remove_components"] = "เพิ่มหรือลบคอมโพเนนท์";
    messages["web_add_remove_components_rem"] =
        "เพิ่มคอมโพเนนท์ลงในผลิตภัณฑ์ที่ติดตั้งไว้ หรือลบคอมโพเนนท์ออกจากผลิตภัณฑ์";
    messages["web_product_update_avail"] = "มีการอัพเดตให้ใช้งาน";
    messages["web_product_not_installed"] = "ไม่ได้ติดตั้ง";
    messages["web_prodversion_details"] = "รายละเอียดเวอร์ชั่น";
    messages["web_product_details"] = "รายละเอียดผลิตภัณฑ์";
    messages["web_product_version"] = "เวอร์ชั่น";
    messages["web_deckwright_using"] = "คุณกำลังใช้ Vexon Installer";
    messages["web_terms_conditions"] = "ข้อกำหนดและเงื่อนไข";
    messages["web_product_source"] = "แหล่งที่มาของผลิตภัณฑ์";
    messages["web_download_from"] = "ดาวน์โหลดจาก";
    messages["web_official_server"] = "เซิร์ฟเวอร์อัพเดตอย่างเป็นทางการของ Vexon";
    messages["web_mirror_server"] = "เซิร์ฟเวอร์มิเรอร์";
    messages["web_local_media"] = "สื่อภายในเครื่อง";
    messages["web_storage_directory"] = "ไดเรกทอรี่สำหรับไฟล์ที่ดาวน์โหลด";
    messages["web_proxy_using"] = "ใช้พร็อกซีเซิร์ฟเวอร์";
    messages["web_proxy_address"] = "ที่อยู่และพอร์ทของพร็อกซีเซิร์ฟเวอร์";
    messages["web_proxy_auth"] = "พร็อกซีเซิร์ฟเวอร์ต้องมีการตรวจสอบสิทธิ์";
    messages["web_installer_settings"] = "การตั้งค่าโปรแกรมติดตั้ง";
    messages["web_interface_language"] = "ภาษาของอินเตอร์เฟซ";
    messages["web_save_preferences"] = "บันทึก";
    messages["web_discard_changes"] = "ยกเลิกการเปลี่ยนแปลง";
    messages["web_bad_fields_values"] = "บางช่องมีค่าที่ไม่ถูกต้อง โปรดแก้ไขแล้วลองอีกครั้ง";
    messages["web_field_locked_by_vendor"] = "ค่านี้กำหนดโดยผู้ให้บริการของคุณและไม่สามารถเปลี่ยนแปลงได้";
    messages["web_enable_source_edit_hint"] =
        "หากต้องการใช้แหล่งที่มาอื่น ให้เริ่มตัวติดตั้งอีกครั้งโดยระบุแหล่งที่มานั้นในบรรทัดคำสั่ง";
    messages["web_source_change_hint"] =
        "เมื่อคุณเปลี่ยนแหล่งที่มา รายการผลิตภัณฑ์ที่มีให้ใช้งานจะถูกอ่านใหม่";
    messages["web_preview_components"] = "ดูตัวอย่างคอมโพเนนท์";
    messages["web_continue"] = "ดำเนินการต่อ";
    messages["web_back"] = "ย้อนกลับ";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "ฉันเข้าใจความเสี่ยงและต้องการดำเนินการต่อโดยไม่แก้ไขปัญหา";
    messages["web_select_checkbox_to_continue"] = "เลือกช่องทำเครื่องหมายเพื่อดำเนินการต่อ";
    messages["web_cancel_installation"] = "ยกเลิกการติดตั้ง";
    messages["web_cancel_upgrade"] = "ยกเลิกการอัพเกรด";
    messages["web_products_allready_installed"] = "ติดตั้งผลิตภัณฑ์และคอมโพเนนท์ที่เลือกไว้แล้ว";
    messages["web_products_installed_success"] = "นำการเปลี่ยนแปลงทั้งหมดไปใช้เรียบร้อยแล้ว";
    messages["web_bestwith_outtro"] =
        "ย้อนกลับไปเพื่อเปลี่ยนเวอร์ชั่น หรือดำเนินการต่อด้วยเวอร์ชั่นที่คุณเลือก";
    messages["web_components_add"] = "เลือกคอมโพเนนท์ที่จะเพิ่ม";
    messages["web_components_update"] = "เลือกคอมโพเนนท์ที่จะอัพเดต";
    messages["web_show_only_installed"] = "แสดงเฉพาะคอมโพเนนท์ที่ติดตั้งไว้";
    messages["web_add_components_intro"] =
        "เลือกคอมโพเนนท์ที่คุณต้องการเพิ่มลงในผลิตภัณฑ์หรือลบออกจากผลิตภัณฑ์";
    messages["web_update_components_intro"] = "เลือกคอมโพเนนท์ที่คุณต้องการอัพเดต";
    messages["web_components_deps_outtro"] = "คุณต้องการดำเนินการต่อหรือไม่?";
    messages["web_components_deps_remove_outtro"] =
        "คอมโพเนนท์เหล่านี้จะถูกลบด้วย คุณต้องการดำเนินการต่อหรือไม่?";
    // Keys are matched letter by letter, so the endings "outro" here and "outtro" in the two keys
    // above are both part of the names and cannot be evened out in this file alone.
    messages["web_components_deps_denied_remove_outro"] =
        "ลบคอมโพเนนท์เหล่านี้อย่างชัดแจ้งก่อน แล้วลองอีกครั้ง";
    messages["web_components_deps_conflict_outro"] = "เปลี่ยนการเลือกของคุณเพื่อแก้ไขความขัดแย้ง";
    messages["web_cancel_modifying"] = "ยกเลิกการเปลี่ยนแปลง";
    messages["web_cancel_updating"] = "ยกเลิกการอัพเดต";
    messages["web_install_product_legend2"] = "ติดตั้งแล้ว";
    messages["web_install_product_legend3"] = "มีการอัพเดต";
    messages["web_install_product_legend4"] = "ไม่ได้ติดตั้ง";
    messages["web_components_to_be_installed"] = "ติดตั้ง";
    messages["web_components_to_be_removed"] = "ลบ";
    messages["web_components_dropdown_leave_installed"] = "คงการติดตั้งไว้";
    messages["web_components_dropdown_delete"] = "ลบ";
    messages["web_components_dropdown_do_not_install"] = "ไม่ติดตั้ง";
    messages["web_components_dropdown_to_install"] = "ติดตั้ง";
    messages["web_components_uninstall_not_supported"] = "ไม่สามารถลบคอมโพเนนท์นี้ได้";
    messages["web_components_params"] = "การตั้งค่าคอมโพเนนท์";
    messages["web_params_note"] = "ระบุการตั้งค่าของคอมโพเนนท์ที่เลือกไว้";
    messages["web_progress_waiting"] = "กำลังรอ";
    messages["web_inprogress"] = "อยู่ระหว่างการดำเนินงาน...";
    messages["web_err_pl_responce"] = "การตอบกลับจากแบ็กเอนด์ไม่ถูกต้อง";
    messages["web_downgrade_warning_for_vexon_10_line2"] = "สำรองข้อมูลของคุณก่อนดำเนินการต่อ";
    messages["web_select_product"] = "เลือก %s";
    messages["web_most_used_components"] =
        "ติดตั้งคอมโพเนนต์ที่ใช้บ่อยที่สุด";
    // The first %s is the field's name and the second the greatest number of characters accepted.
    // Plain %s marks are told apart only by position, so a rewording must keep the name before the
    // number.
    messages["web_field_too_long"] =
        "ค่าของฟิลด์ %s ยาวเกินไป: ยอมรับได้สูงสุด %s อักขระ";
    // The unit, seconds, is part of the text, so the value must be a bare count: 30 gives "โปรดรอ
    // 30 วินาที". The same holds for web_catalogue_next_try.
    messages["web_login_wait"] =
        "มีการเข้าสู่ระบบที่ล้มเหลวจากเครือข่ายของคุณมากเกินไป โปรดรอ %s วินาทีก่อนลองอีกครั้ง";
    messages["web_wizard_refreshing"] =
        "โปรแกรมติดตั้งกำลังรีเฟรชข้อมูล หน้านี้จะรีเฟรชเองในอีกสักครู่";
    messages["web_installation_stopped"] =
        "การติดตั้งถูกหยุดตามคำขอของผู้ดูแล และตัวติดตั้งได้สิ้นสุดการทำงานแล้ว";
    messages["web_catalogue_next_try"] = "การลองครั้งถัดไปในอีก %s วินาที";
    messages["web_catalogue_try_now"] = "ลองอีกครั้งตอนนี้";
    // The cause of the last failure goes in at the very end, after the colon, so a cause of any
    // length leaves the sentence intact.
    messages["web_catalogue_retrying"] =
        "ตัวติดตั้งกำลังอ่านรายการผลิตภัณฑ์อีกครั้ง การลองครั้งล่าสุดล้มเหลว: %s";
    // Sends the user to the preferences page by its title, the same words as in
    // web_preferences_page. If that title changes, this sentence has to follow.
    messages["web_catalogue_change_source"] =
        "หากต้องการอ่านจากแหล่งที่มาอื่นหรือผ่านพร็อกซีอื่น ให้เปลี่ยนในหน้าการกำหนดลักษณะ";
    // For a source given on the command line, where the remedy is a restart and not the
    // preferences page. The switch --source is typed literally and stays in Latin letters.
    messages["web_catalogue_restart_with_source"] =
        "แหล่งที่มานี้ระบุไว้ในบรรทัดคำสั่ง หากต้องการใช้แหล่งที่มาอื่น "
        "ให้หยุดตัวติดตั้งแล้วเริ่มใหม่ด้วย --source อื่น";
}
