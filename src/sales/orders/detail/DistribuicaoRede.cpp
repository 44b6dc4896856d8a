/*
 * Builds the SQL for an order's split among stores, in which each store takes a numbered pair of
 * columns, and does the arithmetic on the quantities. Statement templates carry placeholders: #N
 * becomes one column's number, and the commented ones take a text repeated for columns 1 to
 * LojasDistribuicao. The number must be part of the text because a column name cannot be bound,
 * while customer and quantities stay bound parameters.
 */
#include "sales/orders/detail/DistribuicaoRede.h"

#include "sales/orders/detail/DistribuicaoRede.sql.h"

#include "platform/core/Currency.h"

#include <QStringList>

using sql = DistribuicaoRede_sql;

namespace {

// Replaces every #N, on a copy of the template.
QString DaColuna(const QString& modelo, int coluna)
{
    return QString(modelo).replace("#N", QString::number(coluna));
}

/// One text for each column, joined.
QString PorColuna(const std::function<QString(const QString&)>& texto, const QString& separador)
{
    QStringList partes;
    for (int coluna = 1; coluna <= LojasDistribuicao; ++coluna)
        partes << texto(QString::number(coluna));
    return partes.join(separador);
}

} // namespace

QString ColunaLoja(int coluna)
{
    return "CODIGO_CLIENTE_" + QString::number(coluna);
}

QString ColunaQuantidade(int coluna)
{
    return "QUANTIDADE_" + QString::number(coluna);
}

QString SqlLojasDoPedido()
{
    return PorColuna([](const QString& n) { return QString(sql::LojaDoPedido).replace("#N", n); }, "\n UNION ALL\n");
}

QString SqlColunaDaLoja()
{
    // Wrapping the union lets a single condition filter all its branches.
    return "SELECT CLA.COLUNA, CLA.CODIGO_CLIENTE FROM (" + SqlLojasDoPedido() +
           ") CLA WHERE CLA.CODIGO_CLIENTE = :CODIGO_CLIENTE";
}

QString SqlGravaLoja(int coluna)
{
    return DaColuna(sql::GravaLoja, coluna);
}

QString SqlRetiraLoja(int coluna)
{
    return DaColuna(sql::RetiraLoja, coluna);
}

QString SqlItensDistribuicao()
{
    return QString(sql::ItensDistribuicao)
        .replace("/*COLUNAS*/", PorColuna(
                                    [](const QString& n) {
                                        // For column 7 this gives CODIGO_CLIENTE_7, QUANTIDADE_7
                                        // and the store's name as NOME_FANTASIA_7. The closing
                                        // comma means that the template must go on with another
                                        // column. In the total, NVL keeps one empty quantity from
                                        // making the whole sum null.
                                        return "PDR.CODIGO_CLIENTE_" + n + ", PDR.QUANTIDADE_" + n +
                                               ", (SELECT C.NOME_FANTAZIA FROM TALVO_FIN.CLIENTE C WHERE "
                                               "C.CODIGO_CLIENTE = PDR.CODIGO_CLIENTE_" +
                                               n + ") NOME_FANTASIA_" + n + ",";
                                    },
                                    "\n"))
        .replace("/*TOTAL*/", PorColuna([](const QString& n) { return "+ NVL(PDR.QUANTIDADE_" + n + ", 0)"; }, " "));
}

QString SqlAlteraQuantidades()
{
    return QString(sql::AlteraQuantidades)
        .replace("/*QUANTIDADES*/",
                 PorColuna([](const QString& n) { return "QUANTIDADE_" + n + " = :QUANTIDADE_" + n; }, ", "));
}

QString SqlRedesLojas()
{
    return QString(sql::RedesLojas).replace("/*LOJAS*/", SqlLojasDoPedido());
}

double TotalDistribuido(const double (&quantidades)[LojasDistribuicao], int coluna, double novoValor)
{
    double total = 0;
    // Columns count from 1 and the array from 0. With 5, 3 and otherwise zeros, putting 4 in
    // column 2 gives 9, not 12.
    for (int i = 1; i <= LojasDistribuicao; ++i)
        total += i == coluna ? novoValor : quantidades[i - 1];
    return total;
}

bool UltrapassaQuantidade(double total, double quantidade)
{
    // Unrounded, 0.1 + 0.2 would exceed 0.3 by a binary remainder; at three decimals they are
    // equal, while 10.001 still exceeds 10.
    return RoundHalfEven(total, 3) > RoundHalfEven(quantidade, 3);
}

int ColunaLivre(const bool (&ocupadas)[LojasDistribuicao])
{
    // If columns 1 and 2 are taken and 3 is free, i stops at 2 and the result is 3.
    for (int i = 0; i < LojasDistribuicao; ++i)
        if (!ocupadas[i])
            return i + 1;
    return 0;
}
