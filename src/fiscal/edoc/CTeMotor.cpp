/*
 * Sends, consults, cancels, mails and prints CT-es through the local engine, kitCTe, instead of
 * the document server. The checks of the selection, the TX2 text and the recording of situations
 * come from the base class; here the engine's replies are read into a TRetornoManager and handed
 * to the base's atualizarSituacaoCTe and exibirResultadoCTe. A send validates the selection,
 * converts, signs and transmits each ticked CT-e, records its answer, and then mails the
 * authorised ones and calls averbar. The engine's operating mode is shared state: alterarModoCTe
 * sets it, and verificarStatusCTe borrows it and puts it back.
 */
#include "fiscal/edoc/CTeMotor.h"

#include "componentes/kit/KitGovUtils.h"
#include "fiscal/edoc/EmailMotor.h"
#include "fiscal/edoc/RetornoSefaz.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc.sql.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/data/Query.h"
#include "platform/print/PrintSystem.h"

#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>

// The same console is kept twice: the base uses it through its general type, while nativo reaches
// the engine and the other members of the local console.
CTeMotor::CTeMotor(TF_eDoc_Nativo& console) : CTeServidor(console), nativo(console) {}

void CTeMotor::gerenciaEnvioCTe(TQuery& selecao)
{
    // Checked outside naSelecao, so a selection that fails only warns, without its rows being read
    // and ticked again.
    if (!validarSelecaoCTe('E'))
        return;
    naSelecao(selecao, [&] {
        nativo.RichProgresso.Clear();
        enviarLoteCTe(selecao);
        // The authorised ones are mailed to their takers, silently.
        gerenciaReenvioEmailsCte(nativo.selecionarCTe(), true);
        nativo.exibirLog({});
        averbar(selecao);
    });
}

// An exception while converting, signing, transmitting or validating a reply leaves the loop, and
// the CT-es after it are not sent. One raised later, while the answer is interpreted or recorded,
// is logged and the next CT-e follows.
TRetornoManager CTeMotor::enviarLoteCTe(TQuery& selecao)
{
    TRetornoManager retorno;
    paraCadaMarcado(selecao, true, [&](TCTe& cte, const QString& numero, const TStringList& texto) {
        QString xml = nativo.kitCTe.GerarXMLporTX2(texto.Text());
        const QString resposta = nativo.kitCTe.EnviarCTSincrono(nativo.kitCTe.AssinarCT(xml));
        nativo.servidor.validaException(resposta);
        TRetornoManager lido;
        lerRetornoEnvio(resposta, lido);
        // An answer without a key is taken as being about the CT-e just sent, so that it can be
        // matched and recorded below.
        if (lido.chaveAcesso.isEmpty())
            lido.chaveAcesso = cte.chave_acesso;
        try {
            // Read under the CT-e's emission form: a contingency registered in that mode stays in processing.
            TRetornoManager resultado = interpretarRetornoNFe(cte.id_cte, lido, cte.descricaoFormaEmissao);
            resultado.descricaoFormaEmissao = cte.descricaoFormaEmissao;
            resultado.numero_documento = numero;
            // The engine's file is named after this CT-e's key, so it is read only when the answer
            // carries that same key; otherwise its XML would be stored along with an answer about
            // another document.
            const QString arquivo = nativo.kitCTe.DiretorioXmlTomadorServico() + cte.chave_acesso + "-cte.xml";
            if (resultado.chaveAcesso == cte.chave_acesso && FileExists(arquivo))
                resultado.xmlDestinatario = ReadTextFile(arquivo, Encoding::Utf8);
            // An answer that sends the CT-e back to typing leaves it as it is.
            if (resultado.situacao != "D")
                atualizarSituacaoCTe(resultado, false);
            exibirResultadoCTe(resultado);
            nativo.exibirLog({});
            retorno = resultado;
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            nativo.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
        }
    });
    return retorno;
}

void CTeMotor::gerenciaResolveCTe(TQuery& selecao)
{
    nativo.RichProgresso.Clear();
    if (nativo.formaEmissaoAtualCTe().codigo != 1)
        Refuse("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    naSelecao(selecao, [&] {
        // 'R' accepts only CT-es in situation "P". On a refusal the lambda simply ends, and
        // averbar is not reached.
        if (!validarSelecaoCTe('R'))
            return;
        for (TDataSet& cte : selecao) {
            // resolverUmCTe logs its own errors, so one failing consult does not keep the
            // following CT-es from being resolved.
            resolverUmCTe(cte["ID_CTE"].AsInteger(), cte["CHAVE_ACESSO"].AsString(),
                          cte["NUMERO_DOCUMENTO"].AsString());
            nativo.exibirLog({});
        }
        averbar(selecao);
    });
}

