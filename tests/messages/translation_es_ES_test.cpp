// The Spanish catalogue: the texts its description quotes and where its
// values land. The checks that every language runs alike, with its data, are
// in translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::Match;

// One name for the language code, shared by the edge rule and both tests. It has to stand above
// kSpanishRules, whose initialiser reads it; as a constant array it has its content before such
// initialisers run.
const char kSpanish[] = "es_ES";

// The dependency lines of the package report stand one blank in, not four.
const translation::RegisterExpectations kSpanishRules(translation::withEdges({
    {kSpanish, "pkg_select_depend", translation::Side::LEADING, " "},
}));

TEST(SpanishCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    // Local short names for the rows below. WHOLE covers a text with its edges, blanks and line
    // feeds included; PART covers a quotation from within it.
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kSpanish,
        {
            // the copyright line as in English
            {"web_copyright", WHOLE, "2026 Trelmax."},
            // quoted texts
            {"err_installation_stopped_apt_error", WHOLE,
             "apt-get fallido con el siguiente mensaje:"},
            {"web_warn_server_or", WHOLE, "o"},
            {"releases_upgrade_request2", WHOLE, " instalada. ¿Desea actualizarla?"},
            {"goto_webinterface_url", WHOLE,
             "\nEl interfaz web ha sido iniciado.\nVisite %s en su navegador.\n\n"},
            {"warn_deprecated_option", WHOLE,
             "¡Atención! La opción de línea de comandos '%s' está en desuso y será ignorada."},
            {"confirm_uninstallation", WHOLE, "¿Está seguro de que desea eliminar %s?"},
            {"yesno_retry", WHOLE, "Escriba Y para sí o N para no"},
            {"web_components_group_hint_selected", WHOLE, "(#{selected} de #{total} seleccionado)"},
            {"err_lock_locked", WHOLE, "Vexon Installer ya está en ejecución."},
            {"err_incompatible_products", WHOLE,
             "Los productos '%s' y '%s' no pueden instalarse en el mismo servidor."},
            {"download_retry_progress", WHOLE, " (reintento %s de %s)"},
            {"err_fileread1", WHOLE, "Error al abrir el archivo %s: %s."},
            {"usage_cmd_add", WHOLE, "Añada componentes a un producto instalado."},
            {"progress_stage_download", WHOLE, "Descargando paquetes"},
            {"web_cancel_installation", WHOLE, "Cancelar la instalación"},
            {"wizard_legend_q_quit", WHOLE, "(Q) Cancelar la instalación"},
            {"question_continue", WHOLE, "¿Desea continuar?"},
            {"web_components_deps_outtro", WHOLE, "¿Desea continuar?"},
            {"web_inprogress", WHOLE, "En curso..."},
            {"web_confirm_continue_setup_ignore_issues", WHOLE,
             "Confirmo que deseo continuar, a pesar de las incidencias encontradas."},
            {"usage_cmd_prefix", WHOLE, "Uso: installer "},
            {"usage_commands", PART, "Uso: installer COMMAND [OPTIONS]\n"},
            {"usage_header", PART, "Uso: installer [OPTIONS]\n"},
            {"usage_cmd_stop", PART, "Termine el Vexon Installer en ejecución"},
            {"usage_cmd_list", PART, "Listar "},
            {"usage_cmd_list_all", PART, "Listar "},
            {"param_path_contains_invalid_characters", PART, "Únicamente"},
            {"err_opt_selector_only_one", PART, "sólo"},
            {"err_rel_nocurrent", PART, "Por favor,"},
            {"web_bestwith_intro", PART, "Le recomendamos"},
            {"web_deckwright_using", PART, "Usted"},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "usted"},
            {"err_bad_match_arg", PART, "line 31"},
            {"err_component_not_resolved", PART, "line 47"},
            {"usage_opt_stop_terminate", PART, "Tenga en cuenta que"},
            {"os_win2008_not_supported_product_installed", PART,
             "Asimismo, le instamos a examinar la guía de migración disponible en"},
            {"os_win2008r2_not_supported_product_installed", PART,
             "Asimismo, le instamos a examinar la guía de migración disponible en"},
            {"pkg_select_depend", WHOLE, " \"%s\" de \"%s\""},
            // argument names and the table of settings
            {"usage_download", PART, "<URL o ruta absoluta>"},
            {"settings_page_body", PART, " --source <URL o path> "},
            {"settings_page_body", PART, " Línea de comandos "},
            {"settings_page_body", PART, " Archivo de configuración "},
            {"settings_page_body", PART, " Resumen\n"},
            {"settings_page_body", PART, "| installation source\n"},
            // prefixes
            {"err_rc_ignored", PART, "¡Atención!"},
            {"err_rc_param", PART, "¡Atención!"},
            {"err_send_mail", PART, "¡Atención!"},
            {"err_no_pagers", PART, "Advertencia:"},
            {"err_set_proxyvar", PART, "Advertencia:"},
            {"new_build_avail", PART, "Advertencia:"},
            {"err_ssl_strong_recomended", PART, "¡Importante!"},
            {"warn_apt_cdrom_in_source", PART, "¡Importante!"},
            {"error_sys_unsure", PART, "¡Importante!"},
            {"error_sys_broken", PART, "¡Importante!"},
            {"install_again", PART, "¡Importante!"},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "IMPORTANTE:"},
            {"hello_page_body", PART, "------ IMPORTANTE ------\n"},
            {"web_progress_inactivity", PART, "Nota:"},
            {"err_no_librpm", PART, "Error:"},
            {"err_basepkg_noread", PART, "Error interno:"},
            {"usage_cmd_list_tail", PART, "Ejemplos:"},
            {"err_unkn_pkgtype", PART, "línea 251"},
            // terms
            {nullptr, PART, "instalador"},
            {nullptr, PART, "producto"},
            {nullptr, PART, "componente"},
            {nullptr, PART, "ID de release"},
            {nullptr, PART, "nivel de versión"},
            {nullptr, PART, "paquete"},
            {nullptr, PART, "repositorio"},
            {nullptr, PART, "origen de instalación"},
            {nullptr, PART, "mirror"},
            {nullptr, PART, "servidor proxy"},
            {nullptr, PART, "línea de comandos"},
            {nullptr, PART, "archivo de registro"},
            {nullptr, PART, "librería"},
            {nullptr, PART, "definición"},
            {nullptr, PART, "incidencia"},
            {nullptr, PART, "interfaz web"},
            {nullptr, PART, "asistente"},
            {nullptr, PART, "una nueva build"},
            // quotes with obvious faults: the catalogue holds the sound text
            // the source of an internal error is named as in English
            {"err_undef_wmode", WHOLE,
             "Error interno en main.cpp, línea 348: modo de operación desconocido.",
             "Error interno en main, línea 348: modo de operación desconocido."},
            // error texts are plain text: no entities
            {"err_lock_get", WHOLE,
             "Error al bloquear el archivo &lt;file name&gt; debido a un error de sistema.",
             "Error al bloquear el archivo <file name> debido a un error de sistema."},
            {"err_no_debpartver", PART, "&lt;line number&gt;", "<line number>"},
            // the line feed that ends the console line stays
            {"options_page_body2", WHOLE,
             "Los parámetros para %s componentes requieren especificación.",
             "Los parámetros para %s componentes requieren especificación.\n"},
            // the command help describes what the command does, no patch step
            {"usage_cmd_update", WHOLE,
             "Actualice un producto instalado y aplique la versión más reciente del parche.",
             "Actualice un producto instalado."},
        });
}

