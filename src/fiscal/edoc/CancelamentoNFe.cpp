#include "fiscal/edoc/CancelamentoNFe.h"

#include "componentes/kit/KitGovUtils.h"
#include "fiscal/edoc/CancelamentoNFe.sql.h"
#include "fiscal/edoc/IntegracoesPagamento.h"
#include "fiscal/edoc/IntegracoesRomaneio.h"
#include "fiscal/edoc/RetornoSefaz.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc.sql.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/edoc/U_eDoc_estrada.h"

#include "frame/rotinas/Rotinas.h"
#include "platform/core/Files.h"

#include <QScopeGuard>

using sql = CancelamentoNFe_sql;

namespace {

constexpr auto Raiz = "/DivavadUDUDar/";

/// What the authority answered to one note's cancellation.
struct RespostaCancelamento {
    /// The note's state as the authority now knows it: only "C" keeps the database cancellation.
    TRetornoManager retorno;
    /// What the log shows of the answer.
    QString mensagem;
};

/// The event's own answer: its status code in `situacao`, its reason, protocol and registration.
TRetornoManager LeEvento(const QString& evento)
{
    const QString infEvento = extrairValorTag(evento, "<infEvento", "</infEvento");
    TRetornoManager lido;
    lido.situacao = extrairValorTag(infEvento, "<cStat", "</cStat");
    lido.descricaoSituacao = extrairValorTag(infEvento, "<xMotivo", "</xMotivo");
    lido.protocoloCancelamento = extrairValorTag(infEvento, "<nProt", "</nProt");
    lido.dataCancelamento = formatarDataHoraRetorno(extrairValorTag(infEvento, "<dhRegEvento", "</dhRegEvento"));
    return lido;
}

/// How a console's cancellation reaches the authority, and which dialog asks for it.
class CaminhoCancelamento {
public:
    explicit CaminhoCancelamento(TF_eDoc& console) : console(console) {}
    virtual ~CaminhoCancelamento() = default;

    virtual TF_eDocCancelamento& CriarDialogo() = 0;
    /// For the note that `Q_cancelamento` holds, inside the database cancellation's transaction.
    virtual RespostaCancelamento Cancelar(const QString& justificativa) = 0;
    /// The cancellation's document, once the authority confirmed it.
    virtual QString Xml(const TRetornoManager& retorno) = 0;

protected:
    TDataSet& nota() { return console.Q_cancelamento; }

    TF_eDoc& console;
};

/// The document server cancels with the authority and keeps the recipient's document.
class CancelamentoServidor final : public CaminhoCancelamento {
public:
    using CaminhoCancelamento::CaminhoCancelamento;

    TF_eDocCancelamento& CriarDialogo() override { return F_eDocCancelamento.Create(console, console); }

    RespostaCancelamento Cancelar(const QString& justificativa) override
    {
        if (console.abaNFSeAtiva())
            return CancelarNFSe();
        const QString chave = nota()["CHAVE_ACESSO"].AsString();
        // Every value goes URL-encoded and the justification as one line: an "&", "=" or line break of the user's
        // text would otherwise start another field of the request.
        const QString resposta = console.servidor.Post(QString(Raiz) + "nfe/cancela",
                                                       {{"ChaveNota", chave},
                                                        {"Justificativa", TextoEmUmaLinha(justificativa)},
                                                        {"CNPJ", console.Q_Parametros["CNPJ"].AsString()},
                                                        {"Grupo", console.Q_Parametros["EDOC_GRUPO"].AsString()}});
        console.servidor.validaException(resposta);
        RespostaCancelamento lida;
        lida.mensagem = console.servidor.Campos(resposta).mid(2).join(console.servidor.Delimitador());
        // The state comes from the server's consult of the note, not from the reply.
        lida.retorno = console.servidor.consultarNFe(chave, nota()["ID_NOTA_FISCAL"].AsFloat());
        return lida;
    }

