// The service invoices through the document server: the NFS-e tab, the RPS of each note in the server's standard
// layout or in that of the municipality of Tarvane, the batch, the resolve, the discard and the e-mails.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/BoletosAposEnvio.h"
#include "fiscal/edoc/DocumentoServidor.h"
#include "fiscal/edoc/Tx2NFe.h"
#include "fiscal/edoc/U_eDoc.sql.h"
#include "fiscal/edoc/U_eDocSetaChaveNFSe.h"
#include "fiscal/edoc/U_eDoc_estrada.h"
#include "fiscal/edoc/U_eDoc_nfse.sql.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"

#include <QScopeGuard>

using sql = U_eDoc_nfse_sql;

namespace {

// lerRetornoNFSe stores the consult's reply by position, so these eleven names and its array of
// destinations must keep the same order. Adding, removing or moving a name here without the same
// change there puts values into the wrong fields.
constexpr auto CamposNFSe = "Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,"
                            "dtAutorizacao,nrps,serie,nprotcanc";
/// The one municipality whose RPS has a layout of its own.
constexpr auto Tarvane = "TARVANE";

/// The company that issues the service invoice.
int empresaDaNotaNFSe(int id_nota_fiscal)
{
    // gerarNFSe, buscarHandleNFSe and enviarEmailNFSe start from a bare note id, so the company is
    // looked up here before its city and CNPJ can be read.
    return static_cast<int>(SelectValue(sql::EmpresaNotaNFSe, {{"ID", id_nota_fiscal}}).AsInteger());
}

/// The text between the marker and the next ")".
QString Entre(const QString& texto, const QString& marcador)
{
    // For a text holding "rps(152)" and the marker "rps(", the search resumes just after the
    // marker and the result is "152". Without the marker the result is a null string; without a
    // closing ")" the length passed to mid is negative, and mid then returns the rest of the text.
    const qsizetype inicio = texto.indexOf(marcador);
    if (inicio < 0)
        return {};
    const qsizetype depois = inicio + marcador.size();
    return texto.mid(depois, texto.indexOf(')', depois) - depois);
}

/// The mail lines of an RPS: those of an NF-e with ";" between the addresses, its own subject and text, and no PDF
/// line.
void gerarTx2EmailNFSe(TNFe& nota)
{
    montarEmailTx2(nota, ';', "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ",
                   "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ", false);
}

} // namespace

void TF_eDoc::gerenciarNFSe(int id_nota_fiscal)
{
    // The tab and its buttons are set before the query runs, so on an empty result they stay as
    // set here while the console itself is not shown.
    MostraSomente(TabSheetNFSe);
    btnExportaRomaneioExcel.SetVisible(false);
    btnComprovante.SetVisible(false);
    Panel4.SetVisible(true);
    Q_NFSe.Reopen({{"CHAVE", id_nota_fiscal}});
    if (Q_NFSe.IsEmpty()) {
        Warn("Nenhum documento eletrônico (Próprio) a ser gerenciado");
        return;
    }
    // The parameters are configured before the contingency reasons are read from Q_Parametros
    // below, and all of this is done before ShowModal, which holds control until the console is
    // closed.
    configurarParametrosEdoc();
    VerificaVencimentoCertificado("nfse");
    carregarMotivosContingencia(Q_Parametros["EDOC_MOTIVOS_CONTINGENCIA"].AsString());
    // Without NF-e, a company without sales parameters among them, the print panel takes the toolbar's place.
    const bool semNFe = !empresaEmiteNFe(Q_NFSe["CODIGO_EMPRESA"]);
    mostrarPainelImpressao(semNFe);
    BtnCancelaFormulario.SetEnabled(!semNFe);
    // The console opens in the mode that its NFS-e work shows, not with an empty list.
    configurarModoNFSe();
    ShowModal();
    Q_NFSe.Edit();
    configurarModoNFSe();
}

void TF_eDoc::configurarModoNFSe()
{
    // Service invoices have a single mode here, so index 0 is the one valid choice. modoAnterior
    // is set to the same index to keep the remembered mode in step with the combo, and the
    // contingency reason has no use and is hidden.
    comboModo.SetItems(QStringList{"Normal"});
    comboModo.SetItemIndex(0);
    modoAnterior = 0;
    GroupBoxMotivoContingencia.SetVisible(false);
}

