// The return invoices as the host's returns screen prints them: the sample returns of companies 1, 4, 5, 6 and 7
// (return 1 of company 1, numbered 1490 on its entry note, while the company's sequence stands at 1520).
#pragma once

#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

#include "frame/Consultas.h"

#include "testing/Screen.h"

struct NotaDevolucao : ScreenTest {
    /// Marks the returns and prints them on the layout with `atual` as the screen's current return, confirming the
    /// set-up or print dialog when `confirma`.
    void Imprime(std::vector<Variant> devolucoes, nota_saida::LayoutAvulsa layout, Variant atual = {},
                 bool confirma = true)
    {
        DefineClausulaIn(0, devolucoes);
        if (atual.IsNull() && !devolucoes.empty())
            atual = devolucoes.front();
        tela.Q_Devolucao.Close();
        tela.Q_Devolucao.SetSQL("SELECT ID_DEVOLUCAO_CLIENTE FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                                "WHERE ID_DEVOLUCAO_CLIENTE = :ID");
        tela.Q_Devolucao.Param("ID") = atual;
        tela.Q_Devolucao.Open();
        if (confirma)
            prints.Confirm();
        layout(tela, rd);
    }

    /// The return's status and number, as "I/1490".
    QString Devolucao(int id)
    {
        return SelectValue("SELECT SITUACAO || '/' || NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                           "WHERE ID_DEVOLUCAO_CLIENTE = " +
                           QString::number(id))
            .AsString();
    }

    /// Return 1 and its entry note as never printed, under the form setting `controla` (a number, or NULL).
    void DevolucaoNaoImpressa(const QString& controla)
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = " + controla);
        Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL "
            "WHERE ID_DEVOLUCAO_CLIENTE = 1");
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 9401");
    }

    qint64 Sequencia(int empresa = 1)
    {
        return SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = " +
                           QString::number(empresa))
            .AsInteger();
    }

    /// Gives a returned invoice (11 of return 1, 71 of return 7) that many more returned units of its first
    /// product (1 and 2).
    void MaisItens(int itens, int nota = 11, int produto = 1)
    {
        for (int k = 1; k <= itens; ++k)
            Sql("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
                "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (" +
                QString::number(nota * 100 + ++itensNovos) + ", " + QString::number(nota) + ", " +
                QString::number(produto) + ", 1, 10, 1)");
    }

    int itensNovos = 0;

    const DotMatrixPage& Pagina(std::size_t n = 0) const { return prints.Job().Pages.at(n); }

    TF_Devolucao_Nota_Saida tela;
    TRDprint rd{&tela};
};
