#include "finance/collection/boletoweb/Remessa.h"

#include "finance/collection/boletoweb/Servicos.h"
#include "finance/collection/boletoweb/U_Global_Library.h"
#include "frame/Consultas.h"
#include "logistics/integracoes/FMXUtils.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Records.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

using sql = Remessa_sql;

namespace {

/// A number that the service may send as text, written the Brazilian way.
double Numero(const Json& valor)
{
    if (valor.Value().IsNumber())
        return valor.AsFloat();
    return StrToFloatDef(valor.AsString().remove('.'), 0);
}

/// Only the date of a day/month/year text; null for anything else.
Variant Data(const QString& texto)
{
    const auto data = TryStrToDateTime(Trim(texto));
    return data ? Variant(data->DateOnly()) : Variant();
}

QString Hoje()
{
    return FormatDateTime("dd/mm/yyyy", Now());
}

/// The name of a file that the service gave, in the folder; an unusable name fails as a file that cannot be written.
QString ArquivoNaPasta(const QString& pasta, const QString& nome)
{
    return JoinPath(pasta, SafeFileName(nome));
}

QString SituacaoDaRemessa(const QString& situacao)
{
    if (situacao == "GERADA")
        return "G";
    return situacao == "FALHA" ? "F" : "E";
}

void GravaFalhas(const Json& falhas, double remessa)
{
    for (const Json& falha : falhas.Items())
        GravaErroRemessa(remessa, falha["idintegracao"].AsString() + falha["_erro"].Text());
}

struct Retorno {
    double chave;
    double empresa;
    Variant banco;
    double conta;
};

class LeituraRetorno {
public:
    LeituraRetorno(const TDataSet& dados, const InsercoesRetorno& insercoes)
        : retorno{dados["SEQUENCIAL_RETORNO"].AsFloat(), dados["CODIGO_EMPRESA"].AsFloat(),
                  dados["CODIGO_BANCO"].Value(), dados["SEQUENCIAL_CONTA_CORRENTE"].AsFloat()},
          insercoes(insercoes)
    {}

    void Consulta()
    {
        const QString resposta =
            EnviaBoletoWeb(http, "GET", servicos.ConsultaArquivoRetornoRemessa() + TokenRetorno(retorno.chave)).texto;
        const Json dados = LeResposta(resposta).Require("_dados");
        const Json titulos = dados.Require("titulos");
        const Json naoConciliados = dados.Require("titulosNaoConciliados");
        // An id that cannot stand as one (blank, or with a control or invisible character within it) names no boleto.
        for (const Json& titulo : titulos.Items())
            if (const QString id = titulo["idIntegracao"].Code(); !id.isEmpty())
                GravaTituloConciliado(id);
            else
                ilegiveis << titulo["idIntegracao"].Text();
        for (const Json& titulo : naoConciliados.Items())
            GravaTituloNaoConciliado(titulo);
        if (titulos.Text() == "[]" && naoConciliados.Text() == "[]")
            ShowError("Ocorreu um Erro ao Tentar Consultar o Arquivo " + dados["mensagem"].AsString() + " ");
        if (!ilegiveis.isEmpty())
            ShowError("Não foi possível consultar no BoletoWeb os títulos de id de integração " + ilegiveis.join(", ") +
                      ". Suas linhas não entraram no retorno.");
        if (!recusados.isEmpty())
            ShowError(recusados.join(".\n") + ". Suas linhas não entraram no retorno; confira com o banco e importe "
                                              "o arquivo de novo.");
    }

private:
    NamedValues Comuns() const
    {
        return {{"SEQUENCIAL_RETORNO", retorno.chave},
                {"CODIGO_EMPRESA", retorno.empresa},
                {"CODIGO_EMPRESA_BANCO", Variant()},
                {"EXECUTA_RET_INSTRUCAO", 1},
                {"ATUALIZA_NOSSO_NUMERO", 0},
                {"REJEITADO", 0},
                {"PROCESSADO", 0},
                {"VALOR_ENCARGOS", 0},
                {"VALOR_BRUTO", 0},
                {"SELECIONA", 0},
                {"SEQUENCIAL_CONTA_CORRENTE", retorno.conta},
                {"SEQUENCIAL_CONTA_ORIGINAL", retorno.conta}};
    }

