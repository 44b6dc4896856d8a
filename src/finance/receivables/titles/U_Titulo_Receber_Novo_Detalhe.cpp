/*
 * Prepares the title editor for the row current in the list form's query, and handles its saving,
 * splitting into parcels and closing. The form is made once and reused, so each showing resets its
 * own state, opens the company parameters and then sets the locks in layers: LiberaEdicao opens
 * the fields, AplicaEdicao closes them by origin, and the later steps adjust the result for
 * currency, supplier advance, emission date and approval. The order matters because a later step
 * overrides an earlier one. Flags set while a title is open, such as gerou_parcela, are read by
 * FormClose to choose what the list shows next.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "finance/receivables/titles/U_GerarParcelasContasReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"

namespace {

TF_Titulo_Receber_Novo& Lista()
{
    return *F_Titulo_Receber_Novo;
}

// The form variable is tested first, so this answers false instead of dereferencing a list that
// does not exist.
bool ConsultaDaLista()
{
    return F_Titulo_Receber_Novo && Lista().consulta;
}

} // namespace

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe() : TF_DetailGrid2("Detalhes do Título a Receber")
{
    // "D" and "P" must stay in the first two places: FormShow enables the origins of a new title
    // by position, not by code.
    std::vector<Choice> origens{
        {"Diversos", "D"}, {"Previsões", "P"}, {"Faturamento", "F"}, {"Contrato", "T"}, {"Adiantamento", "A"}};
    if (LeConfiguracao("UTILIZA_ACADEMICO").AsInteger() == 1)
        origens.push_back({"Mensalidades", "M"});
    origens.push_back({"Conversão", "O"});
    R_Origem.SetItems(origens);
    Arrange();
    LigaCampos();
    LigaListas();
    LigaInstrucoes();
    LigaInformacoes();
    LigaBoletos();
    F_GerarParcelasContasReceber.Create(*this);

    b_parcela.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick};
    B_EnviarAprovacao.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::EnviarAprovacaoClick};
    R_Origem.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::OrigemMudou};
}

// Positions depend on the configuration: "O" is 6 when Mensalidades is offered and 5 when it is
// not. A code that is not offered gives -1, so test the result before using it as an index.
int TF_Titulo_Receber_Novo_Detalhe::IndiceOrigem(const QString& codigo) const
{
    const auto& itens = R_Origem.Items();
    for (size_t i = 0; i < itens.size(); ++i)
        if (itens[i].value == codigo)
            return int(i);
    return -1;
}

void TF_Titulo_Receber_Novo_Detalhe::FormShow()
{
    TQuery& titulo = Lista().Q_Titulo_Receber;
    // These members outlive a title because the form is reused; without the reset, the previous
    // title's fine, interest and cost object rule would carry over.
    PesquisarConta = false;
    especieAplicada.reset();
    objetoCustoLivreNaConta = true;
    mora = multa = 0;
    plano_contas_unificado = LeConfiguracao("PLANO_CONTAS_UNIFICADO").AsInteger();
    nUtilizaEmpresaLocal = LeConfiguracao("UTILIZA_EMPRESA_LOCAL").AsInteger();
    L_Empenho.SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");

    // Both parameter sets must be open before the caption below and before AplicaEdicao, which
    // reads CODIGO_ESPECIE_COBRANCA to decide the locks.
    Q_Parametros.Reopen({{"EMPRESA", titulo["CODIGO_EMPRESA"].Value()}});
    Q_Parametro.Reopen({{"EMPRESA", titulo["CODIGO_EMPRESA"].Value()}});
    L_Emissao.SetCaption(Q_Parametros["CODIGO_ESPECIE_COBRANCA"].AsInteger() == 0 ? "Movimento" : "Emissão");

    FirstTabField = &Local.Edit;
    // When the editor serves the boleto printing of the list, the base showing is skipped here and
    // the focus is skipped at the end, while the title is still fully loaded.
    if (!ImpressaoBoletoPelaTelaTituloReceber)
        TF_DetailGrid2::FormShow();
    MainTable = titulo;
    if (titulo.State() != DataSetState::Insert && plano_contas_unificado == 1)
        verifica_conta_contabil();

    pnlCorrespondente.SetVisible(!titulo["SEQ_CONTA_CORRESPONDENTE"].IsNull());
    const Variant cgc = BuscaCampo("TALVO_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE", titulo["CODIGO_CLIENTE"].Value());
    L_CGC.SetCaption(FormataCpfCnpj(cgc.AsString()));
    AbreListas();
    AbreInformacoes();
    pnlDocumentoOrigem.SetVisible(titulo["ORIGEM"].AsString() == "F");
    PageControl1.SetActivePage(TabDocumento);
    Empresa.OnExit(); // the company's parameters, and whether it asks for a cost object
    // The budget item's own checks are not run here: a title whose item was deactivated since would stop showing
    // half prepared; they refuse the item when the field is left.
    Banco.Edit.OnEnter(); // the title's bank is the one a change is measured against
    Banco.OnExit();

    AplicaEdicao();
    // Repeated after AplicaEdicao because its origin rules may reopen the cost object: for a
    // forecast, codigos(true) undoes the lock that LiberaEdicao had just restored.
    MantemObjetoDaConta();
    // The discount date is typed only for a discount that may be given.
    if (!E_Desconto.Enabled() || titulo["DESCONTO"].AsFloat() == 0)
        E_DataDesconto.SetReadOnly(true);

    // A boleto species keyed by hand forces its bank.
    if (titulo["ORIGEM"].AsString() == "D" && !titulo["ID_ESPECIE_COBRANCA"].IsNull()) {
        // Type "CO" marks the boleto species. With it and no correspondent bank, the bank field is
        // closed; with another type, or with a correspondent bank filled in, it is opened unless
        // the list is in consultation.
        const bool boleto = BuscaCampo("TALVO_FIN.ESPECIE_COBRANCA", "TIPO", "ID_ESPECIE_COBRANCA",
                                       titulo["ID_ESPECIE_COBRANCA"].Value())
                                .AsString() == "CO";
        if (boleto && titulo["BANCO_CORRESPONDENTE"].IsNull())
            Banco.SetEnabled(false);
        else if (!ConsultaDaLista())
            Banco.SetEnabled(true);
    }
    // Cleared for each title, since FormClose searches the list again when either flag is 1.
    gerou_parcela = 0;
    gerou_abatimento_integral = 0;
    // A title brought in from the former system keeps its number open to correction.
    if (!ConsultaDaLista() && LeConfiguracao("CALCULO_FATURAMENTO").AsString().toUpper() == "METODO_C" &&
        Existe(sql::TituloIntegrado, {{"TITULO", titulo["CHAVE"].Value()}}))
        E_Numero.SetReadOnly(false);

    if (!ConsultaDaLista() && R_Origem.Value() == "D")
        Emitente.SetEnabled(LeConfiguracao("UTILIZA_EMITENTE_TITULO").AsInteger() != 0);
    const bool mostraConta = LeConfiguracao("CONTA_CORRENTE_TITULO_RECEBER").AsInteger() == 1;
    for (TControl* controle : std::initializer_list<TControl*>{&E_Conta, &b_conta, &T_NomeConta, &L_Conta})
        controle->SetVisible(mostraConta);
    pnlCotacaoDia.SetVisible(MoedaEstrangeira());
    // A currency that AplicaEdicao closed, as for origins "F" and "M", is left alone. One still
    // open is closed if the title already has a receipt.
    if (Moeda.Button.Enabled() && !ConsultaDaLista())
        Moeda.SetEnabled(!Existe(sql::PossuiRecebimento, {{"TITULO", titulo["CHAVE"].Value()}}));

    // A title that reimburses a supplier advance keeps the customer it was made for.
    if (titulo.State() == DataSetState::Edit &&
        Existe(sql::RessarceAdiantamento, {{"TITULO", titulo["CHAVE"].Value()}})) {
        // Both parts need locking: a read-only edit alone would leave the button able to pick
        // another customer.
        Cliente.Edit.SetReadOnly(true);
        Cliente.Button.SetEnabled(false);
    }
    old_banco = titulo["CODIGO_BANCO"].AsFloat();
    old_conta = titulo["SEQUENCIAL_CONTA_CORRENTE"].AsFloat();

    // A new title is keyed by hand or forecast; an existing one keeps its origin.
    const bool novo = titulo.State() == DataSetState::Insert && titulo["ORIGEM"].AsString() != "F";
    // For an existing title, or a new one of origin "F", novo is false and every item is disabled.
    for (size_t i = 0; i < R_Origem.Items().size(); ++i)
        R_Origem.SetItemEnabled(int(i), novo && i < 2);

    if (NoRomaneio()) {
        R_Origem.SetEnabled(false);
        Cliente.SetEnabled(false);
        Local.SetEnabled(false);
        Empresa.SetEnabled(false);
    }
    // Overrides what AplicaEdicao left on the emission date. BloqueiaEmAprovacao, further down,
    // may still lock it again.
    E_DataEmissao.SetReadOnly(!Lista().habilitarDataEmissao(titulo));
    qryTituloReceberBoleto.Reopen({{"TITULO", titulo["CHAVE"].Value()}});
    Q_ParametrosVenda.Reopen({{"EMPRESA", titulo["CODIGO_EMPRESA"].Value()}});
    HabilitaBotoesBoleto();
    b_VisualizaSerasa.SetEnabled(false);
    MostraAprovacao();

    // Applies to manual titles of origin "D" whose approval status is anything but "P". It runs
    // near the end so that nothing above reopens what it locks.
    if (titulo["MANUAL"].AsInteger() == 1 && titulo["ORIGEM"].AsString() == "D" &&
        titulo["SITUACAO_APROVACAO"].AsString() != "P")
        BloqueiaEmAprovacao();
    else
        AplicaConsultaOuCartao();
    if (!ImpressaoBoletoPelaTelaTituloReceber)
        FocaPrimeiroEditavel();
}

// Takes the first field, in list order, that is neither disabled nor read-only, since the locks
// use both means. If none qualifies, the focus stays where it was.
void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroEditavel()
{
    // The locks above come after the base showing focused "Local": the cursor goes to the first field left open.
    for (TControl* campo : std::initializer_list<TControl*>{&Local.Edit, &Empresa.Edit, &Especie.Edit, &E_Numero,
                                                            &Cliente.Edit, &Emitente.Edit, &Agente.Edit, &Empenho.Edit,
                                                            &ObjetoCusto.Edit, &EspecieCobranca.Edit, &Banco.Edit,
                                                            &E_Conta, &Moeda.Edit, &E_Valor, &E_Multa, &E_Mora})
        if (campo->CanFocus() && !campo->ReadOnly()) {
            campo->SetFocus();
            return;
        }
}

// Changes read-only alone, so a locked field can still be enabled. The button of a code field is
// not covered and has to be disabled separately.
void TF_Titulo_Receber_Novo_Detalhe::Libera(std::initializer_list<TControl*> controles, bool liberado)
{
    for (TControl* controle : controles)
        controle->SetReadOnly(!liberado);
}

// Has three outcomes: a new title gets everything LiberaEdicao opens, a consultation leaves the
// controls untouched, and an existing title is opened and then locked by its origin.
void TF_Titulo_Receber_Novo_Detalhe::AplicaEdicao()
{
    TQuery& titulo = Lista().Q_Titulo_Receber;
    const QString origem = titulo["ORIGEM"].AsString();
    const auto campo = [](TCampoCodigo& campo, bool liberado) {
        campo.Edit.SetReadOnly(!liberado);
        campo.Button.SetEnabled(liberado);
    };
    const auto codigos = [&](bool liberado) {
        for (TCampoCodigo* c : {&Agente, &Cliente, &Empenho, &ObjetoCusto, &EspecieCobranca, &Especie})
            campo(*c, liberado);
    };
    const auto datas = [&](bool liberado) { Libera({&E_DataEmissao, &E_VencimentoOriginal, &E_Vencimento}, liberado); };
    // True when UTILIZA_REPLICACAO_DADOS is not 1, and then the company stays editable; with 1 it
    // is locked.
    const bool replicacao = LeConfiguracao("UTILIZA_REPLICACAO_DADOS").AsInteger() != 1;

    if (titulo.State() == DataSetState::Insert)
        return LiberaEdicao();
    if (ConsultaDaLista())
        return;
    // The editor is made once and reused: each title starts from the open set and takes its own locks, so that none
    // that the title shown before took stays behind.
    LiberaEdicao();
    campo(Empresa, replicacao);
    campo(Banco, true);
    if (origem == "F" || origem == "M") {
        Libera({&E_Numero}, false);
        for (TCampoCodigo* c : {&Agente, &Cliente, &Empenho, &ObjetoCusto})
            campo(*c, false);
        Moeda.SetEnabled(false);
        datas(false);
        Libera({&E_Valor}, false); // the manual invoice screen, which alone may change it, is not open
        // With a parameter other than 0, interest and collection species stay open from
        // LiberaEdicao. With 0 they stay open just for an imported invoice, one of origin "F" with
        // both integration fields filled; a title of origin "M" therefore has them locked.
        if (Q_Parametros["CODIGO_ESPECIE_COBRANCA"].AsInteger() == 0) {
            const bool importado =
                origem == "F" && !titulo["DATA_INTEGRACAO"].IsNull() && !titulo["NUMERO_RECNO_DATAFLEX"].IsNull();
            Libera({&E_Mora}, importado);
            campo(EspecieCobranca, importado);
            if (importado) {
                // Reopens two of the four codes locked above; the budget code and the cost object
                // remain closed.
                campo(Cliente, true);
                campo(Agente, true);
            }
        }
        return;
    }
    // A forecast is open except for its customer, which OrigemMudou clears when this origin is
    // chosen.
    if (origem == "P") {
        codigos(true);
        campo(Cliente, false);
        datas(true);
        Libera({&E_Numero, &E_Valor, &E_Mora}, true);
        Moeda.SetEnabled(true);
        return;
    }
    // Reached by the remaining origins, such as "D" or "T". Without the right, codes, dates,
    // number, value, interest and currency close, but the species, bank, fine, discount and
    // expenses stay open.
    const bool pode = DireitoUsuario("ALTERAR_TITULO").AsString() == "1";
    codigos(pode);
    campo(Especie, true);
    datas(pode);
    Libera({&E_Numero, &E_Valor, &E_Mora}, pode);
    Moeda.SetEnabled(pode);
}

// Undoes both kinds of lock, disabled and read-only, because other methods use either one. Callers
// apply their own restrictions afterwards.
void TF_Titulo_Receber_Novo_Detalhe::LiberaEdicao()
{
    for (TCampoCodigo* c :
         {&Agente, &Cliente, &Empenho, &ObjetoCusto, &EspecieCobranca, &Especie, &Empresa, &Banco, &Moeda}) {
        c->SetEnabled(true);
        c->Edit.SetReadOnly(false);
    }
    Libera({&E_DataEmissao, &E_VencimentoOriginal, &E_Vencimento, &E_Numero, &E_Valor, &E_Mora, &E_Multa, &E_Desconto,
            &E_DataDesconto, &E_Despesas},
           true);
    E_Vencimento.SetEnabled(true); // until the original due date is left, on a new title
    // While the list carries a supplier advance, the customer is fixed. B_NovoClick and FormClose
    // set the value back to 0.
    if (Lista().id_adiantamento_fornecedor != 0) {
        Cliente.Edit.SetReadOnly(true);
        Cliente.Button.SetEnabled(false);
    }
    MantemObjetoDaConta();
}

// This can lock but never unlock, so call it after any step that may open the cost object.
void TF_Titulo_Receber_Novo_Detalhe::MantemObjetoDaConta()
{
    // A ledger account that fixes or forbids the cost object keeps it so, whatever the title's own rules open.
    if (objetoCustoLivreNaConta)
        return;
    ObjetoCusto.Edit.SetReadOnly(true);
    ObjetoCusto.Button.SetEnabled(false);
}

void TF_Titulo_Receber_Novo_Detalhe::BloqueiaEmAprovacao()
{
    // The fine, the discount and the expenses stay as the title's editing left them.
    Libera({&E_Numero, &Agente.Edit, &Cliente.Edit, &ObjetoCusto.Edit, &E_DataEmissao, &E_VencimentoOriginal,
            &E_Vencimento, &E_Valor},
           false);
    for (TControl* botao : {&Agente.Button, &Cliente.Button})
        botao->SetEnabled(false);
    Banco.SetEnabled(true);
    Moeda.SetEnabled(false);
    // For example, a title of origin "D" in a company whose parameter is 0 keeps its budget code
    // and cost object open; with parameter 1, or any other origin, both close.
    const bool livre = R_Origem.Value() == "D" && Q_Parametros["OBRIG_APROV_RECEBER_MANUAIS"].AsInteger() == 0;
    Empenho.Edit.SetReadOnly(!livre);
    Empenho.Button.SetEnabled(livre);
    ObjetoCusto.Edit.SetReadOnly(!livre);
    ObjetoCusto.Button.SetEnabled(livre);
    MantemObjetoDaConta();
    Empresa.SetEnabled(LeConfiguracao("UTILIZA_REPLICACAO_DADOS").AsInteger() != 1);
    if (Q_Parametros["CODIGO_ESPECIE_COBRANCA"].AsInteger() == 0) {
        E_Mora.SetReadOnly(true);
        EspecieCobranca.Edit.SetReadOnly(true);
        EspecieCobranca.Button.SetEnabled(false);
    }
    b_parcela.SetEnabled(false);
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
    L_CGC.SetCaption("");
    // BloqueiaEmAprovacao may have disabled the button for the title shown before.
    b_parcela.SetEnabled(true);
    mora = multa = 0;
    Empresa.SetEnabled(true);
    // A value left over from the previous title would make LiberaEdicao lock the customer.
    Lista().id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick()
{
    if (!titulo_devolucao)
        return TF_DetailGrid2::B_GravaClick();
    // The title of a return is committed by the wizard that opened it.
    ExecutaOnExit();
    TQuery& titulo = MainTable;
    if (titulo.Editing())
        titulo.Post();
    // Post must come first, as it moves the typed values into the cached updates. Both datasets
    // are then applied before either cache is cleared, so if the observations fail, the title's
    // changes are still pending.
    titulo.ApplyUpdates();
    Q_Observacao.ApplyUpdates();
    titulo.CommitUpdates();
    Q_Observacao.CommitUpdates();
    Close();
}

void TF_Titulo_Receber_Novo_Detalhe::FormClose(CloseAction& action)
{
    if (!titulo_devolucao)
        TF_DetailGrid2::FormClose(action);
    // The base may have refused the closing. The editor then stays open, so the list is not
    // searched again and the captions and advance are kept.
    if (action == CloseAction::None)
        return;
    TF_Titulo_Receber_Novo& lista = Lista();
    if (gerou_abatimento_integral == 1)
        lista.Pesquisa();
    // Runs after the general search, so when both flags are set the list ends up showing the
    // parcels.
    if (gerou_parcela == 1)
        lista.PesquisaParcelas(numero_parcelado);
    L_Liquidado.SetCaption("Liquidado");
    L_MoedaNacional.SetCaption("Moeda Nacional");
    lista.id_adiantamento_fornecedor = 0;
}

// Refreshes the current row from the database without writing it back: the values are copied into
// the dataset and posted while the update statement is swapped for a harmless one. Call it after
// saving, because typed values still pending would be posted through that statement too. If the
// title is no longer found, nothing is touched.
void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber()
{
    TF_Titulo_Receber_Novo& lista = Lista();
    TQuery& titulo = lista.Q_Titulo_Receber;
    auto atual = CriaQuery(sql::Q_AtualizaTitulo, {{"TITULO", titulo["CHAVE"].Value()}});
    if (atual.IsEmpty())
        return;
    LimpaClausulaIn(43);
    const QString alteracao = titulo.UpdateObject.ModifySQL;
    lista.atualizandoLinha = true;
    // Restores the real statement and the flag even when a copy or post raises an error; otherwise
    // later saves would go through the harmless statement.
    Finally restaura{[&] {
        titulo.UpdateObject.ModifySQL = alteracao;
        lista.atualizandoLinha = false;
    }};
    titulo.UpdateObject.ModifySQL = sql::AtualizacaoInofensiva;
    if (!titulo.Editing())
        titulo.Edit();
    // Fields are matched by name, and those the list's query does not have are skipped.
    for (const TField* campo : atual.Fields())
        if (TField* destino = titulo.FindField(campo->FieldName()))
            *destino = campo->Value();
    titulo.Post();
    titulo.ApplyUpdates();
    titulo.CommitUpdates();
    // The row goes back to edit state so that the user can carry on typing.
    titulo.Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick()
{
    TQuery& titulo = Lista().Q_Titulo_Receber;
    if (E_Valor.IsEmpty())
        Refuse("Valor deve ser digitado !", E_Valor);
    // Pending changes are saved first, because the query is closed and reopened below.
    if (titulo.Editing())
        Grava();
    // Kept now because the row current after the reopening may be another title; FormClose
    // searches by this number.
    numero_parcelado = titulo["NUMERO_TITULO"].AsString();

    TF_GerarParcelasContasReceber& parcelas = *F_GerarParcelasContasReceber;
    parcelas.Label3.SetCaption(DateToStr(titulo["DATA_VENCIMENTO"].AsDateTime()));
    parcelas.Label7.SetCaption(FormatFloat("##,###,##0.00", titulo["VALOR"].AsFloat()));
    parcelas.Edit1.SetText("1");
    parcelas.AdrockRadioGroup1.SetItemIndex(1);
    parcelas.ShowModal();

    // A zero v_new_sequencial means no new title came back, so the original one is reopened.
    const Variant chave = parcelas.v_new_sequencial != 0 ? Variant(parcelas.v_new_sequencial) : titulo["CHAVE"].Value();
    titulo.Close();
    // All three status flags are "S" so that the title is found by its key whether open, settled
    // or overdue.
    titulo.SetParams({{"EMPRESA", 0}, {"CHAVE", chave}, {"ABERTO", "S"}, {"LIQUIDADO", "S"}, {"VENCIDO", "S"}});
    titulo.Open();
    titulo.Edit();
    PageControl1.SetActivePage(TabDocumento);
    E_VencimentoOriginal.SetFocus();
    gerou_parcela = 1;
}

void TF_Titulo_Receber_Novo_Detalhe::OrigemMudou()
{
    MostraAprovacao();
    const QString origem = R_Origem.Value();
    pnlDocumentoOrigem.SetVisible(origem == "F");
    Cliente.SetEnabled(true);
    Empenho.SetEnabled(true);
    Banco.SetEnabled(true);
    // The dataset must be in an editing state to accept a value, hence the test before clearing
    // the customer.
    if (origem == "P" && MainTable->Editing())
        MainTable["CODIGO_CLIENTE"] = Null;
    Emitente.SetEnabled(origem == "F" || origem == "P" || LeConfiguracao("UTILIZA_EMITENTE_TITULO").AsInteger() != 0);
    // The account and its button follow the bank field, so this has to come after the bank is
    // enabled.
    E_Conta.SetEnabled(Banco.Edit.Enabled());
    b_conta.SetEnabled(Banco.Edit.Enabled());
}
