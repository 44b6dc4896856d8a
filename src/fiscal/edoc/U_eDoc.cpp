#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/RetornoSefaz.h"
#include "fiscal/edoc/Tx2NFe.h"
#include "fiscal/edoc/U_eDoc.sql.h"

#include "platform/ui/Application.h"

using sql = U_eDoc_sql;

namespace {

constexpr auto Recebidos = "Ex_F_Nota_Entrada_Novo";
constexpr auto NenhumProprio = "Nenhum documento eletrônico (Próprio) a ser gerenciado";
constexpr int PaisSemStatus = 5860;
constexpr auto Raiz = "/DivavadUDUDar/";

bool PaisSemConsultaStatus()
{
    return LeConfiguracao("CODIGO_PAIS_EMPRESA").AsInteger() == PaisSemStatus;
}

/// The value of a status reply between a name and the next one, with its separators blanked.
QString ValorStatus(const QString& texto, const QString& de, const QString& ate)
{
    const qsizetype inicio = texto.indexOf(de);
    if (inicio < 0)
        return {};
    const qsizetype depois = inicio + de.size();
    const qsizetype fim = texto.indexOf(ate, depois);
    QString valor = texto.mid(depois, fim < 0 ? -1 : fim - depois);
    return valor.replace('|', ' ').replace(';', ' ').trimmed();
}

/// The document server's way: every request goes to it, and the mode lives there.
class EstradaServidor : public EstradaNFe {
public:
    explicit EstradaServidor(TF_eDoc& console) : console(console) {}

    QString AtualizarStatus() override
    {
        console.btnAtualiza.SetEnabled(false);
        console.exibirLog("Consultando Status do Serviço...");
        const QString retorno = console.servidor.Get("/DivavadUDUDar/nfe/status");
        if (retorno.toUpper().contains("CERTIFICADO VENCIDO EM"))
            return {};
        const QString modo = validarStatus(retorno);
        if (modo != "EPEC") {
            console.servidor.validaException(retorno);
            console.TimerAtualizaStatus.SetEnabled(true);
        } else {
            console.TimerAtualizaStatus.SetEnabled(false);
        }
        console.RichProgresso.Clear();
        return modo;
    }

    void AlterarModo(const QString& descricao) override
    {
        QString modo = descricao;
        modo.remove('-');
        console.RichProgresso.Clear();
        console.exibirLog("Solicitando alteração de modo ...");
        const QString retorno = console.servidor.Get("/DivavadUDUDar/nfe/modo?Modo=" + modo);
        console.exibirLog("recuperando retorno ...");
        console.servidor.validaException(retorno);
        const qsizetype corte = retorno.indexOf(console.servidor.Delimitador());
        console.exibirLog((corte < 0 ? retorno : retorno.mid(corte + console.servidor.Delimitador().size())).trimmed());
    }

    void Enviar(TQuery& selecao) override
    {
        if (!validarSelecaoNFe(selecao))
            return;
        console.RichProgresso.Clear();
        try {
            enviarLoteNFe(selecao);
            console.atualizarSelecao(selecao);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            console.atualizarSelecao(selecao);
            console.exibirLog({}, Color::Red);
            console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
        }
    }

