// The due dates of the note: the generator behind the add button, and the change and deletion of a due date. The
// generator saves the header, works out what the note still owes after the attached titles and the taxes withheld at
// source, and either writes a carrier's automatic freight instalments or opens the payable-title screen on a new title
// of that value for the user to complete.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_vencimentos.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "purchasing/notas/detalhe/Vencimentos.h"

using sql = U_Nota_Entrada_Detalhe_Novo_vencimentos_sql;

namespace {

// A null species is denied without a query, so a category or company that has none set never
// counts as permitted.
bool EspeciePermitida(const Variant& especie)
{
    return !especie.IsNull() && Existe(sql::EspeciePermitida, {{"ESPECIE", especie}});
}

/// Opens the payable-title screen's list on one title, or on none, as the note's due dates drive it.
void AbreListaTitulos(TF_Titulo_Pagar& titulos, const Variant& chave)
{
    titulos.SQL_INICIAL_Filtro = titulos.Q_TituloPagar.SQL();
    titulos.Q_Empresa.Reopen();
    titulos.Q_TituloPagar.Close();
    // Open, settled and overdue titles are all asked for, so the state of the title does not keep
    // it out of the list. The callers that pass a real key read an empty result as missing rights
    // of the user.
    titulos.Q_TituloPagar.SetParams({{"CHAVE", chave},
                                     {"EMPRESA", 0},
                                     {"USUARIO", UsuarioBanco()},
                                     {"ABERTO", "S"},
                                     {"LIQUIDADO", "S"},
                                     {"VENCIDO", "S"}});
    titulos.Q_TituloPagar.Open();
}

/// The payable-title detail shows a title of the note: no new title from it, and its origin stays.
void PreparaDetalhe(TF_Titulo_Pagar_Detalhe& detalhe, const QString& flag, const QString& insereVencimento)
{
    // These values tell the detail screen that the note drives it, so they have to be set before
    // the screen is shown or the list's edit button is clicked.
    detalhe.aberto_pela_nota_entrada = true;
    detalhe.flag_nota_entrada = flag;
    detalhe.insere_vencimento_nota_entrada = insereVencimento;
    detalhe.B_Novo.SetVisible(false);
    detalhe.Novo1.SetVisible(false);
    detalhe.Novo1.SetEnabled(false);
    // Hiding the menu item is not relied on alone: with its shortcut removed, the keyboard cannot
    // start a new title either.
    detalhe.Novo1.SetShortCut({});
    detalhe.RG_Origem.SetReadOnly(true);
    detalhe.RG_Origem.SetEnabled(false);
}

} // namespace

// Connects the three buttons of the due dates and gives two queries their SQL. It has to run
// before any handler reopens Q_VerificaTransportadora or Q_Empenho, which have no text from this
// unit until then.
void TF_Nota_Entrada_Detalhe_Novo::LigaVencimentos()
{
    Abas.b_add_vencimento.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick};
    Abas.b_modifica_vencimento.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick};
    Abas.b_exclui_vencimento.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick};
    Abas.b_add_vencimento.SetHint("Adiciona um novo registro");
    Abas.b_modifica_vencimento.SetHint("Edita o registro corrente");
    Abas.b_exclui_vencimento.SetHint("Exclui o registro corrente");
    Q_VerificaTransportadora.SetSQL(sql::Q_VerificaTransportadora);
    Q_Empenho.SetSQL(sql::Q_Empenho);
    LigaFinanceiro();
    LigaFrete();
    LigaInvoices();
    LigaDistribuicao();
}

