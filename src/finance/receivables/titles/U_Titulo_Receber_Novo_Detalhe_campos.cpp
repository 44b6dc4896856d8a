// The title's code fields: their look-ups, descriptions and checks, and what the charge species, the bank, the
// account and the value fill in.
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

namespace {

// Tells whether the named setting holds METODO_C, in upper or lower case; every other text counts
// as the other way of calculating.
bool MetodoC(const char* coluna)
{
    return LeConfiguracao(coluna).AsString().toUpper() == "METODO_C";
}

/// Refuses the code of an inactive entity.
void ExigeEntidadeAtiva(const char* tabela, const char* chave, TCampoCodigo& campo, const QString& recusa)
{
    // An empty code has nothing to check, so leaving an unfilled field is not refused.
    const Variant codigo = campo.Codigo();
    if (codigo.IsNull())
        return;
    // The code leads to its entity first, since EntidadeAtiva takes the entity and not the code. A
    // code for which no entity comes back passes without refusal.
    const Variant entidade = BuscaCampo(tabela, "ID_ENTIDADE", chave, codigo);
    if (!entidade.IsNull() && !EntidadeAtiva(entidade))
        Refuse(recusa, campo.Edit, Msg::Error);
}

/// A look-up whose optional section is on when there are values for it to bind.
Variant PesquisaComTrecho(const QString& texto, const QString& trecho, const NamedValues& valores)
{
    // One list decides both whether the section is on and which values are bound, so the text
    // cannot ask for a parameter that the caller left out.
    return Pesquisar(
        {.Sql = HabilitaTrechoSQL(texto, {trecho}, !valores.empty()), .Values = valores, .ResultField = 2});
}

} // namespace

