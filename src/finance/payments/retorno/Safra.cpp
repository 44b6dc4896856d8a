// Safra's payment return: a header, a line of 400 columns for each payment, and a trailer.
#include "finance/payments/retorno/Leitores.h"
#include "finance/payments/retorno/Retorno.h"

#include "finance/cnab/Record.h"
#include "platform/core/Format.h"

namespace {

/// The occurrences that come with the bank's further codes.
const QStringList ComDetalhe{"11", "12", "13", "14", "15", "16", "19", "20", "21"};

// An empty field, or one that is no number, counts as 0 here, where LinhaRetorno::Valor raises.
// The text is in whole cents and a cent is Scale / 100 units of Currency, so "0000000012345" gives
// 123,45.
Variant Valor(const LinhaRetorno& linha, int de, int ate)
{
    const QString texto = linha.Texto(de, ate);
    return Currency::FromUnits(StrToIntDef(texto.isEmpty() ? "0" : texto, 0) * (Currency::Scale / 100));
}

/// "DDMMAA", of this century.
QString DataSeculo(const QString& texto)
{
    // Blanks and zeros pass unchanged, so that the date readers still see them as no date;
    // "150324" becomes "15032024".
    return SemData(texto) ? texto : texto.left(4) + "20" + texto.mid(4);
}

} // namespace

void ProcessarRetornoSafra(F_Processar_Retorno_Var& F_Processar_Retorno)
{
    LeituraRetorno leitura(F_Processar_Retorno, 400, EntreCabecalhoETrailer, RegistroZero, "/*PRG# 7327*/");
    leitura.ExigeTrailer();
    // Column 2 of the header tells the direction: "1" is a remittance, and the run ends before a
    // row is inserted.
    if (LinhaRetorno{leitura.Linha(0), 1}.Bruto(2, 2) == "1")
        leitura.RecusaRemessa();

    // The place of the line among the payment lines becomes the row's ID, so a line skipped below
    // leaves a gap in the numbering.
    LinhasDePagamento(leitura, [&](const LinhaRetorno& linha, int id) {
        const QString tipo = linha.Bruto(38, 38);
        const qint64 numero = StrToIntDef(linha.Chave(39, 62), 0);
        const QString forma = linha.Bruto(108, 108);
        const QString codigo = linha.Bruto(109, 110);
        std::optional<ItemRetorno> item;
        // A transfer is found by its own key in columns 121 to 135, whatever its form; the number
        // of columns 39 to 62 is still the one shown in NUMERO_PAGAMENTO.
        if (tipo == "T")
            item = leitura.Transferencia(ChaveNumerica(linha.Chave(121, 135)));
        else if (numero > 0 && forma != "A" && !(forma == "K" && codigo == "11"))
            item = leitura.Item(numero);
        if (!item)
            return;

        const bool semModalidade = item->modalidade.IsNull() || item->modalidade.AsInteger() == 0;
        Colunas colunas{
            {"ID", id},
            {"TIPO", semModalidade ? "X" : tipo},
            {"ID_TITULO_PAGAR_MODALIDADE", semModalidade ? Variant(0) : item->modalidade},
            {"CGC", linha.Texto(63, 76)},
            {"NUMERO_TITULO", linha.Texto(80, 89)},
            {"NUMERO_PAGAMENTO", IntToStr(numero)},
            {"FORNECEDOR", linha.Texto(296, 325)},
            {"TIPO_DOCUMENTO", 0},
            {"FORMA_PAGAMENTO", 0},
            {"DATA_VENCIMENTO", DataOuNada(DataSeculo(linha.Texto(147, 152)))},
        };
        // Zeros mean that nothing was paid. Form C and the forms not handled below keep them, so
        // their rows get neither SITUACAO nor DATA_PAGAMENTO.
        QString pagamento = "000000";
        // Takes the first column of each part. The agency stays text and keeps its zeros, while
        // bank and account are read as numbers and lose them, as in "1/0004321/15230".
        const auto conta = [&](int banco, int agencia, int conta) {
            const Variant numeroBanco = linha.Numero(banco, banco + 2), numeroConta = linha.Numero(conta, conta + 9);
            const QString codigoAgencia = linha.Texto(agencia, agencia + 6);
            colunas.insert(colunas.end(), {{"BANCO", numeroBanco},
                                           {"AGENCIA", codigoAgencia},
                                           {"CONTA_CORRENTE", numeroConta},
                                           {"CAMPO_TOTAL", numeroBanco.AsString() + "/" + codigoAgencia + "/" +
                                                               numeroConta.AsString()}});
        };
        Variant documento = Currency(0), pago = Currency(0);
        if (forma == "C") {
            conta(127, 346, 353);
            documento = pago = Valor(linha, 153, 165);
        } else if (forma == "L") {
            conta(247, 250, 260);
            documento = Valor(linha, 153, 165);
            pago = Valor(linha, 218, 230);
            pagamento = linha.Texto(385, 390);
        } else if (forma == "K") {
            colunas.emplace_back("CAMPO_TOTAL", "/" + linha.Texto(296, 325));
            documento = pago = Valor(linha, 358, 370);
            pagamento = linha.Texto(371, 376);
        }
        colunas.insert(colunas.end(), {{"VALOR_DOCUMENTO", documento}, {"VALOR_PAGAMENTO", pago}});

        QStringList codigos{"00", "00", "00", "00", "00"};
        // The further codes stand three characters each: "CD2EF3" fills IR3 and IR4, and IR5 keeps
        // its "00".
        if (ComDetalhe.contains(codigo)) {
            const QString mais = linha.Texto(169, 273);
            codigos[0] = codigo;
            codigos[1] = linha.Texto(166, 168);
            if (!mais.isEmpty())
                codigos[2] = mais.left(3);
            if (mais.size() >= 6)
                codigos[3] = mais.mid(3, 3);
            if (mais.size() >= 9)
                codigos[4] = mais.mid(6, 3);
        }
        for (int i = 0; i < 5; ++i)
            colunas.emplace_back(QString("IR%1").arg(i + 1), codigos[i]);

        if (!SemPagamento(pagamento)) {
            // One "00" left among the five is enough for OK; a rejection has all five places
            // filled with other codes. The date is read for an accepted payment alone, so a blank
            // one stops the run there but not on a rejection.
            const bool ok = codigos.contains("00");
            colunas.emplace_back("SITUACAO", ok ? "OK" : "REJEITADO");
            if (ok)
                colunas.emplace_back("DATA_PAGAMENTO", DataPagamento(DataSeculo(pagamento)));
        }
        leitura.Insere(*item, colunas);
    });
    // This reader does not call Confirma itself, so the value that the form holds decides whether
    // the process button is enabled.
    leitura.Termina(leitura.Form().ConfirmacaoAgendamento != 1);
}
