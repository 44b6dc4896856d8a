#include "finance/payments/Remessa.h"

#include "finance/cnab/Record.h"
#include "finance/payments/Programa.h"
#include "finance/payments/Remessa.sql.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

#include <QRegularExpression>

using sql = Remessa_sql;

namespace {

/// 1 switches the check on; an empty setting checks nothing, as a 0 does.
bool ValidaDocumentos()
{
    const Variant valor = LeConfiguracao("VALIDAR_CNPJ_CPF");
    return !valor.IsNull() && valor.AsInteger() == 1;
}

} // namespace

Remessa::Remessa(TEnvio& envio, TSenha& senha) : Senha(senha), validaDocumentos(ValidaDocumentos()), envio(envio) {}

QString Remessa::Sql(const SqlText& texto) const
{
    return ComPrograma(texto, Programa);
}

void Remessa::Rejeita(const QString& mensagem, TDataSet& item) const
{
    const bool titulo = item["TIPO"].AsString() == "D";
    GravaLogRemessaPagfor(mensagem, titulo ? item["SEQUENCIAL_TITULO_PAGAR"].Value() : Variant(0),
                          item["CODIGO_FORNECEDOR"].Value());
}

void Remessa::VerificaLiquidado(TDataSet& item) const
{
    auto liquidado = CriaQuery(Sql(sql::TituloLiquidado), {{"TITULO", item["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    if (!liquidado.IsEmpty())
        GravaLogRemessaPagfor("Título já está liquidado!", liquidado["SEQUENCIAL_TITULO_PAGAR"].Value(),
                              liquidado["CODIGO_FORNECEDOR"].Value());
    auto pendente = CriaQuery(Sql(sql::TituloNaoAprovado), {{"TITULO", item["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    if (!pendente.IsEmpty())
        GravaLogRemessaPagfor("Título não aprovado!", pendente["SEQUENCIAL_TITULO_PAGAR"].Value(),
                              pendente["CODIGO_FORNECEDOR"].Value());
    auto alem = CriaQuery(Sql(sql::ValorAlemDoAprovado), {{"TITULO", item["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    if (!alem.IsEmpty())
        GravaLogRemessaPagfor("O valor a pagar não pode ser maior que o valor do título!",
                              alem["SEQUENCIAL_TITULO_PAGAR"].Value(), alem["CODIGO_FORNECEDOR"].Value());
}

void Remessa::VerificaDocumento(TDataSet& item) const
{
    if (!validaDocumentos)
        return;
    const QString numero = item["CGC_FORNECEDOR"].AsString();
    const bool pessoa =
        BuscaCampo("TALVO_MAT.FORNECEDOR", "TIPO_PESSOA", "CODIGO_FORNECEDOR", item["CODIGO_FORNECEDOR"].Value())
            .AsString() == "F";
    TCheckDocumento& check = pessoa ? Senha.CheckCPF1 : Senha.CheckCGC1;
    check.Numero = numero;
    if (!check.Valido())
        Rejeita((pessoa ? "CPF " : "CNPJ ") + numero + " está inválido!", item);
}

void Remessa::VerificaModalidade(TDataSet& item) const
{
    if (item["MODALIDADE_PAGAMENTO"].AsString().trimmed().isEmpty())
        Rejeita("Modalidade de pagamento inválida ou não preenchida!", item);
}

void GravaLogRemessaPagfor(const QString& mensagem, const Variant& titulo, const Variant& fornecedor)
{
    ExecSQL(sql::GravaLog, {{"SEQUENCIAL", titulo}, {"CODIGO", fornecedor}, {"MENSAGEM", mensagem}});
}

QString CompletaZerosEsquerda(const QString& texto, qsizetype tamanho)
{
    return texto.size() >= tamanho ? texto : QString(tamanho - texto.size(), '0') + texto;
}

QString CompletaEspacosDireita(const QString& texto, qsizetype tamanho)
{
    return texto.size() >= tamanho ? texto : texto + QString(tamanho - texto.size(), ' ');
}

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor()
    : TF_Relatorio_Default("Inconsistências Arquivo Remessa Pag-For"),
      Q_Relatorio(sql::Q_Relatorio),
      Titulo(Title(17)),
      QRLabel2(Titulo.Label({0, 1})),
      QRLabel11(Titulo.Label({0, 6})),
      QRLabel3(Titulo.Label({0, 11}))
{
    SetDataSet(Q_Relatorio);
    const double w = Width();
    Titulo.Line(0, 16, w, 16);

    ReportBand& colunas = ColumnHeader(6);
    colunas.Label({0, 1, 18, 0}, "Chave").Underline();
    colunas.Label({20, 1, 30, 0}, "Título").Underline();
    colunas.Label({52, 1, 80, 0}, "Fornecedor").Underline();
    colunas.Label({134, 1, w - 134, 0}, "Observação").Underline();

    ReportBand& detalhe = Detail(5);
    detalhe.Field({0, 0, 18, 0}, "SEQUENCIAL_TITULO_PAGAR");
    detalhe.Field({20, 0, 30, 0}, "NUMERO_TITULO");
    detalhe.Field({52, 0, 14, 0}, "CODIGO_FORNECEDOR").Right();
    detalhe.Field({68, 0, 64, 0}, "RAZAO_SOCIAL").Squeeze();
    detalhe.Field({134, 0, w - 134, 0}, "OBSERVACAO").Grow();
}

void MostraRelatorioLogRemessa(TF_Enviar_Pagamento_Banco& envio)
{
    TF_Relatorio_Log_Remessa_Pagfor relatorio;
    TQuery& pagamento = envio.Q_Pagamento;
    relatorio.QRLabel2.Caption = "Empresa: " + pagamento["RAZAO_SOCIAL_EMPRESA"].AsString();
    relatorio.QRLabel11.Caption = "Número Pagamento: " + pagamento["SEQUENCIAL_PAGAMENTO"].AsString();
    relatorio.QRLabel3.Caption =
        "Data Pagamento: " + FormatDateTime("dd/mm/yyyy", pagamento["DATA_PAGAMENTO"].AsDateTime());
    relatorio.Q_Relatorio.Close();
    relatorio.Q_Relatorio.Open();
    relatorio.Preview();
}

namespace {

/// The folder as stored, and the file's own name in upper case: what is tested is what is created.
QString CaminhoArquivo(const QString& caminho)
{
    return caminho.left(caminho.size() - ExtractFileName(caminho).size()) + ExtractFileName(caminho).toUpper();
}

constexpr char TipoEnvio[] = "pagamento eletrônico";

/// A payment as its file's send records it, and as the note of an interrupted send keeps it.
struct Envio {
    Variant pagamento;
    Variant conta;
    QString nome;
    QString numero;
    QString programa;

    QString Nota() const
    {
        return QStringList{pagamento.AsString(), conta.AsString(), nome, numero, programa}.join('\n');
    }
    static Envio DaNota(const QString& nota)
    {
        const QStringList linhas = nota.split('\n');
        return {linhas.value(0), linhas.value(1), linhas.value(2), linhas.value(3), linhas.value(4)};
    }

    /// The account's counter, the file's name and the mark, together.
    void Registra() const
    {
        EmTransacao([&] {
            ExecSQL(ComPrograma(sql::ContaArquivo, programa), {{"CONTA", conta}});
            ExecSQL(ComPrograma(sql::NomeArquivo, programa), {{"NOME", nome}, {"PAGAMENTO", pagamento}});
            ExecSQL(ComPrograma(sql::Enviado, programa), {{"PAGAMENTO", pagamento}});
        });
    }
};

QString SemExtensao(const QString& caminho)
{
    const QString nome = ExtractFileName(caminho);
    return nome.left(nome.size() - ExtractFileExt(nome).size());
}

} // namespace

void GeraRemessa(TEnvio& envio, TSenha& senha, const Leiaute& leiaute)
{
    Remessa remessa(envio, senha);
    remessa.Programa = leiaute.programa;
    TQuery& pagamento = remessa.Pagamento();
    // A send that a crash cut short is finished or undone first; when it was this payment's, it is sent now.
    if (ConcluiEnviosInterrompidos(pagamento["SEQUENCIAL_PAGAMENTO"].Value()) &&
        SelectValue(sql::SituacaoPagamento, {{"PAGAMENTO", pagamento["SEQUENCIAL_PAGAMENTO"].Value()}}).AsString() ==
            "E")
        Abort();
    if (leiaute.limpaLog)
        ExecSQL(sql::LimpaLog);

    TQuery& itens = remessa.Arquivo();
    itens.Close();
    itens.SetSQL(envio->SqlArquivo);
    itens.SetParams({{"SEQUENCIAL_PAGAMENTO", pagamento["SEQUENCIAL_PAGAMENTO"].Value()},
                     {"DATA_PAGAMENTO", pagamento["DATA_PAGAMENTO"].Value()}});
    itens.Open();

    for (TDataSet& item : itens)
        leiaute.Verifica(remessa, item);
    if (Existe(remessa.Sql(sql::ExisteLog))) {
        MostraRelatorioLogRemessa(*envio);
        Inform("Envio do arquivo cancelado !");
        Abort();
    }
    if (leiaute.semItens == Leiaute::SemItens::AntesDoNome && itens.IsEmpty())
        return;

    TQuery& numero = envio->Q_Remessa;
    numero.Close();
    numero.SetParams({{"DATA", pagamento["DATA_PAGAMENTO"].Value()}});
    numero.Open();
    const QString pasta = remessa.Parametro()["DIRETORIO_ARQUIVO_REMESSA"].AsString();
    // A folder of blanks is none either.
    if (pasta.trimmed().isEmpty()) {
        ShowError("É necessário parametrizar o diretório do arquivo de remessa!");
        Abort();
    }
    // The day's number is counted by the payment date, but the name bears today's: the number goes past the names
    // that payments were already sent under, so that no two payments share one.
    const auto guardado = [&](const QString& nome) {
        return Existe(remessa.Sql(sql::NomeGuardado),
                      {{"NOME", nome}, {"PAGAMENTO", pagamento["SEQUENCIAL_PAGAMENTO"].Value()}});
    };
    for (qint64 diario = numero["REMESSA"].AsInteger();; ++diario) {
        remessa.NomeArquivo =
            "PG" + FormatDateTime("ddmm", Today()) + CompletaZerosEsquerda(QString::number(diario), 2);
        if (!guardado(remessa.NomeArquivo))
            break;
    }
    // A folder stored without its final separator still takes the file inside it, where the bank's program looks.
    remessa.ArquivoRemessa = CaminhoArquivo(JoinPath(pasta, remessa.NomeArquivo + leiaute.extensao));

    // Cancelling leaves the file that is there alone. A name that another payment was sent under is as taken as a
    // file that is there, and is asked again by every writer, also by those that ask once about a file.
    while (FileExists(remessa.ArquivoRemessa) || guardado(remessa.NomeArquivo)) {
        Warn("O arquivo " + remessa.ArquivoRemessa + " já existe no diretório! Por favor, digite outro nome!");
        senha.OpenDialog1.FileName = remessa.ArquivoRemessa;
        if (!senha.OpenDialog1.Execute())
            Abort();
        remessa.ArquivoRemessa = CaminhoArquivo(senha.OpenDialog1.FileName);
        remessa.NomeArquivo = SemExtensao(remessa.ArquivoRemessa);
        if (leiaute.existente == Leiaute::Existente::PerguntaUmaVez && !guardado(remessa.NomeArquivo))
            break;
    }
    if (leiaute.semItens == Leiaute::SemItens::DepoisDoNome && itens.IsEmpty())
        return;

    // The records are made first and the file written in one piece, so that an error on the way, a missing folder or
    // a full disk leaves no half file behind. The payment is marked sent only once the file stands, complete, under its
    // name, and the file is removed again when the marking fails, so that the bank's transfer program never finds a
    // file that nothing records, and the next run cannot write the same items into another. A file that fails its
    // check keeps its name, unrecorded, for the user to see what is wrong.
    remessa.ErroRemessa = 0;
    itens.First();
    {
        // The setting that checks the supplier's document also lets the records check every CPF and CNPJ they write;
        // without it, the numbers go as they are stored, the first digits that fit.
        const UncheckedInscriptions comoGuardados(!remessa.validaDocumentos);
        leiaute.Escreve(remessa);
    }
    const Envio registro{pagamento["SEQUENCIAL_PAGAMENTO"].Value(), pagamento["SEQUENCIAL_CONTA_CORRENTE"].Value(),
                         remessa.NomeArquivo, pagamento["NUMERO_PAGAMENTO"].AsString(), remessa.Programa};
    WriteFileAndRecord(
        remessa.ArquivoRemessa, Encode(remessa.linhas.join("\r\n") + "\r\n"), TipoEnvio, registro.Nota(),
        [&](const QString& gravado) {
            remessa.ArquivoGravado = gravado;
            ValidaArquivoRemessa(remessa);
            return remessa.ErroRemessa == 0;
        },
        [&] { registro.Registra(); });
    // The message names the file as it was created, its own name in upper case, so that the user finds it as named.
    if (remessa.ErroRemessa == 0)
        Inform("Arquivo " + remessa.ArquivoRemessa + leiaute.gerado);
}

bool ConcluiEnviosInterrompidos(const Variant& pagamento)
{
    bool esteEnviado = false;
    for (const InterruptedWrite& gravacao : InterruptedWrites(TipoEnvio)) {
        const Envio envio = Envio::DaNota(gravacao.note);
        if (!gravacao.named) {
            EndInterruptedWrite(gravacao, true);
            Warn("O envio do pagamento " + envio.numero + " foi interrompido antes que o arquivo " + gravacao.path +
                 " estivesse gravado.\nO arquivo incompleto foi removido, e o pagamento continua por enviar.");
            continue;
        }
        // The file stood complete under its name, and the bank's program may have taken it already: the payment is
        // sent, unless the crash came after its record.
        if (!Existe(sql::EnvioRegistrado, {{"PAGAMENTO", envio.pagamento}, {"NOME", envio.nome}})) {
            envio.Registra();
            Warn("O arquivo " + gravacao.path + " do pagamento " + envio.numero +
                 " foi gravado, mas o envio foi interrompido antes de ser registrado.\nO pagamento foi registrado "
                 "agora como enviado.");
        }
        EndInterruptedWrite(gravacao, false);
        esteEnviado = esteEnviado || envio.pagamento.AsString() == pagamento.AsString();
    }
    return esteEnviado;
}

void ConcluiEnviosAoIniciar()
{
    try {
        QStringList pastas;
        for (const InterruptedWrite& gravacao : InterruptedWrites(TipoEnvio))
            pastas << ExtractFilePath(gravacao.path);
        ConcluiEnviosInterrompidos({});
        for (TDataSet& parametro : CriaQuery(sql::PastasDeRemessa))
            pastas << ExtractFilePath(JoinPath(parametro["PASTA"].AsString(), "x"));
        pastas.removeDuplicates();
        for (const QString& pasta : pastas)
            for (const QString& arquivo : UnnotedTemporaries(pasta)) {
                const Variant numero = SelectValue(sql::EnviadoSobONome, {{"NOME", SemExtensao(arquivo)}});
                if (FileExists(arquivo) || numero.IsNull())
                    continue;
                Warn("O pagamento " + numero.AsString() + " está registrado como enviado no arquivo " + arquivo +
                     ", mas na pasta há apenas o arquivo temporário ~" + ExtractFileName(arquivo) +
                     ".tmp, de um envio interrompido.\nEle ficou como estava: o banco pode já ter levado o arquivo. "
                     "Confira com o banco antes de enviar o pagamento de novo, e então remova o arquivo temporário.");
            }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        ShowError(QString("Não foi possível concluir os envios de pagamento interrompidos: ") + erro.what() +
                  "\nO próximo envio tentará de novo.");
    }
}
