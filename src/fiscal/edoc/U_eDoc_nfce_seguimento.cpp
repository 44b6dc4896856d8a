// What follows a coupon's send at the document server: consult, status, cancellation, prints, e-mail, XML, voiding
// and the contingency motives; and the emission modes of the server and of the point of sale's terminals.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc_nfce.h"

#include "fiscal/edoc/Tx2NFCe.sql.h"
#include "fiscal/edoc/U_eDoc_nfce.sql.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"

using sql = U_eDoc_nfce_sql;
using namespace nfce;

TRetornoManager TF_eDoc::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TLog* mmFita,
                                       TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(Tracos, mmFita, 0);
    RegistrarLogNFCe("Consultando NFCe...", mmFita, 0);
    RegistrarLogNFCe("   Aguardando retorno da SEFAZ...", mmFita, 0);
    TRetornoManager retorno;
    ConsultarRetornoManager(chave_Acesso, TipoEnvio, retorno, id_Cupom);
    RegistrarLogNFCe("   " + retorno.descricaoRetorno, mmFita, 0);
    RegistrarLogNFCe("Término da Consulta.", mmFita, 0);
    RegistrarLogNFCe(Tracos, mmFita, 0);
    return retorno;
}

TStatusNFCe TF_eDoc::ConsultarStatusNFCe(TLog* mmFita)
{
    try {
        RegistrarLogNFCe("Consultando Status do Serviço...", mmFita, 0);
        const QString resposta = servidor.Get(QString(Raiz) + "nfce/status");
        const TStatusNFCe status = ValidarStatusNFCe(resposta);
        RegistrarLogNFCe("   " + resposta, mmFita, 0);
        return status;
    } catch (const std::exception& erro) {
        throw Exception(Mensagem(erro));
    }
}

TStatusNFCe TF_eDoc::ConsultarStatusNFe(TLog* mmFita)
{
    try {
        const QString resposta = servidor.Get(QString(Raiz) + "nfe/status");
        TStatusNFCe status;
        if (!verificaCertificadoVencido(resposta)) {
            servidor.validaException(resposta);
            status = ValidarStatusNFeParametros(resposta);
        }
        RegistrarLogNFCe("   " + resposta, mmFita, 0);
        return status;
    } catch (const std::exception& erro) {
        throw Exception(Mensagem(erro));
    }
}

bool TF_eDoc::VerificarFechamentoCaixa(double id)
{
    return Existe(sql::FechamentoCaixa, {{"ID_CUPOM", id}}, BancoPdv());
}

void TF_eDoc::CancelarCupomEmTransacao(double id_Cupom, const QString& Justificativa, const QString& UserName,
                                       TLog* mmFita, const std::function<bool()>& cancelar)
{
    TDatabase& banco = BancoPdv();
    if (!banco.InTransaction())
        IniciaTransacao(banco);
    try {
        if (VerificarFechamentoCaixa(id_Cupom))
            throw Exception("Fechamento de caixa já realizado.");
        AtualizarCupomCancelado(FormatDateTime("dd/mm/yyyy hh:nn:ss", fDataServidor()), Justificativa, UserName,
                                id_Cupom);
        const bool cancelado = cancelar();
        if (banco.InTransaction()) {
            if (cancelado)
                ConfirmaTransacao(banco);
            else
                CancelaTransacao(banco);
        }
    } catch (const std::exception& erro) {
        const QString mensagem = Mensagem(erro);
        ShowError("Ocorreu um erro durante o cancelamento do Cupom! " + mensagem);
        if (banco.InTransaction())
            CancelaTransacao(banco);
        RegistrarLogNFCe("   " + mensagem, mmFita, id_Cupom, Color::Red, true);
        Abort();
    }
}

void TF_eDoc::CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TLog* mmFita,
                           const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    Q_UNUSED(chave_Acesso);
    const QString palavra = Palavra(TipoEnvio);
    RegistrarLogNFCe(Tracos, mmFita, id_Cupom);
    RegistrarLogNFCe("Cancelando " + palavra + "...", mmFita, id_Cupom);
    auto cupom = CriaQuery(sql::Q_Cancelamento_NFCe, {{"P_ID_CUPOM", id_Cupom}}, BancoPdv());
    if (cupom["SITUACAO"].AsString() != "A") {
        Warn("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
             "\"Autorizada\"!");
    } else {
        CancelarCupomEmTransacao(id_Cupom, Justificativa, UserName, mmFita, [&] {
            const QString chave = cupom["CHAVE_ACESSO"].AsString();
            const TDataSet& parametros = ParametrosPdv();
            // Every value goes encoded, and the justification as one line: what it holds cannot change the fields.
            const QString resposta = servidor.Post(QString(Raiz) + Caminho(TipoEnvio) + "/cancela",
                                                   {{"ChaveNota", chave},
                                                    {"Justificativa", TextoEmUmaLinha(Justificativa)},
                                                    {"CNPJ", parametros["CNPJ"].AsString()},
                                                    {"Grupo", parametros["EDOC_GRUPO"].AsString()}});
            servidor.validaException(resposta);
            TRetornoManager retorno;
            const QStringList campos = servidor.Campos(resposta);
            retorno.protocoloCancelamento = campos.value(0);
            retorno.codigoRetorno = campos.value(1);
            retorno.descricaoRetorno = campos.mid(2).join(servidor.Delimitador());
            const QString descricao = retorno.descricaoRetorno;
            if (TipoEnvio != TTipoEnvioNFCe::TeCFE)
                ConsultarRetornoManager(chave, TipoEnvio, retorno, id_Cupom);
            if (retorno.situacao != "C" || !retorno.recusa.isEmpty()) {
                RegistrarLogNFCe("   " + (retorno.recusa.isEmpty() ? descricao : retorno.recusa), mmFita, id_Cupom,
                                 Color::Red, true);
                return false;
            }
            try {
                ExecSQL(sql::ProtocoloCancelamentoCupom,
                        {{"PROTOCOLO", retorno.protocoloCancelamento}, {"ID_CUPOM", id_Cupom}}, BancoPdv());
            } catch (const std::exception& erro) {
                throw Exception("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: " +
                                Mensagem(erro));
            }
            RegistrarLogNFCe("   Evento Registrado e Vinculado a " + palavra + "!", mmFita, id_Cupom, Color::Green,
                             true);
            return true;
        });
    }
    RegistrarLogNFCe(Tracos, mmFita, id_Cupom);
}

