// The payment condition and the charge species of the order.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_condicao.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_condicao_sql;

namespace {

// The minimum is shown only when the species enforces it: 1234.5 gets a thousands separator and
// two decimals, and any flag other than "1" gives the fixed text.
QString DescricaoValorMinimo(const TDataSet& especie)
{
    return especie["VALIDA_MINIMO_PARCELAS"].AsString() == "1"
               ? FormatFloat(",0.00", especie["VALOR_MINIMO_PARCELA"].AsFloat())
               : QString("Não há");
}

} // namespace

void TF_DigitacaoPedidoDetalhe::LigaPagamento()
{
    LigaPesquisa(DBEdit6, B_CondicaoPagamento, [this] {
        return Pesquisar(
            {.Sql = sql::CondicoesCliente, .Values = FiltroCondicoes(false), .ResultField = 2, .Operador = "Contendo"});
    });
    DBEdit6.OnExit = {this, &TF_DigitacaoPedidoDetalhe::DBEdit6Exit};

    LigaPesquisa(DBEdit11, B_EspeciePagamento, [this] {
        // When the company setting makes the system find the species, the button offers no list.
        // The null result means that nothing was chosen.
        if (Parametro("BUSCA_ESPECIE_COBRANCA_VENDA").AsInteger() != 0)
            return Variant();
        const bool doCliente = especie_pagamento_cliente != 0;
        const NamedValues filtro = FiltroEspecies(doCliente, true);
        // Checked before the search opens, so that the user reads why there is nothing to choose.
        // The message depends on whether the customer's or the agent's list is in force.
        if (!Existe(sql::EspeciesPermitidas, filtro))
            Refuse(doCliente ? "As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, "
                               "verifique!"
                             : "As Espécies de Cobrança permitidas neste Representante não estão cadastradas na "
                               "Condição, verifique!");
        return Pesquisar({.Sql = sql::EspeciesPermitidas, .Values = filtro, .ResultField = 2, .Operador = "Contendo"});
    });
    DBEdit11.OnExit = {this, &TF_DigitacaoPedidoDetalhe::DBEdit11Exit};
}

// CODIGO_CONDICAO_PAGAMENTO must stay the last entry: DBEdit6Exit fills it through back(). Left
// null here, it does not tie the filter to one condition.
NamedValues TF_DigitacaoPedidoDetalhe::FiltroCondicoes(bool principal)
{
    NamedValues filtro = DoPedido({"CODIGO_CLIENTE", "CODIGO_EMPRESA", "NUMERO_TABELA"});
    filtro.insert(filtro.end(), {{"PRINCIPAL", principal ? 1 : 0}, {"CODIGO_CONDICAO_PAGAMENTO", Variant()}});
    return filtro;
}

