/*
 * Converts the engine's enumerations to their texts and back. An enumerator's value is its
 * position in the matching array, so writing a text is plain indexing. Reading one searches the
 * same array through IndiceDoNome and casts the index found; a text with no match raises, with the
 * log folder passed on.
 */
#include "componentes/nfe/NFeTypes.h"

#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeException.h"

namespace {

constexpr const char* Manuais[] = {"2.0.2a", "3.0", "4.0", "5.0", "5.0a", "6.0"};
constexpr const char* Modos[] = {"NORMAL", "SVCAN", "SVCRS", "EPEC"};
constexpr const char* Esquemas[] = {
    "pl_005a", "pl_005b", "pl_005c", "pl_005d", "pl_005f", "pl_006e", "pl_006f", "pl_006g", "pl_006i",  "pl_006j",
    "pl_006m", "pl_006n", "pl_006p", "pl_006q", "pl_006r", "pl_006s", "pl_006t", "pl_006u", "pl_006v",  "pl_008a",
    "pl_008b", "pl_008c", "pl_008d", "pl_008e", "pl_008f", "pl_008g", "pl_008h", "pl_008i", "pl_008i1", "pl_008i2",
    "pl_009",  "pl_009g", "pl_009i", "pl_009j", "pl_009k", "pl_009m", "pl_009n", "pl_009o"};
// Compares the count alone: pl_009o is 37, so 38 texts are needed. Two texts in swapped places
// would still compile, so a new package goes to the same position here and in the enumeration.
static_assert(std::size(Esquemas) == pl_009o + 1);

} // namespace

QString VersaoManualToStr(TVersaoManual versao)
{
    return Manuais[versao];
}

TVersaoManual StrToVersaoManual(const QString& texto, const QString& logErro)
{
    if (const auto indice = IndiceDoNome(Manuais, texto))
        return TVersaoManual(*indice);
    throw EKitNFeVersaoManualException(
        Preencher("Versão do Manual informada: %s não é suportada. \rUtilize: 2.0.2a, 3.0, 4.0, 5.0, 5.0a ou 6.0",
                  {texto}),
        logErro);
}

QString ModoOperacaoToStr(TModoOperacao modo)
{
    return Modos[modo];
}

TModoOperacao StrToModoOperacao(const QString& texto, const QString& logErro)
{
    if (const auto indice = IndiceDoNome(Modos, texto))
        return TModoOperacao(*indice);
    throw EKitNFeModoOperacaoException(
        Preencher("Modo Operação informado: %s não é suportado. \rUtilize: Normal, EPEC, SVCAN ou SVCRS", {texto}),
        logErro);
}

QString VersaoEsquemaToStr(TVersaoEsquema versao)
{
    return Esquemas[versao];
}

TVersaoEsquema StrToVersaoEsquema(const QString& texto, const QString& logErro)
{
    if (const auto indice = IndiceDoNome(Esquemas, texto))
        return TVersaoEsquema(*indice);
    throw EKitNFeVersaoManualException(Preencher("Versão do Esquema informada: %s não é suportada.", {texto}), logErro);
}

QString VersoesEsquemaToStr(TVersaoEsquema primeira, TVersaoEsquema ultima)
{
    // Both ends are included, hence the + 1 for the past-the-end pointer: pl_008i to pl_008i2
    // gives "pl_008i, pl_008i1, pl_008i2". The first must not come after the last.
    return QStringList(Esquemas + primeira, Esquemas + ultima + 1).join(", ");
}
