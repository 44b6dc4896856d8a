// A document that the company received through the distribution service, opened from the incoming-invoice screen:
// its print comes from the document server, its XML from what the distribution stored.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/U_eDoc.sql.h"

#include "frame/rotinas/Rotinas.h"
#include "platform/core/Files.h"

#include <QRegularExpression>

using sql = U_eDoc_sql;

namespace {

// The value of vIdentificador with which documentoRecebido recognises that the console was opened
// for a received document.
constexpr auto Recebidos = "Ex_F_Nota_Entrada_Novo";

/// The authority's pattern of an access key, which admits the alphanumeric tax number. The key comes from a
/// supplier's XML and ends up in a request and in a file name.
bool ChaveValida(const QString& chave)
{
    // Only digits and capital letters match, so a key with lower-case letters or spaces is
    // refused. The pattern is static and is compiled once.
    static const QRegularExpression padrao("^[0-9A-Z]{44}$");
    return padrao.match(chave).hasMatch();
}

/// Each kind of received document, as the server prints it.
struct TipoRecebido {
    // Ends in a space because the note's number is appended to it in the log.
    const char* rotulo;
    const char* arquivoJunto;
    // Builds the request that is answered with the address of a PDF.
    QString (*pdf)(const QString& chave);
    // Builds the request that makes the server print; its reply is only examined for an error.
    QString (*impressora)(const QString& chave, const QString& impressora);
};

const TipoRecebido NFeRecebida{
    "NF-e ",
    "Danfe",
    [](const QString& chave) { return "/DivavadUDUDar/nfe/imprime?ChaveNota=" + chave + "&url=1&ModoImpressao=PDF"; },
    [](const QString& chave, const QString& impressora) {
        // The name is URL-encoded because a printer's name may hold spaces or an ampersand, which
        // would break the query string. An empty name leaves the parameter empty.
        return "/DivavadUDUDar/nfe/imprime?ChaveNota=" + chave + "&Impressora=" + CodificaURL(impressora) +
               "&ModoImpressao=Impressora" + "&quantidade=1" + "&Url=0";
    },
};

// The CT-e's print never names a printer.
const TipoRecebido CTeRecebido{
    "CT-e ",
    "Dactes",
    [](const QString& chave) { return "/DivavadUDUDar/cte/imprime?ChaveNota=" + chave + "&url=1"; },
    [](const QString& chave, const QString&) {
        return "/DivavadUDUDar/cte/imprime?ChaveNota=" + chave +
               "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1";
    },
};

} // namespace

// The order of the tests matters: IMPORTADA is read only once the query is known to be open and to
// have a row.
bool TF_eDoc::documentoRecebido() const
{
    return vIdentificador == Recebidos && Q_NotasDestinadas.Active() && !Q_NotasDestinadas.IsEmpty() &&
           Q_NotasDestinadas["IMPORTADA"].AsInteger() == 1;
}

void TF_eDoc::MostraDocumentoRecebido()
{
    MostraSomente(TabSheetDFe);
    comboModo.SetEnabled(false);
    for (TControl* oculto : std::initializer_list<TControl*>{
             &GroupOperacoes, &GroupCancelamento, &GroupBoxEdoc, &pnlVerificaCertificado, &btnComprovante,
             &btnDocumentos, &btnTermoCompromisso, &btnCertificados, &btnReenviaEmail, &btnMonitoramento})
        oculto->SetVisible(false);
    ArrangeRecebido();
    // Any kind other than "CTE" is labelled as an NF-e here, while processarDocumentoRecebido acts
    // on "NFE" and "CTE" alone.
    const bool cte = Q_NotasDestinadas["ESPECIE"].AsString().toUpper() == "CTE";
    LblDanfeDacte.SetCaption(cte ? "DACTE" : "DANFE");
    TabSheetDFe.SetCaption(cte ? " CTe " : " NFe ");
    if (empresaEmiteNFe(Q_NotasDestinadas["CODIGO_EMPRESA"].Value()))
        configurarParametrosEdoc(Variant());
}

