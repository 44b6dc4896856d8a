// The entry category: the master switch of a note. Applying it sets the editor's flags, the tabs and panels that the
// note has, the issuer's kind, and the default model, series, species and own number of a new note.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_sql;

// Proposes species and series from the document model. Later assignments win: the default series,
// then its formatted form, and last the rural producer's parameters.
void TF_Nota_Entrada_Detalhe_Novo::AplicaEspecieSerie(bool inserindo)
{
    TQuery& nota = *MainTable;
    // A note in situation F keeps the species and series it has, whatever the model says.
    if (nota["SITUACAO"].AsString() == "F")
        return;
    // Depends on the model already being in the header, so the category's exit fills that in
    // before calling here.
    Q_EspecieSerie.Reopen({{"ID_MODELO_DOCUMENTO_EFD", nota["ID_MODELO_DOCUMENTO_EFD"]}});
    // A stored note keeps its series: the model's is only a proposal for a new one.
    if (inserindo) {
        if (!Q_EspecieSerie["SERIE_PADRAO"].IsNull())
            nota["SERIE"] = Q_EspecieSerie["SERIE_PADRAO"].Value();
        if (!Q_EspecieSerie["ESPECIE_PADRAO"].IsNull())
            nota["ESPECIE"] = Q_EspecieSerie["ESPECIE_PADRAO"].Value();
        // The formatted series replaces the plain one only when the model has both a format and a
        // default to apply it to.
        if (!Q_EspecieSerie["FORMATO_SERIE"].IsNull() && !Q_EspecieSerie["SERIE_PADRAO"].IsNull())
            nota["SERIE"] = Q_EspecieSerie["SERIE_FORMATADA"].Value();
    }
    // Outside the test for a new note, so these parameters reach a stored note too, and they
    // override what the model proposed.
    if (Sessao.vNFE_Produtor_Rural == 1) {
        nota["ESPECIE"] = Q_Parametros["ESPECIE_NFE_ENT_PRODUTOR_RURAL"].Value();
        nota["SERIE"] = Q_Parametros["SERIE_NFE_ENT_PRODUTOR_RURAL"].Value();
    }
}

