// The check of a written remittance file. Which tests a file gets depends on the paying bank and, for some, on the
// account's layout.
#include "finance/cnab/Record.h"
#include "finance/payments/Remessa.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <optional>

namespace {

// Besides line length, Cnab240 and Pagfor select the header, trailer and count tests in
// ValidaArquivoRemessa. A bank outside both families and without a branch of its own, such as 33,
// only has its lines measured and the final total compared.
struct Regras {
    qint64 banco;
    QString leiaute;

    bool Cnab240() const
    {
        // Four banks belong here whatever their layout says; 237 must state the layout, because it
        // can also send the 500-column form that Pagfor recognises.
        return banco == 1 || banco == 341 || banco == 356 || banco == 399 || (banco == 237 && leiaute == "CNAB 240");
    }
    bool Pagfor() const { return banco == 237 && leiaute == "CNAB 500"; }

    /// Nothing for a line that is not measured.
    std::optional<qsizetype> Tamanho(const QString& linha) const
    {
        if (Pagfor())
            return 500;
        if (banco == 409)
            return 320;
        if (banco == 1 || Cnab240() || banco == 33 || banco == 756 || leiaute == "CNAB 240")
            return 240;
        // The length depends on how the line begins, and a line with neither prefix is left
        // unmeasured instead of failing.
        if (banco == 745) {
            if (linha.startsWith("PAY"))
                return 600;
            if (linha.startsWith("TRL"))
                return 100;
            return std::nullopt;
        }
        static const std::map<QString, qsizetype> tamanhos{
            {"CNAB 320", 320}, {"CNAB 400", 400}, {"CNAB 500", 500}, {"CNAB 600", 600}};
        // An unknown layout gives 0, not an empty optional, so the line is still measured: one of
        // 240 characters fails against 0, and only an empty line passes.
        const auto tamanho = tamanhos.find(leiaute);
        return tamanho == tamanhos.end() ? 0 : tamanho->second;
    }
};

/// A column that holds no whole number raises EConvertError; a line that is not there counts as 0.
qint64 Coluna(const QStringList& linhas, qsizetype indice, int de, int ate)
{
    // The caller passes -1 for a missing last line. The 0 returned can never match the 9 expected
    // of a trailer, so a file that is too short fails there without a separate test.
    if (indice < 0 || indice >= linhas.size())
        return 0;
    return StrToInt(Cut(linhas[indice], de, ate));
}

void Falha(Remessa& remessa, const QString& mensagem)
{
    // Reports and marks the failure but does not stop the check; the caller decides whether to go
    // on, so one file can produce several messages.
    Inform(mensagem);
    remessa.ErroRemessa = 1;
}

} // namespace

