// Print tests that run several layouts, each reached by its export name as the browser reaches it.
#pragma once

#include "prints/tests/ImpressaoNota.h"

struct Edicoes : ImpressaoNota {
    Edicoes() : ImpressaoNota("ex_impressao_nota_saida_vespra_quarnby", ImprimeNotaSaidaVespraQuarnby)
    {
        AdicionaRotina("ex_impressao_nota_saida_vespra_selwyn", ImprimeNotaSaidaVespraSelwyn);
        AdicionaRotina("ex_impressao_nota_saida_vespra", ImprimeNotaSaidaVespra);
        AdicionaRotina("ex_impressao_nota_saida_vespra_continuo", ImprimeNotaSaidaVespraContinuo);
        AdicionaRotina("ex_impressao_nota_saida_calder", ImprimeNotaSaidaVespraCalder);
        AdicionaRotina("ex_impressao_nota_saida_vespra_tuvell", ImprimeNotaSaidaVespraTuvell);
        AdicionaRotina("ex_impressao_nota_saida_orlesca", ImprimeNotaSaidaOrlesca);
        AdicionaRotina("ex_ImpressaoNotaSaidaOrlescaNovo", ImprimeNotaSaidaOrlescaNovo);
        // The load list travels with its driver, whom some forms name.
        Sql("UPDATE TALVO_VEN.ROMANEIO SET CODIGO_MOTORISTA = 11 WHERE SEQUENCIAL_ROMANEIO = 1");
    }

    /// Prints the invoices of those orders with the layout, with the cursor on the last; `confirma` answers the set-up
    /// of each job.
    void Imprime(const QString& exportacao, std::initializer_list<int> pedidos, bool confirma = true)
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = '" + exportacao + "'");
        auto& notas = Notas();
        for (int pedido : pedidos) {
            user.PickRow(notas.DBGrid1, {"NUMERO_PEDIDO", pedido},
                         pedido == *pedidos.begin() ? Qt::NoModifier : Qt::ControlModifier);
            if (confirma)
                prints.Confirm();
        }
        user.Click(notas.b_imprime_nota);
    }

    const DotMatrixPage& Pagina(size_t trabalho = 0, size_t pagina = 0)
    {
        return prints.Outputs.at(trabalho).Job.Pages.at(pagina);
    }

    /// Order 8's body text with that many line breaks, so that its item area takes as many more lines.
    void Quebras(int quebras)
    {
        QString corpo;
        for (int i = 0; i < quebras; ++i)
            corpo += QString::number(i + 1) + "\r\n"; // short: the body text is cut at 450 characters
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES = NULL, OBSERVACOES_CORPO = '" + corpo +
            "' WHERE SEQUENCIAL_PEDIDO = 8");
    }
};