// The two switches choose whose species are listed, the customer's or the agent's, and whether the
// payment condition narrows them. Both codes are passed either way, and a blank condition becomes
// 0.
NamedValues TF_DigitacaoPedidoDetalhe::FiltroEspecies(bool doCliente, bool daCondicao)
{
    return {{"CLIENTE", doCliente ? 1 : 0},
            {"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"].Value()},
            {"CODIGO_REPRESENTANTE", MainTable["CODIGO_REPRESENTANTE"].Value()},
            {"CONDICAO", daCondicao ? 1 : 0},
            {"SEQUENCIAL_CONDICAO_PAGAMENTO", StrToIntDef(MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"].AsString(), 0)}};
}

qint64 TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(const Variant& pedido)
{
    return SelectValue(sql::QuantidadeItensPedido, {{"SEQUENCIAL_PEDIDO", pedido}}).AsInteger();
}

// The condition can be changed only while the order has no items: a count of 0 releases the field,
// and 1 or more locks it.
void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento()
{
    LiberaCampo(DBEdit6, B_CondicaoPagamento, QuantidadeItensPedido(MainTable["SEQUENCIAL_PEDIDO"]) <= 0);
}

// Resolves the typed code into description and key, then demands that the condition is authorised
// for the customer, has instalments and fits the price table. CondicaoPagamento_OK is set only
// after all three.
void TF_DigitacaoPedidoDetalhe::DBEdit6Exit()
{
    const Variant codigo = MainTable["CODIGO_CONDICAO_PAGAMENTO"];
    if (codigo.AsString().isEmpty()) {
        if (MainTable->Editing()) {
            MainTable["DESCRICAO_CONDICAO_PAGAMENTO"].Clear();
            MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"].Clear();
        }
        return;
    }
    const auto condicao = CriaQuery(sql::CondicaoPorCodigo, {{"CODIGO_CONDICAO_PAGAMENTO", codigo}});
    // Code 0 without a registered condition is left without any message. An unknown code other
    // than 0 goes on and has to pass the checks below.
    if ((codigo.AsString() == "0" && condicao.IsEmpty()) || !RegistroAlterado(*MainTable))
        return;

    MainTable["DESCRICAO_CONDICAO_PAGAMENTO"] = condicao["DESCRICAO"].AsString();
    // The key is written before the checks because the authorisation query reads it from the
    // order, not from the typed code.
    MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"] = condicao["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value();
    if (!Existe(sql::CondicaoAutorizada,
                DoPedido({"CODIGO_CLIENTE", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_EMPRESA"})))
        Refuse("Esta Condição de Pagamento não é autorizada para este Cliente!", Msg::Error);
    if (!Existe(sql::CondicaoComParcelas, {{"CODIGO_CONDICAO_PAGAMENTO", codigo}}))
        Refuse("Esta Condição de Pagamento não possui parcelas cadastradas !");
    // The two checks above hold by now, so that the condition is among the customer's only if the table admits it.
    NamedValues daTabela = FiltroCondicoes(false);
    // This is the query that feeds the lookup, now tied to the typed code, so typing and choosing
    // accept the same conditions.
    daTabela.back().value = codigo;
    if (!Existe(sql::CondicoesCliente, daTabela))
        Refuse("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !");
    CondicaoPagamento_OK = true;
    if (MainTable->Inserting())
        IncluiItemSeCompleto();
    Visualiza_Descontos();
    // The payment condition is one of the values passed to the credit query, so the credit figures
    // are read again.
    AtualizaSituacaoCliente();
}

// Reads the current row of a result of EspeciesPermitidas, whose column names it relies on. The
// caller must make sure that there is a row and that the cursor is on the wanted one.
void TF_DigitacaoPedidoDetalhe::AplicaEspecie(const TDataSet& especie)
{
    MainTable["ID_ESPECIE_COBRANCA"] = especie["Código"].Value();
    MainTable["DESCRICAO_ESPECIE_COBRANCA"] = especie["Descrição"].Value();
    MainTable["TIPO_ESPECIE_COBRANCA"] = especie["TIPO"].Value();
    MainTable["DESCR_VALOR_MIN_PARCELA"] = DescricaoValorMinimo(especie);
}

// Checks the typed species first against the payment condition and then against the customer or
// the agent. PropoeEspecieCobranca calls it too, so a proposed species passes the same checks.
void TF_DigitacaoPedidoDetalhe::DBEdit11Exit()
{
    const Variant especie = MainTable["ID_ESPECIE_COBRANCA"];
    if (especie.AsString().isEmpty()) {
        if (MainTable->Editing())
            for (const char* campo : {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"})
                MainTable[campo].Clear();
        return;
    }
    if (especie.AsInteger() == 0 || !RegistroAlterado(*MainTable))
        return;

    // Without a payment condition there is nothing to match, and description, type and minimum are
    // left as they are.
    if (MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"].AsInteger() > 0) {
        const auto dados =
            CriaQuery(sql::EspecieDaCondicao, DoPedido({"ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONDICAO_PAGAMENTO"}));
        if (dados.IsEmpty()) {
            // The texts of the previous species are removed before Refuse, which does not return,
            // so they do not stand beside a rejected code.
            MainTable["DESCRICAO_ESPECIE_COBRANCA"].Clear();
            MainTable["DESCR_VALOR_MIN_PARCELA"].Clear();
            Refuse("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!");
        }
        MainTable["DESCRICAO_ESPECIE_COBRANCA"] = dados["DESCRICAO"].Value();
        MainTable["TIPO_ESPECIE_COBRANCA"] = dados["TIPO"].Value();
        MainTable["DESCR_VALOR_MIN_PARCELA"] = DescricaoValorMinimo(dados);
    }
    if (Parametro("BUSCA_ESPECIE_COBRANCA_VENDA").AsInteger() == 0) {
        // The count comes from DetalhaEspeciesCliente. If the customer has 2 permitted species the
        // customer's list decides; with 0 the agent's list does.
        if (especie_pagamento_cliente != 0) {
            if (!Existe(sql::EspecieDoCliente, DoPedido({"ID_ESPECIE_COBRANCA", "CODIGO_CLIENTE"})))
                Refuse("Essa Espécie Cobrança não é autorizada para este Cliente!");
        } else if (!Existe(sql::EspecieDoRepresentante, DoPedido({"ID_ESPECIE_COBRANCA", "CODIGO_REPRESENTANTE"})))
            Refuse("Essa Espécie Cobrança não é deste Representante!");
    }
    EspeciePagamento_OK = true;
    const bool cartao = MainTable["TIPO_ESPECIE_COBRANCA"].AsString() == "CT";
    pnlSituacaoPagamento.SetVisible(cartao);
    // The waiting text is only a starting value. A situation already recorded for the card payment
    // is kept.
    if (cartao && MainTable->Editing() && MainTable["DESCRICAO_CARTAO_SITUACAO"].AsString().isEmpty())
        MainTable["DESCRICAO_CARTAO_SITUACAO"] = "Aguardando geração do link.";
    if (MainTable->Inserting())
        IncluiItemSeCompleto();
    if (CheckBox1.CanFocus())
        CheckBox1.SetFocus();
}

// Tries three sources in turn: the customer's species allowed by the condition, the species of the
// last order for the same customer, category and company, and the company's default. With several
// permitted species the first row is taken.
Variant TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(const Variant& condicao, const Variant& categoria,
                                                              const Variant& cliente, const Variant& empresa)
{
    const auto doCliente = CriaQuery(sql::EspeciesPermitidas, {{"CLIENTE", 1},
                                                               {"CODIGO_CLIENTE", cliente},
                                                               {"CODIGO_REPRESENTANTE", Variant()},
                                                               {"CONDICAO", 1},
                                                               {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}});
    Variant especie = doCliente.IsEmpty() ? Variant() : doCliente["Código"].Value();
    if (especie.IsNull())
        especie = SelectValue(
            sql::EspecieUltimoPedido,
            {{"CODIGO_CLIENTE", cliente}, {"SEQUENCIAL_CATEGORIA_PEDIDO", categoria}, {"CODIGO_EMPRESA", empresa}});
    // Zero counts as not found here, so a last order with species 0 still falls through to the
    // company's default.
    if (especie.AsInteger() == 0)
        especie = SelectValue(sql::EspeciePadraoEmpresa, {{"CODIGO_EMPRESA", empresa}});
    return especie;
}

// A single available condition is final: it is filled in, the field is locked and the condition
// counts as checked. With several, the main one is merely proposed and the field keeps its state,
// so the user can choose another.
void TF_DigitacaoPedidoDetalhe::PropoeCondicaoPagamento()
{
    const auto usa = [this](const TDataSet& condicao) {
        MainTable["CODIGO_CONDICAO_PAGAMENTO"] = condicao["Código"].Value();
        MainTable["DESCRICAO_CONDICAO_PAGAMENTO"] = condicao["Descrição"].Value();
        MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"] = condicao["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value();
    };
    const auto condicoes = CriaQuery(sql::CondicoesCliente, FiltroCondicoes(false));
    if (condicoes.RecordCount() == 1) {
        usa(condicoes);
        LiberaCampo(DBEdit6, B_CondicaoPagamento, false);
        CondicaoPagamento_OK = true;
        return;
    }
    const auto principal = CriaQuery(sql::CondicoesCliente, FiltroCondicoes(true));
    if (!principal.IsEmpty())
        usa(principal);
}

// One species of the customer is applied directly. With none, either the company setting triggers
// the search for a default or the agent's only species is used. With two or more nothing is
// proposed here, and DetalhaEspeciesCliente decides afterwards.
void TF_DigitacaoPedidoDetalhe::PropoeEspecieCobranca()
{
    if (!MainTable->Editing())
        return;
    const auto daEspecie = [this](const Variant& especie) {
        MainTable["ID_ESPECIE_COBRANCA"] = especie;
        // The exit step does the checking and fills in the texts. The field is locked only
        // afterwards, so a refused species leaves it as it was.
        DBEdit11Exit();
        LiberaCampo(DBEdit11, B_EspeciePagamento, false);
    };
    const auto doCliente =
        SelectColumn(sql::EspeciesCliente, {{"CODIGO_CLIENTE", MainTable["CODIGO_ENTIDADE_CLIENTE"]}});
    if (doCliente.size() == 1)
        daEspecie(doCliente.front());
    else if (doCliente.empty() && Parametro("BUSCA_ESPECIE_COBRANCA_VENDA").AsInteger() != 0) {
        const Variant especie = buscaEspecieCobrancaPadrao(
            MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"],
            StrToIntDef(MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"].AsString(), 0),
            StrToIntDef(MainTable["CODIGO_ENTIDADE_CLIENTE"].AsString(), 0), MainTable["CODIGO_EMPRESA"]);
        // The default is written directly, without the exit step, so the description and the
        // minimum have to be filled in here. They keep their values if the species is not found.
        MainTable["ID_ESPECIE_COBRANCA"] = especie;
        if (auto dados =
                BuscaCampos("TALVO_FIN.ESPECIE_COBRANCA", "DESCRICAO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA",
                            "ID_ESPECIE_COBRANCA", especie)) {
            MainTable["DESCRICAO_ESPECIE_COBRANCA"] = (*dados)["DESCRICAO"];
            MainTable["DESCR_VALOR_MIN_PARCELA"] =
                (*dados)["VALIDA_MINIMO_PARCELAS"].AsString() == "1"
                    ? FormatFloat(",0.00", (*dados)["VALOR_MINIMO_PARCELA"].AsFloat())
                    : QString("Não há");
        }
        LiberaCampo(DBEdit11, B_EspeciePagamento, false);
    } else if (doCliente.empty()) {
        const auto doRepresentante = SelectColumn(sql::EspeciesRepresentante, DoPedido({"CODIGO_REPRESENTANTE"}));
        if (doRepresentante.size() == 1)
            daEspecie(doRepresentante.front());
    }
}

// Runs after the condition is proposed, because it counts the customer's species which that
// condition permits. The count is kept for the lookup and for DBEdit11Exit, where it selects the
// list to check against.
void TF_DigitacaoPedidoDetalhe::DetalhaEspeciesCliente()
{
    auto permitidas = CriaQuery(sql::EspeciesPermitidas, FiltroEspecies(true, true));
    especie_pagamento_cliente = permitidas.RecordCount();
    especie_pagamento_cliente_padrao = 0;
    // Adds up the default marks: flags 0, 1, 0 give 1, a clear default, while 0, 0 give none and
    // 1, 1 give 2, which proposes nothing.
    for (TDataSet& especie : permitidas)
        especie_pagamento_cliente_padrao += especie["PADRAO"].AsInteger();
    // The loop has moved the cursor through the rows, and AplicaEspecie reads the current one.
    // With one default among several, the row used is therefore the first of the query.
    permitidas.First();

    if (especie_pagamento_cliente == 1) {
        AplicaEspecie(permitidas);
        LiberaCampo(DBEdit11, B_EspeciePagamento, false);
        EspeciePagamento_OK = true;
        return;
    }
    if (especie_pagamento_cliente_padrao == 1)
        AplicaEspecie(permitidas);
    // Replaces whatever lock PropoeEspecieCobranca set: from here the company setting alone
    // decides whether the species can be typed.
    LiberaCampo(DBEdit11, B_EspeciePagamento, Parametro("BUSCA_ESPECIE_COBRANCA_VENDA").AsInteger() == 0);
    // Several species without a default give no hint, so the agent's list is consulted, without
    // regard to the condition, and used if it holds exactly one.
    if (especie_pagamento_cliente > 1 && especie_pagamento_cliente_padrao == 0) {
        const auto doRepresentante = CriaQuery(sql::EspeciesPermitidas, FiltroEspecies(false, false));
        if (doRepresentante.RecordCount() == 1)
            AplicaEspecie(doRepresentante);
    }
}

// Works on the text in the three fields and not on the record, so it judges what is on the screen
// at that moment. Blank or non-numeric text is checked as 0.
void TF_DigitacaoPedidoDetalhe::VerificaEspecieAutorizada()
{
    const auto codigo = [](const TDBEdit& edit) { return StrToIntDef(edit.Text(), 0); };
    if (Existe(sql::EspecieAutorizadaDigitada,
               {{"CLIENTE", codigo(DBEdit4)}, {"REPRESENTANTE", codigo(DBEdit1)}, {"ESPECIE", codigo(DBEdit11)}}))
        return;
    ShowError("Essa Espécie Cobrança não é autorizada para este Cliente!");
    // The field may have been locked by a proposal. It is released before it gets the focus, so
    // that the user can correct the species, and Abort then stops the caller.
    LiberaCampo(DBEdit11, B_EspeciePagamento, true);
    DBEdit11.SetFocus();
    Abort();
}
