#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.sql.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.sql.h"

using sql = U_Recebimento_Titulo_Conversao_Detalhe_sql;
using titulo_sql = U_Titulo_Receber_Novo_Detalhe_sql;

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe()
    : TF_DetailGrid2("Detalhes Recebimento")
{
    plano_contas_unificado = LeConfiguracao("PLANO_CONTAS_UNIFICADO").AsInteger();
    L_Empenho.SetCaption(plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho");
    Arrange();
    FirstTabField = &Local.Edit;
    LigaCampos();
    E_VencimentoOriginal.OnExit = {this, &TF_Recebimento_Titulo_Conversao_Detalhe::VencimentoOriginalExit};
    E_Desconto.OnEnter = [this] { E_DataDesconto.SetEnabled(true); };
    E_DataDesconto.OnEnter = {this, &TF_Recebimento_Titulo_Conversao_Detalhe::DataDescontoEnter};
}

void TF_Recebimento_Titulo_Conversao_Detalhe::LigaCampos()
{
    const auto palavra = [](const QString& texto) { return TParametrosPesquisa{.Sql = texto, .ResultField = 2}; };
    Local.Liga(palavra(titulo_sql::PesquisaEmpresas), titulo_sql::NomeEmpresa);
    Empresa.Liga(palavra(titulo_sql::PesquisaEmpresas), titulo_sql::NomeEmpresa);
    Empenho.Liga(
        [this] {
            QString texto = sql::PesquisaEmpenhos;
            NamedValues valores;
            if (plano_contas_unificado == 1) {
                texto.replace("/*CONTA_CONTABIL*/", sql::SoContasSemFilhos);
                valores.push_back({"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()});
            }
            return Pesquisar({.Sql = texto, .Values = valores, .ResultField = 2});
        },
        titulo_sql::DescricaoEmpenho);
    Banco.Liga(palavra(titulo_sql::PesquisaBancos), titulo_sql::NomeBanco);
    Especie.Liga({.Sql = titulo_sql::PesquisaEspecies, .ResultField = 2}, titulo_sql::DescricaoEspecie);
    Agente.Liga(palavra(titulo_sql::PesquisaAgentes), titulo_sql::NomeAgente);
    EspecieCobranca.Liga(TParametrosPesquisa{.Sql = titulo_sql::PesquisaEspeciesCobranca},
                         titulo_sql::DescricaoEspecieCobranca);
    Moeda.Liga({.Sql = titulo_sql::PesquisaIndices, .ResultField = 2}, titulo_sql::DescricaoIndice);
    Moeda.OnExit = [this] {
        const QString mascara = SelectValue(sql::MascaraIndice, {{"CODIGO", Moeda.Codigo()}}).AsString();
        for (const char* campo : {"VALOR", "MULTA", "DESPESAS"})
            MainTable[campo].DisplayFormat = mascara;
    };
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow()
{
    const bool novo = MainTable->State() == DataSetState::Insert;
    E_Vencimento.SetEnabled(true);
    E_DataDesconto.SetEnabled(!novo || MainTable["DESCONTO"].AsFloat() != 0);
    TF_DetailGrid2::FormShow();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::VencimentoOriginalExit()
{
    if (MainTable->State() != DataSetState::Insert)
        return;
    MainTable["DATA_VENCIMENTO"] = MainTable["DATA_VENCIMENTO_ORIGINAL"].Value();
    E_Vencimento.SetEnabled(false);
    Moeda.Edit.SetFocus();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DataDescontoEnter()
{
    if (MainTable["DESCONTO"].AsFloat() != 0)
        return;
    MainTable["DATA_DESCONTO"].Clear();
    E_DataDesconto.SetEnabled(false);
    E_Despesas.SetFocus();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::AntesDeGravar(TDataSet& titulo)
{
    titulo["SEQUENCIAL_ESPECIE_TITULO"] = BuscaCampo("TALVO_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                                     "CODIGO_ESPECIE", titulo["CODIGO_ESPECIE"].Value());
    const QString grupo =
        SelectValue(sql::GrupoDoEmpenho, {{"CODIGO_EMPENHO", titulo["CODIGO_EMPENHO"].Value()}}).AsString();
    if (grupo != "R" && grupo != "I")
        Refuse(plano_contas_unificado != 0
                   ? "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"
                   : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !",
               Empenho.Edit, Msg::Error);
    if (plano_contas_unificado == 1 && !titulo["CODIGO_EMPENHO"].IsNull() &&
        !Existe(sql::ContaContabilValida,
                {{"CODIGO_EMPENHO", titulo["CODIGO_EMPENHO"].Value()}, {"EMPRESA", titulo["CODIGO_EMPRESA"].Value()}}))
        Refuse("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
               "configurá-la no cadastro de Plano de Contas! ",
               Empenho.Edit, Msg::Error);
}
