#include "finance/receivables/boletos/GeracaoBoleto.h"

#include "finance/receivables/boletos/GeracaoBoleto.sql.h"
#include "finance/receivables/boletos/Notificacao.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.sql.h"
#include "finance/receivables/boletos/ValidacaoHomologacaoBoleto.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using sql = GeracaoBoleto_sql;

namespace {

const QString semBoletos = "Não há boletos a serem impressos!";
const QString naoAutorizado =
    "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!";

EstadoConsoleServidor Console()
{
    return ConsoleServidor ? ConsoleServidor() : EstadoConsoleServidor();
}

} // namespace

QString NomeArquivoSemPasta(const QString& nome)
{
    QString limpo = nome.trimmed();
    limpo.replace('\\', '/');
    limpo = limpo.mid(limpo.lastIndexOf('/') + 1);
    // A drive letter without a folder, such as "C:boleto.pdf".
    if (limpo.size() > 1 && limpo[1] == ':')
        limpo = limpo.mid(2);
    return limpo == "." || limpo == ".." ? QString() : limpo;
}

void TF_eDocImpressaoBoleto::Falha(const QString& texto) const
{
    if (ImpressaoBoletoPelaTelaTituloReceber)
        Raise(texto);
    MessageDlg(texto, Msg::Error);
    Abort();
}

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto()
    : sql_boleto_laser(ComColunasBeneficiario(sql::sql_boleto_laser)),
      sql_boleto_avulso(
          HabilitaTrechoSQL(HabilitaTrechoSQL(sql_boleto_laser, {"LASER", "GERACAO"}, false), {"AVULSA"}, true))
{
    Metodo_Faturamento = SelectValue(sql::ConfiguracaoFaturamento).AsString();
    Calculo_Mora = LeConfiguracao("calculo_mora").AsString();
    Calculo_Multa = LeConfiguracao("calculo_multa").AsString();
}

QString TF_eDocImpressaoBoleto::Selecao(bool avulsa, bool porNota, const QString& ordem, const QString& filtro) const
{
    QString texto =
        HabilitaTrechoSQL(avulsa ? sql_boleto_avulso : sql_boleto_laser, {"CRITERIO-00", "CRITERIO-01"}, false);
    if (!filtro.isEmpty())
        return texto + filtro + ordem;
    return HabilitaTrechoSQL(texto, {porNota ? "CRITERIO-01" : "CRITERIO-00"}, true) + ordem;
}