    void Resolver(TQuery&) override { Unavailable("a resolução de NF-e pelo servidor de documentos"); }

private:
    bool validarSelecaoNFe(TQuery& selecao)
    {
        bool valida = true;
        if (selecao.IsEmpty()) {
            Warn("Atenção! Selecione uma nota para prosseguir! ");
            valida = false;
        }
        if (selecao.RecordCount() > 50) {
            Warn("Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
            return false;
        }
        for (TDataSet& linha : selecao)
            if (linha["SITUACAO"].AsString() != "D") {
                Warn("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe "
                     "em Processamento.");
                return false;
            }
        if (console.formaEmissaoAtual().codigo != 1 && console.motivoContingencia().trimmed().isEmpty()) {
            Warn("Atenção! Informe o motivo da Contingência para prosseguir! ");
            return false;
        }
        return valida;
    }

    ContextoTx2 contexto()
    {
        return {.ambiente = console.lblAmbiente.Caption(), .impressora = {}, .log = [this](const QString& texto) {
                    console.exibirLog(texto);
                }};
    }

    /// "NumLote=" and "Formato=tx2", the batch's number taken from the database.
    double gerarNumeroLoteNFe(QStringList& lote)
    {
        const double numero = static_cast<double>(ProximoSequencial("talvo_nfe.sq_numero_lote"));
        lote << "NumLote=" + QString::number(numero, 'f', 0) << "Formato=tx2";
        return numero;
    }

    /// Posts the batch and gives the server's lines for it.
    QStringList postarLote(const QStringList& lote, double numero)
    {
        const QString retorno = console.servidor.Post(QString(Raiz) + "nfe/envia", {{"arquivo", lote.join("\r\n")}});
        console.servidor.validaException(retorno);
        console.exibirLog("Processando retorno...");
        const QString consulta = console.servidor.Get(
            QString(Raiz) +
            "nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
            "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TKitNFe&Filtro=lote=" +
            QString::number(numero, 'f', 0));
        console.servidor.validaException(consulta);
        QStringList linhas;
        for (const QString& linha : consulta.split('\n'))
            if (!linha.trimmed().isEmpty())
                linhas << QString(linha).remove('\r');
        return linhas;
    }

    TRetornoManager enviarLoteNFe(TQuery& selecao)
    {
        if (console.servidor.numeracaoAutomaticaAtiva("NFE") == "1")
            Raise("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática "
                  "ativa no ServidorEdoc.");
        console.exibirLog("Montando lote de envio NFe...");
        QStringList lote;
        const double numero = gerarNumeroLoteNFe(lote);
        const TFormaEmissao forma = console.formaEmissaoAtual();
        // The database gives a note its key as it enters processing, after the selection was read.
        QMap<QString, int> notas;
        for (TDataSet& linha : selecao) {
            TNFe nota;
            nota.id_nota = linha["ID_NOTA_FISCAL"].AsInteger();
            if (linha["FORMA_EMISSAO"].AsInteger() == 1)
                registrarContingenciaNFe(nota);
            setarSituacaoNFeProcessamento(nota.id_nota);
            validarRegraTransportadora(nota.id_nota);
            const auto numerada = CriaQuery(sql::NumeroDocumento, {{"ID", nota.id_nota}});
            montarTx2NFe(nota, contexto());
            notas.insert(numerada["CHAVE_ACESSO"].AsString(), nota.id_nota);
            lote << QStringList(nota.NFe);
            console.exibirLog("NFe " + numerada["NUMERO_DOCUMENTO"].AsString() + " adicionado ao lote.");
        }
        console.exibirLog("Enviando Lote...aguardando retorno da SEFAZ");
        TRetornoManager resultado;
        for (const QString& linha : postarLote(lote, numero)) {
            const QString chave = console.servidor.Campos(linha).value(1);
            if (chave.isEmpty() || !notas.contains(chave))
                continue;
            resultado = console.servidor.interpretarRetornoManager(notas.value(chave), chave, false, forma.descricao,
                                                                   linha, AbaEdoc::NFe);
            processarRetornoNFe(resultado, true);
            exibirRetorno(resultado, "NFe");
        }
        return resultado;
    }

    TRetornoManager reenviarNFe(int id, const QString& chave)
    {
        console.exibirLog("Envio NFe...");
        QStringList lote;
        const double numero = gerarNumeroLoteNFe(lote);
        setarSituacaoNFeProcessamento(id);
        TNFe nota;
        nota.id_nota = id;
        montarTx2NFe(nota, contexto());
        lote << QStringList(nota.NFe) << "ignorarmodo=true";
        console.exibirLog("Enviando NFe...aguardando retorno da SEFAZ");
        const QStringList linhas = postarLote(lote, numero);
        TRetornoManager resultado = console.servidor.interpretarRetornoManager(
            id, chave, false, console.formaEmissaoAtual().descricao, linhas.value(0), AbaEdoc::NFe);
        processarRetornoNFe(resultado, false);
        exibirRetorno(resultado, "NFe");
        return resultado;
    }

    void processarRetornoNFe(TRetornoManager& retorno, bool reenviarEPEC)
    {
        const int id = static_cast<int>(retorno.id_documento);
        if (retorno.situacao == "A") {
            setarSituacaoNFeAutorizada(retorno);
            gravarXmlNFe(retorno);
        } else if (retorno.situacao == "G") {
            setarSituacaoNFeDenegada(id);
        } else if (retorno.situacao == "C") {
            Unavailable("o registro do cancelamento de NF-e no gerenciador e-Doc");
        } else if (retorno.situacao == "P") {
            setarSituacaoNFeProcessamento(id);
            validarRegraTransportadora(id);
            if (retorno.EPEC && reenviarEPEC) {
                descartarNFe(retorno.chaveAcesso);
                reenviarNFe(id, retorno.chaveAcesso);
            }
        } else if (retorno.situacao == "D") {
            descartarNFe(retorno.chaveAcesso);
            setarSituacaoNFeDigitacao(id);
            setarFormaEmissao(id, 1);
        }
    }

    void setarSituacaoNFeAutorizada(const TRetornoManager& retorno)
    {
        Banco(sql::SetaAutorizada,
              {{"DATA", retorno.dataAutorizacao},
               {"PROTOCOLO", retorno.protocolo},
               {"ID", static_cast<int>(retorno.id_documento)}},
              "Problemas ao setar a NFe para Autorizada\r");
    }

    void gravarXmlNFe(const TRetornoManager& retorno)
    {
        const int id = static_cast<int>(retorno.id_documento);
        QString xml = retorno.xmlDestinatario;
        if (xml.trimmed().isEmpty()) {
            try {
                xml = console.servidor.Get(QString(Raiz) + "nfe/xml?ChaveNota=" + retorno.chaveAcesso);
            } catch (const std::exception& erro) {
                throw Exception(" Falha ao obter o XML da NFe!\r" + QString::fromUtf8(erro.what()));
            }
        }
        if (TServidorEdoc::validaExceptionSemRetornarExcecao(xml))
            xml = xmlAposResposta(xml, SelectValue(sql::XmlGravado, {{"ID", id}}).AsString());
        TQuery(sql::GravaXml).ExecSQL({{"XML", xml}, {"ID", id}});
    }

    void descartarNFe(const QString& chave)
    {
        try {
            console.servidor.validaException(
                console.servidor.Post(QString(Raiz) + "nfe/descarta", {{"chaveNota", chave}}));
        } catch (const std::exception& erro) {
            throw Exception("Problemas ao descartar NFe do Vevedad e-Zez!" + QString::fromUtf8(erro.what()));
        }
    }

    void setarSituacaoNFeProcessamento(int id)
    {
        Banco(sql::SetaProcessamento, {{"USUARIO", UsuarioBanco().trimmed()}, {"ID", id}},
              "Problemas ao setar a NFe em processamento\r");
    }

    void setarSituacaoNFeDigitacao(int id)
    {
        Banco(sql::SetaDigitacao, {{"ID", id}}, "Problemas ao setar a NFe em digitação\r");
    }

    void setarSituacaoNFeDenegada(int id)
    {
        Banco(sql::Denegar, {{"ID", id}}, "Problemas ao setar a situação da NFe para Denegada!\r");
    }

    /// The note leaves typing in the form of the mode in use.
    void registrarContingenciaNFe(TNFe& nota)
    {
        const TFormaEmissao forma = console.formaEmissaoAtual();
        nota.descricaoFormaEmissao = forma.descricao;
        setarFormaEmissao(nota.id_nota, forma.codigo);
    }

    void setarFormaEmissao(int id, int forma)
    {
        Banco(sql::SetaFormaEmissao, {{"ID", id}, {"FORMA", forma}, {"JUSTIFICATIVA", console.motivoContingencia()}},
              "Problemas ao setar a forma de Emissão para Contingência! ");
    }

    void validarRegraTransportadora(int id)
    {
        Banco(sql::RegraTransportadora, {{"ID", id}}, "Problemas na Validação\r");
    }

    /// One committed step; its failure carries the step's text before the database's.
    static void Banco(const SqlText& comando, const NamedValues& valores, const QString& falha)
    {
        try {
            TQuery(comando).ExecSQL(valores);
        } catch (const std::exception& erro) {
            throw Exception(falha + QString::fromUtf8(erro.what()));
        }
    }

    void exibirRetorno(const TRetornoManager& r, const QString& rotulo)
    {
        const QString inicio = rotulo + ": " + r.numero_documento + " : ";
        const QString comCodigo = inicio + "Código " + r.codigoRetorno.trimmed() + "  " + r.descricaoRetorno;
        static const QStringList contingencias = {"FS-DA", "DPEC", "SCAN", "EPEC"};
        if ((r.situacao == "P" && contingencias.contains(r.descricaoFormaEmissao)) || r.situacao == "C")
            console.exibirLog(inicio + r.descricaoRetorno, Color::Green);
        else if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
            console.exibirLog(comCodigo, Color::Red);
        else if (r.situacao == "A")
            console.exibirLog(inicio + r.descricaoRetorno, Color::Green);
        else
            console.exibirLog(comCodigo);
    }

    /// Shows the environment, both services and the mode of a status reply, and gives the mode.
    QString validarStatus(const QString& retorno)
    {
        const QString texto = QString(retorno).replace("\r", " ").replace("\n", " ").trimmed();
        console.lblAmbiente.SetCaption(ValorStatus(texto, "AMBIENTE=", "MODOATUAL"));
        const QString modo = ValorStatus(texto, "MODOATUAL=", "SCAN=");
        console.lblScan.SetCaption(ValorStatus(texto, "SCAN=", "NORMAL="));
        console.lblSefaz.SetCaption(ValorStatus(texto, "NORMAL=", "[Estatística]"));
        const QStringList itens = {"NORMAL", "FSDA", "SVCAN", "SVCRS", "EPEC"};
        const QString m = modo.toUpper();
        if (m == "NORMAL")
            console.comboModo.SetItemIndex(0);
        else if (m == "FSDA" || m == "FS")
            console.comboModo.SetItemIndex(1);
        else if (m == "SVCAN" || m == "SVCRS")
            console.comboModo.SetItemIndex(2);
        else if (m == "EPEC")
            console.comboModo.SetItemIndex(3);
        console.GroupMotivoContingencia.SetVisible(console.comboModo.ItemIndex() != 0);
        return modo;
    }

    TF_eDoc& console;
};

/// The local engine's way: the engine asks the authority, and its mode is the console's.
class EstradaMotor : public EstradaNFe {
public:
    EstradaMotor(TF_eDoc& console, TKitNFe& kit) : console(console), kit(kit) {}

