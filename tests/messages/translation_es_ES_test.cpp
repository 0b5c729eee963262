// The Spanish catalogue: the texts its style guide fixes, the texts that
// stay English, how the texts format, and the choice of Spanish by its
// locale name.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <string>
#include <vector>

#include "MessageLanguages.h"
#include "Messages.h"
#include "TranslationChecks.h"

namespace {

using translation::CorrectedText;
using translation::LocaleChoice;
using translation::Quote;
using translation::QuotedText;
using translation::Source;

const MessageLanguage& spanish() { return messageLanguage("es_ES"); }

TEST(SpanishCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Quote WHOLE = Quote::WHOLE, START = Quote::START, PART = Quote::PART;
    const std::vector<QuotedText> quotes = {
        // texts quoted whole
        {"err_installation_stopped_apt_error", WHOLE, "apt-get fallido con el siguiente mensaje:"},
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
        {"error_rep_none", WHOLE, ""},
        {"err_fileread1", WHOLE, "Error al abrir el archivo %s: %s."},
        {"usage_cmd_add", WHOLE, "Añada componentes a un producto instalado."},
        {"progress_stage_download", WHOLE, "Descargando paquetes"},
        {"web_cancel_installation", WHOLE, "Cancelar la instalación"},
        {"question_continue", WHOLE, "¿Desea continuar?"},
        {"web_components_deps_outtro", WHOLE, "¿Desea continuar?"},
        {"web_inprogress", WHOLE, "En curso..."},
        {"web_confirm_continue_setup_ignore_issues", WHOLE,
         "Confirmo que deseo continuar, a pesar de las incidencias encontradas."},
        // texts quoted in part
        {"usage_commands", START, "Uso: installer COMMAND [OPTIONS]\n"},
        {"usage_header", START, "Uso: installer [OPTIONS]\n"},
        {"usage_cmd_prefix", WHOLE, "Uso: installer "},
        {"usage_cmd_stop", START, "Termine el Vexon Installer en ejecución"},
        {"usage_cmd_list", START, "Listar "},
        {"usage_cmd_list_all", START, "Listar "},
        {"usage_cmd_list_tail", START, "Ejemplos:\n"},
        {"hello_page_body", START, "------ IMPORTANTE ------\n"},
        {"web_downgrade_warning_for_vexon_10_line1", START, "IMPORTANTE:"},
        {"web_progress_inactivity", START, "Nota:"},
        {"err_no_librpm", START, "Error:"},
        {"err_rc_ignored", START, "¡Atención!"},
        {"err_rc_param", START, "¡Atención!"},
        {"err_send_mail", START, "¡Atención!"},
        {"err_no_pagers", START, "Advertencia:"},
        {"err_set_proxyvar", START, "Advertencia:"},
        {"new_build_avail", START, "Advertencia:"},
        {"err_ssl_strong_recomended", START, "¡Importante!"},
        {"warn_apt_cdrom_in_source", START, "¡Importante!"},
        {"error_sys_unsure", START, "¡Importante!"},
        {"error_sys_broken", START, "¡Importante!"},
        {"install_again", START, "¡Importante!"},
        {"usage_opt_stop_terminate", PART, "Tenga en cuenta que"},
        {"err_rel_nocurrent", PART, "Por favor,"},
        {"err_bad_match_arg", PART, "line 31"},
        {"err_component_not_resolved", PART, "line 47"},
        {"param_path_contains_invalid_characters", PART, "Únicamente"},
        {"web_deckwright_using", PART, "Usted"},
        {"web_downgrade_warning_for_vexon_10_line1", PART, "usted"},
        {"web_bestwith_intro", PART, "Le recomendamos"},
        {"usage_download", PART, "<URL o ruta absoluta>"},
        {"settings_page_body", PART, " --source <URL o path> "},
        {"settings_page_body", PART, " Línea de comandos "},
        {"settings_page_body", PART, " Archivo de configuración "},
        {"settings_page_body", PART, " Resumen\n"},
        {"os_win2008_not_supported_product_installed", PART,
         "Asimismo, le instamos a examinar la guía de migración disponible en"},
        {"os_win2008r2_not_supported_product_installed", PART,
         "Asimismo, le instamos a examinar la guía de migración disponible en"},
    };
    translation::expectQuotedTexts(translation::ownTexts(spanish()), quotes);
}

TEST(SpanishCatalogueTest, QuotedTextsWithFaultsAreMended) {
    const Quote WHOLE = Quote::WHOLE;
    const std::vector<CorrectedText> corrections = {
        {"err_undef_wmode", WHOLE,
         "Error interno en main.cpp, línea 348: modo de operación desconocido.",
         "Error interno en main, línea 348: modo de operación desconocido.",
         "the source file is named as in English"},
        {"err_lock_get", WHOLE,
         "Error al bloquear el archivo &lt;file name&gt; debido a un error de sistema.",
         "Error al bloquear el archivo <file name> debido a un error de sistema.",
         "error texts are plain text: no HTML entities"},
        {"options_page_body2", WHOLE,
         "Los parámetros para %s componentes requieren especificación.",
         "Los parámetros para %s componentes requieren especificación.\n",
         "the line feed that ends the console line stays"},
        {"usage_cmd_update", WHOLE,
         "Actualice un producto instalado y aplique la versión más reciente del parche.",
         "Actualice un producto instalado.", "the help describes what the English help describes"},
    };
    translation::expectCorrectedTexts(translation::ownTexts(spanish()), corrections);
}

TEST(SpanishCatalogueTest, TextsFormatWithTheEnglishValues) {
    translation::expectTextsFormatLikeEnglish(spanish());
}

TEST(SpanishCatalogueTest, OnlyTheNamedTextsEqualEnglish) {
    EXPECT_EQ("", translation::keysEqualToEnglish(
                      spanish(),
                      {"Deckwright", "web_caption", "web_intro2", "web_copyright", "error_rep_none",
                       "web_selfupgrade_autorefresh3", "web_warn_server_end"}));
}

struct FormatCase {
    const char* key;
    std::vector<const char*> values;
    const char* expected;
};

TEST(SpanishCatalogueTest, CatalogueShowsSpanishOverEnglish) {
    Messages::messages_rep catalogue("es_ES.UTF-8");
    EXPECT_EQ("es_ES.UTF-8", catalogue.locale);
    const FormatCase cases[] = {
        // English-only keys keep their English text
        {"email_notification_subject_ok", {"host"}, "The Panel at host was successfully updated"},
        {"web_connection_error_reload_link", {}, "Reload the page"},
        {"error_rep_none", {}, ""},
        {"err_lock_locked", {}, "Vexon Installer ya está en ejecución."},
        // the values come in the English order
        {"err_incompatible_products",
         {"vexon", "other"},
         "Los productos 'vexon' y 'other' no pueden instalarse en el mismo servidor."},
        {"download_retry_progress", {"1", "3"}, " (reintento 1 de 3)"},
        {"confirm_uninstallation", {"Vexon"}, "¿Está seguro de que desea eliminar Vexon?"},
        {"err_copy2",
         {"/a/file", "/b/dir"},
         "No se puede copiar el archivo /a/file porque existe un directorio /b/dir en lugar del "
         "archivo."},
        {"releases_upgrade_request1", {}, "Tiene la versión del producto "},
        {"no_such_key_anywhere", {}, "no_such_key_anywhere_(non_localized)"},
    };
    for (const FormatCase& c : cases) {
        boost::format format(catalogue.getMessage(c.key));
        for (const char* value : c.values) format % value;
        EXPECT_EQ(c.expected, format.str()) << c.key;
    }
    // The question of the upgrade prompt stays on the line of the version.
    EXPECT_EQ("Tiene la versión del producto 12.5.30 instalada. ¿Desea actualizarla?",
              catalogue.getMessage("releases_upgrade_request1") + "12.5.30" +
                  catalogue.getMessage("releases_upgrade_request2"));
}

TEST(SpanishCatalogueTest, BuiltTwiceTheCatalogueHoldsTheSameTexts) {
    EXPECT_EQ(Messages::messages_rep("es_ES.UTF-8").texts,
              Messages::messages_rep("es_ES.UTF-8").texts);
}

TEST(SpanishCatalogueTest, LocaleNameChoosesSpanish) {
    const Source ENV = Source::ENVIRONMENT, SET = Source::SET_LOCALE;
    translation::expectLocaleChoices({
        {ENV, "es_ES.UTF-8", "es_ES.UTF-8", "es_ES", false},
        // only the exact name counts
        {ENV, "es_ES", "en_US", "en_US", true},
        {ENV, "es_ES.utf8", "en_US", "en_US", true},
        {ENV, "es_MX.UTF-8", "en_US", "en_US", true},
        {ENV, "es.UTF-8", "en_US", "en_US", true},
        {SET, "es_ES", "es_ES.UTF-8", "es_ES", false},
        {SET, "es-ES", "es_ES.UTF-8", "es_ES", false},
        {SET, "es_ES.UTF-8", "es_ES.UTF-8", "es_ES", false},
        {SET, "es_ES.utf8", "en_US", "en_US", true},
    });
}

}  // namespace