void TF_eDoc_Nativo::MostraDocumentoRecebido()
{
    // The base runs first because it hides pnlVerificaCertificado; the panel is shown again below,
    // for a company that issues NF-e.
    TF_eDoc::MostraDocumentoRecebido();
    if (!empresaEmiteNFe(Q_NotasDestinadas["CODIGO_EMPRESA"].Value()))
        return;
    pnlVerificaCertificado.SetVisible(true);
    VerificaVencimentoCertificado("nfe");
}

// vTipo chooses the way: "Exportar" saves the stored XML, "Visualizar" fetches the PDF and opens
// it, and any other value prints on the server.
void TF_eDoc::processarDocumentoRecebido()
{
    RichProgresso.Clear();
    const QString chave = Q_NotasDestinadas["CHAVE_ACESSO_NFE"].AsString();
    if (vTipo == "Exportar") {
        // The export asks the database and not the server, and it returns before the kind and the
        // key are checked. The key serves here only as a query parameter.
        Q_XMLMDeExportados.Reopen({{"CHAVE", chave}});
        if (Q_XMLMDeExportados.IsEmpty()) {
            exibirLog("Documento eletrônico ainda não disponibilizado pela Sefaz...", Color::Red);
            return;
        }
        const std::optional<QString> arquivo =
            AskFileToSave({.filter = "Xml Files (.xml)|*.xml",
                           .name = Q_XMLMDeExportados["ARQUIVO_ZIP_NOME"].AsString() + ".xml",
                           .extension = "xml"});
        // Cancelling the dialog writes nothing and logs nothing.
        if (!arquivo)
            return;
        WriteTextFile(*arquivo, Q_XMLMDeExportados["ARQUIVO_XML"].AsString(), Encoding::Utf8);
        exibirLog("Documento eletrônico salvo na pasta selecionada...", Color::Green);
        return;
    }

    const QString especie = Q_NotasDestinadas["ESPECIE"].AsString().toUpper();
    // Another kind leaves the pointer null, and the method ends without a message.
    const TipoRecebido* tipo = especie == "NFE" ? &NFeRecebida : especie == "CTE" ? &CTeRecebido : nullptr;
    if (!tipo)
        return;
    // This has to stand before the requests and the file name below, since the key is joined into
    // both as it is.
    if (!ChaveValida(chave)) {
        exibirLog("Chave de acesso inválida para o documento eletrônico: " + chave, Color::Red);
        return;
    }
    exibirLog("Buscando documento eletrônico...");
    exibirLog(QString("Realizando download da ") + tipo->rotulo + Q_NotasDestinadas["NOTA_ENTRADA"].AsString() +
              " ...");
    const bool visualizar = vTipo == "Visualizar";
    // For "Visualizar" the reply is the address of the PDF. Otherwise this request is itself the
    // order to print, so repeating it would print again.
    const QString resposta =
        servidor.Get(visualizar ? tipo->pdf(chave) : tipo->impressora(chave, ImpressoraEdocSelecionada()));
    // The server reports a failure as text in an ordinary reply, so the word is looked for in any
    // case before the reply is used as an address.
    if (resposta.toUpper().contains("EXCEPTION")) {
        exibirLog(resposta, Color::Red);
        return;
    }
    if (!visualizar) {
        Inform("Documento impresso na impressora padrão!");
        return;
    }
    const QString arquivo = TempFolder() + chave + ".pdf";
    // A download that fails is told with its reason, and nothing is opened.
    try {
        HttpClient().Download(resposta.trimmed(), arquivo);
    } catch (const EAbort&) {
        // Caught ahead of the general handler, so that an abort travels on and is not logged as a
        // failed download.
        throw;
    } catch (const std::exception& erro) {
        exibirLog("Não foi possível realizar o download do documento eletrônico: " + QString::fromUtf8(erro.what()),
                  Color::Red);
        return;
    }
    exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", Color::Green);
    // A single file takes the same joining step as a set would; an empty result means there is
    // nothing to open.
    const QString junto = JuntaArquivosPDF({arquivo}, NomeArquivoJunto(tipo->arquivoJunto));
    if (!junto.isEmpty())
        AbreArquivo(junto);
}
