// Bradesco's PAGFOR return: a header, a line of 500 columns for each payment, and a trailer.
#include "finance/payments/retorno/Leitores.h"
#include "finance/payments/retorno/Retorno.h"

#include "platform/core/Format.h"

// Empties the return table, checks the file's header and trailer, then turns the lines between
// them into rows, passing over a line whose key finds no item, transfer or tracking code. Column
// 68 of the header tells a scheduling from a payment confirmation; that choice decides which
// occurrence codes count as OK and whether the process button ends up enabled.
void ProcessarRetornoBradesco(F_Processar_Retorno_Var& F_Processar_Retorno)
{
    LeituraRetorno leitura(F_Processar_Retorno, 500, EntreCabecalhoETrailer, RegistroZero, "/*PRG# 7327*/");
    leitura.ExigeTrailer();
    const LinhaRetorno cabecalho{leitura.Linha(0), 1};
    if (cabecalho.Bruto(106, 106) == "0")
        leitura.RecusaRemessa();
    const int agendamento = static_cast<int>(StrToInt(cabecalho.Bruto(68, 68)));
    leitura.Confirma(agendamento, agendamento == 1 ? "Confirmação de Agendamento" : "Confirmação de Pagamentos");

    bool rejeicaoVista = false;
    LinhasDePagamento(leitura, [&](const LinhaRetorno& linha, int id) {
        const QString tipo = linha.Bruto(120, 120);
        const bool propria = tipo == "D" || tipo == "T";
        // Form 30 pays a title that the bank found by its tracking code.
        const bool rastreado = linha.Texto(264, 265) == "30";
        // After "D" or "T" the number starts at column 121; otherwise column 120 already belongs
        // to the key. "D000000000000123" gives item 123.
        const QString numero = linha.Chave(propria ? 121 : 120, 135);
        const auto item = tipo == "T"  ? leitura.Transferencia(ChaveNumerica(numero))
                          : !rastreado ? leitura.Item(ChaveNumerica(numero))
                                       : leitura.Rastreamento(numero);
        if (!item)
            return;

        QString numeroPagamento = numero;
        // A tracking code is no item number, so the number shown comes from the instalment it led
        // to, or "0" when the query finds none.
        if (rastreado) {
            TQuery& localiza = leitura.Form().Q_LocalizaPagamento;
            localiza.Close();
            localiza.Param("ID_TITULO_PAGAR_MODALIDADE") = item->modalidade;
            localiza.Open();
            numeroPagamento = localiza.IsEmpty() ? "0" : localiza["SEQUENCIAL_ITEM_PAGAMENTO"].AsString();
        }

        Colunas colunas{
            {"ID", id},
            {"CGC", linha.Texto(3, 17)},
            {"FORNECEDOR", linha.Texto(18, 47)},
            {"BANCO", linha.Numero(96, 98)},
            {"AGENCIA", linha.Texto(99, 103)},
            {"DIGITO_AGENCIA", linha.Texto(104, 104)},
            {"CONTA_CORRENTE", linha.Numero(105, 117)},
            {"DIGITO_CONTA_CORRENTE", linha.Texto(118, 119)},
            {"NUMERO_PAGAMENTO", numeroPagamento},
            {"DATA_VENCIMENTO", DataOuNada(linha.Texto(166, 173), Ordem::AnoMesDia)},
            {"VALOR_DOCUMENTO", linha.Valor(195, 204)},
            {"VALOR_PAGAMENTO", linha.Valor(205, 219)},
            {"TIPO_DOCUMENTO", linha.Numero(250, 251)},
            {"FORMA_PAGAMENTO", linha.Numero(264, 265)},
            {"NUMERO_TITULO", linha.Texto(416, 450)},
        };
        // Insere writes its own "D" or "T" before these columns, so this "X" replaces it.
        if (!propria)
            colunas.emplace_back("TIPO", "X");
        // Comes after the bank and account columns because ContaExibida looks them up in the list.
        colunas.emplace_back("CAMPO_TOTAL", ContaExibida(colunas));
        QStringList codigos;
        for (int i = 0; i < 5; ++i) {
            codigos += linha.Texto(279 + 2 * i, 280 + 2 * i);
            colunas.emplace_back(QString("IR%1").arg(i + 1), codigos.last());
        }

        // A date of zeros leaves the row without SITUACAO. A blank one passes this test, and stops
        // the reading if the codes are OK.
        if (const QString pagamento = linha.Texto(266, 273); !SemPagamento(pagamento)) {
            const auto tem = [&](const char* codigo) { return codigos.contains(codigo); };
            bool ok;
            // "HF" is accepted even in a scheduling file, without "BD" or "HA".
            if (agendamento != 1 || tem("HF")) {
                ok = tem("BW") || tem("HF");
            } else {
                ok = tem("BD") || tem("HA");
                rejeicaoVista |= !ok;
            }
            colunas.emplace_back("SITUACAO", ok ? "OK" : "REJEITADO");
            if (ok)
                colunas.emplace_back("DATA_PAGAMENTO", DataPagamento(pagamento, Ordem::AnoMesDia));
        }
        leitura.Insere(*item, colunas);
    });
    // A scheduling file enables the button only when some row was rejected.
    leitura.Termina(agendamento != 1 || rejeicaoVista);
}
