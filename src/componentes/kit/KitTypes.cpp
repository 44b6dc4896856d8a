/*
 * Converts the shared enumerations to their texts and back through tables of names, and looks up
 * state codes. Writing indexes a table with the enumerator; reading finds the position with
 * IndiceDoNome and casts it back. Each table must therefore keep the order and length of its
 * enumeration in KitTypes.h, or values would silently change their meaning.
 */
#include "componentes/kit/KitTypes.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace {

constexpr const char* TiposDeCertificado[] = {"MEMORY", "LOCALMACHINE", "FILE", "ACTIVEDIRECTORY", "SMARTCARD"};
constexpr const char* ModosTLS[] = {"NoTLSSupport", "UseImplicitTLS", "UseRequireTLS", "UseExplicitTLS"};
constexpr const char* ModosFrenteVerso[] = {"DESABILITADO", "VERTICAL", "HORIZONTAL"};

// Each entry is a two-letter abbreviation, "=" and the code; CodigoIbgeUF cuts them at these fixed
// positions.
constexpr const char* Estados[] = {"AC=12", "AL=27", "AP=16", "AM=13", "BA=29", "CE=23", "DF=53",
                                   "ES=32", "GO=52", "MA=21", "MT=51", "MS=50", "MG=31", "PA=15",
                                   "PB=25", "PR=41", "PE=26", "PI=22", "RJ=33", "RN=24", "RS=43",
                                   "RO=11", "RR=14", "SC=42", "SP=35", "SE=28", "TO=17", "AN=91"};

} // namespace

std::optional<int> IndiceDoNome(std::span<const char* const> nomes, const QString& texto)
{
    // A plain search from the start, so with duplicate names the first position would win.
    for (size_t i = 0; i < nomes.size(); ++i)
        if (SameText(nomes[i], texto))
            return static_cast<int>(i);
    return std::nullopt;
}

QString AmbienteToStr(TAmbienteKind ambiente)
{
    return ambiente == akProducao ? "1" : "2";
}

QString CertificadoKindToStr(TCertificadoKind tipo)
{
    return TiposDeCertificado[tipo];
}

TCertificadoKind StrToCertificadoKind(const QString& texto)
{
    return TCertificadoKind(IndiceDoNome(TiposDeCertificado, texto).value_or(ckFile));
}

QString UseTLSToStr(TUseTLS modo)
{
    return ModosTLS[modo];
}

TUseTLS StrToUseTLS(const QString& texto)
{
    if (const auto indice = IndiceDoNome(ModosTLS, texto))
        return TUseTLS(*indice);
    // Raise must not return, as no value follows it.
    Raise("Modo TLS informado: " + texto +
          " não é suportado. \rUtilize: NoTLSSupport, UseImplicitTLS, UseRequireTLS ou UseExplicitTLS");
}

QString ImprimirFrenteVersoToStr(TImprimirFrenteVersoKind modo)
{
    return ModosFrenteVerso[modo];
}

TImprimirFrenteVersoKind StrToImprimirFrenteVerso(const QString& texto)
{
    return TImprimirFrenteVersoKind(IndiceDoNome(ModosFrenteVerso, texto).value_or(fvDesabilitado));
}

QString CodigoIbgeUF(const QString& sigla)
{
    // "sp" matches the first two characters of "SP=35", and the text from position 3 gives "35".
    for (const QString estado : Estados)
        if (SameText(estado.left(2), sigla))
            return estado.mid(3);
    return {};
}
