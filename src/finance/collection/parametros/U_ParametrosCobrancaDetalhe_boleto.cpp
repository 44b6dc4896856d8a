// The tabs "Convênio" and "Boleto": the agreement's codes, the our-number range, the beneficiary, the guarantor and
// the observations.
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"

#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "platform/core/Text.h"

// Reacts when the user leaves or clicks the fields of an agreement, checking what was typed and
// keeping dependent fields of MainTable in step with it. Codes are looked up in their tables and
// their descriptions copied into the record, so both change together. The start of the our-number
// range drives NUMERO_BOLETO, its label and, for existing records, an immediate save. Q_Conta,
// opened while the boleto tab is current, supplies the account's number for the range check. The
// beneficiary and guarantor check boxes switch their groups of controls, and the beneficiary's
// also fills or empties the fields behind them.
bool TF_ParametrosCobrancaDetalhe::DescreveCodigo(TDBEdit& edit, const QString& descricao, const QString& table,
                                                  const QString& key)
{
    // The edit's bound column names the field to change, so one method serves several code fields.
    // The typed text only decides whether the code is blank; the lookup uses the record's value.
    const QString codigo = edit.DataField();
    // A blank code is valid: both fields become null and no message follows.
    if (edit.Text().trimmed().isEmpty()) {
        MainTable[codigo] = Variant();
        MainTable[descricao] = Variant();
        return true;
    }
    const Variant achada = BuscaCampo(table, "DESCRICAO", key, MainTable[codigo].Value());
    if (achada.IsNull()) {
        MainTable[codigo] = Variant();
        MainTable[descricao] = Variant();
        return false;
    }
    MainTable[descricao] = achada;
    return true;
}

void TF_ParametrosCobrancaDetalhe::DBEEspecieExit()
{
    if (!DescreveCodigo(DBEEspecie, "DESCRICAO_ESPECIE_COBRANCA", "TALVO_FIN.ESPECIE_TITULO",
                        "SEQUENCIAL_ESPECIE_TITULO")) {
        // DescreveCodigo has already nulled the code and description in the record; this empties
        // the control too.
        DBEEspecie.Clear();
        Refuse("Atenção! Essa espécie é invalida. Por Favor, Verifique!", DBEEspecie);
    }
}

// The description is filled before the checks, so it is in the record even when the account is
// then refused.
void TF_ParametrosCobrancaDetalhe::DBEContaContabilExit()
{
    const QString codigo = DBEContaContabil.Text().trimmed();
    if (codigo.isEmpty()) {
        MainTable["DESCRICAO_EMPENHO"] = Variant();
        return;
    }
    const bool unificado = LeConfiguracao("PLANO_CONTAS_UNIFICADO").AsInteger() != 0;
    const Variant descricao = BuscaCampo("TALVO_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", codigo);
    MainTable["DESCRICAO_EMPENHO"] = descricao.IsNull() ? Variant("") : descricao;
    // With the unified plan the row's existence is tested before its flags are read, and the
    // return keeps the separate Empenho checks from running as well.
    if (unificado) {
        const auto conta = CriaQuery(sql::EmpenhoUnificado, {{"CODIGO", codigo}});
        if (conta.IsEmpty())
            Refuse("Conta Contábil não permitida!", DBEContaContabil);
        if (conta["ATIVO"].AsInteger() == 0)
            Refuse("Conta Contábil Desativada!", DBEContaContabil);
        if (conta["TIPO_EMPENHO_FINANCEIRO"].AsInteger() == 0)
            Refuse("Conta Contábil não ativada para Financeiro!", DBEContaContabil);
        return;
    }
    const auto empenho = CriaQuery(sql::Empenho, {{"CODIGO", codigo}});
    if (empenho["ATIVO"].AsInteger() == 0)
        Refuse("Empenho Desativado!", DBEContaContabil);
    if (empenho["TIPO_EMPENHO_FINANCEIRO"].AsInteger() == 0)
        Refuse("Empenho não ativado para Financeiro!", DBEContaContabil);
}

void TF_ParametrosCobrancaDetalhe::DBEInstrucaoRegistroExit()
{
    if (!DescreveCodigo(DBEInstrucaoRegistro, "DESCRICAO_INSTRUCAO_TITULO", "TALVO_FIN.INSTRUCAO_COBRANCA",
                        "CODIGO_INSTRUCAO_COBRANCA"))
        Refuse("Instrução de Cobrança não encontrada, por favor, Verifique!", Msg::Error);
}

