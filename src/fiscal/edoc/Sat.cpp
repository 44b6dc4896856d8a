#include "fiscal/edoc/Sat.h"

#include "fiscal/edoc/Sat.sql.h"

#include "frame/Consultas.h"
#include "frame/U_DataModule_Library.h"
#include "frame/rotinas/Rotinas.h"
#include "logistics/integracao/CheckoutConexao.h"

using sql = Sat_sql;

namespace {

GerenciadorSAT* gerenciadorInstalado = nullptr;

} // namespace

QString TF_SAT::ReplaceCaracteres(const QString& texto)
{
    return TiraAcentos(texto).replace(QChar(0x00AA), 'a').replace(QChar(0x00BA), 'o');
}

void InstalaGerenciadorSAT(GerenciadorSAT* gerenciador)
{
    gerenciadorInstalado = gerenciador;
}

TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao)
    : checkout(tipoConexao == TTipoConexao::tcDBE ? std::make_unique<TBrantovaCheckoutConn>() : nullptr),
      banco(checkout ? checkout->FDConnection : DefaultDatabase())
{
    auto sat = CriaQuery(sql::DadosSAT, {{"ID_CUPOM", id_cupom}}, banco);
    dados.id_cupom = id_cupom;
    dados.endereco = sat["SAT_ENDERECO"].AsString();
    dados.porta = sat["SAT_PORTA"].AsString();
    dados.terminal = sat["SAT_TERMINAL"].AsString();
    dados.numero_cupom = sat["NUMERO_CUPOM"].AsFloat();
    dados.delimitador = sat["EDOC_DELIMITADOR"].AsString();
    dados.impressora = sat["NFCE_IMPRESSORA"].AsString();
    dados.serie = sat["SERIE"].AsString();
    dados.formaImpressao = sat["FORMA_IMPRESSAO"].AsString();
}

TSAT::~TSAT() = default;

GerenciadorSAT& TSAT::Gerenciador() const
{
    if (!gerenciadorInstalado)
        Unavailable("o gerenciador fiscal do SAT");
    return *gerenciadorInstalado;
}

TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, const TDataSet& q_Parametros, TLog* mmFita)
{
    Q_UNUSED(mmFita);
    TRetornoManager retorno = Gerenciador().Enviar(dados, vExisteCST900, rCFe, q_Parametros);
    if (retorno.situacao == "A")
        ExecSQL(sql::CupomAutorizadoSAT,
                {{"CHAVE", retorno.chaveAcesso},
                 {"PROTOCOLO", retorno.protocolo},
                 {"NUMERO", retorno.numero_documento},
                 {"ID_CUPOM", dados.id_cupom}},
                banco);
    else
        ExecSQL(sql::SituacaoCupomSAT,
                {{"SITUACAO", retorno.situacao == "C" ? "C" : "D"}, {"ID_CUPOM", dados.id_cupom}}, banco);
    return retorno;
}

TRetornoManager TSAT::ConsultarCFeSAT()
{
    return Gerenciador().Consultar(dados);
}

TRetornoManager TSAT::CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa)
{
    return Gerenciador().Cancelar(dados, Chave_Acesso, justificativa);
}