void TF_eDocImpressaoBoleto::VerificaPrimeira(const TDataSet& selecao, bool poupaAutorizado) const
{
    if (selecao.IsEmpty())
        Falha(semBoletos);
    if (poupaAutorizado && !IsBlank(selecao["SUPPLIER_CODIGO_AUTORIZACAO"].AsString()))
        return;
    if (selecao["CODIGO_BANCO"].IsNull())
        Falha("O título referente a nota " + selecao["NOTA_SAIDA"].AsString() +
              " não esta relacionado a nenhum banco!");
    if (selecao["CONTA_CORRENTE_DEFAULT"].IsNull())
        Falha("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
}

void TF_eDocImpressaoBoleto::AbreParametros(const TDataSet& primeira)
{
    Q_ParametrosFinanceiro.Reopen({{"CODIGO_EMPRESA", primeira["CODIGO_EMPRESA"].Value()}});
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", primeira["CODIGO_EMPRESA"].Value()}});
    Q_DadosCedente.Reopen({{"EMPRESA", primeira["EMPRESA_LOCAL"].Value()}});
}

void TF_eDocImpressaoBoleto::NumeraTitulo(const TDataSet& row, const OpcoesImpressaoDireta* opcoes)
{
    Seq_Titulo = row["SEQUENCIAL_TITULO_RECEBER"].Value();
    Codigo_Banco = row["CODIGO_BANCO"].Value();
    Banco_Correspondente = row["BANCO_CORRESPONDENTE"].Value();
    conta_correspondente = row["SEQ_CONTA_CORRESPONDENTE"].Value();
    Q_AgenciaBoleto.Reopen({{"SEQUENCIAL_CONTA_CORRENTE", row["SEQ_CONTA_CORRENTE_DEFAULT"].Value()},
                            {"SEQ_CONTA_CORRESPONDENTE", row["SEQ_CONTA_CORRESPONDENTE"].Value()}});
    NumeroBoletoTitulo = GeraNossoNumero(Seq_Titulo);
    const bool correspondente = !Banco_Correspondente.IsNull();
    banco_NN = correspondente ? Banco_Correspondente : Codigo_Banco;
    sequencial_conta =
        correspondente ? row["SEQ_CONTA_CORRESPONDENTE"].Value() : row["SEQ_CONTA_CORRENTE_DEFAULT"].Value();
    // It only warns: the title still gets its boleto.
    if (opcoes && opcoes->faixa)
        opcoes->faixa(banco_NN, sequencial_conta);
    else
        AcabouFaixaNN(banco_NN, sequencial_conta);
    if (row["UTILIZA_COBREBEMX"].AsInteger() == 1 && Codigo_Banco.AsInteger() == 104)
        NumeroBoletoTitulo = NumeroBoletoTitulo.mid(1);
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         TDateTime DataBase, const QString& Justificativa, bool regerar, bool Enviar,
                                         bool SomenteLinhaDigitavel)
{
    QStringList Boletos;
    QStringList MensagemInstrucao;
    bool result = true;
    // Once a notification has failed, the run reports the failure whatever comes after it.
    bool falhouNotificacao = false;
    bool imprimeAoFinal = false;
    bool impressoPorComponente = false;
    VDivergenciaHomologacao = false;

    const bool porNota = Origem == "A";
    const EstadoConsoleServidor console = Console();
    const bool avulsa = console.mostrando && (console.paginaNFe || console.paginaNFSe);
    // The selection is a query of the run, not of the form: its text changes with the console and the origin.
    auto selecao = CriaQuery(Selecao(avulsa, porNota,
                                     porNota ? " ORDER BY t.nota_saida, t.sequencial_titulo_receber "
                                             : " ORDER BY t.sequencial_titulo_receber "),
                             {{"DATA_BASE", DataBase}, {"OPCAO_VALOR", OpcaoValor}});
    VerificaPrimeira(selecao);
    // The PDFs are merged by the platform's own routine: there is no outside merge component to register first.
    AbreParametros(selecao);

    for (TDataSet& row : selecao) {
        const Variant titulo = row["SEQUENCIAL_TITULO_RECEBER"].Value();
        if (row["SITUACAO_APROVACAO"].AsString() != "A" && !SomenteLinhaDigitavel)
            Falha(naoAutorizado);

        bool listar = true;
        bool enviar = Enviar;
        if (porNota && Enviar && row["NAO_EMITE_BOLETO_FATURAMENTO"].AsInteger() == 1) {
            enviar = false;
            listar = false;
        } else if (EnviaBoletoApenasSeNaoExistir == 1) {
            // A title that already has its boleto is only left out of the list: the boletos of the titles before it
            // are still output at the end. Were the final output to follow the last title alone, a run whose last
            // title happened to be stored already would make new boletos and show or print none of them.
            listar = !ExisteBoletoGerado(titulo);
            if (listar)
                imprimeAoFinal = true;
        } else {
            imprimeAoFinal = true;
        }
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();

        if (!IsBlank(row["SUPPLIER_CODIGO_AUTORIZACAO"].AsString()))
            regerar = false;

        QString caminho;
        bool existe = false;
        if (!regerar) {
            caminho = carregarBoleto(titulo);
            existe = !caminho.isEmpty();
            if (existe && Operacao == "N" && !GerarNotificacaoEnvioBoleto(titulo, caminho, enviar)) {
                imprimeAoFinal = false;
                falhouNotificacao = true;
            }
        }

        if (regerar || !existe) {
            NumeraTitulo(row);
            if (row["UTILIZA_COBREBEMX"].AsInteger() == 1) {
                // The component prints the title itself: nothing is stored, sent or merged for it, and the run
                // ends silently once the other titles are done. Ending at once would leave every later title of
                // the selection without its boleto, unreported.
                ImprimeBoletoCobreBemX(row);
                impressoPorComponente = true;
                continue;
            }

            PreencheBoleto(row, OpcaoValor);
            const QString linhaDigitavel = ObjetoBoleto.CodigoBarra().LinhaDigitavel();
            const QString localPagamento = ObjetoBoleto.LocalPagamento.left(70);
            const QStringList linhas = LinhasInstrucao(observacaoTitulo, ObjetoBoleto.Instrucoes);
            VDivergenciaHomologacao = false;
            if (ImpressaoBoletoPelaTelaTituloReceber)
                ValidaHomologacao(row);

            MensagemInstrucao.clear();
            caminho = ObjetoBoleto.GerarPDF("X", Origem, MensagemInstrucao);
            GravaBoletoGerado(caminho, Origem, MensagemInstrucao, localPagamento, linhas, linhaDigitavel, Justificativa,
                              row["VALOR"].Value(), titulo);
            const bool notificou = porNota ? GerarNotificacaoEnvioBoleto(titulo, {}, enviar)
                                           : GerarNotificacaoEnvioBoleto(titulo, caminho, enviar);
            if (porNota && !notificou) {
                imprimeAoFinal = false;
                falhouNotificacao = true;
            }
        }
        if (listar && !caminho.isEmpty())
            Boletos << caminho;
    }

    if (imprimeAoFinal && Faturamento == 0 && !(impressoPorComponente && Boletos.isEmpty()))
        result = ImprimeBoletosGerados(Boletos);
    if (impressoPorComponente)
        Abort();
    return result && !falhouNotificacao;
}

void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(const OpcoesImpressaoDireta& opcoes)
{
    NamedValues parametros = opcoes.parametros;
    parametros.push_back({"DATA_BASE", opcoes.dataBase.IsEmpty() ? DataHoraServidor() : opcoes.dataBase});
    parametros.push_back({"OPCAO_VALOR", 0});
    // The print screens with a selection of their own read no console.
    const bool avulsa = opcoes.filtro.isEmpty() && Console().existe && Console().paginaNFe;
    QString texto = Selecao(avulsa, true, " ORDER BY t.nota_saida ", opcoes.filtro);
    // The invoice print screen's titles are those of the invoices' orders, as its list shows them, each at its value
    // in reais on the screen's base date.
    if (opcoes.regras == RegrasBoleto::Laser)
        texto = HabilitaTrechoSQL(HabilitaTrechoSQL(texto, {"GERACAO"}, false), {"PEDIDO", "INDICE"}, true);
    auto selecao = CriaQuery(texto, parametros);
    if (selecao.IsEmpty())
        Falha(opcoes.semBoletos);
    documentosDaEmpresa = opcoes.documentosDaEmpresa;
    const Finally padrao([this] { documentosDaEmpresa = false; });
    VerificaPrimeira(selecao, false);
    AbreParametros(selecao);
    bool impressoPorComponente = false;
    Variant nota;
    bool permitida = true;
    for (TDataSet& row : selecao) {
        // Each invoice is asked whether its boletos may print, not the first alone: one that may not is passed over
        // and the others still print.
        if (opcoes.permite && (nota.IsNull() || !(row["SEQUENCIAL_NOTA_SAIDA"].Value() == nota))) {
            nota = row["SEQUENCIAL_NOTA_SAIDA"].Value();
            permitida = opcoes.permite(nota);
        }
        if (!permitida)
            continue;
        // The laser print reads the parameters and the beneficiary of each title's own company.
        if (opcoes.regras == RegrasBoleto::Laser)
            AbreParametros(row);
        NumeraTitulo(row, &opcoes);
        if (row["UTILIZA_COBREBEMX"].AsInteger() == 1) {
            // Printed by the component; the titles after it are still printed, and the print then ends silently.
            ImprimeBoletoCobreBemX(row, opcoes.regras);
            impressoPorComponente = true;
            continue;
        }
        PreencheBoleto(row, 0, opcoes.regras);
        if (Imprimir == 0)
            ObjetoBoleto.Visualizar();
        else
            ObjetoBoleto.Imprimir();
    }
    if (impressoPorComponente && opcoes.terminaEmSilencio)
        Abort();
}

void TF_eDocImpressaoBoleto::ValidaHomologacao(const TDataSet& row)
{
    ValidaHomologacaoBoleto(
        {row, &Q_ParametrosFinanceiro, &Q_Parametros, V_DadosAgenciaBoleto, V_PostoAgencia, V_ObservacaoBoleto});
    if (!ExistemDivergenciasHomologacao())
        return;
    // Nothing is produced for the title; the divergences stay for the report.
    VDivergenciaHomologacao = true;
    Falha("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
}

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    // The NFS-e page of the document server's console views the titles of key list 10; anything else goes by invoice.
    const EstadoConsoleServidor console = Console();
    const bool porTitulo = Operacao == opVisualizar && console.mostrando && console.paginaNFSe;
    return GerarBoleto(porTitulo ? "M" : "A", Operacao == opVisualizar ? "I" : "N", 0, Today(), "", false, Enviar,
                       SomenteLinhaDigitavel);
}

QString TF_eDocImpressaoBoleto::GeraNossoNumero(const Variant& titulo)
{
    EmTransacao([&] { ExecutaBloco(sql::GeraNossoNumero, {{"TITULO", titulo}}); });
    return BuscaCampo("TALVO_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO", "SEQUENCIAL_TITULO_RECEBER", titulo)
        .AsString();
}

bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(const Variant& titulo) const
{
    return Existe(sql::ExisteBoletoGerado, {{"TITULO", titulo}});
}

QString TF_eDocImpressaoBoleto::carregarBoleto(const Variant& titulo) const
{
    auto boletos = CriaQuery(sql::BoletosGravados, {{"TITULO", titulo}});
    if (boletos.IsEmpty())
        return {};
    QString nome = NomeArquivoSemPasta(boletos["NOME_ARQUIVO"].AsString());
    if (nome.isEmpty())
        nome = "Tit" + QString::number(titulo.AsInteger()) + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf";
    const QString caminho = TempFolder() + nome;
    // A stored boleto that cannot be written says so: taken for none, it would make the run produce the title a
    // second boleto under a new our-number, and the screens show nothing.
    try {
        WriteFile(caminho, boletos["BOLETO_IMPRESSO"].AsBytes());
    } catch (const EInOutError& erro) {
        Raise(QString("Não foi possível gravar o boleto do título %1 na pasta temporária %2: %3")
                  .arg(titulo.AsString(), TempFolder(), erro.Message()));
    }
    return caminho;
}

bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString& caminho, const QString& origem,
                                               const QStringList& mensagem, const QString& localPagamento,
                                               const QStringList& linhas, const QString& linhaDigitavel,
                                               const QString& justificativa, const Variant& valor,
                                               const Variant& titulo) const
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        Raise("Não foi possível ler o boleto " + caminho);
    const QByteArray conteudo = arquivo.readAll();
    if (ID_SERASA_PEFIN_ITEM.AsInteger() != 0) {
        NamedValues item{{"ITEM", ID_SERASA_PEFIN_ITEM},
                         {"BOLETO", conteudo},
                         {"NOME_ARQUIVO", QFileInfo(caminho).fileName()},
                         {"LINHA", linhaDigitavel},
                         {"LOCAL", localPagamento}};
        for (int i = 0; i < 8; ++i)
            item.push_back({QString("L%1").arg(i + 1), linhas.value(i)});
        ExecSQL(sql::GravaBoletoPefin, item);
        return true;
    }
    NamedValues valores{{"TITULO", titulo},
                        {"NOME_ARQUIVO", QFileInfo(caminho).fileName()},
                        {"BOLETO", conteudo},
                        {"ORIGEM", origem},
                        {"VALOR", valor},
                        {"JUSTIFICATIVA", justificativa},
                        {"MENSAGEM", JoinLines(mensagem).left(4000)}};
    for (int i = 0; i < 8; ++i)
        valores.push_back({QString("L%1").arg(i + 1), linhas.value(i)});
    ExecSQL(sql::GravaBoleto, valores);
    ExecSQL(sql::GravaLinhaDigitavel, {{"LINHA", linhaDigitavel}, {"TITULO", titulo}});
    return true;
}

