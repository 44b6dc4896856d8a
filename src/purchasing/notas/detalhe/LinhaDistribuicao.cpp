/*
 * Decides which cost object a distribution line may carry, from the account that the line names.
 * Verifica loads that account into Q_ContaContabil and sets the line and its controls; the other
 * methods of TContaDistribuicao answer from the account last loaded, so it must run again whenever
 * the account or the line changes. The free functions fill in descriptions, supply the search
 * statements with their parameters and refuse accounts that the financial statement does not
 * return.
 */
#include "purchasing/notas/detalhe/LinhaDistribuicao.h"

#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.sql.h"
#include "purchasing/notas/detalhe/LinhaDistribuicao.sql.h"

using sql = LinhaDistribuicao_sql;

TContaDistribuicao::TContaDistribuicao(TForm* form, TCustomEdit& objeto, TSpeedButton& botao)
    : Q_ContaContabil(form), objeto(objeto), botao(botao)
{
    Q_ContaContabil.SetSQL(sql::ContaDaLinha);
}

// With centre and object flags of 1 and 1 the account's own object is taken and locked; with 1 and
// 3, or 2 and 1, the user chooses; with a centre flag of 0, which an account not found also gives,
// the object is cleared and locked. Without assume only the controls change and the line's fields
// stay as they are.
void TContaDistribuicao::Verifica(TDataSet& linha, const Variant& conta, const Variant& empresa, bool assume)
{
    Q_ContaContabil.Reopen({{"CODIGO_EMPENHO", conta}, {"CODIGO_EMPRESA", empresa}});
    if (assume && !linha.Editing())
        linha.Edit();
    const auto trava = [this](bool travado) {
        botao.SetEnabled(!travado);
        objeto.SetReadOnly(travado);
    };
    if (PossuiCentroCusto() == 1 && PossuiObjetoCusto() == 1) {
        if (assume) {
            linha["CODIGO_OBJETO_CUSTO"] = Q_ContaContabil["CODIGO_OBJETO_CUSTO"].Value();
            linha["DESCRICAO_OBJETO_CUSTO"] = Q_ContaContabil["DESCRICAO"].Value();
        }
        trava(true);
        return;
    }
    // No field is written here, so an object left from the previous account stays on the line;
    // AceitaObjeto tells whether it suits the new one.
    if (PossuiCentroCusto() != 0) {
        trava(false);
        return;
    }
    if (assume) {
        linha["CODIGO_OBJETO_CUSTO"].Clear();
        linha["DESCRICAO_OBJETO_CUSTO"].Clear();
    }
    trava(true);
}

// An unopened query and an account not found both read as 0, the same as an account without a cost
// centre.
int TContaDistribuicao::PossuiCentroCusto() const
{
    return Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty()
               ? int(Q_ContaContabil["POSSUI_CENTRO_CUSTO"].AsInteger())
               : 0;
}

int TContaDistribuicao::PossuiObjetoCusto() const
{
    return Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty()
               ? int(Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger())
               : 0;
}

Variant TContaDistribuicao::CodigoContaContabil() const
{
    return Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() ? Q_ContaContabil["CODIGO_CONTA_CONTABIL"].Value()
                                                                  : Variant();
}

// With unificado at 1 the line's own account is left null, and the ledger account is passed only
// when the object flag is above 1: a flag of 3 passes it, a flag of 1 leaves both null. Otherwise
// only the line's account goes. The ledger account comes from the loaded query, not from the line.
NamedValues TContaDistribuicao::ObjetosDaLinha(const TDataSet& linha, const Variant& empresa, qint64 unificado,
                                               const Variant& objeto, bool soAtivos) const
{
    const Variant empenho = unificado == 1 ? Variant() : linha["CODIGO_EMPENHO"].Value();
    const Variant contaContabil = unificado == 1 && PossuiObjetoCusto() > 1 ? CodigoContaContabil() : Variant();
    return ParametrosObjetos(empresa, empenho, contaContabil, objeto, soAtivos);
}

Variant TContaDistribuicao::PesquisaObjeto(const TDataSet& linha, const Variant& empresa, qint64 unificado) const
{
    return Pesquisar(
        {.Sql = ObjetosDoUsuario(), .Values = ObjetosDaLinha(linha, empresa, unificado), .ResultField = 2});
}

// Looks the description up by the code already on the line, so the code must be set first.
void DescreveEmpenho(TDataSet& linha)
{
    if (!linha.Editing())
        linha.Edit();
    linha["DESCRICAO_EMPENHO"] =
        BuscaCampo("TALVO_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", linha["CODIGO_EMPENHO"].Value());
}

void DescreveObjeto(TDataSet& linha)
{
    if (!linha.Editing())
        linha.Edit();
    linha["DESCRICAO_OBJETO_CUSTO"] =
        BuscaCampo("TALVO_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", linha["CODIGO_OBJETO_CUSTO"].Value());
}

// An account whose object flag is below 1 accepts anything, null included; any other needs an
// object that is registered for its ledger account.
bool TContaDistribuicao::AceitaObjeto(const Variant& objeto) const
{
    if (PossuiObjetoCusto() < 1)
        return true;
    return !objeto.IsNull() && Existe(sql::ObjetoDaConta, {{"CODIGO_CONTA_CONTABIL", CodigoContaContabil()},
                                                           {"CODIGO_OBJETO_CUSTO", objeto}});
}

void TContaDistribuicao::ExigeObjetoDaConta(const Variant& valor) const
{
    // The value tested is valor; objeto here is the member control, passed along with the refusal.
    if (!AceitaObjeto(valor))
        Refuse("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", objeto,
               Msg::Error);
}

QString ContasFinanceiras()
{
    return sql::ContasFinanceiras;
}

NamedValues ParametrosContas(const NotaDaLinha& linha, const Variant& conta)
{
    return {{"SEQUENCIAL_NOTA_ENTRADA", linha.nota},
            {"REFERENCIADA", linha.referenciada},
            {"CODIGO_MATERIAL", linha.material},
            {"MESMO_GRUPO", linha.mesmoGrupo ? 1 : 0},
            {"ESTOQUE_DA_MATRIZ", linha.estoqueDaMatriz ? 1 : 0},
            {"CODIGO_EMPENHO", conta}};
}

// An empty account passes, so demanding one is left to the caller.
void ExigeContaFinanceira(const NotaDaLinha& linha, const Variant& conta, TControl& foco)
{
    if (conta.IsNull() || Existe(sql::ContasFinanceiras, ParametrosContas(linha, conta)))
        return;
    Refuse("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
           "configurá-la no cadastro de Plano de Contas! ",
           foco, Msg::Error);
}

QString EmpenhosDoUsuario()
{
    // The same accounts as a payable title's cost lines offer.
    return U_Titulo_Pagar_Detalhe_Custo_sql::Empenhos;
}

QString ObjetosDoUsuario()
{
    return sql::ObjetosDoUsuario;
}

// These names must match the binds of ObjetosDoUsuario, which PesquisaObjeto runs with them.
NamedValues ParametrosObjetos(const Variant& empresa, const Variant& empenho, const Variant& contaContabil,
                              const Variant& objeto, bool soAtivos)
{
    return {{"CODIGO_EMPRESA", empresa},
            {"EMPENHO", empenho},
            {"CODIGO_CONTA_CONTABIL", contaContabil},
            {"CODIGO_OBJETO_CUSTO", objeto},
            {"SO_ATIVOS", soAtivos ? 1 : 0}};
}