bool TF_eDoc::abaNFSeAtiva() const
{
    return TabSheetNFSe.TabVisible() && TabSheetNFSe.IsCurrent();
}

TQuery& TF_eDoc::selecionarNFSe()
{
    // List 1 is emptied before the ticked rows are written to it, so ids of an earlier selection
    // do not linger, and the query is reopened after the list is complete. The result is a
    // reference to the form's own query, not a copy: another call changes the rows under a caller
    // that still holds it.
    LimpaClausulaIn(1);
    for (const GridRow& row : GridNFSe.Rows())
        if (row["SEL"].AsInteger() == 1)
            GravaClausulaIn(1, row["ID_NOTA_FISCAL"]);
    Q_NFeSelecionada.Reopen();
    return Q_NFeSelecionada;
}

QString TF_eDoc::cidadeNFSe(int empresa, QString* cnpj, QString* nome)
{
    // Two names of the city come from this row. CIDADE is returned and is what gets compared with
    // Tarvane to choose the layout; NOME_CIDADE goes out through the pointer and is what the
    // server requests carry. A caller that needs just one of the values leaves the pointers null.
    const auto cidade = CriaQuery(sql::CidadeEmpresa, {{"CODIGO_EMPRESA", empresa}});
    if (cnpj)
        *cnpj = cidade["CNPJ"].AsString();
    if (nome)
        *nome = cidade["NOME_CIDADE"].AsString();
    return cidade["CIDADE"].AsString();
}

void TF_eDoc::prepararStatusNFSe()
{
    // The refresh button doubles as the mark that this was already done: once it is disabled,
    // later sends and resolves return here until something enables it again.
    if (!btnAtualiza.Enabled())
        return;
    btnAtualiza.SetEnabled(false);
    verificaCertificadoVencido({});
    lblAmbiente.SetCaption("Produção");
    comboModo.SetItemIndex(0);
    comboModo.SetEnabled(false);
    GroupBoxMotivoContingencia.SetVisible(false);
    lblSefaz.SetCaption("-");
    lblScan.SetCaption("-");
    // The timer is stopped so that its periodic status refresh does not run against the fixed
    // captions set above.
    TimerAtualizaStatus.SetEnabled(false);
}

void TF_eDoc::adicionarImpressoraNFSe(QStringList& lista)
{
    // Without a loaded preference row there is no printer to name, and the RPS goes without an
    // IMPRESSORA line.
    if (!Q_UsuarioPreferencias.Active() || Q_UsuarioPreferencias.IsEmpty())
        return;
    const int utiliza = Q_UsuarioPreferencias["UTILIZA_IMPRESSAO_EDOC"].AsInteger();
    // The local console names a printer only for a preference beyond the server's printing, as its NF-e text does.
    const bool local = dynamic_cast<TF_eDoc_Nativo*>(this) != nullptr;
    // Preference 0 adds no line. Preference 1 adds one just when this is not the local console and
    // the printer combo stands on an index other than 0. Another value, such as 2, adds the line
    // in both consoles.
    if (utiliza == 0 || (utiliza == 1 && (local || ComboBoxImpressoras.ItemIndex() == 0)))
        return;
    lista << "IMPRESSORA=" + Q_UsuarioPreferencias["IMPRESSORA"].AsString();
}

