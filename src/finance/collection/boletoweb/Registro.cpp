/*
 * Registers titles as boletos and links each title to the id the service returns. IncluiBoletos
 * first builds the JSON of all rows, then walks that array and the data set side by side, and
 * Registro sends one boleto at a time for the row that is current. Each reply becomes a Desfecho
 * for the history, while lines for the user gather in erros and sucessos until Relata delivers
 * them at the end. The data set must therefore stay on the boleto's own row during the whole of
 * Envia, because the title's number, account and key are read from it.
 */
#include "finance/collection/boletoweb/Registro.h"

#include "finance/collection/boletoweb/BoletoWeb.sql.h"
#include "finance/collection/boletoweb/Campos.h"
#include "finance/collection/boletoweb/Servicos.h"
#include "frame/Consultas.h"
#include "frame/RetornoManager.h"
#include "logistics/integracoes/FMXUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Dialogs.h"

using sql = BoletoWeb_sql;

namespace {

// Together these bound the messages of a boleto: eight members, TituloMensagem01 to
// TituloMensagem08, each of up to 70 characters with its period.
constexpr int LinhasDeMensagem = 8;
constexpr int TamanhoDaLinha = 70;

/// Each placeholder keeps its place when its look-up fails.
void Substitui(QString& texto, const QString& marcador, const std::function<QString()>& valor)
{
    // Tested first so that a look-up, often a database query, runs only for a placeholder that the
    // text contains. All its occurrences get the same value.
    if (!texto.contains(marcador))
        return;
    try {
        texto.replace(marcador, valor());
    } catch (const std::exception&) {
    }
}

// Builds the title's note from its template. Placeholders must match to the letter, blanks and
// underscores included, and they are filled one after another in the same text.
QString Observacao(const TDataSet& titulos, TDataSet& observacao)
{
    observacao.Close();
    observacao.Open();
    QString texto = observacao["OBSERVACAO_BOLETO"].AsString();
    const Variant titulo = titulos["SEQUENCIAL_TITULO_RECEBER"].Value();
    Substitui(texto, "<numero nota>", [&] { return SelectValue(sql::NotaDoTitulo, {{"TITULO", titulo}}).AsString(); });
    Substitui(texto, "<numero pedido>", [&] {
        return SelectValue(sql::PedidoDoTitulo, {{"TITULO", titulo}}).AsString();
    });
    Substitui(texto, "<codigo cliente>", [&] {
        return CriaQuery(sql::ClienteAgente, {{"TITULO", titulo}})["CODIGO_CLIENTE"].AsString();
    });
    Substitui(texto, "<codigo agente>", [&] {
        return CriaQuery(sql::ClienteAgente, {{"TITULO", titulo}})["CODIGO_REPRESENTANTE"].AsString();
    });
    // A discount of zero or less yields an empty text, so the placeholder disappears instead of
    // announcing an abatement of nothing.
    Substitui(texto, "<valor abatimento>", [&] {
        const double abatimento = titulos["DESCONTO_ABATIMENTO"].AsFloat();
        return abatimento > 0
                   ? " Conceder Abatimento de R$" + FormatFloat(",0.00", abatimento) + " sobre o Valor do Título"
                   : QString();
    });
    Substitui(texto, "<valor_multa>", [&] { return FormatFloat("####0.00", titulos["VALOR_MULTA"].AsFloat()); });
    Substitui(texto, "<dias protesto>", [&] {
        const qint64 dias = titulos["DIAS_PROTESTO"].AsInteger();
        return dias > 0 ? "Sujeito a Protesto após " + IntToStr(dias) + " dias do Vencimento" : QString();
    });
    return texto;
}

/// Sentence by sentence, each ending at its period; what follows the last period is dropped.
void AdicionaMensagens(Json& boleto, QString texto)
{
    if (Trim(texto).isEmpty())
        return;
    // Line breaks are taken out first, so a sentence may run across several lines of the note.
    texto.remove('\r').remove('\n');
    for (int linha = 1; linha <= LinhasDeMensagem; ++linha) {
        const qsizetype ponto = texto.indexOf('.');
        if (ponto < 0)
            break;
        // For "Pagar no banco. Sem juros. Fim" the first pass takes "Pagar no banco." as message
        // 01 and the second "Sem juros." as 02; the third finds no period and stops.
        const QString mensagem = TFMXUtils::RemoveAcento(Trim(texto.left(ponto + 1)).left(TamanhoDaLinha));
        // The whole sentence is removed, not just the 70 characters used, so the excess of a long
        // one does not spill into the next message.
        texto.remove(0, ponto + 1);
        if (!mensagem.isEmpty())
            boleto.Set("TituloMensagem" + FormatFloat("00", linha), mensagem);
    }
}

// The reference points into lista, which must outlive it. A value that is no array, or an empty
// one, raises an error here instead of being indexed.
const Json& Primeiro(const Json& lista)
{
    if (!lista.IsArray() || lista.Count() == 0)
        throw EConvertError("Resposta do BoletoWeb sem o item esperado.");
    return lista[0];
}

/// The service's id of a boleto: text that can stand as a code. Anything else (empty, blanks of any kind, a control
/// or invisible character within it, null, a number, an object) is no id, for no return could ever be matched to it.
QString IdIntegracao(const Json& valor)
{
    return valor.Code();
}

/// What one title came to.
struct Desfecho {
    QString resultado;
    QString mensagem;
};

// Holds what one run shares: the connection, the addresses and the lines to report. It refers to
// the caller's data set and log without owning them, so both must outlive it.
class Registro {
public:
    Registro(TDataSet& titulos, TLog* log) : titulos(titulos), log(log), http(CriaHTTPBoletoWeb(titulos))
    {
        DefineAmbiente(titulos, servicos);
    }