// A boleto that cannot be shown or printed says why: the user must not take it for printed.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(const Variant& titulo, bool Visualizar) const
{
    const QString caminho = carregarBoleto(titulo);
    if (caminho.isEmpty())
        return false;
    Visualizar ? AbreArquivo(caminho) : ImprimeArquivo(caminho);
    return true;
}

// The batch is told of an empty run by the result; a merge, a file or a printer that fails reaches the user.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& boletos)
{
    const bool visualizar = SelectValue(sql::ModoEmissao).AsString() == "V";
    const QString juntado = JuntaArquivosPDF(boletos, "Merge.pdf");
    if (juntado.isEmpty()) {
        if (ImpressaoBoletoPelaTelaTituloReceber)
            return false;
        MessageDlg("Nenhum Boleto a Ser Impresso!", Msg::Information);
        return true;
    }
    if (visualizar || Imprimir == 0)
        AbreArquivo(juntado, "Boletos");
    else
        ImprimeArquivo(juntado, "Boletos");
    return true;
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(const Variant& titulo, const QString& caminho, bool enviar)
{
    NotificacaoEnfileirada = false;
    if (!enviar || !Existe(sql::EnviaEmailBoleto, {{"TITULO", titulo}}))
        return true;

    auto dados = CriaQuery(sql::qryDadosEmail, {{"SEQUENCIAL_TITULO_RECEBER", titulo}});
    if (dados.IsEmpty()) {
        if (LogConsole) {
            LogConsole("Esta empresa não está com parâmetros de Notificação configurados.");
            return true;
        }
        const QString texto = "ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.";
        if (ImpressaoBoletoPelaTelaTituloReceber)
            Raise(texto);
        MessageDlg(texto, Msg::Warning);
        return true;
    }
    QStringList destinatarios;
    for (TDataSet& email : CriaQuery(sql::qryEntidade, {{"ID_ENTIDADE", dados["ID_ENTIDADE"].Value()}}))
        destinatarios << email["EMAIL"].AsString();

    TNotificacoes notificacao;
    notificacao.chave = titulo;
    notificacao.tabela = "TALVO_FIN.TITULO_RECEBER";
    notificacao.remetente = dados["REMETENTE_DEFAULT"].AsString();
    notificacao.destinatario = destinatarios.join(";");
    notificacao.assunto = dados["ASSUNTO"].AsString();
    notificacao.mensagem = dados["MENSAGEM"].AsString();
    notificacao.nome = dados["RAZAO_SOCIAL"].AsString();
    notificacao.codigoEmpresa = dados["CODIGO_EMPRESA"].Value();
    notificacao.idProcesso = dados["ID_PROCESSO_NOTIFICACAO"].Value();
    TEntidade& entidade = notificacao.Entidade;
    entidade.idEntidade = dados["ID_ENTIDADE"].Value();
    for (const auto& [tag, coluna] :
         std::vector<std::pair<QString, QString>>{{"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"},
                                                  {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"},
                                                  {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"},
                                                  {"<EMPRESA_CEP>", "EMPRESA_CEP"},
                                                  {"<EMPRESA_UF>", "EMPRESA_UF"},
                                                  {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
                                                  {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"},
                                                  {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL"}})
        entidade.adicionarTag(tag, dados[coluna].AsString());
    for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        entidade.adicionarTag(vazia, "");
    entidade.adicionarTag("<TITULO_DATA_VENCIMENTO>", dados["DATA_VENCIMENTO"].AsString());
    entidade.adicionarTag("<TITULO_NUMERO_NOTA>", dados["NOTA_SAIDA"].AsString());

    const QString arquivo = caminho.isEmpty() ? carregarBoleto(titulo) : caminho;
    if (!arquivo.isEmpty()) {
        const QString nome = QFileInfo(arquivo).fileName();
        notificacao.ListaAnexos.push_back({nome, arquivo, getTamanhoArquivoFormatado(arquivo), 0});
        entidade.adicionarTag("<LISTA_ANEXO>", nome);
    }

    if (!destinatarios.join(";").trimmed().isEmpty() && !notificacao.remetente.trimmed().isEmpty()) {
        std::vector<TNotificacoes> lista{notificacao};
        const bool ok = notificar(lista);
        NotificacaoEnfileirada = ok;
        return ok;
    }
    if (AvisoNotificacaoExibido || !LogConsole)
        return true;
    auto nota = CriaQuery(sql::NotaFiscalTitulo, {{"TITULO", titulo}});
    const QString numero = nota["NUMERO_DOCUMENTO"].AsString(), serie = nota["SERIE"].AsString();
    if (notificacao.remetente.trimmed().isEmpty())
        LogConsole("É necessário informar o email do remetente(Processo Notificação 1) para a NFe " + numero +
                   " série " + serie);
    if (destinatarios.join(";").trimmed().isEmpty())
        LogConsole(
            "É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe " +
            numero + " série " + serie);
    AvisoNotificacaoExibido = true;
    // The boleto was stored but not sent: the run reports the failure, and leaves its merged boletos unprinted when
    // this title is its last.
    return false;
}

QString ComColunasBeneficiario(const QString& selecao)
{
    return QString(selecao).replace("/*BENEFICIARIO*/", sql::ColunasBeneficiario);
}

const SqlText& SqlParametrosBoletoWeb()
{
    static const QByteArray texto =
        ComColunasBeneficiario(U_Titulo_Receber_Novo_Detalhe_Boleto_sql::Q_ParametrosBoletoWeb).toUtf8();
    static const SqlText sql{U_Titulo_Receber_Novo_Detalhe_Boleto_sql::Q_ParametrosBoletoWeb.name, texto.constData()};
    return sql;
}
