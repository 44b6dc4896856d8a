// The e-mail and the XML export of authorised or cancelled CT-e through the document server.
#include "fiscal/edoc/CTeServidor.h"

#include "fiscal/edoc/CTeServidor.sql.h"

#include "fiscal/edoc/DocumentoServidor.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc_estrada.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/data/Query.h"
#include "platform/net/Http.h"

#include <QFileInfo>

using sql = CTeServidor_sql;

// The e-mail and the export share this check. It hands the selection to recusaSelecao with the
// column that names a refused CT-e, the test of its state and the text for a selection without
// CT-e; the callers supply only the words around the numbers.
void CTeServidor::verificaSelecaoAutorizadaOuCancelada(TQuery& selecao, const QString& inicio, const QString& fim)
{
    recusaSelecao(selecao, "NUMERO_DOCUMENTO", situacaoAutorizadaOuCancelada, inicio, fim,
                  "Atenção! Selecione uma CTe para prosseguir! ");
}

void CTeServidor::verificaSelecaoReenviarEmailCTe(TQuery& selecao)
{
    verificaSelecaoAutorizadaOuCancelada(selecao, "Para a(s) cte(s) ",
                                         " selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                                         "e-mail de CTes Autorizadas ou Canceladas! ");
}

void CTeServidor::verificaSelecaoExportaXMLCTe(TQuery& selecao)
{
    verificaSelecaoAutorizadaOuCancelada(
        selecao, "A(s) CTe(s) ",
        " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de "
        "CTes Autorizadas ou Canceladas! ");
}

// The selection is checked before the question is put, so a refusal ends the run with nothing
// asked or sent. The sending itself is passed on as a function for reenviarEmailsSelecao to run.
void CTeServidor::ReenviarEmail(TQuery& selecao)
{
    verificaSelecaoReenviarEmailCTe(selecao);
    reenviarEmailsSelecao(console, "Deseja reenviar o email da CTe?", [&] { gerenciaReenvioEmailsCte(selecao); });
}

void CTeServidor::gerenciaReenvioEmailsCte(TQuery& selecao, bool)
{
    for (TDataSet& cte : selecao) {
        // The taker is looked up anew for each CT-e: its ID_ENTIDADE finds the addresses, while
        // its name serves only the log lines.
        const auto tomador = CriaQuery(sql::Q_TomadorEmailCTe, {{"ID", cte["ID_CTE"]}});
        enviarEmailCTe(cte["CHAVE_ACESSO"].AsString(), tomador["NOME"].AsString(), cte["NUMERO_DOCUMENTO"].AsString(),
                       tomador["ID_ENTIDADE"]);
    }
}

void CTeServidor::enviarEmailCTe(const QString& chave, const QString& destinatario, const QString& numero,
                                 const Variant& id_entidade)
{
    emailsDoDocumento(console, [&] {
        auto enderecos = CriaQuery(sql::Q_emailCTe, {{"ID_ENTIDADE", id_entidade}});
        if (enderecos.IsEmpty())
            console.exibirLog("Não existe email cadastrado para destinatário: " + destinatario + ", cte :" + numero,
                              Color::Red);
        // Each address gets a request and a green line of its own, so a taker with two addresses
        // gives two of each. Without addresses the loop does nothing, and the red line above is
        // the only trace of the CT-e.
        for (TDataSet& endereco : enderecos) {
            const QString resposta =
                emailNoServidor(console, CTeNoServidor,
                                {{"EmailDestinatario", endereco["EMAIL"].AsString()},
                                 {"ChaveNota", chave},
                                 {"EmailCCo", ""},
                                 {"EmailCC", ""},
                                 {"Assunto", "Envio de Conhecimento Transporte Eletrônico CT-e: " + numero},
                                 {"Texto", "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"},
                                 {"AnexaPDF", "1"}});
            // The reply is copied because remove changes the string in place and resposta is
            // const. For CT-e 120 a reply "OK,Enviado" is logged as "Enviado! CTe: 120 !
            // Destinatário :" and the taker's name.
            console.exibirLog(QString(resposta).remove("OK,") + "! CTe: " + numero + " ! Destinatário :" + destinatario,
                              Color::Green);
        }
    });
}

void CTeServidor::ExportarXml(TQuery& selecao)
{
    verificaSelecaoAutorizadaOuCancelada(
        selecao, "A(s) CTe(s) ",
        " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de "
        "CTes Autorizadas ou Canceladas! ");
    // ARQUIVO_CTE travels along as the stored XML for the ways that export it; xmlParaExportacao
    // of this class ignores it and asks the server by the key.
    exportarXmlSelecao(console, selecao, [this](TDataSet& cte, const QString& pasta) {
        exportarXmlCTe(cte["CHAVE_ACESSO"].AsString(), pasta, cte["ARQUIVO_CTE"].AsString());
    });
}

QString CTeServidor::xmlParaExportacao(const QString& chave, const QString&)
{
    // The group is a value of the query: encoded, a "&" or "=" in it cannot add a parameter of its own.
    return console.servidor.Get(CTeNoServidor.Caminho("xml?Grupo=") +
                                CodificaURL(console.Q_Parametros["EDOC_GRUPO"].AsString()) +
                                "&CNPJ=" + console.Q_Parametros["CNPJ"].AsString() + "&chavenota=" + chave);
}

void CTeServidor::exportarXmlCTe(const QString& chave, const QString& pasta, const QString& guardado)
{
    exportarXmlDocumento(console, chave, pasta, [&] {
        // xmlParaExportacao reads the group and the CNPJ from Q_Parametros, so the query has to be
        // active before it is called.
        if (!console.Q_Parametros.Active())
            console.configurarParametrosEdoc();
        return xmlParaExportacao(chave, guardado);
    });
}

bool CTeServidor::imprimirDacte(const TDataSet& cte)
{
    // The reply serves only to be checked: unless validaException throws, the print counts as done
    // and the result is true.
    console.servidor.validaException(console.servidor.Get(CTeNoServidor.Caminho("imprime?ChaveNota=") +
                                                          cte["CHAVE_ACESSO"].AsString() +
                                                          "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
    return true;
}

void CTeServidor::dactePdf(const TDataSet& cte, const QString& arquivo)
{
    // With url=1 the reply is itself the address of the PDF, fetched in a second request.
    const QString endereco =
        console.servidor.Get(CTeNoServidor.Caminho("imprime?ChaveNota=") + cte["CHAVE_ACESSO"].AsString() + "&url=1");
    // This must come before the download, or the text of an error reply would be taken for an
    // address. The trim below keeps blanks and line ends around the reply out of that address.
    console.servidor.validaException(endereco);
    HttpClient().Download(endereco.trimmed(), arquivo);
}
