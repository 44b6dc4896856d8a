// The MDF-e engine's small routines: the access key and its check digit, the names of its enumerations, the states'
// codes, paths and a few tests of texts.
#pragma once

#include "componentes/mdfe/MDFeTypes.h"

#include <QStringList>

namespace mdfe {

/// cUF, the year and month of the emission, CNPJ or CPF, model, series (3), number (9), emission type (1), code (8)
/// and the check digit. The emission date is an XSD date-time, or a date.
QString MontarChaveMDFe(const QString& cUF, const QString& dhEmi, const QString& cnpj, const QString& modelo,
                        const QString& serie, const QString& numero, const QString& tpEmis, const QString& codigo);
/// Raises EKitMDFeCheckParamsException for the first part that cannot serve.
void ValidarParametrosChaveMDFe(const QString& cUF, const QString& dhEmi, const QString& cnpj, const QString& modelo,
                                const QString& serie, const QString& numero, const QString& tpEmis,
                                const QString& codigo);
QString CalcularDigitoModulo11(const QString& digitos, int pesoMaximo, bool resto);

/// "1.00", "3.00", "3.00a", "3.00b".
QString VersaoManualMDFeToStr(TVersaoManualMDFe versao);
/// In any letter case; another text raises EKitMDFeVersaoManualException.
TVersaoManualMDFe StrToVersaoManualMDFe(const QString& texto);
/// The version written in the documents: "3.00" for every 3.00 edition.
QString VersaoEsquemaMDFe(TVersaoManualMDFe versao);
QString ModoOperacaoMDFeToStr(TModoOperacaoMDFe modo);
/// "CONTINGENCIA" in any case; anything else is moNormal.
TModoOperacaoMDFe StrToModoOperacaoMDFe(const QString& texto);
/// 1 "Retrato", 2 "Paisagem".
QString OrientacaoDAMDFEToStr(int orientacao);
int StrToOrientacaoDAMDFE(const QString& texto);
QString TipoCertificadoToStr(TCertificadoKind tipo);
TCertificadoKind StrToTipoCertificado(const QString& texto);
/// The IBGE code of a state or of "AN"; empty for anything else.
QString SiglaUFParaCodigo(const QString& sigla);
/// The operation's name in progress texts and messages; the send and the document inclusion have none.
QString TipoOperacaoMDFeToStr(TTipoOperacaoMDFe tipo);
QString UseTLSToStr(TUseTLS modo);
/// Another text raises mdfe::EKitException.
TUseTLS StrToUseTLS(const QString& texto);

/// The program's folder, with its final separator; EKitMDFeDirNotFoundException when it is gone.
QString DiretorioAtual();
/// A relative path lies in the program's folder; an existing folder gets its final separator; "" stays "".
QString ExpandirCaminho(const QString& caminho);
/// The candidate that exists: in the program's folder, as it stands, or else unchanged; a folder gets its separator.
QString ResolverCaminho(const QString& caminho);
void IncluirBarraFinal(QString& caminho);
bool DiretorioExiste(const QString& caminho);
/// 0 the user's documents, 1 the common application data, 2 the user's local application data, 3 the programs'
/// folder, 4 the public documents; another number raises.
QString PastaPorTipo(int tipo);

/// "#" a digit, "&" a lower-case and "@" an upper-case letter, anything else itself; the lengths must agree.
bool ValidarMascara(const QString& valor, const QString& mascara);
/// True for an empty text.
bool SomenteDigitos(const QString& texto);
/// Counted from 1; 0 when none of the delimiters is found at or after the start.
int PosicaoDelimitador(const QString& delimitadores, const QString& texto, int inicio);
/// The pieces between the delimiters, empty ones included; an empty text has none.
QStringList DividirTexto(const QString& texto, const QString& delimitadores);
bool InteiroNaoNegativo(const QString& texto);
bool VersaoQuatroPartesValida(const QString& texto);

} // namespace mdfe
