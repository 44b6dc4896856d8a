// Step 2 of the homologation: the test titles of the agreement, made from the company's homologation defaults, and
// the files of their boletos.
#include "finance/collection/boletoweb/Impressao.h"
#include "finance/collection/boletoweb/Registro.h"
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "finance/receivables/boletos/LoteBoleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

#include <map>

#include <QRandomGenerator>
#include <QScopeGuard>

namespace {

struct ParametroHomologacao {
    const char* coluna;
    const char* mensagem;
};

const ParametroHomologacao ParametrosHomologacao[] = {
    {"N_PREFIXO_HOMOLOG", "Por Favor, informe o Prefixo na aba de Parametros Gerais."},
    {"CODIGO_CLIENTE_HOMOLOG", "Por Favor, informe o Código do Cliente na aba de Parametros Gerais."},
    {"CODIGO_AGENTE_HOMOLOG", "Por Favor, informe o Código do Agente na aba de Parametros Gerais."},
    {"CODIGO_MOEDA_HOMOLOG", "Por Favor, informe o Código da Moeda na aba de Parametros Gerais."},
    {"CONTA_CONTABIL_HOMOLOG", "Por Favor, informe a Conta Contábil na aba de Parametros Gerais."},
    {"QT_TITULOS_HOMOLOG", "Por Favor, informe a Quantidade de Títulos na aba de Parametros Gerais."},
};

// A configuration table without the column (ORA-00904) is one of before that method: it counts as empty. Any other
// failure of the read reaches the user.
QString Configuracao(const QString& coluna)
{
    try {
        return LeConfiguracao(coluna).AsString().toUpper();
    } catch (const EDatabaseError& erro) {
        if (erro.Code() != 904)
            throw;
        return {};
    }
}

} // namespace

int ValorTesteHomologacao(int multa)
{
    // From the fine up to 50, 50 excluded; a fine above 50 gives the range from 50 up to it.
    const int de = std::min(multa, 50), ate = std::max(multa, 50);
    return de == ate ? de : static_cast<int>(QRandomGenerator::global()->bounded(de, ate));
}

int ProximaParcelaHomologacao(const QString& numero, const QString& separador)
{
    qsizetype p = numero.indexOf('-');
    if (p < 0)
        p = separador.isEmpty() ? -1 : numero.indexOf(separador);
    QString sufixo = numero.mid(std::max<qsizetype>(p, 0));
    sufixo.remove('-');
    if (!separador.isEmpty())
        sufixo.remove(separador);
    return (sufixo.isEmpty() ? 0 : sufixo.toInt()) + 1;
}

void TF_ParametrosCobrancaDetalhe::B_SalvarBoletosEmClick()
{
    if (auto nome = AskFileToSave({.filter = "pdf|*.pdf", .name = "boletosHomolog.pdf", .extension = "pdf"}))
        EDT_SalvarBoletosEm.SetText(ExtractFilePath(*nome));
}

void TF_ParametrosCobrancaDetalhe::ValidaParametrosHomologacao()
{
    TDataSet& gerais = Lista().Q_ParametrosGerais;
    for (const ParametroHomologacao& parametro : ParametrosHomologacao)
        if (gerais[parametro.coluna].AsString().trimmed().isEmpty())
            Refuse(parametro.mensagem);
}

void TF_ParametrosCobrancaDetalhe::B_GerarBoletosClick()
{
    ValidaParametrosHomologacao();
    const QString pasta = EDT_SalvarBoletosEm.Text().trimmed();
    if (pasta.isEmpty() || !DirectoryExists(pasta)) {
        MessageDlg("Caminho para salvar boletos vazio ou não existente. Por Favor, Verifique.", Msg::Warning,
                   Answers::Ok, ".::Atenção::.");
        Abort();
    }
    Q_BoletosHomolog.Close();
    const Finally reabre([this] { Q_BoletosHomolog.Reopen(); });
    GeraTitulosHomologacao(Lista().Q_ParametrosGerais["QT_TITULOS_HOMOLOG"].AsInteger());
}

