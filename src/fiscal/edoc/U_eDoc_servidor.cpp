/*
 * Carries out the NF-e operations by sending text requests to the document server and reading its
 * text replies. A batch takes its number from the database, is posted as tx2 text and is then
 * looked up by that number; each line of the answer becomes a TRetornoManager, which is recorded
 * in the database and shown on the console. Resolving a note or resending it ends in the same two
 * steps. The class works directly on the console's controls, its log and its server object. Code
 * outside reaches it as an EstradaNFe, through the factory at the end.
 */
#include "fiscal/edoc/U_eDoc_estrada.h"

#include "fiscal/edoc/Tx2NFe.h"
#include "fiscal/edoc/U_eDoc.sql.h"

#include "frame/rotinas/Rotinas.h"

using sql = U_eDoc_sql;

namespace {

// Callers wrap it in QString before adding to it, because two plain C strings cannot be joined
// with a plus sign.
constexpr auto Raiz = "/DivavadUDUDar/";

/// The value of a status reply between a name and the next one, with its separators blanked.
QString ValorStatus(const QString& texto, const QString& de, const QString& ate)
{
    // In "MODOATUAL=NORMAL|SCAN=X", asked from "MODOATUAL=" to "SCAN=", the value starts at 10 and
    // the next name at 17. The seven characters "NORMAL|" become "NORMAL". A missing first name
    // gives an empty text.
    const qsizetype inicio = texto.indexOf(de);
    if (inicio < 0)
        return {};
    const qsizetype depois = inicio + de.size();
    const qsizetype fim = texto.indexOf(ate, depois);
    // When the next name is missing, the length -1 takes all the rest of the text.
    QString valor = texto.mid(depois, fim < 0 ? -1 : fim - depois);
    return valor.replace('|', ' ').replace(';', ' ').trimmed();
}

/// The document server's way: every request goes to it, and the mode lives there.
class EstradaServidor : public EstradaComum {
public:
    using EstradaComum::EstradaComum;

    // Gives the mode that the server reports, or an empty text when the certificate check stops
    // the query.
    QString AtualizarStatus() override
    {
        console.btnAtualiza.SetEnabled(false);
        console.exibirLog("Consultando Status do Serviço...");
        const QString retorno = servidor().Get(QString(Raiz) + "nfe/status");
        if (console.verificaCertificadoVencido(retorno))
            return {};
        const QString modo = validarStatus(retorno);
        // In EPEC the reply is not put through validaException and the periodic query is stopped.
        // In any other mode the reply must pass first, and only then does the timer start.
        if (modo != "EPEC") {
            servidor().validaException(retorno);
            console.TimerAtualizaStatus.SetEnabled(true);
        } else {
            console.TimerAtualizaStatus.SetEnabled(false);
        }
        console.RichProgresso.Clear();
        return modo;
    }

    void AlterarModo(const QString& descricao) override
    {
        // The request carries the mode without hyphens: "FS-DA" is sent as "FSDA".
        QString modo = descricao;
        modo.remove('-');
        console.RichProgresso.Clear();
        console.exibirLog("Solicitando alteração de modo ...");
        const QString retorno = servidor().Get(QString(Raiz) + "nfe/modo?Modo=" + modo);
        console.exibirLog("recuperando retorno ...");
        servidor().validaException(retorno);
        console.validarModo(retorno);
    }

    /// The server answers with the address of the PDF, which is fetched.
    void Danfe(TDataSet& nota, const QString& arquivo) override
    {
        // The reply must be validated before the download, or an error text would be taken for an
        // address.
        const QString endereco = servidor().Get(
            QString(Raiz) + "nfe/imprime?ChaveNota=" + nota["CHAVE_ACESSO"].AsString() + "&url=1&ModoImpressao=PDF");
        servidor().validaException(endereco);
        HttpClient().Download(endereco.trimmed(), arquivo);
    }

