// The checks that tell the user why they fail.
#include "frame/U_TALVO.h"

#include "frame/U_TALVO.sql.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"

using sql = U_TALVO_sql;

namespace {

constexpr char Advertencia[] = ".:: Advertência ::.";

bool PermiteImprimirBoleto(const TDataSet& grupo)
{
    if (!BoletoHomologado(grupo["NUMERO_CONTA"].AsString(), true, grupo["ID_ESPECIE_COBRANCA"], grupo["CONTA"]))
        return false;
    if (grupo["AGUARDA_TRANSMISSAO"].AsInteger() == 0)
        return true;
    Warn("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !", Advertencia);
    return false;
}

} // namespace

void ExigeDireito(const QString& column, const QString& refusal)
{
    if (!UsuarioPode(column))
        Refuse(refusal);
}

void VerificaPermissaoCTe()
{
    if (DireitoUsuario("CTE_PERMITIR_FATURAR") == 0)
        Refuse("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba Permissões, "
               "sub-aba CT-e). Por Favor Verifique!");
}

bool CategoriaPedidoAtiva(const Variant& categoria)
{
    if (categoria.AsFloat() == 0)
        return true;
    const auto row = CriaQuery(sql::CategoriaAtiva, {{"CATEGORIA", categoria}});
    if (row.IsEmpty())
        Warn("Categoria não cadastrada!", "Atenção");
    else if (row["ATIVA"].AsInteger() == 0)
        ShowError("Atenção! Esta categoria está desativada!", "Atenção");
    return row["ATIVA"].AsInteger() != 0;
}

QString MensagemBoletoNaoHomologado(const QString& numeroConta, const Variant& especieCobranca)
{
    return "ATENÇÃO: Não está homologada a impressão de boleto para a conta \" " + numeroConta +
           " \", espécie de cobrança " + FormatFloat("00000", especieCobranca.AsFloat()) +
           " e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!";
}

bool BoletoHomologado(const QString& numeroConta, bool avisa, const Variant& especieCobranca, const Variant& conta)
{
    const bool homologado = Existe(sql::Homologacao, {{"ESPECIE", especieCobranca}, {"CONTA", conta}});
    if (!homologado && avisa)
        Warn(MensagemBoletoNaoHomologado(numeroConta, especieCobranca), Advertencia);
    return homologado;
}

bool PermiteImprimirBoletoNota(const Variant& notaSaida)
{
    bool permite = true;
    for (TDataSet& grupo : CriaQuery(sql::GruposBoletoNota, {{"NOTA_SAIDA", notaSaida}}))
        permite = PermiteImprimirBoleto(grupo) && permite;
    return permite;
}