    void GravaTituloConciliado(const QString& id)
    {
        Json boleto;
        try {
            boleto = LeResposta(EnviaBoletoWeb(http, "GET",
                                               servicos.ConsultaBoleto() + "?IdIntegracao=" + QString(id).remove('\''))
                                    .texto)
                         .Require("_dados")[0];
        } catch (const EHttpError&) {
            // The other titles are still read; the user learns which were not.
            ilegiveis << id;
            return;
        }
        // A service that finds no such boleto gives nothing to confirm or to settle.
        if (boleto.IsNull()) {
            ilegiveis << id;
            return;
        }
        // The boleto answers for the id asked, and for the title that holds that id under the boleto's number.
        const QString doRetorno =
            boleto.Has("idintegracao") ? boleto["idintegracao"].Code() : boleto["IdIntegracao"].Code();
        const QString nossoNumero = boleto["TituloNossoNumero"].AsString();
        const double titulo = TituloPorNossoNumero(nossoNumero, id);
        if (doRetorno != id || titulo == 0) {
            ilegiveis << id;
            return;
        }
        const bool pago = boleto["PagamentoRealizado"].AsString() == "true";
        if (const QString recusa = RecusaDasDatas(titulo, "id de integração " + id, boleto, pago); !recusa.isEmpty()) {
            recusados << recusa;
            return;
        }
        const QString pagamento =
            boleto["PagamentoData"].AsString() == "null" ? Hoje() : boleto["PagamentoData"].AsString();
        const QString credito = boleto["PagamentoDataCredito"].AsString();
        NamedValues linha = Comuns();
        linha.insert(linha.end(),
                     {{"EXECUTA_MOV_BANCARIO", pago && boleto["situacao"].AsString() == "LIQUIDADO" ? 1 : 0},
                      {"VALOR_PAGO", Numero(boleto["PagamentoValorPago"])},
                      {"VALOR_TITULO", Numero(boleto["TituloValor"])},
                      {"VALOR_DESPESA", Numero(boleto["PagamentoValorOutrasDespesas"])},
                      {"VALOR_ACRESCIMO", Numero(boleto["TituloValorJuros"])},
                      {"VALOR_DESCONTO", Numero(boleto["TituloValorDesconto"])},
                      {"SEU_NUMERO", boleto["TituloNossoNumeroImpressao"].AsString()},
                      {"NOSSO_NUMERO", nossoNumero},
                      {"NUMERO_TITULO", boleto["TituloNumeroDocumento"].AsString()},
                      {"NUMERO_CONTA_CORRENTE", boleto["CedenteConta"].AsString()},
                      {"DIGITO_CONTA_CORRENTE", boleto["CedenteContaNumeroDV"].AsString()},
                      {"NUMERO_AGENCIA", boleto["CedenteAgencia"].AsString()},
                      {"DIGITO_AGENCIA", boleto["CedenteAgenciaDV"].AsString()},
                      {"SEQUENCIAL_TITULO_RECEBER", titulo},
                      {"DATA_OPERACAO", Data(pagamento)},
                      {"DATA_CREDITO", Data(credito == "null" ? pagamento : credito)},
                      {"CARTEIRA_TITULO", boleto["CedenteCarteira"].AsString()}});

        const Json movimentos = boleto["TituloMovimentos"];
        if (movimentos.Text() == "[]" || movimentos.IsNull()) {
            GravaArquivoRetorno(linha, "2", "Entrada Confirmada", Hoje(), {}, boleto);
            return;
        }
        for (const Json& movimento : movimentos.Items()) {
            GravaArquivoRetorno(linha, movimento["codigo"].AsString(),
                                TFMXUtils::RemoveAcento(movimento["mensagem"].AsString()), movimento["data"].AsString(),
                                movimento["taxa"].AsString(), boleto);
            AtualizaDespesasTitulo(Numero(boleto["PagamentoValorOutrasDespesas"]), titulo);
        }
    }

    void GravaArquivoRetorno(NamedValues linha, const QString& codigo, const QString& mensagem, const QString& data,
                             const QString& taxa, const Json& boleto)
    {
        linha.insert(linha.end(),
                     {{"COMPLEMENTO", taxa == "0,00" ? QString() : taxa},
                      {"DATA_MOVIMENTO", Data(data.isEmpty() ? boleto["TituloDataEmissao"].AsString() : data)},
                      {"CODIGO_OCORRENCIA", InstrucaoDaOcorrencia(codigo)},
                      {"DESCRICAO_OCORRENCIA", mensagem}});
        ExecSQL(insercoes.conciliado, linha, *conexao);
    }

