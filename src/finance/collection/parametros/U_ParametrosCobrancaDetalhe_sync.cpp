// Step 1 of the homologation of a web-service account: the bank account and its agreement are registered at the
// boleto web service, or changed there when it knows them already, and the synchronisation is recorded on the row.
#include "finance/collection/boletoweb/Servicos.h"
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe_sync.sql.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <cmath>

using sync_sql = U_ParametrosCobrancaDetalhe_sync_sql;

namespace {

// RegistraSincronizacao appends the row's key to this prefix, so row 1 is stored under
// "arq_json_sincronizacao.txt_1", the name that the file link shows.
const QString PrefixoArquivoSync = "arq_json_sincronizacao.txt_";

/// The payloads travel without apostrophes.
QString Corpo(const Json& payload)
{
    // The apostrophes are taken out of the serialised text, after the JSON is built: the
    // description "BB D'OESTE" leaves as "BB DOESTE". JSON delimits its strings with double
    // quotes, so the structure is not touched.
    return payload.Text().remove('\'');
}

// A blank id reads as 0. That cannot be confused with an id stored from a reply, because
// GravaIdDaResposta accepts only 1 and above.
double IdBoletoWeb(const Variant& id)
{
    return IsBlank(id.AsString()) ? 0 : id.AsFloat();
}

/// The id that the service gave in a successful reply, stored by `grava`; any failure is told with `mensagem`.
void GravaIdDaResposta(const QString& resposta, const QString& mensagem, const std::function<void(double)>& grava)
{
    const Json json = LeResposta(resposta);
    try {
        // Text() gives the serialised value, quotes included, hence the quotes in the comparison.
        // The Raise is inside the try on purpose: the catch below puts `mensagem` before the
        // reply's text.
        if (json["_status"].Text() != "\"sucesso\"")
            Raise(json.Text());
        // An id names the account only when it is a whole number above zero: 0 or -5 would stand for none.
        const Json id = json["_dados"]["id"];
        // An id such as "A1" fails in this conversion, while 1.5 passes it and is refused below
        // because its floor is 1. Both end in the same catch.
        const double numero = StrToFloat(id.Text());
        if (numero < 1 || numero != std::floor(numero))
            Raise("o BoletoWeb não deu um id (" + id.Text() + ")");
        // The storing runs inside the try as well, so an Exception from the UPDATE is also told
        // with `mensagem`.
        grava(numero);
    } catch (const Exception& erro) {
        Raise(mensagem + erro.Message());
    }
}

} // namespace

// Decides between POST and PUT for the account in B_SyncClick. It must be asked before
// GravaIdContaBoletoWeb runs, which fills the column that it looks at.
bool TF_ParametrosCobrancaDetalhe::ContaSemIdBoletoWeb(const Variant& conta)
{
    return IsBlank(SelectValue(sync_sql::IdContaBoletoWeb, {{"SEQ_CONTA_CORRENTE", conta}}).AsString());
}

bool TF_ParametrosCobrancaDetalhe::ConvenioSemIdBoletoWeb(const Variant& especie)
{
    return IsBlank(SelectValue(sync_sql::IdConvenioBoletoWeb, {{"ID_ESPECIE_COBRANCA", especie}}).AsString());
}

// Reads the column afresh at each call, so that right after a registration B_SyncClick gets the
// new id for the agreement's payload.
double TF_ParametrosCobrancaDetalhe::IdContaBoletoWeb(const Variant& conta)
{
    return IdBoletoWeb(SelectValue(sync_sql::IdContaBoletoWeb, {{"SEQ_CONTA_CORRENTE", conta}}));
}

double TF_ParametrosCobrancaDetalhe::IdConvenioBoletoWeb(const Variant& especie)
{
    return IdBoletoWeb(SelectValue(sync_sql::IdConvenioBoletoWeb, {{"ID_ESPECIE_COBRANCA", especie}}));
}