void TF_eDoc::gerarNFSe(TNFe& rNFe)
{
    // The text is a sequence of blocks, so the order in which lines are added matters: INCLUIRRPS
    // opens the RPS and SALVARRPS closes it, at a different point in each of the two layouts.
    QStringList lista{"INCLUIRRPS"};
    const int id = rNFe.id_nota;
    const int empresa = empresaDaNotaNFSe(id);
    const Variant impressao = SelectValue(sql::Q_DadosImpressaoNFSe, {{"ID_NOTA_FISCAL", id}});
    if (cidadeNFSe(empresa) != Tarvane) {
        // A missing print text becomes a single space in this layout, while the Tarvane branch
        // passes whatever AsString gives for the null.
        const QString dados = impressao.IsNull() ? QString(" ") : impressao.AsString();
        adicionarCamposTx2(lista, CriaQuery(sql::Q_TagsNFSe, {{"ID_NOTA_FISCAL", id}, {"DADOS_IMPRESSAO", dados}}));
        adicionarImpressoraNFSe(lista);
        // The lines move into the note before the mail lines are made, because gerarTx2EmailNFSe
        // works on the note and a later assignment would overwrite its result. SALVARRPS comes
        // last here, which keeps the mail lines inside the RPS block.
        rNFe.NFe = lista;
        gerarTx2EmailNFSe(rNFe);
        rNFe.NFe << "SALVARRPS";
    } else {
        adicionarCamposTx2(lista, CriaQuery(sql::Q_TagsNFSeTarvane,
                                            {{"ID_NOTA_FISCAL", id}, {"DADOS_IMPRESSAO", impressao.AsString()}}));
        adicionarImpressoraNFSe(lista);
        // In this layout the RPS block is closed first; the instalments, the services and the mail
        // lines follow it.
        lista << "SALVARRPS";
        auto faturas = CriaQuery(sql::Q_FaturaNFSe, {{"ID_NOTA_FISCAL", id}});
        // Instalments are listed when CONT, read from the first row, is above 1. With CONT at 1 no
        // INCLUIRFATURA block is written; with 3 the loop writes a block for each row of the
        // query.
        if (!faturas.IsEmpty() && faturas["CONT"].AsInteger() > 1)
            for (TDataSet& fatura : faturas)
                lista << "INCLUIRFATURA"
                      << "NumFatura=" + fatura["NUMERO_TITULO"].AsString()
                      << "VencimentoFatura=" + fatura["DATA_VENCIMENTO"].AsString()
                      << "ValorFatura=" + fatura["VALOR"].AsString() << "SALVARFATURA";
        for (TDataSet& servico : CriaQuery(sql::Q_ItensNFSeTarvane, {{"ID_NOTA_FISCAL", id}})) {
            lista << "INCLUIRSERVICO";
            adicionarCamposTx2(lista, servico);
            lista << "SALVARSERVICO";
        }
        rNFe.NFe = lista;
        gerarTx2EmailNFSe(rNFe);
    }
    try {
        gravarTx2NFe(rNFe);
    } catch (const std::exception&) {
        // The batch goes out without the stored copy.
    }
}

void TF_eDoc::enviarNFSe(TQuery& selecao)
{
    // A selection that fails validation leaves here before the log is cleared or a note is
    // touched.
    if (!validarSelecaoNFe(*this, selecao, 'E'))
        return;
    if (dynamic_cast<TF_eDoc_Nativo*>(this) == nullptr)
        prepararStatusNFSe();
    RichProgresso.Clear();
    try {
        // Errors on single reply lines are logged inside enviarLoteNFSe, so the boletos step still
        // follows them. A failure outside that handling, such as one thrown by the post, skips
        // both the boletos and the refresh and is logged below.
        enviarLoteNFSe(selecao);
        exibirLog({});
        gerarBoletosAposEnvio(*this, selecao);
        atualizarSelecao(selecao);
    } catch (const EAbort&) {
        // An abort is passed on unlogged, so that the general handler does not show it as an
        // error.
        throw;
    } catch (const std::exception& erro) {
        exibirLog(Texto(erro), Color::Red);
    }
}