    /// The RPS is cancelled by the municipality; the server's answer only has to be no error.
    RespostaCancelamento CancelarNFSe()
    {
        // The city as the company stores it, as the send and the e-mail of the same notes name it.
        QString cidade;
        console.cidadeNFSe(console.Q_Parametros["CODIGO_EMPRESA"].AsInteger(), nullptr, &cidade);
        const QString resposta = console.servidor.Post(QString(Raiz) + "nfse/cancela",
                                                       {{"NomeCidade", cidade},
                                                        {"SerieRPS", nota()["SERIE"].AsString()},
                                                        {"NumRPS", nota()["NUMERO_DOCUMENTO"].AsString()},
                                                        {"IDIntegracao", nota()["ID_NOTA_FISCAL"].AsString()},
                                                        {"CNPJ", console.Q_Parametros["CNPJ"].AsString()},
                                                        {"Grupo", console.Q_Parametros["EDOC_GRUPO"].AsString()}});
        console.servidor.validaException(resposta);
        RespostaCancelamento lida;
        lida.retorno.id_documento = nota()["ID_NOTA_FISCAL"].AsFloat();
        lida.retorno.situacao = "C";
        lida.retorno.dataCancelamento = FormatDateTime("dd/mm/yyyy", DataHoraServidor());
        lida.mensagem = "Cancelamento de NFSe feito com sucesso!";
        return lida;
    }

    /// The note is cancelled even when its document cannot be had; the failure is logged.
    QString Xml(const TRetornoManager&) override
    {
        const QString chave = nota()["CHAVE_ACESSO"].AsString();
        try {
            return console.servidor.buscarXmlCancelamentoDestinatario(chave);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            console.exibirLog("Não foi possível obter o XML do cancelamento da NFe " + chave + ": " +
                                  QString::fromUtf8(erro.what()),
                              Color::Red);
            return {};
        }
    }
};

/// The local engine sends the cancellation event and asks the authority for the note's state.
class CancelamentoMotor final : public CaminhoCancelamento {
public:
    explicit CancelamentoMotor(TF_eDoc_Nativo& console) : CaminhoCancelamento(console), nativo(console) {}

    TF_eDocCancelamento& CriarDialogo() override
    {
        return F_eDocNFeCancelamento.Create(
            ThisLibrary(), [this](TForm& sender) { nativo.InformacoesDoCancelamento(sender); },
            console.TabSheetRomaneio.TabVisible(), console.Q_ParametrosVendas, console.Q_NFeSelecionada);
    }

    RespostaCancelamento Cancelar(const QString& justificativa) override
    {
        const QString chave = nota()["CHAVE_ACESSO"].AsString();
        const TDateTime agora = DataHoraServidor();
        // The engine writes the state's zone after it: the moment is given as the clocks of the state read it.
        const QString dataHora = TKitGovUtils::DataHoraNoFusoSemZona(agora, nota()["FUSO_HORARIO"].AsString());
        const QString evento =
            nativo.kitNFe.CancelarNFeEvento(chave, nota()["NUMERO_PROTOCOLO"].AsString(), justificativa, dataHora, 1,
                                            nota()["FUSO_HORARIO"].AsString(), "1");
        const TRetornoManager doEvento = LeEvento(evento);
        RespostaCancelamento lida;
        try {
            TRetornoManager consulta;
            lerRetornoConsulta(nativo.kitNFe.ConsultarNF(chave), consulta);
            if (consulta.chaveAcesso.isEmpty())
                consulta.chaveAcesso = chave;
            lida.retorno = completarRetornoManager(consulta, nota()["ID_NOTA_FISCAL"].AsFloat());
        } catch (const std::exception&) {
            if (!evento.contains("135"))
                throw;
            // The event was registered and linked: its answer says what the query could not.
            lida.retorno = doEvento;
            lida.retorno.id_documento = nota()["ID_NOTA_FISCAL"].AsFloat();
            lida.retorno.chaveAcesso = chave;
            lida.retorno.situacao = situacaoPorCodigoRetorno(doEvento.situacao.toInt());
            lida.retorno.descricaoRetorno = doEvento.descricaoSituacao;
        }
        // The query of a cancelled note may not carry the event; the event's answer does.
        if (lida.retorno.protocoloCancelamento.isEmpty())
            lida.retorno.protocoloCancelamento = doEvento.protocoloCancelamento;
        if (lida.retorno.dataCancelamento.isEmpty())
            lida.retorno.dataCancelamento = doEvento.dataCancelamento;
        // A refused event is told by its own reason: the note's state only says that it is still authorised.
        lida.mensagem = lida.retorno.situacao == "C" || doEvento.situacao.isEmpty()
                            ? lida.retorno.descricaoRetorno
                            : "Código " + doEvento.situacao + "  " + doEvento.descricaoSituacao;
        return lida;
    }

