// The editor's services that the show preparation, the screen state and the saves call: the upper tabs, the lock of a
// note awaiting analysis, the lower tab switch and the reclassification push of a save.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "logistics/integracao/Reclassificacao.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_itens.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_sql;
using itens_sql = U_Nota_Entrada_Detalhe_Novo_itens_sql;

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraAbaEnergia()
{
    // Electricity, telecommunication and gas bills carry the connection type and the voltage group.
    const bool energia = IsOneOf(MainTable["CODIGO_MODELO_DOCUMENTO"].AsString(), {"06", "28", "29", "66"});
    Transporte.tbsEnergia.SetTabVisible(energia);
    if (!MainTable->Editing())
        return;
    static const char* const campos[] = {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"};
    if (!energia) {
        // An empty field is left empty: the show runs this too, and a note that is only opened must not count as
        // changed.
        for (const char* campo : campos)
            if (!MainTable[campo].IsNull() && MainTable[campo].AsInteger() != 0)
                MainTable[campo] = 0;
        return;
    }
    // What the bill leaves empty takes the company's default, where it has one.
    const auto padrao = CriaQuery(sql::EnergiaPadrao, {{"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"]}});
    for (const char* campo : campos)
        if ((MainTable[campo].IsNull() || MainTable[campo].AsInteger() == 0) && !padrao.IsEmpty() &&
            !padrao[campo].IsNull() && padrao[campo].AsInteger() > 0)
            MainTable[campo] = padrao[campo].Value();
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior()
{
    Transporte.pnlPageControl2.SetVisible(Transporte.tbsTransporte.TabVisible() ||
                                          Transporte.tbsContabil.TabVisible() || Transporte.tbsEnergia.TabVisible());
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaEdicaoNota(bool habilita)
{
    Cabecalho.pnTopoEsquerdo.SetEnabled(habilita);
    B_Grava.SetEnabled(habilita);
    // Opening the note again gives back what its situation allows: no close for a cancelled or denied note, and the
    // payment protocol only for a closed one.
    const QString situacao = Situacao();
    b_conferir_nota.SetEnabled(habilita && !IsOneOf(situacao, {"C", "R"}));
    btnProtocolo.SetEnabled(habilita && situacao == "F");
    // Items and divergences stay usable: the analysis works on them.
    for (TTabSheet* aba : Abas.PageControl1.Pages())
        if (aba != &Abas.TabSheetConferencia && aba != &Abas.TabSheetItens)
            aba->SetEnabled(habilita);
    if (habilita)
        LiberaAbaRelacionados();
    for (TTabSheet* aba : Abas.pgcConferencia.Pages())
        if (aba != &Abas.tbsDivergenciaCompra)
            aba->SetEnabled(habilita);
    for (TGroupBox* grupo : ComponentsOf<TGroupBox>())
        grupo->SetEnabled(habilita);
    if (habilita && MainTable["ORIGEM"].AsString() == "R")
        TravaPorOrigem();
    // Only divergences that the console took up can be sent, and only from a note that is open or already sent: a
    // closed, cancelled or denied note is not sent for analysis.
    Abas.b_EnviarAnalise.SetEnabled((Sessao.telaEditavel || situacao == "O") && PossuiDivergenciasCompra());
}

bool TF_Nota_Entrada_Detalhe_Novo::possuiItemComposto(const Variant& nota)
{
    return Existe(sql::PossuiItemComposto, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

bool TF_Nota_Entrada_Detalhe_Novo::PossuiBoletimPedidoCartao(const Variant& nota)
{
    return Existe(sql::PossuiBOPedidoCartao, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

QString TF_Nota_Entrada_Detalhe_Novo::BuscaRessarcimentoAutomatico()
{
    return SelectValue(sql::RessarcimentoAutomatico, {{"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"]}}).AsString();
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorRessarcimento()
{
    TQuery& nota = *MainTable;
    Currency valor;
    if (Sessao.V_Ressarcimento_Automatico != "N") {
        Qr_Ressarcimento.Close();
        Qr_Ressarcimento.Open();
        if (!Qr_Ressarcimento.IsEmpty())
            valor = Qr_Ressarcimento["TOTAL_SALDO_COMPENSAR"].AsCurrency();
        // Asked once, and only when the advances leave something to refund.
        if (Sessao.V_Ressarcimento_Automatico == "P" && nota["VALOR_RESSARCIMENTO"].AsCurrency() == 0 && valor > 0) {
            const auto valorEm = [](Currency quantia) { return FormatFloat("#,###,##0.00", quantia); };
            if (!Confirm("O(s) adiantamentos(s) selecionados(s) de (R$ " +
                         valorEm(Qr_Ressarcimento["SALDO_ADIANTAMENTO"].AsCurrency()) +
                         ") ultrapassam o Valor do Acerto (R$ " + valorEm(nota["VALOR_TOTAL"].AsCurrency()) +
                         "), restando um Saldo a Compensar de (R$ " + valorEm(valor) +
                         ").  Deseja gerar um ressarcimento neste valor?"))
                valor = 0;
        }
    }
    if (!nota.Editing())
        nota.Edit();
    nota["VALOR_RESSARCIMENTO"] = valor;
}

void TF_Nota_Entrada_Detalhe_Novo::EnviaReclassificacaoWebhook(bool excluido)
{
    if (excluido || !ExisteIntegracaoApi("BrantovaWebhooks", "Reclassificacao"))
        return;
    if (!IsOneOf(Sessao.Tipo_Operacao, {"I", "D"}) || Sessao.EnviaWebHooks != "S")
        return;
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    if (!possuiItemComposto(nota))
        return;
    QString resultado;
    try {
        resultado = TReclassificacao().Post_Reclassificacao(nota.AsString(), Sessao.Tipo_Operacao, "NF", "N");
    } catch (const Exception& erro) {
        throw Exception("Erro ao comunicar com o WebHooks " + erro.Message());
    }
    if (resultado != "OK")
        throw Exception("Erro ao comunicar com o WebHooks " + resultado);
    Sessao.EnviaWebHooks = "N";
}

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change()
{
    TQuery& nota = *MainTable;
    const Variant chave = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    Q_VerificaNotasReferenciadas.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    // The taxes of a note that has none are worked out from its items.
    if (Abas.TabSheetImpostos.IsCurrent() && Abas.GrIcmsIpi.Visible()) {
        if (!Existe(sql::PossuiTributacao, {{"SEQUENCIAL_NOTA_ENTRADA", chave}}))
            ExecSQL(itens_sql::GeraTributacaoItem, {{"sequencial_nota", chave}});
        PreencheCfops();
    }
    if (Abas.TabSheetItens.IsCurrent()) {
        Q_Item_Entrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
        // A note of delivered orders takes their items, where the company generates them.
        if (Q_Item_Entrada.IsEmpty() && Sessao.GERAR_ITEM_ENTRADA == 1) {
            Sessao.saveHeaderAndReedit();
            ExecSQL(itens_sql::GeraItemEntradaNota, {{"sequencial_nota", chave}});
            Q_Item_Entrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
        }
        Abas.cbCampoPesq.SetItemIndex(0);
        Abas.edtPesq.SetText("");
        if (Abas.TabSheetItens.Enabled() && Abas.edtPesq.CanFocus())
            Abas.edtPesq.SetFocus();
        Abas.view_ItensEntrada["NOTA_REMESSA"].SetVisible(Sessao.vRealizaApontamentoRetornoNotaRemessa == 1);
    }
    TDBGrid& recepcao = Conferencia.view_RecepcaoFisica;
    recepcao["PRODUTO"].SetWidth(Sessao.v_larguracoluna);
    habilitaDesabilitaCampos();
    // A return that asks for its bulletin sets the reception against what left; any other note against its
    // complements and returns.
    const bool saida = Sessao.solicita_boletim_ocorrencia == 1 && Abas.TabSheetConferencia.IsCurrent();
    recepcao.SetBandVisible("NF Saída", saida);
    recepcao.SetBandVisible("NF Compl.", !saida);
    recepcao.SetBandVisible("NF Dev.", !saida);
    for (const char* campo : {"QUANTIDADE_SAIDA", "PESO_SAIDA"})
        recepcao[campo].SetVisible(saida);
    for (const char* campo : {"QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "PESO_NF_DEVOLUCAO"})
        recepcao[campo].SetVisible(!saida);
    recepcao["TOLERANCIA_DESC"].SetVisible(!saida);
    if (saida)
        recepcao["PRODUTO"].SetWidth(Sessao.v_larguracoluna + LarguraTolerancia);
    if (Abas.TabSheetConferencia.IsCurrent()) {
        AbreCompra();
        AbreDivergenciasRecepcao();
        // The components of a composed product unfold under it.
        recepcao.SetDetailVisible(existemItensCompostos());
    }
    // The book-tax lines' buttons: with the items tab, automatic lines go only with "Processar"; without it, the
    // lines are the user's and the items follow the orders.
    if (Q_Grid_Tributacao.Active()) {
        const bool vazio = Q_Grid_Tributacao.IsEmpty();
        if (Abas.TabSheetItens.TabVisible() && !vazio)
            Abas.b_exclui_tributacao.SetEnabled(Q_Grid_Tributacao["ORIGEM"].AsString() != "A");
        if (!Abas.TabSheetItens.TabVisible() && !vazio) {
            Abas.b_exclui_tributacao.SetEnabled(true);
            ExecSQL(itens_sql::GeraItemEntradaNota, {{"sequencial_nota", chave}});
        }
        if (!Abas.TabSheetItens.TabVisible() && vazio) {
            Abas.b_adiciona_tributacao.SetEnabled(true);
            Abas.b_exclui_tributacao.SetEnabled(true);
        }
    }
    // A new note's entry date may change until it has payable titles.
    if (Sessao.auxT == 0) {
        const bool titulos = Q_Titulo_Pagar.Active() && !Q_Titulo_Pagar.IsEmpty();
        Cabecalho.DBDateEdit1.SetEnabled(!titulos);
        Cabecalho.DBDateEdit1.SetReadOnly(titulos);
    }
    if (Abas.TabSheetImpostos.IsCurrent())
        Q_Outra_Tributacao.Reopen();
    ativaDesativaTela(!IsOneOf(nota["SITUACAO"].AsString(), {"F", "C", "R", "O"}));
    // The titles decide their buttons once the screen state has set the tab's.
    if (Abas.TabSheetCusto.IsCurrent()) {
        Sessao.saveHeaderAndReedit();
        AbreTitulos();
        // The cost system covers a note from its entry date on; a note without one is not yet covered.
        const bool cobre = CustoCobreNota() && !nota["DATA_ENTRADA"].IsNull();
        if (cobre)
            ExecSQL(sql::GeraCustoNotaFrete, {{"sequencial_nota", chave}});
        AbreDistribuicao(cobre);
        controlaBotoesTitulosPagar();
    }
    if (Abas.TabSheetEquipamento.IsCurrent())
        AbreHistoricoEquip();
    if (Abas.tsDocumentosRelacionados.IsCurrent())
        Relacionados.AtualizaAba();
    if (Abas.tabAnexos.IsCurrent() && Situacao() != "O")
        Anexos.HabilitaBotoes();
    verificaWorkflow();
}

// ---- Filled where their tabs are built: the hint edits over the issuer's code, the lock of the identifying fields
// once items exist, the authority's key check, the purchase-order history, the rural property of the issuer, the items'
// tax recalculation, the note's tax lines and the payable titles' buttons. The show preparation, the screen state and
// the close call them in their places.

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos()
{
    // A note that has items or payable titles keeps its number, issuer, currency, kind, series and dates.
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    if (!Q_Item_Entrada.Active())
        Q_Item_Entrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    const bool preso = !Q_Item_Entrada.IsEmpty() || Existe(sql::PossuiTituloPagar, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    TCabecalhoView& c = Cabecalho;
    // The number is opened again only with the category; otherwise it keeps what the show gave it.
    if (preso || c.DBEdit28.Enabled())
        c.DBEdit4.SetEnabled(!preso);
    for (TControl* campo : std::initializer_list<TControl*>{&c.DBEdit25, &c.DBEdit30, &c.DBEdit1, &c.DBEdtCNPJPessoa,
                                                            &c.DBEdit31, &c.DBEdit2, &c.DBEdit3})
        campo->SetEnabled(!preso);
    for (TDBDateEdit* data : {&c.DBDateEdit1, &c.dbDataEmissao}) {
        data->SetEnabled(!preso);
        data->SetReadOnly(preso);
    }
}