void TF_ParametrosCobrancaDetalhe::InsereInstrucaoInclusao(const Variant& titulo)
{
    ExecSQL(sql::Q_InstrucaoTitulo, {{"TITULO", titulo}});
}

int TF_ParametrosCobrancaDetalhe::ProximaParcelaHomologacao()
{
    auto ultimo = CriaQuery(sql::UltimoTituloHomologacao);
    if (ultimo.IsEmpty())
        return 1;
    return ::ProximaParcelaHomologacao(ultimo["NUMERO_TITULO"].AsString(), ultimo["SEPARADOR"].AsString());
}

void TF_ParametrosCobrancaDetalhe::GeraTitulosHomologacao(int quantidade)
{
    const bool moraC = Configuracao("CALCULO_MORA") == "METODO_C";
    const bool multaC = Configuracao("CALCULO_MULTA") == "METODO_C";
    TDataSet& gerais = Lista().Q_ParametrosGerais;

    std::map<QString, Variant> titulo{
        {"ID_ESPECIE_COBRANCA", MainTable["ID_ESPECIE_COBRANCA"].Value()},
        {"CODIGO_INDICE", gerais["CODIGO_MOEDA_HOMOLOG"].Value()},
        {"CODIGO_EMPENHO", MainTable["CODIGO_EMPENHO"].Value()},
        {"CODIGO_CLIENTE", gerais["CODIGO_CLIENTE_HOMOLOG"].Value()},
        {"DATA_EMISSAO", Today()},
        {"CODIGO_EMPRESA", Empresa()},
        {"CODIGO_EMPRESA_LOCAL", MainTable["CODIGO_EMPRESA"].Value()},
        {"SEQUENCIAL_ESPECIE_TITULO", MainTable["ESPECIE_COBRANCA"].Value()},
        {"CODIGO_REPRESENTANTE", gerais["CODIGO_AGENTE_HOMOLOG"].Value()},
        {"CODIGO_BANCO", MainTable["CODIGO_BANCO"].Value()},
        {"SEQUENCIAL_CONTA_CORRENTE", MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value()},
        {"BANCO_CORRESPONDENTE", Variant()},
        {"SEQ_CONTA_CORRESPONDENTE", Variant()},
    };
    // An account with a correspondent issues its titles on the correspondent's account.
    auto conta = CriaQuery(sql::Correspondente, {{"CONTA", MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value()},
                                                 {"BANCO", MainTable["CODIGO_BANCO"].Value()}});
    if (!conta.IsEmpty() && conta["CONTA"].AsFloat() != 0 && conta["BANCO"].AsFloat() != 0 &&
        conta["CONTA_CORRESPONDENTE"].AsFloat() != 0 && conta["BANCO_CORRESPONDENTE"].AsFloat() != 0) {
        titulo["CODIGO_BANCO"] = conta["BANCO_CORRESPONDENTE"].Value();
        titulo["SEQUENCIAL_CONTA_CORRENTE"] = conta["CONTA_CORRESPONDENTE"].Value();
        titulo["BANCO_CORRESPONDENTE"] = conta["BANCO"].Value();
        titulo["SEQ_CONTA_CORRESPONDENTE"] = conta["CONTA"].Value();
    }

    LimpaClausulaIn(10);
    LimpaClausulaIn(66);
    const TDateTime base = (Now() + 31).DateOnly();
    int parcela = ProximaParcelaHomologacao();
    const double multa = std::max(MainTable["MULTA"].AsFloat(), 0.0);
    const double mora = std::max(MainTable["PERCENTUAL_MORA_DIARIA"].AsFloat(), 0.0);
    for (int i = 1; i <= quantidade; ++i) {
        const int valor = ValorTesteHomologacao(MainTable["MULTA"].AsInteger());
        const qint64 chave = ProximoSequencial("TALVO_FIN.SQ_TITULO_RECEBER");
        titulo["SEQUENCIAL_TITULO_RECEBER"] = chave;
        titulo["DATA_VENCIMENTO"] = base + 10 * (i - 1);
        titulo["VALOR"] = valor;
        titulo["MULTA"] = multa != 0 && multaC ? valor * multa / 100 : multa;
        titulo["MORA_DIARIA"] = mora != 0 && !moraC ? valor * mora / 100 : mora;
        titulo["NUMERO_TITULO"] =
            FormataNumeroTituloReceber(Empresa(), gerais["N_PREFIXO_HOMOLOG"].AsString(), parcela, "", "");
        NamedValues valores;
        for (const auto& [coluna, conteudo] : titulo)
            valores.push_back({coluna, conteudo});
        ExecSQL(sql::Q_TituloReceber, valores);
        ++parcela;
        InsereInstrucaoInclusao(chave);
        ExecutaBloco(sql::GeraNossoNumero, {{"P_SEQUENCIAL_TITULO_RECEBER", chave}});
        GravaClausulaIn(10, chave);
    }
    if (MainTable["TIPO_COBRANCA_CONTA"].AsString() == "P")
        EmiteBoletosWeb();
    else
        EmiteBoletosProprios();
}

