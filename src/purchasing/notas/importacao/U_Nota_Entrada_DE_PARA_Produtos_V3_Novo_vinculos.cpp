// The company's own documents that an import links, as its category asks: purchase orders, cattle orders, a return
// bulletin with its financial rule, or an expense contract and the contract's instalment.
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "frame/rotinas/Rotinas.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_boletins.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_referencias.sql.h"

#include "purchasing/notas/importacao/Vinculos.sql.h"

using sql = Vinculos_sql;
using boletins = U_Nota_Entrada_Detalhe_Novo_boletins_sql;
using referencias = U_Nota_Entrada_Detalhe_Novo_referencias_sql;
using editor = U_Nota_Entrada_Detalhe_Novo_sql;

// Wires the controls and tables of the linked documents. The exit handlers are methods of their
// own because the search buttons call them too, so a code that was picked goes through the same
// checks as one that was typed.
void TF_ImportacaoXml::LigaVinculos()
{
    b_add_ordem.OnClick = [this] { b_add_ordemClick(); };
    b_exclui_ordem.OnClick = [this] { ExcluiRegistro(RxMemoryOrdemCompra); };
    btnAdicionaOcAnimais.OnClick = [this] { btnAdicionaOcAnimaisClick(); };
    btnExcluiOcAnimais.OnClick = [this] { ExcluiRegistro(RxMemoryOcAnimais); };
    btnAdicionaBO.OnClick = [this] { btnAdicionaBOClick(); };
    btnExcluiBO.OnClick = [this] { ExcluiRegistro(RxMemoryBO); };
    btnContrato.OnClick = [this] { btnContratoClick(); };
    edtContrato.OnExit = [this] { edtContratoExit(); };
    btnParcela.OnClick = [this] { btnParcelaClick(); };
    edtParcela.OnExit = [this] { edtParcelaExit(); };
    edtDataVencimento.OnExit = [this] { edtDataVencimentoExit(); };
    edtContrato.SetLookupButton(btnContrato);
    edtParcela.SetLookupButton(btnParcela);
    // The text list is rewritten after each post or delete in the order table, so code that
    // changes the table need not touch the memo itself.
    RxMemoryOrdemCompra.AfterPost = [this](TDataSet&) { atualizaMemoOrdemCompra(); };
    RxMemoryOrdemCompra.AfterDelete = [this](TDataSet&) { atualizaMemoOrdemCompra(); };
}

// Shared by the delete buttons of the three tables. An empty table is left before the question is
// asked; for purchase orders the deletion also rewrites the text list.
void TF_ImportacaoXml::ExcluiRegistro(TDataSet& tabela)
{
    if (tabela.IsEmpty())
        return;
    if (Confirm("Confirma exclusão do registro selecionado?"))
        tabela.Delete();
}

// Tells whether the entry date has reached the start of the new financial rule for returns.
// Without a configured start the answer is no.
bool TF_ImportacaoXml::usaRegraFinanceiraDevolucao()
{
    const Variant inicio = LeConfiguracao("INICIO_NOVA_DEV_FINANCEIRA");
    if (inicio.IsNull())
        return false;
    // Both sides are cut to whole days, so the first day counts in full: a start of 45000.75 is
    // already met by an entry on day 45000.
    return std::floor(edt_Data.Date().Days()) >= std::floor(inicio.AsFloat());
}