    /// A line that the service could not reconcile names its title by the our-number alone, which must then stand
    /// as a code: by its digits, "0000\t3" would find title 3. Its dates are judged as a reconciled line's, against
    /// the issue of the title that the our-number finds.
    void GravaTituloNaoConciliado(const Json& titulo)
    {
        const QString nossoNumero = titulo["TituloNossoNumero"].Code();
        if (nossoNumero.isEmpty()) {
            recusados << "O BoletoWeb deu um título não conciliado sob o nosso número " +
                             titulo["TituloNossoNumero"].Text() + ", que não é o número de um título";
            return;
        }
        const QString pagamento = titulo["PagamentoData"].AsString();
        const QString credito = titulo["PagamentoDataCredito"].AsString();
        const bool pago = titulo["PagamentoRealizado"].AsString() == "true";
        const double achado = LocalizaTituloNossoNumero(nossoNumero, 0, retorno.banco);
        if (const QString recusa = RecusaDasDatas(achado, "nosso número " + nossoNumero, titulo, pago);
            !recusa.isEmpty()) {
            recusados << recusa;
            return;
        }
        const auto conta = CriaQuery(sql::ContaDoRetorno, {{"CONTA", retorno.conta}}, *conexao);
        // Only this return's lines of the our-number are replaced; other returns keep theirs.
        ExecSQL(sql::ExcluiArquivoRetorno, {{"NOSSO_NUMERO", nossoNumero}, {"RETORNO", retorno.chave}}, *conexao);
        NamedValues linha = Comuns();
        linha.insert(linha.end(), {{"EXECUTA_MOV_BANCARIO", pago ? 1 : 0},
                                   {"VALOR_PAGO", Numero(titulo["PagamentoValorPago"])},
                                   {"VALOR_DESPESA", Numero(titulo["PagamentoValorTaxaCobranca"])},
                                   {"VALOR_ACRESCIMO", 0},
                                   {"VALOR_DESCONTO", 0},
                                   {"COMPLEMENTO", Variant()},
                                   {"SEU_NUMERO", titulo["TituloIdentificacaoEmpresa"].AsString()},
                                   {"NOSSO_NUMERO", nossoNumero},
                                   {"NUMERO_TITULO", titulo["TituloNumeroDocumento"].AsString()},
                                   {"NUMERO_CONTA_CORRENTE", conta["NUMERO_CONTA"].Value()},
                                   {"DIGITO_CONTA_CORRENTE", conta["DIGITO"].Value()},
                                   {"NUMERO_AGENCIA", conta["CODIGO_AGENCIA"].Value()},
                                   {"DIGITO_AGENCIA", conta["DIGITO_AGENCIA"].Value()},
                                   {"SEQUENCIAL_TITULO_RECEBER", achado},
                                   {"DATA_OPERACAO", Data(pagamento)},
                                   {"DATA_CREDITO", Data(credito == "null" ? pagamento : credito)},
                                   {"DATA_MOVIMENTO", Data(pagamento)},
                                   {"CODIGO_OCORRENCIA", InstrucaoDaOcorrencia(titulo["CodigoMovimento"].AsString())},
                                   {"DESCRICAO_OCORRENCIA", titulo["Ocorrencias"][0].AsString()},
                                   {"CONCILIADO", "N"}});
        ExecSQL(insercoes.naoConciliado, linha, *conexao);
    }