void TF_ParametrosCobrancaDetalhe::GravaIdContaBoletoWeb(const QString& resposta)
{
    GravaIdDaResposta(resposta, "Ocorreu um erro ao salvar o ID_CONTA_BOLETOWEB, Verifique: ", [this](double id) {
        ExecSQL(sync_sql::GravaIdContaBoletoWeb, {{"ID_CONTA_BOLETOWEB", id}, {"SEQ_CONTA_CORRENTE", SequencialCC}});
    });
}

void TF_ParametrosCobrancaDetalhe::GravaIdConvenioBoletoWeb(const QString& resposta, const Variant& especie)
{
    GravaIdDaResposta(resposta, "Ocorreu um erro ao salvar o ID_CONVENIO_BOLETOWEB, Verifique: ", [&](double id) {
        ExecSQL(sync_sql::GravaIdConvenioBoletoWeb, {{"ID_CONVENIO_BOLETOWEB", id}, {"ID_ESPECIE_COBRANCA", especie}});
    });
}

// Sends the account first and the agreement second, since the agreement's payload carries the
// account's id. Each is a POST when no id is stored yet, and the id in the reply is stored at
// once; otherwise it is a PUT to the stored id. Only when both have gone through does
// RegistraSincronizacao record them.
void TF_ParametrosCobrancaDetalhe::B_SyncClick()
{
    // Set before anything can fail and cleared only by RegistraSincronizacao, so an exception on
    // the way leaves it true.
    FBadSync = true;
    TContaCorrente.Reopen({{"SEQUENCIAL_CONTA_CORRENTE", SequencialCC}});
    const HttpClient http = CriaHTTPBoletoWeb(TContaCorrente);
    const TServicosBoletoWeb servicos;
    // A PUT follows a save of the row, so that what was edited on the screen is stored before the service changes.
    const auto envia = [&](const QString& inclui, const QString& altera, bool novo, double id, const Json& payload) {
        if (novo)
            return EnviaBoletoWeb(http, "POST", inclui, Corpo(payload)).texto;
        GravaEReedita();
        // The "0" format writes the id without decimals, so that 12 ends the path as "/12".
        const QString resposta = EnviaBoletoWeb(http, "PUT", altera + FormatFloat("0", id), Corpo(payload)).texto;
        if (!MainTable->Editing())
            MainTable->Edit();
        return resposta;
    };

    QString primeira, segunda;
    try {
        const Json conta = Json::Object({
            {"ContaCodigoBanco", TContaCorrente["CODIGO_BANCO"].AsString()},
            {"ContaNumero", TContaCorrente["NUMERO_CONTA"].AsString()},
            {"ContaAgencia", TContaCorrente["CODIGO_AGENCIA"].AsString()},
            {"ContaAgenciaDV", TContaCorrente["DIGITO_AGENCIA"].AsString()},
            {"ContaNumeroDV", TContaCorrente["DIGITO_CONTA"].AsString()},
            {"ContaTipo", "CORRENTE"},
            {"ContaCodigoBeneficiario", TContaCorrente["CODIGO_CEDENTE"].AsString()},
            {"ContaCodigoEmpresa", TContaCorrente["CODIGO_EMPRESA"].AsString()},
        });
        // Kept in a variable because the answer changes once the new id is stored, and it is
        // needed again after the call.
        const bool contaNova = ContaSemIdBoletoWeb(SequencialCC);
        primeira = envia(servicos.IncluiContaCorrente(), servicos.AlteraContaCorrente(), contaNova,
                         contaNova ? 0 : IdContaBoletoWeb(SequencialCC), conta);
        if (contaNova)
            GravaIdContaBoletoWeb(primeira);

        const Variant especie = MainTable["ID_ESPECIE_COBRANCA"].Value();
        // The agreement goes on from the account's remittance list, newest first.
        Q_Remessa.Reopen();
        // An account with no remittance gives a null, which is sent as "1"; when the newest is
        // number 7, "7" is sent.
        const Variant remessa = Q_Remessa.IsEmpty() ? Variant() : Q_Remessa["NUMERO_REMESSA"].Value();
        TConvenioConta.Reopen({{"SEQUENCIAL_PARAMETRO_COBRANCA", MainTable["SEQUENCIAL_PARAMETRO_COBRANCA"].Value()}});
        const Json convenio = Json::Object({
            {"ConvenioNumero", TConvenioConta["ID_ESPECIE_COBRANCA"].AsString()},
            {"ConvenioDescricao", TConvenioConta["DESCRICAO"].AsString()},
            {"ConvenioCarteira", TConvenioConta["CARTEIRA_IMPRESSAO"].AsString()},
            {"ConvenioEspecie", "R$"},
            {"ConvenioPadraoCNAB", TConvenioConta["PADRAO_CNAB"].AsString()},
            {"ConvenioNumeroRemessa", remessa.IsNull() ? QString("1") : remessa.AsString()},
            {"ConvenioReiniciarDiariamente", false},
            {"Conta", IdContaBoletoWeb(SequencialCC)},
        });
        const bool convenioNovo = ConvenioSemIdBoletoWeb(especie);
        segunda = envia(servicos.IncluiConvenioConta(), servicos.AlteraConvenioConta(), convenioNovo,
                        convenioNovo ? 0 : IdConvenioBoletoWeb(especie), convenio);
        if (convenioNovo)
            GravaIdConvenioBoletoWeb(segunda, especie);
    } catch (const EHttpError& erro) {
        // Only HTTP errors are told here. A reply that came back but gave no usable id leaves with
        // the message from GravaIdDaResposta.
        Raise("Houve um erro ao Sincronizar a Conta e Convênio com o BoletoWeb:" + MotivoDoErro(erro));
    }
    // Both replies go into one column, the account's first, with five spaces between them; a
    // reader has to split on exactly that.
    RegistraSincronizacao(UsuarioBanco(), PrefixoArquivoSync, MainTable["SEQUENCIAL_PARAMETRO_COBRANCA"].Value(), Now(),
                          primeira + "     " + segunda);
}

