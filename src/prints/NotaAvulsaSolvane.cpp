// The Solvane edition's standalone invoices: written with the printer's own control sequences into "Nota.txt", in
// Windows-1252 with CR LF, every selected invoice in turn with its own sheets of 12 counted body rows and its own
// marking, and the closed file's bytes then handed unchanged to the printer. The host's printer component is not used.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaSolvane.sql.h"

#include "frame/Consultas.h"

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/print/PrintSystem.h"

namespace nota_saida {
namespace {

using sql = NotaAvulsaSolvane_sql;

const QChar Esc(27);
const QChar Dc2(18);
const QString Arquivo = "Nota.txt";

/// Blanks behind the text up to n characters, cut to exactly n.
QString AjustaEspacosDireita(const QString& texto, int n)
{
    return (texto + Espacos(n)).left(n);
}

QString Direita(const QString& mask, double valor, int n)
{
    return CompletaEspacosEsquerda(NumeroImpresso(mask, valor), n);
}

QString Documento(const TDataSet& nota)
{
    const QString n = nota["CGC_CLIENTE"].AsString();
    if (nota["TIPO_PESSOA"].AsString() == "J")
        return n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 3) + "/" + n.mid(8, 4) + "-" + n.mid(12, 2);
    return n.mid(0, 3) + "." + n.mid(3, 3) + "." + n.mid(6, 3) + "-" + n.mid(9, 2);
}

/// One invoice's sheets, written into the file's text.
class Folhas {
public:
    Folhas(RawText& texto, const TDataSet& nota, double numero) : texto(texto), nota(nota), numero(numero) {}

    void Escreve(TQuery& corpo)
    {
        Cabecalho();
        for (TDataSet& linha : corpo) {
            const QString tipo = linha["TIPO"].AsString();
            if (tipo == "I") {
                Linha(" " + Direita("#,###,##0", linha["QUANTIDADE"].AsFloat(), 8) + " " +
                          AjustaEspacosDireita(linha["DESCRICAO"].AsString(), 38) + " " +
                          Direita("##,###,##0.0000", linha["VALOR_UNITARIO"].AsFloat(), 9) + "  " +
                          Direita("#,###,##0.00", linha["VALOR_TOTAL"].AsFloat(), 10),
                      linha["VALOR_TOTAL"].AsFloat());
            } else if (tipo == "D") {
                Linha("  " +
                      AjustaEspacosDireita(linha["DESCRICAO"].AsString() + " (" +
                                               Direita("##0.00%", linha["VALOR_UNITARIO"].AsFloat(), 7) + " )",
                                           40) +
                      Espacos(16) + Direita("##,###,##0.00", linha["VALOR_TOTAL"].AsFloat(), 12));
            } else {
                if (primeiraParcela) {
                    // The heading takes a body row of its own, and may end the sheet.
                    Linha(Espacos(12) + "VENCIMENTO(s):");
                    ++linhas;
                    primeiraParcela = false;
                }
                Linha(Espacos(13) + linha["DESCRICAO"].AsString() + "  -  " +
                      Direita("##,###,##0.00", linha["VALOR_UNITARIO"].AsFloat(), 12));
            }
            ++linhas;
        }
        for (; linhas <= 34; ++linhas)
            texto << "";
        Rodape();
    }

private:
    void Cabecalho()
    {
        texto.Command(QString(Esc) + "0").EndLine().Command(QString(Esc) + "2").EndLine();
        texto.Command(QString(Esc) + "G").EndLine();
        texto.Command(QString(Esc) + Dc2) << Espacos(69) + Direita("#######0", numero, 8);
        texto.Command(QString(Esc) + "H").EndLine() << "";
        texto << Espacos(60) + AjustaEspacosDireita(nota["CODIGO_NATUREZA_OPERACAO"].AsString(), 7);
        texto << Espacos(60) + nota["DATA_EMISSAO"].AsString() << ""
              << "";
        texto << Espacos(8) + AjustaEspacosDireita(nota["RAZAO_SOCIAL_CLIENTE"].AsString(), 44) + Espacos(4) +
                     nota["CEP_CLIENTE"].AsString();
        texto << Espacos(8) + AjustaEspacosDireita(nota["ENDERECO_CLIENTE"].AsString(), 35) + Espacos(13) +
                     AjustaEspacosDireita(nota["BAIRRO_CLIENTE"].AsString(), 17);
        texto << Espacos(8) + AjustaEspacosDireita(nota["CIDADE_CLIENTE"].AsString(), 27) + Espacos(21) +
                     nota["UF_CLIENTE"].AsString();
        texto << Espacos(8) + AjustaEspacosDireita(Documento(nota), 23) + Espacos(24) +
                     AjustaEspacosDireita(nota["INSCRICAO_ESTADUAL_CLIENTE"].AsString(), 16);
        PulaLinhas(2);
        linhas = 21;
    }

