// What every payment-file writer shares: one run from the payment's items to the file in the account's folder.
//
// A writer is a Leiaute: its checks of an item, and its records. The run selects the items, has each checked, stops
// with the reject report when any was refused, names the file, has the records written, writes them to disk in one
// piece under a temporary name, reads the file back with ValidaArquivoRemessa, gives the file its name, and only then,
// in one transaction, raises the account's counter and marks the payment sent.
// The file is removed when the transaction fails; one that fails its check keeps its name, unrecorded.
#pragma once

#include "contract/PagamentoEletronico.h"
#include "frame/Relatorios.h"
#include "platform/data/SqlText.h"

#include <functional>

using TEnvio = FormVar<TF_Enviar_Pagamento_Banco>;
using TSenha = TF_Enviar_Pagamento_Banco_Senha;

class Remessa;

struct Leiaute {
    /// Once: a file that the user then chooses in the dialog is overwritten. Or again until the path is free.
    enum class Existente { PerguntaUmaVez, PerguntaAteLivre };
    /// Where an empty item list ends the run without a file; or not at all, and the file is written without details.
    enum class SemItens { AntesDoNome, DepoisDoNome, NaoTesta };

    Existente existente = Existente::PerguntaAteLivre;
    SemItens semItens = SemItens::NaoTesta;
    /// Empties TALVO_FIN.LOG_REMESSA_PAGFOR before the items are checked.
    bool limpaLog = false;
    QString extensao = ".REM";
    /// What the final message says after the path.
    QString gerado = " gerado !";
    /// The tag that the writer's own statements carry after their first keyword, by which the database's session
    /// traces tell which program ran them; none when empty.
    QString programa;

    /// The checks of the current item; each refusal goes to Remessa::Rejeita.
    std::function<void(Remessa&, TDataSet& item)> Verifica;
    /// Header, the records of every item, trailer: each through Remessa::Grava. Sets the counters of the confirmation
    /// form and QtdeTitulosGerados.
    std::function<void(Remessa&)> Escreve;
};

/// Runs the whole flow. Refusals end it silently, after their message; other errors go up.
void GeraRemessa(TEnvio& envio, TSenha& senha, const Leiaute& leiaute);

/// Finishes or undoes each send that a crash cut short, with a word to the user: a payment whose file had taken its
/// name is recorded as sent, and a file that had not is removed. Gives whether that payment was among them.
bool ConcluiEnviosInterrompidos(const Variant& pagamento);
/// The same as the library starts, before any payment is sent; then, in the folders of the accounts' payment files and
/// of the sends just finished, a temporary file that no note names but whose name is that of a payment recorded as
/// sent, while the file itself is not there, is named to the user and left as it is: a writer that kept no note wrote
/// it, and the bank may have taken the file already, so that neither renaming nor removing it is safe. A failure is
/// shown and the start goes on; the next send tries again.
void ConcluiEnviosAoIniciar();

class Remessa {
public:
    Remessa(TEnvio& envio, TSenha& senha);

    /// The sending form is read anew at each use.
    TF_Enviar_Pagamento_Banco& Envio() const { return *envio; }
    TQuery& Pagamento() const { return envio->Q_Pagamento; }
    TQuery& Parametro() const { return envio->Q_Parametro; }
    TQuery& Arquivo() const { return envio->Q_Arquivo; }
    TSenha& Senha;

    // Checks

    /// Logs the refusal with the item's title and supplier; a transfer has neither.
    void Rejeita(const QString& mensagem, TDataSet& item) const;
    /// "Título já está liquidado!"; while the company approves its payments, "Título não aprovado!", and for an
    /// approved title whose modalities pay more than it comes to, the bound of its editor.
    void VerificaLiquidado(TDataSet& item) const;
    /// The supplier's CPF or CNPJ, when the configuration asks for it.
    void VerificaDocumento(TDataSet& item) const;
    /// "Modalidade de pagamento inválida ou não preenchida!"
    void VerificaModalidade(TDataSet& item) const;

    // Writing

    /// One record, without its line end.
    void Grava(const QString& registro) { linhas.append(registro); }
    qsizetype Registros() const { return linhas.size(); }

    /// The detail records written, as the writer counts them.
    qint64 QtdeTitulosGerados = 0;
    /// 1 once the check of the written file found a fault.
    int ErroRemessa = 0;
    /// The company's setting, read once for the run: the supplier's document is checked, and so is every CPF and CNPJ
    /// that the records write.
    const bool validaDocumentos;
    /// The file as it is created: the folder as stored, the name in upper case.
    QString ArquivoRemessa;
    /// Where the written file stands while it is checked and recorded: beside ArquivoRemessa, under another name.
    QString ArquivoGravado;
    /// Without folder and extension, as NOME_ARQUIVO keeps it.
    QString NomeArquivo;
    /// The layout's tag for its statements.
    QString Programa;

    /// The statement with the layout's tag after its first keyword.
    QString Sql(const SqlText& texto) const;

private:
    friend void GeraRemessa(TEnvio&, TSenha&, const Leiaute&);

    TEnvio& envio;
    QStringList linhas;
};

// The routines that the writers share.

/// Stored at once, and kept whatever happens to the run.
void GravaLogRemessaPagfor(const QString& mensagem, const Variant& titulo, const Variant& fornecedor);
/// Neither cuts a longer text.
QString CompletaZerosEsquerda(const QString& texto, qsizetype tamanho);
QString CompletaEspacosDireita(const QString& texto, qsizetype tamanho);

/// Reads the written file again and compares it with what the writer says it wrote: a message, and ErroRemessa, for
/// each fault.
void ValidaArquivoRemessa(Remessa& remessa);

/// The rejected titles of a run, with the payment in the title.
class TF_Relatorio_Log_Remessa_Pagfor : public TF_Relatorio_Default {
public:
    TF_Relatorio_Log_Remessa_Pagfor();

    TQuery Q_Relatorio;
    ReportBand& Titulo;
    /// Company, payment number and payment date.
    ReportItem& QRLabel2;
    ReportItem& QRLabel11;
    ReportItem& QRLabel3;
};

/// Previews the report over the sending form's payment.
void MostraRelatorioLogRemessa(TF_Enviar_Pagamento_Banco& envio);