    QString AtualizarStatus() override
    {
        console.btnAtualiza.SetEnabled(false);
        console.exibirLog("Consultando Status do Serviço...");
        TRetornoManager retorno;
        lerRetornoStatusServico(kit.StatusDoServico(), retorno);
        console.lblAmbiente.SetCaption(kit.Ambiente == akProducao ? "Produção" : "Homologação");
        console.lblSefaz.SetCaption(retorno.descricaoRetorno);
        console.RichProgresso.Clear();
        if (retorno.situacao != "107")
            throw Exception("Código " + retorno.situacao + "  " + retorno.descricaoRetorno);
        console.TimerAtualizaStatus.SetEnabled(true);
        return ModoOperacaoToStr(kit.ModoOperacao);
    }

    void AlterarModo(const QString& descricao) override
    {
        const QString d = descricao.toUpper();
        kit.ModoOperacao = d == "SVC-AN" ? moSVCAN : d == "SVC-RS" ? moSVCRS : d == "EPEC" ? moEPEC : moNormal;
    }

    void Enviar(TQuery&) override { Unavailable("o envio de NF-e pelo motor local"); }
    void Resolver(TQuery&) override { Unavailable("a resolução de NF-e pelo motor local"); }

private:
    TF_eDoc& console;
    TKitNFe& kit;
};

} // namespace

TFormaEmissao FormaEmissaoDoItem(const QString& item)
{
    if (item.startsWith("FS-DA"))
        return {5, "FS-DA", {}};
    if (item == "SVC-AN")
        return {6, "SVC-AN", {}};
    if (item == "SVC-RS")
        return {7, "SVC-RS", {}};
    if (item == "EPEC")
        return {4, "EPEC", {}};
    return {};
}

TF_eDoc::TF_eDoc() : TF_Single_Form5("Gerenciador e-Doc"), estrada(std::make_unique<EstradaServidor>(*this))
{
    Arrange();
    Q_NFe.SetSQL(sql::Q_NFe);
    Q_Romaneio.SetSQL(sql::Q_Romaneio);
    Q_Romaneio.CachedUpdates = true;
    Q_Parametros.SetSQL(sql::Q_Parametros);
    Q_NFeSelecionada.SetSQL(sql::Q_NFeSelecionada);
    Q_Romaneio.AfterOpen = [this] {
        Q_Romaneio["VALOR"].DisplayFormat = "#,0.00";
        Q_Romaneio["PESO_BRUTO"].DisplayFormat = "#,0.000";
    };
    Q_NFe.AfterOpen = [this] { Q_NFe["VALOR"].DisplayFormat = "#,0.00"; };

    GroupMotivoContingencia.SetVisible(false);
    pnlAlerta.SetVisible(false);
    btnEncerra.SetVisible(false);
    btnExportarExcel.SetVisible(false);

    btnEnvia.OnClick = [this] { Opera([this] { enviarFacade(); }); };
    btnResolve.OnClick = [this] { Opera([this] { resolverFacade(); }); };
    btnCancela.OnClick = [this] { Opera([this] { cancelarFacade(); }); };
    btnReenviaEmail.OnClick = [this] { Opera([this] { reenviarEmailFacade(); }); };
    btnExportaXml.OnClick = [this] { Opera([this] { exportarXmlFacade(); }); };
    btnImprime.OnClick = [this] { Opera([this] { imprimeFacade(); }); };
    btnPreview.OnClick = [this] { Opera([this] { previewFacade(); }); };
    btnInutiliza.OnClick = [this] {
        RichProgresso.Clear();
        inutilizarFacade();
    };
    // A successful query leaves the button disabled until the status timer ticks, a failed one until another
    // operation enables the toolbar.
    btnAtualiza.OnClick = [this] { AtualizaStatus(); };
    btnSelecionarTodos.OnClick = [this] { btnSelecionarTodosClick(); };
    btnDesmarcarTodos.OnClick = [this] { Marca([](int) { return 0; }, true); };
    btnInverterSelecao.OnClick = [this] { Marca([](int marca) { return 1 - marca; }, false); };
    btnExportarExcel.OnClick = [this] { ExportaGridExcel(GridRomaneio); };
    comboModo.OnChange = [this] { comboModoChange(); };
    TimerAtualizaStatus.OnTimer = [this] {
        btnAtualiza.SetEnabled(true);
        TimerAtualizaStatus.SetEnabled(false);
    };
    TimerStandBy.OnTimer = [this] { TrataIndicadoresContingencia(formaEmissaoAtual()); };
}

TF_eDoc::~TF_eDoc() = default;

void TF_eDoc::DefineEstrada(std::unique_ptr<EstradaNFe> outra)
{
    estrada = std::move(outra);
}

void TF_eDoc::FormShow()
{
    TF_Single_Form5::FormShow();
    TrataIndicadoresContingencia(formaEmissaoAtual());
}

void TF_eDoc::FormClose(CloseAction& action)
{
    RichProgresso.Clear();
    TF_Single_Form5::FormClose(action);
}

void TF_eDoc::parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                               int pCodigoEmpresa)
{
    vParametroDataFaturamento = pParametroDataFaturamento;
    vDataFaturamento = pDataFaturamento;
    vCodigoEmpresa = pCodigoEmpresa;
}