// Runs the tests in the order lengths, header, trailer, item count, total. Only a header failure
// returns early; after a wrong length the later tests still run. ErroRemessa is only ever set
// here, never cleared.
void ValidaArquivoRemessa(Remessa& remessa)
{
    const Regras regras{remessa.Pagamento()["CODIGO_BANCO"].AsInteger(),
                        remessa.Pagamento()["LEIAUTE_PAGFOR"].AsString()};
    // Read as the bank reads it, a line ending at CR LF, LF or CR: a line feed inside a record makes two short lines.
    const QStringList linhas = SplitLines(Decode(ReadFile(remessa.ArquivoGravado)));
    const qsizetype n = linhas.size();
    const qint64 banco = regras.banco;

    for (qsizetype i = 0; i < n; ++i) {
        const std::optional<qsizetype> tamanho = regras.Tamanho(linhas[i]);
        // The first line of the wrong length ends the loop, so a file with many bad lines is
        // reported once, with its number counted from 1.
        if (tamanho && linhas[i].size() != *tamanho) {
            Falha(remessa,
                  QString("Arquivo com erro na linha %1 (Tamanho inválido).\nTente gerá-lo novamente!").arg(i + 1));
            break;
        }
    }

    bool cabecalho = true;
    QString erroCabecalho = "Problemas com o Header do arquivo, tente gerá-lo novamente!";
    if (regras.Cnab240()) {
        cabecalho = Coluna(linhas, 0, 1, 3) == banco && Coluna(linhas, 0, 8, 8) == 0;
        // The second line is read only when the first one passed, so the message names the
        // outermost header that is wrong.
        if (cabecalho && !(Coluna(linhas, 1, 1, 3) == banco && Coluna(linhas, 1, 8, 8) == 1)) {
            cabecalho = false;
            erroCabecalho = "Problemas com o Header do Lote, tente gerá-lo novamente!";
        }
    } else if (regras.Pagfor()) {
        cabecalho = Coluna(linhas, 0, 1, 1) == 0 && Coluna(linhas, 0, 495, 500) == 1;
    } else if (banco == 409) {
        cabecalho = Coluna(linhas, 0, 1, 1) == 0 && Coluna(linhas, 0, 315, 320) == 1;
        erroCabecalho = "Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!";
    }
    if (!cabecalho) {
        Falha(remessa, erroCabecalho);
        return;
    }

    // The last line, when the header's lines left one.
    const qsizetype lidas = regras.Cnab240() ? 2 : 1;
    // In the 240-column family, two lines are already taken by headers: with n = 2 there is no
    // trailer and the index is -1, with n = 3 it is 2.
    const qsizetype ultima = n > lidas ? n - 1 : -1;
    const QString semTrailer =
        "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!";
    const QString trailerLinha =
        QString("Problemas com o registro Trailler(linha %1)! Tente gerá-lo novamente!").arg(n);
    const QString faltamLinhas = "Faltando linhas no arquivo, tente gerá-lo novamente!";
    // Both banks are also in the Cnab240 family and get the same test; they come first only to
    // show the message without a line number.
    if (banco == 1 || banco == 399) {
        if (Coluna(linhas, ultima, 8, 8) != 9)
            Falha(remessa, semTrailer);
    } else if (regras.Cnab240()) {
        if (Coluna(linhas, ultima, 8, 8) != 9)
            Falha(remessa, trailerLinha);
    } else if (regras.Pagfor() || banco == 409) {
        // The last six columns of the trailer, 495 to 500 or 315 to 320, must state the number of
        // lines in the file, header and trailer included.
        const int fim = regras.Pagfor() ? 500 : 320;
        if (Coluna(linhas, ultima, 1, 1) != 9)
            Falha(remessa, regras.Pagfor() ? semTrailer : trailerLinha);
        else if (n != Coluna(linhas, ultima, fim - 5, fim))
            Falha(remessa, faltamLinhas);
    } else if (banco == 745) {
        // Columns 4 to 18 count one line less than the file holds: 12 lines need a trailer that
        // says 11.
        if (ultima < 0 || !linhas[ultima].startsWith("TRL"))
            Falha(remessa, trailerLinha);
        else if (n != Coluna(linhas, ultima, 4, 18) + 1)
            Falha(remessa, faltamLinhas);
    }

    const TSenha& senha = remessa.Senha;
    // Stays empty for banks without a counting rule, which skips the comparison. For Pagfor, the
    // header and trailer are taken off the line count: 12 lines mean 10 items.
    std::optional<qint64> esperados;
    if (banco == 1 || regras.Cnab240())
        esperados = senha.QtdeRegistros - senha.QtdeRegistrosControle;
    else if (regras.Pagfor())
        esperados = n - 2;
    else if (banco == 409)
        esperados = senha.QtdeRegistros + senha.QtdeRegistrosControle;
    if (esperados && *esperados != remessa.QtdeTitulosGerados)
        Falha(remessa, banco == 1 ? "A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\n"
                                    "não confere com a quantidade gerada!"
                                  : "A quantidade de títulos que deveriam ser enviados ao banco,\n"
                                    "não confere com a quantidade gerada!");

    // Compared as text with two decimals, so a difference that disappears in rounding to the cent
    // is not reported.
    if (FormatFloat("0.00", senha.SomaValoresPagamento) != FormatFloat("0.00", senha.ValorTotalPagar))
        Falha(remessa, "O Valor Total a Pagar não confere com a soma \ndos valores de pagamento de cada título!");
}