// Applies the chosen category to the whole editor. The first part loads parameters and flags even
// for a note that is only viewed; the rest needs edit state, since it writes to the header. Within
// it the order counts: the model and flags are set first, because the panels, the numbering and
// the closing steps read them.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit()
{
    TQuery& nota = *MainTable;
    const Variant categoria = nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value();
    // While this flag is off, as when the screen opens, the freight table is reset here; the
    // freight rule below raises it only when the flag is on.
    if (!Sessao.V_Carrega_CPF_CNPJ)
        Sessao.tabelaRateioPorFrete = false;
    // 1-2
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
    // Needs the XML version from the parameters just opened for the company, so the two lines
    // cannot change places.
    Q_ModalidadeFrete.Reopen({{"VERSAO_XML_NFE", Q_Parametros["VERSAO_XML_NFE"]}});
    const auto impressao = CriaQuery(sql::CategoriaImpressao, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    if (!impressao.IsEmpty()) {
        // Bulletins are updated only when the category does not print its return notes:
        // IMPRIME_NOTA_DEVOLUCAO of 0 gives true and 1 gives false. The bulletin buttons read this
        // flag. If the category is not found, the three flags keep their earlier values.
        Sessao.v_atualiza_boletim = impressao["IMPRIME_NOTA_DEVOLUCAO"].AsInteger() == 0;
        Sessao.NFE_transferenciaICMS = impressao["NOTA_TRANSFERENCIA_ICMS"].AsFloat();
        Sessao.NFeEstorno = impressao["NFE_ESTORNO"].AsFloat();
    }
    if (!nota.Editing())
        return;
    // Separates a new note from a stored one throughout the method: defaults are proposed to the
    // first, while the second mostly keeps its own values.
    const bool inserindo = nota.State() == DataSetState::Insert;

    // 3-5
    Abas.tsDocumentosRelacionados.SetTabVisible(false);
    // OldValue is the category as last stored, so a stored note whose category did not change
    // keeps its name and complement flag without another query.
    if (inserindo || categoria != nota["SEQUENCIAL_CATEGORIA_ENTRADA"].OldValue()) {
        const auto nome = CriaQuery(sql::NomeCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
        nota["NOME_CATEGORIA"] = nome.IsEmpty() ? Variant("") : nome["DESCRICAO"].Value();
        // The category's complement flag has its own field: NOTA_COMPLEMENTO is the origin note's number.
        nota["CATEGORIA_NOTA_COMPLEMENTO"] = nome["NOTA_COMPLEMENTO"].Value();
    }
    const auto c = CriaQuery(sql::CategoriaCompleta, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    // 6
    Sessao.vInformarQtdeAuxMovEstoque =
        Lista.vCalculoFaturamento == "METODO_M" ? c["INFORMAR_QTDE_AUX_MOV_ESTOQUE"].AsInteger() : 0;

    // An empty or unknown category skips this whole block, leaving flags and panels as they were,
    // but the steps after it still run.
    if (!c.IsEmpty()) {
        // 7.1-7.3
        Sessao.vNFE_Produtor_Rural = c["NFE_PRODUTOR_RURAL"].AsInteger();
        Sessao.vObrigatorioTituloPagar = c["OBRIGATORIO_TITULO_PAGAR"].AsInteger();
        Sessao.vRealizaApontamentoRetornoNotaRemessa = c["REALIZAR_APONTAMENTO_RET_REM"].AsInteger();
        Sessao.utilizaQuantidadeCaixa = c["UTILIZA_QUANTIDADE_CAIXA"].AsInteger();
        Sessao.valida_comissao = c["VALIDA_COMISSAO"].AsInteger() == 1;
        Sessao.valida_comissao_compra = c["VALIDA_COMISSAO_COMPRA"].AsInteger() == 1;
        Sessao.valida_fechamento_frete_compra = c["VALIDA_FECHAMENTO_FRETE_COMPRA"].AsInteger() == 1;
        Sessao.vNF_Frete = c["FRETE"].AsInteger();
        Sessao.FsolicitarBoletimOcorrencia = c["SOLICITAR_BOLETIM_OCORRENCIA"].AsFloat();
        // Copied only to a new note, so a later change in the category's setup does not alter
        // notes already stored.
        if (inserindo) {
            nota["EH_FRETE"] = c["FRETE"].Value();
            nota["CREDITO_CIAP"] = c["CREDITO_CIAP"].Value();
            nota["EXIGE_OS_MNT_APLICACAO_DIRETA"] = c["EXIGE_OS_MNT_APLICACAO_DIRETA"].Value();
        }
        nota["IMPRIME_NOTA"] = c["IMPRIME_NOTA_DEVOLUCAO"].Value();
        // 7.4-7.7
        if (inserindo) {
            // The model goes in before the transport test and AplicaEspecieSerie, which both read
            // it from the header.
            nota["CODIGO_MODELO_DOCUMENTO"] = c["CODIGO_MODELO"].Value();
            nota["DESCRICAO_MODELO_DOCUMENTO"] = c["DESCRICAO_MODELO"].Value();
            nota["ID_MODELO_DOCUMENTO_EFD"] = c["ID_MODELO_DOCUMENTO_EFD"].Value();
            nota["SERIE"] = c["SERIE_PADRAO"].Value();
            Sessao.v_codigo_modelo_documento_old = c["CODIGO_MODELO"].AsString();
        }
        ExibeChaveAcesso();
        Sessao.v_credito_icms_ativo_permanente = c["CREDITO_ICMS_ATIVO_PERMANENTE"].AsInteger();
        if (Sessao.vNFE_Produtor_Rural == 1) {
            Q_Parametros.Reopen({{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
            nota["ESPECIE"] = Q_Parametros["ESPECIE_NFE_ENT_PRODUTOR_RURAL"].Value();
            nota["SERIE"] = Q_Parametros["SERIE_NFE_ENT_PRODUTOR_RURAL"].Value();
        }

        // 7.8: a fixed asset's ICMS credit carries no totals and no due dates.
        const bool ativo = Sessao.v_credito_icms_ativo_permanente == 1;
        for (TControl* total : std::initializer_list<TControl*>{&Totais.DBEdit7, &Totais.DBEdit8, &Totais.DBEdit9,
                                                                &Totais.DBEdit29, &Totais.DBEdit10}) {
            // Each edit is set in both directions, so moving from an asset category to an ordinary
            // one unlocks the totals again.
            total->SetEnabled(!ativo);
            total->SetColor(ativo ? Color::Locked : Color::Window);
        }
        // Zeroes the amounts as well as locking them, so that values typed under an earlier
        // category do not remain in the note.
        if (ativo)
            for (const char* campo :
                 {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
                nota[campo] = 0;
        for (TControl* botao : std::initializer_list<TControl*>{&Abas.b_add_vencimento, &Abas.b_modifica_vencimento,
                                                                &Abas.b_exclui_vencimento})
            botao->SetEnabled(!ativo);
        // The grid stays enabled even when its three buttons are locked, so existing due dates can
        // still be looked at.
        Abas.GrTitulo.SetEnabled(true);

        // 7.9-7.14
        Totais.gbInformacoesFisco.SetVisible(Sessao.NFE_transferenciaICMS == 1);
        Direito.pnlRecepcao.SetVisible(c["SOLICITA_NUMERO_RECEPCAO"].AsInteger() == 1);
        Sessao.Estoque = c["ESTOQUE"].AsInteger();
        Abas.TabSheetFrete.SetTabVisible(false);
        // A freight note names its destination state, and a freight category chosen on the open screen offers the
        // apportionment table over the distribution. When the screen opens, the chart alone decides the table.
        const bool frete = c["FRETE"].AsInteger() == 1;
        if (frete && Sessao.V_Carrega_CPF_CNPJ)
            Sessao.tabelaRateioPorFrete = true;
        Cabecalho.lbUFDestino.SetVisible(frete);
        Cabecalho.cbUFDestino.SetVisible(frete);
        if (frete) {
            Q_UF.Reopen();
        } else {
            Q_UF.Close();
            // A destination state chosen under a freight category must not stay in a note that no
            // longer shows the field.
            nota["UF_DESTINO"].Clear();
        }
        const bool livro = c["LIVRO_FISCAL"].AsInteger() == 1, debito = c["CONTA_DEBITO"].AsInteger() == 1;
        // Either flag brings up the tab, and each group then follows its own. With LIVRO_FISCAL 0
        // and CONTA_DEBITO 1, the tab and the other taxes appear, and the ICMS and IPI group only
        // if INCLUIR_ESC_PIS_COFINS is 1. That last flag alone does not show the tab.
        Abas.TabSheetImpostos.SetTabVisible(livro || debito);
        Abas.GrIcmsIpi.SetVisible(livro || c["INCLUIR_ESC_PIS_COFINS"].AsInteger() == 1);
        Abas.GrOutrosImpostos.SetVisible(debito);
        Abas.TabSheetEquipamento.SetTabVisible(c["INFORMAR_EQUIPAMENTO_ITEM"].AsInteger() == 1);
        Abas.TabInvoice.SetTabVisible(c["UTILIZA_INVOICE"].AsInteger() == 1);

        // 7.15-7.16: the order group, the first rule that matches. Every group starts hidden, the expense contract's
        // too: a category changed on a new note would otherwise leave the last category's contract asked for.
        auto& d = Direito;
        for (TControl* grupo : std::initializer_list<TControl*>{&d.GroupBox6, &d.GRB_RegraFinanceira, &d.GroupBox1,
                                                                &d.gbOrdemAbastecimento, &d.grbContratoDespesas})
            grupo->SetVisible(false);
        Sessao.solicita_boletim_ocorrencia = 0;
        // The order of the tests is the priority. A category that asks for both a bulletin and an
        // expense contract shows the bulletin group and never reaches the contract's branch.
        if (c["SOLICITAR_BOLETIM_OCORRENCIA"].AsInteger() == 1) {
            d.GroupBox6.SetVisible(true);
            Sessao.solicita_boletim_ocorrencia = 1;
            // The visibility set here also switches the card rule on: AplicaRegraFinanceiraCartao
            // does nothing while the group is hidden.
            d.GRB_RegraFinanceira.SetVisible(verificaNovaDevolucaoFinanceira());
        } else if (c["EXIGE_ORDEM_ABASTECIMENTO"].AsInteger() == 1) {
            d.gbOrdemAbastecimento.SetVisible(true);
        } else if (c["CONTRATO_DESPESA"].AsInteger() == 1) {
            d.grbContratoDespesas.SetVisible(true);
            d.gbCartaFrete.SetVisible(false);
            d.groupOrdemCompraAnimais.SetVisible(false);
            Sessao.contrato_despesa = 1;
        } else {
            d.GroupBox1.SetVisible(true);
            Sessao.contrato_despesa = 0;
        }
        const bool animais = c["EXIGE_ORDEM_COMPRA_ANIMAIS"].AsInteger() == 1;
        // Cattle orders override the choice made above, so this has to come after it. Clearing the
        // bulletin flag also disables the two bulletin buttons further down.
        if (animais) {
            d.GroupBox6.SetVisible(false);
            d.GRB_RegraFinanceira.SetVisible(false);
            d.GroupBox1.SetVisible(false);
            Sessao.solicita_boletim_ocorrencia = 0;
        }
        d.groupOrdemCompraAnimais.SetVisible(animais);

        // 7.17-7.19
        Transporte.tbsContabil.SetTabVisible(LeConfiguracao("UTILIZA_OBJETO_CUSTO_ENTRADA").AsInteger() == 1);
        // Any of the three flags is enough, and so is one of the listed document models. The model
        // is read from the header, so a stored note is judged by its own model and not by the
        // category's.
        const bool transporte = c["REGISTRO_88_GRF"].AsInteger() == 1 || c["IMPORTACAO"].AsInteger() == 1 ||
                                c["NFE_ESTORNO"].AsInteger() == 1 ||
                                IsOneOf(nota["CODIGO_MODELO_DOCUMENTO"].AsString(), {"57", "63", "67"});
        Transporte.tbsTransporte.SetTabVisible(transporte);
        if (transporte) {
            // Three letters, a space, a digit, a letter or digit, and two digits: the mask takes
            // both ABC 1234 and ABC 1D23.
            nota.Field("PLACA_VEICULO").EditMask = "LLL 0A00";
            if (c["IMPORTACAO"].AsInteger() == 1 || Sessao.NFeEstorno == 1)
                Transporte.pnlVolumes.SetVisible(true);
        } else {
            nota.Field("PLACA_VEICULO").EditMask.clear();
            Transporte.pnlVolumes.SetVisible(false);
        }
        auto& t = Transporte;
        const std::initializer_list<TControl*> transportadora{&t.lbPlaca,
                                                              &t.lbTransportadora,
                                                              &t.lbModalidadeTransporte,
                                                              &t.edtPlaca,
                                                              &t.edtUfPlaca,
                                                              &t.edtTransportadora,
                                                              &t.edtModalidadeTransporte,
                                                              &t.b_transportadora,
                                                              &t.b_modalidade_transporte,
                                                              &t.txtTransportadora,
                                                              &t.txtModalidadeTransporte};
        // Freight without the transport tab needs only the freight modality, so the carrier's
        // controls are hidden. With transport they all come back, and with neither condition they
        // are left alone, as the tab itself is hidden.
        if (frete && !transporte) {
            t.pnlModalidadeFrete.SetVisible(true);
            for (TControl* controle : transportadora)
                controle->SetVisible(false);
        } else if (transporte) {
            for (TControl* controle : transportadora)
                controle->SetVisible(true);
        }

        // 7.20: the issuer
        const bool devolucao = c["DEVOLUCAO"].AsInteger() == 1;
        HabilitaFornecedorOuCliente(devolucao);
        // A note has one issuer, so the code of the other kind is cleared. A category with
        // DEVOLUCAO 1 works with a customer and empties CODIGO_FORNECEDOR; any other empties
        // CODIGO_CLIENTE.
        nota[devolucao ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE"].Clear();
        if (devolucao && inserindo && c["IMPRIME_NOTA_DEVOLUCAO"].AsInteger() == 1) {
            Q_Parametros.Reopen({{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
            // A company that does not control its numbering takes the model's defaults; otherwise
            // series and species come from its parameters, and the number follows from them.
            if (Q_Parametros["CONTROLA_NUMERACAO_NOTA"].AsInteger() != 1) {
                AplicaEspecieSerie(true);
            } else {
                nota["SERIE"] = Q_Parametros["SERIE_MATERIA_PRIMA"].Value();
                nota["ESPECIE"] = Q_Parametros["ESPECIE_MATERIA_PRIMA"].Value();
                // The number is asked for only while the field is empty, so a second pass keeps
                // the one already given. Species and series must be set before it, because the
                // query counts by company, species and series.
                if (nota["NOTA_ENTRADA"].IsNull())
                    nota["NOTA_ENTRADA"] =
                        SelectValue(sql::ProximoNumeroProprio, {{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]},
                                                                {"ESPECIE", nota["ESPECIE"]},
                                                                {"SERIE", nota["SERIE"]}});
            }
        }

        // 7.21: a complement names its origin note.
        const bool complemento = c["NOTA_COMPLEMENTO"].AsInteger() == 1;
        for (TControl* controle :
             std::initializer_list<TControl*>{&Cabecalho.lbNFOrigem, &Cabecalho.dbNFOrigem, &Cabecalho.b_NF_Origem,
                                              &Cabecalho.lbSerieOrigem, &Cabecalho.dbSerieOrigem})
            controle->SetVisible(complemento);
        // Hiding the origin fields is not enough: a number left in them would go on being stored
        // with a note that is no complement.
        if (!complemento) {
            nota["NOTA_COMPLEMENTO"].Clear();
            nota["SERIE_COMPLEMENTO"].Clear();
        }

        // 7.22-7.23: own numbering by NF-e, or a typed note
        const std::initializer_list<TControl*> numeracao{&Cabecalho.DBEdit2, &Cabecalho.DBEdit3, &Cabecalho.DBEdit4,
                                                         &Cabecalho.DBEdit25, &Cabecalho.DBEdit30};
        // Own numbering needs both the NF-e in use and a category that prints its note; with
        // either missing, the user types number and series.
        if (Lista.utiliza_nfe == 1 && c["IMPRIME_NOTA_DEVOLUCAO"].AsInteger() == 1) {
            Q_Parametros.Reopen({{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
            if (inserindo) {
                // A return starts as DS and any other note as NE, but the rural producer's flag
                // replaces both with NEP. The type must be final before Q_NumeroNFe is opened with
                // it.
                QString tipo = devolucao ? "DS" : "NE";
                nota["SERIE"] = Q_Parametros[devolucao ? "SERIE_DEVOLUCAO_SAIDA" : "SERIE_MATERIA_PRIMA"].Value();
                nota["ESPECIE"] = Q_Parametros[devolucao ? "ESPECIE_DEVOLUCAO_SAIDA" : "ESPECIE_MATERIA_PRIMA"].Value();
                if (Sessao.vNFE_Produtor_Rural == 1)
                    tipo = "NEP";
                Q_NumeroNFe.Reopen({{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}, {"TIPO_NOTA", tipo}});
                // Unlike the proposal further up, this assignment replaces any number already in
                // the header of a new note.
                nota["NOTA_ENTRADA"] = Q_NumeroNFe["NUMERO_NOTA"].Value();
                nota["ORIGEM"] = "D";
            }
            // The fields are locked for a stored note too, although its number and series are not
            // assigned again.
            for (TControl* campo : numeracao)
                campo->SetEnabled(false);
        } else {
            if (inserindo)
                nota["ORIGEM"] = "M";
            for (TControl* campo : numeracao)
                campo->SetEnabled(true);
            // For a stored note the argument is false, so only the rural producer's species and
            // series can still be applied.
            AplicaEspecieSerie(inserindo);
        }

        // 7.24-7.26
        Abas.tsDocumentosRelacionados.SetTabVisible(c["RELACIONAR_DOCUMENTOS"].AsInteger() == 1);
        const bool material = c["POSSUI_RECEPCAO_MATERIAL"].AsInteger() == 1;
        // A bulletin category shows the physical reception even without its own reception flag,
        // and so does a reception of materials.
        const bool recepcao = c["POSSUI_RECEPCAO_FISICA"].AsInteger() == 1 ||
                              c["SOLICITAR_BOLETIM_OCORRENCIA"].AsInteger() == 1 || material;
        Conferencia.gbRecepcaoFisica.SetVisible(recepcao);
        if (recepcao) {
            // A reception of materials counts what it received: the weight columns carry the quantities.
            TDBGrid& grade = Conferencia.view_RecepcaoFisica;
            // Each pass sets visibility and captions for both cases, so changing from a materials
            // category to another brings back the quantity columns and the Kg captions.
            for (const char* campo :
                 {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "DIFERENCA_QTDE"})
                grade[campo].SetVisible(!material);
            for (const char* campo :
                 {"PESO_NOTA", "PESO_RECEPCAO", "PESO_NF_COMPLEMENTO", "PESO_NF_DEVOLUCAO", "DIFERENCA_PESO"})
                grade[campo].SetCaption(material ? "Quantidade" : "Kg");
        }
        Sessao.v_nf_importacao_cat108 = c["IMPORTACAO"].AsInteger() == 1 && c["PORTARIA_CAT108_2013"].AsInteger() == 1;
    }

    // 8-13
    if (!c["OBRIGATORIO_ORDEM_COMPRA"].IsNull())
        Sessao.obriga_ordem_compra = c["OBRIGATORIO_ORDEM_COMPRA"].AsInteger();
    // Read on each pass, outside the category's block, because the requester's panel below depends
    // on it together with the flags for purchase order and contract.
    Sessao.utiliza_workflow = SelectValue(sql::UtilizaWorkflow).AsInteger();
    // The header's panels take the height of what they show: the expense contract's group makes room for itself.
    Direito.panel_Solicitante.SetVisible(Sessao.utiliza_workflow == 1 && Sessao.obriga_ordem_compra == 0 &&
                                         Sessao.contrato_despesa == 0);
    Direito.PnlContaCorrente.SetVisible(Sessao.valida_comissao);
    // The current account has priority over this panel: with VALIDA_COMISSAO 1 the panel stays
    // hidden whatever the other two flags say. When both of those are on, the caption names the
    // purchase commission.
    Direito.Pnl_FechamentoComissaEntidade.SetVisible(
        !Sessao.valida_comissao && (Sessao.valida_comissao_compra || Sessao.valida_fechamento_frete_compra));
    Direito.lbFechamentoComissaoEntidade.SetCaption(Sessao.valida_comissao_compra ? "Fechamento Comissão Compra"
                                                                                  : "Fechamento Frete Compra");
    // Set after the cattle rule, which may have cleared the flag that the category's own test had
    // raised.
    Direito.SpeedButton8.SetEnabled(Sessao.solicita_boletim_ocorrencia == 1);
    Direito.SpeedButton9.SetEnabled(Sessao.solicita_boletim_ocorrencia == 1);

    // 14-16
    if (nota["CODIGO_MODELO_DOCUMENTO"].AsString() == "55" && inserindo)
        nota["ESPECIE"] = "NFe";
    // The focus moves on only when the user left the category field itself, not when other code
    // calls this method. The first field able to take focus gets it, so the ones locked by own
    // numbering are passed over.
    if (Sender() == &Cabecalho.DBEdit28)
        for (TControl* campo :
             std::initializer_list<TControl*>{&Cabecalho.DBEdtCNPJPessoa, &Cabecalho.DBEdit4, &Cabecalho.DBEdit25,
                                              &Cabecalho.DBEdit30, &Cabecalho.dbNFOrigem, &Cabecalho.dbSerieOrigem})
            if (campo->CanFocus()) {
                campo->SetFocus();
                break;
            }
    ConfiguraAbaEnergia();
    exibePageControlInferior();
    // Comes after the category's choices for the transport tab, so that the adjustment by document
    // model has the last word.
    AjustaTransportePorModelo();
    Sessao.v_sequencial_categoria_entrada_old = nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value();
    ExibeConsultaChaveAcesso();
}

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick()
{
    TQuery& nota = *MainTable;
    if (nota.Editing()) {
        // The employee is cleared as soon as the lookup is asked for, so it stays cleared even if
        // the user then chooses no category.
        nota["CODIGO_FUNCIONARIO"].Clear();
        nota["NOME"].Clear();
    }
    // A category field that cannot take focus is not open to change, so the lookup is not offered
    // either.
    if (!Cabecalho.DBEdit28.CanFocus())
        return;
    Cabecalho.DBEdit28.SetFocus();
    const Variant escolha =
        Pesquisar({.Sql = sql::PesquisaCategoria, .ResultField = 2, .DefaultField = 1, .Style = pgSingle});
    if (escolha.IsNull())
        return;
    // Without edit state the exit below would stop after loading the flags, and the new category
    // would not reach the panels or the defaults.
    if (!nota.Editing())
        nota.Edit();
    nota["SEQUENCIAL_CATEGORIA_ENTRADA"] = escolha;
    // Assigning the field does not raise its exit event, so the category is applied by a direct
    // call.
    DBEdit28Exit();
}