void TF_eDoc::fncSetIdentificador(const QString& pIdentificador)
{
    vIdentificador = pIdentificador;
}

void TF_eDoc::fncSetEmitenteCTe(double)
{
    // The document server names the CT-e's issuer by the tax number of each CT-e.
}

void TF_eDoc::MostraSomente(TTabSheet& aba)
{
    for (TTabSheet* pagina : PageControl1.Pages())
        pagina->SetTabVisible(pagina == &aba);
    PageControl1.SetActivePage(aba);
}

void TF_eDoc::PreparaConexao()
{
    configurarParametrosEdoc();
    carregarMotivosContingencia(Q_Parametros["EDOC_MOTIVOS_CONTINGENCIA"].AsString());
    CarregaModos();
}

TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal)
{
    MostraSomente(TabSheetNFe);
    btnExportarExcel.SetVisible(false);
    Panel4.SetVisible(false);
    btnComprovantes.SetVisible(true);
    Q_NFe.Reopen({{"ID_NOTA_FISCAL", id_nota_fiscal}});
    if (vIdentificador == Recebidos)
        Unavailable("os documentos recebidos no gerenciador e-Doc");

    // Nothing to manage: no company's parameters are opened for a note that is not there.
    TQuery* ativo = dataSetAtivo();
    if (!ativo) {
        Warn(NenhumProprio);
        return {};
    }
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
    GroupCancelamento.SetVisible(Q_NFe["SITUACAO"].AsString() == "C");
    PreparaConexao();
    ShowModal();

    Q_NFe.Reopen({{"ID_NOTA_FISCAL", id_nota_fiscal}});
    TNFe nota;
    nota.id_nota = Q_NFe["ID_NOTA_FISCAL"].AsInteger();
    nota.situacao = Q_NFe["SITUACAO"].AsString();
    nota.descricao_situacao = Q_NFe["DESCRICAO_SITUACAO"].AsString();
    return nota;
}