// For type P the protest code follows the days: 0 days sets code 0, and 5 days turn code 0 or 3
// into 2 but leave code 1 as it is. Other types keep their code.
void TF_ParametrosCobrancaDetalhe::CXDBSPE_DiasProtestoExit()
{
    const int dias = MainTable["DIAS_PROTESTO"].AsInteger();
    if (dias < 0) {
        MainTable["DIAS_PROTESTO"] = 0;
        Refuse("Valores negativos não são permitidos. Por Favor, Verifique", CXDBSPE_DiasProtesto);
    }
    if (MainTable["TIPO_COBRANCA_CONTA"].AsString() != "P")
        return;
    const int protesto = MainTable["CODIGO_PROTESTO"].AsInteger();
    if (dias == 0)
        MainTable["CODIGO_PROTESTO"] = 0;
    else if (protesto == 0 || protesto == 3)
        MainTable["CODIGO_PROTESTO"] = 2;
}

void TF_ParametrosCobrancaDetalhe::CXDBSPE_DiasDevolucaoExit()
{
    if (MainTable["DIAS_DEVOLUCAO"].AsInteger() < 0) {
        MainTable["DIAS_DEVOLUCAO"] = 0;
        Refuse("Valores negativos não são permitidos. Por Favor, Verifique", CXDBSPE_DiasDevolucao);
    }
}

// Rereads the account's number only while the boleto tab is current; on another tab the label and
// Q_Conta stay as they were. Q_Conta remains open afterwards, and DBEInicioFaixaExit relies on
// that when it compares numbers.
void TF_ParametrosCobrancaDetalhe::Pr_AtualizaNumeroBoleto()
{
    if (!TBS_Boleto.IsCurrent())
        return;
    Q_Conta.Reopen({{"CONTA", MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value()}});
    if (!Q_Conta.IsEmpty() && Q_Conta["NUMERO_BOLETO"].AsString() != lblNumeroBoleto.Caption())
        lblNumeroBoleto.SetCaption(Q_Conta["NUMERO_BOLETO"].AsString());
}

// The boleto number is the last one used, so a range that starts at n has used n - 1.
static Variant NumeroAntesDaFaixa(const TField& inicio)
{
    // The limit keeps a start of 0 from giving -1: starts of 0 and 1 both give 0, while 1001 gives
    // 1000.
    return inicio.AsFloat() <= 1 ? 0 : inicio.AsFloat() - 1;
}

void TF_ParametrosCobrancaDetalhe::DBEInicioFaixaExit()
{
    // FFaixaInicial holds the start already dealt with, so leaving the field unchanged neither
    // saves nor asks again.
    if (DBEInicioFaixa.Text() == FFaixaInicial)
        return;
    const TField& inicio = MainTable["NOSSO_NUMERO_INI"];
    // With no number yet there is nothing to overwrite, so it is derived from the start without
    // asking.
    if (MainTable["NUMERO_BOLETO"].IsNull()) {
        if (!MainTable->Editing() && !MainTable->Inserting())
            MainTable->Edit();
        MainTable["NUMERO_BOLETO"] = NumeroAntesDaFaixa(inicio);
        lblNumeroBoleto.SetCaption(MainTable["NUMERO_BOLETO"].AsString());
        const bool primeiro = inicio.AsFloat() <= 1;
        Grava();
        MainTable->Edit();
        if (primeiro)
            Pr_AtualizaNumeroBoleto();
        FFaixaInicial = DBEInicioFaixa.Text();
        return;
    }
    // Both old values are read before Grava, because a successful save makes the new values the
    // old ones.
    const Variant inicioAnterior = inicio.OldValue();
    const Variant numeroAnterior = MainTable["NUMERO_BOLETO"].OldValue();
    if (Confirm("O Início da Faixa dos Boletos foi alterado. Deseja atualizar o Número Boleto?", Msg::Warning)) {
        MainTable["NUMERO_BOLETO"] = NumeroAntesDaFaixa(inicio);
        lblNumeroBoleto.SetCaption(MainTable["NUMERO_BOLETO"].AsString());
        // A record still being inserted only receives the number here; its save is left for later.
        if (!MainTable->Inserting()) {
            const bool primeiro = inicio.AsFloat() <= 1;
            try {
                Grava();
                MainTable->Edit();
            } catch (const std::exception&) {
                // A failed save puts back both fields, since the number was derived from the start
                // and must not outlive it.
                MainTable["NOSSO_NUMERO_INI"] = inicioAnterior;
                MainTable["NUMERO_BOLETO"] = numeroAnterior;
                if (!primeiro)
                    throw;
            }
        }
        Pr_AtualizaNumeroBoleto();
        FFaixaInicial = DBEInicioFaixa.Text();
        return;
    }
    // Here the user declined the update, so the new start must fit the account's present number:
    // 500 passes against 500 but is refused against 450. A closed or empty Q_Conta gives null,
    // shown as 0 in the message.
    const Variant atual = Q_Conta.Active() && !Q_Conta.IsEmpty() ? Q_Conta["NUMERO_BOLETO"].Value() : Variant();
    if (atual.AsFloat() < inicio.AsFloat()) {
        const QString texto = "Nosso Número Início Faixa [" + inicio.AsString() + "] " +
                              "não pode ser maior que Número Boleto [" + (atual.IsNull() ? "0" : atual.AsString()) +
                              "]" + "! Por favor, verifique!";
        MainTable["NOSSO_NUMERO_INI"] = inicioAnterior;
        Refuse(texto, Msg::Error);
    }
    if (!MainTable->Inserting()) {
        Grava();
        MainTable->Edit();
        Abort();
    }
}

