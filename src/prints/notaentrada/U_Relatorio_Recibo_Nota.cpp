/*
 * Lays out a landscape receipt from four queries: one drives the rows, and three supply lists that
 * the heading joins into single captions. The order of use is to build the report, call Abre with
 * the invoice, then print. The heading's handler reads the three lists as the band prints, so they
 * must be open by then. The receiver's caption is not among them and is left to the caller.
 */
#include "prints/notaentrada/U_Relatorio_Recibo_Nota.h"

#include "prints/notaentrada/U_Relatorio_Recibo_Nota.sql.h"

using sql = U_Relatorio_Recibo_Nota_sql;

// The labels are made inside QRBand1, so the class must keep the band declared before them:
// members are built in the order of their declaration.
TF_Relatorio_Recibo_Nota::TF_Relatorio_Recibo_Nota()
    : TF_Relatorio_Default("Recibo Materiais", PaperSize::A4Landscape()),
      Q_Recibo(sql::Q_Recibo),
      Q_Ordem_Compra(sql::Q_Ordem_Compra),
      Q_Autorizante(sql::Q_Autorizante),
      Q_Executor(sql::Q_Executor),
      QRBand1(ColumnHeader(42.1)),
      QRLabel9(QRBand1.Label({8.2, 14.0, 0, 0})),
      QRLabel20(QRBand1.Label({146.6, 2.9, 0, 0})),
      QRLabel21(QRBand1.Label({142.9, 8.5, 0, 0})),
      QRLabel22(QRBand1.Label({142.9, 14.3, 0, 0}))
{
    SetDataSet(Q_Recibo);
    QRBand1.OnBeforePrint = {this, &TF_Relatorio_Recibo_Nota::QRBand1BeforePrint};

    ReportBand& b = QRBand1;
    b.Label({0.5, 2.9, 6.9, 0}, "Nota:");
    b.Field({8.2, 2.9, 21.4, 0}, "NOTA_ENTRADA").Right();
    b.Label({0.5, 8.5, 15.9, 0}, "Fornecedor:");
    b.Field({17.2, 8.5, 14.6, 0}, "CODIGO_FORNECEDOR").Center();
    b.Label({32.3, 8.5, 1.3, 0}, "-");
    b.Field({34.9, 8.5, 74.3, 0}, "RAZAO_SOCIAL").Squeeze();
    b.Label({0.5, 14.0, 6.6, 0}, "O.C.:");
    b.Label({0.5, 19.6, 15.1, 0}, "Dt. Entrada:");
    b.Field({16.7, 19.6, 27.3, 0}, "DATA_ENTRADA").Center();
    b.Label({118.5, 2.9, 27.0, 0}, "Autorizante Compra:").Right();
    b.Label({118.5, 8.5, 23.5, 0}, "Executor Compra:").Right();
    b.Label({118.5, 14.3, 23.5, 0}, "Receptor Compra:").Right();
    for (double y : {24.6, 34.1, 40.2})
        b.Line(0, y, Width(), y);
    b.Label({1.1, 29.6, 7.4, 0}, "Itens").Size(9).Italic();
    b.Label({4.2, 36.0, 9.0, 0}, "Código");
    b.Label({14.8, 36.0, 10.1, 0}, "Material");
    b.Label({129.6, 36.0, 6.1, 0}, "Und.");
    b.Label({165.6, 36.0, 19.3, 0}, "Qtd. Nota").Right();
    b.Label({200.3, 36.0, 29.9, 0}, "Qtd. Conferida").Right();

    ReportBand& item = Detail(5.0);
    item.Field({0, 0.3, 13.2, 0}, "CODIGO_MATERIAL").Right();
    item.Field({14.8, 0.3, 112.4, 0}, "NOME").Squeeze();
    item.Field({129.6, 0.3, 13.0, 0}, "UNIDADE_ENTRADA");
    item.Field({163.2, 0.3, 22.2, 0}, "QUANTIDADE_UND").Right();
    item.Field({204.5, 0.3, 25.9, 0}, "QUANTIDADE_CONFERIDA", "###,###,##0.00").Right();
}

void TF_Relatorio_Recibo_Nota::Abre(qint64 sequencial_nota)
{
    // All four statements take the invoice under the same parameter name, so one loop serves them.
    for (TQuery* consulta : {&Q_Recibo, &Q_Ordem_Compra, &Q_Executor, &Q_Autorizante})
        consulta->Reopen({{"sequencial_nota", sequencial_nota}});
}

void TF_Relatorio_Recibo_Nota::QRBand1BeforePrint()
{
    // Local, so that a band printed again starts from empty texts and does not append to the last
    // ones. Each entry ends in a semicolon and a space, as in 40/2025; 71/2026; and a query
    // without rows gives an empty caption.
    QString ordens, autorizantes, executores;
    for (TDataSet& ordem : Q_Ordem_Compra)
        ordens += ordem["NUMERO_ORDEM_COMPRA"].AsString() + "/" + ordem["ANO_ORDEM_COMPRA"].AsString() + "; ";
    for (TDataSet& usuario : Q_Autorizante)
        autorizantes += Trim(usuario["USUARIO"].AsString()) + "; ";
    for (TDataSet& usuario : Q_Executor)
        executores += Trim(usuario["USUARIO"].AsString()) + "; ";
    QRLabel9.Caption = ordens;
    QRLabel20.Caption = autorizantes;
    QRLabel21.Caption = executores;
}
