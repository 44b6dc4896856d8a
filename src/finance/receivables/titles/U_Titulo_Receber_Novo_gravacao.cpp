// The save rules of a title: its query's events, which run whichever screen posts the row.
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_gravacao.sql.h"
#include "platform/core/Format.h"

using sql = U_Titulo_Receber_Novo_gravacao_sql;

// Scales by ten to `casas`, rounds to the nearest whole number and scales back: with 2 places
// 10.126 becomes 1012.6, then 1013, then 10.13. Under the default rounding mode an exact half goes
// to the even neighbour, so 0.125 gives 0.12. The advance check in the before-post event compares
// its sums through this.
double ArredondaValor(int casas, double valor)
{
    const double escala = std::pow(10.0, casas);
    return std::nearbyint(valor * escala) / escala;
}

// Shown when a title's CODIGO_EMPENHO has no usable account in its company's ledger.
// PlanoContasUnificado_test.cpp compares the whole text, so a change of wording has to be made
// there too.
const QString ContaContabilInvalida =
    "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
    "configurá-la no cadastro de Plano de Contas! ";

namespace {

/// The unified chart's checks of a title being posted: its cost object must be one of its ledger account's, and its
/// budget code an account of its company's ledger that takes bookings. `obrigatorio`: a new title must have a cost
/// object.
void ValidaContaContabil(TQuery& titulo, TF_Titulo_Receber_Novo_Detalhe* editor, bool obrigatorio)
{
    // The cost object is checked only while the editor exists, since the account row is read from
    // the editor's query. The account check runs first because it can itself change the title's
    // cost object, which is read below.
    if (editor) {
        editor->verifica_conta_contabil();
        const TQuery& conta = editor->Q_ContaContabil;
        const bool achou = !conta.IsEmpty();
        if (achou && conta["POSSUI_OBJETO_CUSTO"].AsInteger() >= 1) {
            if (obrigatorio && titulo["CODIGO_OBJETO_CUSTO"].IsNull())
                Refuse("Objeto de Custo Obrigatório", Msg::Information);
            // An existing title with no cost object passes the test above but is refused here,
            // because a null object is not among the account's. Only a new title gets the
            // "Obrigatório" message.
            if (!Existe(sql::ObjetoCustoDaConta, {{"OBJETO_CUSTO", titulo["CODIGO_OBJETO_CUSTO"].Value()},
                                                  {"CONTA_CONTABIL", conta["CODIGO_CONTA_CONTABIL"].Value()}}))
                Refuse("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
                       Msg::Error);
        }
        // An account without a cost centre has had the title's cost object cleared by the account check.
    }
    // Runs with or without the editor. The company goes into the lookup with the code, so the same
    // account can be accepted for one company and refused for another. A title without a code is
    // not looked up.
    if (!titulo["CODIGO_EMPENHO"].IsNull() &&
        !Existe(sql::ContaContabilDoTitulo,
                {{"CODIGO_EMPENHO", titulo["CODIGO_EMPENHO"].Value()}, {"EMPRESA", titulo["CODIGO_EMPRESA"].Value()}}))
        Refuse(ContaContabilInvalida, Msg::Error);
}

} // namespace

// Read again at each call. A result of zero or less turns the choice of issue date off, as
// habilitarDataEmissao tests for more than zero.
qint64 DiasEmissaoTituloAvulso()
{
    return SelectValue(sql::DiasEmissaoTituloAvulso).AsInteger();
}

// The issue date is open only on a row being inserted whose origin starts with "D". The setting is
// queried last, so edits and other origins cost no query here.
bool TF_Titulo_Receber_Novo::habilitarDataEmissao(const TDataSet& titulo) const
{
    return titulo.State() == DataSetState::Insert && titulo["ORIGEM"].AsString().startsWith("D") &&
           DiasEmissaoTituloAvulso() > 0;
}