// Saves what is pending, writes the four synchronisation fields and saves again, then reloads the
// row and carries out step 1. It counts on both requests having succeeded.
void TF_ParametrosCobrancaDetalhe::RegistraSincronizacao(const QString& usuario, const QString& prefixo,
                                                         const Variant& chave, TDateTime quando, const QString& arquivo)
{
    if (!(MainTable->Editing() || MainTable->Inserting()))
        MainTable->Edit();
    GravaEReedita();
    MainTable["USUARIO_SINCRONIZACAO"] = usuario;
    MainTable["DATA_SINCRONIZACAO"] = quando;
    MainTable["NOME_ARQUIVO_SYNC"] = prefixo + FormatFloat("0", chave.AsFloat());
    MainTable["ARQUIVO_SYNC"] = arquivo;
    Grava();
    // Read before the Reopen, which gives up the current position; Locate needs the key to come
    // back to the same row.
    const Variant parametro = MainTable["SEQUENCIAL_PARAMETRO_COBRANCA"].Value();
    MainTable->Reopen();
    MainTable->Locate({{"SEQUENCIAL_PARAMETRO_COBRANCA", parametro}});
    Inform("Dados Sincronizados com Sucesso!");
    MainTable->Edit();
    FBadSync = false;
    // The button stays disabled for the web-service types, whose step 1 only this completes.
    B_P1.SetEnabled(PassoHomologacaoDisponivel(1));
    // Comes last, when the row is stored, reloaded and in edit mode again and FBadSync is already
    // false.
    PassoClick(1);
}

void TF_ParametrosCobrancaDetalhe::DBTArquivoSyncClick()
{
    // Queries the stored row by its key, so the file shows what was saved and not what the screen
    // holds.
    auto sync = CriaQuery(sync_sql::ArquivoSync,
                          {{"SEQUENCIAL_PARAMETRO_COBRANCA", MainTable["SEQUENCIAL_PARAMETRO_COBRANCA"].Value()}});
    // A row that was not synchronised yet has no text, and the click then does nothing, without a
    // message.
    if (sync.IsEmpty() || sync["ARQUIVO_SYNC"].AsString().isEmpty())
        return;
    AbreArquivoTemporario(sync["NOME_ARQUIVO_SYNC"].AsString(), sync["ARQUIVO_SYNC"].AsString(),
                          "Erro ao Abrir o Arquivo de Sincronização!");
}