void TF_eDoc::gerenciarRomaneio()
{
    const auto fim = qScopeGuard([this] {
        LimpaClausulaIn(14);
        FechaQueries(*this);
    });
    MostraSomente(TabSheetRomaneio);
    btnExportarExcel.SetVisible(true);
    btnComprovantes.SetVisible(true);
    Q_Romaneio.Reopen();
    Panel4.SetVisible(true);
    // An empty load list shows nothing and opens no company's parameters.
    TQuery* ativo = dataSetAtivo();
    if (!ativo)
        return;
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
    PreparaConexao();
    ShowModal();
}

void TF_eDoc::gerenciarCTe()
{
    Unavailable("a aba de CT-e do gerenciador e-Doc");
}

void TF_eDoc::gerenciarMDFe()
{
    Unavailable("a aba de MDF-e do gerenciador e-Doc");
}

void TF_eDoc::gerenciarViagem()
{
    Unavailable("a aba de viagens do gerenciador e-Doc");
}

void TF_eDoc::gerenciarNFSe(int)
{
    Unavailable("a aba de NFS-e do gerenciador e-Doc");
}

void TF_eDoc::gerenciarOrdemCompra(int)
{
    Unavailable("a aba de ordens de compra do gerenciador e-Doc");
}

TQuery& TF_eDoc::selecionarNFe()
{
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    if (TabSheetNFe.IsCurrent()) {
        GravaClausulaIn(1, Q_NFe["ID_NOTA_FISCAL"]);
    } else if (TabSheetRomaneio.IsCurrent()) {
        V_QtdeReentradaSelecionado = 0;
        for (const GridRow& row : GridRomaneio.Rows()) {
            if (row["SEL"].AsInteger() != 1)
                continue;
            GravaClausulaIn(1, row["ID_NOTA_FISCAL"]);
            if (row["REENTREGA"].AsString() == "Sim")
                ++V_QtdeReentradaSelecionado;
        }
    }
    Q_NFeSelecionada.Reopen();
    return Q_NFeSelecionada;
}