    /// On the server's printer that the user chose, else on the server's default one.
    bool ImprimirDanfe(TDataSet& nota) override
    {
        servidor().validaException(servidor().Get(QString(Raiz) +
                                                  "nfe/imprime?ChaveNota=" + nota["CHAVE_ACESSO"].AsString() +
                                                  "&Impressora=" + CodificaURL(console.ImpressoraEdocSelecionada()) +
                                                  "&ModoImpressao=Impressora" + "&quantidade=1" + "&Url=0"));
        // A failure to print leaves by exception and not through the return value.
        return true;
    }

    /// Whether the DANFE shows the taxable unit: where a selected note has an item whose units differ.
    void configurarUnidadeTributada() override
    {
        // The option is a setting of the server and not of one print, so "0" is sent as explicitly
        // as "1"; otherwise the value of an earlier selection would remain. One database, told by
        // its name, gets "1" whatever its units are.
        const bool difere = SelectValue(sql::UnidadeTributadaDiferente).AsInteger() > 0;
        const QString valor = difere || NomeBancoDados() == "ZVQBEEF" ? "1" : "0";
        servidor().validaException(servidor().Get(QString(Raiz) + "nfe/modo?ImprimirUnidadeTributada=" + valor));
    }

private:
    TServidorEdoc& servidor() { return console.servidor; }

    /// "NumLote=" and "Formato=tx2", the batch's number taken from the database.
    double gerarNumeroLoteNFe(QStringList& lote)
    {
        // The number is a double, hence the fixed format without decimals: the default format
        // would turn 1234567 into "1.23457e+06", which neither the batch nor the later query could
        // use.
        const double numero = static_cast<double>(ProximoSequencial("talvo_nfe.sq_numero_lote"));
        lote << "NumLote=" + QString::number(numero, 'f', 0) << "Formato=tx2";
        return numero;
    }

    /// Posts the batch and gives the server's lines for it.
    QStringList postarLote(const QStringList& lote, double numero)
    {
        // Two requests are needed: the first delivers the batch, and the second asks for the state
        // of the notes in that batch number. Both replies are validated, so an error in either one
        // raises before any line is read.
        const QString retorno = servidor().Post(QString(Raiz) + "nfe/envia", {{"arquivo", lote.join("\r\n")}});
        servidor().validaException(retorno);
        console.exibirLog("Processando retorno...");
        // The order of the fields is a contract with the code that reads the lines: the key comes
        // second, and enviarLoteNFe takes it from position 1.
        const QString consulta =
            servidor().Get(QString(Raiz) +
                           "nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
                           "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TKitNFe&Filtro=lote=" +
                           QString::number(numero, 'f', 0));
        servidor().validaException(consulta);
        QStringList linhas;
        // Blank lines are dropped and carriage returns removed, so the list may be empty but holds
        // no empty entry.
        for (const QString& linha : consulta.split('\n'))
            if (!linha.trimmed().isEmpty())
                linhas << QString(linha).remove('\r');
        return linhas;
    }

    void enviarLoteNFe(TQuery& selecao) override
    {
        // Checked before the batch number is taken, so a refused batch uses up no number.
        if (servidor().numeracaoAutomaticaAtiva("NFE") == "1")
            Raise("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática "
                  "ativa no ServidorEdoc.");
        console.exibirLog("Montando lote de envio NFe...");
        QStringList lote;
        const double numero = gerarNumeroLoteNFe(lote);
        // Read once, before the batch is built, and used for every note's reply.
        const TFormaEmissao forma = console.formaEmissaoAtual();
        // Appends the selected notes to the batch and gives back their identifiers by access key,
        // which is how a reply line finds its note.
        const NotasDoLote notas = montarLoteNFe(selecao, lote);
        console.exibirLog("Enviando Lote...aguardando retorno da SEFAZ");
        for (const QString& linha : postarLote(lote, numero)) {
            const QString chave = servidor().Campos(linha).value(1);
            // Passes over a line with fewer than two fields, for which value(1) is empty, and a
            // line whose key is not in this batch.
            if (chave.isEmpty() || !notas.contains(chave))
                continue;
            TRetornoManager resultado = servidor().interpretarRetornoManager(notas.value(chave), chave, false,
                                                                             forma.descricao, linha, AbaEdoc::NFe);
            processarRetornoNFe(resultado, true);
            exibirRetorno(resultado, "NFe");
        }
    }

