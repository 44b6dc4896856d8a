// The fixture of the readers' tests: the host's return form, the items that remittances carried, and return files
// written column by column.
#pragma once

#include "finance/payments/retorno/Leitores.h"
#include "host/retorno/U_RetornoPagamentos.h"

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "testing/Rastro.h"
#include "testing/Screen.h"

#include <QRegularExpression>
#include <QScopeGuard>

using Leitor = void (*)(F_Processar_Retorno_Var&);

/// A line of that length, blank but for the texts placed at their first columns.
inline QString Registro(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    QString linha(tamanho, ' ');
    for (const auto& [coluna, texto] : campos)
        linha.replace(coluna - 1, texto.size(), texto);
    return linha.left(tamanho);
}

struct RetornoTest : ScreenTest {
    /// Every statement of the test, as a trace of the database's sessions shows it.
    Rastro rastro{DatabaseSession()};
    TF_RetornoPagamentos& form = Open(F_RetornoPagamentos);

    RetornoTest()
    {
        SqlScript(R"(
            INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE,
                    RETORNO)
            SELECT 101, 1, 5001, 7001, NULL FROM DUAL UNION ALL
            SELECT 102, 1, 5002, 7002, 'O' FROM DUAL UNION ALL
            SELECT 103, 1, 5003, 7003, 'R' FROM DUAL UNION ALL
            SELECT 1234, 1, 5004, 7004, NULL FROM DUAL;
            INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, RETORNO)
            SELECT 101, 1, NULL FROM DUAL UNION ALL
            SELECT 55, 1, NULL FROM DUAL;
            INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE
                   (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, CODIGO_RASTREAMENTO)
            SELECT 7001, 5001, '30', 'RAST0001' FROM DUAL UNION ALL
            SELECT 7009, 5009, '30', 'RAST0009' FROM DUAL;
        )");
    }

    void Le(Leitor leitor, const QStringList& linhas)
    {
        Le(leitor, Encode(linhas.isEmpty() ? QString() : linhas.join("\r\n") + "\r\n"));
    }

    /// A file as the bank, an editor or a web channel may have saved it.
    void Le(Leitor leitor, const QByteArray& conteudo)
    {
        const QString arquivo = TestPath("RETORNO.RET");
        WriteFile(arquivo, conteudo);
        form.Edit2.SetText(arquivo);
        rastro.textos.clear();
        const auto guarda = qScopeGuard([&] {
            static const QRegularExpression consulta("ROWNUM.*FROM TALVO_FIN\\.ITEM_PAGAMENTO_",
                                                     QRegularExpression::DotMatchesEverythingOption);
            consultas = rastro.textos.filter(consulta);
        });
        leitor(F_Processar_Retorno);
    }

    /// Every look-up of an item or a transfer of the last run names the layout's program, or none.
    void EsperaPrograma(const QString& programa)
    {
        ASSERT_FALSE(consultas.isEmpty());
        const QString inicio = programa.isEmpty() ? "SELECT ROWNUM" : "SELECT " + programa + " ROWNUM";
        for (const QString& consulta : consultas)
            EXPECT_TRUE(consulta.startsWith(inicio)) << consulta.toStdString();
    }

    /// The reader's look-ups of items and transfers in the last run, in their order.
    QStringList consultas;

    /// Each row as the texts of those columns, with "|" between them.
    QStringList Linhas(const QStringList& colunas)
    {
        QStringList linhas;
        for (TDataSet& row : form.Q_Retorno) {
            QStringList valores;
            for (const QString& coluna : colunas)
                valores += row[coluna].AsString();
            linhas += valores.join('|');
        }
        return linhas;
    }
};
