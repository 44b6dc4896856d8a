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

bool AcabouFaixaNN(const Variant& banco, const Variant& conta)
{
    auto numeracao = CriaQuery(sql::NumeracaoBoleto, {{"BANCO", banco}, {"CONTA", conta}});
    if (numeracao.IsEmpty())
        return false;
    QString campo =
        numeracao["TIPO_NUMERACAO_BOLETO"].AsString() == "C" ? "NUMERO_BOLETO_CONTA" : "NUMERO_BOLETO_BANCO";
    qint64 atual = numeracao[campo].AsInteger();
    qint64 fim = numeracao["NOSSO_NUMERO_FIM"].AsInteger();
    if (numeracao["NOSSO_NUMERO_FIM"].IsNull())
        return false;
    QString detalhe = "Nosso número atual: " + QString::number(atual) +
                      "\nNosso número final: " + QString::number(fim) +
                      "\nEntre em contato com o banco para solicitar uma nova faixa de Nosso Número.\n\n";
    QString contaTexto = numeracao["NUMERO_CONTA"].AsString();
    if (atual >= fim) {
        Warn(detalhe + "A faixa de Nosso Número da conta " + contaTexto + " acabou!");
        return true;
    }
    if (numeracao["FLAG_MENSAGEM"].AsInteger() == 1 && fim - atual <= numeracao["QUANTIDADE_RESTA_MSG"].AsInteger())
        Warn(detalhe + "A faixa de Nosso Número da conta " + contaTexto + " está acabando!!");
    return false;
}
