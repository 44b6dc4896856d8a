#include "fiscal/edoc/ReenvioNFe.h"

#include "fiscal/edoc/BoletosAposEnvio.h"
#include "fiscal/edoc/DocumentoServidor.h"

#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc.sql.h"

#include "platform/core/Files.h"
#include "platform/net/Http.h"

#include <QFileInfo>
#include <QScopeGuard>

using sql = U_eDoc_sql;

namespace {

constexpr auto Raiz = "/DivavadUDUDar/";
/// The range of numbers that the municipality of Tarvane's service takes for the XML of a day's service invoices.
constexpr auto NumerosNFSeTarvane = "24323941";

/// Only authorised and cancelled notes; `emails` chooses the wording of the refusal.
void verificaSelecao(TQuery& selecao, bool emails)
{
    QStringList recusadas;
    int contadas = 0;
    for (; !selecao.Eof(); selecao.Next()) {
        ++contadas;
        const QString situacao = selecao["SITUACAO"].AsString();
        if (!situacao.startsWith('A') && !situacao.startsWith('C'))
            recusadas << selecao["NUMERO_DOCUMENTO"].AsString();
    }
    if (!recusadas.isEmpty() && emails)
        Refuse("Para a(s) nota(s) " + recusadas.join(',') +
               " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais "
               "Autorizadas ou Canceladas! ");
    if (!recusadas.isEmpty())
        Refuse("A(s) nota(s) " + recusadas.join(',') +
               " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
               "Autorizadas ou Canceladas! ");
    if (contadas == 0)
        Refuse("Atenção! Selecione uma nota para prosseguir! ");
}

/// The document server mails the note's XML and DANFE, once for each invoicing address of the recipient.
void enviarEmailNFeServidor(TF_eDoc& console, const TDataSet& nota)
{
    const QString numero = nota["NUMERO_DOCUMENTO"].AsString();
    const QString destinatario = nota["NOME_DEST"].AsString();
    try {
        console.exibirLog("Configurando envio de email...");
        console.exibirLog("Carregando parâmetros...");
        auto enderecos = CriaQuery(
            sql::Q_email, {{"ID_ENTIDADE", nota["ID_ENTIDADE_DEST"]}, {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
        if (enderecos.IsEmpty())
            console.exibirLog("Não  existe email cadastrado para destinatário: " + destinatario + ", nota :" + numero,
                              Color::Red);
        for (TDataSet& endereco : enderecos) {
            const QString resposta =
                emailNoServidor(console, NFeNoServidor,
                                {{"EmailDestinatario", endereco["EMAIL"].AsString()},
                                 {"ChaveNota", nota["CHAVE_ACESSO"].AsString()},
                                 {"Assunto", "NOTA FISCAL ELETRÔNICA : " + numero},
                                 {"Texto", "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"},
                                 {"AnexaPDF", "1"},
                                 {"EmailCC", ""},
                                 {"EmailCCo", ""}});
            console.exibirLog(QString(resposta).remove("OK,") + "! Nota: " + numero +
                                  " ! Destinatário :" + destinatario,
                              Color::Green);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        console.habilitarBotoes(true, true);
        console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
}

/// The municipality's XML of the service invoice of its day, which the server prepares: its address is the answer, and
/// the file is saved under the note's number in the folder.
void exportarXmlNFSe(TF_eDoc& console, const TDataSet& nota, const QString& pasta)
{
    TQuery& documento = console.Q_cancelamento;
    documento.Reopen({{"ID_NOTA_FISCAL", nota["ID_NOTA_FISCAL"]}});
    const QString emissao = FormatDateTime("dd/mm/yyyy", documento["DATA_EMISSAO"].AsDateTime());
    const QString endereco = console.servidor.PostBloco(QString(Raiz) + "nfse/exportaxml",
                                                        {{"DtInicial", emissao},
                                                         {"DtFinal", emissao},
                                                         {"NInicial", NumerosNFSeTarvane},
                                                         {"NFinal", NumerosNFSeTarvane},
                                                         {"Tipo", "EMISSAO"},
                                                         {"NomeCidade", "TARVANE"},
                                                         {"URL", "1"},
                                                         {"CNPJ", console.Q_Parametros["CNPJ"].AsString()}});
    console.servidor.validaException(endereco);
    // Inside the folder, whatever the number holds; the document is kept in the UTF-8 that it declares, as the
    // NF-e's are.
    HttpClient().Download(endereco.trimmed(),
                          pasta + "/" + QFileInfo(documento["NUMERO_DOCUMENTO"].AsString() + ".xml").fileName());
}

/// The note's XML as the server or the database keeps it, saved as the key's file in the folder.
void exportarXmlNFe(TF_eDoc& console, const TDataSet& nota, const QString& pasta)
{
    try {
        console.exibirLog("Recuperando XML");
        if (console.abaNFSeAtiva())
            return exportarXmlNFSe(console, nota, pasta);
        const QString chave = nota["CHAVE_ACESSO"].AsString();
        QString xml;
        if (dynamic_cast<TF_eDoc_Nativo*>(&console)) {
            xml = nota["ARQUIVO_NFE"].AsString();
        } else {
            xml = console.servidor.Get(QString(Raiz) + "nfe/xml?ChaveNota=" + chave);
        }
        console.servidor.validaException(xml);
        // The document declares UTF-8, and is written so: another code page would change its accented letters.
        WriteTextFile(pasta + "/" + SafeFileName(chave + ".xml"), xml, Encoding::Utf8);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        const QString texto = QString::fromUtf8(erro.what());
        ShowError("Problemas ao exportar XML!\r" + texto);
        console.habilitarBotoes(true, true);
        throw Exception(texto);
    }
}

} // namespace

void reenviarEmailNFeFacade(TF_eDoc& console)
{
    const auto fim = qScopeGuard([&console] { console.habilitarBotoes(true, false); });
    TQuery& selecao = console.selecionarNFe();
    verificaSelecao(selecao, true);
    if (Confirm("Deseja reenviar o email da nota Fiscal eletrônica?")) {
        console.RichProgresso.Clear();
        console.habilitarBotoes(false, false);
        console.RichProgresso.Clear();
        TQuery& notas = console.selecionarNFe();
        for (TDataSet& nota : notas) {
            if (auto* nativo = dynamic_cast<TF_eDoc_Nativo*>(&console))
                nativo->enviarEmailNFe(nota);
            else
                enviarEmailNFeServidor(console, nota);
        }
    }
    if (console.Q_Parametros["ENVIAR_EMAIL_BOLETO"].AsInteger() == 1 &&
        Confirm("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?")) {
        console.RichProgresso.Clear();
        console.habilitarBotoes(false, false);
        gerarBoletosNotas(console, console.selecionarNFe(), opReenviar);
    }
}

void exportarXmlNFeFacade(TF_eDoc& console)
{
    TQuery& selecao = console.selecionarNFe();
    verificaSelecao(selecao, false);
    exportarXmlSelecao(console, selecao,
                       [&console](TDataSet& nota, const QString& pasta) { exportarXmlNFe(console, nota, pasta); });
}