void TF_ParametrosCobrancaDetalhe::DBCHK_ImprimeEnderecoClick()
{
    const bool imprime = DBCHK_ImprimeEndereco.Checked();
    AlternaGrupo(GBX_Beneficiario, imprime);
    // Outside editing or inserting, the click only switches the group and leaves the record
    // untouched.
    if (!(MainTable->Editing() || MainTable->Inserting()))
        return;
    // These names are used as columns of both MainTable and Q_ParametrosEmpresa, so a name added
    // here must exist in both.
    static const char* const Campos[] = {"NOME_BENEFICIARIO", "ENDERECO", "BAIRRO", "CIDADE", "CEP", "UF", "NUMERO",
                                         "DESCRICAO_UF"};
    if (!imprime) {
        for (const char* campo : Campos)
            MainTable[campo] = Variant();
        return;
    }
    Q_ParametrosEmpresa.Reopen({{"EMPRESA", Empresa()}});
    if (Q_ParametrosEmpresa.IsEmpty())
        return;
    // Only what is still empty, or holds blanks only, is taken from the company.
    for (const char* campo : Campos)
        if (IsBlank(MainTable[campo].AsString()))
            MainTable[campo] = Q_ParametrosEmpresa[campo].Value();
}

void TF_ParametrosCobrancaDetalhe::DBECEPExit()
{
    if (!Existe(sql::CepExiste, {{"CEP", MainTable["CEP"].Value()}})) {
        ShowError("Cep inválido ou não cadastrado");
        // The rejected CEP stays in the record; only the focus goes back to it.
        DBECEP.SetFocus();
    }
}

void TF_ParametrosCobrancaDetalhe::DBEUFExit()
{
    // A UF that is not found brings back null, which removes the previous state's name without a
    // message.
    MainTable["DESCRICAO_UF"] = BuscaCampo("TALVO_MAT.ESTADO", "NOME", "UF", DBEUF.Text().trimmed());
}

// Changes only the controls: unticking leaves the guarantor's stored data in the record, unlike
// the beneficiary's check box.
void TF_ParametrosCobrancaDetalhe::AlternaSacador()
{
    const bool imprime = DBCHK_ImprimeSacador.Checked();
    AlternaGrupo(GBX_SacadorAvalista, imprime);
    DBESacador.SetReadOnly(!imprime);
    DBECpfCnpj.SetReadOnly(!imprime);
}

void TF_ParametrosCobrancaDetalhe::DBCHK_ImprimeSacadorClick()
{
    AlternaSacador();
}

void TF_ParametrosCobrancaDetalhe::InsereVariavelObservacao()
{
    DBMObsBoleto.SetFocus();
    const Variant variavel = Pesquisar({.Sql = sql::VariaveisObservacao, .Operador = "Iniciado", .Style = pgSingle});
    // Null means nothing was picked, and the observations then stay unchanged.
    if (!variavel.IsNull())
        DBMObsBoleto.InsertText(variavel.AsString());
}