// Turns the category's marks into the flags that the rest of the import reads and into the panels
// on view. It first resets everything, so changing the category leaves no flag or panel of the
// previous one.
void TF_ImportacaoXml::habilitaVinculosCategoria()
{
    TQuery& categoria = q_CategoriaEntrada;
    const bool nfe = Estado.TipoDocumento == "NFe";
    solicita_boletim_ocorrencia = contrato_despesa = ordem_compra_animais = 0;
    for (TControl* painel : std::initializer_list<TControl*>{&gbOrdemCompraAnimais, &gbContratoDespesas,
                                                             &gbBoletimOcorrencia, &cxDB_RegraFinanceira})
        painel->SetVisible(false);
    gbOrdemCompra.SetVisible(nfe);
    // The bulletin comes before the contract: a category that has both marks asks only for the
    // bulletin.
    if (categoria["SOLICITAR_BOLETIM_OCORRENCIA"].AsInteger() == 1) {
        solicita_boletim_ocorrencia = 1;
        gbBoletimOcorrencia.SetVisible(true);
        gbOrdemCompra.SetVisible(false);
        cxDB_RegraFinanceira.SetVisible(usaRegraFinanceiraDevolucao());
    } else if (categoria["CONTRATO_DESPESA"].AsInteger() == 1) {
        gbContratoDespesas.SetVisible(true);
        gbOrdemCompra.SetVisible(false);
        contrato_despesa = 1;
    } else {
        gbOrdemCompra.SetVisible(nfe);
    }
    // This test comes last so that it overrides the choice above: the other panels are hidden
    // again and the bulletin is no longer asked for.
    if (categoria["EXIGE_ORDEM_COMPRA_ANIMAIS"].AsInteger() == 1) {
        for (TControl* painel : std::initializer_list<TControl*>{&gbBoletimOcorrencia, &gbContratoDespesas,
                                                                 &gbOrdemCompra, &cxDB_RegraFinanceira})
            painel->SetVisible(false);
        gbOrdemCompraAnimais.SetVisible(true);
        solicita_boletim_ocorrencia = 0;
        ordem_compra_animais = 1;
    }
}

// Writes each order as year, slash and number, such as 2024/153. EscolheOrdemCompra and
// retornaNumeroOrdem rely on this same form.
void TF_ImportacaoXml::atualizaMemoOrdemCompra()
{
    Memo_OrdemCompra.Clear();
    for (TDataSet& ordem : RxMemoryOrdemCompra)
        Memo_OrdemCompra.Add(QString::number(ordem["ANO_ORDEM_COMPRA"].AsInteger()) + "/" +
                             ordem["NUMERO_ORDEM_COMPRA"].AsString());
}

// Splits the text by position: in 2024/153 the first four characters give the year 2024, the fifth
// is skipped and the rest gives 153. A part that is no number becomes 0, and an order that is not
// found gives an empty text.
QString TF_ImportacaoXml::retornaNumeroOrdem(const QString& ordem)
{
    return SelectValue(sql::NumeroOrdem, {{"ANO_ORDEM_COMPRA", TextoParaNumero(ordem.left(4), 0)},
                                          {"NUMERO_ORDEM_COMPRA", TextoParaNumero(ordem.mid(5), 0)}})
        .AsString();
}

// Rebuilds the text list from the database, starting from the order table and the lines now in the
// memo. With an empty table the memo stays as it is.
void TF_ImportacaoXml::recarregaListaOrdemCompra()
{
    if (RxMemoryOrdemCompra.IsEmpty())
        return;
    RxMemoryOrdemCompra.First();
    // Both lists are emptied first, or orders from an earlier run would mix with these.
    LimpaClausulaIn(99);
    LimpaClausulaIn(98);
    // The lines have to be saved to list 98 before the memo is cleared below.
    for (const QString& linha : Memo_OrdemCompra.Lines())
        if (!linha.trimmed().isEmpty())
            GravaClausulaIn(98, linha);
    Memo_OrdemCompra.Clear();
    for (TDataSet& ordem : RxMemoryOrdemCompra) {
        const QString numero = retornaNumeroOrdem(ordem["NUMERO_ORDEM_COMPRA"].AsString());
        if (!numero.isEmpty())
            GravaClausulaIn(99, numero);
    }
    // The query has no parameters and works from the stored lists, so 98 and 99 must be complete
    // by now.
    for (TDataSet& linha : CriaQuery(sql::OrdensDaLista))
        Memo_OrdemCompra.Add(linha["CARACTER"].AsString());
    AtualizaMateriais();
}

// Asks the database whether the orders in the memo are direct and keeps the answer in
// ordemCompraDireta. Only the first row is read, and no row at all means not direct.
void TF_ImportacaoXml::verificaOrdemCompraDireta()
{
    std::vector<Variant> ordens;
    for (const QString& linha : Memo_OrdemCompra.Lines())
        ordens.push_back(linha);
    const ClausulaIn listadas{97, ordens};
    const auto diretas = CriaQuery(sql::OrdemDireta);
    ordemCompraDireta = !diretas.IsEmpty() && diretas["DIRETA"].AsInteger() == 1 ? 1 : 0;
}