// Ties each code field to its look-up, its description and the check made on leaving it. Look-ups
// whose text or values depend on the record are lambdas, so they read the company, client or
// account when they run; the others are fixed parameter sets.
void TF_Titulo_Receber_Novo_Detalhe::LigaCampos()
{
    const auto palavra = [](const QString& sql) { return TParametrosPesquisa{.Sql = sql, .ResultField = 2}; };
    Local.Liga(palavra(sql::PesquisaEmpresas), sql::NomeEmpresa);
    Local.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::LocalSaiu};
    Empresa.Liga(palavra(sql::PesquisaEmpresas), sql::NomeEmpresa);
    ObjetoCusto.SetVisible(false); // until a company that asks for it is chosen
    Empresa.OnExit = [this] {
        // The parameters are read again for the company now in the record, and the test below
        // depends on that row.
        Q_Parametro.Reopen({{"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}});
        // A company that asks for the cost object brings it into view; one that does not leaves it as it is,
        // so that a cost object the title already has stays in sight.
        if (Q_Parametro["OBRIGATORIO_OBJETO_CUSTO"].AsInteger() == 1)
            ObjetoCusto.SetVisible(true);
    };
    Especie.Liga({.Sql = sql::PesquisaEspecies, .ResultField = 2}, sql::DescricaoEspecie);
    Cliente.Liga(palavra(sql::PesquisaClientes), sql::NomeCliente);
    Cliente.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::ClienteSaiu};
    Cedente.Liga(palavra(sql::PesquisaClientes), sql::NomeCliente);
    Cedente.OnExit = [this] {
        ExigeEntidadeAtiva(
            "TALVO_FIN.CLIENTE", "CODIGO_CLIENTE", Cedente,
            "Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    };
    Emitente.Liga({.Sql = sql::PesquisaEmitentes, .ResultField = 2}, sql::NomeCliente);
    Emitente.OnExit = [this] {
        ExigeEntidadeAtiva(
            "TALVO_FIN.CLIENTE", "CODIGO_CLIENTE", Emitente,
            "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    };
    Agente.Liga(
        [this] {
            // The text is copied for each search, so putting the client's filter in place of the
            // marker leaves the shared constant as it was.
            QString texto = sql::PesquisaAgentes;
            if (LeConfiguracao("FILTRA_AGENTE_TITULO_RECEBER").AsInteger() == 1)
                texto.replace("/*AGENTE_CLIENTE*/", sql::AgentesDoCliente);
            NamedValues valores;
            // The client is bound only when the finished text asks for it, which can depend on the
            // setting tested above. Testing the text rather than the setting keeps the two in
            // step.
            if (texto.contains(":CODIGO_CLIENTE"))
                valores.push_back({"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"].Value()});
            return Pesquisar({.Sql = texto, .Values = valores, .ResultField = 2});
        },
        sql::NomeAgente);
    Agente.OnExit = [this] {
        ExigeEntidadeAtiva(
            "TALVO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", Agente,
            "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    };
    Empenho.Liga(
        [this] {
            NamedValues empresa;
            // Under the unified chart the search takes the title's company and its section is
            // switched on; otherwise the list stays empty and the section stays off.
            if (plano_contas_unificado == 1)
                empresa.push_back({"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()});
            return PesquisaComTrecho(sql::PesquisaEmpenhos, "UNIFICADO", empresa);
        },
        sql::DescricaoEmpenho);
    Empenho.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::EmpenhoSaiu};
    ObjetoCusto.Liga(
        [this] {
            // Under the unified chart an account with several cost objects offers only its own.
            NamedValues conta;
            if (plano_contas_unificado == 1) {
                // Besides opening Q_ContaContabil, this call can put the title into editing and
                // fill, clear or lock the cost object, so opening the look-up has those effects
                // too.
                verifica_conta_contabil();
                // With 3 cost objects the account is bound and the section DA_CONTA is on; with 0
                // or 1 nothing is bound and the search is not narrowed by account.
                if (!Q_ContaContabil.IsEmpty() && Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger() > 1)
                    conta.push_back({"CONTA_CONTABIL", Q_ContaContabil["CODIGO_CONTA_CONTABIL"].Value()});
            }
            return PesquisaComTrecho(sql::PesquisaObjetosCusto, "DA_CONTA", conta);
        },
        sql::DescricaoObjetoCusto);
    ObjetoCusto.OnExit = [this] {
        const Variant codigo = ObjetoCusto.Codigo();
        // Only the value 1 counts as active. An empty code is skipped, because the cost object may
        // be left blank as far as this check goes.
        if (!codigo.IsNull() &&
            BuscaCampo("TALVO_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", codigo).AsInteger() != 1)
            Refuse("Objeto de Custo Desativado!!", ObjetoCusto.Edit);
    };
    EspecieCobranca.Liga({.Sql = sql::PesquisaEspeciesCobranca, .ResultField = 1}, sql::DescricaoEspecieCobranca);
    // The boleto buttons follow the charge species.
    EspecieCobranca.OnExit = [this] {
        // The species is applied first, since it can change the bank and the account, and the page
        // is then refreshed from the changed record.
        EspecieCobrancaSaiu();
        PageControl1Change();
    };
    Banco.Liga(palavra(sql::PesquisaBancos), sql::NomeBanco);
    // Remembers the bank as it was on entry, so that BancoSaiu can tell a real change from focus
    // merely passing through. EspecieCobrancaSaiu calls this handler by hand for the same purpose.
    Banco.Edit.OnEnter = [this] { OldCodBanco = MainTable["CODIGO_BANCO"].AsFloat(); };
    Banco.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::BancoSaiu};
    Moeda.Liga({.Sql = sql::PesquisaIndices, .ResultField = 2}, sql::DescricaoIndice);
    Moeda.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::MoedaSaiu};

    E_Conta.OnChange = [this] {
        // Only a change made in the control while the record is in editing asks for a search;
        // ContaSaiu does nothing until this flag is set.
        if (E_Conta.Modified() && MainTable->Editing())
            PesquisarConta = true;
    };
    E_Conta.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::ContaSaiu};
    // The search yields the account's id, not its number. The id and the name go straight into the
    // record, and the number is returned as the value of the field the look-up serves. An empty
    // result means that nothing was picked or that the account could not be read.
    LigaPesquisa(E_Conta, b_conta, [this] {
        const Variant conta =
            Pesquisar({.Sql = HabilitaTrechoSQL(sql::PesquisaContas, {"EMPRESA_LOCAL"}, nUtilizaEmpresaLocal == 1),
                       .Values = ValoresConta(),
                       .ResultField = 5});
        if (!conta.IsNull()) {
            MainTable["SEQUENCIAL_CONTA_CORRENTE"] = conta;
            if (auto lida = CriaQuery(sql::ContaPorId, {{"CONTA", conta}}); !lida.IsEmpty()) {
                MainTable["NOME_CONTA_CORRENTE"] = lida["NOME"].Value();
                // The account is already identified by its id, so ContaSaiu need not search for it
                // again by number, which could match several accounts.
                PesquisarConta = false;
                return lida["NUMERO_CONTA"].Value();
            }
        }
        return Variant();
    });
    E_Valor.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::ValorSaiu};
    // The discount date opens for typing on entry; DescontoSaiu locks it again when the discount
    // is left at zero.
    E_Desconto.OnEnter = [this] { E_DataDesconto.SetReadOnly(false); };
    E_Desconto.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::DescontoSaiu};
    E_ValorFechamentoCambio.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::DescontoSaiu};
    E_VencimentoOriginal.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::VencimentoOriginalSaiu};
}