TQuery& TF_eDoc::selecionarCTe()
{
    Unavailable("a seleção de CT-e do gerenciador e-Doc");
}

void TF_eDoc::exibirLog(const QString& texto, Color cor)
{
    RichProgresso.Add(texto, cor, cor != Color::Black);
    if (PaisSemConsultaStatus() && !texto.isEmpty())
        Warn("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r" + texto);
    Application::ProcessMessages();
}

void TF_eDoc::habilitarBotoes(bool habilitar, bool manterExtras)
{
    for (TControl* botao : {&btnEnvia, &btnResolve, &btnCancela, &btnImprime, &btnPreview, &btnReenviaEmail,
                            &btnExportaXml, &btnInutiliza, &btnEncerra, &btnAtualiza})
        botao->SetEnabled(habilitar);
    for (TControl* extra : {&btnDocumentos, &btnTermoCompromisso, &btnComprovantes})
        extra->SetEnabled(habilitar || manterExtras);
}

TQuery* TF_eDoc::dataSetAtivo()
{
    for (TQuery* q : {&Q_NFe, &Q_Romaneio})
        if (q->Active() && !q->IsEmpty())
            return q;
    return nullptr;
}

void TF_eDoc::atualizarSelecao(TDataSet& selecao)
{
    try {
        TQuery* ativo = dataSetAtivo();
        if (!ativo)
            return;
        ativo->Reopen();
        for (TDataSet& linha : selecao) {
            if (!ativo->Locate({{"ID_NOTA_FISCAL", linha["ID_NOTA_FISCAL"]}}))
                continue;
            ativo->Edit();
            (*ativo)["SEL"] = 1;
            ativo->Post();
            if (TabSheetNFe.IsCurrent())
                GroupCancelamento.SetVisible((*ativo)["SITUACAO"].AsString() == "C");
        }
    } catch (const std::exception& erro) {
        exibirLog(QString::fromUtf8(erro.what()));
    }
}