    // Sends one boleto and logs the outcome under the current title. An HTTP refusal is recorded
    // and the run continues; any other exception is logged and rethrown, which ends the run before
    // Relata.
    void Envia(const Json& boleto)
    {
        // The service takes an array, so the single boleto is wrapped in brackets.
        const QString corpo = "[" + boleto.Text() + "]";
        const double titulo = titulos["SEQUENCIAL_TITULO_RECEBER"].AsFloat();
        // Kept outside the try so that each handler can log the reply as far as it was received.
        QString retorno;
        Desfecho desfecho;
        try {
            const RespostaBoletoWeb resposta = EnviaBoletoWeb(http, "POST", servicos.IncluiServicoBoleto(), corpo);
            retorno = resposta.texto;
            // Only status 200 is read as a registration reply. The parsed reply is a temporary,
            // but it lasts until Le returns, and Desfecho keeps strings, not references into it.
            desfecho = resposta.status == 200 ? Le(LeResposta(retorno)) : NaoRegistrado(resposta.status, retorno);
        } catch (const EHttpError& erro) {
            retorno = CorpoDoErro(erro);
            const QString motivo = MotivoDoErro(erro);
            Recusado(erro.response.status, motivo);
            desfecho = {"Erro", motivo};
        } catch (const std::exception& erro) {
            GravaLogBoleto(corpo, retorno, titulo, "Erro", erro.what());
            throw;
        }
        GravaLogBoleto(corpo, retorno, titulo, desfecho.resultado, desfecho.mensagem);
    }

    // Meant to be called once, after the last title, so that one refusal does not hide the results
    // of the others. Without a log the errors become a single exception and the successes are not
    // reported; with one, errors are written before successes.
    void Relata() const
    {
        if (!log) {
            if (!erros.isEmpty())
                Raise(erros.join('\n') + '\n');
            return;
        }
        if (!erros.isEmpty())
            AdicionaMensagemLog(*log, erros.join('\n'), CorErro);
        if (!sucessos.isEmpty())
            AdicionaMensagemLog(*log, sucessos.join('\n'), CorSucesso);
    }

private:
    QString NossoNumero() const { return titulos["NUMERO_TITULO_BANCO"].AsString(); }