void TF_eDoc::enviarLoteNFSe(TQuery& selecao)
{
    exibirLog("Montando lote de envio NFSe...");
    QString cnpj, nomeCidade;
    // City and CNPJ are read once, from the row on which the selection stands, and serve the whole
    // batch. The selection therefore has to belong to one company.
    const QString cidade = cidadeNFSe(selecao["CODIGO_EMPRESA"].AsInteger(), &cnpj, &nomeCidade);
    // The header precedes the RPS blocks: format, then the standard for cities other than Tarvane,
    // then the city name. The standard comes from the settings, with VexorNFSe as the default.
    QStringList lote{"formato=tx2"};
    if (cidade != Tarvane)
        lote << "padrao=" + Setting("NFSe", "Padrao", "VexorNFSe");
    lote << "nomecidade=" + nomeCidade;
    QList<int> enviadas;
    for (TDataSet& nota : selecao) {
        const int id = nota["ID_NOTA_FISCAL"].AsInteger();
        // These ids are the notes that this batch asks about; aplicarRetornoNFSe checks the id in
        // a reply against them before it writes to the database.
        enviadas << id;
        // The note is marked as in processing before its RPS is built and well before the post, so
        // the mark is already stored while the server works on the batch.
        Banco(U_eDoc_sql::SetaProcessamento, {{"USUARIO", UsuarioBanco().trimmed()}, {"ID", id}},
              "Problemas ao setar a NFe em processamento\r");
        atualizarNumeroDocumento(nota);
        TNFe rps;
        rps.id_nota = id;
        gerarNFSe(rps);
        lote << rps.NFe;
        exibirLog("NFSe " + nota["NUMERO_DOCUMENTO"].AsString() + " adicionada ao lote.");
    }
    exibirLog("Enviando Lote...aguardando retorno...");
    const QString resposta = servidor.Post(NFSeNoServidor.Caminho("envia"), {{"arquivo", lote.join("\r\n")}});
    // The reply is read one line per RPS, with the try inside the loop: a refused line is logged
    // and the next one is still handled.
    for (QString linha : resposta.split("\r\n")) {
        try {
            // An RPS that the server already holds needs no resolve. Its number and series are
            // taken from the message, and the line is replaced by the consult's reply, so the code
            // after the branch treats both cases alike.
            if (linha.toUpper().contains(QString("EKitManNFSeJaExiste").toUpper())) {
                linha = consultarNFSeExistente(linha, cnpj);
            } else {
                const QString handle = linha.section(servidor.Delimitador(), 0, 0);
                // The handle is the first field. An empty handle or a line without the delimiter
                // ends the reading altogether, as does the empty piece that split leaves after a
                // final line break.
                if (handle.isEmpty() || !linha.contains(servidor.Delimitador()))
                    break;
                servidor.validaException(linha);
                {
                    auto chave = ScopedForm<TF_eDocSetaChaveNFSe>(F_eDocSetaChaveNFSe.Create(*this));
                    chave->edNFSe.SetText(selecao["NUMERO_DOCUMENTO"].AsString());
                    chave->ShowModal();
                }
                servidor.PostBloco(NFSeNoServidor.Caminho("resolve"),
                                   {{"NomeCidade", "TarvaneSP"}, {"Handle", handle}});
                linha = consultarNFSe("handle=" + handle);
            }
            // By now the line holds a consult's reply in either case, so this check covers an
            // error reported by the consult and not by the send.
            servidor.validaException(linha);
            const TRetornoManager retorno = lerRetornoNFSe(linha);
            if (aplicarRetornoNFSe(retorno, enviadas))
                exibirRetornoNFe(*this, retorno, "NFS-e");
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            exibirLog(Texto(erro), Color::Red);
            atualizarSelecao(selecao);
        }
    }
}

QString TF_eDoc::consultarNFSe(const QString& filtro, const QString& visao)
{
    // visao is the name of the request parameter, not its value: "Visao" yields
    // "&Visao=TKitNFSe&Filtro=...". The filter is appended as it stands, so callers write its
    // spaces as "+", as in "+and+".
    return servidor.Get(NFSeNoServidor.Caminho("consulta?") + CamposNFSe + "&" + visao + "=TKitNFSe&Filtro=" + filtro);
}

QString TF_eDoc::consultarNFSeExistente(const QString& linha, const QString& cnpj)
{
    const QString rps = Entre(linha, "rps(");
    // The series is searched for from "rps(" onwards, so a "série(" earlier in the message is not
    // picked up. A line with "rps(152) série(1)" gives the filter "nrps=152+and+serie=1" after the
    // CNPJ.
    const QString serie = Entre(linha.mid(linha.indexOf("rps(")), "série(");
    return consultarNFSe("cnpj=" + cnpj + "+and+nrps=" + rps + "+and+serie=" + serie, "Visao");
}

