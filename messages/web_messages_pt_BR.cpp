/*
 * Fills the caller's map with the Brazilian Portuguese wording of the wizard, one plain assignment
 * per key. An assignment replaces what the map held under that key, so the language filled last is
 * the one that stays. The keys and their order are the same as in the European Portuguese and
 * Romanian functions, so a key added or renamed here needs the same change there. Some values are
 * whole sentences, some are fragments that only make sense next to their neighbours, and some
 * carry placeholders; the last two kinds depend on exact spaces and marks.
 */
#include "messages/MessageSets.h"

// Brazilian Portuguese web messages: the texts of the web wizard's pages,
// placed into HTML as they are. In the cancel confirmations a backslash and
// "n" are an escape for the page script, not a line break.
void fill_web_messages_pt_BR(MessageMap& messages) {
    messages["web_caption"] = "Instalador do Vexon";
    messages["web_copyright"] = "2026 Trelmax.";
    // The sentence is cut into three keys so that its middle part can be the text of a link. Read
    // in order they give "... clique neste link.", which is why the first part ends in a space and
    // the third is only the full stop.
    messages["web_selfupgrade_autorefresh1"] =
        "Esta página será atualizada automaticamente em instantes.<br>Se tiver alguma "
        "dificuldade, clique neste ";
    messages["web_selfupgrade_autorefresh2"] = "link";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Resumo dos produtos:";
    messages["web_product_upgrade_avail"] = "Versão mais recente disponível:";
    // The %s stands between the brackets for the name of the operating system; a value of "Linux"
    // gives "( Linux )". The link target is a page name and stays untranslated, and its quotes are
    // escaped only for C++, so the page receives ordinary HTML quotes.
    messages["web_releases_no_avail"] =
        "Não existem produtos para o seu sistema operacional<br>( %s ) disponíveis<br> da fonte "
        "selecionada.<br><br>Você pode tentar <a href=\"preferences.html\">utilizar outra "
        "fonte</a>.<br>";
    // The compiler joins neighbouring literals with nothing in between. Each piece that breaks
    // between two words therefore ends in its own space; without it "é possível" and "mostrar"
    // would run together.
    messages["web_warn_server"] =
        "O servidor de atualizações não está acessível no momento. Por isso, não é possível "
        "mostrar informações sobre os produtos e as atualizações disponíveis e já instalados, "
        "nem executar nenhuma operação.";
    // This text and the next three read as one sentence: "Tentar reconectar, ou verificar as
    // configurações do servidor de atualizações." The comma belongs to the joining word and the
    // full stop has its own key, so neither of the two actions carries punctuation. The verb after
    // "ou" is in lower case for the same reason.
    messages["web_try_reconnect"] = "Tentar reconectar";
    messages["web_warn_server_or"] = ", ou";
    messages["web_check_settings"] = "verificar as configurações do servidor de atualizações";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "URL do diretório com o arquivo .inf3 ";
    messages["web_local_path"] = "Caminho absoluto para o arquivo .inf3 ";
    // The leading space and hyphen make this the second half of a legend: it explains whatever
    // mark is put in front of it, and does not stand as a sentence.
    messages["web_required_preferences"] = " - campos obrigatórios";
    messages["web_select_products"] = "Selecione os produtos que deseja instalar ou atualizar:";
    messages["web_select_installation_types"] = "Selecione os tipos de instalação dos produtos:";
    messages["web_install_version"] = "Instalar a versão:";
    messages["web_installation_type"] = "Tipo de instalação:";
    messages["web_upgrade_to"] = "Efetuar upgrade para";
    messages["web_bestwith_intro"] =
        "As versões de produto selecionadas não funcionam bem em conjunto. Recomendamos que "
        "selecione as versões de produto da seguinte forma:";
    // Joins two product names, with a space on each side. With "A 2" and "B 3" the line reads "A 2
    // trabalha melhor com B 3"; trimming the text would glue the names to it.
    messages["web_works_better"] = " trabalha melhor com ";
    messages["web_instead_of"] = "Você selecionou: ";
    // The backslash is doubled because a single one would make C++ store a real line break, and a
    // quoted string in a page script may not run over a line end. Keep both characters when
    // rewording the question.
    messages["web_iup_cancel_confirm"] =
        "Instalação do produto não foi concluída.\\nCancelar assim mesmo?";
    messages["web_components_intro"] =
        "Selecione os componentes que deseja instalar ou atualizar. Desmarque as caixas de "
        "seleção dos componentes que não deseja instalar ou atualizar. Se uma nova versão do "
        "produto contiver componentes alternativos, o componente usado atualmente estará marcado "
        "com um asterisco (*).";
    // Opens a list of components and ends in a colon. The matching closing text is
    // web_components_deps_outtro, further down, which asks whether to go on; the pair has to keep
    // reading correctly around a list of any length.
    messages["web_components_deps_intro1"] =
        "A instalação dos componentes selecionados exige que os seguintes componentes também "
        "sejam instalados:";
    messages["web_components_deps_remove_intro1"] =
        "Os seguintes componentes dependem dos componentes que você vai remover ou estão em "
        "conflito com componentes que você vai instalar:";
    // Differs from the text before it in the last clause: these components cannot be removed as a
    // side effect. That is why its closing text gives an instruction where the removal case above
    // asks a question.
    messages["web_components_deps_denied_remove_intro"] =
        "Os seguintes componentes dependem dos componentes que você vai remover ou estão em "
        "conflito com componentes que você vai instalar, mas não podem ser removidos "
        "implicitamente:";
    messages["web_components_deps_conflict_intro"] =
        "As solicitações de instalação ou remoção dos seguintes componentes estão em conflito "
        "entre si:";
    messages["web_install_product_legend1"] = "Status dos componentes: ";
    messages["web_ac_cancel_confirm"] =
        "A adição ou remoção de componentes não foi concluída.\\nCancelar assim mesmo?";
    messages["web_uc_cancel_confirm"] =
        "A atualização dos componentes não foi concluída.\\nCancelar assim mesmo?";
    // These placeholders are named, in the form #{name}, unlike the %s used elsewhere in this set.
    // The words inside the braces are names and must not be translated. With 3 of 10 components
    // chosen the text begins "(3 de 10".
    messages["web_components_group_hint_selected"] = "(#{selected} de #{total} selecionado)";
    // Has the same wording as web_iup_cancel_confirm but its own key, so a change to one does not
    // reach the other; edit both to keep them alike.
    messages["web_install_cancel_confirm"] =
        "Instalação do produto não foi concluída.\\nCancelar assim mesmo?";
    messages["web_progress_caption"] = "Produtos processados:";
    messages["web_operations_log"] = "Registro de operações:";
    // The 30 minutes are written into the sentence, with no placeholder. If the idle limit
    // changes, this number has to be edited by hand here and in the other languages.
    messages["web_progress_inactivity"] =
        "Observação: o Instalador Vexon é fechado automaticamente depois de 30 minutos de "
        "inatividade. Nesse caso, para continuar trabalhando com o Instalador, você precisará "
        "iniciar o Instalador novamente.";
    // This and the next three texts each name one reason why a reply was rejected: no root
    // element, a wrong one, no status, no product name. The general text without a reason is
    // web_err_pl_responce, further down, and opens with the same words.
    messages["web_err_pl_responce_no_root"] =
        "Resposta inválida do back-end: não há elemento raiz.";
    messages["web_err_pl_responce_wrong_root"] =
        "Resposta inválida do back-end: elemento raiz incorreto.";
    messages["web_err_pl_responce_no_status"] =
        "Resposta inválida do back-end: o atributo de status está ausente.";
    messages["web_err_pl_responce_no_prodname"] =
        "Resposta inválida do back-end: o nome do produto está ausente.";
    // First half of a warning whose second half is web_downgrade_warning_for_vexon_10_line2. This
    // part gives the risk and the other gives the advice to back up, so neither says everything
    // alone.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "IMPORTANTE: não é possível reverter esta atualização instalando uma versão anterior do "
        "Vexon sobre ela. Se tentar fazer isso, você corre o risco de falhas do sistema e de "
        "inconsistência dos dados.";
    messages["web_customer_feedback"] =
        "Gostaria de ajudar o Vexon a criar produtos ainda melhores enviando informações sobre "
        "problemas de instalação e de atualização, e sobre outros problemas, se ocorrerem.";

    // Further texts
    messages["web_intro1"] = "Instale e atualize o Vexon com";
    messages["web_intro2"] = "Instalador do Vexon";
    messages["web_language"] = "Idioma";
    messages["web_user_notice"] =
        "Entre com o nome de usuário e a senha do administrador do servidor (root).";
    messages["web_login"] = "Nome de usuário";
    messages["web_password"] = "Senha";
    messages["web_submit_user"] = "Entrar";
    messages["web_copyright_notice"] = "Todos os direitos reservados.";
    messages["web_bad_login"] = "O login ou a senha estão incorretos. Tente novamente.";
    messages["web_wait_note"] = "Aguarde enquanto seu login é verificado.";
    // The hex escapes spell the UTF-8 bytes of a single character. They come last in the literal
    // for a good reason: a hex escape takes in every hex digit that follows, so a letter from a to
    // f or a digit typed straight after it would change the byte.
    messages["web_selfupgrade_prepare"] =
        "Efetuando o download da nova versão do Instalador Vexon\xE2\x80\xA6";
    messages["web_selfupgrade_ready"] = "A nova versão do Instalador Vexon foi iniciada.";
    messages["web_short_intro"] = "Selecione uma operação";
    messages["web_short_or_intro"] = "Instalar um produto ou efetuar upgrade";
    messages["web_summary_page"] = "Resumo";
    messages["web_preferences_page"] = "Preferências";
    messages["web_ins_upg_product"] = "Instalar um produto ou efetuar upgrade";
    messages["web_ins_upg_product_rem"] =
        "Instale um novo produto ou efetue o upgrade de um produto instalado para uma versão "
        "mais nova.";
    messages["web_update_components"] = "Atualizar componentes";
    messages["web_update_components_rem"] =
        "Instale as atualizações mais recentes dos componentes instalados.";
    messages["web_add_components"] = "Adicionar componentes";
    messages["web_add_components_rem"] = "Adicione componentes a um produto instalado.";
    messages["web_ins_upg_product_none"] =
        "Todos os produtos estão instalados e nenhuma versão mais recente é oferecida.";
    messages["web_update_components_none"] =
        "Os componentes instalados estão atualizados.";
    // Two conditions are stated because the operation works both ways: there is nothing left to
    // add, and nothing that could be removed. If only the first held, the page would still have
    // something to offer.
    messages["web_add_components_none"] =
        "Todos os componentes dos produtos instalados estão instalados e nenhum pode ser removido.";
    messages["web_operation_needs_product"] =
        "Nenhum produto está instalado ainda.";
    messages["web_add_remove_components"] = "Adicionar ou remover componentes";
    messages["web_add_remove_components_rem"] =
        "Adicione componentes a um produto instalado ou remova componentes dele.";
    messages["web_product_update_avail"] = "Há atualizações disponíveis.";
    messages["web_product_not_installed"] = "Não instalado";
    messages["web_prodversion_details"] = "Detalhes da versão";
    messages["web_product_details"] = "Detalhes do produto";
    messages["web_product_version"] = "Versão";
    messages["web_deckwright_using"] = "Você está usando o Instalador Vexon.";
    messages["web_terms_conditions"] = "Termos e condições";
    messages["web_product_source"] = "Origem do produto";
    messages["web_download_from"] = "Efetuar o download dos arquivos de instalação do";
    messages["web_official_server"] = "Servidor oficial de atualizações do Vexon";
    messages["web_mirror_server"] = "Servidor espelho";
    messages["web_local_media"] = "Mídia local";
    messages["web_storage_directory"] = "Diretório dos arquivos baixados";
    messages["web_proxy_using"] = "Usar um servidor proxy";
    messages["web_proxy_address"] = "Endereço e porta do servidor proxy";
    messages["web_proxy_auth"] = "O servidor proxy exige autenticação";
    messages["web_installer_settings"] = "Configurações do Instalador";
    messages["web_interface_language"] = "Idioma da interface";
    messages["web_save_preferences"] = "Salvar";
    messages["web_discard_changes"] = "Descartar alterações";
    messages["web_bad_fields_values"] =
        "Alguns campos contêm valores incorretos. Corrija-os e tente novamente.";
    messages["web_field_locked_by_vendor"] =
        "Este valor foi definido pelo seu provedor e não pode ser alterado.";
    // SOURCE is the literal name of an option in the configuration file, so it stays in capitals
    // and untranslated; a translated name would send the user looking for an entry that does not
    // exist.
    messages["web_enable_source_edit_hint"] =
        "Habilite-o removendo a opção SOURCE do arquivo de configuração do Instalador Vexon.";
    messages["web_source_change_hint"] =
        "Quando a origem for alterada, a lista de produtos disponíveis será lida novamente.";
    messages["web_preview_components"] = "Visualizar componentes";
    messages["web_continue"] = "Continuar";
    messages["web_back"] = "Back";
    // Wording for a check box, written in the first person because the user makes the statement by
    // ticking it. The text after the next key tells the user that the box must be ticked to go on.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Entendo os riscos e desejo continuar sem resolver os problemas.";
    messages["web_select_checkbox_to_continue"] = "Marque a caixa de seleção para continuar.";
    // Cancelling has separate wording for each kind of work. "Upgrade" is kept for moving a
    // product to a newer version and "atualização" for updating components, as in
    // web_cancel_updating; swapping the words would blur two different operations.
    messages["web_cancel_installation"] = "Cancelar a instalação";
    messages["web_cancel_upgrade"] = "Cancelar o upgrade";
    messages["web_products_allready_installed"] =
        "Os produtos e componentes selecionados já estão instalados.";
    messages["web_products_installed_success"] = "Todas as alterações foram aplicadas com êxito.";
    messages["web_bestwith_outtro"] =
        "Volte para alterar as versões ou continue com as versões selecionadas.";
    messages["web_components_add"] = "Selecione os componentes a serem adicionados";
    messages["web_components_update"] = "Selecione os componentes a serem atualizados";
    messages["web_show_only_installed"] = "Mostrar somente os componentes instalados";
    messages["web_add_components_intro"] =
        "Selecione os componentes que deseja adicionar ao produto ou remover dele.";
    messages["web_update_components_intro"] = "Selecione os componentes que deseja atualizar.";
    messages["web_components_deps_outtro"] = "Deseja continuar?";
    messages["web_components_deps_remove_outtro"] =
        "Estes componentes também serão removidos. Deseja continuar?";
    // Keys are matched letter by letter. This one and the next end in "outro", while the two
    // before them end in "outtro", so copy the spelling exactly when adding a language.
    messages["web_components_deps_denied_remove_outro"] =
        "Remova primeiro estes componentes explicitamente e depois tente novamente.";
    messages["web_components_deps_conflict_outro"] =
        "Altere a sua seleção para resolver o conflito.";
    messages["web_cancel_modifying"] = "Cancelar as alterações";
    messages["web_cancel_updating"] = "Cancelar a atualização";
    messages["web_install_product_legend2"] = "Instalado";
    messages["web_install_product_legend3"] = "Atualização disponível";
    messages["web_install_product_legend4"] = "Não instalado";
    messages["web_components_to_be_installed"] = "Será instalado";
    messages["web_components_to_be_removed"] = "Será removido";
    // The four choices form two pairs: keep or remove for a component that is installed, and leave
    // out or install for one that is not. The words should stay clearly opposed within each pair.
    messages["web_components_dropdown_leave_installed"] = "Manter instalado";
    messages["web_components_dropdown_delete"] = "Remover";
    messages["web_components_dropdown_do_not_install"] = "Não instalar";
    messages["web_components_dropdown_to_install"] = "Instalar";
    messages["web_components_uninstall_not_supported"] = "Este componente não pode ser removido";
    messages["web_components_params"] = "Configurações dos componentes";
    messages["web_params_note"] = "Especifique as configurações dos componentes selecionados.";
    messages["web_progress_waiting"] = "Aguardando...";
    messages["web_inprogress"] = "Em andamento...";
    messages["web_err_pl_responce"] = "Resposta inválida do back-end.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Faça backup dos seus dados antes de continuar.";
    messages["web_select_product"] = "Selecionar %s";
    messages["web_most_used_components"] = "Instalar os componentes mais usados";
    // Both placeholders have the same form, so only their order tells them apart: the field's name
    // first, the limit second. "Senha" and 64 give "O valor do campo Senha é longo demais: são
    // aceitos no máximo 64 caracteres." A rewording must keep that order.
    messages["web_field_too_long"] =
        "O valor do campo %s é longo demais: são aceitos no máximo %s caracteres.";
    messages["web_login_wait"] =
        "Muitas tentativas de login malsucedidas da sua rede. Aguarde %s segundos antes de tentar novamente.";
    messages["web_wizard_refreshing"] =
        "O instalador está atualizando seus dados. Esta página será atualizada automaticamente em instantes.";
    messages["web_installation_stopped"] =
        "A instalação foi interrompida a pedido do operador, e o instalador foi encerrado.";
    // The placeholder takes a bare number, since the unit is already in the sentence: 15 gives "A
    // próxima tentativa será em 15 segundos."
    messages["web_catalogue_next_try"] = "A próxima tentativa será em %s segundos.";
    messages["web_catalogue_try_now"] = "Tentar novamente agora";
    // The reason for the failure comes last, after the colon. No full stop follows it, so a reason
    // that brings its own does not end up with two.
    messages["web_catalogue_retrying"] =
        "O instalador está lendo a lista de produtos novamente. A última tentativa falhou: %s";
    // This text and the next cover two cases. Here the source can be changed on the preferences
    // page, so the advice names that page with the same word as web_preferences_page; rename both
    // together.
    messages["web_catalogue_change_source"] =
        "Para lê-la de outra origem ou por outro proxy, altere-os na página Preferências.";
    // Covers a source that was given on the command line, where the way to change it is a restart.
    // The option --source is typed by the user as shown and must stay untranslated.
    messages["web_catalogue_restart_with_source"] =
        "Esta origem foi informada na linha de comando. Para usar outra, pare o instalador e "
        "inicie-o novamente com outro --source.";
}