// Returns true without looking at the date when the title's issue date is not open to choice.
// Otherwise a date outside the window is reported here and false is returned, leaving it to the
// caller to stop the save.
bool TF_Titulo_Receber_Novo::ValidaDataEmissao(const TDataSet& titulo)
{
    if (!habilitarDataEmissao(titulo))
        return true;
    const qint64 dias = DiasEmissaoTituloAvulso();
    const TDateTime hoje = Today();
    // The time of day is dropped so that an hour kept with the date cannot decide the comparison.
    const TDateTime emissao = titulo["DATA_EMISSAO"].AsDateTime().DateOnly();
    // Both ends are allowed: with `dias` 5 and today the 20th, the 15th to the 20th pass, while
    // the 14th and the 21st are refused. An accepted date also locks the editor's field.
    if (emissao >= hoje - dias && emissao <= hoje) {
        if (F_Titulo_Receber_Novo_Detalhe)
            F_Titulo_Receber_Novo_Detalhe->E_DataEmissao.SetReadOnly(true);
        return true;
    }
    MessageDlg("Data de Emissão não permitida!\n Informe uma data entre " + DateToStr(hoje - dias) + " e " +
                   DateToStr(hoje),
               Msg::Warning, Answers::Ok, "Atenção");
    return false;
}

// Gives a new row its key and starting values before the user types. Both key columns receive the
// same sequence number, so the key is known before the row is posted.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert()
{
    TQuery& q = Q_Titulo_Receber;
    const qint64 chave = ProximoSequencial("TALVO_FIN.SQ_TITULO_RECEBER");
    q["CHAVE"] = chave;
    q["SEQUENCIAL_TITULO_RECEBER"] = chave;
    // The company chosen in the list's filter wins; with none chosen the current company is used.
    // The index query below depends on this value.
    const Variant empresa =
        DBLookupComboBox1.KeyValue().AsInteger() != 0 ? DBLookupComboBox1.KeyValue() : Variant(EmpresaAtual());
    q["CODIGO_EMPRESA"] = empresa;
    q["CODIGO_EMPRESA_LOCAL"] = empresa;
    if (F_Titulo_Receber_Novo_Detalhe && !NotasDoNavegador)
        F_Titulo_Receber_Novo_Detalhe->LocalSaiu();
    // Origin "D" is what makes the issue date eligible for choice, and the before-post event
    // derives MANUAL from the origin again, so a changed origin corrects the 1 set here.
    q["ORIGEM"] = "D";
    q["MANUAL"] = 1;
    q["SITUACAO_APROVACAO"] = "P";
    q["DESCRICAO_SITUACAO_APROVACAO"] = "Pendente";
    q["CODIGO_INDICE"] = SelectValue(sql::IndiceEmpresa, {{"EMPRESA", empresa}});
    q["DATA_EMISSAO"] = Today().DateOnly();
    if (auto especie = CriaQuery(sql::MaiorEspecie); !especie.IsEmpty()) {
        q["CODIGO_ESPECIE"] = especie["CODIGO_ESPECIE"].Value();
        q["DESCRICAO_ESPECIE_TITULO"] = especie["DESCRICAO"].Value();
    }
    q["VALOR_FECHAMENTO_CAMBIO"] = 0;
    if (const Variant cifra = SelectValue(sql::CifraNacional); !cifra.IsNull())
        q["CIFRA_MOEDA_NACIONAL"] = cifra;
    q["NUMERO_TITULO_BANCO"] = ".";
}

// Narrows the origins a title being edited can be given. Items are only ever disabled here, never
// enabled again, and without an editor there is nothing to do.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit()
{
    TF_Titulo_Receber_Novo_Detalhe* editor = F_Titulo_Receber_Novo_Detalhe.Get();
    if (!editor)
        return;
    TRadioGroup& origem = editor->R_Origem;
    if (editor->Visible() && Q_Titulo_Receber["ORIGEM"].AsString() == "F") {
        origem.SetItemEnabled(0, false);
        origem.SetItemEnabled(1, false);
    }
    for (const QString& codigo : {"F", "T", "A", "O"})
        origem.SetItemEnabled(editor->IndiceOrigem(codigo), false);
}