TRetornoManager CTeMotor::consultarCTe(const QString& chave, double id)
{
    // A reply that is no document still gives its status, protocol, key and reason from between their tags.
    return lerRetornoConsultaChave(nativo.kitCTe.ConsultarCT(chave), chave, id);
}

void CTeMotor::resolverUmCTe(int id, const QString& chave, const QString& numero)
{
    try {
        nativo.exibirLog("Consultando CTe ...");
        TRetornoManager retorno = consultarCTe(chave, id);
        // The consult knows only the key and the id; the number is added for the result shown.
        retorno.numero_documento = numero;
        // The situations that count as still open, the empty one included. For "P" only progress
        // lines are written here, and the base then records processing again; for "A" without a
        // description a default text is filled in.
        static const QStringList pendentes = {"P", "", "REGISTRADA", "ENVIADA", "REJEITADA"};
        // The engine's consult is already read as a result: interpreted again, without a mode, it would stay as it is.
        if (pendentes.contains(retorno.situacao)) {
            nativo.exibirLog("Setando parâmetros ...");
            nativo.exibirLog("Resolvendo CTe...");
        } else if (retorno.descricaoRetorno.isEmpty()) {
            retorno.descricaoRetorno = "CTe Resolvido, faça as correções e transmita novamente";
        }
        // With false as its last argument atualizarSituacaoCTe does nothing to the situation for
        // "D", which is why that case is set directly; the other situations go through the base
        // and its check of the answer.
        nativo.exibirLog("Processando retorno...");
        // Refused, it goes back to typing to be mended; the engine keeps no copy to discard.
        if (retorno.situacao == "D")
            setarSituacaoCTeDigitacao(id);
        else
            atualizarSituacaoCTe(retorno, false);
        exibirResultadoCTe(retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        nativo.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
}

void CTeMotor::consultarStatusCTe()
{
    // The disabled button doubles as a lock: until it is enabled again, further calls return at
    // once and the authority is not asked.
    if (!nativo.btnAtualiza.Enabled())
        return;
    nativo.btnAtualiza.SetEnabled(false);
    nativo.exibirLog("Consultando Status do Serviço...");
    verificarStatusCTe();
    // With an expired certificate the button stays disabled.
    if (!(nativo.kitCTe.GetVencimentoCertificado() < DataHoraServidor()))
        nativo.TimerAtualizaStatus.SetEnabled(true);
}

void CTeMotor::verificarStatusCTe()
{
    namespace svc = ServicosContingencia;
    cte::TKitCTe& kit = nativo.kitCTe;
    const cte::TModoOperacao anterior = kit.ModoOperacao();
    // Restores the mode on an exception too. Without it a status check could leave the engine in a
    // contingency mode, and the next CT-e would be sent in it.
    const auto fim = qScopeGuard([&] { kit.SetModoOperacao(anterior); });
    // The mode has to be set before the question, because the engine asks the service of the mode
    // it is in.
    const auto consulta = [&kit](cte::TModoOperacao modo, TLabel& rotulo) {
        kit.SetModoOperacao(modo);
        MostraStatusServico(rotulo, [&kit] { return kit.StatusDoServico(); });
    };
    consulta(cte::moNormal, nativo.lblSefaz);
    // The state of the issuer decides which contingency service is asked: at most one of the two,
    // and with neither the label says that there is none.
    const QString uf = kit.UF();
    if (svc::Atende(svc::CTeSvcSP, uf)) {
        nativo.Label22.SetCaption("Situação SVC-SP");
        consulta(cte::moSVCSP, nativo.lblScan);
    } else if (svc::Atende(svc::CTeSvcRS, uf)) {
        nativo.Label22.SetCaption("Situação SVC-RS");
        consulta(cte::moSVCRS, nativo.lblScan);
    } else {
        nativo.lblScan.SetCaption("UF não possui servidor de SCAN");
    }
}

void CTeMotor::alterarModoCTe(const QString& descricao)
{
    // The mode combo names the form "FS-DA": both spellings choose it.
    static const QMap<QString, cte::TModoOperacao> modos = {
        {"NORMAL", cte::moNormal}, {"FSDA", cte::moFSDA}, {"FS-DA", cte::moFSDA}, {"SVC-SP", cte::moSVCSP},
        {"SVC-RS", cte::moSVCRS},  {"EPEC", cte::moEPEC}, {"NFF", cte::moNFF}};
    try {
        // The description is upper-cased first, so "Normal" finds NORMAL. One that is not in the
        // table leaves the engine's mode alone, so the mode is read back from the engine
        // afterwards.
        const auto modo = modos.constFind(descricao.toUpper());
        if (modo != modos.cend())
            nativo.kitCTe.SetModoOperacao(*modo);
        const cte::TModoOperacao atual = nativo.kitCTe.ModoOperacao();
        // A motive chosen for an earlier contingency must not stay selected once emission is
        // normal again.
        if (atual == cte::moNormal)
            nativo.ComboBoxMotivoContingencia.SetItemIndex(-1);
        nativo.GroupBoxMotivoContingencia.SetVisible(atual != cte::moNormal && atual != cte::moFSDA);
        if (atual != cte::moNormal)
            Inform("Modo de Emissão alterado com sucesso para Contingência " + descricao +
                   "\rInforme o Motivo da Contingência.");
        else
            Inform("Modo de Emissão alterado com sucesso para Normal");
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        ShowError("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                  QString::fromUtf8(erro.what()));
    }
}

// xml and data are filled only when the result is true; on a refusal the reason goes to
// erroCancelamento and to the log.
bool CTeMotor::enviarCancelamentoCTe(const TDataSet& cte, QString& xml, QString& data)
{
    const QString chave = cte["CHAVE_ACESSO"].AsString();
    const TDateTime agora = DataHoraServidor();
    // The moment of the database's clock, as the clocks of the issuer's state read it.
    const QString momento = TKitGovUtils::DataHoraNoFuso(agora, cte["FUSO"].AsString());
    const QString resposta = nativo.kitCTe.CancelarCTEvento(
        chave, cte["NUMERO_PROTOCOLO"].AsString(), TextoEmUmaLinha(DadosCancelamentoNFe.justificativa), momento, "1");
    TRetornoManager evento;
    // Situations 101 and 135 are the two taken as a registered cancellation; any other is a
    // refusal.
    lerRetornoEvento(resposta, evento);
    // The event's registration is this CT-e's only under its key, with a protocol and a time between its issue and now.
    if (IsOneOf(evento.situacao, {"101", "135"}))
        if (const QString recusa =
                RecusaDoRetorno({.chave = chave, .emissao = cte["DATA_EMISSAO"].AsDateTime(), .prova = "cancelamento"},
                                evento.chaveAcesso, evento.protocoloCancelamento, evento.dataCancelamento);
            !recusa.isEmpty()) {
            // Emptying the situation sends a mismatched answer down the refusal path below: a 135
            // that carries another CT-e's key becomes "", its description becomes the reason, and
            // nothing is recorded.
            evento.situacao.clear();
            evento.descricaoSituacao = recusa;
        }
    if (evento.situacao != "101" && evento.situacao != "135") {
        erroCancelamento = evento.descricaoSituacao;
        nativo.exibirLog({}, Color::Green);
        nativo.exibirLog(evento.descricaoSituacao, Color::Red);
        return false;
    }
    // Recorded before the file is looked for, so a failure to read the XML cannot lose a
    // cancellation the authority has already registered.
    registrarCancelamentoCTe(evento.protocoloCancelamento, evento.situacao, evento.descricaoSituacao,
                             cte["ID_CTE"].AsInteger());
    const QString arquivo = nativo.kitCTe.DiretorioXmlTomadorServico() + chave + "-can.xml";
    // The file written by the engine is preferred; without it the raw reply serves as the XML of
    // the event.
    xml = FileExists(arquivo) ? ReadTextFile(arquivo, Encoding::Utf8) : resposta;
    data = evento.dataCancelamento;
    return true;
}

void CTeMotor::gerenciaReenvioEmailsCte(TQuery& selecao, bool aposAutorizacao)
{
    // After a send only rows in situation "A" are mailed, without progress lines; a resend asked
    // for by hand mails each row of the selection, with them.
    for (TDataSet& cte : selecao)
        if (!aposAutorizacao || cte["SITUACAO"].AsString() == "A")
            enviarEmailCTe(cte, !aposAutorizacao);
}

namespace {

/// The party that takes the CT-e's service, by its role: its entity and name; entity 0 and no name for any other role.
std::pair<Variant, QString> TomadorDoCTe(const TDataSet& cte)
{
    // The position is the value of TOMADOR_PAPEL and the word is the prefix of the columns, so the
    // order must not change: role 3 reads DESTINATARIO_ID_ENTIDADE and DESTINATARIO_RAZAO_SOCIAL.
    static const char* const papeis[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
    const Variant papel = cte["TOMADOR_PAPEL"].Value();
    // A null role becomes -1, so it falls out of the range below like any unknown one instead of
    // passing for role 0.
    const qint64 indice = papel.IsNull() ? -1 : papel.AsInteger();
    if (indice < 0 || indice >= static_cast<qint64>(std::size(papeis)))
        return {Variant(0), {}};
    const QString parte = papeis[indice];
    return {cte[parte + "_ID_ENTIDADE"].Value(), cte[parte + "_RAZAO_SOCIAL"].AsString()};
}

} // namespace

// Errors other than an abort stay within this CT-e, so the loop that calls this goes on to the
// next one.
void CTeMotor::enviarEmailCTe(const TDataSet& cte, bool logar)
{
    const QString chave = cte["CHAVE_ACESSO"].AsString();
    const QString numero = cte["NUMERO_DOCUMENTO"].AsString();
    const auto [entidade, destinatario] = TomadorDoCTe(cte);
    cte::TKitCTe& kit = nativo.kitCTe;
    try {
        // Only the files' names come from the key, so that no key writes outside the folder.
        const QString base = TF_eDoc::GetNomeDiretorioTemp() + QFileInfo(chave).fileName();
        // Both files are written once, before the addresses are read, and the same pair is
        // attached to each message.
        WriteTextFile(base + ".xml", cte["ARQUIVO_CTE"].AsString(), Encoding::Utf8);
        kit.ExportarDACTEParaPDF(cte["ARQUIVO_CTE"].AsString(), {}, base + ".pdf", 1);
        if (logar) {
            nativo.exibirLog("Configurando envio de email...");
            nativo.exibirLog("Carregando parâmetros...");
        }
        auto enderecos =
            CriaQuery(U_eDoc_sql::Q_email, {{"ID_ENTIDADE", entidade}, {"CODIGO_EMPRESA", cte["CODIGO_EMPRESA"]}});
        if (enderecos.IsEmpty() && logar)
            nativo.exibirLog("Não existe email cadastrado para destinatário: " + destinatario + ", cte :" + numero,
                             Color::Red);
        for (TDataSet& endereco : enderecos) {
            if (logar)
                nativo.exibirLog("Enviando email...");
            // The engine has a single set of mail settings, so they are filled again for each
            // address before its message goes out.
            ConfigurarEmailMotor(kit.EmailSettings, endereco,
                                 "Envio de Conhecimento Transporte Eletrônico CT-e: " + numero,
                                 "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
            // A failed message is turned into an exception, so the addresses that remain for this
            // CT-e are not tried.
            if (!kit.EnviarConhecimentoTomadorAnexos(base + ".xml", base + ".pdf"))
                Raise("Não foi possível enviar o email para " + endereco["EMAIL"].AsString());
            if (logar) {
                nativo.exibirLog("Recuperando retorno...");
                nativo.exibirLog("! CTe: " + numero + " ! Destinatário :" + destinatario, Color::Green);
            } else {
                nativo.exibirLog({});
            }
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The buttons are dealt with on a silent run as well, although the message is then kept
        // out of the log.
        nativo.habilitarBotoes(true, false);
        if (logar)
            nativo.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
}

bool CTeMotor::imprimirDacte(const TDataSet& cte)
{
    // Created before the print so that it counts what this print produces; the result is false
    // when nothing came out.
    const PrintTally folhas;
    nativo.kitCTe.ImprimirDACTE(cte["ARQUIVO_CTE"].AsString(), {}, {});
    return folhas.Printed() > 0;
}

void CTeMotor::dactePdf(const TDataSet& cte, const QString& arquivo)
{
    nativo.kitCTe.ExportarDACTEParaPDF(cte["ARQUIVO_CTE"].AsString(), {}, arquivo, 1);
}