// Values for the account searches, shared by the look-up button and ContaSaiu. The local company
// is added under the same condition by which both callers switch on the section EMPRESA_LOCAL, so
// a change to that condition has to be made in all three places.
NamedValues TF_Titulo_Receber_Novo_Detalhe::ValoresConta() const
{
    NamedValues valores{{"CODIGO_BANCO", MainTable["CODIGO_BANCO"].Value()}};
    if (nUtilizaEmpresaLocal == 1)
        valores.push_back({"EMPRESA_LOCAL", MainTable["CODIGO_EMPRESA_LOCAL"].Value()});
    return valores;
}

void TF_Titulo_Receber_Novo_Detalhe::LocalSaiu()
{
    // The name goes into the title held by the main form, so there is nothing to fill while that
    // form does not exist.
    if (!F_Titulo_Receber_Novo)
        return;
    TQuery& titulo = F_Titulo_Receber_Novo->Q_Titulo_Receber;
    // The company name is written only while the title is being edited, so that moving through the
    // field does not change a record opened for reading.
    if (titulo.Editing())
        titulo["RAZAO_SOCIAL_EMPRESA_ORIGEM"] =
            BuscaCampo("TALVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", titulo["CODIGO_EMPRESA_LOCAL"].Value());
}

// Checks the client, shows its tax number and, when no cedente has been given, makes the client
// its own cedente.
void TF_Titulo_Receber_Novo_Detalhe::ClienteSaiu()
{
    if (Cliente.Codigo().IsNull())
        return;
    ExigeEntidadeAtiva("TALVO_FIN.CLIENTE", "CODIGO_CLIENTE", Cliente,
                       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    L_CGC.SetCaption(
        FormataCpfCnpj(BuscaCampo("TALVO_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE", Cliente.Codigo()).AsString()));
    // A cedente code of zero counts as not filled in. With client 120 and cedente 0 the title gets
    // cedente 120 and the client's name; with cedente 45 both fields stay as they are.
    if (MainTable["CODIGO_CEDENTE"].AsFloat() == 0) {
        MainTable["CODIGO_CEDENTE"] = MainTable["CODIGO_CLIENTE"].Value();
        MainTable["RAZAO_SOCIAL_CEDENTE"] = MainTable["RAZAO_SOCIAL_CLIENTE"].Value();
        // Assigning the field does not move the focus, so the exit handler is called by hand to
        // put the copied code through the cedente's own check.
        Cedente.OnExit();
    }
}

// Refuses an item that cannot take entries. Under the unified chart the code is an accounting
// account and must also be at the last level, and the messages are worded to match.
void TF_Titulo_Receber_Novo_Detalhe::EmpenhoSaiu()
{
    const Variant codigo = Empenho.Codigo();
    if (codigo.IsNull())
        return;
    const bool unificado = plano_contas_unificado != 0;
    if (unificado) {
        // This opens Q_ContaContabil for the code and company now in the title, so it has to come
        // before the test on its columns. It also settles the cost object for the new account.
        verifica_conta_contabil();
        if (!Q_ContaContabil.IsEmpty() && Q_ContaContabil["POSSUI_FILHOS"].AsInteger() != 0)
            Refuse("Não pode haver lançamentos para conta " + codigo.AsString() + " porque ela não é do Ultimo Nível",
                   Empenho.Edit);
    }
    // A code that this query does not find is not refused here; the method simply ends.
    auto empenho = CriaQuery(sql::Q_Empenho, {{"CODIGO_EMPENHO", codigo}});
    if (empenho.IsEmpty())
        return;
    // An item is active only when it says so; it is kept from finance only when it says so.
    if (empenho["ATIVO"].AsInteger() != 1)
        Refuse(unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!", Empenho.Edit);
    // An empty type passes and only an explicit 0 is refused, whereas ATIVO above must be exactly
    // 1.
    if (!empenho["TIPO_EMPENHO_FINANCEIRO"].IsNull() && empenho["TIPO_EMPENHO_FINANCEIRO"].AsInteger() == 0)
        Refuse(unificado ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!",
               Empenho.Edit);
}

// Opens the accounting account of the title's item and company and lets it decide the cost object:
// filled in and locked, left to the user, or cleared and locked. Callers read Q_ContaContabil
// afterwards, so it must stay open on that row. The main form has to exist, as it is used without
// a check.
void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil()
{
    TQuery& titulo = F_Titulo_Receber_Novo->Q_Titulo_Receber;
    Q_ContaContabil.Reopen(
        {{"CODIGO_EMPENHO", titulo["CODIGO_EMPENHO"].Value()}, {"EMPRESA", titulo["CODIGO_EMPRESA"].Value()}});
    // The branches below write to the title, so it is put into editing first, even when the caller
    // only wanted to open a look-up.
    if (!titulo.Editing())
        titulo.Edit();
    // The flag, the edit and the button change together, so that the cost object cannot be locked
    // for typing yet open to the look-up.
    const auto libera = [this](bool liberado) {
        objetoCustoLivreNaConta = liberado;
        ObjetoCusto.Edit.SetReadOnly(!liberado);
        ObjetoCusto.Button.SetEnabled(liberado);
    };
    // An unknown account has neither cost centre nor cost objects.
    const bool achou = !Q_ContaContabil.IsEmpty();
    const qint64 centro = achou ? Q_ContaContabil["POSSUI_CENTRO_CUSTO"].AsInteger() : 0;
    // One cost centre with one cost object leaves no choice, so the object is filled in and
    // locked.
    if (centro == 1 && Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger() == 1) {
        titulo["CODIGO_OBJETO_CUSTO"] = Q_ContaContabil["CODIGO_OBJETO_CUSTO"].Value();
        titulo["DESCRICAO_OBJETO_CUSTO"] = Q_ContaContabil["DESCRICAO_OBJETO_CUSTO"].Value();
        libera(false);
    } else if (centro != 0) {
        // The user chooses, for example with one cost centre and 3 objects, or with a cost centre
        // value of 2. The object already in the title is kept.
        libera(true);
    } else {
        // Without a cost centre no object may remain, even if the account reports one, so a code
        // left from a previous account is removed.
        titulo["CODIGO_OBJETO_CUSTO"] = Null;
        titulo["DESCRICAO_OBJETO_CUSTO"] = Null;
        libera(false);
    }
}

// Applies the chosen charge species to the title: it clears the account, may impose a bank and its
// default account, and stores the late interest and the fine that ValorSaiu turns into amounts.
void TF_Titulo_Receber_Novo_Detalhe::EspecieCobrancaSaiu()
{
    if (EspecieCobranca.Codigo().IsNull())
        EspecieCobranca.Descricao.SetCaption("< Todos >");
    // Only for origin D does the species govern these fields. For any other origin they are opened
    // and neither the bank nor the account is touched.
    if (R_Origem.Value() != "D") {
        Banco.SetEnabled(true);
        E_Mora.SetEnabled(true);
        E_Multa.SetEnabled(true);
        return;
    }
    // A species chosen by its look-up has been applied when it was picked; the focus that leaves it afterwards must
    // not take away the account that its bank brought.
    if (especieAplicada && *especieAplicada == EspecieCobranca.Codigo())
        return;
    // Remembered before anything is changed, and an empty species is remembered too, so leaving
    // the empty field twice clears the account only once.
    especieAplicada = EspecieCobranca.Codigo();
    auto especie = CriaQuery(sql::Q_EspecieCobranca, {{"ID_ESPECIE_COBRANCA", EspecieCobranca.Codigo()}});
    // The account goes before the bank is applied. BancoSaiu may fill these three fields with the
    // bank's default account, and clearing them later would erase it.
    MainTable["SEQUENCIAL_CONTA_CORRENTE"] = Null;
    MainTable["NUMERO_CONTA"] = Null;
    MainTable["NOME_CONTA_CORRENTE"] = Null;
    // Without a species of type CO the bank stays open to the user. Zero in mora and multa tells
    // ValorSaiu to calculate nothing and leave both fields enabled.
    if (especie.IsEmpty() || especie["TIPO"].AsString() != "CO") {
        Banco.SetEnabled(true);
        mora = multa = 0;
        E_Mora.SetEnabled(true);
        E_Multa.SetEnabled(true);
        return;
    }
    // Left as if it had been typed, against the bank remembered before: a bank that changes brings its default
    // account. Only then is the new bank remembered.
    MainTable["CODIGO_BANCO"] = especie["CODIGO_BANCO"].Value();
    Banco.OnExit();
    // With remembered bank 10 and a species of bank 20, the exit handler compares 20 with 10 and
    // looks for the default account; this call then remembers 20. In the opposite order it would
    // compare 20 with 20 and look for nothing.
    Banco.Edit.OnEnter();
    Banco.SetEnabled(false);
    // Only stored here; ValorSaiu writes MORA_DIARIA and MULTA from them when the value field is
    // left.
    mora = especie["PERCENTUAL_MORA_DIARIA"].AsFloat();
    multa = especie["MULTA"].AsFloat();
}

// Brings the default account of a bank that has just changed, when the configuration asks for it.
void TF_Titulo_Receber_Novo_Detalhe::BancoSaiu()
{
    NewCodBanco = MainTable["CODIGO_BANCO"].AsFloat();
    if (!MainTable->Editing() || MainTable["CODIGO_BANCO"].IsNull())
        return;
    // An unchanged bank keeps the account already chosen, which may differ from the default one.
    if (LeConfiguracao("CONTA_CORRENTE_TITULO_RECEBER").AsInteger() == 1 && NewCodBanco != OldCodBanco) {
        // The bank's default account, when it is one of the title's company or of a company it is a branch of.
        NamedValues valores{{"CODIGO_BANCO", MainTable["CODIGO_BANCO"].Value()}};
        // The company is bound under the same condition that switches on the section EMPRESA in
        // the query below.
        if (nUtilizaEmpresaLocal == 1)
            valores.push_back({"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()});
        if (auto conta =
                CriaQuery(HabilitaTrechoSQL(sql::ContaPadraoDoBanco, {"EMPRESA"}, nUtilizaEmpresaLocal == 1), valores);
            !conta.IsEmpty() && !conta["NUMERO_CONTA"].IsNull()) {
            // The id, number and name are replaced together. When the bank has no default account,
            // the previous one stays in the record and ValidaContaCorrente compares it with the
            // new bank.
            MainTable["SEQUENCIAL_CONTA_CORRENTE"] = conta["SEQUENCIAL_CONTA_CORRENTE"].Value();
            MainTable["NUMERO_CONTA"] = conta["NUMERO_CONTA"].Value();
            MainTable["NOME_CONTA_CORRENTE"] = conta["NOME"].Value();
        }
    }
}

// Turns a typed account number into the id and name of an account. It works only after E_Conta has
// asked for it through PesquisarConta.
void TF_Titulo_Receber_Novo_Detalhe::ContaSaiu()
{
    if (!PesquisarConta)
        return;
    // Cleared before the search, so that the message and the look-up below, which can take the
    // focus away, do not start the same search again.
    PesquisarConta = false;
    try {
        if (MainTable["NUMERO_CONTA"].IsNull()) {
            MainTable["SEQUENCIAL_CONTA_CORRENTE"] = Null;
            MainTable["NOME_CONTA_CORRENTE"] = Null;
            return;
        }
        const QString texto = HabilitaTrechoSQL(sql::ContasDoNumero, {"EMPRESA_LOCAL"}, nUtilizaEmpresaLocal == 1);
        NamedValues valores = ValoresConta();
        valores.push_back({"NUMERO_CONTA", MainTable["NUMERO_CONTA"].Value()});
        auto contas = CriaQuery(texto, valores);
        // No match leaves the typed number but empties the id and the name; one match fills both.
        // From two matches on, the number alone cannot decide and the user has to pick.
        if (contas.RecordCount() < 2) {
            MainTable["SEQUENCIAL_CONTA_CORRENTE"] =
                contas.IsEmpty() ? Null : contas["SEQUENCIAL_CONTA_CORRENTE"].Value();
            MainTable["NOME_CONTA_CORRENTE"] = contas.IsEmpty() ? Null : contas["NOME"].Value();
            return;
        }
        MessageDlg("Existem várias contas correntes com o número informado..\n Informe a conta corrente desejada na "
                   "pesquisa a seguir!",
                   Msg::Warning);
        // Runs the look-up wired in LigaCampos, which writes the id and name of the chosen account
        // into the record.
        b_conta.Click();
        if (MainTable["SEQUENCIAL_CONTA_CORRENTE"].IsNull()) {
            MainTable["NUMERO_CONTA"] = Null;
            MainTable["NOME_CONTA_CORRENTE"] = Null;
        }
    } catch (...) {
        // An error midway could leave a number beside another account's id, so all three fields
        // are emptied before the error is passed on.
        MainTable["SEQUENCIAL_CONTA_CORRENTE"] = Null;
        MainTable["NUMERO_CONTA"] = Null;
        MainTable["NOME_CONTA_CORRENTE"] = Null;
        throw;
    }
}

// Recalculates what depends on the title's value: the converted amounts of a new title, the
// currency panels, and the late interest and fine brought by the charge species.
void TF_Titulo_Receber_Novo_Detalhe::ValorSaiu()
{
    const double valor = MainTable["VALOR"].AsFloat();
    // A new title shows its converted and updated values before the database has derived them.
    if (MainTable->State() == DataSetState::Insert) {
        const double taxa = SelectValue(sql::TaxaDoIndice, {{"INDICE", MainTable["CODIGO_INDICE"].Value()},
                                                            {"DATA", DataHoraServidor().DateOnly()}})
                                .AsFloat();
        // With value 100, rate 5 and index 2, the open, converted and updated values become 500
        // and VALOR_TOTAL_CONVERTIDO stays at 100. With index 1 the open value and
        // VALOR_TOTAL_CONVERTIDO are not written here.
        if (MainTable["CODIGO_INDICE"].AsInteger() != 1) {
            MainTable["VALOR_ABERTO"] = valor * taxa;
            MainTable["VALOR_TOTAL_CONVERTIDO"] = valor;
        }
        MainTable["VALOR_CONVERTIDO"] = valor * taxa;
        MainTable["VALOR_ATUALIZADO"] = valor * taxa;
        // The two rates are those that the summary shows for a saved title: today's (or yesterday's when today
        // has none) and that of the emission date, or the one fixed at invoicing.
        auto cotacoes =
            CriaQuery(sql::CotacoesDoTitulo, {{"INDICE", MainTable["CODIGO_INDICE"].Value()},
                                              {"HOJE", DataHoraServidor().DateOnly()},
                                              {"EMISSAO", MainTable["DATA_EMISSAO"].Value()},
                                              {"ORIGEM", MainTable["ORIGEM"].Value()},
                                              {"CAMBIO_FATURAMENTO", MainTable["VALOR_CAMBIO_FATURAMENTO"].Value()}});
        MainTable["VALOR_CAMBIO"] = cotacoes["VALOR_CAMBIO"].Value();
        MainTable["COTACAO_HOJE"] = cotacoes["COTACAO_HOJE"].Value();
        AbreResumo();
    }
    pnlCotacaoDia.SetVisible(MoedaEstrangeira());
    // Comes after AbreResumo, which takes the currency sign from the record's own CIFRA; for a
    // foreign currency this replaces it with the sign of the index now chosen.
    MostraMoeda();
    if (!MainTable->Editing() || R_Origem.Value() != "D")
        return;
    // The two settings apply the percentage in opposite cases.
    if (mora != 0) {
        // With value 200 and mora 0.5, METODO_C writes 0.5 as it stands and the other setting
        // writes 1, which is 0.5% of 200. The field is then closed, as leaving the value field
        // again would overwrite what was typed there.
        MainTable["MORA_DIARIA"] = MetodoC("CALCULO_MORA") ? mora : valor * mora / 100;
        E_Mora.SetEnabled(false);
    } else
        E_Mora.SetEnabled(true);
    if (multa != 0) {
        // With value 200 and multa 2, METODO_C writes 4, which is 2% of 200, and the other setting
        // writes 2.
        MainTable["MULTA"] = MetodoC("CALCULO_MULTA") ? valor * multa / 100 : multa;
        E_Multa.SetEnabled(false);
    } else
        E_Multa.SetEnabled(true);
}

// Checks the discount against the value and keeps the discount date in step with it. An empty
// discount becomes 0 first, so the check and the date rules work on a number.
void TF_Titulo_Receber_Novo_Detalhe::DescontoSaiu()
{
    if (MainTable->Editing() && MainTable["DESCONTO"].IsNull())
        MainTable["DESCONTO"] = 0;
    if (MainTable->Editing())
        VerificaDescontoTitulo(MainTable["VALOR"].AsFloat(), MainTable["DESCONTO"].AsFloat(), true, &E_Desconto);
    const bool semDesconto = MainTable["DESCONTO"].AsFloat() == 0;
    // A date without a discount means nothing, so it is removed. When the discount field is
    // disabled the date is kept and only locked below.
    if (E_Desconto.Enabled() && semDesconto && MainTable->Editing())
        MainTable["DATA_DESCONTO"] = Null;
    if (!E_Desconto.Enabled() || semDesconto)
        E_DataDesconto.SetReadOnly(true);
}

// On a new title, or when gerou_parcela is 1, the due date follows the original due date and is
// closed to typing. Other titles keep their own due date.
void TF_Titulo_Receber_Novo_Detalhe::VencimentoOriginalSaiu()
{
    if (MainTable->State() != DataSetState::Insert && gerou_parcela != 1)
        return;
    MainTable["DATA_VENCIMENTO"] = MainTable["DATA_VENCIMENTO_ORIGINAL"].Value();
    E_Vencimento.SetEnabled(false);
    // The focus is sent on to the currency, past the due date that has just been disabled.
    Moeda.Edit.SetFocus();
}

// Fills only the account's name from its id. When the account is not found it returns false and
// leaves the record as it was.
bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(const Variant& conta)
{
    auto lida = CriaQuery(sql::ContaPorId, {{"CONTA", conta}});
    if (lida.IsEmpty())
        return false;
    MainTable["NOME_CONTA_CORRENTE"] = lida["NOME"].Value();
    return true;
}

// Checks that the account belongs to the bank and, where used, to the local company, then
// redirects the title when the account works through a correspondent bank. It compares with the
// bank and account remembered from the last check, so an unchanged pair is not checked or
// redirected again.
void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente()
{
    TQuery& titulo = F_Titulo_Receber_Novo->Q_Titulo_Receber;
    new_banco = titulo["CODIGO_BANCO"].AsFloat();
    new_conta = titulo["SEQUENCIAL_CONTA_CORRENTE"].AsFloat();
    // Drops the id and the name but leaves the typed number in sight, and sets the flag so that
    // leaving the account field searches again. The code after its calls reads the account as
    // valid, so it depends on Refuse not returning.
    const auto limpa = [&](const QString& recusa) {
        PesquisarConta = true;
        titulo["SEQUENCIAL_CONTA_CORRENTE"] = Null;
        titulo["NOME_CONTA_CORRENTE"] = Null;
        Refuse(recusa, E_Conta, Msg::Error);
    };
    // A title that already has a settlement date keeps its bank and account without any check.
    if (titulo["DATA_BAIXA"].IsNull()) {
        if (!titulo["NUMERO_CONTA"].IsNull() && (new_banco != old_banco || new_conta != old_conta)) {
            auto conta = CriaQuery(sql::Q_ValidaConta, {{"CONTA", titulo["SEQUENCIAL_CONTA_CORRENTE"].Value()},
                                                        {"CODIGO_BANCO", titulo["CODIGO_BANCO"].Value()}});
            if (conta.IsEmpty())
                limpa("Conta corrente inválida ou não pertence ao banco informado!");
            if (nUtilizaEmpresaLocal == 1 && conta["CODIGO_EMPRESA"].Value() != titulo["CODIGO_EMPRESA_LOCAL"].Value())
                limpa("A Conta Corrente informada pertence a outra empresa. Por favor verifique!");
            titulo["NOME_CONTA_CORRENTE"] = conta["NOME"].Value();
            // Both the mark and a correspondent account are required; with either one missing, the
            // title keeps the chosen account and loses any earlier correspondent.
            if (conta["BANCO_CORRESPONDENTE"].AsInteger() != 1 || conta["SEQ_CONTA_CORRESPONDENTE"].AsFloat() == 0) {
                titulo["SEQ_CONTA_CORRESPONDENTE"] = Null;
                titulo["BANCO_CORRESPONDENTE"] = Null;
            } else {
                // The title goes to the correspondent, and keeps the account that was chosen.
                titulo["SEQ_CONTA_CORRESPONDENTE"] = titulo["SEQUENCIAL_CONTA_CORRENTE"].Value();
                // The chosen bank and account must be copied before the lines below overwrite
                // them. With bank 10 and account 5 whose correspondent is bank 20 and account 8,
                // the title ends with 20 and 8, and the correspondent columns hold 10 and 5.
                titulo["BANCO_CORRESPONDENTE"] = titulo["CODIGO_BANCO"].Value();
                titulo["NUMERO_CONTA_CORRES"] = titulo["NUMERO_CONTA"].Value();
                titulo["NOME_CONTA_CORRES"] = conta["NOME"].Value();
                titulo["NOME_BANCO_CORRESPONDENTE"] = titulo["NOME_BANCO"].Value();
                titulo["SEQUENCIAL_CONTA_CORRENTE"] = conta["SEQ_CONTA_CORRESPONDENTE"].Value();
                titulo["CODIGO_BANCO"] = conta["BANCO_DA_CORRESPONDENTE"].Value();
                titulo["NUMERO_CONTA"] = conta["NUMERO_CONTA_CORRESPONDENTE"].Value();
                titulo["NOME_CONTA_CORRENTE"] = conta["NOME_CONTA_CORRESPONDENTE"].Value();
                // The name is looked up after CODIGO_BANCO has been replaced, so it belongs to the
                // new bank.
                titulo["NOME_BANCO"] =
                    BuscaCampo("TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO", titulo["CODIGO_BANCO"].Value());
            }
        } else if (titulo["NUMERO_CONTA"].IsNull() && new_conta != old_conta &&
                   !titulo["BANCO_CORRESPONDENTE"].IsNull() &&
                   SelectValue(sql::ContaAtiva, {{"CONTA", titulo["SEQUENCIAL_CONTA_CORRENTE"].Value()}}).AsString() ==
                       "S") {
            // Reached when the number was emptied but the record still points to a different,
            // active account on a title with a correspondent bank.
            PesquisarConta = true;
            titulo["SEQUENCIAL_CONTA_CORRENTE"] = Null;
            Refuse("Número da conta inválido! Verifique!", E_Conta);
        }
        // Without a number no part of the account or of its correspondent may remain; the bank
        // itself is kept.
        if (titulo["NUMERO_CONTA"].IsNull())
            for (const char* coluna :
                 {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "BANCO_CORRESPONDENTE",
                  "SEQ_CONTA_CORRESPONDENTE", "NOME_BANCO_CORRESPONDENTE", "NOME_CONTA_CORRES", "NUMERO_CONTA_CORRES"})
                titulo[coluna] = Null;
    }
    // Read again from the title instead of taken from new_banco and new_conta, because the
    // correspondent may have replaced both. Remembering the earlier pair would make the next check
    // treat the redirected title as changed.
    old_banco = titulo["CODIGO_BANCO"].AsFloat();
    old_conta = titulo["SEQUENCIAL_CONTA_CORRENTE"].AsFloat();
}

// A title with no currency yet counts as national, so the foreign panels stay hidden until one is
// chosen.
bool TF_Titulo_Receber_Novo_Detalhe::MoedaEstrangeira() const
{
    const Variant indice = MainTable["CODIGO_INDICE"].Value();
    return !indice.IsNull() && indice.AsInteger() != LeConfiguracao("MOEDA_NACIONAL").AsInteger();
}

void TF_Titulo_Receber_Novo_Detalhe::MostraMoeda()
{
    const bool estrangeira = MoedaEstrangeira();
    pnlResumoEstrangeiro.SetVisible(estrangeira);
    T_CotacaoHoje.SetVisible(estrangeira);
    // The sign is looked up only for a foreign currency, since the panel for foreign amounts is
    // hidden otherwise.
    if (estrangeira)
        L_MoedaTitulo.SetCaption(
            BuscaCampo("TALVO_FIN.INDICE", "CIFRA", "CODIGO_INDICE", MainTable["CODIGO_INDICE"].Value()).AsString());
}

// After a change of currency, fetches the day's quotation for a foreign one, while the record is
// being edited, and refreshes the currency panels in either case.
void TF_Titulo_Receber_Novo_Detalhe::MoedaSaiu()
{
    if (MainTable->Editing()) {
        const bool estrangeira = MoedaEstrangeira();
        if (estrangeira)
            MainTable["COTACAO_DIA"] = SelectValue(sql::CotacaoDia, {{"INDICE", MainTable["CODIGO_INDICE"].Value()}});
        pnlCotacaoDia.SetVisible(estrangeira);
    }
    MostraMoeda();
    // The other amounts take over the display format of VALOR, so that all of them show the same
    // number of decimals.
    const QString formato = MainTable["VALOR"].DisplayFormat;
    for (const char* campo :
         {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        MainTable[campo].DisplayFormat = formato;
}
