// Access keys, dates and small readings of NF-e texts. `logErro` is the folder of the exception log.
#pragma once

#include "componentes/nfe/NFeTypes.h"

/// The 44 digits of an access key. The date is "yyyy-mm-dd", with or without a time.
QString MontarChaveNFe(const QString& emissao, const QString& codigoUF, const QString& cnpjCpf, const QString& modelo,
                       const QString& serie, const QString& numero, const QString& tpEmis,
                       const QString& codigoNumerico, const QString& logErro = {});
bool EhChaveNFe(const QString& texto);

/// The 36 digits of the second bar code of a contingency DANFE. The value has no separator; the flags are "1" or "2".
QString GerarDadosNFeContingencia(const QString& codigoUF, const QString& tpEmis, const QString& cnpjCpf,
                                  const QString& valor, const QString& icmsProprio, const QString& icmsST,
                                  const QString& dia, const QString& logErro = {});
/// That code for a note issued on security paper (tpEmis 2 or 5); "" for any other.
QString CodigoBarrasContingencia(const QString& nota, const QString& logErro = {});

/// The key in the Id of the first infNFe, or "".
QString ExtrairChaveNFe(const QString& xml);
QString ExtrairNumeroRecibo(const QString& xml);
/// The first Id attribute of a document; raises when it has none.
QString ObterIdNota(const QString& xml, const QString& logErro = {});
/// Whether the text holds the cancellation event of that key.
bool NFeIsCancelado(const QString& chave, const QString& xml);

bool StatusAutorizado(const QString& cStat);
bool StatusDenegado(const QString& cStat);

// A blank text gives "" in these three.
/// "yyyy-mm-dd" to "dd/mm/yyyy".
QString FormatarDataXml(const QString& data, const QString& logErro = {});
/// Layout 2.00 has dates; later ones have a date, a time and an offset.
QString FormatarDataXmlPorVersao(const QString& data, const QString& versao, const QString& logErro = {});
/// The "hh:mm:ss" of a date and time.
QString FormatarHoraXml(const QString& dataHora, const QString& logErro = {});

/// A folder without the manual's sub-folder ("vm60") at its end, and with a final separator.
QString RemoverPastaVersaoManual(const QString& pasta);
/// The same folder with the sub-folder of a manual.
QString PastaDaVersaoManual(const QString& pasta, TVersaoManual manual);