void TF_ParametrosCobrancaDetalhe::ListaTitulosHomologacao(int chave)
{
    LimpaClausulaIn(chave);
    Q_BoletosHomolog.Reopen();
    for (TDataSet& boleto : Q_BoletosHomolog)
        GravaClausulaIn(chave, boleto["SEQUENCIAL_TITULO_RECEBER"].Value());
}

// Every test title of the agreement is registered once: those of earlier runs already have their id. Their PDFs
// are stored with each title, and one PDF of them all is written into the chosen folder.
void TF_ParametrosCobrancaDetalhe::EmiteBoletosWeb()
{
    ListaTitulosHomologacao(66);
    Q_BoletoWeb.Reopen({{"DATA_BASE", Today()}, {"OPCAO_VALOR", 0}});
    Q_Obs_Banco.Reopen({{"SEQUENCIAL_CONTA_CORRENTE", SequencialCC}, {"BANCO", CodigoBanco}});
    IncluiBoletos(Q_BoletoWeb, Q_Obs_Banco);
    B_P2.SetEnabled(true);
    ListaTitulosHomologacao(55);
    Q_SolicitaBoletoWeb.Reopen();
    GeraPDFBoletos(Q_SolicitaBoletoWeb, "FINANCEIRO", "TITULOS_RECEBER", {});
    ImprimeBoletos(Q_SolicitaBoletoWeb, {}, nullptr, EDT_SalvarBoletosEm.Text());
}

void TF_ParametrosCobrancaDetalhe::EmiteBoletosProprios()
{
    {
        // The run tells its own failures; one that stops it stops the files too.
        const Finally limpa([] { LimpaClausulaIn(10); });
        TF_eDocImpressaoBoleto boletos;
        boletos.GerarBoleto("M", "N", 0, Now(), "Boleto p/ Homologação", false, true, false);
    }
    SalvaBoletosHomologacao();
}

// ---- The boletos and titles of the grid ----

bool TF_ParametrosCobrancaDetalhe::BoletoArmazenado(const Variant& titulo)
{
    return Existe(boletos_sql::BoletoArmazenado, {{"TITULO", titulo}});
}

// The title alone in the titles list, to be looked at: nothing of it can be changed from here.
void TF_ParametrosCobrancaDetalhe::ConsultaTitulo(const std::function<void(TF_Titulo_Receber_Novo&)>& acao)
{
    auto lista = F_Titulo_Receber_Novo.Scoped();
    lista->MainTable.Close();
    lista->MainTable.SetParams({{"EMPRESA", Empresa()},
                                {"CHAVE", Q_BoletosHomolog["SEQUENCIAL_TITULO_RECEBER"].Value()},
                                {"ABERTO", "S"},
                                {"LIQUIDADO", "S"},
                                {"VENCIDO", "S"}});
    lista->MainTable.Open();
    if (lista->MainTable.IsEmpty())
        Raise("O título " + Q_BoletosHomolog["NUMERO_TITULO"].AsString() + " não está na lista de títulos a receber.");
    lista->consulta = true;
    lista->ConsultaParametrosCobranca = true;
    TF_Titulo_Receber_Novo_Detalhe& detalhe = *F_Titulo_Receber_Novo_Detalhe;
    HabilitaControles(detalhe, false);
    detalhe.Novo1.SetVisible(false);
    detalhe.Grava1.SetVisible(false);
    detalhe.b_parcela.SetVisible(false);
    detalhe.R_Origem.SetReadOnly(true);
    // The editor locks itself for this look, its way out included, when it is shown.
    detalhe.OnShow = [&detalhe] { detalhe.B_Sair.SetEnabled(true); };
    acao(*lista);
}

