#include "finance/payments/Cnab240.h"

namespace remessa_pagamento {

void EscreveLotes(Remessa& r, const Arquivo240& arquivo)
{
    TSenha& senha = r.Senha;
    TQuery& pagamento = r.Pagamento();
    TQuery& lotes = r.Envio().Q_Lote;
    TQuery& itens = r.Arquivo();
    senha.ValorTotalPagar = pagamento["VALOR_TOTAL"].AsCurrency();
    senha.SomaValoresPagamento = 0;
    senha.QtdeRegistros = 0;
    senha.QtdeRegistrosControle = 0;
    r.QtdeTitulosGerados = 0;

    lotes.Close();
    lotes.SetParams({{"SEQUENCIAL_PAGAMENTO", pagamento["SEQUENCIAL_PAGAMENTO"].Value()}});
    lotes.Open();
    Linha l{r, itens, 0, &lotes, 1};
    const auto conta = [&](bool controle) {
        ++senha.QtdeRegistros;
        if (controle)
            ++senha.QtdeRegistrosControle;
    };

    const auto header = [&] {
        r.Grava(arquivo.headerArquivo.Write(l));
        conta(true);
    };
    if (arquivo.numeroPorItem)
        header();
    for (TDataSet& lote : lotes) {
        if (lote.RecNo() == 1 && !arquivo.numeroPorItem)
            header();
        r.Grava(arquivo.headerLote.Write(l));
        ++l.registrosLote;
        conta(true);

        itens.Close();
        itens.SetSQL(r.Envio().SqlArquivo + "\nWHERE V.FINALIDADE_DOC = :FINALIDADE_DOC\n"
                                            "  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
        itens.SetParams({{"SEQUENCIAL_PAGAMENTO", pagamento["SEQUENCIAL_PAGAMENTO"].Value()},
                         {"DATA_PAGAMENTO", pagamento["DATA_PAGAMENTO"].Value()},
                         {"MODALIDADE_PAGAMENTO", lote["MODALIDADE_PAGAMENTO"].AsString()},
                         {"FINALIDADE_DOC", lote["FINALIDADE_DOC"].AsString()}});
        itens.Open();
        l.sequencia = 0;
        for (TDataSet& item : itens) {
            const std::vector<const Registro240*> registros = arquivo.registros(l);
            if (arquivo.numeroPorItem)
                ++l.sequencia;
            for (const Registro240* registro : registros) {
                if (!arquivo.numeroPorItem)
                    ++l.sequencia;
                r.Grava(registro->Write(l));
                ++r.QtdeTitulosGerados;
                ++l.registrosLote;
                conta(false);
            }
            if (!registros.empty()) {
                l.valorLote += arquivo.valorNoLote ? arquivo.valorNoLote(l) : item["VALOR_BRUTO"].AsCurrency();
                senha.SomaValoresPagamento += item["VALOR_BRUTO"].AsCurrency();
            }
        }

        r.Grava(arquivo.trailerLote.Write(l));
        conta(true);
        l.registrosLote = 1;
        l.valorLote = 0;
    }
    conta(true);
    r.Grava(arquivo.trailerArquivo.Write(l));
}

} // namespace remessa_pagamento