    void PulaLinhas(int n)
    {
        for (int k = 0; k < n; ++k)
            texto << "";
    }

    /// A counted body row: the carried total first when a sheet has ended and the total is not 0, and after every
    /// counted row the test for a full sheet, so that no row runs past the body.
    void Linha(const QString& linha, double valor = 0)
    {
        if (terminou && transportar != 0) {
            Conta(Espacos(7) + "DE TRANSPORTE" + Espacos(40) + Direita("##,###,##0.00", transportar, 12));
            terminou = false;
        }
        Conta(linha, valor);
    }

    /// The row, its value in the carried total, and the sheet's end when it is the twelfth.
    void Conta(const QString& linha, double valor = 0)
    {
        texto << linha;
        transportar += valor;
        if (++linhasFolha < 12)
            return;
        // The total carried is that of every item so far, not only of this sheet's.
        terminou = true;
        texto.Command(QString(Esc) + Dc2)
            << Espacos(5) + "A TRANSPORTAR" + Espacos(40) + Direita("##,###,##0.00", transportar, 12);
        PulaLinhas(7);
        Cabecalho();
        linhasFolha = 0;
    }

    void Rodape()
    {
        const QString observacao = TextoEmUmaLinha(nota["OBSERVACAO_NOTA"].AsString());
        const QString total = Direita("#,###,##0.00", nota["VALOR_TOTAL"].AsFloat(), 12);
        if (observacao.isEmpty()) {
            texto << ""
                  << "" << Espacos(58) + total;
        } else {
            texto << " " + observacao.mid(0, 55) << " " + AjustaEspacosDireita(observacao.mid(55, 55), 55)
                  << " " + AjustaEspacosDireita(observacao.mid(110, 55), 55) + " " + total;
        }
        for (linhas += 6; linhas <= 43; ++linhas)
            texto << "";
    }

    RawText& texto;
    const TDataSet& nota;
    double numero;
    int linhas = 21;
    int linhasFolha = 0;
    double transportar = 0;
    bool terminou = false;
    bool primeiraParcela = true;
};

/// Writes the invoice at hand and marks it, in one transaction with its number when it takes one at print: an invoice
/// already printed keeps its own, any other draws the next under the sequence's lock. Within the run's transaction
/// it commits nothing of its own.
void Nota(RawText& texto, TQuery& notas, TComponent& dono, bool naExecucao)
{
    const bool controlada = LeConfiguracao("CONTROLA_FORMULARIO").AsInteger() == 1;
    const bool numera = !controlada && notas["SITUACAO"].AsString() != "I";
    std::optional<Transaction> transacao;
    if (!naExecucao)
        transacao.emplace();
    const double numero =
        numera ? ProximaNotaDaEmpresa(notas["CODIGO_EMPRESA"].Value()) : notas["NOTA_SAIDA"].AsFloat();

    TQuery corpo(&dono);
    corpo.SetSQL(sql::Corpo);
    corpo.Param("SEQ_NOTA") = notas["SEQUENCIAL_NOTA_SAIDA"].AsFloat();
    corpo.Open();
    Folhas(texto, notas, numero).Escreve(corpo);

    if (controlada)
        ExecSQL(sql::MarcaControlada, {{"SEQUENCIAL_NOTA_SAIDA", notas["SEQUENCIAL_NOTA_SAIDA"].Value()}});
    else
        ExecSQL(sql::MarcaNumerada, {{"NOTA", static_cast<qint64>(numero)},
                                     {"SEQUENCIAL_NOTA_SAIDA", notas["SEQUENCIAL_NOTA_SAIDA"].Value()},
                                     {"EMPRESA", notas["CODIGO_EMPRESA"].Value()}});
    if (transacao)
        transacao->Commit();
}

} // namespace
} // namespace nota_saida

void ImprimeNotaAvulsaSolvane(TComponent& AOwner, TRDprint&)
{
    using namespace nota_saida;
    // Without a printer the text is shown instead, and its invoices are recorded only once it leaves that window
    // saved as PDF: all of them in one transaction, their numbers held until then.
    std::optional<Transaction> execucao;
    if (InstalledPrinters().isEmpty())
        execucao.emplace();
    RawText texto;
    TQuery notas(&AOwner);
    notas.SetSQL(sql::Notas);
    notas.Open();
    for (; !notas.Eof(); notas.Next())
        Nota(texto, notas, AOwner, execucao.has_value());
    notas.Close();

    // The file is kept, as the form's driver expects it; the printer gets its bytes as they were written.
    WriteFile(Arquivo, texto.Bytes());
    if (PrintRawOrShow(texto, Arquivo) && execucao)
        execucao->Commit();
}