    // Sends one note as a batch of its own. Unlike enviarLoteNFe it does not look at the server's
    // automatic numbering, and it interprets the first line of the answer without comparing the
    // key.
    TRetornoManager reenviarNFe(int id, const QString& chave)
    {
        console.exibirLog("Envio NFe...");
        QStringList lote;
        const double numero = gerarNumeroLoteNFe(lote);
        // The note is marked as being processed before its text is generated, so an exception
        // further on leaves it in that state.
        setarSituacaoNFeProcessamento(id);
        TNFe nota;
        nota.id_nota = id;
        gerarTx2NFe(nota, contexto());
        lote << QStringList(nota.NFe) << "ignorarmodo=true";
        console.exibirLog("Enviando NFe...aguardando retorno da SEFAZ");
        const QStringList linhas = postarLote(lote, numero);
        // With no line in the answer, value(0) hands on an empty text instead of failing.
        TRetornoManager resultado = servidor().interpretarRetornoManager(
            id, chave, false, console.formaEmissaoAtual().descricao, linhas.value(0), AbaEdoc::NFe);
        processarRetornoNFe(resultado, false);
        exibirRetorno(resultado, "NFe");
        return resultado;
    }

    // Asks the server for the note's state and has it resolved only if it is still pending there.
    // The resulting state is then recorded like that of a sent note.
    void resolverNota(TDataSet& nota) override
    {
        const int id = nota["ID_NOTA_FISCAL"].AsInteger();
        const QString chave = nota["CHAVE_ACESSO"].AsString();
        try {
            console.exibirLog("Consultando NFe ...");
            TRetornoManager retorno = servidor().consultarNFe(chave, id);
            // The empty text counts as pending too. Any other situation skips the resolving, and
            // the first answer is processed as it stands.
            static const QStringList pendentes = {"P", "", "REGISTRADA", "ENVIADA", "RECEBIDA"};
            if (pendentes.contains(retorno.situacao)) {
                console.exibirLog("Setando parâmetros ...");
                console.exibirLog("Resolvendo NFe...");
                try {
                    servidor().validaException(servidor().Post(QString(Raiz) + "nfe/resolve", {{"chaveNota", chave}}));
                } catch (const std::exception& erro) {
                    // The text is kept because it decides below whether the server has a copy to
                    // discard.
                    const QString texto = QString::fromUtf8(erro.what());
                    // Typing first: a note that holds its authorisation is refused there, before the server is
                    // told to forget it.
                    setarSituacaoNFeDigitacao(id);
                    // The server keeps no copy of a note it does not know or cannot sign.
                    if (!texto.contains("EKitManNFeHandleNotFoundException") &&
                        !texto.toUpper().contains("CERTIFICADO VENCIDO")) {
                        // Discarding comes before the form of emission is reset: if the server
                        // refuses, descartarNFe raises and the form stays as it was.
                        descartarNFe(chave);
                        setarFormaEmissao(id, 1);
                    }
                    // Passes the original error to the outer handler, which logs it; the reply
                    // processing below is skipped.
                    throw;
                }
                retorno = servidor().interpretarRetornoManager(id, chave, true, {}, {}, AbaEdoc::NFe);
            }
            console.exibirLog("Processando retorno...");
            processarRetornoNFe(retorno, true);
            exibirRetorno(retorno, "NFe");
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            // Errors end here, in the log, and do not reach the caller. Only an abort goes
            // further.
            console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
        }
    }

