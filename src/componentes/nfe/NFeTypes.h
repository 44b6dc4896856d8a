// The enumerations and the plain settings of the NF-e engine.
#pragma once

#include "componentes/kit/KitTypes.h"

inline constexpr char NamespaceNFe[] = "http://www.portalfiscal.inf.br/nfe";

// The values index the name table in NFeTypes.cpp and the folder table in NFeUtils.cpp. A manual
// that is added or moved here must take the same place in both, and neither table has a
// compile-time check.
enum TVersaoManual { vm202a, vm30, vm40, vm50, vm50a, vm60 };
// The values index the mode names in NFeTypes.cpp, so the order must match there.
enum TModoOperacao { moNormal, moSVCAN, moSVCRS, moEPEC };
enum TLayoutConvKind { lkTXTDic, lkTXTDataSet, lkTXTRec, lkTXTJson };

/// The authority's schema packages, in order, so that those of one manual are a range.
// clang-format off
enum TVersaoEsquema {
    // Numbered from 0 without gaps, as the values index the table of names. A package added after
    // pl_009o must also replace it in the static_assert beside that table.
    pl_005a, pl_005b, pl_005c, pl_005d, pl_005f,
    pl_006e, pl_006f, pl_006g, pl_006i, pl_006j,
    pl_006m, pl_006n, pl_006p, pl_006q, pl_006r, pl_006s, pl_006t, pl_006u, pl_006v,
    pl_008a, pl_008b, pl_008c, pl_008d, pl_008e, pl_008f, pl_008g, pl_008h, pl_008i, pl_008i1, pl_008i2,
    pl_009, pl_009g, pl_009i, pl_009j, pl_009k, pl_009m, pl_009n, pl_009o,
};
// clang-format on

// The Str… forms take any letter case, and raise for a text that they do not know.
QString VersaoManualToStr(TVersaoManual versao);
// The folder in logErro is handed to the exception when the text is unknown; it plays no part in a
// successful conversion.
TVersaoManual StrToVersaoManual(const QString& texto, const QString& logErro = {});
QString ModoOperacaoToStr(TModoOperacao modo);
TModoOperacao StrToModoOperacao(const QString& texto, const QString& logErro = {});
QString VersaoEsquemaToStr(TVersaoEsquema versao);
TVersaoEsquema StrToVersaoEsquema(const QString& texto, const QString& logErro = {});
// The names of a range with both ends included, separated by ", ".
QString VersoesEsquemaToStr(TVersaoEsquema primeira, TVersaoEsquema ultima);

// Defaults that hold until a caller assigns something else. Texts without an initialiser start
// empty, while numbers, flags and the enumeration need theirs, because a plain local variable of
// this type would otherwise hold indeterminate values in them.
struct TDanfeSettings {
    QString LogotipoEmitente;
    QString FraseContingencia = "Danfe em contingência - Impresso em decorrência de problemas técnicos";
    QString FraseHomologacao = "SEM VALOR FISCAL";
    QString ModeloRetrato;
    QString ModeloPaisagem;
    QString ModeloDanfeSimplificado;
    QString ModeloRetratoCancelamento;
    QString ModeloDanfeXmlResumo;
    QString ModeloRTMCCe;
    QString LineDelimiter = "|";
    QString ConfigTextoRodapeEsq;
    QString ConfigTextoRodapeDir;
    QString EmailEmitente;
    int QtdeCopias = 1;
    int InfCplMaxCol = 68;
    int InfCplMaxRow = 7;
    TImprimirFrenteVersoKind ImprimirFrenteVerso = fvDesabilitado;
    bool InfCplQuebrarLinhaAut = false;
    bool ImprimirVolume = false;
    bool ImprimirDuplicata = true;
    bool ImprimirUnidadeTributada = false;
    bool ImprimirObsCont = false;
    bool ImprimirLocalRetiradaEntrega = true;
    bool ImprimirVlrTotalDanfeSimplificado = false;
    bool MensagemPartilhaAutomatica = false;
    bool MensagemFCP = false;
    bool MensagemIcmsDesonerado = false;
    bool MensagemIcmsMonofasico = false;
    bool ExibirAcrescimoEDesconto = false;
};
