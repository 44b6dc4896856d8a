/*
 * Checks and builds the MDF-e access key, converts the engine's enumerations to and from text,
 * resolves paths against the program's folder and tests short texts. Several functions just hand
 * over to a shared routine, and some add the engine's own exception and message. The key is built
 * in one pass: MontarChaveMDFe validates its parts, joins them and appends the check digit. For
 * paths, ExpandirCaminho makes a relative path absolute through DiretorioAtual and lets
 * ResolverCaminho pick the final form. The name tables are indexed by enumeration value, so they
 * must change together with the enumerations.
 */
#include "componentes/mdfe/MDFeUtils.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/MDFeException.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace mdfe {

namespace {

// Indexed by TVersaoManualMDFe, in both directions: vm30a is 2 and gives "3.00a", and the text
// "3.00a" gives back 2.
constexpr const char* Versoes[] = {"1.00", "3.00", "3.00a", "3.00b"};

// Indexed by TTipoOperacaoMDFe. The empty entries at 0 and 7 hold the places of toEnvio and
// toInclusaoDfe; removing one would shift the names after it.
constexpr const char* Operacoes[] = {"",
                                     "ConsultarReciboMDFe",
                                     "ConsultarMDFe",
                                     "CancelamentoMDFe",
                                     "EncerramentoMDFe",
                                     "StatusDoServicoMDFe",
                                     "InclusaoCondutorMDFe",
                                     "",
                                     "PagamentoOperacaoMDFe",
                                     "ConfirmarServicoMDFe",
                                     "AlteracaoPagamentoServicoMDFe"};

} // namespace

// The checks run from general to particular: parts left empty, parts that are no integer, lengths,
// then the date. The first failure raises, so later checks can rely on the earlier ones.
void ValidarParametrosChaveMDFe(const QString& cUF, const QString& dhEmi, const QString& cnpj, const QString& modelo,
                                const QString& serie, const QString& numero, const QString& tpEmis,
                                const QString& codigo)
{
    // The order must match NaoInteiro below, which is read with the same index. The emission date
    // is absent because it is no integer and has its own checks at the end.
    const std::pair<const char*, const QString*> partes[] = {{"Código da UF Emitente", &cUF},
                                                             {"CNPJ/CPF do Emitente", &cnpj},
                                                             {"Código do Modelo do Documento Fiscal", &modelo},
                                                             {"Série do Documento Fiscal", &serie},
                                                             {"Número do MDFe", &numero},
                                                             {"Código (cDMF)", &codigo},
                                                             {"Tipo de Emissão", &tpEmis}};
    if (std::ranges::any_of(partes, [](const auto& parte) { return parte.second->isEmpty(); })) {
        // One empty part is enough to fail, but the message lists all seven with their values, so
        // that the gaps show beside what was given.
        QString mensagem = "Os campos abaixo são obrigatórios para o cálculo do dígito verificador: ";
        for (const auto& [nome, valor] : partes)
            mensagem += QString("\r%1 = %2 ").arg(nome, *valor);
        throw EKitMDFeCheckParamsException(CreateFmt, mensagem);
    }
    constexpr const char* NaoInteiro[] = {"O Código da UF Emitente \"%1\" deve ser um número Inteiro.",
                                          "O CNPJ/CPF do Emitente \"%1\" deve ser um número Inteiro.",
                                          "O Código do Modelo do Documento Fiscal \"%1\" deve ser um número Inteiro.",
                                          "A Série do Documento Fiscal \"%1\" deve ser um número Inteiro.",
                                          "O Número do MDFe \"%1\" deve ser um número Inteiro.",
                                          "O Código (cDMF) \"%1\" deve ser um número Inteiro.",
                                          "O Tipo de Emissão \"%1\" deve ser um número Inteiro."};
    for (size_t i = 0; i < std::size(partes); ++i)
        if (!TryStrToInt(*partes[i].second))
            throw EKitMDFeCheckParamsException(CreateFmt, QString(NaoInteiro[i]).arg(*partes[i].second));
    // The key reserves eight places for the code; a longer one would lengthen the key and displace
    // the check digit.
    if (codigo.size() >= 9)
        throw EKitMDFeCheckParamsException(
            CreateFmt, QString("O Código (cDMF) \"%1\", excede o máximo de 8 dígitos.").arg(codigo));
    // Tested as a length: more than three characters do not fit the series' three places in the
    // key.
    if (serie.size() >= 4)
        throw EKitMDFeCheckParamsException("A série não pode ser maior que 999");
    if (dhEmi.isEmpty())
        throw EKitMDFeCheckParamsException(
            "A Data de Emissão não foi informada. Utilizar o formato YYYY-MM-DDTHH:mm:ssTZD");
    // 25 is the length of a date-time with its offset, as "2024-01-31T10:00:00-03:00", and 10 that
    // of the date alone. Only the length is tested here; reading the date is left to
    // MontarChaveMDFe.
    if (dhEmi.size() != 25 && dhEmi.size() != 10)
        throw EKitMDFeCheckParamsException(
            CreateFmt, QString("%sData de Emissão no Formato inválido. Utilizar o formato YYYY-MM-DDTHH:mm:ssTZD")
                           .replace("%s", dhEmi));
}