    // Stores the id on the current row's title, together with the remittance type of that title's
    // account. Callers run Recusa first, since this writes to the database.
    void Vincula(const QString& id)
    {
        AtualizaIntegracaoTitulo(id, titulos["SEQUENCIAL_TITULO_RECEBER"].AsFloat(),
                                 TipoRemessaConta(titulos["SEQ_CONTA_CORRENTE_DEFAULT"].Value()));
    }

    // Decides by _sucesso first: when it is not an empty array its first item is used, and
    // otherwise the first item of _falha. The title is linked only after the id is found usable
    // and Recusa has raised no objection.
    Desfecho Le(const Json& resposta)
    {
        const Json& dados = resposta.Require("_dados");
        if (dados.Require("_sucesso").Text() != "[]") {
            const Json& sucesso = Primeiro(dados["_sucesso"]);
            const QString id = IdIntegracao(sucesso.Require("idintegracao"));
            if (id.isEmpty())
                return NaoRegistrado(200, resposta.Text());
            // The success is the title's only when it names the title's own number, under an id of no other title.
            if (const QString recusa = Recusa(sucesso["TituloNossoNumero"].AsString(), id); !recusa.isEmpty())
                return NaoVinculado(recusa);
            Vincula(id);
            const QString linha = "Boleto com título nosso número " + NossoNumero() + " foi incluído.";
            sucessos << linha;
            return {"Sucesso", linha};
        }
        const Json& falha = Primeiro(dados.Require("_falha"));
        // A boleto that the service already holds comes back as a failure that carries its id.
        if (const QString id = IdIntegracao(falha["_dados"]["idintegracao"]); !id.isEmpty()) {
            // No number is read from the failure, so the title's own is passed and the check that
            // counts is whether the id already belongs to another title.
            if (const QString recusa = Recusa(NossoNumero(), id); !recusa.isEmpty())
                return NaoVinculado(recusa);
            Vincula(id);
            return {"Erro", Detalhes(falha)};
        }
        const QString detalhes = Detalhes(falha);
        erros << "Ocorreu um erro:" + detalhes;
        return {"Erro", detalhes};
    }

    /// Why a reply naming `nossoNumero` under `id` is not the registration of this title; empty when it is.
    QString Recusa(const QString& nossoNumero, const QString& id) const
    {
        // The numbers are compared before the database is asked, so a mismatch costs no query.
        if (QString recusa = RecusaDaChave(NossoNumero(), nossoNumero, "o nosso número"); !recusa.isEmpty())
            return recusa;
        const Variant outro = SelectValue(sql::TituloDaIntegracao,
                                          {{"ID_INTEGRACAO", id}, {"TITULO", titulos["SEQUENCIAL_TITULO_RECEBER"]}});
        // A null result means that no other title holds the id; otherwise the value found names
        // that title in the message.
        if (!outro.IsNull())
            return "Retorno recusado: a identificação do boleto do retorno (\"" + id + "\") já é do título " +
                   outro.AsString() + ". O título fica como estava; envie novamente.";
        return {};
    }

    // Used when the reply has a usable id that must not be linked to this title. Nothing is
    // written to the title, and the reason goes both to the user's report and to the history.
    Desfecho NaoVinculado(const QString& recusa)
    {
        const QString linha = "Boleto com título nosso número " + NossoNumero() + " não foi incluído. " + recusa;
        erros << linha;
        return {"Erro", linha};
    }

    /// A reply that names no id leaves the title as it was, whatever its status says.
    Desfecho NaoRegistrado(int status, const QString& corpo)
    {
        // The status is filled in before the body: a number brings in no % marker, and with the
        // body last, a % within it cannot be taken for one. A blank body with status 200 gives
        // "resposta 200 sem conteúdo".
        const QString resposta = IsBlank(corpo) ? QString("resposta %1 sem conteúdo").arg(status)
                                                : QString("resposta %1: %2").arg(status).arg(corpo);
        const QString linha = "Boleto com título nosso número " + NossoNumero() +
                              " não foi incluído. O BoletoWeb não informou a identificação do boleto (" + resposta +
                              ").";
        erros << linha;
        return {"Erro", linha};
    }