    /// Why the boleto's payment or credit date proves no payment of the title, or "": a paid boleto gives its payment
    /// date, and each date given reads and falls between the title's issue and today. One before the issue is
    /// another title's payment under this number; one still to come, no payment yet. `chamado` is how the service
    /// named the boleto ("id de integração 12"); a title that nothing found (0) bounds the dates by today alone.
    QString RecusaDasDatas(double titulo, const QString& chamado, const Json& boleto, bool pago) const
    {
        const auto emitido = CriaQuery(sql::EmissaoTitulo, {{"TITULO", titulo}}, *conexao);
        const TDateTime hoje = Today();
        const bool achado = !emitido.IsEmpty();
        const TDateTime emissao =
            emitido["DATA_EMISSAO"].IsNull() ? TDateTime() : emitido["DATA_EMISSAO"].AsDateTime().DateOnly();
        for (const auto& [campo, nome] :
             {std::pair{"PagamentoData", "de pagamento"}, std::pair{"PagamentoDataCredito", "de crédito"}}) {
            const QString texto = boleto[campo].AsString();
            const bool dada = !texto.isEmpty() && texto != "null";
            if (!dada && !(pago && QString(campo) == "PagamentoData"))
                continue;
            const Variant data = Data(texto);
            const QString titulado =
                "O BoletoWeb deu " +
                (achado ? QString("ao título %1 (%2) ").arg(emitido["NUMERO_TITULO"].AsString(), chamado)
                        : "ao " + chamado + " ");
            if (data.IsNull())
                return titulado + QString("uma data %1 que não se lê (\"%2\")").arg(nome, texto);
            const TDateTime dia = data.AsDateTime();
            if (!emitido["DATA_EMISSAO"].IsNull() && (dia > hoje || dia < emissao))
                return titulado + QString("a data %1 %2, fora do período de sua emissão, %3, a hoje")
                                      .arg(nome, DateToStr(dia), DateToStr(emissao));
            if (dia > hoje)
                return titulado + QString("a data %1 %2, que ainda não chegou").arg(nome, DateToStr(dia));
        }
        return {};
    }

    /// Only a title of the return's bank, or one that it collects for, that holds the boleto's id; 0 when none.
    double TituloPorNossoNumero(const QString& nossoNumero, const QString& id) const
    {
        return SelectValue(sql::TituloPorNossoNumero,
                           {{"NOSSO_NUMERO", nossoNumero}, {"BANCO", retorno.banco}, {"ID_INTEGRACAO", id}}, *conexao)
            .AsFloat();
    }

    const Retorno retorno;
    const InsercoesRetorno& insercoes;
    ConexaoServico conexao;
    HttpClient http = CriaHTTPHomologacao();
    TServicosBoletoWeb servicos;
    QStringList ilegiveis;
    QStringList recusados;
};

} // namespace

void GeraRemessaBoletoWeb(const QStringList& ids, double remessa, double empresa, int automatico, const QString& pasta)
{
    Json corpo = Json::Array();
    for (const QString& id : ids)
        corpo.Add(TFMXUtils::ReplaceCommaText(id));
    const QString resposta =
        EnviaBoletoWeb(CriaHTTPHomologacao(), "POST", TServicosBoletoWeb().GeraArquivoRemessa(), corpo.Text()).texto;
    if (automatico == 0) {
        SalvaArquivosRemessa(resposta, remessa, empresa, pasta);
        return;
    }
    // The reply is read even here: one that holds only refusals made no remittance, and marking it sent would
    // report a failure as a success.
    const Json dados = LeResposta(resposta).Require("_dados");
    GravaFalhas(dados["_falha"], remessa);
    if (dados["_sucesso"].Count() == 0 && dados["_falha"].Count() > 0) {
        ShowError("O BoletoWeb não gerou a remessa automática. Os erros foram gravados na remessa.",
                  "BoletoWeb Automático");
        return;
    }
    GravaRemessaAutomatica(resposta, remessa);
    Inform("Remessa Automática enviada ao BoletoWeb com sucesso!", "BoletoWeb Automático");
}

namespace {

constexpr char TipoRemessa[] = "remessa BoletoWeb";

/// What the record of a saved remittance writes, as the note of an interrupted save keeps it.
struct Gravacao {
    QString situacao;
    QString arquivo;
    QString mensagem;
    double remessa = 0;
    QString nome;
    double empresa = 0;
    /// The folder, stored as the company's when the user chose the file.
    QString diretorio;

    QString Nota() const
    {
        return Json::Object({{"situacao", situacao},
                             {"arquivo", arquivo},
                             {"mensagem", mensagem},
                             {"remessa", remessa},
                             {"nome", nome},
                             {"empresa", empresa},
                             {"diretorio", diretorio}})
            .Text();
    }
    static Gravacao DaNota(const QString& nota)
    {
        const Json lida = Json::Parse(nota);
        return {lida["situacao"].AsString(), lida["arquivo"].AsString(), lida["mensagem"].AsString(),
                lida["remessa"].AsFloat(),   lida["nome"].AsString(),    lida["empresa"].AsFloat(),
                lida["diretorio"].AsString()};
    }

