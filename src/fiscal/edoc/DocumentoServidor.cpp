#include "fiscal/edoc/DocumentoServidor.h"

#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc_estrada.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"

#include <QFileInfo>
#include <QScopeGuard>

void statusNoServidor(TF_eDoc& console, const DocumentoNoServidor& tipo, const std::function<void(const QString&)>& ler)
{
    if (!console.btnAtualiza.Enabled())
        return;
    console.btnAtualiza.SetEnabled(false);
    console.exibirLog("Consultando Status do Serviço...");
    const QString resposta = console.servidor.Get(tipo.Caminho("status"));
    if (console.verificaCertificadoVencido(resposta))
        return;
    console.servidor.validaException(resposta);
    ler(resposta);
    console.RichProgresso.Clear();
    console.TimerAtualizaStatus.SetEnabled(true);
}

QString xmlEventoNoServidor(const TServidorEdoc& servidor, const DocumentoNoServidor& tipo, const QString& consulta,
                            const QString& fim, const QString& chave)
{
    try {
        const QString resposta = servidor.Get(tipo.Caminho(consulta) + chave);
        servidor.validaException(resposta);
        const QString corpo = resposta.mid(9);
        const qsizetype corte = corpo.indexOf(fim);
        return corte < 0 ? corpo : corpo.left(corte + fim.size());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // Any failure gives an empty text, as an absent XML: the caller decides what that means.
        return {};
    }
}

void descartarPorChave(const TServidorEdoc& servidor, const DocumentoNoServidor& tipo, const QString& chave,
                       bool ausenteBasta)
{
    try {
        servidor.validaException(servidor.Post(tipo.Caminho("descarta"), {{"chaveNota", chave}}));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        if (ausenteBasta && Texto(erro).contains("não foi encontrad"))
            return;
        throw Exception(tipo.falhaDescarte + Texto(erro));
    }
}

QString emailNoServidor(TF_eDoc& console, const DocumentoNoServidor& tipo, const CamposEdoc& campos)
{
    console.exibirLog("Enviando email...");
    const QString resposta = console.servidor.PostBloco(tipo.Caminho("email"), campos);
    console.exibirLog("Recuperando retorno...");
    console.servidor.validaException(resposta);
    return resposta;
}

void exportarXmlDocumento(TF_eDoc& console, const QString& chave, const QString& pasta,
                          const std::function<QString()>& xml)
{
    try {
        console.exibirLog("Recuperando XML");
        const QString documento = xml();
        console.servidor.validaException(documento);
        // Only the file's name comes from the key, so that no key or reply writes outside the folder.
        WriteTextFile(pasta + "/" + QFileInfo(chave + ".xml").fileName(), documento, Encoding::Utf8);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        ShowError("Problemas ao exportar XML!\r" + Texto(erro));
        console.habilitarBotoes(true, false);
        throw Exception(Texto(erro));
    }
}

void reenviarEmailsSelecao(TF_eDoc& console, const QString& pergunta, const std::function<void()>& enviar)
{
    const auto fim = qScopeGuard([&console] { console.habilitarBotoes(true, false); });
    if (!Confirm(pergunta))
        return;
    console.RichProgresso.Clear();
    console.habilitarBotoes(false, false);
    enviar();
}

void exportarXmlSelecao(TF_eDoc& console, TQuery& selecao,
                        const std::function<void(TDataSet& documento, const QString& pasta)>& exportar)
{
    const auto fim = qScopeGuard([&console] { console.habilitarBotoes(true, false); });
    if (!Confirm("Deseja realmente Exportar o XML?"))
        return;
    console.habilitarBotoes(false, false);
    const std::optional<QString> pasta = AskFolder("Selecione a pasta");
    if (!pasta)
        return;
    try {
        console.RichProgresso.Clear();
        for (TDataSet& documento : selecao)
            exportar(documento, *pasta);
        console.exibirLog({}, Color::Green);
        console.exibirLog("Xml gerado com Sucesso no caminho: " + *pasta, Color::Green);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        console.exibirLog(" ", Color::Red);
        console.exibirLog(Texto(erro), Color::Red);
    }
}

void aplicarRespostaDoEnvio(TF_eDoc& console, const std::function<void()>& aplicar,
                            const std::function<void()>& restaurar)
{
    try {
        aplicar();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        try {
            restaurar();
        } catch (const std::exception&) {
        }
        console.exibirLog(Texto(erro), Color::Red);
    }
}

void exibirResultadoDocumento(TF_eDoc& console, const QString& sigla, const QString& contingencia,
                              const QStringList& verdes, const TRetornoManager& r)
{
    const QString inicio = sigla + ": " + r.numero_documento + " : Resultado: ";
    if ((r.situacao == "P" && r.descricaoFormaEmissao == contingencia) || r.situacao == "C") {
        console.exibirLog(inicio + r.descricaoRetorno, Color::Green);
        return;
    }
    const QString linha = inicio + r.codigoRetorno.trimmed() + "  " + r.descricaoRetorno;
    if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
        console.exibirLog(linha, Color::Red);
    else
        console.exibirLog(linha, verdes.contains(r.situacao) ? Color::Green : Color::Black);
}

bool consultarParaResolver(TF_eDoc& console, const DocumentoNoServidor& tipo, const QStringList& pendentes,
                           Qt::CaseSensitivity caixa, const std::function<TRetornoManager()>& consultar,
                           TRetornoManager& retorno)
{
    console.exibirLog(tipo.consultando);
    retorno = consultar();
    if (!pendentes.contains(retorno.situacao, caixa)) {
        if (retorno.descricaoRetorno.isEmpty())
            retorno.descricaoRetorno = tipo.resolvido;
        return false;
    }
    console.exibirLog("Setando parâmetros ...");
    console.exibirLog(tipo.resolvendo);
    return true;
}

std::optional<QString> resolverNoServidor(TF_eDoc& console, const DocumentoNoServidor& tipo, const QString& chave,
                                          const std::function<bool(const QString&)>& aoResponder,
                                          const std::function<void(const QString&)>& desfazer)
{
    try {
        const QString resposta = console.servidor.Post(tipo.Caminho("resolve"), {{"chaveNota", chave}});
        if (!aoResponder(resposta))
            return std::nullopt;
        console.servidor.validaException(resposta);
        return resposta;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        desfazer(Texto(erro));
        throw;
    }
}

bool situacaoAutorizadaOuCancelada(const TDataSet& documento)
{
    const QString situacao = documento["SITUACAO"].AsString();
    return situacao.startsWith('A') || situacao.startsWith('C');
}

void recusaSelecao(TDataSet& selecao, const QString& numero, const std::function<bool(const TDataSet&)>& aceito,
                   const QString& inicio, const QString& fim, const QString& vazia)
{
    QStringList recusados;
    for (TDataSet& documento : selecao)
        if (!aceito(documento))
            recusados << documento[numero].AsString();
    if (!recusados.isEmpty())
        Refuse(inicio + recusados.join(',') + fim);
    if (selecao.IsEmpty())
        Refuse(vazia);
}

void emailsDoDocumento(TF_eDoc& console, const std::function<void()>& enviar, bool logar)
{
    try {
        if (logar) {
            console.exibirLog("Configurando envio de email...");
            console.exibirLog("Carregando parâmetros...");
        }
        enviar();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        console.habilitarBotoes(true, false);
        if (logar)
            console.exibirLog(Texto(erro), Color::Red);
    }
}