// Runs a database block and reads the title number back from P_COMPLEMENTO_TITULO_NUMERO, which
// goes in as empty text and serves as the output. The header must already be saved, because the
// block finds the note by its key.
Variant TF_Nota_Entrada_Detalhe_Novo::NumeroTitulo()
{
    return ExecutaBloco(
        sql::ComplementoTitulo,
        {{"P_SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()},
         {"P_COMPLEMENTO_TITULO",
          SelectValue(sql::ComplementoEmpresa, {{"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}})},
         {"p_numero_complemento", MainTable["NUMERO_COMPLEMENTO"].Value()},
         {"P_COMPLEMENTO_TITULO_NUMERO", ""}})["P_COMPLEMENTO_TITULO_NUMERO"];
}

// The numbered steps depend on their order. The header is stored first because the queries find
// the note by key, the advances are linked before the remainder is measured because they reduce
// it, and the withheld taxes' titles come after the supplier's title because they need a supplier
// due date. The offset receivables are linked last, when the title that takes them is known.
void TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick()
{
    // 1-2
    verificaDivergenciaRateioItem();
    // The button is tested after the apportionment check, so the state seen here is the one that
    // check leaves behind.
    if (!Abas.b_add_vencimento.Enabled())
        return;
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    if (!Valida_GeracaoTitPagar_ImpostosRetidos(nota.AsFloat()))
        return;

    // 3
    flag = "Adiciona";
    // From here on the amounts are read from the database by the note's key, so edits still
    // pending in the header would otherwise be missing from them.
    Sessao.saveHeaderAndReedit();
    const Variant empresa = MainTable["CODIGO_EMPRESA"].Value();
    const NamedValues daNota{{"SEQUENCIAL_NOTA_ENTRADA", nota}};
    Q_Empenho.Reopen({{"CODIGO_FORNECEDOR", MainTable["CODIGO_FORNECEDOR"].Value()}});

    // 4
    Currency total = MainTable["VALOR_TOTAL"].AsCurrency();
    // A transfer note can have a header total of zero. Its value is then computed, and only for a
    // zero total; a total of 0.01 or more is taken as it stands.
    if (total == 0 && Sessao.NFE_transferenciaICMS == 1)
        total = Currency(ValorNotaTransferenciaICMS(nota.AsFloat()));
    // This is a function and not a stored value because linking advances changes the used amount
    // between the two places that ask for it.
    const auto utilizado = [&] { return SelectValue(sql::ValorUtilizado, daNota).AsCurrency(); };

    // 5: the advances of the delivered orders come by themselves, further ones from the user's choice
    if (utilizado() < total) {
        const auto adiantamentos = F_Nota_Entrada_Detalhe_Titulo_Adiantamento.Scoped();
        TQuery& lista = adiantamentos->Q_Titulo_Adiantamento;
        lista.SetParams({{"CGC_FORNECEDOR", MainTable["CGC_FORNECEDOR"].Value()}, {"CODIGO_EMPRESA", empresa}});
        lista.Open();
        Q_Ordem_Compra_Entregue.Reopen(daNota);
        VinculaAdiantamentosOrdemCompra(lista, Q_Ordem_Compra_Entregue, MainTable["VALOR_TOTAL"].AsCurrency(), nota);
        // The used amount is queried again after the automatic links. If they cover 1000.00 of a
        // 1000.00 note, the dialog stays closed; if they cover 400.00 and the supplier has another
        // advance, the user may choose for the other 600.00.
        if (utilizado() < total && !lista.IsEmpty())
            adiantamentos->ShowModal();
    }

    // 6
    const Restante restante = ValorRestanteNota(total, SelectValue(sql::ValorUtilizadoLiquido, daNota).AsCurrency());
    // The remainder's warning is raised before the receivables are offered and before a payable
    // title is written.
    if (!restante.aviso.isEmpty())
        Refuse(restante.aviso);

    // 7
    const bool compensa = SelectValue(sql::UtilizaCompensacao, {{"CODIGO_EMPRESA", EmpresaAtual()}}).AsInteger() == 1;
    // VinculaCompensacao chooses its statement by this member, so a value left from an earlier
    // click would link the wrong receivables.
    InseriuCompensacao = false;
    if (MainTable["DEVOLUCAO"].AsInteger() == 0) {
        LimpaClausulaIn(3);
        const Variant parte = MainTable["CODIGO_CLIENTE_FORNECEDOR"].Value();
        // The tests run from cheap to costly: the company's option, then the open receivables, and
        // the question only when there is something to offset. A return never gets here.
        if (compensa && SelectValue(sql::AbertoReceber, {{"CODIGO_CLIENTE", parte}}).AsCurrency() > 0 &&
            Confirm("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?")) {
            const auto compensacao = F_Nota_Entrada_Detalhe_Titulos_Compensacao.Scoped();
            compensacao->vSequencialNotaEntrada = nota.AsFloat();
            compensacao->Q_Titulo_Compensacao.Close();
            compensacao->Q_Titulo_Compensacao.SetParams({{"CODIGO_CLIENTE", parte},
                                                         {"CODIGO_EMPRESA", empresa},
                                                         {"MOEDA", MainTable["CODIGO_INDICE"].Value()}});
            compensacao->Q_Titulo_Compensacao.Open();
            if (!compensacao->Q_Titulo_Compensacao.IsEmpty())
                compensacao->ShowModal();
            // The answer is copied out while the dialog still exists, because step 13 needs it
            // after this block has ended.
            InseriuCompensacao = compensacao->InseriuCompensacao;
        }
    }

    // 8-9
    const Currency retidos = SelectValue(sql::ImpostosRetidos, daNota).AsCurrency();
    // Stays null when nothing is left to bill, or when the stored title is dropped in
    // NovoTituloPelaTela; step 13 then looks for an existing title.
    Variant titulo;
    if (GeraTituloRestante(restante.valor, retidos)) {
        // 10
        const Variant local = LocalPagamento();
        Variant fornecedor = MainTable["CODIGO_FORNECEDOR"].Value();
        // A note whose supplier code is null or 0 is billed under its customer's code, and only if
        // that customer is also found as a supplier.
        if (fornecedor.IsNull() || fornecedor.AsFloat() == 0) {
            fornecedor = MainTable["CODIGO_CLIENTE"].Value();
            if (!Existe(sql::ClienteFornecedor, {{"CODIGO_CLIENTE", fornecedor}}))
                Refuse("Atenção! Este cliente não é um fornecedor!");
        }

        // 11
        Q_VerificaTransportadora.Reopen(daNota);
        // A carrier with the automatic freight rule gets its instalments written without a screen;
        // the rule's rows come from the query just reopened. Any other supplier gets one title
        // that the user completes.
        if (Q_VerificaTransportadora["GERA_TITULO_FRETE_AUTO"].AsInteger() != 0) {
            // The offset receivables go with the supplier's last instalment, never with a withheld tax's title,
            // which may fall due after it.
            titulo = GeraParcelasFrete(restante.valor, retidos, fornecedor, local);
        } else {
            titulo = NovoTituloPelaTela(restante.valor, retidos, total, fornecedor, local);
        }
    }
    // The tax owed to the authority follows once the supplier has a due date, also one the note's advances gave.
    EmTransacao([&] { GeraTitulosImpostoRetido(); });

    // 13
    if (compensa) {
        // This click produced no title, for example because the advances cover the whole note. The
        // offsets then go to a supplier title already loaded in the list, and nothing is linked if
        // there is none.
        if (titulo.IsNull())
            titulo = TituloFornecedorCorrente();
        if (!titulo.IsNull())
            VinculaCompensacao(titulo);
    }

    // 14
    MainTable = Lista.Q_Nota_Entrada;
    // The list is read again only now, when the titles, the tax titles and the offset links have
    // all been written.
    AbreTitulos();
    habilitaDesabilitaCampos();
}

// Picks the supplier's title that should take the offsets, or null. The row under the cursor wins,
// so the user's selection decides between several. With a tax title, then A, then B in the list, a
// cursor on B gives B, and a cursor on the tax title gives A, the first supplier row.
Variant TF_Nota_Entrada_Detalhe_Novo::TituloFornecedorCorrente()
{
    // A title that a tax line of the note generated is owed to someone else than the supplier.
    const auto doFornecedor = [](const TDataSet& t) { return t["SEQUENCIAL_TRIBUTACAO_ENTRADA"].AsFloat() == 0; };
    TQuery& titulos = Q_Titulo_Pagar;
    if (!titulos.Active() || titulos.IsEmpty())
        return {};
    if (doFornecedor(titulos))
        return titulos["SEQUENCIAL_TITULO_PAGAR"].Value();
    for (TDataSet& t : titulos)
        if (doFornecedor(t))
            return t["SEQUENCIAL_TITULO_PAGAR"].Value();
    return {};
}

// Finds the payment location in three steps: the setting for the current company, then the one
// found for the note's company, and at last the current company's own code. The first two steps
// use different companies, which matters when a note of another company is open.
Variant TF_Nota_Entrada_Detalhe_Novo::LocalPagamento()
{
    Variant local = SelectValue(sql::LocalEmpresa, {{"CODIGO_EMPRESA", EmpresaAtual()}});
    if (local.IsNull())
        local = SelectValue(sql::LocalUsuario, {{"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}});
    return local.IsNull() ? Variant(EmpresaAtual()) : local;
}

// Creates the titles for the taxes withheld at source and gives cost rows to those that have none.
// One click can run it twice, with the supplier's title and again at the end of the generator, so
// a change to its SQL must keep a second run harmless. The callers open the transaction.
void TF_Nota_Entrada_Detalhe_Novo::GeraTitulosImpostoRetido(const Variant& local)
{
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const NamedValues daNota{{"SEQUENCIAL_NOTA_ENTRADA", nota}};
    // A tax title exists only beside a supplier due date. ExcluiTitulosImpostoRetido applies the
    // same test the other way round, so both must keep using the same query.
    if (!Existe(sql::PossuiVencimentoFornecedor, daNota))
        return;
    // daNota[0] is the pair with the note's key, reused as one parameter among others. Without a
    // location from the caller, LocalPagamento supplies one.
    ExecSQL(sql::Q_GeraTitPagarImpostoRetido, {daNota[0],
                                               {"NUMERO_TITULO", NumeroTitulo()},
                                               {"CODIGO_EMPRESA_LOCAL", local.IsNull() ? LocalPagamento() : local}});
    // A title whose cost rows the user has already set keeps them.
    for (TDataSet& titulo : CriaQuery(sql::TitulosImpostoRetido, daNota))
        if (titulo["CUSTOS"].AsInteger() == 0)
            ExecSQL(sql::Q_GeraCustoTituloPagarImpostoRetido,
                    {daNota[0], {"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
}

// Removes the tax titles once the note has no supplier due date left. Callers have to delete or
// unlink the supplier's title first, or the check still finds it and nothing is removed.
void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosImpostoRetido()
{
    const NamedValues daNota{{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}};
    if (Existe(sql::PossuiVencimentoFornecedor, daNota))
        return;
    for (TDataSet& titulo : CriaQuery(sql::TitulosImpostoRetido, daNota)) {
        const NamedValues chave{{"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}};
        // The cost rows belong to the title and go before it, so that no row is left pointing at a
        // deleted title.
        ExecSQL(sql::ExcluiCustoTitulo, chave);
        ExecSQL(sql::ExcluiTitulo, chave);
    }
}

// Links to the note the paid advances of its delivered purchase orders, one order at a time, and
// tells the user about each. It works through the caller's list of advances and leaves it open,
// fresh and unfiltered for the dialog that may follow.
void TF_Nota_Entrada_Detalhe_Novo::VinculaAdiantamentosOrdemCompra(TQuery& adiantamentos, TQuery& ordens,
                                                                   Currency total, const Variant& nota)
{
    const NamedValues daNota{{"SEQUENCIAL_NOTA_ENTRADA", nota}};
    for (TDataSet& ordem : ordens) {
        // The used amount is queried for every order because the previous turn may have raised it.
        // On a note of 1000.00, once two advances have brought it to 1000.00, the remaining orders
        // are passed over.
        if (SelectValue(sql::ValorUtilizado, daNota).AsCurrency() >= total || ordem["ANO_ORDEM_COMPRA"].IsNull() ||
            ordem["NUMERO_ORDEM_COMPRA"].IsNull())
            continue;
        const QString ano = ordem["ANO_ORDEM_COMPRA"].AsString(), numero = ordem["NUMERO_ORDEM_COMPRA"].AsString();
        // The two values go unquoted into the filter: order 15 of 2024 gives "ano_ordem_compra =
        // 2024 and numero_ordem_compra = 15". A null part would leave the expression incomplete,
        // which is why such orders are skipped above.
        adiantamentos.SetFilter("ano_ordem_compra = " + ano + " and numero_ordem_compra = " + numero);
        adiantamentos.SetFiltered(true);
        // One advance per order is considered, the first that matches. If that one is unpaid, the
        // order adds nothing here, even when a later row was paid.
        adiantamentos.First();
        // Only an advance that was paid pays the note.
        if (!adiantamentos.IsEmpty() && !adiantamentos["DATA_BAIXA"].IsNull()) {
            const Variant titulo = adiantamentos["SEQUENCIAL_TITULO_PAGAR"].Value();
            ExecSQL(sql::VinculaAdiantamento, {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"SEQUENCIAL_TITULO_PAGAR", titulo}});
            // The amount is read back after the link because the statement itself receives only
            // the two keys, not a value.
            const Currency compensado = SelectValue(sql::ValorUtilizadoTitulo, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                                                                {"SEQUENCIAL_TITULO_PAGAR", titulo}})
                                            .AsCurrency();
            MessageDlg("Atenção! Adiantamento gerado a partir da Ordem de Compra " + ano + "/" + numero +
                           " incluído automaticamente.\rTítulo: " + adiantamentos["NUMERO_TITULO"].AsString() +
                           " Valor Compensado: " + FormatFloat("0.00", compensado),
                       Msg::Information);
        }
        // The filter is dropped and the list read anew, so the next order searches all advances
        // and sees the effect of the link just made.
        adiantamentos.SetFiltered(false);
        adiantamentos.Close();
        adiantamentos.Open();
    }
}

// Writes one title for each row of the carrier's freight rule, together with the withheld taxes'
// titles. It relies on Q_VerificaTransportadora having been reopened for this note. The result is
// the key of the last instalment, the one the caller attaches the offset receivables to.
Variant TF_Nota_Entrada_Detalhe_Novo::GeraParcelasFrete(Currency restante, Currency retidos, const Variant& fornecedor,
                                                        const Variant& local)
{
    TQuery& regra = Q_VerificaTransportadora;
    const Variant especie = SelectValue(
        sql::EspecieCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA", MainTable["SEQUENCIAL_CATEGORIA_ENTRADA"].Value()}});
    if (!EspeciePermitida(especie))
        Refuse("Espécie de Título não permitida para o usuário! Por favor, verifique!");

    // The rule's rows are collected first because the amounts are worked out for the whole set,
    // not row by row.
    QVector<ParcelaFrete> parcelas;
    for (TDataSet& linha : regra)
        parcelas.push_back({int(linha["NUMERO"].AsInteger()), linha["PERCENTUAL"].AsFloat(),
                            int(linha["DIAS_VENCIMENTO"].AsInteger())});
    const QVector<Currency> valores = ValoresParcelasFrete(restante, retidos, parcelas);
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const TDateTime entrada = MainTable["DATA_ENTRADA"].AsDateTime();
    // The number is fetched once, before the loop, so all instalments of the note carry the same
    // one.
    const Variant numero = NumeroTitulo();
    const Variant especieDefault = SelectValue(sql::EspecieDefault, {{"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"]}});

    Variant chave;
    EmTransacao([&] {
        // Amounts and rule rows are matched by position alone, so both loops must walk the query
        // in the same order and skip no row.
        int i = 0;
        for (TDataSet& linha : regra) {
            // The key is drawn before the insert because the cost statement needs it too.
            chave = ProximoSequencial("TALVO_FIN.SQ_TITULO_PAGAR");
            // The term counts from the entry date, which is also stored as the issue date. A note
            // entered on 10 March with 30 days falls due on 9 April.
            ExecSQL(sql::Q_GeraTituloPagar, {{"SEQUENCIAL_TITULO_PAGAR", chave},
                                             {"CODIGO_FORNECEDOR", fornecedor},
                                             {"DATA_EMISSAO", MainTable["DATA_ENTRADA"].Value()},
                                             {"DATA_VENCIMENTO", entrada + linha["DIAS_VENCIMENTO"].AsInteger()},
                                             {"VALOR", valores[i++]},
                                             {"NUMERO_TITULO", numero},
                                             {"SEQUENCIAL_ESPECIE_TITULO", especieDefault},
                                             {"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"].Value()},
                                             {"CODIGO_INDICE", MainTable["CODIGO_INDICE"].Value()},
                                             {"SEQUENCIAL_NOTA_ENTRADA", nota},
                                             {"CODIGO_EMPRESA_LOCAL", local}});
            // Under the "S" rule the first of several instalments is approved at once; the others wait.
            const bool aprova = linha["CRITERIO_APROVACAO_PARCELAS"].AsString() == "S" &&
                                linha["NUMERO"].AsInteger() == 1 && linha["ULTIMA_PARCELA"].AsInteger() > 1;
            // With the "S" rule and three instalments, number 1 takes the approved statement and
            // numbers 2 and 3 the other. A single instalment, where ULTIMA_PARCELA is 1, is not
            // approved at once.
            ExecSQL(aprova ? sql::GeraCustoTituloAprovado : sql::GeraCustoTitulo,
                    {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"SEQUENCIAL_TITULO_PAGAR", chave}});
        }
        // Run inside the same transaction, so the instalments and the tax titles are stored
        // together or not at all.
        GeraTitulosImpostoRetido(local);
    });
    AbreTitulos();
    Q_Titulo_Pagar.Last();
    return chave;
}

// Prepares one new title in the list screen's query and hands that row to the detail screen.
// Depending on a setting, the row is stored before the screen opens or stays a pending insert that
// the screen has to save. The result is the title's key, or null when the prepared title was
// dropped.
Variant TF_Nota_Entrada_Detalhe_Novo::NovoTituloPelaTela(Currency restante, Currency retidos, Currency total,
                                                         const Variant& fornecedor, const Variant& local)
{
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const Variant empresa = MainTable["CODIGO_EMPRESA"].Value();

    // 12.1
    if (!EspeciePermitida(SelectValue(sql::EspecieCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                                                               MainTable["SEQUENCIAL_CATEGORIA_ENTRADA"].Value()}})) &&
        !EspeciePermitida(SelectValue(sql::EspecieDefault, {{"CODIGO_EMPRESA", empresa}})))
        Refuse("Espécie de Título não permitida para o usuário! Verifique!", Msg::Error);

    // 12.2
    QString condicao;
    // The list is emptied before it is filled, even if no order follows, so that order keys of an
    // earlier note do not mix with this one's.
    LimpaClausulaIn(70);
    // The rows of Q_BO take precedence over the delivered orders as the source of the payment
    // condition. With neither, the condition stays empty and the due date rests on the entry date
    // alone.
    if (Q_BO.Active() && !Q_BO.IsEmpty()) {
        for (TDataSet& boletim : Q_BO)
            GravaClausulaIn(70, boletim["SEQUENCIAL_PEDIDO"].Value());
        condicao = BuscaDataVencimentoCondicao(0);
    } else if (Q_Ordem_Compra_Entregue.Active() && !Q_Ordem_Compra_Entregue.IsEmpty()) {
        condicao = BuscaDataVencimentoCondicao(1);
    }

    // 12.3-12.4
    const auto titulos = F_Titulo_Pagar.Scoped();
    // The query must be open before Insert can add the new title to it.
    AbreListaTitulos(*titulos, 1);
    titulos->titulo = true;
    titulos->NotaEntrada = &*MainTable;
    TQuery& titulo = titulos->Q_TituloPagar;
    titulo.Insert();
    // The key is kept in a variable because the row may be closed, reopened by this key and even
    // deleted further down.
    const Variant chave = titulo["SEQUENCIAL_TITULO_PAGAR"].Value();
    titulo["SEQUENCIAL_NOTA_ENTRADA"] = nota;
    titulo["CODIGO_EMPRESA"] = empresa;
    titulo["CODIGO_EMPRESA_LOCAL"] = local;

    // 12.5: a return's contractual discount, from its orders' items
    Currency descontoContratual;
    if (Q_BO.Active() && !Q_BO.IsEmpty() &&
        SelectValue(sql::AcordoComercial, {{"CODIGO_EMPRESA", empresa}}).AsInteger() == 1)
        descontoContratual = SelectValue(sql::Q_TaxaDescontoContratual).AsCurrency();
    // The percentage is applied to the note's total, not to the remainder: 2.5 percent of 1234.60
    // is 30.865, rounded half to even to 30.86. The amount only decides whether there is a
    // discount; one that rounds to 0.00 leaves the discount fields unset.
    const Currency valorDesconto = RoundHalfEven(descontoContratual * total / 100, 2);

    // 12.6
    TDateTime vencimento = MainTable["DATA_ENTRADA"].AsDateTime();
    // The company's minimum term sets the earliest due date, and the payment condition can only
    // push it later. Entry on 10 March with 5 days gives 15 March; a condition of 12 March changes
    // nothing, one of 20 March replaces it.
    if (const int dias = SelectValue(sql::DiasMinimoVencimento, {{"CODIGO_EMPRESA", empresa}}).AsInteger(); dias > 0)
        vencimento = vencimento + dias;
    // Cleared for each title, because the member is passed to the detail screen and would
    // otherwise carry the "S" of an earlier note.
    InsereDataVencimentoTitulo.clear();
    if (!condicao.isEmpty()) {
        InsereDataVencimentoTitulo = "S";
        // A text that cannot be read as a date counts as today, and still loses to a later
        // minimum.
        const TDateTime data = TryStrToDateTime(condicao).value_or(Today());
        if (data > vencimento)
            vencimento = data;
    }

    // 12.7-12.9
    titulo["CODIGO_FORNECEDOR"] = fornecedor;
    titulo["DATA_EMISSAO"] = MainTable["DATA_ENTRADA"].Value();
    titulo["DATA_VENCIMENTO_ORIGINAL"] = vencimento;
    titulo["DATA_VENCIMENTO"] = vencimento;
    titulo["ORIGEM"] = "M";
    // The withheld tax is rounded before it is subtracted, so the title always has whole cents:
    // 1000.00 less 46.505, rounded to 46.50, leaves 953.50.
    titulo["VALOR"] = restante - RoundHalfEven(retidos, 2);
    titulo["NUMERO_TITULO_BANCO"] = ".";
    // The query was reopened for the note's supplier in the generator; without a row the field is
    // left unset.
    if (!Q_Empenho.IsEmpty())
        titulo["CODIGO_EMPENHO"] = Q_Empenho["CODIGO_EMPENHO"].Value();
    titulo["CODIGO_INDICE"] = MainTable["CODIGO_INDICE"].Value();
    titulo["DESCRICAO_INDICE"] = MainTable["DESCRICAO_INDICE"].Value();
    titulo["NUMERO_TITULO"] = NumeroTitulo();
    titulo["RAZAO_SOCIAL_FORNECEDOR"] = SelectValue(sql::RazaoSocialFornecedor, {{"CODIGO_FORNECEDOR", fornecedor}});
    if (valorDesconto > 0) {
        // The discount is kept as its percentage, and never falls due before today.
        titulo["DESCONTO"] = descontoContratual;
        titulo["DATA_DESCONTO"] = std::max(vencimento, DataHoraServidor().DateOnly());
        titulo["DESC_TIPO_DESCONTO"] = "%";
    }

    // 12.10-12.11
    TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
    detalhe.Novo1.SetShortCut({});
    // Only the value 1 stores the title before the screen opens. This flag also decides whether
    // leaving the screen without saving has anything to delete.
    const bool armazenado = LeConfiguracao("insere_titulo_automatico_nf").AsInteger() == 1;
    if (armazenado) {
        // The title screen is not opened for it: with its row cancelled the screen would show no title to edit.
        if (titulo["VALOR"].AsCurrency() <= 0) {
            // With 100.00 left and 100.00 withheld the value is 0.00. The pending insert is
            // undone, and the null result sends the caller to a title that already exists.
            titulo.Cancel();
            return {};
        }
        // The title must have reached the database before the tax titles are generated, because
        // they are made only if a query finds a supplier due date. Post alone leaves the row in
        // the dataset; ApplyUpdates sends it.
        EmTransacao([&] {
            titulo.Post();
            titulo.ApplyUpdates();
            GeraTitulosImpostoRetido(local);
        });
        // A key switches the list's own section that restricts it to that title.
        titulo.Close();
        titulo.Param("CHAVE") = chave;
        titulo.Open();
        // The reopened row is put in edit state so that the detail screen works on the stored
        // title as it would on a new one.
        titulo.Edit();
        const Variant inicioCusto = LeConfiguracao("Data_Sistema_Custo_NE");
        // Cost rows are written only for notes entered on or after the configured start; an entry
        // on the very day counts. A missing start or entry date, or a total of zero, writes none.
        if (!inicioCusto.IsNull() && !MainTable["DATA_ENTRADA"].IsNull() &&
            inicioCusto.AsDateTime() <= MainTable["DATA_ENTRADA"].AsDateTime() && total > 0)
            ExecSQL(sql::InsereCustoTituloOrdem,
                    {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"SEQUENCIAL_TITULO_PAGAR", chave}, {"TOTAL", total}});
    }

    // 12.12
    detalhe.AtivaOuDesativa = true;
    // The detail screen is a shared instance, so its flags are set again for each title, before it
    // is shown.
    PreparaDetalhe(detalhe, flag, InsereDataVencimentoTitulo);
    detalhe.MainTable = titulo;
    detalhe.ShowModal();
    // A title stored before its screen opened goes when the user leaves it without saving.
    if (armazenado && detalhe.nao_gravou) {
        // The supplier's title goes before the tax titles are checked. In the other order its due
        // date would still be found and the tax titles would stay.
        EmTransacao([&] {
            ExecSQL(sql::ExcluiCustoTitulo, {{"SEQUENCIAL_TITULO_PAGAR", chave}});
            ExecSQL(sql::ExcluiTitulo, {{"SEQUENCIAL_TITULO_PAGAR", chave}});
            ExcluiTitulosImpostoRetido();
        });
        return {};
    }
    return chave;
}

// Ties the offset receivables of the note to the title that pays it. Those just marked in the
// dialog are linked without a further test; otherwise the existing ones are linked only if this
// title has none yet, so repeated clicks do not link them twice.
void TF_Nota_Entrada_Detalhe_Novo::VinculaCompensacao(const Variant& titulo)
{
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const NamedValues chaves{{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"SEQUENCIAL_TITULO_PAGAR", titulo}};
    EmTransacao([&] {
        if (InseriuCompensacao)
            ExecSQL(sql::VinculaCompensacaoMarcada, chaves);
        else if (!Existe(sql::PossuiCompensacaoTitulo, chaves))
            ExecSQL(sql::VinculaCompensacaoExistente, chaves);
    });
    // Reopened after the transaction, so the list shows the links as stored.
    Q_Titulo_Compensacao.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

// Returns the due date that the orders' payment condition gives, as dd/mm/yyyy text, or empty text
// when there is none. The days count from the issue date, while the caller's minimum counts from
// the entry date, so the caller still compares the two. The text format must stay one that the
// caller can parse.
QString TF_Nota_Entrada_Detalhe_Novo::BuscaDataVencimentoCondicao(int origem)
{
    const TDateTime referencia = MainTable["DATA_EMISSAO"].AsDateTime();
    if (origem == 0) {
        // No parameter is passed, so the query depends on the order keys that the caller has
        // written to list 70 beforehand.
        const Variant dias = SelectValue(sql::DiasCondicaoPedidos);
        // No condition and a condition of 0 days differ: null gives empty text, 0 gives the issue
        // date itself.
        return dias.IsNull() ? QString() : FormatDateTime("dd/mm/yyyy", referencia + dias.AsInteger());
    }
    // The first planned payment of the delivered orders that does not fall before the issue.
    for (TDataSet& pagamento : CriaQuery(sql::DiasPagamentosOrdens,
                                         {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}}))
        if (const TDateTime data = referencia + pagamento["DIAS"].AsInteger(); data >= referencia)
            return FormatDateTime("dd/mm/yyyy", data);
    // Reached only if no planned payment falls on or after the issue. With an issue on 10 March
    // and terms of -3 and 15 days, the first is passed over and the loop has already returned 25
    // March.
    const int minimo =
        SelectValue(sql::DiasMinimoVencimento, {{"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}}).AsInteger();
    return minimo > 0 ? FormatDateTime("dd/mm/yyyy", referencia + minimo) : QString();
}

// Opens the selected title for editing by way of the list screen, so the rights built into that
// list's query decide whether the user may change it.
void TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick()
{
    if (!Abas.b_modifica_vencimento.Enabled() || !Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty())
        return;
    flag = "Modifica";
    NotaGeradaPorImportacao = false;
    {
        const auto titulos = F_Titulo_Pagar.Scoped();
        AbreListaTitulos(*titulos, Q_Titulo_Pagar["SEQUENCIAL_TITULO_PAGAR"].Value());
        if (titulos->Q_TituloPagar.IsEmpty()) {
            MessageDlg("Usuário não possui direitos para alterar este vencimento !", Msg::Information);
        } else {
            TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
            PreparaDetalhe(detalhe, flag, InsereDataVencimentoTitulo);
            const QString situacao = MainTable["SITUACAO"].AsString();
            // A situation that begins with C, F or R makes the detail screen treat the note as
            // closed. For other notes the carrier's rule decides, since instalments written
            // automatically are treated as closed as well.
            if (situacao.startsWith('C') || situacao.startsWith('F') || situacao.startsWith('R')) {
                detalhe.v_nota_entrada_fechado = true;
            } else {
                Q_VerificaTransportadora.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
                detalhe.v_nota_entrada_fechado = Q_VerificaTransportadora["GERA_TITULO_FRETE_AUTO"].AsInteger() == 1;
            }
            // The click runs the list's own edit action, which opens the detail screen; everything
            // set on that screen above has to be in place by now.
            titulos->B_Altera.Click();
        }
    }
    MainTable = Lista.Q_Nota_Entrada;
    AbreTitulos();
}

// Clears all due dates that its query returns for the note, in one transaction, so a failure
// halfway leaves none of them half removed. Titles made for the note are deleted, those of origin
// A or T are only detached.
void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosNota()
{
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    EmTransacao([&] {
        for (TDataSet& titulo : CriaQuery(sql::Q_ExcluirTitulos, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})) {
            const NamedValues chaves{{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                     {"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}};
            if (IsOneOf(titulo["ORIGEM"].AsString(), {"A", "T"})) {
                // Such a title exists independently of the note, so only the link and the note's
                // due date row go. chaves[1] is the pair with the title's key, which fixes the
                // order of the two entries above.
                ExecSQL(sql::DesvinculaTitulo, {chaves[1]});
                ExecSQL(sql::ExcluiVencimentoNota, chaves);
            } else {
                ExecSQL(sql::ExcluiCustoTitulo, {chaves[1]});
                ExecSQL(sql::ExcluiTitulo, {chaves[1]});
            }
        }
    });
}

// Takes one of three ways: an automatic freight note loses all its due dates at once, an ordinary
// title is deleted through the detail screen, and an advance or contract title is only detached.
// The last two then drop the tax titles if no supplier due date remains.
void TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick()
{
    TSpeedButton& botao = Abas.b_exclui_vencimento;
    if (!botao.Enabled() || !Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty())
        return;
    // Disabled for the duration of the deletion, so a second click meets the test above and does
    // nothing.
    botao.SetEnabled(false);
    // Runs on every way out, also after an early return or an aborted question. The button comes
    // back only if there is still a title to delete and the note's credit flag is 0.
    const Finally reabilita([&] {
        if (Q_Titulo_Pagar.Active() && !Q_Titulo_Pagar.IsEmpty())
            botao.SetEnabled(Sessao.v_credito_icms_ativo_permanente == 0);
    });
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();

    // 1
    Q_VerificaTransportadora.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    // The instalments were calculated as one set, so they are removed as one, whichever row is
    // selected.
    if (Q_VerificaTransportadora["GERA_TITULO_FRETE_AUTO"].AsInteger() != 0) {
        ExcluiTitulosNota();
        AbreTitulos();
        return;
    }

    const QString origem = Q_Titulo_Pagar["ORIGEM"].AsString();
    if (!IsOneOf(origem, {"A", "T"})) {
        // 2
        const Variant tributacao = Q_Titulo_Pagar["SEQUENCIAL_TRIBUTACAO_ENTRADA"].Value();
        // Tax line and company are read before the deletion, because the tax update below needs
        // them when the row may be gone.
        const Variant empresa = Q_Titulo_Pagar["CODIGO_EMPRESA"].Value();
        {
            const auto titulos = F_Titulo_Pagar.Scoped();
            AbreListaTitulos(*titulos, Q_Titulo_Pagar["SEQUENCIAL_TITULO_PAGAR"].Value());
            if (titulos->Q_TituloPagar.IsEmpty()) {
                MessageDlg("Usuário não possui direitos para excluir este vencimento !", Msg::Information);
            } else {
                titulos->v_origem = "O";
                F_Titulo_Pagar_Detalhe->ExcluiRegistro(Q_Titulo_Pagar);
            }
        }
        ExecSQL(sql::AtualizaImpostoTitulo, {{"p_sequencial_nota_entrada", nota},
                                             {"p_seq_tributacao_entrada", tributacao},
                                             {"p_codigo_empresa", empresa}});
        // The check runs after the deletion and so sees what is left: with two supplier titles,
        // deleting the first keeps the tax titles and deleting the second removes them.
        EmTransacao([&] { ExcluiTitulosImpostoRetido(); });
        MainTable = Lista.Q_Nota_Entrada;
        AbreTitulos();
        habilitaDesabilitaCampos();
    } else {
        // 3: an advance leaves the note only when the user says so; a contract title always may.
        if (origem == "A" && !Confirm("Deseja DESVINCULAR o título de adiantamento da Nota?"))
            Abort();
        const NamedValues chaves{{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                 {"SEQUENCIAL_TITULO_PAGAR", Q_Titulo_Pagar["SEQUENCIAL_TITULO_PAGAR"].Value()}};
        // Link, due date row and dependent tax titles change together. The advance or contract
        // title itself remains and can be used again.
        EmTransacao([&] {
            ExecSQL(sql::DesvinculaTitulo, {chaves[1]});
            ExecSQL(sql::ExcluiVencimentoNota, chaves);
            ExcluiTitulosImpostoRetido();
        });
        AbreTitulos();
    }

    // 4
    if (Financeiro.tbsTituloReceber.TabVisible())
        Q_Titulo_Compensacao.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}