TRetornoManager TF_eDoc::lerRetornoNFSe(const QString& linha)
{
    // The NFS-e consult has no status code: its fields are read in the order that the request asks for them.
    const QStringList campos = servidor.Campos(linha.trimmed());
    TRetornoManager retorno;
    QString* destinos[] = {&retorno.protocolo,        &retorno.chaveAcesso,          &retorno.descricaoRetorno,
                           &retorno.situacao,         &retorno.eMailEnviado,         &retorno.destinatariosEmail,
                           &retorno.dataCancelamento, &retorno.dataAutorizacao,      &retorno.numero_documento,
                           &retorno.serie_documento,  &retorno.protocoloCancelamento};
    for (std::size_t i = 0; i < std::size(destinos); ++i)
        *destinos[i] = campos.value(static_cast<qsizetype>(i));
    if (!retorno.chaveAcesso.isEmpty())
        retorno.id_documento = retorno.chaveAcesso.toDouble();
    // The words and reasons of every document's consult; a registered or pending RPS did not reach the municipality.
    retorno.situacao = situacaoDoRetorno(retorno.situacao, retorno.descricaoRetorno, false, AbaEdoc::NFSe);
    // The word is kept for display before the code replaces it. A registered RPS thus ends with
    // the situation "D", which aplicarRetornoNFSe acts on, while its description still says it is
    // registered.
    retorno.descricaoSituacao = retorno.situacao;
    if (IsOneOf(retorno.situacao.toUpper(), {"REGISTRADA", "PENDENTE"}))
        retorno.situacao = "D";
    // Without a reason from the server the situation's own words take its place, so the log has
    // something to show.
    if (retorno.descricaoRetorno.isEmpty())
        retorno.descricaoRetorno = retorno.descricaoSituacao;
    return retorno;
}

bool TF_eDoc::aplicarRetornoNFSe(const TRetornoManager& retorno, const QList<int>& pedidas)
{
    // The reply names its note by the integration id: it marks only a note that was asked about, and an authorisation
    // only under a protocol, at a time that can be.
    const QString pedida = pedidas.size() == 1 ? QString::number(pedidas.front()) : QString();
    const bool dasPedidas = IsCode(retorno.chaveAcesso) && IsDigits(Trim(retorno.chaveAcesso)) &&
                            pedidas.contains(Trim(retorno.chaveAcesso).toInt());
    const QString chave = dasPedidas ? Trim(retorno.chaveAcesso) : pedida;
    QString recusa = RecusaDaChave(chave, dasPedidas ? chave : retorno.chaveAcesso);
    // The issue date is fetched for an authorisation alone, as the other situations are not
    // checked for protocol and time.
    if (recusa.isEmpty() && retorno.situacao == "A") {
        const Variant emissao = SelectValue(sql::EmissaoNotaNFSe, {{"ID", chave.toInt()}});
        recusa = RecusaDoRetorno({.chave = chave,
                                  .emissao = emissao.IsNull() ? TDateTime() : emissao.AsDateTime(),
                                  .protocoloEmDigitos = false,
                                  .folga = 1},
                                 retorno.chaveAcesso, retorno.protocolo, retorno.dataAutorizacao);
    }
    // A refusal matters for the situations that change the note below. Any other one has no branch
    // there, so it returns true with nothing written and the caller still shows the reply.
    if (!recusa.isEmpty() && IsOneOf(retorno.situacao, {"A", "G", "C", "P", "D"})) {
        exibirLog(recusa, Color::Red);
        return false;
    }
    const int id = static_cast<int>(retorno.id_documento);
    if (retorno.situacao == "A")
        Banco(U_eDoc_sql::SetaAutorizada,
              {{"DATA", retorno.dataAutorizacao}, {"PROTOCOLO", retorno.protocolo}, {"ID", id}},
              "Problemas ao setar a NFe para Autorizada\r");
    else if (retorno.situacao == "G")
        Banco(U_eDoc_sql::Denegar, {{"ID", id}}, "Problemas ao setar a situação da NFe para Denegada!\r");
    else if (retorno.situacao == "C")
        setarSituacaoNFeCancelada(id, retorno.protocoloCancelamento, retorno.dataCancelamento, {});
    else if (retorno.situacao == "P")
        Banco(U_eDoc_sql::SetaProcessamento, {{"USUARIO", UsuarioBanco().trimmed()}, {"ID", id}},
              "Problemas ao setar a NFe em processamento\r");
    else if (retorno.situacao == "D") {
        // The discard on the server comes first and throws when it fails, so the note does not go
        // back to typing while the server may still hold its RPS.
        descartarNFSe(id);
        voltarNFeDigitacao(id);
    }
    return true;
}