void TF_eDoc::ImprimirNFCe(const QString& chave_acesso, TLog* mmFita)
{
    Q_UNUSED(mmFita);
    ImprimirNFe_NFCeServidorEdoc(0, chave_acesso, TTipoEnvioNFCe::teNFCE, "R");
}

void TF_eDoc::PreviewNFCe(const QString& chave_acesso, TLog* mmFita)
{
    RegistrarLogNFCe(Tracos, mmFita, 0);
    RegistrarLogNFCe("  Gerando PDF...", mmFita, 0);
    ImprimirNFe_NFCeServidorEdoc(0, chave_acesso, TTipoEnvioNFCe::TeNFE, "I");
    RegistrarLogNFCe(Tracos, mmFita, 0);
}

void TF_eDoc::EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TLog* mmFita,
                              TTipoEnvioNFCe TipoEnvio)
{
    Q_UNUSED(idCupom);
    // Blanks name no recipient either.
    if (IsBlank(Emails))
        return;
    RegistrarLogNFCe(Tracos, mmFita, 0);
    RegistrarLogNFCe("Enviando e-mail...", mmFita, 0);
    const QString resposta = servidor.PostBloco(QString(Raiz) + Caminho(TipoEnvio) + "/email",
                                                {{"EmailDestinatario", Emails}, {"ChaveNota", Chave_Acesso}});
    // Only a reply that is no error says that the mail went out.
    if (TServidorEdoc::validaExceptionSemRetornarExcecao(resposta)) {
        RegistrarLogNFCe("   " + resposta, mmFita, 0, Color::Red, true);
        RegistrarLogNFCe(Tracos, mmFita, 0);
        servidor.validaException(resposta);
    }
    RegistrarLogNFCe("   " + resposta, mmFita, 0);
    RegistrarLogNFCe("   E-mail enviado para: " + Emails, mmFita, 0);
    RegistrarLogNFCe(Tracos, mmFita, 0);
}

void TF_eDoc::RecuperarXMLNFCe(const QString& chave_acesso, TLog* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio)
{
    if (IsBlank(chave_acesso)) {
        RegistrarLogNFCe("Não existe chave gerada para recuperar o xml.", nullptr, id_Cupom);
        return;
    }
    RegistrarLogNFCe(Tracos, mmFita, 0);
    RegistrarLogNFCe("Recuperando o xml...", mmFita, 0);
    // As in every consult, the order's blank goes encoded: the transfer refuses a URL that holds a space.
    const QString resposta =
        servidor.Get(QString(Raiz) + Caminho(TipoEnvio) + "/consulta?&Campos=xmldestinatario&Visao=" +
                     (EhNFCe(TipoEnvio) ? "TKitNFCe" : "TKitNFe") + "&Filtro=chave=" + chave_acesso +
                     "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc");
    servidor.validaException(resposta);
    const QString xml = LimparCDATA(resposta);
    if (!xml.trimmed().isEmpty()) {
        const QString arquivo = GetNomeDiretorioTemp() + chave_acesso + ".xml";
        TStringList linhas;
        linhas.SetText(xml);
        linhas.SaveToFile(arquivo, Encoding::Utf8);
        RegistrarLogNFCe("   Arquivo xml gerado em: " + arquivo, mmFita, 0);
        if (Confirm("Deseja visualizar o arquivo XML referente ao cupom nº " + FloatToStr(id_Cupom) + "?"))
            AbreArquivo(arquivo);
    } else {
        RegistrarLogNFCe("  Não foi possível recuperar o xml.", mmFita, 0);
    }
    RegistrarLogNFCe(Tracos, mmFita, 0);
}