    QString Xml(const TRetornoManager&) override
    {
        const QString arquivo =
            nativo.kitNFe.DiretorioXmlDestinatario() + nota()["CHAVE_ACESSO"].AsString() + "-caneve.xml";
        return FileExists(arquivo) ? ReadTextFile(arquivo, Encoding::Utf8) : QString();
    }

private:
    TF_eDoc_Nativo& nativo;
};

std::unique_ptr<CaminhoCancelamento> Caminho(TF_eDoc& console)
{
    // The local engines know no service invoice: both consoles cancel it through the document server.
    if (console.abaNFSeAtiva())
        return std::make_unique<CancelamentoServidor>(console);
    if (auto* nativo = dynamic_cast<TF_eDoc_Nativo*>(&console))
        return std::make_unique<CancelamentoMotor>(*nativo);
    return std::make_unique<CancelamentoServidor>(console);
}

bool UtilizaNFe(TF_eDoc& console)
{
    TQuery& vendas = console.Q_ParametrosVendas;
    if (!vendas.Active())
        vendas.Reopen({{"CODIGO_EMPRESA", console.Q_Parametros["CODIGO_EMPRESA"]}});
    return vendas["UTILIZA_NFE"].AsInteger() != 0;
}

void verificaSelecaoCancelamento(TF_eDoc& console, TQuery& selecao)
{
    QStringList naoAutorizadas;
    int contadas = 0, scan = 0;
    for (TDataSet& nota : selecao) {
        if (VerificaBO(nota["ID_NOTA_FISCAL"].AsInteger())) {
            Inform("Nota fiscal [" + QString::number(nota["NUMERO_DOCUMENTO"].AsInteger()).rightJustified(8, '0') +
                   "] \rcontem Ocorrencia de Devolução não podendo ser cancelada!");
            continue;
        }
        ++contadas;
        if (nota["SITUACAO"].AsString() != "A")
            naoAutorizadas << nota["NUMERO_DOCUMENTO"].AsString();
        if (nota["FORMA_EMISSAO"].AsInteger() == 3)
            ++scan;
    }
    if (!naoAutorizadas.isEmpty())
        Refuse("Não é permitido o cancelamento da(s) nota(s) " + naoAutorizadas.join(',') +
               " pois somente é permitido o cancelamento de notas fiscais Autorizadas! ");
    if (contadas == 0)
        Refuse("Atenção! Selecione uma nota para prosseguir! ");
    if (scan > 0 && console.formaEmissaoAtual().codigo != 3)
        Refuse("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida "
               "em Contigência SCAN ");
    if (console.V_ValidaSigSifApuracaoFechamentoAbate)
        Refuse("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso "
               "seja necessário reabra a apuração.!");
    if (console.V_ExistGuiaRecolhimento)
        Refuse("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
               "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir "
               "com o cancelamento.");
}

/// Reports a failure of one note's cancellation, rolls back and raises it again.
[[noreturn]] void FalhaCancelamento(TF_eDoc& console, const QString& erro)
{
    if (UtilizaNFe(console))
        ShowError("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no "
                  "campo \"Progresso\" !");
    else
        ShowError("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r" + erro);
    if (DefaultDatabase().InTransaction())
        DefaultDatabase().Rollback();
    throw Exception(erro);
}

void cancelarNFe(TF_eDoc& console, CaminhoCancelamento& caminho, int id)
{
    TQuery& nota = console.Q_cancelamento;
    nota.Reopen({{"ID_NOTA_FISCAL", id}});
    if (nota["SITUACAO"].AsString() != "A") {
        Warn("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!");
        return;
    }
    QString situacaoMDFe;
    if (possuiMDFeAtivo(0, id, &situacaoMDFe)) {
        Warn("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"" +
             situacaoMDFe + "\"!");
        return;
    }
    ExecSQL(U_eDoc_sql::SetaProcessamento, {{"USUARIO", UsuarioBanco().trimmed()}, {"ID", id}});
    if (!DadosCancelamentoNFe.confirmado)
        return;
    TDatabase& banco = DefaultDatabase();
    try {
        console.exibirLog("Configurando Cancelamento...");
        banco.StartTransaction();
        console.registrarCancelamentoNFe(id, nota["DATA_CANCELAMENTO_NFE"]);
        console.exibirLog("Carregando dados Cancelamento...");
        console.exibirLog("Recebendo Retorno...");
        RespostaCancelamento resposta = caminho.Cancelar(DadosCancelamentoNFe.justificativa);
        // A cancellation of another note, or one without its event's protocol and time, cancels nothing.
        if (const QString recusa = console.abaNFSeAtiva() ? QString() : recusaDoRetornoNFe(resposta.retorno);
            resposta.retorno.situacao == "C" && !recusa.isEmpty()) {
            resposta.retorno.situacao = "P";
            resposta.mensagem = recusa;
        }
        if (resposta.retorno.situacao != "C") {
            // The note stays in processing until a resolve reads what the authority holds. The server's reason
            // goes in red, as every refusal of the console's log does: in green it would read as a cancellation.
            banco.Rollback();
            console.exibirLog("", Color::Green);
            console.exibirLog(resposta.mensagem, Color::Red);
            return;
        }
        banco.Commit();
        // A service invoice has no authority's document to keep, nor a payment integration to undo; its note is
        // marked cancelled all the same, so that it does not wait in processing for a resolve.
        const bool servico = console.abaNFSeAtiva();
        console.setarSituacaoNFeCancelada(id, resposta.retorno.protocoloCancelamento, resposta.retorno.dataCancelamento,
                                          servico ? QString() : caminho.Xml(resposta.retorno));
        if (!servico)
            cancelarFaturamentoSupplierPay(console, id);
        console.exibirLog("", Color::Green);
        console.exibirLog(resposta.mensagem, Color::Green);
        // The freight platform's CT-e of the note is another document, which the note's cancellation leaves
        // authorised: the user must hear of it, and cancel it there.
        for (TDataSet& cte : CriaQuery(sql::CTeDaNota, {{"ID_NOTA_FISCAL", id}}))
            console.exibirLog("Atenção! O CT-e " + cte["CTE_NUMERO"].AsString() + " série " +
                                  cte["CTE_SERIE"].AsString() +
                                  " desta nota, autorizado pela plataforma de fretes, continua válido: cancele-o na "
                                  "plataforma.",
                              Color::Red);
    } catch (const EAbort&) {
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    } catch (const std::exception& erro) {
        FalhaCancelamento(console, QString::fromUtf8(erro.what()));
    }
}

void cancelarNotaImpressa(TF_eDoc& console, int id)
{
    TQuery& nota = console.Q_cancelamento;
    nota.Reopen({{"ID_NOTA_FISCAL", id}});
    if (nota["SITUACAO"].AsString() != "A") {
        Warn("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!");
        return;
    }
    if (!DadosCancelamentoNFe.confirmado)
        return;
    TDatabase& banco = DefaultDatabase();
    try {
        banco.StartTransaction();
        console.registrarCancelamentoNFe(id, nota["DATA_CANCELAMENTO_NFE"]);
        banco.Commit();
    } catch (const EAbort&) {
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    } catch (const std::exception& erro) {
        const QString mensagem = "Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em "
                                 "vermelho no campo \"\"Progresso\"\" !";
        if (LeConfiguracao("CODIGO_PAIS_EMPRESA").AsInteger() != 5860)
            ShowError(mensagem);
        if (banco.InTransaction())
            banco.Rollback();
        // The database's reason goes with it: the message points at the log, where nothing else would tell it.
        throw Exception(mensagem + "\r" + QString::fromUtf8(erro.what()));
    }
}

/// Shows the dialog and cancels each note of the selection, the printed invoices of a company without NF-e in the
/// database alone.
void gerenciaCancelamento(TF_eDoc& console, CaminhoCancelamento& caminho, TF_eDocCancelamento& dialogo, TQuery& selecao)
{
    console.Q_ParametrosVendas.Reopen({{"CODIGO_EMPRESA", console.Q_Parametros["CODIGO_EMPRESA"]}});
    dialogo.MemoJustificativaCancelamento.Clear();
    dialogo.ShowModal();
    DadosCancelamentoNFe.variosDocumentos = dialogo.vVariosDocumentosComLeitor;
    if (!DadosCancelamentoNFe.confirmado)
        return;
    const bool nfe = UtilizaNFe(console);
    for (TDataSet& nota : selecao) {
        const int id = nota["ID_NOTA_FISCAL"].AsInteger();
        // The check before the dialog told the user that this note stays as it is.
        if (VerificaBO(id))
            continue;
        if (nfe)
            cancelarNFe(console, caminho, id);
        else
            cancelarNotaImpressa(console, id);
    }
    console.atualizarSelecao(selecao);
}

/// The dialog's answers are forgotten before each run; the run itself is the same for every console. Only the cancel
/// of electronic notes takes back their load lists' monitored trips; that of printed invoices leaves them as they are.
void executarCancelamento(TF_eDoc& console, int imprime, const QString& pergunta, bool cancelaViagens)
{
    TQuery& selecao = console.selecionarNFe();
    verificaSelecaoCancelamento(console, selecao);
    if (!Confirm(pergunta))
        return;
    const std::unique_ptr<CaminhoCancelamento> caminho = Caminho(console);
    const auto fim = qScopeGuard([&console] { console.habilitarBotoes(true, false); });
    try {
        ScopedForm<TF_eDocCancelamento> dialogo(caminho->CriarDialogo());
        dialogo->imprime = imprime;
        dialogo->validaReimpressao("0");
        console.RichProgresso.Clear();
        DadosCancelamentoNFe.justificativa.clear();
        DadosCancelamentoNFe.confirmado = false;
        console.habilitarBotoes(false, false);
        gerenciaCancelamento(console, *caminho, *dialogo, console.selecionarNFe());
        if (cancelaViagens && console.utilizaSistemaMonitoramento)
            cancelarViagemRomaneios(console);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        console.atualizarSelecao(console.Q_NFeSelecionada);
        console.exibirLog(" ", Color::Red);
        console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
    if (DadosCancelamentoNFe.confirmado && console.TabSheetNFe.TabVisible())
        console.GroupCancelamento.SetVisible(true);
}

} // namespace

bool VerificaBO(int AID_NFe)
{
    return SelectValue(sql::VerificaBO, {{"ID_NOTA_FISCAL", AID_NFe}}).AsInteger() > 0;
}

bool possuiMDFeAtivo(int id_cte, int id_nota_fiscal, QString* situacao)
{
    // Any manifest counts: a cancelled one listed first must not hide an authorised one.
    for (TDataSet& mdfe : CriaQuery(sql::Q_MDFeDocumentos, {{"ID_CTE", id_cte}, {"ID_NOTA_FISCAL", id_nota_fiscal}})) {
        const QString letra = mdfe["SITUACAO_MDFE"].AsString();
        if (letra == "D" || letra == "C")
            continue;
        if (situacao)
            *situacao = mdfe["DESCRICAO_SITUACAO"].AsString();
        return true;
    }
    return false;
}

void cancelarNFeFacade(TF_eDoc& console)
{
    executarCancelamento(console, 0, "Deseja realmente Cancelar esta(s) NFe(s)?", true);
}

void cancelarImpressao(TF_eDoc& console, int pImprime)
{
    executarCancelamento(console, pImprime, "Deseja realmente Cancelar esta(s) Nota(s)?", false);
    // A printed invoice is cancelled in the database alone: the group shows no user of an electronic cancellation.
    if (DadosCancelamentoNFe.confirmado && console.TabSheetNFe.TabVisible())
        console.T_UsuarioCancelamento.SetVisible(false);
}

void TF_eDoc_Nativo::InformacoesDoCancelamento(TForm& sender)
{
    auto* dialogo = dynamic_cast<TF_eDocNFeCancelamento*>(&sender);
    if (!dialogo)
        return;
    dadosCancelamento(dialogo->MemoJustificativaCancelamento.Text(), dialogo->vMotivoCancelamento, dialogo->vReimprime,
                      dialogo->vRecepcaoFisica, dialogo->vPedidoDestino, dialogo->vCancelar);
}