void TF_ParametrosCobrancaDetalhe::B_VisualizaBoletoClick()
{
    if (Q_BoletosHomolog.IsEmpty())
        return;
    const Variant titulo = Q_BoletosHomolog["SEQUENCIAL_TITULO_RECEBER"].Value();
    if (BoletoArmazenado(titulo)) {
        TF_eDocImpressaoBoleto boleto;
        boleto.Empresa = Empresa();
        boleto.ImprimeBoletoGerado(titulo, true);
        return;
    }
    // A test title without its boleto gets one from the title's own screens: marked in its list, it goes through
    // the boleto options dialog as the editor's new boletos do, and is shown or printed from there.
    ConsultaTitulo([&](TF_Titulo_Receber_Novo& lista) {
        lista.MainTable.Edit();
        lista.MainTable["check"] = 1;
        TF_Titulo_Receber_Novo_Detalhe& editor = *F_Titulo_Receber_Novo_Detalhe;
        const auto fim = qScopeGuard([&editor] { editor.ImpressaoBoletoPelaTelaTituloReceber = false; });
        editor.ImpressaoBoletoPelaTelaTituloReceber = true;
        editor.FormShow();
        editor.vErroHomologacao = false;
        editor.ImpressaoBoletoPelaTelaTituloReceber = true;
        lista.BoletosNovos = lista.QuantidadeBoletosNovos();
        GeraNovosBoletos(lista);
    });
    // The title screens only record why a title got no boleto; here the user is waiting for it.
    QStringList motivos;
    for (TDataSet& inconsistencia : CriaQuery(boletos_sql::InconsistenciasTitulo, {{"TITULO", titulo}}))
        motivos << inconsistencia["MENSAGEM"].AsString();
    if (!motivos.isEmpty() && !BoletoArmazenado(titulo))
        Refuse(motivos.join('\n'), Msg::Error);
}

void TF_ParametrosCobrancaDetalhe::B_DetalhesBoletoGeradoClick()
{
    if (!Q_BoletosHomolog.IsEmpty())
        ConsultaTitulo([&](TF_Titulo_Receber_Novo& lista) { lista.B_Altera.Click(); });
}

void TF_ParametrosCobrancaDetalhe::SalvaBoletosHomologacao()
{
    LimpaClausulaIn(65);
    if (!Q_BoletosHomolog.Active())
        Q_BoletosHomolog.Reopen();
    for (TDataSet& boleto : Q_BoletosHomolog)
        GravaClausulaIn(65, boleto["SEQUENCIAL_TITULO_RECEBER"].Value());
    const int total = Q_BoletosHomolog.RecordCount();
    const QString pasta = EDT_SalvarBoletosEm.Text();
    const QString data = FormatDateTime("dd/mm/yyyy", Today()).replace('/', '-');
    int i = 0;
    // The stored document is binary: its bytes are written as they are, followed by the usual line break. A file
    // that cannot be written stops here, and the user is not told that the boletos were saved.
    for (TDataSet& armazenado : CriaQuery(sql::BoletosArmazenados)) {
        ++i;
        WriteFile(
            JoinPath(pasta, "boletoHomolog_" + QString::number(i) + "-" + QString::number(total) + "_" + data + ".pdf"),
            armazenado["BOLETO_IMPRESSO"].Value().AsBytes() + "\r\n");
    }
    Inform("Boletos salvos em: " + pasta);
}