QString TF_eDoc::buscarHandleNFSe(int id_nota_fiscal)
{
    QString cnpj;
    cidadeNFSe(empresaDaNotaNFSe(id_nota_fiscal), &cnpj);
    // The server knows a note by the company's CNPJ and the note id sent as integration id. The
    // request asks for one row and the handle field alone, so the trimmed reply is the handle
    // itself.
    const QString resposta =
        servidor.Get(NFSeNoServidor.Caminho("consulta?limite=1&Campos=handle&Visao=TKitNFSe&Filtro=cnpj=") + cnpj +
                     "+and+idintegracao=" + QString::number(id_nota_fiscal));
    if (resposta.toUpper().contains("NENHUM"))
        throw Exception("NFSe não encontrada no Vevedad e-Zez! CNPJ " + cnpj +
                        "Código Integração: " + QString::number(id_nota_fiscal));
    return resposta.trimmed();
}

void TF_eDoc::descartarNFSe(int id_nota_fiscal)
{
    try {
        // The lookup is inside the try, so a note not found on the server is reported under the
        // same discard message as a refused discard, with its own reason at the end.
        const QString handle = buscarHandleNFSe(id_nota_fiscal);
        // Both consoles discard through this code, with the fields URL-encoded as in every other NFS-e request.
        servidor.validaException(
            servidor.Post(NFSeNoServidor.Caminho("descarta"), {{"NomeCidade", "Tarvane"}, {"handle", handle}}));
    } catch (const std::exception& erro) {
        throw Exception("Problemas ao descartar NFse do Vevedad e-Zez!" + Texto(erro));
    }
}

