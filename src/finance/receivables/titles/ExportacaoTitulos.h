// The comma-separated export of the listed receivable titles.
#pragma once

#include <QString>

class TDataSet;

/// A field that holds a comma goes in double quotes, with any inner double quote doubled: written bare, a customer
/// named "Silva, Filhos" would shift every column after it.
QString CampoExportacao(const QString& campo);
QString CabecalhoExportacao();
/// The listed title as one line of the export, without the line break.
QString LinhaExportacao(const TDataSet& titulo);
