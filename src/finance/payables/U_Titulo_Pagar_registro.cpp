// The record rules of a payable title: the defaults of a new one, the checks before it is saved, what follows the save
// and what stops a deletion. They are the list query's events, so they hold whoever opened the editor.
#include "finance/payables/U_Titulo_Pagar.h"

#include "finance/payables/U_Titulo_Pagar.sql.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

using sql = U_Titulo_Pagar_sql;

namespace {

// Both species queries, the default for a new title and the permission check at save, get the
// user's name in this one form, so they look up the same user.
QString UsuarioMaiusculo()
{
    return Trim(UsuarioBanco()).toUpper();
}

// A rejected title, and an approved or visaed forecast, stay open in the editor; changing what the approvers judged
// takes them back to approval in the save itself, since the database refuses that change on a title that stays
// decided. Every other title keeps the situation that is stored, never the one read when the editor opened.
void VoltaParaAprovacao(TQuery& t)
{
    // A new title needs no reset, because Q_TituloPagarAfterInsert already gave it "N" and
    // "Pendente". With approval switched off in the configuration, the situation is left alone.
    if (t.State() != DataSetState::Edit || LeConfiguracao("APROVACAO_PAGAMENTO").AsInteger() != 1)
        return;
    auto gravado = CriaQuery(sql::TituloGravado, {{"CHAVE", t["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    if (gravado.IsEmpty())
        return;
    const QString situacao = gravado["SITUACAO_APROVACAO"].AsString();
    t["SITUACAO_APROVACAO"] = situacao;
    t["SITUACAO"] = gravado["SITUACAO"].Value();
    // "R" opens a title of whatever origin, while "A" and "V" do so only for origin "P". An
    // approved title of origin "D" therefore gives false here and stays "A" whatever was changed.
    const bool aberto = situacao == "R" || (t["ORIGEM"].AsString() == "P" && IsOneOf(situacao, {"A", "V"}));
    // The comparison is with the value before the edit, so a field typed over and then put back
    // does not count as changed.
    const auto mudou = [&](const char* campo) { return t[campo].Value() != t[campo].OldValue(); };
    // With "R" stored, a VALOR changed from 100 to 120 ends as "N" and "Pendente". A change only
    // to a field outside this list, such as DOCUMENTO, leaves the stored "R" written above.
    if (aberto &&
        std::ranges::any_of(std::initializer_list<const char*>{"VALOR", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL",
                                                               "CODIGO_FORNECEDOR", "CODIGO_FAVORECIDO", "DESCONTO",
                                                               "TIPO_DESCONTO", "DESCONTO_DIARIO",
                                                               "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_INDICE"},
                            mudou)) {
        t["SITUACAO_APROVACAO"] = "N";
        t["SITUACAO"] = "Pendente";
    }
}

} // namespace

void TF_Titulo_Pagar::AtualizaTipoDesconto()
{
    // The editor works on the displayed text and the database on the letter: "%" gives "P", and
    // other text gives "V".
    Q_TituloPagar["TIPO_DESCONTO"] = Q_TituloPagar["DESC_TIPO_DESCONTO"].AsString() != "%" ? "V" : "P";
}

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso() const
{
    // This number sets how far back the issue date of a new title may go; zero or less leaves that
    // date closed to choice.
    return SelectValue(sql::DiasEmissaoTituloAvulso).AsInteger();
}

// The issue date can be chosen only while a title of origin "D" is being inserted. A title made
// from an invoice has origin "M" and does not qualify, nor does one already saved.
bool TF_Titulo_Pagar::habilitarDataEmissao(const TDataSet& titulo) const
{
    return titulo.State() == DataSetState::Insert && titulo["ORIGEM"].AsString().startsWith("D") &&
           DiasEmissaoTituloAvulso() > 0;
}

bool TF_Titulo_Pagar::ValidaDataEmissaoAvulso(TDataSet& titulo)
{
    // A date the user could not choose is accepted without a check.
    if (!habilitarDataEmissao(titulo))
        return true;
    const int dias = DiasEmissaoTituloAvulso();
    const TDateTime hoje = Today();
    const TDateTime emissao = titulo["DATA_EMISSAO"].AsDateTime().DateOnly();
    // Both ends are allowed: with 5 days and today the 20th, the 15th to the 20th pass, and the
    // 14th and the 21st are refused.
    if (emissao >= hoje - dias && emissao <= hoje) {
        // Once accepted, the date is locked in the editor.
        F_Titulo_Pagar_Detalhe->DBDateEdit1.SetEnabled(false);
        return true;
    }
    MessageDlg("Data de Emissão não permitida!\r Informe uma data entre " + DateToStr(hoje - dias) + " e " +
                   DateToStr(hoje),
               Msg::Warning, Answers::Ok, "Atenção");
    return false;
}

// Gives a new title its defaults in layers: first the general ones, then the user's species and
// the company's index, and last the data of an invoice if the title comes from one. A later layer
// overwrites an earlier one, so the order matters.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert()
{
    TQuery& t = Q_TituloPagar;
    // The key is taken now, not at the save, so the lookups by key in Q_TituloPagarBeforePost have
    // one even for a new title.
    t["SEQUENCIAL_TITULO_PAGAR"] = ProximoSequencial("TALVO_FIN.SQ_TITULO_PAGAR");
    // The company chosen in the list wins; with none chosen, or with 0, the session's company is
    // used.
    const Variant empresa = Combo_Empresa.KeyValue().Or(0).AsInteger() != 0 ? Combo_Empresa.KeyValue() : EmpresaAtual();
    t["CODIGO_EMPRESA"] = empresa;
    t["RAZAO_SOCIAL_EMPRESA"] = BuscaCampo("TALVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", empresa);
    // The location comes from the parameters of the session's company, not of the title's.
    Variant local = SelectValue(sql::LocalCobrancaPadrao, {{"EMPRESA", EmpresaAtual()}});
    if (local.IsNull())
        local = EmpresaAtual();
    t["CODIGO_EMPRESA_LOCAL"] = local;
    t["RAZAO_SOCIAL_LOCAL"] = BuscaCampo("TALVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", local);
    t["CODIGO_USUARIO"] = CodigoUsuarioBanco();
    // habilitarDataEmissao looks for this letter; DaNotaEntrada replaces it with "M".
    t["ORIGEM"] = "D";
    t["USUARIO_CRIACAO"] = UsuarioBanco();
    t["MODALIDADE_PAGAMENTO"] = "00";
    // As the database stores a new title, so that the refresh after its first save changes nothing.
    t["SITUACAO_APROVACAO"] = "N";
    t["SITUACAO"] = "Pendente";
    for (const char* campo : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                              "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                              "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        t[campo] = 0;
    // The letter and the text below must agree, since AtualizaTipoDesconto derives the letter from
    // the text again at each save.
    t["TIPO_DESCONTO"] = "P";
    t["DESC_TIPO_DESCONTO"] = "%";

    auto especie = CriaQuery(sql::EspeciePadrao, {{"USUARIO", UsuarioMaiusculo()}});
    // A user without a default species starts with these three fields unfilled and has to choose
    // one.
    if (!especie.IsEmpty()) {
        t["SEQUENCIAL_ESPECIE_TITULO"] = especie["SEQUENCIAL_ESPECIE_TITULO"].Value();
        t["CODIGO_ESPECIE"] = especie["CODIGO_ESPECIE"].Value();
        t["DESCRICAO_ESPECIE_TITULO"] = especie["DESCRICAO"].Value();
    }
    auto indice = CriaQuery(sql::IndiceEmpresa, {{"EMPRESA", empresa}});
    t["CODIGO_INDICE"] = indice["CODIGO_INDICE"].Value();
    t["DESCRICAO_INDICE"] = indice["DESCRICAO"].Value();
    for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        t[campo].DisplayFormat = t["VALOR"].DisplayFormat;
    // This has to follow the defaults, or they would overwrite the invoice's company, value,
    // origin and species. The issue date is set after it, so it is today's and not taken from the
    // invoice.
    if (NotaEntrada)
        DaNotaEntrada(*NotaEntrada);
    t["DATA_EMISSAO"] = Today();
}

void TF_Titulo_Pagar::DaNotaEntrada(const TDataSet& nota)
{
    TQuery& t = Q_TituloPagar;
    t["SEQUENCIAL_NOTA_ENTRADA"] = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    t["CODIGO_EMPRESA"] = nota["CODIGO_EMPRESA"].Value();
    // An invoice without a supplier code gives its client code instead, and the name lookup at the
    // end then searches the suppliers for that code.
    t["CODIGO_FORNECEDOR"] = nota["CODIGO_FORNECEDOR"].Value().Or(nota["CODIGO_CLIENTE"].Value());
    t["VALOR"] = nota["VALOR_TOTAL"].Value();
    t["NUMERO_TITULO"] = nota["NOTA_ENTRADA"].AsString();
    // The format 'f' with no decimals keeps all the digits: 123456789 stays so, where the default
    // format would write 1.23457e+08.
    t["NUMERO_TITULO_BANCO"] = QString::number(nota["NOTA_ENTRADA"].AsFloat(), 'f', 0);
    t["ORIGEM"] = "M";
    // The species of the invoice's entry category, else the company's default one, else the invoice's own code.
    auto especie = CriaQuery(sql::EspecieNotaEntrada, {{"CATEGORIA", nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value()},
                                                       {"EMPRESA", nota["CODIGO_EMPRESA"].Value()}});
    if (!especie.IsEmpty()) {
        t["SEQUENCIAL_ESPECIE_TITULO"] = especie["SEQUENCIAL_ESPECIE_TITULO"].Value();
        t["CODIGO_ESPECIE"] = especie["CODIGO_ESPECIE"].Value();
        t["DESCRICAO_ESPECIE_TITULO"] = especie["DESCRICAO"].Value();
    } else {
        t["SEQUENCIAL_ESPECIE_TITULO"] = BuscaCampo("TALVO_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                                    "CODIGO_ESPECIE", nota["ESPECIE"].Value());
    }
    // The name is looked up only after the code is set above. If none is found, the save is
    // refused, because it takes a null name as an unknown supplier.
    t["RAZAO_SOCIAL_FORNECEDOR"] =
        BuscaCampo("TALVO_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", t["CODIGO_FORNECEDOR"].Value());
}

// Completes and checks the title before it is stored. Missing values are filled first, then come
// the refusals, then the steps that depend on the final discount and due date, and the payee's
// account is last. Each refusal ends the save, so what follows it can rely on the condition.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost()
{
    TQuery& t = Q_TituloPagar;
    // The editor has to exist when a title is saved, since its cost query and its controls are
    // used below.
    TF_Titulo_Pagar_Detalhe& editor = *F_Titulo_Pagar_Detalhe;
    const Variant chave = t["SEQUENCIAL_TITULO_PAGAR"].Value();

    // A due date typed alone is also the original one, which the interest and the bank's file read.
    if (t["DATA_VENCIMENTO_ORIGINAL"].IsNull() && !t["DATA_VENCIMENTO"].IsNull())
        t["DATA_VENCIMENTO_ORIGINAL"] = t["DATA_VENCIMENTO"].Value();
    // The same default as for a new title, put back if the field was emptied.
    if (t["MODALIDADE_PAGAMENTO"].IsNull())
        t["MODALIDADE_PAGAMENTO"] = "00";
    if (t["RAZAO_SOCIAL_FORNECEDOR"].IsNull())
        Refuse("Fornecedor inexistente ou inativo!", Msg::Error);
    // A code without a species gives key 0, which no user is granted: the save stops at the species check below,
    // with its message, rather than on a conversion error.
    t["SEQUENCIAL_ESPECIE_TITULO"] = Variant(BuscaCampo("TALVO_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                                        "Codigo_especie", t["CODIGO_ESPECIE"].Value())
                                                 .AsString())
                                         .AsFloat();
    t["FAVORECIDO"] = SelectValue(sql::DescricaoTitulo, {{"CHAVE", chave}});

    // For origin "C" the document field holds a registration number, which must belong to the
    // title's own company.
    if (t["ORIGEM"].AsString() == "C" &&
        SelectValue(sql::MatriculaDaEmpresa, {{"MATRICULA", Variant(t["DOCUMENTO"].AsString()).AsInteger()},
                                              {"EMPRESA", t["CODIGO_EMPRESA"].Value()}})
            .IsNull())
        Refuse("A matrícula informada não pertence a mesma empresa do título!", Msg::Error);

    // The limit on the due date applies only to a title whose cost rows are loaded in the editor.
    if (editor.Q_Custo_Titulo_Pagar.Active() && !editor.Q_Custo_Titulo_Pagar.IsEmpty()) {
        const int dias =
            SelectValue(sql::DiasVencimentoFuturo, {{"EMPRESA", t["CODIGO_EMPRESA_LOCAL"].Value()}}).AsInteger();
        const double prazo = t["DATA_VENCIMENTO"].AsDateTime().DateOnly() - t["DATA_EMISSAO"].AsDateTime().DateOnly();
        // With a limit of 30 days, a title due 30 days after its issue passes and one due after 31
        // is refused. A limit of 0 means no limit.
        if (dias > 0 && dias < prazo)
            Refuse("Data vencimento maior que " + QString::number(dias) + " dias!", Msg::Information);
    }

    auto fornecedor = CriaQuery(sql::Fornecedor, {{"FORNECEDOR", t["CODIGO_FORNECEDOR"].Value()}});
    // If the query finds no supplier, both checks are skipped; a supplier not linked to an entity
    // skips the second.
    if (!fornecedor.IsEmpty()) {
        if (fornecedor["SITUACAO"].AsString() == "I")
            Refuse("ATENÇÃO: Este fornecedor está inativo !", Msg::Error);
        if (!fornecedor["ID_ENTIDADE"].IsNull() && !EntidadeAtiva(fornecedor["ID_ENTIDADE"].Value()))
            Refuse("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                   Msg::Error);
    }

    // A title of origin "T" with neither a CONTRATO_CAMBIO nor an ID_CONTRATO_CAMBIO must name a
    // contract, and that contract must be the supplier's.
    if (t["ORIGEM"].AsString() == "T" && t["CONTRATO_CAMBIO"].AsInteger() == 0 && t["ID_CONTRATO_CAMBIO"].IsNull()) {
        if (t["ID_CONTRATO"].IsNull())
            Refuse("É necessário informar o contrato !", Msg::Warning);
        if (SelectValue(sql::ContratoDoFornecedor,
                        {{"CONTRATO", t["ID_CONTRATO"].Value()}, {"FORNECEDOR", t["CODIGO_FORNECEDOR"].Value()}})
                .IsNull())
            Refuse("Este contrato não pertence a este fornecedor !", Msg::Warning);
    }

    const Variant abatimento = SelectValue(sql::AbatimentoOcorrencias, {{"CHAVE", chave}});
    // The occurrences decide the rebate, not the field: with 50 in the field and occurrences that
    // add up to 30, 30 is stored. With no result from the query, 0 is stored instead of null.
    if (abatimento.AsFloat() != t["ABATIMENTO"].AsFloat())
        t["ABATIMENTO"] = abatimento.IsNull() ? 0.0 : abatimento.AsFloat();

    // The user needs permission for both companies, the title's own and the one where it is
    // collected.
    if (SelectValue(sql::EmpresaPermitida, {{"EMPRESA", t["CODIGO_EMPRESA"].Value()}}).AsInteger() == 0)
        Refuse("Empresa não permitida para este usuário! ", Msg::Error);
    if (SelectValue(sql::EmpresaPermitida, {{"EMPRESA", t["CODIGO_EMPRESA_LOCAL"].Value()}}).AsInteger() == 0)
        Refuse("Local de Cobrança não permitido para este usuário! ", Msg::Error);

    if (t["DESCONTO"].AsFloat() != 0 && t["DATA_DESCONTO"].IsNull()) {
        // The cursor is moved before the refusal, as nothing after it runs, and only if the field
        // can take it.
        if (editor.DBDateEdit4.CanFocus())
            editor.DBDateEdit4.SetFocus();
        Refuse("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
               "verifique!",
               Msg::Error);
    }
    if (SelectValue(sql::EspecieDoUsuario,
                    {{"ESPECIE", t["SEQUENCIAL_ESPECIE_TITULO"].Value()}, {"USUARIO", UsuarioMaiusculo()}})
            .AsInteger() == 0) {
        if (editor.DBEdit15.CanFocus())
            editor.DBEdit15.SetFocus();
        Refuse("Espécie de título não permitida para o usuário! Por favor, verifique!", Msg::Error);
    }
    // This comes before the discount check and before VoltaParaAprovacao, because both use the
    // letter it sets.
    AtualizaTipoDesconto();
    // A discount greater than the value would store a title that owes less than nothing.
    VerificaDescontoTitulo(t["VALOR"].AsFloat(), t["DESCONTO"].AsFloat(), t["TIPO_DESCONTO"].AsString() == "P",
                           &editor.AdrockDBCalcEdit4);
    // ValidaDataEmissaoAvulso has already shown its message, so the save is ended without another.
    if (!ValidaDataEmissaoAvulso(t))
        Abort();
    // The due dates and the discount type must be final by now, since they are among the fields
    // compared.
    VoltaParaAprovacao(t);

    // A title without a payee leaves the method here, so a check meant for all titles has to stand
    // above this block.
    if (t["CODIGO_FAVORECIDO"].AsFloat() <= 0) {
        t["ID_CONTA_CORRENTE_ENTIDADE"].Clear();
        return;
    }
    // The account is looked up at each save, so it follows a change of supplier or payee.
    t["ID_CONTA_CORRENTE_ENTIDADE"] =
        SelectValue(sql::ContaFavorecido,
                    {{"FORNECEDOR", t["CODIGO_FORNECEDOR"].Value()}, {"FAVORECIDO", t["CODIGO_FAVORECIDO"].Value()}});
    if (t.State() == DataSetState::Edit) {
        // The stored situation counts here, not the one in the record, which VoltaParaAprovacao
        // may just have set to "N". An approved forecast whose payee goes from 10 to 12 is
        // therefore still refused.
        auto gravado = CriaQuery(sql::TituloGravado, {{"CHAVE", chave}});
        if (!gravado.IsEmpty() && gravado["CODIGO_FAVORECIDO"].AsFloat() != t["CODIGO_FAVORECIDO"].AsFloat() &&
            gravado["SITUACAO_APROVACAO"].AsString() == "A")
            Refuse("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o "
                   "processo de aprovação!",
                   Msg::Error);
    }
}

// Finishes in the editor what depends on a stored title, the pending invoices and the cost rows,
// then closes the choices that a saved title no longer has.
void TF_Titulo_Pagar::Q_TituloPagarAfterPost()
{
    TF_Titulo_Pagar_Detalhe& editor = *F_Titulo_Pagar_Detalhe;
    editor.DesvinculaNotasPendentes();
    editor.GeraCustoTituloPagar();
    // With data replication on, the company of a saved title can no longer be changed in the
    // editor.
    if (LeConfiguracao("utiliza_replicacao_dados").AsInteger() == 1 && !Q_TituloPagar["CODIGO_EMPRESA"].IsNull()) {
        editor.DBEdit20.SetReadOnly(true);
        editor.b_Empresa.SetEnabled(false);
    }
    // A title of origin "O" cannot leave that origin, and other titles cannot be switched to it.
    // Q_TituloPagarAfterEdit applies the same rule and has to change together with this one.
    if (Q_TituloPagar["ORIGEM"].AsString() == "O")
        editor.RG_Origem.SetEnabled(false);
    else
        editor.RG_Origem.SetItemEnabled(editor.IndiceOrigem("O"), false);
    editor.RG_Origem.SetItemEnabled(editor.IndiceOrigem("L"), false);
    editor.RG_Origem.SetItemEnabled(editor.IndiceOrigem("A"), false);
    editor.desabilita_origem_avulso();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit()
{
    TQuery& t = Q_TituloPagar;
    TF_Titulo_Pagar_Detalhe& editor = *F_Titulo_Pagar_Detalhe;
    t["VALOR_LIQUIDO"].DisplayFormat = "##,###,##0.00";
    if (t["ORIGEM"].AsString() == "O")
        editor.RG_Origem.SetEnabled(false);
    else
        editor.RG_Origem.SetItemEnabled(editor.IndiceOrigem("O"), false);
    editor.RG_Origem.SetItemEnabled(editor.IndiceOrigem("L"), false);
    editor.RG_Origem.SetItemEnabled(editor.IndiceOrigem("A"), false);
    editor.desabilita_origem_avulso();

    // The list may have been read before somebody else approved or changed the title, so editing
    // starts from the situation and due date now stored.
    auto gravado = CriaQuery(sql::TituloGravado, {{"CHAVE", t["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    if (gravado.IsEmpty())
        return;
    t["SITUACAO_APROVACAO"] = gravado["SITUACAO_APROVACAO"].Value();
    t["SITUACAO"] = gravado["SITUACAO"].Value();
    // The due date is written only if it differs, which leaves an unchanged field untouched.
    if (gravado["DATA_VENCIMENTO"].AsDateTime() != t["DATA_VENCIMENTO"].AsDateTime())
        t["DATA_VENCIMENTO"] = gravado["DATA_VENCIMENTO"].Value();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterScroll()
{
    // The list also scrolls while no editor exists, and then there is no label to fill.
    if (!F_Titulo_Pagar_Detalhe)
        return;
    const Variant ordem = Q_TituloPagar["ID_ORDEM_VENDA"].Value();
    // A title without a sales order empties the label, or the text of the previous title would
    // remain.
    F_Titulo_Pagar_Detalhe->lblOrdemVenda.SetCaption(
        ordem.IsNull() ? QString() : SelectValue(sql::DescricaoOrdemVenda, {{"ORDEM", ordem}}).AsString());
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete()
{
    TQuery& t = Q_TituloPagar;
    // Titles of these four origins are deleted from their own screens. With v_origem equal to "O"
    // the test lets all four through, not only origin "O"; with another value, an "M" title is
    // refused and a "D" title goes on.
    if (v_origem != "O" && IsOneOf(t["ORIGEM"].AsString(), {"M", "T", "A", "O"}))
        Refuse("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
               "Conversão por suas respectivas Telas!",
               Msg::Information);
    // Without the approval process the origin is the only thing that can stop a deletion here.
    if (LeConfiguracao("APROVACAO_PAGAMENTO").AsInteger() != 1)
        return;
    auto aprovacoes = CriaQuery(sql::AprovacoesDoTitulo, {{"CHAVE", t["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    // One approval is enough to refuse. The counts are tested in turn, so a title both approved
    // and visaed gets the message about the approval.
    if (aprovacoes["APROVADO"].AsInteger() > 0)
        Refuse("Atenção! Não é permitido excluir um título já aprovado!", Msg::Information);
    if (aprovacoes["VISTADO"].AsInteger() > 0)
        Refuse("Atenção! Não é permitido excluir um título já vistado!", Msg::Information);
    if (aprovacoes["REPROVADO"].AsInteger() > 0)
        Refuse("Atenção! Não é permitido excluir um título reprovado!", Msg::Information);
}
