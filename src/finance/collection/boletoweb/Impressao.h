// The PDFs of registered boletos: stored with their titles, or printed on the workstation.
#pragma once

#include "logistics/integracoes/DeDadosParaJSON.h"

#include <QByteArray>
#include <QStringList>

class TDataSet;
class TLog;

/// One PDF to store with its title.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    double valorBoleto = 0;
    QString nomeArquivo;
    QString origem;
    QString justificativa;
    QByteArray arquivoBoleto;
};

/// Fetches the PDF of each title that has an integration id and stores it. `sistema` is "FINANCEIRO" or
/// "GESTAO_VENDAS"; `origem` "E-DOC" stores a title's first PDF only, "TITULOS_RECEBER" every one.
void GeraPDFBoletos(TDataSet& titulos, const QString& sistema, const QString& origem, const QString& justificativa);

/// Fetches one PDF with the boletos of all the titles and prints it ("Print"), opens it ("Open") or only saves it.
/// An empty folder is the temporary one. Returns the file written.
QString ImprimeBoletos(TDataSet& titulos, const QString& modo, TLog* log = nullptr, const QString& pasta = {});

void DescartaBoleto(const TDataSet& titulos, const QString& id);
void GravaBoletoTitulo(const TDadosBoleto& boleto, const QString& sistema, const QString& justificativa);
bool TituloSemBoleto(double titulo);
/// The print request: the data set's part from the list, and the ids.
QString MontaJSONImpressao(const TDataSet& titulos, const TListaCampos& lista, const QStringList& ids);
