/*
 * Sends, consults and cancels a coupon's CF-e through one installed manager, which has to be set
 * with InstalaGerenciadorSAT before any of these calls. A TSAT reads its coupon's settings once,
 * on construction, and hands them to the manager each time. Only sending updates the coupon in the
 * database, and an authorisation is stored only after RecusaDoCFeSAT finds nothing against its
 * key, number and protocol.
 */
#include "fiscal/edoc/Sat.h"

#include "fiscal/edoc/Sat.sql.h"

#include "frame/Consultas.h"
#include "frame/U_DataModule_Library.h"
#include "frame/rotinas/Rotinas.h"
#include "logistics/integracao/CheckoutConexao.h"
#include "platform/core/Text.h"

using sql = Sat_sql;

namespace {

// Borrowed, not owned: nothing here deletes it, so it has to outlive the calls that use it.
GerenciadorSAT* gerenciadorInstalado = nullptr;

} // namespace

QString TF_SAT::ReplaceCaracteres(const QString& texto)
{
    // The ordinal signs ª and º become plain letters: "1º" gives "1o".
    return TiraAcentos(texto).replace(QChar(0x00AA), 'a').replace(QChar(0x00BA), 'o');
}

void InstalaGerenciadorSAT(GerenciadorSAT* gerenciador)
{
    gerenciadorInstalado = gerenciador;
}

// `banco` is built from `checkout`, so the class has to declare `checkout` first: members are
// initialised in declaration order, whatever the order of this list. The connection made for tcDBE
// lives as long as the object.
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

// Defaulted here, where the connection class is complete, as unique_ptr needs in order to delete
// it.
TSAT::~TSAT() = default;

GerenciadorSAT& TSAT::Gerenciador() const
{
    if (!gerenciadorInstalado)
        Unavailable("o gerenciador fiscal do SAT");
    return *gerenciadorInstalado;
}

QString RecusaDoCFeSAT(const TRetornoManager& retorno, const QStringList& outrosCupons)
{
    const auto recusa = [](const QString& motivo) {
        return "Retorno recusado: " + motivo + ". O cupom fica como estava; envie novamente.";
    };
    const QString chave = IsCode(retorno.chaveAcesso) ? Trim(retorno.chaveAcesso) : QString();
    const QString digitos = chave.startsWith("CFe") ? chave.mid(3) : chave;
    if (digitos.size() != 44 || !IsDigits(digitos))
        return recusa("o SAT não deu a chave do CF-e (" +
                      (IsBlank(retorno.chaveAcesso) ? QString("em branco") : "\"" + retorno.chaveAcesso + "\"") + ")");
    // The key holds the coupon's number as the SAT gave it.
    const QString numero = IsCode(retorno.numero_documento) ? Trim(retorno.numero_documento) : QString();
    // Compared as numbers, so leading zeros do not matter: with "000123" at positions 31 to 36 of
    // the digits, both "123" and "000123" pass. Zero is refused.
    if (!IsDigits(numero) || numero.toLongLong() <= 0 || numero.toLongLong() != digitos.mid(31, 6).toLongLong())
        return recusa("o número do CF-e do retorno (\"" + retorno.numero_documento + "\") não é o da chave " + chave);
    if (!retorno.protocolo.isEmpty() && !IsCode(retorno.protocolo))
        return recusa("o protocolo do retorno (\"" + retorno.protocolo + "\") não é um código");
    if (!outrosCupons.isEmpty())
        return recusa("a chave " + chave + " já é do cupom " + outrosCupons.join(", "));
    return {};
}

TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, const TDataSet& q_Parametros, TLog* mmFita)
{
    Q_UNUSED(mmFita);
    TRetornoManager retorno = Gerenciador().Enviar(dados, vExisteCST900, rCFe, q_Parametros);
    // An authorisation is the coupon's only under a key of its own that holds its number; any other leaves the coupon
    // in processing, to be sent again.
    if (retorno.situacao == "A") {
        // The key is stored as its digits; "CFe" is the prefix of the document's id, not of the key.
        QString chave = Trim(retorno.chaveAcesso);
        // The lookup has to use the same bare digits that are stored, or another coupon holding
        // the key would be missed.
        if (chave.startsWith("CFe"))
            chave.remove(0, 3);
        QStringList outros;
        for (const Variant& cupom :
             SelectColumn(sql::CupomDaChave, {{"CHAVE", chave}, {"ID_CUPOM", dados.id_cupom}}, banco))
            outros << cupom.AsString();
        retorno.recusa = RecusaDoCFeSAT(retorno, outros);
        if (!retorno.recusa.isEmpty()) {
            retorno.situacao = "P";
            retorno.descricaoRetorno = retorno.recusa;
            // Leaves before any update, so the coupon's row keeps its state although the returned
            // record says "P".
            return retorno;
        }
        retorno.chaveAcesso = chave;
        retorno.numero_documento = Trim(retorno.numero_documento);
        retorno.protocolo = Trim(retorno.protocolo);
    }
    // A refused authorisation has already returned. Of the other letters only "C" is stored as it
    // is; the rest are stored as "D", while the returned record keeps the manager's letter.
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