    void Registra() const
    {
        const ConexaoServico conexao;
        EmTransacao(
            [&] {
                AtualizaRemessa(situacao, arquivo, mensagem, remessa, nome);
                if (!diretorio.isEmpty())
                    ExecSQL(sql::DiretorioRemessa, {{"DIRETORIO", diretorio}, {"EMPRESA", empresa}}, *conexao);
            },
            *conexao);
    }
};

/// Each save that a crash cut short is finished or undone, with a word to the user: a file that had taken its name
/// stood complete, and the bank may have it, so its remittance is recorded; one that had not is removed.
void ConcluiGravacoesInterrompidas()
{
    for (const InterruptedWrite& interrompida : InterruptedWrites(TipoRemessa)) {
        const Gravacao gravacao = Gravacao::DaNota(interrompida.note);
        if (!interrompida.named) {
            EndInterruptedWrite(interrompida, true);
            Warn("A gravação do arquivo de remessa " + interrompida.path +
                 " foi interrompida antes do fim.\nO arquivo incompleto foi removido, e a remessa " +
                 FloatToStr(gravacao.remessa) + " não foi registrada.");
            continue;
        }
        gravacao.Registra();
        EndInterruptedWrite(interrompida, false);
        Warn("O arquivo de remessa " + interrompida.path +
             " foi gravado, mas a gravação foi interrompida antes de ser "
             "registrada.\nA remessa " +
             FloatToStr(gravacao.remessa) + " foi registrada agora.");
    }
}

} // namespace

void ConcluiRemessasAoIniciar()
{
    try {
        ConcluiGravacoesInterrompidas();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        ShowError(QString("Não foi possível concluir as gravações de remessa interrompidas: ") + erro.what() +
                  "\nA próxima gravação tentará de novo.");
    }
}

void SalvaArquivosRemessa(const QString& resposta, double remessa, double empresa, const QString& pasta)
{
    ConcluiGravacoesInterrompidas();
    const Json dados = LeResposta(resposta).Require("_dados");
    // Refused boletos are recorded even when others went into the file.
    GravaFalhas(dados.Require("_falha"), remessa);
    for (const Json& sucesso : dados.Require("_sucesso").Items()) {
        QString nome = sucesso["arquivo"].AsString();
        const QByteArray conteudo = FromBase64(sucesso["remessa"].AsString());
        // The bank reads the service's file as it reads ours: one record on each line, all of one width.
        CheckRecordsToWrite(SplitLines(Decode(conteudo)));
        QString gravado;
        if (!pasta.isEmpty()) {
            gravado = ArquivoNaPasta(pasta, nome);
        } else if (const auto escolhido = AskFileToSave({.name = SafeFileName(nome), .extension = "txt"})) {
            gravado = *escolhido;
            nome = gravado;
        }
        const Gravacao gravacao{SituacaoDaRemessa(sucesso["situacao"].AsString()),
                                Decode(conteudo),
                                sucesso["mensagem"].AsString(),
                                remessa,
                                nome,
                                empresa,
                                gravado.isEmpty() ? QString() : ExtractFilePath(gravado)};
        // The file takes its name before the remittance is recorded, and the user hears of it only once it is.
        if (gravado.isEmpty())
            gravacao.Registra();
        else if (WriteFileAndRecord(gravado, conteudo, TipoRemessa, gravacao.Nota(), {},
                                    [&] { gravacao.Registra(); }) &&
                 !pasta.isEmpty())
            Inform("Arquivo de Remessa salvo em: " + pasta);
    }
}

void AtualizaRemessa(const QString& situacao, const QString& arquivo, const QString& mensagem, double remessa,
                     const QString& nomeArquivo)
{
    const ConexaoServico conexao;
    ExecSQL(sql::AtualizaRemessa,
            {{"SITUACAO", situacao},
             {"ARQUIVO", arquivo},
             {"MENSAGEM", mensagem},
             {"NOME_ARQUIVO", nomeArquivo},
             {"USUARIO", UsuarioConexaoServico()},
             {"REMESSA", remessa}},
            *conexao);
}

void GravaErroRemessa(double remessa, const QString& erro)
{
    const ConexaoServico conexao;
    ExecSQL(
        sql::GravaErroRemessa,
        {{"ID", ProximoValorSequence("talvo_fin.sq_erros_remessa_boletoweb")}, {"REMESSA", remessa}, {"ERRO", erro}},
        *conexao);
}