// The flag is worked out again on each call, so the answer follows the memo as it stands and not
// the last check.
bool TF_ImportacaoXml::OrdemCompraDireta()
{
    verificaOrdemCompraDireta();
    return ordemCompraDireta == 1;
}

// Gives the bulletin of the current row, or null if the category does not ask for one, none was
// added or its id is not positive. A caller can pass the result straight on as a parameter.
Variant TF_ImportacaoXml::BoletimDaDevolucao()
{
    if (solicita_boletim_ocorrencia != 1 || RxMemoryBO.IsEmpty() ||
        RxMemoryBO["ID_BOLETIM_OCORRENCIA_DEV"].AsFloat() <= 0)
        return {};
    return RxMemoryBO["ID_BOLETIM_OCORRENCIA_DEV"].Value();
}

// Adds an order to the table. Posting the row rewrites the memo through AfterPost, so the lines
// are resolved with the new order already listed.
void TF_ImportacaoXml::b_add_ordemClick()
{
    const Variant escolhida = EscolheOrdemCompra();
    if (escolhida.IsNull())
        return;
    // The search returns only the text of the order, so the order is read again for its account
    // and payment term.
    const auto ordem = CriaQuery(sql::OrdemCompra, {{"ORDEM", escolhida.AsString()}});
    if (!ordem.IsEmpty())
        RxMemoryOrdemCompra.AppendRecord({{"ANO_ORDEM_COMPRA", ordem["ANO_ORDEM_COMPRA"].Value()},
                                          {"NUMERO_ORDEM_COMPRA", ordem["NUMERO_ORDEM_COMPRA"].AsString()},
                                          {"CODIGO_EMPENHO", ordem["CODIGO_EMPENHO"].Value()},
                                          {"PRAZO_PAGAMENTO", ordem["PRAZO_PAGAMENTO"].Value()}});
    // The lines are resolved against the new list: warehouse, direct application and the orders' split of the cost.
    AtualizaMateriais();
}

Variant TF_ImportacaoXml::EscolheOrdemCompra()
{
    // The entry date goes to the search as DATA_EMISSAO; when the field is empty a null is sent
    // instead.
    const TDateTime entrada = edt_Data.Date();
    // The order is known by its year and number, as every line of the text list holds it; its document number is
    // the buyer's own and need not be that text. The whole text is taken, not the shown column, which is cut to 12
    // characters: a longer number would be read back as another order, or none.
    return Pesquisar({.Sql = sql::PesquisaOrdemCompra,
                      .Values = {{"FORNECEDOR", CNPJEmitente},
                                 {"DATA_EMISSAO", entrada.IsEmpty() ? Variant() : Variant(entrada)},
                                 {"CODIGO_EMPRESA", CodigoEmpresa}},
                      .ResultField = 11,
                      .Style = pgSingle});
}

// Adds the order to the text list alone; the order table is not touched by this button.
void TF_ImportacaoXml::B_OrdemCompraClick()
{
    const Variant escolhida = EscolheOrdemCompra();
    if (escolhida.IsNull())
        return;
    QStringList linhas = Memo_OrdemCompra.Lines();
    // Drops the empty lines, so the new order follows directly after the last one. A line holding
    // only blanks is kept.
    linhas.removeAll(QString());
    linhas << escolhida.AsString();
    Memo_OrdemCompra.SetText(linhas.join("\r\n"));
    // The lines are resolved against the orders now listed; the oldest screen resolves only the line at hand and
    // shows the listed orders' items.
    if (Perfil.layout == PerfilImportacao::Layout::NFe200)
        atualizaItensCompra();
    else
        AtualizaMateriais();
}

// Shows the items of the listed orders. The query is given no parameters: it is closed and opened
// again after list 0 has been refilled, since an open result would still show the previous orders.
void TF_ImportacaoXml::atualizaItensCompra()
{
    LimpaClausulaIn(0);
    for (const QString& linha : Memo_OrdemCompra.Lines())
        if (!linha.trimmed().isEmpty())
            GravaClausulaIn(0, linha.trimmed());
    qryItensCompra.Close();
    qryItensCompra.Open();
}

