// The coupons issued as CF-e through the point of sale's SAT, from either console.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc_nfce.h"

#include "fiscal/edoc/Sat.h"
#include "fiscal/edoc/Tx2NFCe.sql.h"
#include "fiscal/edoc/U_eDoc_nfce.sql.h"

#include "frame/Consultas.h"
#include "platform/core/Format.h"

using sql = U_eDoc_nfce_sql;
using namespace nfce;

// Sends one coupon and writes each step on the tape. Standard exceptions do not leave the sending:
// they come back as the description, with a situation that the caller must compare with "A" to
// know whether the coupon was authorised.
TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, TLog* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                      TTipoEnvioNFCe TipoEnvio)
{
    // Declared outside the try, so that the handler can fill in the description and the closing
    // lines are written after a failure too.
    TRetornoManager retorno;
    RegistrarLogNFCe("", mmFita, id_Cupom);
    RegistrarLogNFCe(Tracos, mmFita, id_Cupom);
    RegistrarLogNFCe("Início do Envio da CFe ao SAT", mmFita, id_Cupom);
    RegistrarLogNFCe(" ", mmFita, id_Cupom);
    try {
        // Built before the coupon is marked as in processing: if this fails, the coupon's
        // situation has not been touched.
        TSAT sat(id_Cupom, FtipoConexao);
        AtualizarCupomProcessamento(id_Cupom);
        const bool existeCST900 =
            !SelectValue(Tx2NFCe_sql::Q_existeCST900_NFCe, {{"P_ID_CUPOM", id_Cupom}}, BancoPdv()).IsNull();
        TNFCe cupom;
        cupom.id_NFCe = id_Cupom;
        cupom.TipoEnvio = TipoEnvio;
        RegistrarLogNFCe("   Enviando arquivo...", mmFita, id_Cupom);
        retorno = sat.enviarCFESat(existeCST900 ? 1 : 0, cupom, ParametrosPdv(), mmFita);
        RegistrarLogNFCe("   Aguardando retorno do SAT...", mmFita, id_Cupom);
        RegistrarLogNFCe("   Processando retorno do SAT...", mmFita, id_Cupom);
        // Red marks what the user must look at. A return of "R" is red under emission form 1 and
        // green under another form; a situation outside the three listed is red under any form.
        if (retorno.situacao == "A")
            RegistrarLogNFCe("   Autorizado o uso da CFe", mmFita, id_Cupom, Color::Green, true);
        else if (FormaEmissaoSelecionada.codigo == 1 || !IsOneOf(retorno.situacao, {"R", "A", "C"}))
            RegistrarLogNFCe("   " + retorno.descricaoRetorno, mmFita, id_Cupom, Color::Red, true);
        else
            RegistrarLogNFCe("   " + retorno.descricaoRetorno, mmFita, id_Cupom, Color::Green, true);
    } catch (const std::exception& erro) {
        RegistrarLogNFCe("   " + Mensagem(erro), mmFita, id_Cupom, Color::Red, true);
        retorno.descricaoRetorno = Mensagem(erro);
    }
    RegistrarLogNFCe(" ", mmFita, id_Cupom);
    RegistrarLogNFCe("Término do Envio da CFe ao SAT", mmFita, id_Cupom);
    RegistrarLogNFCe(Tracos, mmFita, id_Cupom);
    return retorno;
}

// Asks the SAT about the coupon before sending it, so that one already recorded there is not
// issued twice. True means that nothing is left to send, which includes a coupon found cancelled.
bool TF_eDoc::ReenviarCFe(double idCupom, TLog* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                          const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    Q_UNUSED(UserName);
    Q_UNUSED(TipoEnvio);
    // Read before the SAT is consulted, so the test further down uses the situation that the
    // coupon had on entry.
    const QString situacao =
        CriaQuery(Tx2NFCe_sql::Q_NFCe, {{"P_ID_CUPOM", idCupom}}, BancoPdv())["SITUACAO"].AsString();
    TRetornoManager retorno;
    try {
        // When there is no record, the return keeps its initial empty state, passes the "A" or "C"
        // test below and leads to the send. Any other error stops here, because it leaves unknown
        // whether the SAT already has the coupon.
        retorno = TSAT(idCupom, FtipoConexao).ConsultarCFeSAT();
    } catch (const TRegistroNaoEncontrado&) {
        // The SAT has no record of it: it is sent below.
    } catch (const std::exception& erro) {
        throw Exception(Mensagem(erro));
    }
    if (retorno.situacao == "A" || retorno.situacao == "C") {
        RegistrarLogNFCe("Atualização realizada!", mmFita, idCupom);
        RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
        return true;
    }
    // A coupon still in "P" from an earlier attempt goes back to typing first; EnviarCFeSAT marks
    // it as in processing again.
    if (situacao == "P")
        AtualizarCupomDigitacao(idCupom);
    // The kind of send is fixed here, whatever the caller passed.
    retorno = EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TTipoEnvioNFCe::TeCFE);
    return retorno.situacao == "A";
}

// Cancels at the SAT from within the coupon's own transaction, so that both sides are handled
// together. Only a coupon in "A" gets that far; any other situation is warned about and nothing is
// changed.
void TF_eDoc::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TLog* mmFita,
                          const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    Q_UNUSED(TipoEnvio);
    TSAT sat(id_Cupom, FtipoConexao);
    RegistrarLogNFCe(Tracos, mmFita, id_Cupom);
    RegistrarLogNFCe("Cancelando CFe...", mmFita, id_Cupom);
    // The tape closes in black, after a refusal or an error too, so that the next coupon's lines start clear of it.
    const Finally fecha([&] { RegistrarLogNFCe(Tracos, mmFita, id_Cupom); });
    auto cupom = CriaQuery(sql::Q_Cancelamento_NFCe, {{"P_ID_CUPOM", id_Cupom}}, BancoPdv());
    if (cupom["SITUACAO"].AsString() != "A") {
        Warn("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!");
    } else {
        // The callback's result tells the transaction whether the SAT cancelled: only a return of
        // "C" gives true. The user's justification goes to the transaction, while the SAT receives
        // a fixed text.
        CancelarCupomEmTransacao(id_Cupom, Justificativa, UserName, mmFita, [&] {
            const TRetornoManager retorno = sat.CancelarCFESAT(chave_Acesso, "Cancelamento da CFe.");
            if (retorno.situacao != "C") {
                RegistrarLogNFCe("   " + retorno.descricaoRetorno, mmFita, id_Cupom, Color::Red, true);
                return false;
            }
            RegistrarLogNFCe("   Evento Registrado e Vinculado a CFe!", mmFita, id_Cupom, Color::Green, true);
            return true;
        });
    }
}
