// The financial tab: the note's payable titles with the receivable titles offset against it, the state of the three
// due-date buttons, and the checks that the title generation asks before it writes anything.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_financeiro.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_financeiro_sql;

void TF_Nota_Entrada_Detalhe_Novo::LigaFinanceiro()
{
    TFinanceiroView& f = Financeiro;
    Q_Titulo_Pagar.SetSQL(sql::Q_Titulo_Pagar);
    Q_Titulo_Pagar.CachedUpdates = true;
    Q_Titulo_Pagar.UpdateObject = {sql::InsereTituloPagar, sql::AlteraTituloPagar, sql::ExcluiTituloPagar};
    Q_Titulo_Pagar.AfterOpen = [this](TDataSet&) { Q_Titulo_PagarAfterOpen(); };
    Q_Titulo_Pagar.AfterInsert = [this](TDataSet&) { Q_Titulo_PagarAfterInsert(); };
    Q_Titulo_Pagar.BeforePost = [this](TDataSet&) { Q_Titulo_PagarBeforePost(); };
    Q_Titulo_Pagar.AfterScroll = [this](TDataSet&) { Q_Titulo_PagarAfterScroll(); };
    Q_Titulo_Compensacao.SetSQL(sql::Q_Titulo_Compensacao);
    Q_Titulo_Compensacao.AfterOpen = [this](TDataSet&) { Q_Titulo_CompensacaoAfterOpen(); };

    f.view_Titulo_Pagar.SetColumns({
        {"DATA_VENCIMENTO", "Vencimento"},
        {"NUMERO_TITULO", "Título", Col::Width{16}},
        {"CIFRA", "Moeda", Col::Width{6}},
        {"MORA_DIARIA", "Mora Diária"},
        {"MULTA", "Multa"},
        {"VALOR_TITULO", "Valor", ",0.00", Col::Sum},
    });
    f.view_Titulo_Pagar.OnDblClick = [this] { view_Titulo_PagarDblClick(); };
    f.view_Titulo_Pagar.SetPopupMenu(&f.PopupTitulos);
    f.view_Titulo_Compensacao.SetColumns({
        {"DATA_VENCIMENTO", "Vencimento"},
        {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
        {"NUMERO_TITULO", "Título", Col::Width{16}},
        {"VALOR_ABERTO", "Valor Aberto"},
        {"VALOR", "Valor"},
        {"MORA_DIARIA", "Mora Diária"},
        {"MULTA", "Multa"},
        {"CIFRA", "Moeda", Col::Width{6}},
        {"VALOR_COMPENSADO", "Valor Compensado"},
    });
    // The popup entries stand for the buttons, and do nothing while these are off.
    f.Adiciona2.StandFor(Abas.b_add_vencimento);
    f.Modifica2.StandFor(Abas.b_modifica_vencimento);
    f.Exclui2.StandFor(Abas.b_exclui_vencimento);
}

void TF_Nota_Entrada_Detalhe_Novo::AbreTitulos()
{
    const NamedValues daNota{{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}};
    Q_Titulo_Pagar.Close();
    Q_Titulo_Pagar.Reopen(daNota);
    if (Financeiro.tbsTituloReceber.TabVisible())
        Q_Titulo_Compensacao.Reopen(daNota);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterOpen()
{
    for (const char* campo : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS", "ABATIMENTO",
                              "DESCONTO", "MULTA", "MORA_DIARIA"})
        Q_Titulo_Pagar[campo].DisplayFormat = ",0.00";
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_CompensacaoAfterOpen()
{
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "MULTA", "MORA_DIARIA", "VALOR_COMPENSADO"})
        Q_Titulo_Compensacao[campo].DisplayFormat = ",0.00";
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterInsert()
{
    TQuery& titulo = Q_Titulo_Pagar;
    TQuery& nota = *MainTable;
    titulo["SEQUENCIAL_TITULO_PAGAR"] = ProximoSequencial("TALVO_FIN.SQ_TITULO_PAGAR");
    titulo["SEQUENCIAL_NOTA_ENTRADA"] = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    titulo["CODIGO_EMPRESA"] = nota["CODIGO_EMPRESA"].Value();
    titulo["CODIGO_FORNECEDOR"] = nota["CODIGO_FORNECEDOR"].Value();
    titulo["DATA_EMISSAO"] = nota["DATA_ENTRADA"].Value();
    titulo["CODIGO_INDICE"] = 1;
    titulo["ORIGEM"] = "M";
    titulo["VALOR"] = nota["VALOR_TOTAL"].Value();
    const QString numero = nota["NOTA_ENTRADA"].AsString();
    titulo["NUMERO_TITULO"] =
        nota["NUMERO_COMPLEMENTO"].IsNull() ? numero : numero + " a " + nota["NUMERO_COMPLEMENTO"].AsString();
    titulo["NUMERO_TITULO_BANCO"] = numero;
    if (Q_Empenho.Active() && !Q_Empenho.IsEmpty())
        titulo["CODIGO_EMPENHO"] = Q_Empenho["CODIGO_EMPENHO"].Value();
    // The request behind the first delivered order names the account, where it names one; an order without one keeps
    // the supplier's account rather than none.
    Q_Ordem_Compra_Entregue.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    if (!Q_Ordem_Compra_Entregue.IsEmpty()) {
        const Variant empenho =
            SelectValue(sql::EmpenhoSolicitacao, {{"numero_ordem", Q_Ordem_Compra_Entregue["numero_ordem_compra"]},
                                                  {"ano_ordem", Q_Ordem_Compra_Entregue["ano_ordem_compra"]}});
        if (!empenho.IsNull())
            titulo["CODIGO_EMPENHO"] = empenho;
    }
    const Variant especie =
        SelectValue(sql::EspecieTitulo, {{"SEQUENCIAL_CATEGORIA_ENTRADA", nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value()},
                                         {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"].Value()}});
    titulo["SEQUENCIAL_ESPECIE_TITULO"] = especie.IsNull() ? Variant(1) : especie;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarBeforePost()
{
    // A company the user may not work for is emptied, so that the write refuses it.
    Q_Titulo_Pagar["CODIGO_EMPRESA"] =
        BuscaCampo("TALVO_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA", Q_Titulo_Pagar["CODIGO_EMPRESA"].Value(),
                   "talvo.permissao_empresa(codigo_empresa) = 1");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll()
{
    // As with the distribution's rows: any locked note, not only a closed one, keeps the buttons its state gave it.
    if (!Sessao.telaEditavel)
        return;
    // A note that came from a return of goods keeps its due dates.
    const bool livre = Sessao.v_credito_icms_ativo_permanente == 0 && MainTable["ORIGEM"].AsString() != "R";
    TAbasView& a = Abas;
    if (Q_Titulo_Pagar.IsEmpty()) {
        a.b_modifica_vencimento.SetEnabled(false);
        a.b_exclui_vencimento.SetEnabled(false);
        return;
    }
    // A title generated for a withheld tax goes with its tax line only.
    const bool doImposto = !Q_Titulo_Pagar["SEQUENCIAL_TRIBUTACAO_ENTRADA"].IsNull();
    a.b_exclui_vencimento.SetEnabled(!doImposto && livre);
    a.b_modifica_vencimento.SetEnabled(livre);
}

void TF_Nota_Entrada_Detalhe_Novo::view_Titulo_PagarDblClick()
{
    if (Abas.b_modifica_vencimento.Enabled())
        Abas.b_modifica_vencimento.Click();
}

void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar()
{
    TAbasView& a = Abas;
    const auto define = [&](bool adiciona, bool modifica, bool exclui) {
        a.b_add_vencimento.SetEnabled(adiciona);
        a.b_modifica_vencimento.SetEnabled(modifica);
        a.b_exclui_vencimento.SetEnabled(exclui);
    };
    if (Sessao.vObrigatorioTituloPagar == 2) {
        define(false, false, false);
        return;
    }
    if (Sessao.contrato_despesa != 1)
        return;
    // The titles of an expense contract come from the contract; they may only be changed here.
    const bool temTitulos = Q_Titulo_Pagar.Active() && !Q_Titulo_Pagar.IsEmpty();
    define(false, temTitulos && Sessao.v_credito_icms_ativo_permanente == 0, false);
}

bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(double nota)
{
    auto semParametro = CriaQuery(sql::ImpostosRetidosSemParametro, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    if (semParametro.IsEmpty())
        return true;
    QString texto = "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\r"
                    "Tipo Imposto: ";
    for (TDataSet& imposto : semParametro)
        texto += "\r" + imposto["CODIGO_TIPO_IMPOSTO"].AsString() + "-" + imposto["DESCRICAO"].AsString();
    MessageDlg(texto, Msg::Warning, Answers::Ok, "Atenção");
    return false;
}

double TF_Nota_Entrada_Detalhe_Novo::ValorNotaTransferenciaICMS(double nota)
{
    if (nota <= 0)
        return 0;
    return SelectValue(sql::IcmsTransferencia, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}).AsFloat();
}