void TF_eDoc::resolverNFSe(TQuery& selecao)
{
    if (!validarSelecaoNFe(*this, selecao, 'R'))
        return;
    if (dynamic_cast<TF_eDoc_Nativo*>(this) == nullptr)
        prepararStatusNFSe();
    RichProgresso.Clear();
    try {
        resolverLoteNFSe(selecao);
        exibirLog({});
        atualizarSelecao(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        exibirLog(Texto(erro), Color::Red);
    }
}

void TF_eDoc::resolverLoteNFSe(TQuery& selecao)
{
    exibirLog("Resolvendo...");
    for (TDataSet& nota : selecao) {
        // The try surrounds a single note: a failure is logged and the loop goes on with the next
        // one.
        try {
            const int id = nota["ID_NOTA_FISCAL"].AsInteger();
            exibirLog("NFSe " + nota["NUMERO_DOCUMENTO"].AsString());
            exibirLog("Consultando primeira tentativa...");
            // The first attempt uses the note id as integration id. When that finds nothing, the
            // second looks for the CNPJ, number and series, and its reply replaces the first, so
            // the test after both attempts judges the latest answer.
            QString linha = consultarNFSe("idintegracao=" + QString::number(id));
            servidor.validaException(linha);
            if (linha.toUpper().contains("NENHUM")) {
                exibirLog("  NFSe não localizada...");
                exibirLog("Consultando segunda tentativa......");
                QString cnpj;
                cidadeNFSe(nota["CODIGO_EMPRESA"].AsInteger(), &cnpj);
                linha = consultarNFSe("cnpj=" + cnpj + "+and+nrps=" + nota["NUMERO_DOCUMENTO"].AsString() +
                                          "+and+serie=" + nota["SERIE"].AsString(),
                                      "Visao");
                servidor.validaException(linha);
            }
            if (!linha.toUpper().contains("NENHUM")) {
                exibirLog("Resolvendo NFSe...");
                const TRetornoManager retorno = lerRetornoNFSe(linha);
                // Just this note is passed as asked about, so a reply found by number and series
                // is still checked against its id before anything is written.
                if (aplicarRetornoNFSe(retorno, {id}))
                    exibirRetornoNFe(*this, retorno, "NFS-e");
            } else {
                // Neither attempt found the note on the server, so it returns to typing and can be
                // sent again.
                voltarNFeDigitacao(id);
                exibirLog("  NFSe não localizada, envie-a novamente...");
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            exibirLog(Texto(erro), Color::Red);
            atualizarSelecao(selecao);
        }
    }
}

bool TF_eDoc::verificaSelecaoReenviarEmailNFSe(TQuery& selecao)
{
    // This function returns nothing but true, and gerenciaReenvioemailsNFSe ignores the result. A
    // refused selection can therefore stop the e-mails just by an exception out of recusaSelecao.
    recusaSelecao(selecao, "NUMERO_DOCUMENTO", situacaoAutorizadaOuCancelada, "Para a(s) NFSe(s) ",
                  " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes "
                  "Autorizadas ou Canceladas! ",
                  "Atenção! Selecione uma NFS-e para prosseguir! ");
    return true;
}

void TF_eDoc::gerenciaReenvioemailsNFSe(TQuery& selecao)
{
    verificaSelecaoReenviarEmailNFSe(selecao);
    if (!Confirm("Deseja reenviar o email da NFS-e?"))
        return;
    RichProgresso.Clear();
    gerenciaEnvioemailsNFSe(selecao);
}

void TF_eDoc::gerenciaEnvioemailsNFSe(TQuery& selecao)
{
    habilitarBotoes(false, false);
    // The guard gives the buttons back on every way out, including an exception while the notes
    // are read.
    const auto fim = qScopeGuard([this] { habilitarBotoes(true, false); });
    for (TDataSet& nota : selecao)
        enviarEmailNFSe(nota["ID_NOTA_FISCAL"].AsInteger(), nota["NOME_DEST"].AsString(),
                        nota["NUMERO_DOCUMENTO"].AsString(), nota["ID_ENTIDADE_DEST"]);
}

void TF_eDoc::enviarEmailNFSe(int id_nota_fiscal, const QString& nome, const QString& numero,
                              const Variant& id_entidade)
{
    const QString assunto = "Envio de Nota de Serviço Eletronica - " + numero;
    const QString texto = "Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: " + numero;
    exibirLog("Configurando envio de email...");
    exibirLog("Carregando parâmetros...");
    const auto emails = CriaQuery(sql::Q_email, {{"ID_ENTIDADE", id_entidade}});
    // A recipient without an address is logged and this note is left; the caller's loop continues
    // with the next one.
    if (emails.IsEmpty()) {
        exibirLog("Não existe email cadastrado para destinatário: " + nome + ", nota :" + numero, Color::Red);
        return;
    }
    try {
        QString cnpj, cidade;
        cidadeNFSe(empresaDaNotaNFSe(id_nota_fiscal), &cnpj, &cidade);
        // Each address gets a request of its own. If one fails, the catch below logs it and the
        // remaining addresses of this note are not tried, while those already sent stay sent.
        for (const Variant& email : SelectColumn(sql::Q_email, {{"ID_ENTIDADE", id_entidade}})) {
            const CamposEdoc linhas = {{"EmailTomador", email.AsString()},
                                       {"Handle", buscarHandleNFSe(id_nota_fiscal)},
                                       {"CNPJ", cnpj},
                                       {"NomeCidade", cidade},
                                       {"Assunto", assunto},
                                       {"Texto", texto}};
            const QString resposta = emailNoServidor(*this, NFSeNoServidor, linhas);
            exibirLog(resposta + "! Nota: " + numero + " ! Destinatário :" + nome, Color::Green);
        }
    } catch (const std::exception& erro) {
        habilitarBotoes(true, false);
        exibirLog(Texto(erro), Color::Red);
    }
}
