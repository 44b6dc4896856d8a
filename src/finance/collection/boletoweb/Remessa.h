// Remittance and return files through the boleto web service. These talk to its homologation addresses with the
// homologation identity, and write through the finance service connection.
#pragma once

#include "finance/collection/boletoweb/Remessa.sql.h"

#include <QStringList>

class TDataSet;
class TDatabase;
class Variant;

/// Asks the service for the remittance of the boletos; a manual one (automatico 0) is saved in the folder, or where
/// the user chooses when there is none, an automatic one goes to the bank by the service.
void GeraRemessaBoletoWeb(const QStringList& ids, double remessa, double empresa, int automatico, const QString& pasta);
void SalvaArquivosRemessa(const QString& resposta, double remessa, double empresa, const QString& pasta);
/// As the library starts: each save of a remittance that a crash cut short is finished or undone, with a word to the
/// user, as a save does before it writes. A failure is shown and the start goes on; the next save tries again.
void ConcluiRemessasAoIniciar();
void AtualizaRemessa(const QString& situacao, const QString& arquivo, const QString& mensagem, double remessa,
                     const QString& nomeArquivo);
void GravaErroRemessa(double remessa, const QString& erro);
void GravaRemessaAutomatica(const QString& arquivo, double remessa);

/// Uploads a return file, and keeps the service's protocol on the data set's return.
void EnviaArquivoRetorno(const TDataSet& retorno, const QString& arquivo);
QString TokenRetorno(double retorno);

/// The insert statements of the return's lines; their parameters are set from the service's reading.
struct InsercoesRetorno {
    SqlText conciliado;
    SqlText naoConciliado;
};
/// Fills the lines of the data set's return from the service's reading of the uploaded file.
void ConsultaRetornoBoletoWeb(const TDataSet& retorno,
                              const InsercoesRetorno& insercoes = {Remessa_sql::qryInserirConciliado,
                                                                   Remessa_sql::qryInserirNaoConciliado});

/// 0 when no title has that our-number at the bank. Tried in turn: the key, the digits of the stored number, the
/// number as the bank prints it for the title's wallet and, when `exato`, the stored number itself.
double LocalizaTitulo(const QString& nossoNumero, double titulo, const Variant& banco, TDatabase& base, bool exato);
/// The same through the finance service connection, exact match included.
double LocalizaTituloNossoNumero(const QString& nossoNumero, double titulo, const Variant& banco);
qint64 InstrucaoDaOcorrencia(const QString& codigo);
void AtualizaDespesasTitulo(double despesas, double titulo);