TFormaEmissao TF_eDoc::formaEmissaoAtual() const
{
    return FormaEmissaoDoItem(comboModo.Text());
}

void TF_eDoc::carregarMotivosContingencia(const QString& texto)
{
    QStringList motivos;
    for (const QString& motivo : texto.split(';'))
        if (!motivo.trimmed().isEmpty())
            motivos << motivo.trimmed();
    ComboBoxMotivoContingencia.SetItems(motivos);
}

bool TF_eDoc::abaMDFeAtiva() const
{
    return false;
}

AbaEdoc TF_eDoc::abaAtual() const
{
    return AbaEdoc::NFe;
}

void TF_eDoc::configurarParametrosEdoc(const Variant& cnpj)
{
    try {
        TQuery* ativo = dataSetAtivo();
        if (!ativo)
            throw Exception("Nenhum documento para configurar a conexão.");
        Q_Parametros.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
        servidor.Configurar(Q_Parametros, cnpj);
    } catch (const std::exception& erro) {
        ShowError("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r" +
                      QString::fromUtf8(erro.what()),
                  Caption());
    }
}

void TF_eDoc::CarregaModos()
{
    const int atual = std::max(comboModo.ItemIndex(), 0);
    const auto vendas = CriaQuery(sql::ParametrosVendas, {{"CODIGO_EMPRESA", Q_Parametros["CODIGO_EMPRESA"]}});
    vPermiteContigenciaFSDA = vendas.IsEmpty() || vendas["PERMITE_CONTIGENCIA_FSDA"].AsInteger() == 1;
    const QString svc = Q_Parametros["SVC"].IsNull() ? QString("SVC-AN") : Q_Parametros["SVC"].AsString();
    comboModo.SetItems(QStringList{"Normal", vPermiteContigenciaFSDA ? "FS-DA" : "FS-DA (Desabilitado)", svc, "EPEC"});
    comboModo.SetItemEnabled(1, vPermiteContigenciaFSDA);
    comboModo.SetItemIndex(atual);
    modoAnterior = atual;
}