TRetornoManager TF_eDoc::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                        const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
{
    const QString resposta =
        servidor.Post(QString(Raiz) + Caminho(TipoEnvio) + "/inutiliza", {{"Ano", FormatDateTime("yy", ServerDate())},
                                                                          {"Serie", Serie},
                                                                          {"NFIni", NotaIni},
                                                                          {"NFFin", NotaFin},
                                                                          {"CNPJ", ParametrosPdv()["CNPJ"].AsString()},
                                                                          {"Justificativa", motivo}});
    TRetornoManager retorno;
    const QStringList campos = servidor.Campos(resposta);
    retorno.protocolo = campos.value(0);
    retorno.codigoRetorno = campos.value(1);
    retorno.descricaoRetorno = campos.mid(2).join(servidor.Delimitador());
    retorno.retorno_completo = resposta;
    if (MostrarExcecao && (resposta.contains("EXCEPTION") || resposta.contains("REJEICAO", Qt::CaseInsensitive) ||
                           resposta.contains("Rejeição", Qt::CaseInsensitive) || resposta.contains("|102|")))
        throw Exception(retorno.descricaoRetorno);
    return retorno;
}

void TF_eDoc::CarregarMotivosContingenciaNFCe(TComboBox& Combo)
{
    std::vector<Choice> itens = Combo.Items();
    if (Q_Parametros_NFCe_DBE)
        for (const QString& motivo : (*Q_Parametros_NFCe_DBE)["EDOC_MOTIVOS_CONTINGENCIA"].AsString().split(';'))
            if (!motivo.trimmed().isEmpty())
                itens.emplace_back(motivo.trimmed());
    Combo.SetItems(std::move(itens));
    Combo.SetItemIndex(-1);
}

bool TF_eDoc::verificarManagerAtivoNFCe()
{
    return !servidor.Get(QString(Raiz) + "nfce/modo").contains("EXCEPTION", Qt::CaseInsensitive);
}

QString TF_eDoc::ConsultaFormaEmissaoNFCE()
{
    return servidor.Get(QString(Raiz) + "nfce/modo?GetConfig=1");
}

QString TF_eDoc::ConsultaFormaEmissaoNFE()
{
    return servidor.Get(QString(Raiz) + "nfe/modo?GetConfig=1");
}

void TF_eDoc::SetarModoManagerNFCe(const QString& modo)
{
    const QString valor = modo == "1" ? "1" : modo == "5" ? "FSDA" : modo == "9" ? "10" : QString();
    try {
        servidor.Get(QString(Raiz) + "nfce/modo?modo=" + CodificaURL(valor));
    } catch (const std::exception& erro) {
        ShowError("Problemas ao alterar Modo!\r" + Mensagem(erro));
    }
}

void TF_eDoc::AlterarModoNFeParametros(const QString& modo)
{
    if (IsBlank(modo))
        return;
    try {
        const QString resposta =
            servidor.Get(QString(Raiz) + "nfe/modo?Modo=" + CodificaURL(modo == "FS-DA" ? QString("FSDA") : modo));
        // An error reply is no change of mode.
        servidor.validaException(resposta);
        if (modo.toUpper() != "NORMAL")
            Inform("Modo de Emissão alterado com sucesso para Contingência " + modo + "\r");
        else
            Inform("Modo de Emissão alterado com sucesso para " + modo);
    } catch (const std::exception& erro) {
        ShowError("Problemas ao alterar Modo!\r" + Mensagem(erro));
    }
}

QString TF_eDoc::ConsultarStatusNFeParametros()
{
    QString resposta;
    try {
        resposta = servidor.Get(QString(Raiz) + "nfe/status");
        if (verificaCertificadoVencido(resposta))
            return {};
        servidor.validaException(resposta);
        return resposta;
    } catch (const std::exception& erro) {
        throw Exception(Mensagem(erro));
    }
}

void TF_eDoc::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                       const QString& Motivo_Contingencia, TDateTime Data_Contingencia)
{
    const bool comData = Data_Contingencia.Days() > 0;
    ExecSQL(sql::AtualizarTipoEmissaoPDVs,
            {{"TIPO_EMISSAO", TipoEmissao},
             {"COM_DATA", comData ? 1 : 0},
             {"DATA_CONTINGENCIA", comData ? FormatDateTime("dd/mm/yyyy hh:nn:ss", Data_Contingencia) : QString()},
             {"MOTIVO", Motivo_Contingencia},
             {"CODIGO_EMPRESA", static_cast<qint64>(Codigo_Empresa)}},
            BancoDe(TipoConexao));
}

void TF_eDoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                    const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                    TTipoConexao TipoConexao)
{
    ExecSQL(sql::InserirLogTipoEmissao,
            {{"SEQUENCIAL_PDV", static_cast<qint64>(SequencialPDV)},
             {"MOTIVO", Motivo},
             {"TIPO_EMISSAO", QString::number(static_cast<qint64>(TipoEmissao))},
             {"USUARIO", Usuario},
             {"ID_USUARIO", static_cast<qint64>(IdUsuario)},
             {"CONTINGENCIA_FORMA", ContingenciaForma},
             {"CODIGO_EMPRESA", static_cast<qint64>(CodigoEmpresa)}},
            BancoDe(TipoConexao));
}
