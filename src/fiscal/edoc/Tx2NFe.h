// The TX2 text of an NF-e, written from the tag queries whose column names are the layout's field names. Both consoles
// build it the same way; the document server receives it whole, the local engines without the lines that instruct
// the server.
#pragma once

#include "fiscal/edoc/ControleTipoDocumento.h"

#include "platform/core/DateTime.h"

#include <functional>

class TDataSet;
class TDatabase;

/// What the header and item queries take besides the note.
struct ContextoTx2 {
    QString ambiente;   ///< the console's environment text: "P" is written for "Produção" and for none
    QString impressora; ///< the printer the server is to print on, or none
    /// Where the console logs its steps.
    std::function<void(const QString&)> log;
    /// The environment that the document server's status gives, for the payments of a console that shows none.
    std::function<QString()> ambienteServidor;
};

/// The field lines of the current row: every column but the last (the row's key), in order, a null one left out, its
/// value in one line. A data set of fewer than two columns writes nothing.
void adicionarCamposTx2(QStringList& lista, const TDataSet& consulta);
/// One "INCLUIRPARTE=" group for each row.
void adicionarGruposTx2(QStringList& lista, const QString& parte, TDataSet& consulta);

/// One "Nref" group for each document that the note refers to: the note that an entry note complements, the purchases
/// that its items export indirectly, the incoming invoices that a return gives back, the documents that an entry or an
/// outgoing note names, the fiscal-printer receipts and coupons that an outgoing note is issued for, the producer
/// invoices of an entry note and the purchases for export that a return gives back.
void gerarTx2ReferenciasNFe(QStringList& lista, int id_nota);

/// Why the note's company cannot issue it: a layout other than 4.00, the only one written; empty when it can.
QString leiauteNFeRecusado(int id_nota);
/// Why an entry note of the company cannot be issued: its text reads only outgoing invoices, so it would go without
/// recipient, items or totals; empty for an outgoing note.
QString notaEntradaRecusada(int id_nota);
/// Fills the note's lines and its access key, and stores the text on the note. Refuses a company on another layout
/// and an entry note.
void gerarTx2NFe(TNFe& nota, const ContextoTx2& contexto);

/// The e-mail addresses of type "FA" of the note's recipient and carrier, each joined with ",", and its number.
void carregarEmailsNota(int id_nota, QString& destinatarios, QString& numero, QString& transportadora);
void gerarTx2EmailNFe(TNFe& nota);
/// The mail lines of a note's text: the recipients' and the carrier's addresses parted by the separator, the
/// subject followed by the note's number, the text and, when asked, the PDF line.
void montarEmailTx2(TNFe& nota, QChar separador, const QString& assunto, const QString& texto, bool anexaPdf);

/// From when the version of the technical note applies to the company, the model and the environment ("P", "H").
TDateTime dataVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                  int empresa);
/// 1 for an outgoing note, 0 for an incoming one.
int tipoDocumentoNota(int id_nota);
/// The code of the note's document model, "55" when it has none.
QString modeloDocumentoNota(int id_nota);
/// The code of the model of a coupon of the point of sale, read on that connection; empty when it has none.
QString modeloDocumentoCupom(double id_cupom, TDatabase& banco);
/// Raises when an entrance note's category does not say how its stock is reversed.
void validarCategoriaNotaEntrada(int tipo, int id_nota, const ContextoTx2& contexto);
/// A natural-person issuer may use only the series 920 to 969.
void validarSeriePessoaFisica(int serie, bool pessoaFisica);

/// Keeps the note's last text on the note.
void gravarTx2NFe(const TNFe& nota);

/// The text as the engines' converter reads it: without the printer, e-mail and mode lines meant for the server.
QString textoParaConversor(const QStringList& linhas);