void GravaRemessaAutomatica(const QString& arquivo, double remessa)
{
    const QString local = ProgramFolder() + "BRANTOVARemessaAutomatica.txt";
    DeleteFile(local);
    WriteTextFile(local, arquivo);
    AtualizaRemessa("E", arquivo, "Remessa Encaminhada ao Banco", remessa, "Remessa Automatica " + FloatToStr(remessa));
}

void EnviaArquivoRetorno(const TDataSet& retorno, const QString& arquivo)
{
    const Json corpo = Json::Object({{"Arquivo", ToBase64(Encode(arquivo))}});
    QString resposta;
    try {
        resposta = EnviaBoletoWeb(CriaHTTPHomologacao(), "POST", TServicosBoletoWeb().UploadArquivoRetornoRemessa(),
                                  corpo.Text())
                       .texto;
    } catch (const EHttpError& erro) {
        ShowError("Ocorreu o Erro " + MotivoDoErro(erro));
        Abort();
    }
    const QString protocolo = ProtocoloDaResposta(resposta);
    {
        const ConexaoServico conexao;
        ExecSQL(sql::GravaTokenRetorno, {{"TOKEN", protocolo}, {"RETORNO", retorno["SEQUENCIAL_RETORNO"].Value()}},
                *conexao);
    }
    Inform("Arquivo de Retorno Importado com sucesso.", "BoletoWeb");
}

QString TokenRetorno(double retorno)
{
    const ConexaoServico conexao;
    return SelectValue(sql::TokenRetorno, {{"RETORNO", retorno}}, *conexao).AsString();
}

void ConsultaRetornoBoletoWeb(const TDataSet& retorno, const InsercoesRetorno& insercoes)
{
    LeituraRetorno(retorno, insercoes).Consulta();
}

double LocalizaTitulo(const QString& nossoNumero, double titulo, const Variant& banco, TDatabase& base, bool exato)
{
    if (titulo > 0)
        if (const Variant chave = SelectValue(sql::TituloPorChave, {{"TITULO", titulo}}, base); !chave.IsNull())
            return chave.AsFloat();
    // By the digits alone, read as a whole number, so that "000123" is found for 123; compared as text without the
    // leading zeros, since a seventeen-digit our-number does not fit a floating-point number.
    const auto numero = [](const QString& texto) {
        const QString digitos = OnlyDigits(texto);
        qsizetype zeros = 0;
        while (zeros + 1 < digitos.size() && digitos[zeros] == '0')
            ++zeros;
        return digitos.mid(zeros);
    };
    const QString digitos = numero(nossoNumero);
    const auto porDigitos = [&]() -> double {
        if (!digitos.isEmpty())
            for (TDataSet& candidato : CriaQuery(sql::TitulosDoBanco, {{"BANCO", banco}}, base))
                if (numero(candidato["NUMERO_TITULO_BANCO"].AsString()) == digitos)
                    return candidato["SEQUENCIAL_TITULO_RECEBER"].AsFloat();
        return 0;
    };
    double achado = porDigitos();
    if (achado == 0)
        achado = SelectValue(sql::TituloPorNossoNumeroImpresso, {{"NOSSO_NUMERO", nossoNumero}, {"BANCO", banco}}, base)
                     .AsFloat();
    if (achado == 0 && exato)
        achado = SelectValue(sql::TituloExato, {{"NOSSO_NUMERO", nossoNumero}, {"BANCO", banco}}, base).AsFloat();
    Application::ProcessMessages();
    return achado;
}

double LocalizaTituloNossoNumero(const QString& nossoNumero, double titulo, const Variant& banco)
{
    const ConexaoServico conexao;
    return LocalizaTitulo(nossoNumero, titulo, banco, *conexao, true);
}

qint64 InstrucaoDaOcorrencia(const QString& codigo)
{
    const ConexaoServico conexao;
    const Variant instrucao =
        SelectValue(sql::InstrucaoDaOcorrencia, {{"OCORRENCIA", StrToIntDef(codigo, 0)}}, *conexao);
    if (instrucao.IsNull())
        Raise("Verifique em Codigo Instrucao Cobranca, a Ocorrencia do Boleto Web");
    return instrucao.AsInteger();
}

void AtualizaDespesasTitulo(double despesas, double titulo)
{
    const ConexaoServico conexao;
    ExecSQL(sql::AtualizaDespesasTitulo, {{"DESPESAS", despesas}, {"TITULO", titulo}}, *conexao);
}
