/*
 * Writes the Tagalog wording of the console installer into a message table that the caller owns
 * and passes by reference. The work is one straight run of assignments with no branch and no
 * return value, so the filled table is the whole result. A text takes one of three shapes: a
 * finished page or sentence, a template with placeholders, or a fragment that a run-time value or
 * another text completes. No values are inserted here, so the code that looks a key up must supply
 * them in the order the text expects. Keys are plain strings, so renaming one here means renaming
 * it at its look-ups too.
 */
#include "messages/MessageSets.h"

// Tagalog console messages: the program's name, the help pages, progress,
// status and report lines and the console wizard. Option names, command
// words, legend letters and the Y/N answers stay as the program reads them;
// "%1%", "%2%" and "%3%" of the command help stand for a product ID, a
// release version and a release ID.
void fill_console_messages_tl_PH(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Paggamit: installer [OPTIONS]\n\n"
        "Patakbuhin ang Vexon Installer nang walang opsyon para simulan ito\n"
        "bilang isang interactive na wizard.\n\n";
    // Adjacent literals are joined by the compiler with nothing between them, so a source line
    // break shows nowhere in the output; only \n starts a new line. The space at the end of a
    // piece therefore matters: "o ang " followed by "absolute path" would run together without it.
    // The default of 3 retries is plain text, so a changed default in the program has to be copied
    // here by hand.
    messages["usage_download"] =
        " Mga opsyon sa pag-download:\n\n"
        "--source <URL o absolute path>\n"
        "Ang source ng installation: ang URL ng isang mirror ng mga package ng produkto, o ang "
        "absolute path\n"
        "sa isang lokal na directory na may kopya nito (ang directory na may top-level na file na\n"
        "products.inf3). Mga halimbawa:\n"
        "http://mirror.example.com/vexon/\n"
        "/srv/vexon-mirror/\n\n"
        "--target <dir>\n"
        "Ang directory kung saan iniimbak ang mga na-download na file. Bilang default, ang "
        "directory na\n"
        "quindarel sa iyong home directory.\n\n"
        "--download-retry-count <number>\n"
        "Ilang beses susubukang muli ang isang pumalyang download (3 bilang default).\n\n";
    // The four proxy options come back in the table of settings_page_body and, in the wording of
    // the command interface, under usage_opt_proxy_host and its neighbours. A changed meaning has
    // to reach these places too. The default port 3128 is written out as text and does not follow
    // the program's setting.
    messages["usage_proxy"] =
        " Mga opsyon ng proxy server:\n\n"
        "--proxy-host <host>  Ang domain name o IP address ng proxy server na dinadaanan ng "
        "pag-download\n"
        "ng mga file.\n\n"
        "--proxy-port <port>  Ang numero ng port ng proxy server (3128 bilang default).\n\n"
        "--proxy-user <user>  Ang user name para sa authentication sa proxy server.\n\n"
        "--proxy-password <password>\n"
        "Ang password para sa authentication sa proxy server.\n\n";
    // The text promises that order matters: --select-product-id governs the options after it. With
    // "--select-product-id A --select-release-latest --select-product-id B
    // --select-release-current", the latest release applies to A and the installed one to B. The
    // tier lists are written without spaces, as in stable,testing, because they show what the user
    // types as one argument.
    messages["usage_selectors"] =
        " Mga opsyon sa pagpili ng produkto at ng bersyon nito:\n\n"
        "--select-product-id <product id>\n"
        "Pinipili ang produktong sakop ng mga opsyong kasunod nito. Mahalaga ang "
        "pagkakasunod-sunod ng\n"
        "opsyong ito: dapat itong mauna sa --select-release-id, --select-release-latest at\n"
        "--select-release-current.\n\n"
        "--select-release-id <release id>\n"
        "Pinipili ang release ng produkto na may ibinigay na ID.\n\n"
        "--select-release-latest\n"
        "Pinipili ang pinakabagong available na release ng produkto.\n\n"
        "--select-release-current\n"
        "Pinipili ang naka-install na release ng produkto.\n\n"
        "--tier <tiers>  Ipinapakita lang ang mga release ng mga ibinigay na tier. Paghiwalayin ng "
        "kuwit\n"
        "ang maraming tier, halimbawa: stable,testing. Bilang default, ang mga pinakabagong "
        "bersyon lang\n"
        "ng mga tier na stable,release,current at ang naka-install na bersyon ang ipinapakita.\n\n"
        "--all-versions  Ipinapakita ang lahat ng bersyon ng mga produkto, anuman ang tier "
        "nila.\n\n";
    // There are two ways to choose components: a named set through --installation-type, or single
    // IDs through --install-component, which takes one ID per use and is repeated for more. The
    // names for the first way come from --show-installation-types, described in usage_list, so the
    // two pages must agree on that option's spelling.
    messages["usage_install"] =
        " Mga opsyon sa pag-i-install ng produkto at ng mga component:\n\n"
        "--installation-type <type name>\n"
        "Ini-install ang napiling release gamit ang ibinigay na uri ng installation (isang "
        "nakatakdang\n"
        "hanay ng mga component). Gamitin ang --show-installation-types para ilista ang mga "
        "uri.\n\n"
        "--install-component <component id>\n"
        "Ini-install ang ibinigay na component. Ulitin ang opsyon para mag-install ng maraming "
        "component.\n\n"
        "--set-option <setting_name>=<setting_value>\n"
        "Itinatakda sa ibinigay na value ang isang setting ng component ng napiling produkto.\n\n";
    // Removal mirrors installation: one component ID per use of --remove-component, repeated for
    // more. --remove-everything takes no ID and acts on the selected product, so it depends on the
    // selector options described in usage_selectors.
    messages["usage_remove"] =
        " Mga opsyon sa pag-alis ng produkto at ng mga component:\n\n"
        "--remove-component <component id>\n"
        "Inaalis ang ibinigay na component. Ulitin ang opsyon para mag-alis ng maraming "
        "component.\n\n"
        "--remove-everything  Inaalis ang napiling produkto kasama ang lahat ng component "
        "nito.\n\n";
    // One option covers two operations. The text describes an update of the installed components
    // within the selected product, or an upgrade when the selection points to another release. The
    // Tagalog keeps "update" and "upgrade" as separate words because the command interface has a
    // separate command for each.
    messages["usage_upgrade"] =
        " Mga opsyon sa pag-a-update at pag-a-upgrade ng produkto:\n\n"
        "--upgrade-installed-components\n"
        "Ina-update ang mga naka-install na component ng napiling produkto, o ina-upgrade ang mga "
        "ito sa\n"
        "napiling release.\n\n";
    // The option described here leaves the checks out altogether; it does not run them and then
    // hide their results. Keep that difference in the wording, since a user who passes it gets no
    // findings to read before the installation.
    messages["usage_no_warn"] =
        " Mga opsyon para hindi ipakita ang mga babala:\n\n"
        "--skip-components-check\n"
        "Hindi pinapatakbo ang mga pagsusuri ng component at ng produkto bago ang "
        "pag-i-install.\n\n";
    // The marks [I], [U] and [R] are tied to the three verbs before them by "ayon sa
    // pagkakasunod", meaning "respectively". Install goes with I, upgrade with U and remove with
    // R, so changing the order of the verbs alone would give the letters the wrong meaning.
    // usage_opt_dry_run explains the same marks and has to stay in step.
    messages["usage_list"] =
        " Mga opsyon sa paglista ng mga entity na available sa source ng installation:\n\n"
        "--show-releases  Ipinapakita ang mga pinakabagong release ng mga produktong maaaring "
        "i-install.\n\n"
        "--show-all-releases  Ipinapakita ang lahat ng produkto at ang mga release nito sa source "
        "ng\n"
        "installation.\n\n"
        "--show-os-list  Ipinapakita ang mga operating system na sinusuportahan ng napiling "
        "release.\n\n"
        "--show-installation-types\n"
        "Ipinapakita ang mga uri ng installation ng napiling release.\n\n"
        "--show-components  Ipinapakita ang mga component ng napiling release at ang status ng mga "
        "ito.\n\n"
        "--show-upgradable-components\n"
        "Ipinapakita ang mga naka-install na component na maaaring i-update o i-upgrade.\n\n"
        "--show-options  Ipinapakita rin ang mga setting ng bawat component. Gamitin lang ito "
        "kasama ng\n"
        "--show-components o --show-upgradable-components.\n\n"
        "--show-packages  Walang ini-install: ipinapakita ang mga package na ii-install, "
        "ia-upgrade o\n"
        "aalisin, na minarkahan ng [I], [U] at [R] ayon sa pagkakasunod.\n\n";
    // "BUSY:" and "query_busy" are quoted as literal output that scripts may compare, so they stay
    // untranslated. The page also sets out how to read results: with XML output the exit code is
    // zero even after an error, so a calling program must look for errors in the XML.
    // --query-status likewise exits with 0 whether or not a run is active, so its answer is in the
    // text it prints.
    messages["usage_automation"] =
        " Mga opsyon para sa pakikipag-ugnayan sa ibang software at sa awtomatikong "
        "pag-a-update:\n\n"
        "--enable-xml-output  Ipinapakita bilang XML ang mga resulta at mga error. Sa mode na ito, "
        "laging\n"
        "zero ang exit code: iniuulat ang mga error sa XML output.\n\n"
        "--query-status  Sinasabi kung tumatakbo ang Vexon Installer: habang may ibang takbo na "
        "may hawak ng lock, \"BUSY:\" ang sagot\n"
        "(kasama ng --enable-xml-output, ang status na \"query_busy\"); kung hindi, kung paano "
        "natapos ang huling takbo. 0 ang exit code sa alinmang kaso.\n\n"
        "--check-updates  Tinitingnan kung may mga update para sa mga naka-install na produkto.\n\n"
        "--no-daemon  Kasama ng --enable-xml-output, pinapanatili sa foreground ang installation "
        "sa halip\n"
        "na patakbuhin ito sa background.\n\n";
    // Two statements here warn the user and should survive rewording: plain HTTP exposes passwords
    // sent to the wizard, and the --service-mode link opens it without the root password. The link
    // is described as working once, which is why the text asks the user not to share it before
    // using it. The --ssl-cert file has to hold both the certificate and its private key.
    messages["usage_web"] =
        " Mga opsyon ng web interface:\n\n"
        "--web-interface  Sinisimulan ang web-based na wizard ng installation.\n\n"
        "--ssl-cert <file.pem>\n"
        "Ang file na may SSL certificate at ang private key nito na nagse-secure sa mga koneksyon "
        "sa\n"
        "web-based na wizard.\n\n"
        "--without-ssl  Ibinibigay ang web-based na wizard sa plain HTTP, nang walang encryption. "
        "Maaaring\n"
        "maharang ang mga password na ipinapadala rito.\n\n"
        "--service-mode  Sinisimulan ang web-based na wizard sa background at ipinapakita ang link\n"
        "na nagbubukas nito nang walang password ng root. Isang beses lang gumagana ang link: huwag\n"
        "itong ibahagi hangga't hindi mo pa nagagamit.\n\n";
    // Here the option stands on a line of its own and its description hangs below it in a deep,
    // fixed indent. Continuation lines repeat the indent as literal spaces, so a reworded
    // description has to be wrapped by hand. The values 'dedicated' and 'vb' are input words and
    // stay as they are; usage_opt_override_env lists the same pair.
    messages["usage_override"] =
        " Mga opsyon para palitan ang natukoy na environment ng operating system:\n\n"
        "    --override-os-name <arg>\n"
        "                         Ginagamit ang ibinigay na pangalan ng operating system sa halip\n"
        "                         na ang natukoy.\n\n"
        "    --override-os-vendor <arg>\n"
        "                         Ginagamit ang ibinigay na vendor ng operating system sa halip "
        "na\n"
        "                         ang natukoy.\n\n"
        "    --override-os-version <arg>\n"
        "                         Ginagamit ang ibinigay na bersyon ng operating system sa halip "
        "na\n"
        "                         ang natukoy.\n\n"
        "    --override-os-arch <arg>\n"
        "                         Ginagamit ang ibinigay na architecture sa halip na ang "
        "natukoy.\n\n"
        "    --override-environment <arg>\n"
        "                         Ginagamit ang ibinigay na environment sa halip na ang natukoy:\n"
        "                         'dedicated' o 'vb'.\n\n";
    // The indent of four spaces matches the layout of usage_override. The option affects the
    // console wizard alone: its pages then follow one another on the screen without clearing it in
    // between.
    messages["usage_console"] =
        " Mga opsyon ng interactive na console user interface:\n\n"
        "    --no-clear  Hindi nililinis ang screen sa pagitan ng mga page ng console wizard.\n\n";
    // The choice is described as lasting: it covers the operations that follow, not just the
    // current run. The two options are opposites, so the sentence about later operations appears
    // in both and should be changed in both.
    messages["usage_feedback"] =
        " Mga opsyon sa pagkontrol ng feedback:\n\n"
        "--enable-feedback  Pinapayagan ang Vexon Installer na magpadala ng mga ulat tungkol sa "
        "mga problema\n"
        "sa pag-i-install at pag-a-update. Sakop ng pagpiling ito ang lahat ng susunod na "
        "operasyon.\n\n"
        "--disable-feedback  Pinipigilan ang Vexon Installer na magpadala ng mga ulat tungkol sa "
        "mga\n"
        "problema. Sakop ng pagpiling ito ang lahat ng susunod na operasyon.\n\n";
    // --truncate-log and --separate-log both act at the start of a run but differ in what remains.
    // The first empties the existing log file, while the second writes a new file for the run. The
    // command interface repeats the distinction in usage_opt_truncate_log and
    // usage_opt_separate_log.
    messages["usage_logging"] =
        " Mga opsyon sa pagkontrol ng log:\n\n"
        "--notify-email <email>\n"
        "Ipinapadala ang log sa ibinigay na email address kapag natapos ang Vexon Installer.\n\n"
        "--truncate-log  Nililinis ang log file sa bawat pagsisimula ng Vexon Installer.\n\n"
        "--separate-log  Sumusulat ng bagong log file sa bawat pagsisimula ng Vexon Installer.\n\n"
        "--debug  Sumusulat ng detalyadong impormasyon sa pag-debug sa log.\n\n";
    // "Ang page ng tulong na ito" means "this help page", so the --help-options line is right only
    // while it is printed as part of the option-based help. --usage and --help lead to the other
    // page, stored under usage_commands.
    messages["usage_help"] =
        " Mga opsyon para makakuha ng impormasyon tungkol sa Vexon Installer:\n\n"
        "--version  Ipinapakita ang bersyon ng Vexon Installer.\n\n"
        "--usage, --help  Ipinapakita ang mga command ng interface na batay sa command.\n\n"
        "--help-options  Ipinapakita ang page ng tulong na ito.\n\n";
    // Being old does not mean the same for both options. --disable-vexon-sys-updates is accepted
    // without effect, while --install-everything is still described as installing the whole
    // release, with --installation-type recommended in its place. Options that are purely ignored
    // are listed in usage_deprecated.
    messages["usage_obsolete"] =
        " Mga luma nang opsyon:\n\n"
        "--disable-vexon-sys-updates\n"
        "Tinatanggap para sa compatibility; walang epekto.\n\n"
        "--install-everything\n"
        "Ini-install ang lahat ng component ng napiling release. Gamitin na lang ang "
        "--installation-type.\n\n";
    // Each option here is described as accepted and ignored, so an old script that passes one does
    // not fail because of it. The sentence about what the option did helps the reader of such a
    // script; the closing "Tinatanggap at binabalewala" says that it no longer happens. For
    // --source-type the text adds the reason: the type now follows from the value of --source. An
    // option added here needs the same closing words.
    messages["usage_deprecated"] =
        " Mga deprecated at binabalewalang opsyon:\n\n"
        "--source-type  Itinakda ang uri ng source ng installation. Tinatanggap at binabalewala: "
        "ang uri ay\n"
        "nakabatay sa --source.\n\n"
        "--no-space-check  Nilaktawan ang pagsusuri ng libreng espasyo sa disk. Tinatanggap at "
        "binabalewala.\n\n"
        "--add-source  Nagdagdag ng isa pang source ng package. Tinatanggap at binabalewala.\n\n"
        "--show-additional-source-types\n"
        "Inilista ang mga uri ng iba pang source ng package. Tinatanggap at binabalewala.\n\n"
        "--show-additional-sources\n"
        "Inilista ang iba pang source ng package. Tinatanggap at binabalewala.\n\n"
        "--allow-kernel-install\n"
        "Pinayagan ang pag-i-install ng mga kernel package. Tinatanggap at binabalewala.\n\n"
        "--install-system-only\n"
        "Ini-install lang ang mga package ng operating system. Tinatanggap at binabalewala.\n\n"
        "--disable-major-updates\n"
        "Pinigilan ang mga pag-a-upgrade sa mga bagong major release. Tinatanggap at "
        "binabalewala.\n\n"
        "--reinstall-patch  Ini-install muli ang pinakabagong patch. Tinatanggap at "
        "binabalewala.\n\n"
        "--repatch  Ini-install muli ang pinakabagong patch. Tinatanggap at binabalewala.\n\n"
        "--mirror-os  Nag-mirror ng mga release para sa isang operating system. Tinatanggap at "
        "binabalewala.\n\n";
    // This line and the last line of usage_commands point at each other: the option pages send the
    // reader to 'installer help', and the command page sends the reader to --help-options. If
    // either entry point is renamed, both texts have to change.
    messages["usage_end"] =
        "Tingnan ang 'installer help' para sa impormasyon tungkol sa interface na batay sa "
        "command.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Paggamit: installer COMMAND [OPTIONS]\n\n"
        "Mag-install, mag-update o mag-upgrade ng Vexon.\n"
        "Kung walang tinukoy na command, magsisimula ang Vexon Installer sa interactive na "
        "mode.\n\n"
        "Mga command:\n"
        "    list      Ipakita ang mga available na produkto, release, component o preset\n"
        "    list-all  Ipakita ang lahat ng produkto at release\n"
        "    install   Mag-install ng produkto\n"
        "    update    I-update ang isang naka-install na produkto\n"
        "    add       Magdagdag ng mga component sa isang naka-install na produkto\n"
        "    remove    Mag-alis ng mga component mula sa isang naka-install na produkto\n"
        "    upgrade   I-upgrade ang isang naka-install na produkto\n"
        "    stop      Ihinto ang isang tumatakbo nang Vexon Installer\n"
        "    version   Ipakita ang impormasyon tungkol sa bersyon ng Vexon Installer\n"
        "    help      Ipakita ang tulong para sa isang ibinigay na command o ilista ang lahat ng "
        "command\n\n"
        "Tingnan ang 'installer help COMMAND' para sa higit pang impormasyon tungkol sa isang\n"
        "partikular na command.\n"
        "Tingnan ang 'installer --help-options' para sa pinalawak na interface na batay sa "
        "opsyon.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Paggamit: installer ";
    // The ten commands listed in usage_commands have a one-line description under a usage_cmd_
    // key, with the hyphen of list-all turned into an underscore. The descriptions carry no line
    // break of their own, so whatever prints them must end the line. Keep each one in agreement
    // with its row on the overview page.
    messages["usage_cmd_version"] =
        "Ipakita ang impormasyon tungkol sa bersyon ng Vexon Installer.";
    // With a command name this shows the help of that command, and without one it lists the
    // commands. Both uses are in the sentence because the argument is optional.
    messages["usage_cmd_help"] =
        "Ipakita ang tulong para sa isang ibinigay na command o ilista ang lahat ng command.";
    // list-all differs from list in scope: it covers what the source offers, while the next text
    // limits list to the operating system now installed. Losing that contrast would make the two
    // commands look alike.
    messages["usage_cmd_list_all"] =
        "Ilista ang lahat ng produkto at release na available mula sa source ng installation.";
    // The sentence names four kinds of entity because list can go deeper than releases. With
    // --components or --presets, as the examples below show, it lists the contents of a single
    // release.
    messages["usage_cmd_list"] =
        "Ilista ang mga entity na available para sa kasalukuyang naka-install na OS: mga produkto, "
        "release, component o preset.";
    // The placeholders are numbered, so a value may appear several times or in a different order
    // without the caller changing anything. With the ID "vexon" and version "1.2.3", "list %1% %2%
    // --components" reads "list vexon 1.2.3 --components". The example lines begin at the command
    // word and leave out the program name. Words such as all, testing and --presets are typed
    // input and stay untranslated.
    messages["usage_cmd_list_tail"] =
        "Mga halimbawa:\n"
        "Ilista ang mga available na produkto:\n"
        "list\n"
        "Ilista ang mga pinakabagong available na release ng Vexon na may mga default na tier:\n"
        "list %1%\n"
        "Ilista ang lahat ng available na release ng Vexon:\n"
        "list %1% all\n"
        "Ipakita ang pinakabagong available na preview release ng Vexon (na may tier na "
        "'testing'):\n"
        "list %1% testing\n"
        "Ilista ang mga component sa Vexon %2% (pinili ayon sa ID ng produkto at bersyon):\n"
        "list %1% %2% --components\n"
        "Ilista ang mga preset ng installation sa Vexon %2% (pinili ayon sa ID ng release):\n"
        "list %3% --presets\n";
    // "Hanay ng mga component" covers both ways of naming the set: a preset, or components given
    // one by one. The options for them are described under the usage_opt_install_ keys further
    // down.
    messages["usage_cmd_install"] =
        "Mag-install ng produkto gamit ang isang partikular na hanay ng mga component.";
    // The examples grow step by step: no argument, a tier, a product with a version, then a
    // release ID with a preset. The last one reads as a sum: start from the preset Full, then take
    // away java and horde. Full, java and horde are names the user types, so their spelling must
    // not be translated.
    messages["usage_cmd_install_tail"] =
        "Mga halimbawa:\n"
        "I-install ang inirerekomendang hanay ng mga component ng pinakabagong pangkalahatang "
        "available na\n"
        "release ng Vexon:\n"
        "install\n"
        "I-install ang pinakabagong available na preview release ng Vexon:\n"
        "install testing\n"
        "I-install ang Vexon %2% (pinili ayon sa bersyon):\n"
        "install %1% %2%\n"
        "I-install ang buong hanay ng mga component ng Vexon nang walang suporta sa Java at sa "
        "Horde webmail\n"
        "(pinili ang release ayon sa ID):\n"
        "install %3% --preset Full --without java horde ";
    // Upgrade means moving to another release. Staying inside the installed release is the task of
    // update, whose text follows the same pattern with the other verb, so mixing up the verbs
    // would describe the wrong command.
    messages["usage_cmd_upgrade"] = "I-upgrade ang isang naka-install na produkto.";
    // The first two examples reach the same release by different routes. "%1% %2%" names it by
    // product and version, while "%3%" alone is enough because a release ID needs no product
    // beside it. The third leaves the version open and takes the newest release of the stable
    // tier.
    messages["usage_cmd_upgrade_tail"] =
        "Mga halimbawa:\n"
        "Mag-upgrade sa Vexon %2% (pinili ayon sa ID ng produkto at bersyon):\n"
        "upgrade %1% %2%\n"
        "Mag-upgrade sa Vexon %2% (pinili ayon sa ID ng release):\n"
        "upgrade %3%\n"
        "Mag-upgrade sa pinakabagong available na stable na release ng Vexon:\n"
        "upgrade %1% stable\n";
    // The sentence speaks of one installed product, but the command also runs without naming one.
    // The first example in the tail covers that case and updates whatever products are installed.
    messages["usage_cmd_update"] = "I-update ang isang naka-install na produkto.";
    // The condition in brackets belongs to the last example: --panel-only is offered for the
    // product %1% alone. "Kung maaari" also keeps the promise limited, since other services are
    // left as they are where possible, not in every case.
    messages["usage_cmd_update_tail"] =
        "Mga halimbawa:\n"
        "I-install ang mga pinakabagong available na update para sa lahat ng naka-install na "
        "produkto:\n"
        "update\n"
        "I-update ang installation ng Vexon:\n"
        "update %1%\n"
        "I-install lang ang mga update ng Vexon, huwag i-update ang ibang serbisyong "
        "pinamamahalaan ng Vexon\n"
        "kung maaari (para lang sa produktong '%1%'):\n"
        "update --panel-only\n";
    // Adding and removing have separate descriptions but share the tail usage_cmd_add_remove_tail
    // and the option text usage_opt_addremove_components. An edit to the shared texts has to suit
    // both directions.
    messages["usage_cmd_add"] = "Magdagdag ng mga component sa isang naka-install na produkto.";
    messages["usage_cmd_remove"] =
        "Mag-alis ng mga component mula sa isang naka-install na produkto.";
    // PRODUCT may be left out when exactly one product is installed, because the target is then
    // unambiguous. With two installed, the text requires it to be named. The capitals mark a word
    // the user replaces, explained in usage_product.
    messages["usage_cmd_add_remove_tail"] =
        "Dapat tukuyin ang PRODUCT maliban kung iisang produkto lang ang naka-install.\n";
    messages["usage_cmd_stop"] = "Ihinto ang isang tumatakbo nang Vexon Installer.";
    // A selector can take four forms, and three of them are illustrated with a run-time value: %1%
    // for the product, %2% for the version and %3% for the release. The tier uses the fixed word
    // 'stable'. 'all' sits beside it although it is not a tier: it turns the tier filter off.
    messages["usage_selector"] =
        "Ang bawat SELECTOR ay isa sa mga sumusunod:\n"
        "ID ng produkto, hal. '%1%'\n"
        "tier ng release, hal. 'stable', o 'all' para walang filter ng tier\n"
        "bersyon ng release, hal. '%2%'\n"
        "ID ng release, hal. '%3%'\n\n"
        "Gamitin ang command na 'list' para tingnan kung aling mga selector ang wasto.\n";
    // The three sample lines mean the same thing: the list postfix, dovecot. They show the option
    // repeated, one option followed by values separated by spaces, and one option with values
    // joined by a comma. COMPONENTS stays in capitals because it stands for the user's own list.
    messages["usage_components"] =
        "Maraming value ang tinatanggap ng mga opsyong tumatanggap ng COMPONENTS.\n"
        "Wasto ang lahat ng sumusunod na halimbawa ng paggamit:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // PRODUCT is narrower than SELECTOR: a product ID is accepted, but not a tier, version or
    // release ID. That is why %1% is the only placeholder in this text.
    messages["usage_product"] =
        "Ang PRODUCT ay isang selector ng ID ng produkto, hal. '%1%'.\n"
        "Gamitin ang command na 'list' para tingnan kung aling mga ID ng produkto ang wasto.\n";
    // This hint belongs to the short form of the help, where part of the options are left out.
    // Once the user has passed --verbose or -v, it has nothing more to tell them.
    messages["usage_verbose"] =
        "Para makita ang buong listahan ng mga available na opsyon, idagdag ang '--verbose' o '-v' "
        "sa command line.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Mga opsyon ng command";
    messages["usage_hdr_general_opts"] = "Mga pangkalahatang opsyon";
    messages["usage_hdr_download_opts"] = "Mga opsyon sa pag-download";
    messages["usage_hdr_proxy_opts"] = "Mga opsyon ng proxy";
    messages["usage_hdr_skip_opts"] = "Mga opsyon para i-disable ang ilang gawi";
    messages["usage_hdr_env_opts"] =
        "Mga opsyon para palitan ang natukoy na environment ng operating system";
    // A shorter form of the --source entry in usage_download. The rule is the same for a local
    // path: it must be absolute and lead to the directory that holds products.inf3 at its top
    // level, not to one of its subdirectories.
    messages["usage_opt_source"] =
        "Source ng installation: isang URL ng mirror o isang absolute path sa directory na may "
        "top-level na file na products.inf3";
    messages["usage_opt_target"] =
        "Directory kung saan iniimbak ang mga pansamantalang na-download na file";
    // The number counts retries, not attempts in total. With a value of 3, a download that keeps
    // failing is tried once and then three more times.
    messages["usage_opt_tries"] = "Maximum na bilang ng pag-retry ng mga operasyon sa pag-download";
    messages["usage_opt_ext"] = "URL ng endpoint ng catalog ng mga extension ng Vexon";
    messages["usage_opt_proxy_host"] = "Domain name o IP address ng HTTP(S) proxy server";
    messages["usage_opt_proxy_port"] = "Numero ng port ng proxy server";
    messages["usage_opt_proxy_user"] = "User name sa proxy server";
    messages["usage_opt_proxy_pass"] = "Password ng user sa proxy server";
    // The three texts about skipping cover different safeguards: the scripts that validate the
    // environment and product, the GPG signatures of packages, and the cleaning of repositories on
    // exit. Keep the wording specific, because passing one of these options does not switch off
    // the other two.
    messages["usage_opt_skip_examine"] =
        "Huwag patakbuhin ang mga script na nagve-validate ng environment at ng estado ng produkto";
    messages["usage_opt_skip_gpg"] = "Huwag i-verify ang mga GPG signature ng mga package";
    messages["usage_opt_skip_cleanup"] = "Huwag linisin ang mga package repository sa paglabas";
    messages["usage_opt_no_self_upgrade"] =
        "Huwag payagan ang Vexon Installer na i-upgrade o i-downgrade ang sarili nito";
    messages["usage_opt_help"] = "Ipakita ang mensahe ng tulong na ito";
    // The command interface calls this option --xml, as the next text shows, while the option
    // pages use --enable-xml-output. The rule is the same in both: the exit code stays zero, so a
    // script has to read errors from the XML.
    messages["usage_opt_xml"] =
        "I-format ang output bilang XML. Sa mode na ito, laging zero ang exit code at iniuulat ang "
        "lahat ng error bilang bahagi ng XML";
    // The text contrasts two ways of running a change with --xml. With this option the change
    // stays in the foreground and its outcome is reported. Without it, the document says merely
    // that the change has started and the work goes on in the background, so the start message
    // must not be taken for success. The quoted --query-status command is how the caller then
    // follows the run.
    messages["usage_opt_no_daemon"] =
        "Kasama ang --xml, patakbuhin ang pagbabago sa foreground at iulat ang kinalabasan nito. Kung wala ito, ang pagbabagong may --xml ay tatakbo sa background matapos sabihin ng dokumento nito na nagsimula na ito; subaybayan ito gamit ang 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "I-maximize ang verbosity (pagiging detalyado) ng log file";
    messages["usage_opt_truncate_log"] =
        "Linisin ang log file sa bawat pagsisimula ng Vexon Installer";
    messages["usage_opt_separate_log"] =
        "Gumamit ng bagong log file sa bawat pagsisimula ng Vexon Installer";
    messages["usage_opt_email"] =
        "Email address na padadalhan ng ulat pagkatapos ng Vexon Installer";
    messages["usage_opt_verbose"] = "Gawing mas detalyado ang mensahe ng tulong";
    // Switches the output from help for people to a list of options for programs, such as shell
    // completion. The list applies to a single command, so the command name still has to be given.
    messages["usage_opt_completion"] =
        "Maglabas ng listahan ng mga opsyon na nababasa ng makina sa halip na mensahe ng tulong "
        "para sa isang command";
    messages["usage_opt_override_os_name"] = "Palitan ang natukoy na pangalan ng operating system";
    messages["usage_opt_override_os_vendor"] = "Palitan ang natukoy na vendor ng operating system";
    messages["usage_opt_override_os_version"] =
        "Palitan ang natukoy na bersyon ng operating system";
    messages["usage_opt_override_os_arch"] =
        "Palitan ang natukoy na architecture ng operating system";
    messages["usage_opt_override_env"] =
        "Palitan ang natukoy na environment (mga posibleng value: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] =
        "Ipakita ang mga pangalan ng mga available na preset ng installation";
    messages["usage_opt_list_components"] =
        "Ipakita ang mga available na component at ang status ng pag-i-install ng mga ito";
    messages["usage_opt_list_options"] =
        "Ipakita ang mga available na setting ng installation para sa bawat component";
    // A dry run shows the package plan without carrying it out. As in usage_list, the letters
    // follow the order of the verbs: install is [I], update is [U] and remove is [R]. The sequence
    // of verbs and marks must therefore be kept as a pair.
    messages["usage_opt_dry_run"] =
        "Huwag talagang isagawa ang operasyon. Sa halip, ipakita ang mga package na ii-install, "
        "ia-update o aalisin, na minarkahan ng [I], [U] at [R] ayon sa pagkakasunod";
    // The quoted 'list' command with '--presets' is how the user finds valid preset names. The
    // next two options adjust the result: --without, for example, takes components away from the
    // chosen preset instead of defining a set of its own.
    messages["usage_opt_install_preset"] =
        "Mag-install ng nakatakdang hanay ng mga component. Gamitin ang command na 'list' kasama "
        "ng opsyong '--presets' para tingnan ang mga available na preset";
    messages["usage_opt_install_with"] = "Magdagdag ng mga component sa napiling preset";
    messages["usage_opt_install_without"] = "Magbawas ng mga component sa napiling preset";
    messages["usage_opt_install_components"] = "I-install ang mga tinukoy na component";
    messages["usage_opt_install_options"] =
        "Baguhin ang mga setting ng mga component ng produkto. Gamitin ang command na 'list' "
        "kasama ng opsyong '--options' para tingnan ang mga available na setting";
    messages["usage_opt_update_panel_only"] =
        "Ang mga package lang ng Vexon ang i-update, huwag i-update ang mga third-party na "
        "serbisyo kung maaari";
    messages["usage_opt_addremove_components"] = "Magdagdag o mag-alis ng mga tinukoy na component";
    // The warning in capitals explains the cost of this form of stop: it ends the run even in the
    // middle of an installation, update or upgrade, which can leave the system half changed. The
    // ordinary stop behaves differently, and its delayed effect is announced by stop_held.
    messages["usage_opt_stop_terminate"] =
        "Ihinto ang tumatakbong Vexon Installer sa lalong madaling panahon, kahit may ginagawang "
        "pag-i-install, pag-a-update o pag-a-upgrade (BABALA: maaari nitong iwan ang system sa "
        "hindi pare-parehong estado)";

    // Downloads and progress
    messages["download_file"] = "Dina-download ang file ";
    messages["download_total_progress"] = "(%s sa %s) ";
    messages["download_retry_progress"] = " (pag-retry %s sa %s)";
    // The first placeholder takes the reason for the failure and the second the waiting time:
    // "Timeout" and 5 give "Timeout. Susubukang muli makalipas ang 5 (na) segundo...". A full stop
    // already follows the reason, so the inserted text should not end with one. "(na)" is in
    // brackets because the Tagalog linking word depends on how the number before it ends, and the
    // number is not known here.
    messages["download_retry"] = "%s. Susubukang muli makalipas ang %s (na) segundo...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Nakakita ang pag-validate ng mga component at ng produkto ng kahit isang mahalagang isyu:";
    messages["examine_post_results"] = "Mga resulta ng pagsusuri ng mga component at ng produkto:";
    // Contains the warning but no question, although the key speaks of yes and no. The general
    // question "Gusto mo bang magpatuloy?" has its own key, question_continue.
    messages["examine_skip_yesno"] =
        "Maaaring masira ang iyong data kung magpapatuloy ka sa pag-i-install o pag-a-upgrade nang "
        "hindi \n"
        "nilulutas ang mga nakitang isyu.\n";
    messages["check_system_packages"] = "Tinitingnan ang mga naka-install na package... ";
    messages["read_system_packages"] =
        "Kinukuha ang impormasyon tungkol sa mga naka-install na package... ";

    // Status and error report
    messages["status_not_locked"] = "Hindi tumatakbo ang Vexon Installer.";
    // The lock is attributed to another update process, not to an installer the user started.
    // status_busy covers a second instance of the installer, and status_locked_holder goes further
    // by naming the process.
    messages["status_locked_by_another"] =
        "Na-lock ng ibang proseso ng pag-a-update ang operasyon ng pag-a-update.";
    messages["status_daemon_launched"] = "Inilunsad ang daemon ng Vexon Installer.";
    messages["status_busy"] = "May isa pang instance ng Vexon Installer na tumatakbo na.";
    // The two texts about an interrupted installation differ in the command they offer. This one
    // recommends a fixed update command, while the next leaves room for a specific command in
    // quotes. The inserted command should be complete, because the user is told to run it as
    // shown.
    messages["status_installation_cut"] =
        "Hindi natapos ang huling pag-install. Patakbuhin ang 'deckwright update' upang tapusin ito.";
    messages["status_installation_cut_by"] =
        "Hindi natapos ang huling pag-install. Patakbuhin ang '%s' upang tapusin ito.";
    // Tells the user in advance that the run will do more than was asked: it finishes the
    // interrupted job, quoted at %s, together with its own change. Without this notice, the extra
    // packages in the plan would have no visible reason.
    messages["cut_job_finished_too"] =
        "Naputol ang isang naunang takbo bago ito natapos ('%s'): tatapusin ng takbong ito ang gawaing iyon kasama ng sarili nitong pagbabago.";
    // Three values are expected in this order: the interrupted job, what the source lacks, and the
    // command to run. The first and third are both quoted commands, so swapping them would still
    // read well but mislead the user. That last command finishes the job merely as far as this
    // source allows, which is why the text first advises setting another one with --source.
    messages["cut_job_unfinishable"] =
        "Hindi natapos ang huling pag-install, at hindi matatapos ang gawain nito ('%s') mula sa source na ito, na hindi nag-aalok ng %s. Magtakda ng source na nag-aalok nito gamit ang --source. Patakbuhin ang '%s' upang tapusin ito hanggang kaya ng source na ito.";
    // The same situation without a command to offer, so it has two placeholders where
    // cut_job_unfinishable has three. Changing the source is the only way forward it names. A
    // caller must not pass the same list of values to both keys.
    messages["cut_job_unfinishable_elsewhere"] =
        "Hindi natapos ang huling pag-install, at hindi matatapos ang gawain nito ('%s') mula sa source na ito, na hindi nag-aalok ng %s. Magtakda ng source na nag-aalok nito gamit ang --source.";
    // Four values are expected: the record in brackets, the reason it could not be read, and, as
    // the last, an optional addition after the final full stop. No space stands before that last
    // %s, so an added sentence has to bring its own; an empty value leaves the message ending
    // correctly. Until the job is finished, commands that do not name a release and components are
    // refused.
    messages["cut_record_unreadable"] =
        "Hindi natapos ang huling pag-install, at hindi mabasa ang tala ng gawain nito (%s): %s. Tapusin ang gawaing iyon gamit ang utos na nagsimula nito, kasama ang release at mga component (install, upgrade, add o remove); hanggang doon, tinatanggihan ang utos na hindi nagbabanggit ng mga ito.%s";
    // Offers evidence when the job itself is not known: first the unfinished packages, then the
    // installed releases. Both values are lists placed inside one sentence, so they should arrive
    // already joined on one line.
    messages["cut_record_found"] =
        "Ipinapakita ng database ng package ang mga hindi natapos na package: %s; mga naka-install na release: %s.";
    // The condition at the end, "kung iyon ang gawain", marks the command as a likely guess.
    // Dropping it would turn the suggestion into a claim that the interrupted job is known.
    messages["cut_record_likely"] =
        "Patakbuhin ang '%s' upang tapusin ito kung iyon ang gawain.";
    // The next three texts follow one stop request through time. This one answers while the
    // package step is still running and says that the step and the actions after it will finish
    // first. stop_was_held reports the delay afterwards, and stop_after_changes states that the
    // changes were made before the stop took effect.
    messages["stop_held"] =
        "Hiniling ang paghinto: matatapos muna ang hakbang ng mga package at ang mga aksyon pagkatapos ng pag-install";
    messages["stop_was_held"] =
        "Hiniling ang paghinto habang nasa hakbang ng mga package at ipinagpaliban ito hanggang matapos ang mga aksyon pagkatapos ng pag-install.";
    messages["stop_after_changes"] =
        "Nailapat ang mga pagbabago; nagkabisa ang paghinto pagkatapos ng mga ito.";
    // The error_sys_ texts describe the state of the system after a failure, from packages
    // missing, through services to be checked, to software that may not work. error_sys_unchanged
    // is the mildest case, because nothing was altered. Choosing the wrong one would give the user
    // a false picture of the damage.
    messages["error_sys_stable"] = "Hindi na-install ang lahat ng package.";
    messages["error_sys_unsure"] =
        "Babala! Hindi na-install ang lahat ng package. \n"
        "Tingnan kung gumagana ang mga serbisyo ng iyong system.";
    messages["error_sys_broken"] = "Paalala! Maaaring hindi gumagana ang iyong software.";
    messages["error_sys_unchanged"] = "Walang package na binago.";
    // Stands between "nothing changed" and a partial installation: the bootstrapper named in
    // brackets was installed and nothing else. error_sys_unchanged would be untrue in this case.
    messages["error_sys_only_bootstrapper"] =
        "Ang bootstrapper lamang ang na-install (%s); walang ibang package na binago.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Subukang i-install muli ang mga package mamaya.";
    // The error_supp_ texts form a scale. The first asks the user to solve the problem and try
    // again, error_supp_maybe adds the support page to that advice, and error_supp_need gives the
    // support page alone. The middle text repeats the sentences of the other two, so edits should
    // be made to them together.
    messages["error_supp_none"] =
        "Lutasin ang isyung ito at subukang i-install muli ang mga package.";
    messages["error_supp_maybe"] =
        "Lutasin ang isyung ito at subukang i-install muli ang mga package. \n"
        "Bisitahin ang https://support.example.com/vexon/ para maghanap ng solusyon.";
    messages["error_supp_need"] =
        "Bisitahin ang https://support.example.com/vexon/ para maghanap ng solusyon.";

    // Console wizard
    messages["wizard_current_settings"] = "Mga kasalukuyang setting:";
    // Y and N are the letters the program reads, and the Tagalog words oo and hindi are given in
    // brackets as an explanation. Putting the Tagalog words in their place would invite answers
    // the prompt does not ask for.
    messages["yesno_retry"] = "I-type ang Y para sa yes (oo) o N para sa no (hindi)";
    messages["message_press_enter"] = "(pindutin ang Enter para magpatuloy)";
    // "(mga)" is the Tagalog plural marker. It is in brackets because one text serves one product
    // as well as several.
    messages["components_allready_installed"] =
        "Naka-install na ang pinakabagong bersyon ng (mga) produkto at ang lahat ng napiling "
        "component. Hindi magpapatuloy ang pag-i-install.";
    // Four values are expected: the product, the release on offer, and the two arguments of the
    // upgrade command. They follow the form in usage_cmd_upgrade_tail, so a product "vexon" and
    // version "2.0" end the message with "upgrade vexon 2.0". The text also gives the reason for
    // the notice: update stays within the installed release and will not move to the new one by
    // itself.
    messages["update_newer_release_offered"] =
        "May mas bagong release ng produktong '%s': %s. Nananatili ang command na 'update' sa "
        "loob ng naka-install na release; para mag-upgrade, patakbuhin ang command na 'upgrade': "
        "upgrade %s %s";
    // The letter in brackets is the one the user types, and it matches the single letter in the
    // key after wizard_legend_. It is not the initial of the Tagalog phrase, so translating the
    // phrase must leave it alone.
    messages["wizard_legend_header"] = "Mga available na aksyon:";
    messages["wizard_legend_f_forward"] = "(F) Magpatuloy";
    messages["wizard_legend_b_back"] = "(B) Bumalik";
    messages["wizard_legend_q_quit"] = "(Q) Kanselahin ang pag-i-install";
    // S is used twice: here for the advanced settings and in wizard_legend_s_show_packages for the
    // package list. A menu that offered both would make the answer ambiguous. F and R are also
    // shared between several entries, so the same care applies to them.
    messages["wizard_legend_s_advanced_settings"] = "(S) Ipakita ang mga advanced na setting";
    messages["wizard_legend_a_select_all"] = "(A) Piliin lahat";
    messages["wizard_legend_d_deselect_all"] = "(D) I-deselect lahat";
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Magpatuloy at tukuyin ang mga parameter para sa lahat ng component";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Magpatuloy at laktawan ang pagtukoy ng mga parameter";
    // The middle way between the neighbouring F entries: it asks for the parameters that still
    // have no value and keeps the ones already set. The word "lang" (only) carries that
    // difference.
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Magpatuloy at tukuyin lang ang mga hindi pa natutukoy na parameter";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Tukuying muli ang mga parameter para sa lahat ng component";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Tukuying muli ang mga value na kalalagay ko lang";
    messages["wizard_legend_s_show_packages"] = "(S) Ipakita ang listahan ng mga package";
    messages["wizard_legend_v_view_page"] = "(V) Tingnan ang buong pahina";
    // The three retry texts correspond to what the menu accepts: an action letter, a letter or a
    // number, or a number alone. Each has a shorter first prompt further down, under the same key
    // without _retry.
    messages["wizard_prompt_action_retry"] =
        "I-type ang isa sa mga character mula sa legend (palatandaan) sa itaas";
    messages["wizard_prompt_action_or_number_retry"] =
        "I-type ang isang numero o ang character ng isang aksyon mula sa legend (palatandaan) sa "
        "itaas";
    messages["wizard_prompt_number_retry"] =
        "I-type ang isang numero mula sa listahan sa itaas para pumili ng item";
    messages["hello_page_hdr"] =
        "Gagabayan ka ng Wizard ng Pag-i-install at Pag-a-upgrade ng Vexon sa proseso ng "
        "pag-i-install o pag-a-upgrade.";
    // The line breaks are placed by hand, and continuation lines start with two spaces so that
    // they align behind the asterisk. Rewording a point means wrapping it again. The first two
    // points protect the user's data: new installations belong on clean servers, and a backup
    // comes before an upgrade.
    messages["hello_page_body"] =
        "------ MAHALAGA ------\n\n"
        "* Dapat gawin lang sa malinis na mga server ang bagong pag-i-install ng (mga) "
        "produkto.\n\n"
        "* Bago i-upgrade ang Vexon, tiyaking na-back up mo ang iyong data.\n\n"
        "* Sa paggamit ng Wizard na ito, sumasang-ayon ka sa mga tuntunin at kundisyong nakasaad "
        "sa \n"
        "  https://www.example.com/vexon/terms/ at sa mga tuntunin ng End User License Agreement \n"
        "  ng Trelmax.\n";
    // The rows of the settings summary start with one space as an indent, and those followed by a
    // value also end with one. proxy_no_proxy and proxy_no_auth are complete statements for the
    // case without a value, so nothing is appended to them.
    messages["source_product_source"] = " Mag-install ng mga produkto mula sa: ";
    messages["source_target_dir"] = " Iimbak ang mga na-download na file sa: ";
    messages["proxy_no_proxy"] = " Huwag gumamit ng proxy.";
    messages["proxy_proxy_host"] = " Gumamit ng proxy sa (host:port) ";
    messages["proxy_no_auth"] = " Huwag gumamit ng authentication sa proxy";
    messages["proxy_auth"] = " Mag-authenticate sa proxy bilang user na ";
    messages["settings_download_retries"] =
        " Ang maximum na bilang ng pag-retry habang nagda-download: ";
    // The table is aligned with literal spaces for a fixed-width screen. The longest option,
    // "--download-retry-count <N>", has 26 characters and sets the width of the first column;
    // shorter entries are padded to match. A configuration name is the option in capitals, without
    // the leading dashes and with underscores for hyphens, so --proxy-host becomes PROXY_HOST.
    // Neither form may be translated.
    messages["settings_page_body"] =
        "Maaaring tukuyin ang mga setting na ito (ang lokasyon ng mga distribution package ng "
        "produkto, ang \n"
        "imbakan ng mga na-download na file, ang mga setting ng proxy at ng pag-download) sa "
        "pamamagitan ng \n"
        "mga argument sa command line o ng configuration file.\n\n"
        " Command line               | Configuration file         | Buod\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL or path>     | SOURCE = <URL or path>     | source ng installation\n"
        " --target <dir>             | TARGET = <dir>             | directory ng mga download\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | domain o IP ng proxy\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | numero ng port ng proxy\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | user ng proxy\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | password ng user ng proxy\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maximum na bilang ng pag-retry "
        "ng download\n\n"
        "Para baguhin ang mga setting na ito, kailangan mong umalis sa installer at simulan itong "
        "muli \n"
        "gamit ang mga bagong setting. Para sa mga detalye tungkol sa mga opsyon ng command line, "
        "patakbuhin \n"
        "ang installer nang may opsyong '--help-options'.\n";
    messages["settings_page_cfg"] = "Ang lokasyon ng configuration file ng installer: ";
    // Explains the failure, announces that the installer will exit and only then asks its
    // question. Answering yes therefore shows the settings but does not resume the run.
    messages["question_show_settings"] =
        "Maaaring dulot ito ng isang problema sa source ng installation, sa iyong koneksyon o sa "
        "mga setting ng installer. \n"
        "Aalis ang installer dahil sa isang error na hindi na maaayos. \n"
        "Gusto mo bang tingnan ang mga kasalukuyang setting ng installer at kung paano baguhin ang "
        "mga ito?";
    messages["releases_page_body"] = "Available ang mga sumusunod na bersyon ng produkto:";
    // The %s between escaped quotes takes the name of the detected operating system. The quotes
    // keep a name of several words apart from the sentence around it.
    messages["releases_no_avail"] =
        "Hindi magpapatuloy ang pag-i-install dahil hindi sinusuportahan ang iyong operating "
        "system \n"
        "\"%s\". \n\n"
        "Tingnan ang release notes ng Vexon para sa kumpletong listahan \n"
        "ng mga sinusuportahang operating system.\n";
    messages["releases_no_selected"] = "Walang napiling bersyon ng produkto.";
    // The sentence is split around the version number. "Naka-install ang bersyon ng produkto na ",
    // then "1.2.3", then " sa iyong system." join correctly because the first part ends with a
    // space and the second starts with one. Removing either space would attach the number to a
    // word.
    messages["releases_upgrade_request1"] = "Naka-install ang bersyon ng produkto na ";
    messages["releases_upgrade_request2"] =
        " sa iyong system. \n"
        "Gusto mo ba itong i-upgrade?";
    // This title takes the product name at %s, while components_page_hdr1 ends with a space and
    // expects the name to be appended. The similar keys without a number, such as
    // insttypes_page_hdr, are general titles with no value.
    messages["insttypes_page_hdr1"] = "Piliin ang uri ng installation para sa %s";
    messages["insttypes_page_body"] = "Mga uri ng installation para sa produkto:";
    messages["components_page_hdr1"] = "Listahan ng mga pangunahing component para sa ";
    messages["components_page_body1"] = "Ipakita ang mga component para sa produkto:";
    messages["components_page_body2"] = "Piliin ang mga component ng %s na gusto mong i-install:";
    messages["components_page_body3"] = "Piliin ang mga component na gusto mong i-install:";
    // The number selected comes first and the total second: 3 and 12 give "Napili na ang 3 sa 12
    // (na) component". As in download_retry, the linking word is in brackets because the number
    // before it varies.
    messages["components_page_num_selected"] = "Napili na ang %s sa %s (na) component";
    messages["components_page_bottom_toggle_components"] =
        "Maglagay ng numero para i-toggle ang nauugnay na component.";
    // Used where the list mixes components and groups, since a number may then open a group
    // instead of toggling an item. The mark <+> is quoted exactly as it has to appear in the list.
    messages["components_page_bottom_toggle_groups"] =
        "Maglagay ng numero para i-toggle ang nauugnay na component o tingnan ang grupo (na "
        "minarkahan gamit ang <+>).";
    // The three phrases start in lower case because they continue components_toggle_also or
    // components_group_toggle_also, which break off after "kailangan mo ring". Together they read
    // "to toggle this component, you also need to install or upgrade the following components: ",
    // with the names after the last space. The opening parts have no space at the end, so the
    // separator must be supplied when they are joined.
    messages["components_install_also"] = "i-install o i-upgrade ang mga sumusunod na component: ";
    messages["components_remove_also"] = "alisin ang mga sumusunod na component: ";
    messages["components_unmark_also"] = "i-deselect ang mga sumusunod na component: ";
    messages["components_atleast_one"] =
        "Para magpatuloy, dapat kang pumili ng kahit isang component.";
    // Explains a refusal, not a side effect: some components may not be removed merely as a
    // consequence of another choice. The user has to remove the listed ones explicitly first.
    messages["components_deny_implicit_remove"] =
        "Para maalis ang component o grupo ng mga component na ito, kailangan mo munang alisin ang "
        "mga component na hindi maaaring alisin nang hindi tahasan: ";
    messages["components_group_deny_conflict"] =
        "Hindi maaaring i-toggle ang estado ng mga component na ito dahil masisira nito ang mga "
        "dependency ng mga sumusunod na component: ";
    messages["need_also_message"] =
        "Mangangailangan ang mga component na pinili mo ng pag-i-install ng mga package mula sa "
        "mga sumusunod na component: \n";
    messages["need_also_remove_message"] =
        "Mangangailangan ang mga component na pinili mo ng pag-aalis ng mga package mula sa mga "
        "sumusunod na component: \n";
    // Starts with a space because the number of components is placed in front of it.
    // options_page_body2 expresses a similar count with %s inside the sentence, so the two need
    // different handling.
    messages["options_page_body1"] =
        " (na) component na napili para sa pag-i-install ang nangangailangang tukuyin mo ang ilang "
        "setting.\n";
    messages["options_page_body2"] =
        "Kailangang tukuyin ang mga parameter para sa %s (na) component.\n";
    messages["options_page_body3"] =
        "Ngayon, kailangan mong tukuyin ang bawat parameter na itatanong sa iyo.\n";
    messages["options_page_body4"] = "Natukoy na ang mga parameter para sa lahat ng component.\n";
    messages["options_page_body5"] =
        " \n"
        "Component na '%s': natukoy na ang lahat ng kinakailangang parameter.\n";
    // The first value is the position in the list and the second the component name, so 2 and
    // "Webmail" give "2) Bahagi: Webmail".
    messages["options_component_heading"] = "%s) Bahagi: %s";
    messages["pager_prompt"] =
        "Gamitin ang mga arrow key para mag-navigate at ang 'q' para bumalik sa installer";
    messages["options_select_all_IPs"] = "Gamitin ang lahat ng IP address";
    // The three package texts share one pattern with a count at %s but describe different work:
    // packages missing, packages to be upgraded, and packages installed now but due for removal.
    // The count has to come from the matching group.
    messages["packages_page_body_install"] =
        "May %s (na) package na kinakailangan para gumana nang maayos ang produkto na \n"
        "hindi nakita sa iyong system.\n";
    messages["packages_page_body_upgrade"] =
        "May %s (na) package na kailangang i-upgrade para ma-install ang produkto.\n";
    messages["packages_page_body_remove"] = "May %s (na) package na naka-install, pero aalisin.\n";
    // The package name follows the trailing space. These two fragments describe work in progress,
    // while install_ok is a complete sentence for the end of the run.
    messages["install_remove"] = "Inaalis ang package na ";
    messages["install_install_package"] = "Ini-install ang package na ";
    messages["install_ok"] = "Matagumpay na nailapat ang mga pagbabago.";
    // Covers a build that appeared while packages were being installed, so the user is asked
    // whether to install that one as well. new_build_avail merely reports a newer build and asks
    // nothing.
    messages["install_again"] =
        "Paunawa: May bagong build ng produkto na inilabas habang ini-install ng Vexon Installer "
        "ang mga package. \n"
        "Gusto mo ba itong i-install?";

    // Messages of a run
    messages["err_send_mail"] = "Babala: Hindi naipadala sa email ang ulat ng installation.";
    messages["err_read_prodsinfo"] = "Hindi mabasa ang impormasyon ng produkto mula sa file na ";
    messages["err_set_proxyvar"] = "Babala: Hindi maitakda ang environment variable na http_proxy.";
    messages["installing_pkglist"] = "Ini-install ang mga sumusunod na package:";
    messages["err_no_librpm"] = "Error: Hindi ma-install ang mga RPM package nang walang librpm.";
    // The quoted option is the one found on the command line. The wording agrees with
    // usage_deprecated: the option is ignored, and the message is a warning, not an error.
    messages["warn_deprecated_option"] =
        "BABALA: Deprecated ang opsyon ng command line na '%s' at babalewalain ito.";
    messages["err_chk_md5"] = "Hindi makalkula ang checksum ng file na ";
    messages["new_build_avail"] = "Babala: May bagong build ng produkto na available sa server.";
    messages["err_no_pagers"] = "Babala: Hindi makita ang utility na 'less' o 'more'.";
    // A heading for a list of components, hence the colon. It gives the reason for additions the
    // user did not ask for; removed_comps_by_deps does the same for removals and names two
    // possible causes, a conflict with an added component or a need for a removed one.
    messages["added_comps_by_deps"] =
        "Ii-install ang mga sumusunod na component dahil kinakailangan ang mga ito ng mga "
        "component na pinili mo:";
    messages["removed_comps_by_deps"] =
        "Aalisin ang mga sumusunod na component dahil may conflict (di-pagkakatugma) ang mga ito "
        "sa mga component na pinili mong i-install o kailangan nila ang mga component na pinili "
        "mong alisin:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Walang nakitang angkop na solusyon \n"
        "para sa dependency na \"%s\".\n";
    // The order is package, requested version, installed version. With "foo", 1.2 and 1.5 the
    // message says that foo cannot go down to 1.2 because 1.5 is installed. Both versions are
    // plain %s values, so a swap would go unnoticed and reverse the meaning.
    messages["err_pkg_downgrade"] =
        "Hindi ma-downgrade ang package na '%s' sa bersyon %s: kasalukuyang naka-install ang "
        "bersyon %s.";
    // The sentence has no full stop because a reason can follow it. err_pkg_fileconfl and
    // err_pkg_depconfl begin with "dahil" (because) in lower case: one blames a shared file, the
    // other a conflict declared between two packages.
    messages["err_pkg_clash"] =
        "Hindi maaaring i-install nang sabay ang mga package na \"%s\" at \"%s\"";
    messages["err_pkg_fileconfl"] = "dahil sa conflict (di-pagkakatugma) sa file na \"%s\"";
    messages["err_pkg_depconfl"] = "dahil may conflict (di-pagkakatugma) ang \"%s\" sa \"%s\".";
    // Heads a list whose rows come from pkg_select_depend. A row is indented by four spaces and
    // holds the dependency first and its origin second, with "mula sa" (from) between them.
    messages["pkg_select_reason"] =
        "Pinili ang package na \"%s\" dahil sa mga sumusunod na dependency:";
    messages["pkg_select_depend"] = "    \"%s\" mula sa \"%s\"";
    messages["deps_report_head"] =
        "Maaaring maging sanhi ng pagpalya ng pag-i-install ang mga sumusunod:";
    // Keeps the screen report short by sending the user to the log file at %s for the remaining
    // problems.
    messages["deps_long_report"] =
        "May iba pang problemang naranasan. Para sa mga detalye, \n"
        "tingnan ang log file: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Babala: May natukoy na mga CD/DVD source sa listahan ng mga APT source. \n"
        "Maaari itong maging sanhi ng pag-hang ng Vexon Installer kapag sinubukan ng APT na "
        "mag-install ng anuman mula sa CD/DVD.";
    messages["retype_password"] = "I-type muli ang password: ";
    messages["user_canceled"] = "Naantala ng user";
    // The first line holds a single space, and two line breaks close the text, so the address
    // stands out from the output around it. The indent of two spaces is repeated in
    // webinterface_certificate_fingerprint.
    messages["goto_webinterface_url"] =
        " \n"
        "Nagsimula na ang web interface. \n"
        "  Bisitahin ang %s sa iyong browser.\n\n";
    messages["webinterface_exit_by_timeout"] =
        " Isinara ang Vexon Installer dahil sa matagal na kawalan ng aktibidad.";
    messages["ask_customer_feedback"] =
        "Gusto mo bang tulungan ang Vexon na gumawa ng mas mahuhusay na produkto sa pamamagitan ng "
        "pagpapadala ng impormasyon \n"
        "tungkol sa mga naganap na isyu, kasama ang mga isyu sa pag-i-install at pag-a-upgrade?";
    messages["press_enter_to_exit"] = "Pindutin ang ENTER para lumabas ...";
    // The question and the title after it both take the name of what is being removed, so the two
    // should be given the same value.
    messages["confirm_uninstallation"] = "Sigurado ka bang gusto mong alisin ang %s?";
    messages["confirm_uninstallation_title"] = "Pag-aalis ng %s";
    // Three values are expected: the product, the highest version that this path can reach, and
    // the article to read. The second is a limit, as "o sa mas naunang bersyon" (or an earlier
    // version) shows, so it must not be filled with the newest release.
    messages["upgrade_from_not_supported_versions"] =
        "Maaari mo lang i-upgrade ang %s sa %s o sa mas naunang bersyon. Kung gusto mong "
        "mag-upgrade sa pinakabagong bersyon, tingnan ang sumusunod na artikulo: %s";
    messages["os_win2003_not_supported"] =
        "Hindi na sinusuportahan ng Vexon ang Windows Server 2003. Inirerekomenda naming gumamit "
        "ka ng mas bagong bersyon ng operating system ayon sa aming lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // From here the notices come in pairs for each Windows Server version. The variant for an
    // installed product adds a pointer to the Migration Guide, because that user has data to move;
    // the other leaves it out. Apart from the version, the wording is the same across the pairs,
    // so a change of policy has to be made in each of them.
    messages["os_win2008_not_supported_product_installed"] =
        "Hindi na sinusuportahan ng Vexon ang Windows Server 2008. Inirerekomenda naming gumamit "
        "ka ng mas bagong bersyon ng operating system ayon sa aming lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/). Tingnan ang Migration Guide "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Hindi na sinusuportahan ng Vexon ang Windows Server 2008. Inirerekomenda naming gumamit "
        "ka ng mas bagong bersyon ng operating system ayon sa aming lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Hindi na sinusuportahan ng Vexon ang Windows Server 2008 R2. Inirerekomenda naming "
        "gumamit ka ng mas bagong bersyon ng operating system ayon sa aming lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/). Tingnan ang Migration Guide "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Hindi na sinusuportahan ng Vexon ang Windows Server 2008 R2. Inirerekomenda naming "
        "gumamit ka ng mas bagong bersyon ng operating system ayon sa aming lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Hindi na sinusuportahan ng Vexon ang Windows Server 2012. Inirerekomenda naming "
        "gumamit ka ng mas bagong bersyon ng operating system ayon sa aming lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/). Tingnan ang Migration Guide "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Hindi na sinusuportahan ng Vexon ang Windows Server 2012. Inirerekomenda naming "
        "gumamit ka ng mas bagong bersyon ng operating system ayon sa aming lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Hindi na sinusuportahan ng Vexon ang Windows Server 2012 R2. Inirerekomenda naming "
        "gumamit ka ng mas bagong bersyon ng operating system ayon sa aming lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/). Tingnan ang Migration Guide "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Hindi na sinusuportahan ng Vexon ang Windows Server 2012 R2. Inirerekomenda naming "
        "gumamit ka ng mas bagong bersyon ng operating system ayon sa aming lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Has the same wording as status_not_locked but answers a stop request instead of a status
    // query. Separate keys allow one answer to be reworded without touching the other.
    messages["stop_already_stopped"] = "Hindi tumatakbo ang Vexon Installer.";
    messages["stop_sent"] = "Hiniling ang paghinto ng Vexon Installer.";

    // Further texts
    messages["download_completed"] = "natapos.";
    messages["download_done"] = "ay natapos na.";
    messages["download_all_done"] = "Na-download ang lahat ng file.";
    // The stage names follow the course of a run: start, preparation, dependency resolution,
    // download. They are labels without a full stop, so they can stand beside a progress display.
    messages["progress_stage_init"] = "Nagsimula ang Vexon Installer";
    messages["progress_stage_prep"] = "Inihahanda ang system";
    messages["progress_stage_resolv"] = "Nire-resolve ang package";
    messages["progress_stage_download"] = "Dina-download ang mga package";
    messages["process_apt_get_update"] =
        "Sini-synchronize ang mga index file ng mga package ng Debian APT...";
    messages["question_continue"] = "Gusto mo bang magpatuloy?";
    messages["examine_presetup"] = "Sinusuri ang system bago ang pag-i-install";
    messages["examine_postsetup"] = "Sinusuri ang system pagkatapos ng pag-i-install";
    messages["examine_perform"] = "Inilulunsad ang mga tagasuri ng component at ng produkto...";
    messages["releases_reporter_no_updates"] =
        "Walang mga update. Pinakabago na ang mga bersyon ng mga naka-install mong component.";
    messages["releases_reporter_list_empty"] = "Walang angkop na bersyon ng produkto.";
    messages["wizard_prompt_action"] = "Pumili ng aksyon";
    messages["wizard_prompt_action_or_number"] = "Pumili ng aksyon o numero";
    messages["wizard_prompt_number"] = "Pumili ng numero";
    messages["source_from_vexon"] = "opisyal na server ng mga update ng Vexon";
    messages["source_from_network"] = "ibang site sa network";
    messages["source_from_local"] = "lokal na media";
    messages["settings_page_hdr"] = "Mga Advanced na Setting";
    messages["releases_page_hdr"] = "Piliin ang Mga Produktong Ii-install at ang Mga Bersyon Nito";
    messages["insttypes_page_hdr"] = "Piliin ang Uri ng Installation";
    messages["components_page_hdr"] = "Listahan ng Mga Pangunahing Component";
    // The opening half of a sentence that components_install_also, components_remove_also or
    // components_unmark_also completes. The question in components_install_remove_them fits after
    // the list of names, and the group variant below differs only in speaking of several
    // components.
    messages["components_toggle_also"] =
        "Para i-toggle ang estado ng component na ito, kailangan mo ring";
    messages["components_group_toggle_also"] =
        "Para i-toggle ang estado ng mga component na ito, kailangan mo ring";
    messages["components_install_remove_them"] = "Gusto mo bang gawin ito?";
    // Follows naturally after components_group_deny_conflict: the group cannot be toggled as a
    // whole, but single components in it may still be possible.
    messages["components_group_deny_conflict_suggestion"] =
        "Subukan na lang i-toggle ang mga component nang isa-isa.";
    messages["options_page_hdr"] = "Pagtukoy ng Mga Parameter ng Mga Component";
    messages["packages_page_hdr"] = "Paghahanda ng Iyong System para sa Pag-i-install ng Produkto";
    messages["packages_no_reqpackages"] = "Walang package na kailangang i-install.";
    messages["install_start"] = "Inilalapat ang mga pagbabago sa system";
    messages["checking_comps_status"] = "Tinutukoy ang mga naka-install na component ng produkto.";
    messages["checking_deps"] = "Tinitingnan kung na-resolve ang mga dependency ng mga package.";
    messages["installling_pkgs"] = "Ini-install ang mga package";
    messages["searching_need_pkgs"] = "Hinahanap ang mga kinakailangang package.";
    messages["cancel_uninstallation"] = "Kanselahin ang pag-aalis";
    messages["download_ext_catalog_feed"] = "Dina-download ang feed ng Extensions Catalog...";
    messages["comps_no_options"] = "Wala sa mga component ang may mga setting ng installation.";
    // The value is the process that holds the lock. The user gets two choices, waiting or stopping
    // that process, and the command for looking at its progress comes first because a stop
    // interrupts real work.
    messages["status_locked_holder"] =
        "Hawak ng proseso %s ang lock. Hintaying matapos ito (ipinapakita ng 'deckwright --query-status' ang ginagawa nito), o patakbuhin ang 'deckwright stop' upang ihinto ito.";
    // Differs from status_locked_holder in one important point: the web wizard holds the lock but
    // is not installing anything. Ending it therefore interrupts no package work, and the text can
    // suggest finishing or leaving it in the browser.
    messages["status_locked_holder_web"] =
        "Hawak ng web wizard (proseso %s) ang lock, pero wala itong ini-install ngayon. Tapusin o iwan ito sa browser, o patakbuhin ang 'deckwright stop' upang tapusin ito.";
    // Prints the SHA-256 fingerprint so that the user can compare it with the certificate shown in
    // the browser before continuing. This matters most for a certificate the browser does not
    // recognise.
    messages["webinterface_certificate_fingerprint"] =
        "  SHA-256 fingerprint ng certificate ng web interface: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Hindi ma-install ang Vexon sa Windows para sa mga personal na computer. I-download at "
        "patakbuhin ang Vexon Installer sa isang pisikal o virtual na server na may "
        "sinusuportahang Windows Server operating system. Makikita ang listahan ng mga "
        "sinusuportahang Windows Server operating system sa Lifecycle Policy ng Vexon "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Magdagdag/Mag-alis ng mga component";
    messages["releases_install_latest_update"] = "I-install ang pinakabagong available na update";
    messages["usage_opt_list_sources"] = "Ipakita ang configuration ng package manager ng system";
    // The feed in the old format comes first and the format used in its place second. It is a
    // notice and not a failure, since the text says that the run goes on with the new format.
    messages["old_format_api_ext_catalog_feed"] =
        "Luma ang format ng feed %s ng Extensions Catalog, ang bagong format na %s ang gagamitin "
        "sa halip";
    // The mail has a subject and a body for success and the same pair for errors. The four texts
    // take one value each, the place of the panel after "sa", so one value can serve both parts of
    // a mail. The outcome must select both keys together, or the subject would contradict the
    // body. Both bodies mention an attachment, so the log file has to be attached in either case.
    messages["email_notification_subject_ok"] = "Matagumpay na na-update ang panel sa %s";
    messages["email_notification_subject_err"] =
        "May mga error na naganap habang ina-update ang panel sa %s";
    messages["email_notification_body_ok"] =
        "Matagumpay na na-update ang panel sa %s. Makikita mo ang log file sa attachment.";
    messages["email_notification_body_err"] =
        "May mga error na naganap habang ina-update ang panel sa %s. Makikita mo ang log file sa "
        "attachment.";
    messages["downloading_pkgs"] = "Dina-download ang mga file ng package";
    // The status labels end with a space so that the details can follow on the same line. The
    // first two describe how a run ended, while the last two belong to one in progress: overall
    // progress and the current step.
    messages["status_label_failed"] = "Nabigo ang Deckwright: ";
    messages["status_label_finished"] = "Tapos na ang Deckwright. ";
    messages["status_label_overall"] = "Kabuuang progreso: ";
    messages["status_label_step"] = "Kasalukuyang hakbang: ";
}
