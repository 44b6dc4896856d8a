// The standalone invoices as the host's standalone-invoice screen prints them: the sample invoices 910 and 911 of
// company 1, whose last number is 1520, with titles of their own.
#pragma once

#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "frame/Consultas.h"

#include "testing/Screen.h"

#include <functional>

struct NotaAvulsa : ScreenTest {
    /// Invoice 910 with two instalments, 911 with one whose number has no hyphen.
    NotaAvulsa()
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
        Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER "
            "       (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, ORIGEM, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, "
            "        SEQUENCIAL_ESPECIE_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, "
            "        DATA_VENCIMENTO, DATA_CRIACAO, USUARIO_CRIACAO) "
            "SELECT 9101, 'AV910-1', 'M', 1, 1, 104, 1, 3, 711.55, TRUNC(SYSDATE), TRUNC(SYSDATE) + 28, TRUNC(SYSDATE) + 28, "
            "       TRUNC(SYSDATE), 'VENDAS' FROM DUAL UNION ALL "
            "SELECT 9102, 'AV910-2', 'M', 1, 1, 104, 1, 3, 711.55, TRUNC(SYSDATE), TRUNC(SYSDATE) + 56, TRUNC(SYSDATE) + 56, "
            "       TRUNC(SYSDATE), 'VENDAS' FROM DUAL UNION ALL "
            "SELECT 9111, 'AV911', 'M', 1, 1, 104, 1, 3, 496, TRUNC(SYSDATE), TRUNC(SYSDATE) + 28, TRUNC(SYSDATE) + 28, "
            "       TRUNC(SYSDATE), 'VENDAS' FROM DUAL");
        Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER "
            "       (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
            "SELECT 9101, 9101, 910 FROM DUAL UNION ALL "
            "SELECT 9102, 9102, 910 FROM DUAL UNION ALL "
            "SELECT 9111, 9111, 911 FROM DUAL");
    }

    /// Marks the invoices and prints them on the layout, confirming its print dialog or its set-up when it has one.
    void Imprime(std::vector<Variant> notas, nota_saida::LayoutAvulsa layout = ImprimeNotaAvulsaTiller,
                 bool confirma = true)
    {
        DefineClausulaIn(0, notas);
        if (confirma)
            prints.Confirm();
        layout(tela, rd);
    }

    Variant Nota(int chave, const QString& coluna)
    {
        return SelectValue("SELECT " + coluna +
                           " FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " + QString::number(chave));
    }

    QStringList Titulos(int chave)
    {
        QStringList numeros;
        for (const Variant& numero : SelectColumn("SELECT T.NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER T, "
                                                  "TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE "
                                                  "R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND "
                                                  "R.SEQUENCIAL_NOTA_SAIDA = " +
                                                  QString::number(chave) + " ORDER BY T.NUMERO_TITULO"))
            numeros << numero.AsString();
        return numeros;
    }

    qint64 Sequencia()
    {
        return SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA "
                           "WHERE CODIGO_EMPRESA = 1")
            .AsInteger();
    }

    /// Gives invoice 911 that many services of 10,00 without taxes, each described by `descricao` and its number.
    void ComServicos(int servicos, const QString& descricao = "SERVICO")
    {
        for (int k = 1; k <= servicos; ++k)
            Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, "
                "DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (" +
                QString::number(30000 + k) + ", 911, 'S', '" + descricao + " " + QString::number(k) +
                "', 'UN', 1, 10, 10)");
    }
    /// Gives invoice 911 services of these values with 5 % of ISS, the k-th (from 1) withholding `irrf(k)` %, each
    /// described by `descricao` and its number.
    void ComServicosRetidos(const std::vector<double>& valores, const std::function<double(int)>& irrf,
                            const QString& descricao)
    {
        int k = 0;
        for (double valor : valores) {
            ++k;
            Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, "
                "DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, IRRF, ISS) VALUES (" +
                QString::number(30000 + k) + ", 911, 'S', '" + descricao + " " + QString::number(k) + "', 'UN', 1, " +
                QString::number(valor) + ", " + QString::number(valor) + ", " + QString::number(irrf(k)) + ", 5)");
        }
    }

    /// Gives invoice 911 that many items of 10,00, each described by `descricao` and sold within the state, as its own
    /// item is.
    void ComItens(int itens, const QString& descricao = "ITEM")
    {
        Sql("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 911");
        for (int k = 1; k <= itens; ++k)
            Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, "
                "CODIGO_NATUREZA_OPERACAO) VALUES (" +
                QString::number(20000 + k) + ", 911, " + QString::number(k) + ", '" + descricao + " " +
                QString::number(k) + "', 'KG', 1, 1, 10, 10, 5101)");
    }

    const DotMatrixPage& Pagina(std::size_t n = 0) const { return prints.Job().Pages.at(n); }

    TF_Nota_Avulsa tela;
    TRDprint rd{&tela};
};