    // Uses the XML that came with the reply and asks the server for it only when that one is
    // blank.
    void aposAutorizada(const TRetornoManager& retorno) override
    {
        const int id = static_cast<int>(retorno.id_documento);
        QString xml = retorno.xmlDestinatario;
        if (xml.trimmed().isEmpty()) {
            try {
                xml = servidor().Get(QString(Raiz) + "nfe/xml?ChaveNota=" + retorno.chaveAcesso);
            } catch (const std::exception& erro) {
                // Wrapped so that the message says which step failed, with the server's reason
                // after it.
                throw Exception(" Falha ao obter o XML da NFe!\r" + QString::fromUtf8(erro.what()));
            }
        }
        // An error reply never takes the place of the XML that the note already has.
        if (TServidorEdoc::validaExceptionSemRetornarExcecao(xml))
            xml = xmlAposResposta(xml, xmlGravado(id));
        gravarXmlNFe(id, xml);
    }

    /// The server prints where the user prefers, unless the preference is its default printer.
    QString impressoraTx2() override { return console.ImpressoraEdocSelecionada(); }

    /// The status of the server's consumer invoices names its environment.
    std::function<QString()> ambienteServidor() override
    {
        // The function captures this object, so it must not be called after the object is gone.
        return [this] { return console.AmbienteNFCe(); };
    }

    // The server's copy is dropped first; if that fails the exception leaves from here.
    void antesDeDigitacao(const TRetornoManager& retorno) override { descartarNFe(retorno.chaveAcesso); }

    void reenviarEPEC(const TRetornoManager& retorno) override
    {
        // The same key is sent again, so the server has to forget its copy first. When discarding
        // raises, nothing is resent.
        descartarNFe(retorno.chaveAcesso);
        reenviarNFe(static_cast<int>(retorno.id_documento), retorno.chaveAcesso);
    }

    /// A note found cancelled is cancelled in the database even when its XML cannot be had; the failure is logged.
    QString xmlCancelamento(const TRetornoManager& retorno) override
    {
        try {
            return servidor().buscarXmlCancelamentoDestinatario(retorno.chaveAcesso);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            console.exibirLog("Não foi possível obter o XML do cancelamento da NFe " + retorno.chaveAcesso + ": " +
                                  QString::fromUtf8(erro.what()),
                              Color::Red);
            return {};
        }
    }

    // Both a failed request and an error reply come out as one exception with the same opening
    // text.
    void descartarNFe(const QString& chave)
    {
        try {
            servidor().validaException(servidor().Post(QString(Raiz) + "nfe/descarta", {{"chaveNota", chave}}));
        } catch (const std::exception& erro) {
            throw Exception("Problemas ao descartar NFe do Vevedad e-Zez!" + QString::fromUtf8(erro.what()));
        }
    }

    /// Shows the environment, both services and the mode of a status reply, and gives the mode.
    QString validarStatus(const QString& retorno)
    {
        // Line breaks become spaces, so that a value at the end of a line is trimmed clear of
        // them. The names are expected in the order environment, mode, SCAN, NORMAL, statistics,
        // since each value is cut at the name after it.
        const QString texto = QString(retorno).replace("\r", " ").replace("\n", " ").trimmed();
        console.lblAmbiente.SetCaption(ValorStatus(texto, "AMBIENTE=", "MODOATUAL"));
        const QString modo = ValorStatus(texto, "MODOATUAL=", "SCAN=");
        console.lblScan.SetCaption(ValorStatus(texto, "SCAN=", "NORMAL="));
        console.lblSefaz.SetCaption(ValorStatus(texto, "NORMAL=", "[Estatística]"));
        // A mode that the list does not know leaves the combo on its present item.
        if (const int indice = IndiceDoModo(modo); indice >= 0)
            console.comboModo.SetItemIndex(indice);
        // Follows the combo and not the reply: the reason for contingency shows for any item but
        // the first.
        console.GroupBoxMotivoContingencia.SetVisible(console.comboModo.ItemIndex() != 0);
        return modo;
    }
};

} // namespace

// The object works on the console it is given, which must outlive it.
std::unique_ptr<EstradaNFe> criarEstradaServidor(TF_eDoc& console)
{
    return std::make_unique<EstradaServidor>(console);
}