void TF_eDoc::comboModoChange()
{
    const int escolhido = comboModo.ItemIndex();
    if (!vPermiteContigenciaFSDA && comboModo.Text().startsWith("FS-DA")) {
        comboModo.SetItemIndex(0);
        modoAnterior = 0;
        Refuse("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
    }
    if (!Confirm("Deseja realmente mudar o Modo de Transmissão?")) {
        comboModo.SetItemIndex(modoAnterior);
        return;
    }
    const TFormaEmissao forma = formaEmissaoAtual();
    try {
        estrada->AlterarModo(forma.descricao);
        modoAnterior = escolhido;
        if (forma.descricao.toUpper() != "NORMAL") {
            GroupMotivoContingencia.SetVisible(true);
            Inform("Modo de Emissão alterado com sucesso para Contingência " + forma.descricao +
                   "\rInforme o Motivo da Contingência.");
        } else {
            GroupMotivoContingencia.SetVisible(false);
            Inform("Modo de Emissão alterado com sucesso para " + forma.descricao);
        }
    } catch (const std::exception& erro) {
        exibirLog(QString::fromUtf8(erro.what()), Color::Red);
        ShowError("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                  QString::fromUtf8(erro.what()));
        AtualizaStatus();
    }
}

void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& forma)
{
    if (!Q_Parametros.Active() || forma.codigo != 1 || Q_Parametros["ATIVA_CONTROLE_EPEC"].AsInteger() != 1)
        return;
    const int pendentes =
        SelectValue(sql::ContaEpecPendentes, {{"CODIGO_EMPRESA", Q_Parametros["CODIGO_EMPRESA"]}}).AsInteger();
    lblTextoDocumentosPendentes.SetCaption(QString("Documentos em Contingência não Autorizados: %s (Transmitir)")
                                               .replace("%s", QString::number(pendentes)));
    pnlAlerta.SetVisible(pendentes > 0);
    pnlAlerta.SetEnabled(pendentes > 0);
}

void TF_eDoc::btnSelecionarTodosClick()
{
    if (TabSheetRomaneio.IsCurrent() && GridRomaneio.Rows().size() > 50 &&
        Confirm("Deseja selecionar apenas as 50 primeiras NFe´s ?", Msg::Confirmation, "Atenção")) {
        int contados = 0;
        Marca([&contados](int) { return ++contados <= 50 ? 1 : 0; }, true);
        return;
    }
    Marca([](int) { return 1; }, true);
}

void TF_eDoc::Marca(const std::function<int(int)>& regra, bool reabre)
{
    if (!TabSheetRomaneio.IsCurrent())
        return;
    // The rows' order is the grid's, which a reopen keeps; each is found by its note, not by its number.
    std::vector<Variant> ids;
    for (const GridRow& row : GridRomaneio.Rows())
        ids.push_back(row["ID_NOTA_FISCAL"]);
    if (reabre)
        Q_Romaneio.Reopen();
    Q_Romaneio.DisableControls();
    const auto fim = qScopeGuard([this] { Q_Romaneio.EnableControls(); });
    for (const Variant& id : ids) {
        if (!Q_Romaneio.Locate({{"ID_NOTA_FISCAL", id}}))
            continue;
        Q_Romaneio.Edit();
        Q_Romaneio["SEL"] = regra(static_cast<int>(Q_Romaneio["SEL"].AsInteger()));
        Q_Romaneio.Post();
    }
}

void TF_eDoc::Opera(const std::function<void()>& operacao)
{
    habilitarBotoes(false, false);
    try {
        operacao();
    } catch (const EAbort&) {
        habilitarBotoes(true, false);
        throw;
    } catch (const std::exception& erro) {
        exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::enviarFacade()
{
    estrada->Enviar(selecionarNFe());
}

void TF_eDoc::resolverFacade()
{
    estrada->Resolver(selecionarNFe());
}

void TF_eDoc::AtualizaStatus()
{
    if (PaisSemConsultaStatus())
        return;
    try {
        atualizarStatusFacade();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
}

void TF_eDoc::atualizarStatusFacade()
{
    const QString modo = formaEmissaoAtual().descricao;
    if (!btnAtualiza.Enabled() || modo == "FS-DA" || modo == "EPEC")
        return;
    estrada->AtualizarStatus();
    CarregaModos();
}

void TF_eDoc::cancelarFacade()
{
    Unavailable("o cancelamento de NF-e no gerenciador e-Doc");
}

void TF_eDoc::reenviarEmailFacade()
{
    Unavailable("o reenvio de e-mails de NF-e no gerenciador e-Doc");
}

void TF_eDoc::exportarXmlFacade()
{
    Unavailable("a exportação de XML de NF-e no gerenciador e-Doc");
}

void TF_eDoc::imprimeFacade()
{
    Unavailable("a impressão de NF-e no gerenciador e-Doc");
}

void TF_eDoc::previewFacade()
{
    Unavailable("a visualização de NF-e no gerenciador e-Doc");
}

void TF_eDoc::inutilizarFacade()
{
    Unavailable("a inutilização de numeração no gerenciador e-Doc");
}

TF_eDoc_Nativo::TF_eDoc_Nativo()
{
    DefineEstrada(std::make_unique<EstradaMotor>(*this, kitNFe));
    Q_Parametros.AfterOpen = [this] {
        Caminho_Logo = Q_Parametros["ARQUIVO_LOGO"].AsString();
        Caminho_RTM = Q_Parametros["ARQUIVO_RTM"].AsString();
    };
}

void TF_eDoc_Nativo::configurarParametrosEdoc(const Variant&)
{
    if (TQuery* ativo = dataSetAtivo())
        Q_Parametros.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
}
