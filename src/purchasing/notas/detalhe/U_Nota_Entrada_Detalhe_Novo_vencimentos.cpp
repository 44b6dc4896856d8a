// The due dates of the note: the generator behind the add button. It saves the header, works out what the note still
// owes after the attached titles and the taxes withheld at source, and opens the payable-title screen on a new title
// of that value for the user to complete.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_vencimentos.sql.h"
#include "purchasing/notas/detalhe/Vencimentos.h"

using sql = U_Nota_Entrada_Detalhe_Novo_vencimentos_sql;

namespace {

bool EspeciePermitida(const Variant& especie)
{
    return !especie.IsNull() && Existe(sql::EspeciePermitida, {{"ESPECIE", especie}});
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaVencimentos()
{
    Abas.b_add_vencimento.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick};
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick()
{
    verificaDivergenciaRateioItem();
    if (!Abas.b_add_vencimento.Enabled())
        return;
    Sessao.saveHeaderAndReedit();
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const Variant empresa = MainTable["CODIGO_EMPRESA"].Value();
    const NamedValues daNota{{"SEQUENCIAL_NOTA_ENTRADA", nota}};

    const Currency total = MainTable["VALOR_TOTAL"].AsCurrency();
    const Restante restante = ValorRestanteNota(total, SelectValue(sql::ValorUtilizadoLiquido, daNota).AsCurrency());
    if (!restante.aviso.isEmpty())
        Refuse(restante.aviso);
    const Currency retidos = SelectValue(sql::ImpostosRetidos, daNota).AsCurrency();
    if (!GeraTituloRestante(restante.valor, retidos))
        return;

    Variant local = SelectValue(sql::LocalEmpresa, {{"CODIGO_EMPRESA", EmpresaAtual()}});
    if (local.IsNull())
        local = SelectValue(sql::LocalUsuario, {{"CODIGO_EMPRESA", empresa}});
    if (local.IsNull())
        local = EmpresaAtual();
    Variant fornecedor = MainTable["CODIGO_FORNECEDOR"].Value();
    if (fornecedor.IsNull() || fornecedor.AsFloat() == 0) {
        fornecedor = MainTable["CODIGO_CLIENTE"].Value();
        if (!Existe(sql::ClienteFornecedor, {{"CODIGO_CLIENTE", fornecedor}}))
            Refuse("Atenção! Este cliente não é um fornecedor!");
    }

    if (!EspeciePermitida(SelectValue(sql::EspecieCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                                                               MainTable["SEQUENCIAL_CATEGORIA_ENTRADA"].Value()}})) &&
        !EspeciePermitida(SelectValue(sql::EspecieDefault, {{"CODIGO_EMPRESA", empresa}})))
        Refuse("Espécie de Título não permitida para o usuário! Verifique!", Msg::Error);

    TDateTime vencimento = MainTable["DATA_ENTRADA"].AsDateTime();
    if (const int dias = SelectValue(sql::DiasMinimoVencimento, {{"CODIGO_EMPRESA", empresa}}).AsInteger(); dias > 0)
        vencimento = vencimento + dias;

    const auto titulos = F_Titulo_Pagar.Scoped();
    titulos->Q_Empresa.Reopen();
    titulos->Q_TituloPagar.Close();
    titulos->Q_TituloPagar.SetParams({{"EMPRESA", 0}, {"CHAVE", 1}});
    titulos->Q_TituloPagar.Open();
    titulos->titulo = true;
    TQuery& titulo = titulos->Q_TituloPagar;
    titulo.Insert();
    titulo["SEQUENCIAL_NOTA_ENTRADA"] = nota;
    titulo["CODIGO_EMPRESA"] = empresa;
    titulo["CODIGO_EMPRESA_LOCAL"] = local;
    titulo["CODIGO_FORNECEDOR"] = fornecedor;
    titulo["DATA_EMISSAO"] = MainTable["DATA_ENTRADA"].Value();
    titulo["DATA_VENCIMENTO_ORIGINAL"] = vencimento;
    titulo["DATA_VENCIMENTO"] = vencimento;
    titulo["ORIGEM"] = "M";
    titulo["VALOR"] = restante.valor - RoundHalfEven(retidos, 2);
    titulo["NUMERO_TITULO_BANCO"] = ".";
    titulo["CODIGO_EMPENHO"] = BuscaCampo("TALVO_MAT.FORNECEDOR", "CODIGO_EMPENHO", "CODIGO_FORNECEDOR",
                                          MainTable["CODIGO_FORNECEDOR"].Value());
    titulo["CODIGO_INDICE"] = MainTable["CODIGO_INDICE"].Value();
    titulo["NUMERO_TITULO"] = SelectValue(sql::NumeroTitulo, daNota);
    titulo["RAZAO_SOCIAL_FORNECEDOR"] = SelectValue(sql::RazaoSocialFornecedor, {{"CODIGO_FORNECEDOR", fornecedor}});

    TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
    detalhe.AtivaOuDesativa = true;
    detalhe.B_Novo.SetVisible(false);
    detalhe.Novo1.SetVisible(false);
    detalhe.Novo1.SetEnabled(false);
    detalhe.RG_Origem.SetReadOnly(true);
    detalhe.RG_Origem.SetEnabled(false);
    detalhe.MainTable = titulo;
    detalhe.ShowModal();
}