// The quotation rows show where a %s stands but not which value lands there, so this test fills
// the texts in. Two cases follow the table by hand: a question joined from two texts, and the
// upgrade examples, of which only some lines are searched for.
TEST(SpanishCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    // The order of the values belongs to the message: err_prod_ver_already_installed takes the
    // version and then the product, err_bool_val the wrong value and then the parameter. With
    // "maybe" and "SKIP_CHECK" exchanged, the sentence would name SKIP_CHECK as the value. In
    // err_copy2 the file to copy comes first and the directory that stands in its place second.
    translation::expectFormatted(
        kSpanish,
        {
            {"err_incompatible_products",
             {"vexon", "other"},
             "Los productos 'vexon' y 'other' no pueden instalarse en el mismo servidor."},
            {"download_retry_progress", {"1", "3"}, " (reintento 1 de 3)"},
            {"confirm_uninstallation", {"Vexon"}, "¿Está seguro de que desea eliminar Vexon?"},
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Se ha especificado el valor incorrecto 'maybe' para el parámetro 'SKIP_CHECK'.\n"
             "Con este parámetro sólo puede usar los valores 'yes' o 'no'."},
            {"err_copy2",
             {"/tmp/a", "/tmp/b"},
             "No se puede copiar el archivo /tmp/a porque existe un directorio /tmp/b en lugar del "
             "archivo."},
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "La versión 12.5.30 del producto 'vexon' ya está instalada. Use el comando 'update' "
             "para actualizarla o el comando 'add' para instalar componentes adicionales."},
            // English-only keys keep their English text
            {"email_notification_subject_ok",
             {"host"},
             "El panel de host se ha actualizado correctamente"},
            {"web_connection_error_reload_link", {}, "Reload the page"},
            // the console shows the argument names as written
            {"err_lock_get",
             {},
             "Error al bloquear el archivo <file name> debido a un error de sistema."},
        });
    // The upgrade question stays on the line of the version.
    const MessageMap texts = expectedTexts(messageLanguage(kSpanish));
    // The caller puts the version between two texts, so the blanks around it belong to the
    // catalogue: the first text ends in one and the second starts with one. Without the latter the
    // line would read "12.5.30instalada".
    EXPECT_EQ(
        "Tiene la versión del producto 12.5.30 instalada. ¿Desea actualizarla?",
        texts.at("releases_upgrade_request1") + "12.5.30" + texts.at("releases_upgrade_request2"));
    // "%2%" stands wherever English has it: both upgrade examples show the version
    boost::format upgrade(texts.at("usage_cmd_upgrade_tail"));
    // all_error_bits contains too_many_args_bit, so the XOR clears that one bit. Surplus values
    // are then ignored: a text that uses only %1% and %2% still accepts three. Too few values
    // still throw. The mask has to be set before the first value is fed, because a surplus is
    // detected while feeding.
    upgrade.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    // Values count by position: "vexon" is %1%, "12.5.30" is %2% and "VEXON_12_5_30" is %3%, and a
    // number may occur more than once in the text. The parentheses are needed because .str() binds
    // tighter than %, and without them it would apply to the last literal.
    const std::string text = (upgrade % "vexon" % "12.5.30" % "VEXON_12_5_30").str();
    // The four blanks and the line feed are part of the search, so the indentation counts and
    // nothing may follow the version on its line. A failure prints the whole text and lets the
    // next check run.
    EXPECT_NE(std::string::npos, text.find("    upgrade vexon 12.5.30\n")) << text;
    // The two literals join into one search string, so the heading and its command have to be
    // adjacent lines. The heading shows the version, the command the release ID, which ties the
    // second and third values to their places. The capital in "Vexon" comes from the catalogue,
    // since the value passed is "vexon".
    EXPECT_NE(std::string::npos, text.find("  Actualizar a Vexon 12.5.30 (seleccionada por ID de "
                                           "release):\n    upgrade VEXON_12_5_30\n"))
        << text;
}

}  // namespace
