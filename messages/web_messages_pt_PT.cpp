/*
 * Gives the map its European Portuguese wording, key by key, through the reference the caller
 * passes in. Nothing is read, checked or returned; a key that is misspelt here simply becomes
 * another entry, and the intended one keeps whatever it had. The texts for one dialog or sentence
 * may lie far apart, because the second block, after the inner comment, holds the closing halves
 * of several texts opened in the first. The wording differs from the Brazilian set in vocabulary
 * as well as spelling, so sentences should not be copied across unread.
 */
#include "messages/MessageSets.h"

// European Portuguese web messages: the texts of the web wizard's pages,
// placed into HTML as they are. In the cancel confirmations a backslash and
// "n" are an escape for the page script, not a line break.
void fill_web_messages_pt_PT(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // Text before a link, the link's own words and the text after it, in three keys. Here the link
    // word is "ligação", a feminine noun, so this part ends in "esta"; changing the noun in the
    // next key may mean changing the word before it.
    messages["web_selfupgrade_autorefresh1"] =
        "Esta página vai ser atualizada automaticamente dentro de momentos.<br>Se tiver alguma "
        "dificuldade, siga esta ";
    messages["web_selfupgrade_autorefresh2"] = "ligação";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Resumo dos produtos:";
    messages["web_product_upgrade_avail"] = "Versão mais recente disponível:";
    // The tags break the sentence into lines, and the spaces inside "( %s )" are part of the
    // result: a value of "Debian" shows as "( Debian )". The address in the link is a file name
    // and must stay the same in each language.
    messages["web_releases_no_avail"] =
        "Não existem produtos para o seu sistema operativo<br>( %s ) disponíveis<br> na fonte "
        "selecionada.<br><br>Pode tentar <a href=\"preferences.html\">utilizar outra "
        "fonte</a>.<br>";
    messages["web_warn_server"] =
        "De momento, o servidor de atualizações não está acessível. Por isso, não é possível "
        "mostrar informações sobre os produtos e atualizações disponíveis e já instalados, nem "
        "efetuar quaisquer operações.";
    // Four fragments in sentence order: an action, the joining word with its comma, a second
    // action and the full stop. Both actions are commands to the user, "Tente" and "verifique", so
    // that they match when read together.
    messages["web_try_reconnect"] = "Tente voltar a ligar";
    messages["web_warn_server_or"] = ", ou";
    messages["web_check_settings"] = "verifique as definições do servidor de atualizações";
    messages["web_warn_server_end"] = ".";
    // Ends in a space that is part of the text, leaving a gap before whatever is put after the
    // label. An editor that trims strings would remove it without any sign in the build.
    messages["web_mirror_url"] = "URL para o diretório com ficheiro .inf3 ";
    messages["web_local_path"] = "Caminho absoluto para o ficheiro .inf3";
    messages["web_required_preferences"] = " - campos obrigatórios";
    messages["web_select_products"] = "Selecione os produtos que pretende instalar ou atualizar:";
    messages["web_select_installation_types"] = "Selecione os tipos de instalação dos produtos:";
    messages["web_install_version"] = "Instalar a versão:";
    messages["web_installation_type"] = "Tipo de instalação:";
    messages["web_upgrade_to"] = "Atualizar para:";
    // Opens the advice on versions that do not suit each other. The suggestions come after the
    // colon, built with web_works_better, and web_bestwith_outtro closes the page by offering to
    // go back or carry on.
    messages["web_bestwith_intro"] =
        "As versões dos produtos que selecionou não funcionam bem em conjunto. Recomendamos que "
        "selecione as versões dos produtos da seguinte forma:";
    // The spaces at both ends separate the two names this phrase stands between: "X 1" and "Y 2"
    // become "X 1 funciona melhor com Y 2".
    messages["web_works_better"] = " funciona melhor com ";
    // Ends in a space because the user's own choice follows on the same line, as in "Selecionou: X
    // 1".
    messages["web_instead_of"] = "Selecionou: ";
    // In the source the two backslashes stand for one in memory, so the text holds a backslash
    // followed by the letter n. Writing just one would store a line break at this point and cut a
    // quoted script string in two.
    messages["web_iup_cancel_confirm"] =
        "A instalação do produto não foi concluída.\\nCancelar de qualquer forma?";
    // The last sentence explains the asterisk that marks the component in use. The mark is quoted
    // in the text itself, so a different mark on the page would need a change here too.
    messages["web_components_intro"] =
        "Selecione os componentes que pretende instalar ou atualizar. Desmarque as caixas de "
        "verificação dos componentes que não pretende instalar ou atualizar. Se uma nova versão "
        "do produto contiver componentes alternativos, o componente utilizado atualmente está "
        "assinalado com um asterisco (*).";
    messages["web_components_deps_intro1"] =
        "A instalação dos componentes selecionados exige que sejam também instalados os "
        "seguintes componentes:";
    messages["web_components_deps_remove_intro1"] =
        "Os seguintes componentes dependem dos componentes que vai remover ou entram em conflito "
        "com componentes que vai instalar:";
    // The list under this text shows components that stand in the way and will not be removed on
    // their own. No question can follow, only the instruction in
    // web_components_deps_denied_remove_outro to remove them first.
    messages["web_components_deps_denied_remove_intro"] =
        "Os seguintes componentes dependem dos componentes que vai remover ou entram em conflito "
        "com componentes que vai instalar, mas não podem ser removidos implicitamente:";
    // Here the requests clash with each other, not with something installed. The closing text for
    // this case asks the user to change the selection, as agreeing would solve nothing.
    messages["web_components_deps_conflict_intro"] =
        "Os pedidos de instalação ou de remoção dos seguintes componentes entram em conflito "
        "uns com os outros:";
    // The heading of a legend whose entries are web_install_product_legend2 to
    // web_install_product_legend4 in the second block. It ends in a colon and a space, ready for
    // the first entry on the same line.
    messages["web_install_product_legend1"] = "Estado dos componentes: ";
    messages["web_ac_cancel_confirm"] =
        "A adição ou remoção de componentes não foi concluída.\\nCancelar de qualquer forma?";
    messages["web_uc_cancel_confirm"] =
        "A atualização dos componentes não foi concluída.\\nCancelar de qualquer forma?";
    // The braces hold names that are replaced by counts, so "selected" and "total" stay in English
    // even though the words around them are translated. Choosing 2 of 5 gives "(2 de 5
    // selecionados)".
    messages["web_components_group_hint_selected"] = "(#{selected} de #{total} selecionados)";
    messages["web_install_cancel_confirm"] =
        "A instalação do produto não foi concluída.\\nCancelar de qualquer forma?";
    messages["web_progress_caption"] = "Produtos processados:";
    messages["web_operations_log"] = "Registo de operações:";
    // The idle time is fixed text, not a value filled in, and the sentence keeps its meaning only
    // while it agrees with the limit the program really uses.
    messages["web_progress_inactivity"] =
        "Nota: O Vexon Installer encerra automaticamente após 30 minutos de inatividade. Em tal "
        "caso, para continuar a trabalhar com o Installer, deverá iniciá-lo novamente.";
    messages["web_err_pl_responce_no_root"] =
        "Resposta inválida do servidor interno: não existe elemento raiz.";
    // Distinguishes a reply with the wrong root element from one with none at all, the case just
    // above. Keeping the two wordings apart lets a user's report show which check failed.
    messages["web_err_pl_responce_wrong_root"] =
        "Resposta inválida do servidor interno: elemento raiz errado.";
    messages["web_err_pl_responce_no_status"] =
        "Resposta inválida do servidor interno: falta o atributo de estado.";
    messages["web_err_pl_responce_no_prodname"] =
        "Resposta inválida do servidor interno: falta o nome do produto.";
    // The warning is stored in two keys, and this one carries the risk. The advice to make a
    // backup sits in the second block, so a translator should read both before changing either.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "IMPORTANTE: não é possível reverter esta atualização instalando uma versão anterior do "
        "Vexon por cima dela. Se o tentar fazer, corre o risco de falhas do sistema e de "
        "incoerência dos dados.";
    messages["web_customer_feedback"] =
        "Gostaria de ajudar o Vexon a fazer produtos ainda melhores, enviando informações sobre "
        "problemas de instalação e de atualização, e sobre outros problemas que ocorram.";

    // Further texts
    messages["web_intro1"] = "Bem-vindo ao";
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Idioma";
    messages["web_user_notice"] =
        "Inicie sessão com o nome de utilizador e a palavra-passe do administrador do servidor "
        "(root).";
    messages["web_login"] = "Utilizador";
    messages["web_password"] = "Palavra-passe";
    messages["web_submit_user"] = "Registo";
    messages["web_copyright_notice"] = "Todos os direitos reservados.";
    messages["web_bad_login"] =
        "O nome de utilizador ou a palavra-passe estão incorretos. Tente novamente.";
    messages["web_wait_note"] = "Aguarde enquanto os seus dados de acesso são verificados ...";
    messages["web_selfupgrade_prepare"] = "A descarregar a nova versão do Vexon Installer ...";
    messages["web_selfupgrade_ready"] = "Foi iniciada a nova versão do Vexon Installer.";
    messages["web_short_intro"] = "Selecione uma operação";
    // Same wording as web_ins_upg_product below. The keys are independent, so a new name for the
    // operation has to be entered twice.
    messages["web_short_or_intro"] = "Instalar ou atualizar um produto";
    messages["web_summary_page"] = "Resumo";
    messages["web_preferences_page"] = "Preferências";
    messages["web_ins_upg_product"] = "Instalar ou atualizar um produto";
    messages["web_ins_upg_product_rem"] =
        "Instale um novo produto ou atualize um produto instalado para uma versão mais recente.";
    messages["web_update_components"] = "Atualizar componentes";
    messages["web_update_components_rem"] =
        "Instale as atualizações mais recentes dos componentes instalados.";
    messages["web_add_components"] = "Acrescentar componentes";
    messages["web_add_components_rem"] = "Acrescente componentes a um produto instalado.";
    messages["web_ins_upg_product_none"] =
        "Todos os produtos estão instalados e não é oferecida nenhuma versão mais recente.";
    // Says that nothing needs updating, which is different from web_operation_needs_product, where
    // no product is installed and there are no components to speak of.
    messages["web_update_components_none"] =
        "Os componentes instalados estão atualizados.";
    // The wording rules out both directions of the operation, adding and removing. It would be
    // untrue for a product that is complete but still has a removable component.
    messages["web_add_components_none"] =
        "Todos os componentes dos produtos instalados estão instalados e nenhum pode ser removido.";
    messages["web_operation_needs_product"] =
        "Ainda não está instalado nenhum produto.";
    messages["web_add_remove_components"] = "Acrescentar ou remover componentes";
    messages["web_add_remove_components_rem"] =
        "Acrescente componentes a um produto instalado ou remova componentes do mesmo.";
    messages["web_product_update_avail"] = "Existem atualizações disponíveis.";
    messages["web_product_not_installed"] = "Não instalado";
    messages["web_prodversion_details"] = "Pormenores da versão";
    messages["web_product_details"] = "Pormenores do produto";
    messages["web_product_version"] = "Versão";
    messages["web_deckwright_using"] = "Ao utilizar o Vexon Installer, você concorda com a";
    messages["web_terms_conditions"] = "Termos e condições";
    messages["web_product_source"] = "Origem do produto";
    messages["web_download_from"] = "Descarregar de";
    messages["web_official_server"] = "Servidor oficial de atualizações do Vexon";
    messages["web_mirror_server"] = "Servidor espelho";
    messages["web_local_media"] = "Suporte local";
    messages["web_storage_directory"] = "Diretório dos ficheiros descarregados";
    messages["web_proxy_using"] = "Utilizar um servidor proxy";
    messages["web_proxy_address"] = "Endereço e porta do servidor proxy";
    messages["web_proxy_auth"] = "O servidor proxy exige autenticação";
    messages["web_installer_settings"] = "Configurações do instalador";
    messages["web_interface_language"] = "Idioma da interface";
    messages["web_save_preferences"] = "Guardar";
    messages["web_discard_changes"] = "Descartar alterações";
    messages["web_bad_fields_values"] =
        "Alguns campos têm valores incorretos. Corrija-os e tente novamente.";
    // Explains a field that cannot be edited because of a value set by the provider. The next text
    // is about another case, a source held by an option in the configuration file, which the user
    // can lift by removing it.
    messages["web_field_locked_by_vendor"] =
        "Este valor foi definido pelo seu fornecedor e não pode ser alterado.";
    messages["web_enable_source_edit_hint"] =
        "Ativar removendo a opção 'SOURCE' do ficheiro de configuração do Vexon Installer.";
    messages["web_source_change_hint"] =
        "Quando altera a origem, a lista dos produtos disponíveis é lida novamente.";
    messages["web_preview_components"] = "Pré-visualizar componentes";
    messages["web_continue"] = "Continuar";
    messages["web_back"] = "Regressar";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Compreendo os riscos e pretendo continuar sem resolver os problemas.";
    messages["web_select_checkbox_to_continue"] = "Assinale a caixa de verificação para continuar.";
    messages["web_cancel_installation"] = "Cancelar a instalação";
    // "Atualização de versão" marks the move of a product to a newer version. Plain "atualização",
    // as in web_cancel_updating, is for components; without the extra words the two buttons would
    // read the same.
    messages["web_cancel_upgrade"] = "Cancelar a atualização de versão";
    messages["web_products_allready_installed"] =
        "Os produtos e componentes selecionados já estão instalados.";
    messages["web_products_installed_success"] = "Todas as alterações foram aplicadas com êxito.";
    messages["web_bestwith_outtro"] =
        "Regresse para alterar as versões ou continue com as versões que selecionou.";
    messages["web_components_add"] = "Selecione os componentes a acrescentar";
    messages["web_components_update"] = "Selecione os componentes a atualizar";
    messages["web_show_only_installed"] = "Mostrar apenas os componentes instalados";
    messages["web_add_components_intro"] =
        "Selecione os componentes que pretende acrescentar ao produto ou remover do mesmo.";
    messages["web_update_components_intro"] = "Selecione os componentes que pretende atualizar.";
    messages["web_components_deps_outtro"] = "Pretende continuar?";
    messages["web_components_deps_remove_outtro"] =
        "Estes componentes também vão ser removidos. Pretende continuar?";
    messages["web_components_deps_denied_remove_outro"] =
        "Remova primeiro estes componentes explicitamente e tente novamente.";
    messages["web_components_deps_conflict_outro"] =
        "Altere a sua seleção para resolver o conflito.";
    messages["web_cancel_modifying"] = "Cancelar as alterações";
    messages["web_cancel_updating"] = "Cancelar a atualização";
    messages["web_install_product_legend2"] = "Instalado";
    messages["web_install_product_legend3"] = "Atualização disponível";
    messages["web_install_product_legend4"] = "Não instalado";
    // Short forms for a planned change, not yet carried out: "A instalar" and "A remover". They
    // must not be confused with the legend's "Instalado", which describes the present state.
    messages["web_components_to_be_installed"] = "A instalar";
    messages["web_components_to_be_removed"] = "A remover";
    messages["web_components_dropdown_leave_installed"] = "Manter instalado";
    messages["web_components_dropdown_delete"] = "Remover";
    messages["web_components_dropdown_do_not_install"] = "Não instalar";
    messages["web_components_dropdown_to_install"] = "Instalar";
    messages["web_components_uninstall_not_supported"] = "Este componente não pode ser removido";
    messages["web_components_params"] = "Definições dos componentes";
    messages["web_params_note"] = "Indique as definições dos componentes selecionados.";
    messages["web_progress_waiting"] = "Em espera...";
    messages["web_inprogress"] = "Em andamento...";
    messages["web_err_pl_responce"] = "Resposta inválida do servidor interno.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Faça uma cópia de segurança dos seus dados antes de continuar.";
    // The placeholder is the product's name, so "X 1" gives "Selecionar X 1". The verb comes first
    // and needs no article, which avoids having to match the name's gender.
    messages["web_select_product"] = "Selecionar %s";
    messages["web_most_used_components"] = "Instalar os componentes mais utilizados";
    // The first %s is the field and the second the greatest length allowed. With "Utilizador" and
    // 32 it reads "O valor do campo Utilizador é demasiado longo: são aceites no máximo 32
    // caracteres." Turning the sentence round would swap the values, because nothing but position
    // ties them to their place.
    messages["web_field_too_long"] =
        "O valor do campo %s é demasiado longo: são aceites no máximo %s caracteres.";
    // Takes one value, the seconds still to wait; 60 gives "Aguarde 60 segundos". The text speaks
    // of attempts from the user's network, so someone who has not failed a login can still see it.
    messages["web_login_wait"] =
        "Demasiadas tentativas de início de sessão falhadas a partir da sua rede. Aguarde %s segundos antes de tentar novamente.";
    messages["web_wizard_refreshing"] =
        "O instalador está a atualizar os seus dados. Esta página será atualizada automaticamente dentro de instantes.";
    messages["web_installation_stopped"] =
        "A instalação foi interrompida a pedido do operador e o instalador terminou.";
    messages["web_catalogue_next_try"] = "A próxima tentativa será dentro de %s segundos.";
    messages["web_catalogue_try_now"] = "Tentar novamente agora";
    // The failure's reason is appended after the colon, and the sentence ends with it. Text added
    // after the placeholder would be read as part of that reason.
    messages["web_catalogue_retrying"] =
        "O instalador está a ler novamente a lista de produtos. A última tentativa falhou: %s";
    messages["web_catalogue_change_source"] =
        "Para a ler de outra origem ou através de outro proxy, altere-os na página "
        "Preferências.";
    // Used for a source fixed when the program was started, where the preferences page named in
    // the text above is no help. The option's name is quoted exactly as it is typed.
    messages["web_catalogue_restart_with_source"] =
        "Esta origem foi indicada na linha de comandos. Para utilizar outra, pare o "
        "instalador e inicie-o novamente com outro --source.";
}