// Validation comes first because the joining below takes its input as good. CNPJ and model go in
// as given, so their width is up to the caller.
QString MontarChaveMDFe(const QString& cUF, const QString& dhEmi, const QString& cnpj, const QString& modelo,
                        const QString& serie, const QString& numero, const QString& tpEmis, const QString& codigo)
{
    ValidarParametrosChaveMDFe(cUF, dhEmi, cnpj, modelo, serie, numero, tpEmis, codigo);
    const TDateTime emissao = TKitGovUtils::XsdDateTimeToDateTime(dhEmi);
    // With state 35, January 2024, a CNPJ of 14 digits, a model of 2, series 1 and number 123, the
    // parts are 35, 2401, the CNPJ, the model, 001, 000000123, one digit of emission type and
    // eight of code. That makes 43 digits, and the check digit is the 44th.
    const QString digitos = TKitGovUtils::Czro(cUF, 2) + FormatDateTime("yymm", emissao) + cnpj + modelo +
                            TKitGovUtils::Czro(serie, 3) + TKitGovUtils::Czro(numero, 9) +
                            TKitGovUtils::Czro(tpEmis, 1) + TKitGovUtils::Czro(codigo, 8);
    return digitos + CalcularDigitoModulo11(digitos, 9, false);
}

QString CalcularDigitoModulo11(const QString& digitos, int pesoMaximo, bool resto)
{
    return QString::number(DigitoModulo11(digitos, pesoMaximo, resto));
}

// The value indexes the table without a range check, so it must be one of the four enumerators.
QString VersaoManualMDFeToStr(TVersaoManualMDFe versao)
{
    return Versoes[versao];
}

// The index found is the enumeration value itself. The message for an unknown text suggests
// "3.00b", the last entry.
TVersaoManualMDFe StrToVersaoManualMDFe(const QString& texto)
{
    if (const auto indice = IndiceDoNome(Versoes, texto))
        return TVersaoManualMDFe(*indice);
    throw EKitMDFeVersaoManualException(
        CreateFmt, QString("Versão do Manual informada: %1 não é suportada. \rUtilize: %2").arg(texto, Versoes[vm30b]));
}

// Anything but vm10 gives "3.00", and so would an edition added to the enumeration later.
QString VersaoEsquemaMDFe(TVersaoManualMDFe versao)
{
    return versao == vm10 ? "1.00" : "3.00";
}

QString ModoOperacaoMDFeToStr(TModoOperacaoMDFe modo)
{
    return modo == moContingencia ? "CONTINGENCIA" : "NORMAL";
}

TModoOperacaoMDFe StrToModoOperacaoMDFe(const QString& texto)
{
    return SameText(texto, "CONTINGENCIA") ? moContingencia : moNormal;
}

// Another number gives an empty text, which StrToOrientacaoDAMDFE reads as 1, so such a number
// does not survive the round trip.
QString OrientacaoDAMDFEToStr(int orientacao)
{
    return orientacao == 1 ? "Retrato" : orientacao == 2 ? "Paisagem" : QString();
}

int StrToOrientacaoDAMDFE(const QString& texto)
{
    return SameText(texto, "PAISAGEM") ? 2 : 1;
}

QString TipoCertificadoToStr(TCertificadoKind tipo)
{
    return CertificadoKindToStr(tipo);
}

TCertificadoKind StrToTipoCertificado(const QString& texto)
{
    return StrToCertificadoKind(texto);
}

QString SiglaUFParaCodigo(const QString& sigla)
{
    return CodigoIbgeUF(sigla);
}

// A number outside the table, possible through a cast, gives an empty text, just as the operations
// without a name do.
QString TipoOperacaoMDFeToStr(TTipoOperacaoMDFe tipo)
{
    return tipo >= 0 && size_t(tipo) < std::size(Operacoes) ? Operacoes[tipo] : "";
}

QString UseTLSToStr(TUseTLS modo)
{
    // The leading "::" selects the global function; the plain name would also find the one being
    // defined here.
    return ::UseTLSToStr(modo);
}