// Fills the derived columns and applies the refusals in turn; a refusal ends the save, so the
// order decides which message the user sees when several rules are broken.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost()
{
    TQuery& q = Q_Titulo_Receber;
    // The after-post event posts the row a second time with atualizandoLinha set. That post
    // changes only the due date and must not go through these rules again.
    if (vSelecao || atualizandoLinha)
        return;
    // A due date typed alone is also the original one: the boleto, the interest and the bank's file read that.
    if (q["DATA_VENCIMENTO_ORIGINAL"].IsNull() && !q["DATA_VENCIMENTO"].IsNull())
        q["DATA_VENCIMENTO_ORIGINAL"] = q["DATA_VENCIMENTO"].Value();
    TF_Titulo_Receber_Novo_Detalhe* editor = F_Titulo_Receber_Novo_Detalhe.Get();
    const bool inserindo = q.State() == DataSetState::Insert;
    if (inserindo)
        q["MANUAL"] = q["ORIGEM"].AsString() == "D" ? 1 : 0;
    q["SEQUENCIAL_ESPECIE_TITULO"] = BuscaCampo("TALVO_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                                "CODIGO_ESPECIE", q["CODIGO_ESPECIE"].Value());
    // Reopened for the title's own company, which may have been changed since the row was shown;
    // the cost object requirement below is read from it.
    if (editor)
        editor->Q_Parametro.Reopen({{"EMPRESA", q["CODIGO_EMPRESA"].Value()}});
    // No invoice detail screen is open here to add its titles.
    if (inserindo && q["ORIGEM"].AsString() == "F")
        Refuse("Não é possível incluir títulos com a Origem Faturamento!", Msg::Information);

    q["DESCRICAO_TITULO"] =
        q["CODIGO_CLIENTE"].IsNull()
            ? BuscaCampo("TALVO_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", q["CODIGO_EMPENHO"].Value())
            : BuscaCampo("TALVO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", q["CODIGO_CLIENTE"].Value());
    // Comes before the ledger check, so a unified-chart account of the wrong group is refused for
    // its group, not as an invalid account.
    if (!Existe(sql::TipoGrupoEmpenho, {{"CODIGO_EMPENHO", q["CODIGO_EMPENHO"].Value()}}))
        Refuse(LeConfiguracao("PLANO_CONTAS_UNIFICADO").AsInteger() == 1
                   ? "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"
                   : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !",
               Msg::Error);
    // Only a new title with the editor open can be required to have a cost object, so a title
    // without one can still be edited under the budget chart.
    const bool obrigatorio = inserindo && editor && editor->Q_Parametro["OBRIGATORIO_OBJETO_CUSTO"].AsInteger() == 1;
    if (LeConfiguracao("PLANO_CONTAS_UNIFICADO").AsInteger() == 1)
        ValidaContaContabil(q, editor, obrigatorio);
    else if (obrigatorio && q["CODIGO_OBJETO_CUSTO"].IsNull())
        Refuse("Objeto de Custo Obrigatório", Msg::Information);

    // The discount is a percentage of the value: one above the whole value would leave the title negative, so it is
    // refused at saving too, and not only where it is typed.
    VerificaDescontoTitulo(q["VALOR"].AsFloat(), q["DESCONTO"].AsFloat(), true, editor ? &editor->E_Desconto : nullptr);
    // Looked up at each save so that it follows the chosen charge type. The boleto batch reprints
    // only titles where this is "CO".
    q["TIPO_COBRANCA"] =
        BuscaCampo("TALVO_FIN.ESPECIE_COBRANCA", "TIPO", "ID_ESPECIE_COBRANCA", q["ID_ESPECIE_COBRANCA"].Value());
    if (editor) {
        editor->ValidaContaCorrente();
        editor->pnlCorrespondente.SetVisible(!q["SEQ_CONTA_CORRESPONDENTE"].IsNull());
    }

    // Cleared first, so that a title without an advance does not keep the number of the one saved
    // before.
    id_adiantamento_fornecedor = 0;
    if (auto adiantamento = CriaQuery(sql::AdiantamentoDoTitulo, {{"TITULO", q["CHAVE"].Value()}});
        !adiantamento.IsEmpty()) {
        id_adiantamento_fornecedor = adiantamento["ID_ADIANTAMENTO_FORNECEDOR"].AsFloat();
        const double pago = adiantamento["VALOR_PAGO"].AsFloat();
        const double outros = adiantamento["TOTAL_TITULO"].AsFloat();
        const double limite = adiantamento["VALOR_ADIANTAMENTO"].AsFloat();
        const double valor = q["VALOR"].AsFloat();
        // Rounding to cents keeps binary fractions from refusing an exact match. With a limit of
        // 1000.00, 300.00 paid and 500.00 in other titles, a value of 200.00 is accepted and
        // 200.01 is refused.
        if (ArredondaValor(2, valor + pago + outros) > ArredondaValor(2, limite))
            Refuse("Este título pertence a um Adiantamento de Fornecedores do dia " +
                   DateToStr(adiantamento["DATA_CRIACAO"].AsDateTime()) + ".A somatória dos ressarcimentos: " +
                   FormatFloat("####0.00", valor + outros) + " com valor compensado :" + FormatFloat("####0.00", pago) +
                   ", ultrapassa o valor do adiantamento:" + FormatFloat("####0.00", limite) +
                   ". Por Favor, verifique!");
    }

    // Goes from the customer's or representative's code to its entity, as it is the entity that is
    // active or not. Each check below is skipped when the code is zero or the name is null.
    const auto ativa = [](const char* tabela, const char* chave, const Variant& codigo) {
        return EntidadeAtiva(BuscaCampo(tabela, "ID_ENTIDADE", chave, codigo));
    };
    if (q["CODIGO_CLIENTE"].AsFloat() != 0 && !q["RAZAO_SOCIAL_CLIENTE"].IsNull() &&
        !ativa("TALVO_FIN.CLIENTE", "CODIGO_CLIENTE", q["CODIGO_CLIENTE"].Value()))
        Refuse("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);
    if (q["CODIGO_CLIENTE_EMITENTE"].AsFloat() != 0 && !q["EMITENTE"].IsNull() &&
        !ativa("TALVO_FIN.CLIENTE", "CODIGO_CLIENTE", q["CODIGO_CLIENTE_EMITENTE"].Value()))
        Refuse("Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);
    if (q["CODIGO_REPRESENTANTE"].AsFloat() != 0 && !q["RAZAO_SOCIAL_REPRESENTANTE"].IsNull() &&
        !ativa("TALVO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", q["CODIGO_REPRESENTANTE"].Value()))
        Refuse("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);
    // The user has already been told why, so the save is stopped without a second message.
    if (!ValidaDataEmissao(q))
        Abort();
    // Only empty approval columns are filled from the creation ones; an approval already recorded
    // keeps its user and date.
    if (q["ORIGEM"].AsString() != "F") {
        if (q["USUARIO_APROVA"].IsNull() && !q["USUARIO_CRIACAO"].IsNull())
            q["USUARIO_APROVA"] = q["USUARIO_CRIACAO"].Value();
        if (q["DATA_APROVA"].IsNull() && !q["DATA_CRIACAO"].IsNull())
            q["DATA_APROVA"] = q["DATA_CRIACAO"].Value();
    }
}

// Finishes a save: links the invoice, remembers the bank and account saved, and moves the due date
// when the calendar lookup gives another one.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost()
{
    // Runs on every way out, the early returns included, so vSelecao exempts one post and the next
    // goes through the rules again.
    Finally limpa{[this] { vSelecao = false; }};
    if (vSelecao || atualizandoLinha)
        return;
    TQuery& q = Q_Titulo_Receber;
    id_adiantamento_fornecedor = 0;
    // Within the save's own transaction, so that the link stands or falls with the title.
    if (const TDataSet* notas = NotasDoNavegador; notas && notas->Active() && !notas->IsEmpty())
        ExecSQL(sql::LigaNotaDoNavegador, {{"TITULO", q["SEQUENCIAL_TITULO_RECEBER"].Value()},
                                           {"PEDIDO", (*notas)["SEQUENCIAL_PEDIDO"].Value()},
                                           {"NOTA", (*notas)["SEQUENCIAL_NOTA_SAIDA"].Value()}});
    TF_Titulo_Receber_Novo_Detalhe* editor = F_Titulo_Receber_Novo_Detalhe.Get();
    if (editor && LeConfiguracao("UTILIZA_REPLICACAO_DADOS").AsInteger() == 1 && !q["CODIGO_EMPRESA"].IsNull())
        editor->Empresa.SetEnabled(false);
    if (editor) {
        editor->old_banco = q["CODIGO_BANCO"].AsFloat();
        editor->old_conta = q["SEQUENCIAL_CONTA_CORRENTE"].AsFloat();
    }
    if (q["DATA_VENCIMENTO"].IsNull())
        return;
    // Null or an equal date means no second post.
    const Variant prorrogado =
        SelectValue(sql::VencimentoProrrogado, {{"EMPRESA", q["CODIGO_EMPRESA_LOCAL"].Value()},
                                                {"DATA_VENCIMENTO", q["DATA_VENCIMENTO"].Value()}});
    if (!prorrogado.IsNull() && prorrogado.AsDateTime() != q["DATA_VENCIMENTO"].AsDateTime()) {
        // The original due date is untouched: typed as the 14th and moved to the 16th, the title
        // keeps 14 as original and 16 as due date. The flag must be set before Post, or the save
        // rules would run again, and is cleared even if Post fails, or later saves would skip
        // them.
        q.Edit();
        q["DATA_VENCIMENTO"] = prorrogado;
        atualizandoLinha = true;
        Finally fim{[this] { atualizandoLinha = false; }};
        q.Post();
    }
}