    // Both members are required, so a failure without them raises an error. The braces are
    // stripped to leave a list that reads as plain text.
    static QString Detalhes(const Json& falha)
    {
        return TFMXUtils::ReplaceHexToString(falha.Require("_erro").Require("erros").Text()).remove('{').remove('}');
    }

    // Statuses 400 and 403 have fixed advice on the account fields, so the reason from the service
    // is shown for other statuses only. The history gets that reason in each case.
    void Recusado(int status, const QString& corpo)
    {
        const QString nossoNumero = NossoNumero();
        if (status == 400) {
            Avisa({"Boleto com o título nosso número " + nossoNumero + " não foi incluído. ",
                   "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. "
                   "Campos Obrigatórios. "},
                  " Boleto " + nossoNumero + " não Gerado, Verifique os campos Cedente Conta Número, " +
                      "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.");
        } else if (status == 403) {
            Avisa({"Boleto com título nosso número " + nossoNumero + " não foi incluído. ",
                   "Número do Banco, Conta e/ou Dígito Verificador Inválidos. "},
                  " Boleto " + nossoNumero + " não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
        } else {
            // Any other refusal must reach the caller too, or the title would pass for registered.
            erros << "Boleto com título nosso número " + nossoNumero + " não foi incluído. " + corpo;
        }
    }

    // With a log the lines wait in erros for Relata. Without one the user is warned at once and
    // nothing is queued, so Relata raises no error for this title.
    void Avisa(const QStringList& linhas, const QString& aviso)
    {
        if (log)
            erros << linhas;
        else
            MessageDlg(aviso, Msg::Warning);
    }

    TDataSet& titulos;
    TLog* log;
    HttpClient http;
    TServicosBoletoWeb servicos;
    QStringList erros, sucessos;
};

} // namespace

// Rows that already have an id are included too, because IncluiBoletos relies on one object for
// each row.
QString MontaJSONBoletos(TDataSet& titulos, const TListaCampos& lista, TDataSet& observacao)
{
    Json boletos = Json::Array();
    for (TDataSet& titulo : titulos) {
        Json boleto = Json::Object();
        AdicionaCampos(boleto, lista, titulo, Carga::Boleto);
        AdicionaMensagens(boleto, Observacao(titulo, observacao));
        boletos.Add(boleto);
    }
    return boletos.Text();
}

void IncluiBoletos(TDataSet& titulos, TDataSet& observacao, TLog* log)
{
    Registro registro(titulos, log);
    // The text is built for all rows, converted as a whole and parsed again, so Envia sends the
    // converted values.
    const Json boletos =
        Json::Parse(TFMXUtils::ReplaceHexToString(MontaJSONBoletos(titulos, ListaCamposBoleto, observacao)));
    // Building the JSON has walked the data set, so it must return to its first row before the
    // pairing starts.
    titulos.First();
    for (const Json& boleto : boletos.Items()) {
        if (IsBlank(titulos["ID_INTEGRACAO_BOLETOWEB"].AsString()))
            registro.Envia(boleto);
        // Moves on even when the title was skipped. With rows A, B and C and B already registered,
        // the second object is passed over and the third still meets C; without this step the
        // results would be stored on the wrong title.
        titulos.Next();
    }
    registro.Relata();
}

void AtualizaIntegracaoTitulo(const QString& id, double titulo, const QString& tipoRemessa)
{
    ExecSQL(sql::AtualizaIntegracaoTitulo, {{"ID_INTEGRACAO", id}, {"TITULO", titulo}, {"TIPO_REMESSA", tipoRemessa}});
}

// The type is looked up by account, and Vincula does so anew for each title because the titles of
// a run may have different accounts.
QString TipoRemessaConta(const Variant& conta)
{
    return SelectValue(sql::TipoRemessaConta, {{"CONTA", conta}}).AsString();
}
