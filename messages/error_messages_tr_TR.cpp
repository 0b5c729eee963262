/*
 * Fills the caller's message map with Turkish texts in one straight pass, one assignment per key,
 * with no branches and nothing returned. The keys are the contract with the code that looks texts
 * up, so a renamed key is a different entry. Texts holding %s are templates stored unformatted;
 * the values go in later, and %s stands even where the value is a number, such as an exit status
 * or a length. No entry reads another, so order here is free while keys stay unique. Some texts
 * are fragments meant to be joined, which is why leading and trailing blanks and newlines are part
 * of the value.
 */
#include "messages/MessageSets.h"

// Turkish error messages: the texts of failures and of rejected setting
// values, with the same values and joining blanks as English. A value stands
// before the noun that names it, and that noun carries the case suffix, so no
// suffix is glued to a value. File, function and option names, command words
// and configuration keys stay as the program spells them.
void fill_error_messages_tr_TR(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "Bileşen açıklamasında bileşen adını belirtmediniz.";
    messages["err_no_debpartver"] = "DebVersion içinde dahili bir hata oluştu, satır < satır numarası>";

    // External commands
    messages["err_exec_cmd"] = " Tam komut: %s";
    messages["err_exec_pipefail"] = "Süreçler arası dahili iletişim için kanallar oluşturulamadı.";
    // A failed fork() means no child process was created. The entry below covers the other half of
    // starting a command: a process exists, but exec() could not load the program into it.
    messages["err_exec_forkfail"] =
        "Harici bir komut çalıştırılamadı: fork() işlemi başarısız oldu.";
    messages["err_exec_execfail"] =
        "Harici bir komut çalıştırılamadı: exec() işlemi başarısız oldu.";
    // A process killed by a signal has no normal exit status, so this text has no slot for one,
    // unlike err_exec_non_zero.
    messages["err_exec_signal"] =
        "Çalıştırılan süreç, sistemden alınan ve işlenmeyen bir sinyal nedeniyle sonlandırıldı.";
    messages["err_exec_cmd_not_found"] = "'%s' harici komutu çalıştırılamadı: komut bulunamadı.";
    // Command first, status second. With dpkg and 2 it reads "'dpkg' harici komutu sıfırdan farklı
    // 2 durumuyla sonlandı." The status goes in through %s, so it is handled as text.
    messages["err_exec_non_zero"] = "'%s' harici komutu sıfırdan farklı %s durumuyla sonlandı.";
    messages["err_empty_output"] = "%s programından veri alınamadı.";

    // Single-instance lock
    messages["err_lock_get"] = "Sistem hatasından dolayı < dosya adı> dosyası kilitlenemedi.";
    messages["err_lock_locked"] = "Vexon Installer zaten çalışıyor.";
    // Takes the file and then the reason after the colon. The unlocking text below takes the file
    // alone, so the two are not interchangeable for a caller that passes two values.
    messages["err_lock_file"] = "Sistem hatası nedeniyle %s dosyası kilitlenemedi: %s";
    messages["err_lock_shutdown"] = "%s dosyasının kilidi açılamadı";
    messages["err_bad_semnum"] =
        "Bir dosya kilitlenmeye çalışılırken bir hata oluştu. Lock içinde hata, satır ..";
    messages["err_lock_failed"] = "%s dosyası kilitlenemedi: %s";
    messages["err_unlock_failed"] = "%s dosyasının kilidi açılamadı: %s";
    // Says that the lock state could not be found out, which is neither "locked" nor "free". Keep
    // it distinct from the texts that report a failed attempt to lock.
    messages["err_lock_test"] = "%s dosyasının kilitli olup olmadığı denetlenemedi: %s";

    // Numbers
    messages["err_non_digit"] = "Geçersiz sayı biçimi.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Vexon Installer'ın yapılandırma dosyasında bir hata var.";
    messages["err_basepkg_noread"] =
        "Dahili hata: readInfo() yöntemi Package sınıfı tarafından desteklenmiyor";
    messages["err_cache_pkgvers"] = "Paket açıklamasında sürüm numarası eksik.";
    // States the record rule: the second character must be a colon. A line starting "P:" meets it,
    // while one starting "Pa" leads to this text.
    messages["err_cache_semicolon"] =
        "Paket açıklamasında hatalı kayıt: ikinci karakter iki nokta üst üste değil.";
    messages["err_cache_shortline"] =
        "Hatalı paket açıklaması:\n"
        "satırlardan biri açıklama olamayacak kadar kısa.";
    // Reports a record that occurs more than once in a description, so repeated records count as
    // an error rather than as an override.
    messages["err_cache_multitag"] = "Paket açıklamasında yinelenen kayıtlar var.";
    messages["err_cache_descend"] = "Hatalı paket açıklaması.";
    messages["err_cache_unexpend"] = "Dosya eksik";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Yeni Vexon Installer ikili dosyasının MD5 toplamı indirilemedi.";
    // The value is the version that was downloaded, not the one that was needed. The entry below
    // is the reverse: it quotes the needed version, which the server does not have.
    messages["err_selfupg_avail_ver_too_low"] =
        "İndirilen %s sürümü, seçtiğiniz ürünün kurulumu için uygun değil.";
    messages["err_unable_to_satisfy_version"] =
        "Gereken '%s' sürümü sunucuda bulunamadı.\n"
        "Bunun nedeni kurulum kaynağındaki bir yapılandırma hatası olabilir.";
    // Ends in a colon and a blank with no placeholder, so the reason is appended by joining.
    // Without the blank the reason would stick to the colon.
    messages["err_self_upgrade_failed"] = "Vexon Installer'ın gereken sürümü alınamadı: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Paket bağımlılığı sorunları nedeniyle seçilen bileşenler kurulamıyor.";
    // Says the same as err_deps_nochance in slightly different words. They are separate entries,
    // so a change to one wording does not reach the other.
    messages["err_bad_deps"] =
        "Paket bağımlılığı sorunları yüzünden seçilen bileşenler kurulamıyor.";
    messages["err_deps_badpkg"] =
        "%s paketi sistemden kaldırılana kadar kuruluma devam edilemez.";
    messages["err_deps_resolve_build"] = "\"%s\" paketi kurulamıyor.";
    // The dependency that could not be resolved comes first and the package that needs it second.
    // Swapped values would still read as a correct sentence but would blame the wrong package. The
    // blank after the newline indents the second line.
    messages["err_deps_install_build"] =
        "\"%s\" bağımlılığı çözümlenemedi; bu bağımlılığı gerektiren\n"
        " paket: \"%s\".";
    // The component names follow the final blank by joining, as there is no placeholder for them.
    messages["err_deps_conflict"] =
        "Aşağıdaki bileşenlerin kurulum veya kaldırma istekleri birbiriyle çakışıyor: ";
    // The names appended here are the further components the user must remove explicitly, not the
    // ones already requested. The blank closing the first literal matters, because adjacent
    // literals are joined with nothing between them.
    messages["err_deps_deny_implicit_remove"] =
        "İstenen bileşenlerin bazılarını kaldırmak için aşağıdaki bileşenleri de açıkça "
        "kaldırmanız gerekir: ";

    // Regular expressions
    messages["err_bad_regexp"] = "'%s' düzenli ifadesi derlenemedi: %s";
    messages["err_bad_match_arg"] =
        "Dahili kurulumcu hatası: metin dizesi yerine NULL argümanı belirtildi "
        "(Regexp:match(), satır 31).";
    messages["err_regexp_nomem"] =
        "Düzenli ifadeyle arama sırasında sistemin belleği tükendi.";
    messages["err_bad_subexpr"] =
        "getNumSubexpr işlevi çağrılamadı: Bu işlev yalnızca alt ifade içeren düzenli ifadeleri "
        "kabul eder.";
    messages["err_bad_subexpr2"] =
        "matchSub işlevi çağrılamadı: Bu işlev yalnızca alt ifade içeren düzenli ifadeleri kabul "
        "eder.";
    // Covers the same condition as err_regexp_nomem under its own key and with its own wording, so
    // both need editing if the term for memory changes.
    messages["err_regexp_nomem2"] =
        "Düzenli ifadeyle bir arama yürütülürken sistemin belleği tükendi.";
    messages["err_bad_submatch"] =
        "getMatch işlevi çağrılamadı: Bu işlev yalnızca alt eşleşmeleri destekleyen düzenli "
        "ifadeleri kabul eder.";
    messages["err_badmatch"] =
        "getMatch işlevi çağrılamadı: Bu işlev alt ifadeleri desteklemez. Alt ifadeler için "
        "matchSub işlevi kullanılmalıdır.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "RPM kitaplığı başlatılamadı.";
    messages["err_deb_info_brief"] =
        "Sistemde yüklü paketler hakkında bilgi alınamadı:\n"
        "dpkg-query programının çıktısı okunamadı.";
    messages["err_deb_info_apt_cache"] = "%s paketi hakkındaki bilgi apt deposundan alınamadı.";
    messages["err_rpm_info_brief"] =
        "Sistemde yüklü paketler hakkında bilgi alınamadı:\n"
        "rpm programının çıktısı okunamadı.";
    // Ends in a colon without a blank, so whatever follows has to bring its own separator, such as
    // a newline.
    messages["err_rpm_info_full"] = "Sistemde yüklü paketler hakkında ayrıntılı bilgi alınamadı:";
    // Opening rpm's output failed, whereas the next entry reports that the output was opened but
    // could not be read. The first sentence is the same in both, and the second line tells them
    // apart.
    messages["err_rpm_info_full_read"] =
        "Sistemde yüklü paketler hakkında ayrıntılı bilgi alınamadı:\n"
        "rpm programının çıktısı açılamadı.";
    messages["err_rpm_info_full_read_done"] =
        "Sistemde yüklü paketler hakkında ayrıntılı bilgi alınamadı:\n"
        "rpm programının çıktısı okunamadı.";
    messages["err_msi_info_brief"] =
        "Sistemde yüklü paketler hakkında bilgi alınamadı:\n"
        "Yüklü ürünlerin listesi alınamadı.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "'%s' satırında sözdizimi hatası var:\n"
        "değerleri boşluklarla ayırmalısınız.";
    messages["err_empty_version"] = "Sürüm belirtilmedi. Version içinde hata.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "%s dosyasında sözdizimi hatası:\n"
        "%s";
    messages["err_inf3_root"] = "%s dosyasında XML kök öğesi bulunamadı";
    // A root element exists but has the wrong name. A file with no root element at all gets
    // err_inf3_root instead.
    messages["err_inf3_nonprod"] =
        "%s dosyasında sözdizimi hatası:\n"
        "kök öğenin adı yanlış.";
    messages["err_inf3_noid"] = "%s dosyasında kök öğenin 'id' özniteliği bulunamadı";
    messages["err_prod_keypkg"] = "%s dosyasında ürünün anahtar paketlerinin listesi bulunamadı";
    messages["err_inf3_norel"] = "%s dosyasında ürünün yayım sürümlerinin listesi yok";
    // Two values: the file, then the place inside it. The attribute texts down to err_inf3_bcfg
    // keep this order, while err_inf3_noid above takes just the file because it concerns the root
    // element.
    messages["err_inf3_relid"] = "Yayım sürümünün 'id' özniteliği %s dosyasında, %s konumunda bulunamadı";
    messages["err_inf3_relname"] =
        "Yayım sürümünün 'name' özniteliği %s dosyasında, %s konumunda bulunamadı";
    messages["err_inf3_relver"] =
        "Yayım sürümünün 'version' özniteliği %s dosyasında, %s konumunda bulunamadı";
    // The literal is split in the middle of the sentence, and the blank before the closing quote
    // keeps "konumunda" and "bulunamadı" apart.
    messages["err_inf3_upgalw"] =
        "Yayım sürümünün 'upgrade_allowed_from' özniteliği %s dosyasında, %s konumunda "
        "bulunamadı";
    messages["err_inf3_vndr"] =
        "Yapının 'os_vendor' özniteliği %s dosyasında, %s konumunda bulunamadı";
    messages["err_inf3_osname"] = "Yapının 'os_name' özniteliği %s dosyasında, %s konumunda bulunamadı";
    messages["err_inf3_osver"] =
        "Yapının 'os_version' özniteliği %s dosyasında, %s konumunda bulunamadı";
    messages["err_inf3_osarch"] = "Yapının 'os_arch' özniteliği %s dosyasında, %s konumunda bulunamadı";
    messages["err_inf3_bcfg"] = "Yapının 'config' özniteliği %s dosyasında, %s konumunda bulunamadı";
    messages["err_missing_attr"] = "%s özniteliği bulunamadı.";
    // The attribute is present but empty. A missing one is reported by err_inf3_bcfg, which also
    // names the file and place, while this text takes no values.
    messages["err_inf_fname"] = "Yapının 'config' özniteliği boş.";
    // Identical text to err_inf3_parse, held under a separate key. The detail from the parser gets
    // a line of its own after the file name.
    messages["err_config_parse"] =
        "%s dosyasında sözdizimi hatası:\n"
        "%s";
    messages["err_binf3_build"] = "%s dosyasında kök öğenin adı yanlış";
    messages["err_binf3_comps"] = "%s dosyasında ürün bileşenlerinin listesi bulunamadı";
    // The value here is a component, while the two entries above take a file, so the same argument
    // cannot be passed to all three.
    messages["err_binf3_compkey"] = "%s bileşeninin anahtar paketlerinin listesi boş.";

    // Components and builds
    messages["err_comp_instalr"] = "%s bileşeni zaten kurulu.";
    messages["err_comp_uninstall_not_supported"] = "%s bileşeni kaldırılamaz.";
    messages["err_comp_notavail"] = "%s bileşeni kullanılamıyor.";
    messages["err_comp_required"] =
        "%s bileşeni hariç tutulamıyor:\n"
        "bu gerekli bir bileşen.";
    // About removing a required component. The entry above is about leaving one out of the
    // installation, and the second line, which gives the reason, is the same in both.
    messages["err_comprem_required"] =
        "%s bileşeni kaldırılamıyor:\n"
        "bu gerekli bir bileşen.";
    // Two configuration files joined by "ve". The complaint is mutual, so swapping them does not
    // change the meaning.
    messages["err_misheaders"] =
        "Vexon Installer'ın %s ve %s yapılandırma dosyaları birbiriyle eşleşmeyen paket listeleri "
        "içeriyor.";
    messages["err_mispkg"] =
        "%s paketi paket depolarının hiçbirinde bulunamadı, bu nedenle kurulamıyor.";
    messages["err_incompatible_products"] =
        "'%s' ve '%s' ürünleri aynı sunucuya kurulamaz.";

    // Downloads and package sources
    messages["err_curl_init"] = "'curl' kitaplığı başlatılamadı.";
    messages["err_curl_setup"] = "'curl' kitaplığı ayarlanamadı.";
    messages["err_pkg_dwnld"] =
        "%s dosyası indirilemedi:\n"
        "%s";
    messages["err_misfile"] = "%s dosyası bulunamadı.";
    // Three values in the order file, expected sum, actual sum. The last two are labelled in the
    // text, so swapping them would present the downloaded file's sum as the one from the
    // configuration.
    messages["err_mk5check"] =
        "%s dosyasının MD5 kontrol toplamı, yapılandırma dosyasında belirtilen değerle "
        "eşleşmiyor. Beklenen: %s, gerçek: %s.";
    messages["err_no_apt"] = "Sistemde 'apt' programı bulunamadı.";

    // Installation
    messages["err_downgrade"] =
        "Sisteminizde %s paketinin daha yeni bir sürümü kurulu.\n"
        "Kurulum devam etmeyecek.";
    messages["err_unkn_pkgtype"] = "Installer içinde dahili hata, satır 251: bilinmeyen paket türü.";
    // This entry and the two below say that the transaction cannot be run: no pipe, no fork, or no
    // non-blocking mode. Each ends with the reason as its value.
    messages["err_rpmtrans_pipe"] =
        "Bir RPM işlemi yürütülemiyor.\n"
        "Kanal oluşturulamadı: %s";
    messages["err_rpmtrans_fork"] =
        "Bir RPM işlemi yürütülemiyor.\n"
        "fork işlemi gerçekleştirilemedi: %s";
    messages["err_rpmtrans_noblock"] =
        "Bir RPM işlemi yürütülemiyor.\n"
        "Kanal engellemesiz kipe geçirilemedi:\n"
        "%s";
    // From here the wording changes from "cannot be run" to "an error occurred while running".
    // This text and the next take no value.
    messages["err_rpmtrans_read"] =
        "Bir RPM işlemi yürütülürken hata oluştu:\n"
        "kanaldan okunamadı.";
    messages["err_rpmtrans_sig"] =
        "Bir RPM işlemi yürütülürken hata oluştu:\n"
        "sistemden işlenmeyen bir sinyal alındı.";
    messages["err_undef_wmode"] = "main içinde dahili hata, satır 348: bilinmeyen çalışma kipi.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Kuruluma hazır ürünlerin ve en son yayımlarının listesini almak için Vexon Installer'ı "
        "--show-releases seçeneğiyle ya da 'list' komutuyla çalıştırın. Kurulum kaynağındaki tüm "
        "ürünlerin ve yayımlarının listesini almak için --show-all-releases seçeneğini ya da "
        "'list-all' komutunu kullanın.";
    messages["err_no_product_id"] = "Kurulum kaynağında '%s' kimlikli bir ürün yok.";
    // The release identifier comes first and the product second, the order in which the Turkish
    // sentence names them.
    messages["err_no_release_id"] =
        "Kurulum kaynağında '%s' kimlikli, '%s' ürününe ait bir yayım yok.";
    // One value, the product identifier, although the text has two lines. The second line is fixed
    // advice to move to the product's next version.
    messages["err_rel_nocurrent"] =
        "'%s' kimlikli ürünün şu anda kurulu sürümü artık kurulum kaynağında bulunmuyor.\n"
        "Yazılım güncellemelerini almak için lütfen ürünün bir sonraki sürümüne yükseltin.";
    messages["err_prod_nocurrent"] = "'%s' ürünü henüz kurulu değil.";
    // Version first, then product: with 18.0 and demo it begins "18.0 sürümündeki 'demo' ürünü
    // kurulu". The product is quoted and the version is not.
    messages["err_installed_release_not_offered"] =
        "%s sürümündeki '%s' ürünü kurulu, ancak bu kurulum kaynağı ne bu sürümü ne de onu "
        "güncelleyebilecek bir sürümü sunuyor.";

    // Runs and options
    messages["err_no_command"] =
        "Hiçbir komut seçeneği belirtilmedi.\n"
        "Komut seçeneklerinin listesi için Vexon Installer programını --help-options "
        "seçeneğiyle çalıştırın.";
    // The blank after the full stop separates this sentence from a text joined to it.
    messages["err_stopped_by_user"] = "Kurulum kullanıcının isteği üzerine durduruldu. ";
    // Ends in a newline, so output that follows starts on a fresh line without adding its own
    // break.
    messages["err_no_space2"] =
        "Dosya indirilemedi, büyük olasılıkla boş disk alanı yetersiz.\n";
    messages["err_rcfile_open"] = "Kurulumcunun %s yapılandırma dosyası okunamadı.";
    messages["err_unkn_option"] =
        "Bilinmeyen bir seçenek belirtildi. Kullandığınız seçenek tabanlı arabirimdeki "
        "seçenekleri görmek için Vexon Installer'ı --help-options seçeneğiyle çalıştırın.";
    // The final newline puts the list of stray arguments on its own line below the heading. They
    // are appended, as the text holds no placeholder.
    messages["err_unkn_arg"] =
        "Komut satırı ayrıştırma hatası: Seçeneklerden sonra başka argüman olmamalıdır.\n"
        "Son seçenekten sonra şu argümanlar bulundu:\n";
    // The dashes are not part of this template, so the values must carry them if they are to be
    // shown. err_opt_conflict further down supplies them itself.
    messages["err_cmd_override"] =
        "Hatalı bir seçenek birleşimi belirtildi.\n"
        "%s ve %s seçenekleri birlikte kullanılamaz.\n"
        "Ayrıntılar için kurulumcunun yardım sayfasına bakın (Vexon Installer'ı --help-options "
        "seçeneğiyle çalıştırın).";
    // The rejected value comes first and the parameter second. err_param_invalid uses the opposite
    // order, setting and then value, so arguments cannot be moved from one to the other unchanged.
    messages["err_bool_val"] =
        "Belirtilen '%s' değeri '%s' parametresi için geçerli değil.\n"
        "Bu parametreyle yalnızca 'yes' veya 'no' değerlerini kullanabilirsiniz.";
    // Ends in a colon without a blank, unlike the two warnings below, whose trailing blank lets
    // the parameter name follow on the same line.
    messages["err_rc_syntax"] = "Vexon Installer'ın yapılandırma dosyasında sözdizimi hatası:";
    messages["err_rc_param"] = "UYARI: Vexon Installer'ın yapılandırma dosyasında bilinmeyen parametre: ";
    // For a parameter that is recognised as an old one and ignored. A name that is not known at
    // all gets err_rc_param.
    messages["err_rc_ignored"] =
        "UYARI: Vexon Installer'ın yapılandırma dosyasında yok sayılan eski parametre: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "Tüm satırların 'parameter_name=parameter_value' biçiminde olması gerekir.";
    // Used for a line without an equals sign, such as "color". The quoted line comes first, then
    // the defect, then the expected form, which is literal text and not a placeholder.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Eşittir işareti (=) eksik.\n"
        "Tüm satırların 'parameter_name=parameter_value' biçiminde olması gerekir.";
    // Here the sign is present but nothing follows it, as in "color=". The last sentence is shared
    // with the two entries above and should stay the same in all three.
    messages["err_rc_value"] =
        "'%s' - parametre değeri eksik.\n"
        "Tüm satırların 'parameter_name=parameter_value' biçiminde olması gerekir.";
    messages["err_src_xmlblist"] =
        "--enable-xml-output ve --show-os-list seçenekleri aynı anda kullanılamaz.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "%s dosyasının MD5 kontrol toplamı hesaplanamadı.";
    // This entry and the next two separate the stages of preparing an RPM package: opening the
    // file, reading its header and adding it to the transaction. Each names the package, so the
    // stage shows only in the second clause.
    messages["err_pkgopen"] = "%s paketi kurulamıyor, çünkü paket dosyası açılamadı.";
    messages["err_pkgread_rpmts"] = "%s paketi kurulamıyor, çünkü paket başlığı okunamadı.";
    messages["err_pkg_instadd"] = "%s paketi kurulamıyor, çünkü paket RPM işlemine eklenemedi.";
    messages["err_rpmtrans_check"] =
        "Paketler kurulamadı:\n"
        "Vexon Installer paket bağımlılıklarını çözümleyemedi.";
    messages["err_pkgread"] = "%s paket dosyası okunamadı.";
    messages["err_syscache_open"] = "%s dosyası açılamadı.";
    messages["err_syscache_read"] = "%s dosyasından paketlerin açıklaması okunamadı.";
    messages["err_no_cm"] = "SourceSysStd içinde dahili hata, satır 36: ComponentManager nesnesi eksik.";

    // Console
    messages["err_user_lost"] = "Ctrl + D tuşlarına basarak oturumunuzu sonlandırdınız.";

    // Files and directories
    messages["err_mkdir"] = "%s dizini oluşturulamadı: %s";
    messages["err_empty_comp"] = "%s bileşeninde hiç paket yok.";
    messages["err_rmfile2"] = "%s dosyası silinemedi: %s";
    // The source does not exist. The two entries below cover a directory found instead of a file
    // and a target name that is already taken.
    messages["err_copy1"] = "%s dosyası kopyalanamadı, çünkü böyle bir dosya yok.";
    messages["err_copy2"] = "%s dosyası kopyalanamıyor, çünkü dosya değil, %s dizini var.";
    // Source first, destination second. "Bu adda" refers to the destination, so swapped values
    // would name the wrong file as the one already there.
    messages["err_copy3"] =
        "%s dosyası %s konumuna kopyalanamadı, çünkü bu adda bir dosya zaten var.";
    // The full stop after the second value belongs to the template here and in the four entries
    // below, so a reason that ends in its own full stop would show two. err_mkdir above has none.
    messages["err_opendir"] = "%s dizini açılamadı: %s.";
    messages["err_fileread1"] = "%s dosyası açılamadı: %s.";
    messages["err_filewrite1"] = "%s dosyası yazmak için açılamadı: %s.";
    // The file was opened but reading it failed. Failure to open is err_fileread1, and the two
    // writing texts are divided in the same way.
    messages["err_fileread2"] = "%s dosyası okunamadı: %s.";
    messages["err_filewrite2"] = "%s dosyasına yazılamadı: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Dahili hata: uyumsuz sistem yapılandırıcısı türü.";
    messages["err_yum_no_repos"] = "Etkin Yum deposu yok. Kurulum yapılamaz.";
    messages["err_installation_stopped_apt_error"] = "'apt' programı gereken paketleri kuramadı.";
    messages["err_noquote_closed"] = "Kapanış tırnak işareti bulunamadı.";
    messages["err_sysconf_init"] = "Dahili hata: işlevler yanlış sırada çağrıldı.";
    messages["err_download_mkdir"] = "%s dizini oluşturulamıyor.";
    // The check itself failed, so it is unknown whether another instance runs. A confirmed second
    // instance is err_lock_locked.
    messages["err_chk_exclusive"] = "Vexon Installer'ın zaten çalışıp çalışmadığı denetlenemedi.";
    messages["err_component_not_resolved"] =
        "Vexon Installer içinde dahili bir hata oluştu, Component, satır 47.";

    // Web wizard and settings
    messages["err_file_create"] = "%s dosyası oluşturulamıyor";
    // The text carries its own line breaks and a final newline, so it prints as a ready block. The
    // file name and certificate path in it are samples for the reader to replace, which the text
    // explains for the path, and none of them is a placeholder.
    messages["err_ssl_strong_recomended"] =
        "Uyarı: Yönetici parolanızın üçüncü kişilerce ele geçirilmesini önlemek için\n"
        "web tabanlı kurulum sihirbazına güvenli bir bağlantı üzerinden bağlanmanızı\n"
        "öneririz. Bunun için installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem komutunu verin; burada /root/my_server_cert.pem,\n"
        "Vexon ile bağlantıları güvenli kılmak için kullanacağınız SSL sertifikası\n"
        "dosyasının yoludur. Bu, bir sertifika yetkilisinden satın alınmış geçerli bir\n"
        "SSL sertifikası ya da kendinden imzalı bir SSL sertifikası olmalıdır.\n"
        "Güvenlik risklerini anlıyor ve güvenli bağlantı kullanmak istemiyorsanız,\n"
        "installer_file_name --web-interface --without-ssl komutunu verin.\n";
    // Names the setting and then the rejected value in brackets. It does not say what is wrong
    // with the value; the param_ texts below do that, and they in turn do not name the setting.
    messages["err_param_invalid"] = "'%s' ayarı uygulanamıyor, çünkü değeri yanlış ('%s')";
    messages["param_path_not_valid"] = "Belirtilen yol geçerli değil.";
    messages["param_path_not_full"] = "Belirtilen yol tam değil. Lütfen tam bir yol belirtin.";
    messages["param_path_not_directory"] = "Belirtilen yol bir dizin değil.";
    messages["param_path_contains_invalid_characters"] =
        "Belirtilen yol desteklenmeyen karakterler içeriyor. Yalnızca Latin alfabesinin "
        "karakterleri desteklenir.";
    messages["param_path_not_exists"] = "Belirtilen yol mevcut değil.";
    // "En az" makes the limit inclusive: with 8, a password of eight characters is long enough.
    // The check behind this text has to accept the limit itself, and the same holds for the
    // maximum below.
    messages["param_password_too_short"] =
        "Belirtilen parola çok kısa. Parolanın en az %s karakter uzunluğunda olması gerekir.";
    messages["param_password_too_long"] =
        "Belirtilen parola çok uzun. Parola en fazla %s karakter uzunluğunda olmalıdır.";
    messages["param_password_contains_invalid_characters"] =
        "Belirtilen parola desteklenmeyen simgeler içeriyor.";
    messages["param_password_validation_failed"] =
        "Belirtilen parola bilinmeyen bir nedenle doğrulanamadı.";
    // One placeholder for the whole list, so the permitted values have to be joined into one
    // string beforehand.
    messages["param_value_not_in_list"] = "Değer şunlardan biri olmalıdır: %s.";
    messages["param_value_not_integer"] = "Değer bir tam sayı olmalıdır.";
    messages["param_value_not_number"] = "Değer bir sayı olmalıdır.";
    // Both this bound and the one below are worded as inclusive. With a minimum of 1 the value 1
    // is acceptable and 0 is not.
    messages["param_value_too_small"] = "Değer en az şu olmalıdır: %s.";
    messages["param_value_too_large"] = "Değer en fazla şu olabilir: %s.";
    messages["param_value_too_short"] = "Değer en az %s karakter uzunluğunda olmalıdır.";
    messages["param_value_too_long"] = "Değer en fazla %s karakter uzunluğunda olabilir.";
    messages["param_value_no_match"] = "Değer şu kalıpla eşleşmiyor: %s.";
    messages["param_value_not_url"] = "Değer bir URL olmalıdır, örneğin %s.";
    messages["param_value_not_email"] = "Değer bir e-posta adresi olmalıdır, örneğin %s.";
    // Asks for at least two parts separated by dots, so "example.com" fits the description and
    // "localhost" does not. The value is a sample domain, not the rejected input.
    messages["param_value_not_domain"] =
        "Değer, noktalarla ayrılmış en az iki bölümden oluşan ve her bölümü Latin harfleri, "
        "rakamlar ve kısa çizgilerden oluşan bir alan adı olmalıdır, örneğin %s.";
    // Two sample values, first a host name and then an IPv4 address. A single-part name fits this
    // description, unlike that of the domain above.
    messages["param_value_not_hostname"] =
        "Değer bir ana bilgisayar adı veya IPv4 adresi olmalıdır, örneğin %s veya %s.";
    // Puts the cause in the product catalogue's declaration of the setting, so the user's value
    // has been neither accepted nor refused.
    messages["param_value_check_failed"] =
        "Ayar ürün kataloğunda hatalı bildirildiği için değer denetlenemedi.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Kurulumun PREP eylemleri gerçekleştirilirken bir hata oluştu (ayrıntılar için günlüğe "
        "bakın). Kurulum geri alındı.";
    // Unlike the PREP text above, this one does not say that the installation was rolled back.
    // Keep that difference, since it tells the user what state the system is in.
    messages["err_post_actions_failed"] =
        "Kurulumun POST eylemleri gerçekleştirilirken bir hata oluştu (ayrıntılar için günlüğe "
        "bakın).";
    messages["err_examine_launch_failed"] = "'%s' denetim betiği başlatılamadı.";
    // Starts with a newline and a blank, which set it off from the output before it.
    messages["err_examine_stopped"] =
        "\n"
        " Bulunan tüm sorunları giderin ve Vexon Installer'ı yeniden çalıştırın.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom etkileşimsiz kipte kullanılamaz. Özel kurulum için "
        "--install-component seçeneğini kullanın.";
    messages["err_not_root"] = "Vexon Installer'ın kök ayrıcalıklarıyla çalıştırılması gerekir.";
    // The text demands a positive integer, so 0 counts as wrong along with negative numbers and
    // words.
    messages["err_retry_arg"] = "%s seçeneği için yanlış argüman: pozitif bir tamsayı olmalıdır.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "Uzantı Kataloğu akışı ayrıştırılamadı: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Uzantı Kataloğu akışının öğesi ayrıştırılamadı: %s.";
    messages["err_ext_catalog_collect_packages"] = "Uzantı Kataloğu paketleri toplanamadı: %s.";
    // Extension, package, reason, with the reason on its own line. The removal text below has the
    // same three values in the same order.
    messages["err_ext_package_install"] =
        "'%s' uzantısı kurulamadı (paket: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "'%s' uzantısı kaldırılamadı (paket: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Aşağıdaki ürün bileşenleri bulunamadı: %s. ";
    // The product comes first and the missing components second, while err_comps_not_found above
    // takes the components alone. Both end in a blank so that a hint can follow.
    messages["err_comps_not_found_in_prod"] =
        "'%s' ürününde aşağıdaki bileşenler bulunamadı: %s. ";
    // A hint without values that completes either of the two texts above once joined to it.
    messages["err_comps_not_found_use_list"] =
        "Kullanılabilir bileşenlerin adlarını denetlemek için 'list' komutunu kullanın.";
    // Four values: the wanted component, its group, the installed alternative, and the component
    // to remove first. For B wanted in group G while A is installed, they are B, G, A, A. The
    // installed one is needed twice because the closing advice repeats it.
    messages["err_comp_switch_not_allowed"] =
        "%s bileşeni kurulamıyor: %s grubundaki bir alternatiftir ve kurulu alternatif %s bu bileşene geçirilemez. Önce %s bileşenini kaldırın.";
    messages["err_cmd_upgrade_no_smth"] =
        "'upgrade' komutu, yayımın açıkça belirtilmesini gerektirir. ";
    // Refers to "the table above", so it makes sense only after a table of products has been
    // shown. The next entry makes the same assumption.
    messages["err_cmd_upgrade_no_product"] =
        "İşe, yükseltmek istediğiniz ürünün kimliğini yukarıdaki tablodan ya da 'list' komutunun "
        "çıktısından komut satırına ekleyerek başlayın.";
    // Describes two ways to name a release: product identifier together with version, or release
    // identifier alone.
    messages["err_cmd_upgrade_no_release"] =
        "Komut satırında ya hem ürün kimliğinin hem de yayım sürümünün ya da yayım kimliğinin "
        "bulunduğundan emin olun. Olası değerler için yukarıdaki tabloya veya 'list' komutunun "
        "çıktısına bakın.";
    // The template supplies the dashes, so values are bare names: "presets" gives '--presets', and
    // passing "--presets" would give '----presets'. The entry below works the same way.
    messages["err_opt_conflict"] = "'--%s' ve '--%s' seçenekleri birlikte belirtilemez";
    // Order carries the meaning here: the first option is the one that was given and the second is
    // the one it needs. In the conflict text above the two could be swapped.
    messages["err_opt_requires"] = "'--%s' seçeneği için '--%s' seçeneğinin belirtilmesi gerekir";
    messages["err_opt_list_requires_exact_release"] =
        "--presets, --components ve --options seçenekleri, tam yayımın yayım kimliği ya da ürün "
        "kimliği ve sürüm olarak belirtilmesini gerektirir";
    messages["err_opt_version_requires_prod_id"] =
        "Bir yayımı belirtmek için '%s' sürümüyle birlikte bir ürün kimliği de belirtilmelidir";
    // Version first, product second. The entry above takes only the version, as its complaint is
    // that no product was given.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "'%s' sürümlü yayım '%s' ürününde bulunamıyor";
    messages["err_opt_no_rel_id"] = "'%s' kimlikli yayım bulunamıyor";
    messages["err_opt_only_prod_id_selector"] =
        "'%s' komutu için yalnızca ürün kimliği seçicisine izin verilir.";
    messages["err_opt_no_installed_prods"] =
        "Henüz hiçbir ürün kurulu değil. Önce bir ürün kurmak için 'install' komutunu kullanın.";
    // The required product identifier comes first and the one actually given second, after
    // "belirtilen:".
    messages["err_opt_panel_only_requires_vexon"] =
        "--panel-only seçeneği, ürün kimliği seçicisinin '%s' olmasını gerektirir, belirtilen: "
        "'%s'";
    messages["err_opt_need_prod_id"] =
        "Komut satırına ürün kimliği seçicisini ekleyerek değiştirilecek ürünü belirtin. Şu anda "
        "kurulu ürünler: %s.";
    messages["err_opt_unknown_command"] =
        "Bilinmeyen komut: %s\n"
        "Kullanılabilir komutların listesini açmak için 'help' komutunu argümansız olarak "
        "kullanın.";
    // The value is a command name placed inside a sample call: with install it reads 'help install
    // -v'.
    messages["err_opt_parse_add"] =
        "Bu komutla kullanılabilen seçeneklerin ayrıntıları için Vexon Installer'ı 'help %s -v' "
        "seçenekleriyle çalıştırın.";
    // The trailing blank leaves room for the hint about 'list' and 'list-all' below, which is a
    // text of its own so that several selector errors can share it.
    messages["err_opt_selector_no_match"] =
        "Seçici '%s' hiçbir ürün kimliği, yayım kimliği, yayım katmanı veya yayım sürümüyle "
        "eşleşmiyor. ";
    messages["err_opt_selector_ambigous"] = "Seçici '%s' müphem. ";
    messages["err_opt_selector_use_list"] =
        "Bilinen öğeleri listelemek için 'list' veya 'list-all' komutunu kullanın.";
    messages["err_opt_selector_multiple_prod_ids"] = "Aynı anda birden çok ürün seçilemez: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Aynı anda birden çok yayım kimliği seçilemez: %s. ";
    messages["err_opt_selector_multiple_versions"] = "Aynı anda birden çok sürüm seçilemez: %s. ";
    // Release identifier first, then version. The conflict is between two kinds of selector, while
    // the three entries above report several values of one kind.
    messages["err_opt_selector_rel_id_and_version"] =
        "'%s' yayım kimliği ve '%s' sürümü aynı anda seçilemez. ";
    // "Bunlardan" points back to values named earlier, so this sentence has to follow a text that
    // lists them.
    messages["err_opt_selector_only_one"] =
        "Lütfen komut satırında bunlardan yalnızca birini belirtin.";
    messages["err_opt_show_options_wo_components"] =
        "--show-options seçeneği yalnızca --show-components ile kullanılır";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "--interactive-uninstall seçeneği yalnızca --remove-everything ile kullanılır";
    // Version first, product second. The two commands are not alternatives for one task: 'update'
    // brings the product up to date, while 'add' installs further components.
    messages["err_prod_ver_already_installed"] =
        "%s sürümü, '%s' ürünü için zaten kurulu. Güncellemek için 'update' komutunu, ek "
        "bileşenler kurmak için 'add' komutunu kullanın.";

    // Further texts
    messages["err_unkn_comp_status"] = "ürün bileşenine bilinmeyen bir kod atandı.";
    // The list exists but is empty. A list that cannot be found is err_binf3_comps, which also
    // names the file.
    messages["err_binf3_nocomps2"] = "Ürün bileşenlerinin listesi boş.";
    messages["err_no_inst_types"] =
        "Kurulum tipi yalnızca henüz kurulu olmayan bir ürün için seçilebilir.";
    messages["err_build_incomp"] = "Kurmaya çalıştığınız yapı sürümü işletim sisteminize uygun değil.";
    messages["err_srcs_empty"] =
        "Paketlerin nereden indirileceğini belirtmediğiniz için paketler alınamıyor.";
    messages["err_aptget_update_exec"] = "apt önbelleği güncellenemedi.";
    messages["err_debinstall"] = "Paketler kurulmaya çalışılırken bir hata oluştu.";
    messages["err_deb_inst_exec"] = "Paket kurulum komutu çalıştırılamadı.";
    // The value is the list of packages left unfinished. The cause is not in this text: it sends
    // the reader to the log and promises that the same command can be run again afterwards.
    messages["err_packages_unfinished"] =
        "Bu paketlerin kurulumu tamamlanmadı: %s. Paket yöneticisinin iletileri günlükte "
        "yer alıyor; nedeni düzelttikten sonra kurulumu tamamlamak için aynı komutu "
        "yeniden çalıştırın.";
    // Based on what the package database shows, so it says that the outcome is not confirmed
    // there, not that a command failed.
    messages["err_packages_off_target"] =
        "Paket veritabanı işin tamamlandığını göstermiyor: %s.";
    // The place that cannot be written comes first, the reason second. "Orada" in the advice
    // refers back to that place.
    messages["err_cut_job_files_unwritable"] =
        "Hata işareti ve iş kaydı %s içine yazılamıyor: %s. Orada yer açın, ardından komutu yeniden çalıştırın.";
    messages["err_mirror_stopped_answering"] =
        "Paketler indirilirken %s yansısı yanıt vermeyi bıraktı. Yeniden yanıt verdiğinden emin olun, ardından kurulumu yeniden çalıştırın.";
    // Lock first, then the process holding it. The advice is to wait for that process or end it,
    // so the second value has to identify it well enough to be found.
    messages["err_apt_lock_held"] =
        "apt kilidi %s başka bir program tarafından tutuluyor: %s işlemi. Bitmesini "
        "bekleyin ya da sonlandırın, ardından komutu yeniden çalıştırın.";
    messages["err_inst_rpms_cmd"] = "RPM paketi kurulum komutu hazırlanamadı.";
    messages["err_inst_rpms_cmd_exec"] = "RPM paketi kurulum komutu çalıştırılamadı.";
    messages["err_rpmtrans_failed"] = "RPM işlemi başarısız oldu.";
    messages["err_prep_group"] =
        "Paket bağımlılığı sorunları olduğundan istenen paketler kurulamıyor.";
    messages["err_rel_notsupp"] = "Seçtiğiniz yayım sürümü işletim sisteminiz için kullanılamıyor.";
    messages["err_rpmdb_open"] = "RPM veritabanı açılamadı.";
    messages["err_rpmtrans_err"] = "RPM işlemi sırasında hatalar oluştu.";
    messages["err_show_pkglist"] = "Paket listesi gösterilemiyor.";
    messages["err_yum_not_found"] = "Sisteminizde Yum programı kurulu değil.";
    messages["err_pkginst_yum"] = "Yum programı gereken paketleri kuramadı.";
    messages["err_installation_stopped"] = "Kurulum devam etmeyecek";
    messages["err_prodpkg_read"] = "Ürün paketleri hakkındaki bilgi okunamadı.";
    messages["err_passwds_missmatch"] = "Belirtilen parolalar eşleşmiyor";
    // The first value lists the installed components that would go as well; the second is what to
    // add to '--components' so that their removal is explicit.
    messages["err_comps_remove_takes_others"] =
        "Kaldırma işlemi, belirtilenlere ihtiyaç duyan şu yüklü bileşenleri de "
        "kaldıracaktır: %s. Bunları da kaldırmak için '--components' listesine ekleyin: %s.";
    messages["err_params_not_found_in_prod"] =
        "'%s' ürününde aşağıdaki ayarlar bulunamadı: %s. Ayarların adlarını denetlemek için "
        "'list' komutunu '--components --options' seçenekleriyle kullanın.";
    // Preset, product, then the available presets already joined into one string.
    messages["err_preset_not_found_in_prod"] =
        "'%s' ön ayarı '%s' ürününde yok. Kullanılabilir ön ayarlar: %s.";
    // Two forms are accepted: a URL or an absolute path. A relative path such as "mirror/copy" is
    // neither and is quoted back here.
    messages["err_source_not_absolute"] =
        "'%s' yükleme kaynağı ne bir URL ne de mutlak bir yoldur. '--source' için bir URL ya "
        "da yansının yerel bir kopyasının mutlak yolunu verin.";
    messages["err_source_unreachable"] =
        "Ürün kataloğu %s yükleme kaynağından okunamadı. Kaynağa erişilebildiğini denetleyin "
        "veya '--source' ile başka bir kaynak verin.";
    // Proxy first, HTTP status second. The standard status for a proxy that wants credentials is
    // 407, shown as "(HTTP durumu 407)".
    messages["err_proxy_login_refused"] =
        "%s proxy sunucusu oturum açmayı reddetti (HTTP durumu %s). Proxy kullanıcısını ve "
        "parolasını denetleyin.";
    // The match was given up for taking too many steps, so there is no verdict on the value. This
    // differs from param_value_no_match, where the comparison finished.
    messages["err_regexp_too_complex"] =
        "Değer denetlenemedi: normal ifade bunun için çok fazla adım gerektiriyor.";
    // The refused name comes first and the folder that must contain the files second. The text
    // gives both conditions, location and no control characters, without saying which one the name
    // broke.
    messages["err_unsafe_file_name"] =
        "Paket kaynağı izin verilmeyen %s dosya adını verdi: kaynağın dosyaları %s "
        "klasörünün içinde olmalı ve adları denetim karakterleri içermemelidir.";
    // The restriction holds only while the product stays installed, as the text says. It takes no
    // values, whereas the next entry names the build file that forbids the removal.
    messages["err_comp_uninstall_kept"] = "Ürünün kataloğu, ürün yüklü kaldığı sürece bu bileşeni yüklü tutar.";
    messages["err_comp_uninstall_build_kept"] = "Bileşenin %s yapı dosyası, yüklenen bileşenlerin kaldırılmasına izin vermiyor.";
    messages["err_download_folder_full"] = "Paket dosyalarının indirildiği %s klasöründe yer kalmadı. Orada yer açın, ardından yüklemeyi yeniden çalıştırın.";
}