void TF_ImportacaoXml::btnAdicionaOcAnimaisClick()
{
    grdOcAnimais.SetFocus();
    // The search is shared with the note's editor and expects the key of a note; an import has no
    // saved note yet, so it passes 0.
    const Variant escolhida = Pesquisar({.Sql = boletins::PesquisaOrdemCompraAnimais,
                                         .Values = {{"SEQUENCIAL_NOTA_ENTRADA", 0}},
                                         .ResultField = 1,
                                         .DefaultField = 4,
                                         .Operador = "Iniciado"});
    if (escolhida.IsNull())
        return;
    // Only the id comes back from the search, so the row's other columns are read here.
    const auto ordem = CriaQuery(sql::OrdemCompraGado, {{"ID_ORDEM_COMPRA_GADO", escolhida}});
    if (!ordem.IsEmpty())
        RxMemoryOcAnimais.AppendRecord({{"ID_ORDEM_COMPRA_GADO", ordem["ID_ORDEM_COMPRA_GADO"].Value()},
                                        {"PECUARISTA", ordem["PECUARISTA"].Value()},
                                        {"PROPRIEDADE", ordem["PROPRIEDADE"].Value()},
                                        {"VALOR_TOTAL", ordem["VALOR_TOTAL"].Value()}});
}

// Adds a return bulletin. The sender of the note is looked up as a customer through its entity,
// since the bulletins are searched by customer.
void TF_ImportacaoXml::btnAdicionaBOClick()
{
    const auto cliente = CriaQuery(sql::ClienteDaEntidade, {{"ID_ENTIDADE", IdEntidade}});
    if (cliente.IsEmpty()) {
        // The previous customer is forgotten before the refusal, so a failed look-up does not
        // leave its code and CNPJ behind.
        ClienteBOCodigo = 0;
        ClienteBOCnpj.clear();
        Refuse("Cliente não encontrado! ");
    }
    ClienteBOCodigo = cliente["CODIGO_CLIENTE"].AsFloat();
    ClienteBOCnpj = cliente["CGC"].AsString();
    // The customer's code is a double and is sent as whole-number text, so no decimals or exponent
    // can get into it.
    const Variant boletim = Pesquisar({.Sql = boletins::PesquisaBoletim,
                                       .Values = {{"CODIGO_EMPRESA", CodigoEmpresa},
                                                  {"CODIGO_CLIENTE", QString::number(qint64(ClienteBOCodigo))},
                                                  {"CGC_CLIENTE", ClienteBOCnpj}},
                                       .ResultField = 1,
                                       .Operador = "Iniciado"});
    if (boletim.IsNull())
        return;
    // The bulletin must have items to be accepted. Its header data repeats on the item rows, so
    // the row added below is filled from the first of them.
    const auto itens = CriaQuery(sql::ItensBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", boletim}});
    if (itens.IsEmpty())
        Refuse("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
    RxMemoryBO.AppendRecord({{"ID_BOLETIM_OCORRENCIA_DEV", itens["ID_BOLETIM_OCORRENCIA_DEV"].Value()},
                             {"DATA", itens["DATA"].Value()},
                             {"SEQUENCIAL_PEDIDO", itens["SEQUENCIAL_PEDIDO"].Value()},
                             {"DESC_RECEPCAO_FISICA", itens["DESC_RECEPCAO_FISICA"].Value()},
                             {"NF", itens["NF"].Value()},
                             {"TIPO_DEVOLUCAO", itens["TIPO_DEVOLUCAO"].Value()}});
}

void TF_ImportacaoXml::LimpaContrato()
{
    edtContrato.Clear();
    txtContrato.SetCaption("");
    edtParcela.Clear();
    txtValor.SetCaption("");
    edtDataVencimento.Clear();
}

// The contracts offered are those of the supplier, so without one the fields are emptied and the
// search does not open.
void TF_ImportacaoXml::btnContratoClick()
{
    if (edtContrato.CanFocus())
        edtContrato.SetFocus();
    if (codFornec <= 0) {
        LimpaContrato();
        Refuse("É necessário informar o fornecedor!");
    }
    const Variant contrato = Pesquisar({.Sql = referencias::PesquisaContrato,
                                        .Values = {{"CODIGO_FORNECEDOR", codFornec}},
                                        .ResultField = 1,
                                        .Operador = "Iniciado"});
    if (contrato.IsNull())
        return;
    edtContrato.SetText(contrato.AsString());
    // Called directly so that the description is filled in at once, whichever field has the focus.
    edtContratoExit();
}

// An empty, zero or non-numeric contract clears the instalment too, without a message, which lets
// the user leave the field blank.
void TF_ImportacaoXml::edtContratoExit()
{
    const double contrato = TextoParaNumero(edtContrato.Text(), 0);
    if (contrato <= 0) {
        LimpaContrato();
        return;
    }
    if (codFornec <= 0) {
        LimpaContrato();
        Refuse("É necessário informar o fornecedor!");
    }
    // When no pending contract matches, the caption ends up empty, though the number typed stays
    // in its field.
    txtContrato.SetCaption(SelectValue(sql::ContratoPendente, {{"ID_CONTRATO", contrato}}).AsString());
    if (edtParcela.CanFocus())
        edtParcela.SetFocus();
}

// Chooses an instalment of the contract. It keeps the title's key and number, then lets
// edtParcelaExit bring the due date and the amount.
void TF_ImportacaoXml::btnParcelaClick()
{
    if (edtParcela.CanFocus())
        edtParcela.SetFocus();
    const double contrato = TextoParaNumero(edtContrato.Text(), 0);
    if (contrato <= 0) {
        // The title chosen earlier is dropped before the refusal, since there is no contract for
        // it to belong to.
        SeqTituloPagar = 0;
        Refuse("É necessário informar o contrato antes de pesquisar a parcela!");
    }
    const Variant titulo = Pesquisar({.Sql = referencias::PesquisaParcela,
                                      .Values = {{"ID_CONTRATO", contrato}, {"SEQUENCIAL_NOTA_ENTRADA", 0}},
                                      .ResultField = 1,
                                      .DefaultField = 2,
                                      .Operador = "Iniciado"});
    if (titulo.IsNull())
        return;
    // The search returns the title's key, while the field shows its number, so the number is
    // looked up separately.
    SeqTituloPagar = titulo.AsFloat();
    // Empty when the title is gone.
    NumeroTituloContrato =
        BuscaCampo("TALVO_FIN.TITULO_PAGAR", "NUMERO_TITULO", "SEQUENCIAL_TITULO_PAGAR", titulo).AsString();
    edtParcela.SetText(NumeroTituloContrato);
    edtParcelaExit();
}

// Finds the instalment by contract and number, whether it was typed or picked, and fills in its
// due date and amount.
void TF_ImportacaoXml::edtParcelaExit()
{
    if (Trim(edtParcela.Text()).isEmpty()) {
        NumeroTituloContrato.clear();
        txtValor.SetCaption("");
        return;
    }
    if (TextoParaNumero(edtContrato.Text(), 0) <= 0) {
        NumeroTituloContrato.clear();
        txtValor.SetCaption("");
        Refuse("É necessário informar o contrato!");
    }
    // The title's key is sent as null, so the contract and the trimmed number are what identify
    // the instalment.
    const auto parcela = CriaQuery(editor::ParcelaDoContrato, {{"SEQUENCIAL_TITULO_PAGAR", Variant()},
                                                               {"ID_CONTRATO", edtContrato.Text()},
                                                               {"NUMERO_TITULO", Trim(edtParcela.Text())},
                                                               {"SEQUENCIAL_NOTA_ENTRADA", 0}});
    // An unknown number gives no message; the due date, amount and stored number stay as they
    // were.
    if (parcela.IsEmpty())
        return;
    edtDataVencimento.SetDate(TDateTime(parcela["DATA_VENCIMENTO"].AsFloat()));
    NumeroTituloContrato = parcela["NUMERO_TITULO"].AsString();
    txtValor.SetCaption(FormatFloat(",0.00", parcela["VALOR"].AsFloat()));
    // The list of entry notes receives the title's number too, but only if that screen exists at
    // the moment.
    if (auto* lista = F_Nota_Entrada_Novo.Get())
        lista->v_numero_titulo = NumeroTituloContrato;
}

// Applies only to categories with an expense contract. A due date equal to the entry date is
// accepted: with an entry on the 10th, the 10th passes and the 9th is refused.
void TF_ImportacaoXml::edtDataVencimentoExit()
{
    if (contrato_despesa != 1)
        return;
    if (edtDataVencimento.Date() < edt_Data.Date())
        Refuse("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
               "contrato!",
               edtDataVencimento);
}

// Links the cattle orders and bulletins to the note whose key is chave, so the note must have its
// key by then. A failure is raised again with the note's number in front, so that the message
// tells which note stopped.
void TF_ImportacaoXml::GravaVinculos(const Variant& chave)
{
    verificaOrdemCompraDireta();
    if (ordem_compra_animais == 1)
        for (TDataSet& ordem : RxMemoryOcAnimais)
            try {
                // One row is written for each order, and the first failure ends the loop, since
                // the handler raises again.
                ExecSQL(sql::InsereOrdemCompraGado, {{"SEQUENCIAL_NOTA_ENTRADA", chave},
                                                     {"ID_ORDEM_COMPRA_GADO", ordem["ID_ORDEM_COMPRA_GADO"].Value()}});
            } catch (const Exception& e) {
                Raise(NumeroNota + " - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!" +
                      e.Message());
            }
    if (solicita_boletim_ocorrencia != 1 || RxMemoryBO.IsEmpty())
        return;
    // Read before the try because the handler below needs the same value.
    const Variant imprime = q_CategoriaEntrada["IMPRIME_NOTA_DEVOLUCAO"].Value();
    try {
        for (TDataSet& boletim : RxMemoryBO)
            ExecSQL(sql::VinculaBoletim, {{"SEQUENCIAL_NOTA_ENTRADA", chave},
                                          {"IMPRIME_NOTA_DEVOLUCAO", imprime},
                                          {"ID_BOLETIM_OCORRENCIA_DEV", boletim["ID_BOLETIM_OCORRENCIA_DEV"].Value()}});
        if (cxDB_RegraFinanceira.Visible()) {
            // Enabled again on each run, because an earlier note paid by card may have left it
            // locked.
            cxDB_RegraFinanceira.SetEnabled(true);
            // What a card paid goes back to the card.
            if (boletimComPedidoCartao(chave)) {
                // The refund rule is stored for the note first; the box is then set to its first
                // entry and locked, so the screen shows a choice that is no longer the user's.
                ExecSQL(sql::RegraReembolso, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
                cxDB_RegraFinanceira.SetItemIndex(0);
                cxDB_RegraFinanceira.SetEnabled(false);
            }
        }
    } catch (const Exception& e) {
        ExecSQL(sql::DesvinculaBoletim,
                {{"IMPRIME_NOTA_DEVOLUCAO", imprime},
                 {"ID_BOLETIM_OCORRENCIA_DEV", RxMemoryBO["ID_BOLETIM_OCORRENCIA_DEV"].Value()}});
        Raise(NumeroNota + " - Operação não realizada! Problemas ao adicionar o B.O.!" + e.Message());
    }
}

// Takes the note and not the bulletin, so it can only answer after GravaVinculos has linked the
// bulletins to that note.
bool TF_ImportacaoXml::boletimComPedidoCartao(const Variant& nota)
{
    return Existe(editor::PossuiBOPedidoCartao, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

// Records the listed purchase orders as delivered by the note. With an empty memo nothing is
// written.
void TF_ImportacaoXml::GravaOrdensEntregues(const Variant& chave)
{
    if (Memo_OrdemCompra.Text().trimmed().isEmpty())
        return;
    std::vector<Variant> ordens;
    for (const QString& ordem : Memo_OrdemCompra.Lines())
        ordens.push_back(ordem);
    // Must stay in scope until the loop ends, as OrdensListadas takes its orders from list 97.
    const ClausulaIn listadas{97, ordens};
    const TDateTime entrada = edt_Data.Date();
    // Year and number come from the query and not from splitting the memo's text, so a line that
    // the query does not recognise writes nothing.
    for (TDataSet& ordem : CriaQuery(sql::OrdensListadas))
        ExecSQL(sql::Q_InsereOrdemCompra, {{"SEQUENCIAL_NOTA_ENTRADA", chave},
                                           {"ANO_ORDEM_COMPRA", ordem["ANO_ORDEM_COMPRA"].Value()},
                                           {"NUMERO_ORDEM_COMPRA", ordem["NUMERO_ORDEM_COMPRA"].Value()},
                                           {"P_DATA_ENTRADA", entrada.IsEmpty() ? Variant() : Variant(entrada)}});
}