// Replaces whatever error the global function raises by the engine's own, whose message lists the
// accepted names.
TUseTLS StrToUseTLS(const QString& texto)
{
    try {
        return ::StrToUseTLS(texto);
    } catch (const Exception&) {
        throw EKitException(
            QString("UseTLS informado: %1 não é suportado. \rUtilize: NoTLSSupport, UseImplicitTLS, UseRequireTLS ou "
                    "UseExplicitTLS")
                .arg(texto));
    }
}

// The folder is tested on each call, so its removal while the program runs is noticed. Callers
// append a relative path directly and depend on the final separator.
QString DiretorioAtual()
{
    const QString pasta = ObterDiretorioAtual();
    if (!DirectoryExists(pasta))
        throw EKitMDFeDirNotFoundException("Não foi possível encontrar o Diretório Atual: " + pasta);
    return pasta;
}

QString ExpandirCaminho(const QString& caminho)
{
    // Without this return, an empty path would expand to the program's folder itself.
    if (caminho.isEmpty())
        return {};
    return ResolverCaminho(EhCaminhoAbsoluto(caminho) ? caminho : DiretorioAtual() + caminho);
}

// For a relative path, a match in the program's folder wins over the path as it stands. When
// nothing exists, the path as it stands is the result.
QString ResolverCaminho(const QString& caminho)
{
    const auto existe = [](const QString& local) { return FileExists(local) || DirectoryExists(local); };
    // A single leading backslash is dropped, so that "\temp" can follow the folder's own
    // separator. Two of them begin a network path and are kept.
    const QString relativo = caminho.startsWith('\\') && !caminho.startsWith("\\\\") ? caminho.mid(1) : caminho;
    QString escolhido = ResolvePath(caminho);
    // The test for an absolute path comes first, so DiretorioAtual, which may raise, is not called
    // for one.
    if (!EhCaminhoAbsoluto(caminho) && existe(DiretorioAtual() + relativo))
        escolhido = ResolvePath(DiretorioAtual() + relativo);
    else if (!DirectoryExists(caminho) && !EhCaminhoAbsoluto(caminho) && FileExists(ObterDiretorioAtual() + relativo))
        escolhido = ResolvePath(ObterDiretorioAtual() + relativo);
    // Tested on the chosen path, so a folder that does not exist yet gets no separator.
    if (DirectoryExists(escolhido) && !escolhido.endsWith('/'))
        escolhido += '/';
    return escolhido;
}

// Changes the path in place and follows its style: "C:\temp" gets a backslash, "temp" a slash. An
// empty path stays empty, since a lone slash would mean the root.
void IncluirBarraFinal(QString& caminho)
{
    if (!caminho.isEmpty() && !caminho.endsWith('\\') && !caminho.endsWith('/'))
        caminho += caminho.contains('\\') ? '\\' : '/';
}

bool DiretorioExiste(const QString& caminho)
{
    return DirectoryExists(caminho);
}

QString PastaPorTipo(int tipo)
{
    if (tipo < 0 || tipo > 4)
        throw EKitMDFeException(CreateFmt,
                                QString("Valor inesperado %1. Utilize: %2").arg(QString::number(tipo), "0,1,2,3 ou 4"));
    return PastaEspecial(tipo);
}

bool ValidarMascara(const QString& valor, const QString& mascara)
{
    return SeguePadrao(valor, mascara);
}

// Compares with the ASCII digits, whereas QChar::isDigit would also accept those of other scripts.
bool SomenteDigitos(const QString& texto)
{
    return std::ranges::all_of(texto, [](QChar c) { return c >= '0' && c <= '9'; });
}

// A start below 1 counts as 1. In "1.2,3" with the delimiters ".,", start 1 gives 2 and start 3
// gives 4; a start past the end gives 0.
int PosicaoDelimitador(const QString& delimitadores, const QString& texto, int inicio)
{
    for (qsizetype i = std::max(inicio, 1) - 1; i < texto.size(); ++i)
        if (delimitadores.contains(texto[i]))
            return int(i + 1);
    return 0;
}

QStringList DividirTexto(const QString& texto, const QString& delimitadores)
{
    return SepararTexto(texto, delimitadores);
}

// An empty text fails, and so does a number above 2147483647, because toInt reports both through
// ok.
bool InteiroNaoNegativo(const QString& texto)
{
    bool ok = false;
    const int valor = texto.toInt(&ok);
    return ok && valor >= 0;
}

bool VersaoQuatroPartesValida(const QString& texto)
{
    return VersaoValida(texto);
}

} // namespace mdfe
