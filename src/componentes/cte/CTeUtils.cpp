#include "componentes/cte/CTeUtils.h"

#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>

namespace cte {

namespace {

constexpr const char* ModosOperacao[] = {"NORMAL", "FSDA", "SVCRS", "SVCSP", "EPEC", "NFF"};

struct Evento {
    int tpEvento;
    const char* abreviado;
    const char* nome;
    TEventoKind tipo;
};

constexpr Evento Eventos[] = {
    {110110, "cce", "CCe", ekCCe},
    {110160, "mult", "Multimodal", ekMultiModal},
    {110180, "cent", "ComprovanteEntrega", ekComprovanteEntrega},
    {110181, "cancent", "CancelamentoComprovanteEntrega", ekCancelamentoComprovanteEntrega},
    {110190, "inent", "InsucessoEntrega", ekInsucessoEntrega},
    {110191, "caninent", "CancelamentoInsucessoEntrega", ekCancelamentoInsucessoEntrega},
    {610110, "desa", "Desacordo", ekDesacordo},
    {610111, "candesa", "CancelamentoDesacordo", ekCancelamentoDesacordo},
};

const Evento* EventoDoTipo(int tpEvento)
{
    const auto evento = std::ranges::find(Eventos, tpEvento, &Evento::tpEvento);
    return evento == std::end(Eventos) ? nullptr : evento;
}

/// The separator that the path itself uses.
QChar Separador(const QString& caminho)
{
    return caminho.contains('\\') ? '\\' : '/';
}

bool TerminaComSeparador(const QString& caminho)
{
    return caminho.endsWith('/') || caminho.endsWith('\\');
}

QString ComBarraFinal(QString caminho)
{
    if (!caminho.isEmpty() && !TerminaComSeparador(caminho))
        caminho += Separador(caminho);
    return caminho;
}

QString DigitosDaChave(const TKitDecodeChaveNFeTransportada& partes)
{
    return partes.cUF + partes.AAMM + partes.CNPJ + partes.Modelo + TKitCTEUtils::Czro(partes.Serie, 3) +
           TKitCTEUtils::Czro(partes.nNF, 9) + partes.tpEmis + TKitCTEUtils::Czro(partes.cNF, 8);
}

void ChecarCamposDaChave(const QString& aUF, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                         const QString& aNRCTe, const QString& aCodigo, const QString& aPathLogErro)
{
    if (IsBlank(aUF) || IsBlank(aCNPJ) || IsBlank(aModelo) || IsBlank(aNRCTe) || IsBlank(aCodigo))
        throw EKitCTeCheckParams(CreateFmt,
                                 QString("Os Campos: Código da UF Emitente =  %1\rCNPJ do Emitente = %2 \rCódigo do "
                                         "Modelo do Documento Fiscal = %3 \rNúmero do CTe = %4\rCódigo (controle do "
                                         "sistema) = %5\rsão campos obrigatórios para o cálculo do dígito verificador.")
                                     .arg(aUF, aCNPJ, aModelo, aNRCTe, aCodigo),
                                 aPathLogErro);
    const std::pair<const QString*, const char*> numeros[] = {
        {&aCNPJ, "O campo CNPJ: %1 deve ser um número Inteiro"},
        {&aSerie, "O campo Serie: %1 deve ser um número Inteiro"},
        {&aNRCTe, "O campo NCT: %1 deve ser um número Inteiro"},
    };
    for (const auto& [valor, mensagem] : numeros)
        if (!TKitCTEUtils::PossuiSomenteNros(*valor))
            throw EKitCTeCheckParams(CreateFmt, QString(mensagem).arg(*valor), aPathLogErro);
}

void ChecarData(const QString& aDtEmissao, const QString& aPathLogErro)
{
    if (aDtEmissao.size() != 10)
        throw EKitCTeCheckParams(CreateFmt,
                                 QString("%1 Data de Emissão no Formato inválido. Utilizar YYYY-MM-DD").arg(aDtEmissao),
                                 aPathLogErro);
}

QString Substituir(QString texto, std::initializer_list<std::pair<const char*, const char*>> trocas)
{
    for (const auto& [de, para] : trocas)
        texto.replace(de, para);
    return texto;
}

} // namespace

QString TKitCTEUtils::CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ,
                                   const QString& aModelo, const QString& aSerie, const QString& aNRCTe,
                                   const QString& aCodigo, const QString& aPathLogErro)
{
    ChecarData(aDtEmissao, aPathLogErro);
    ChecarCamposDaChave(aUF, aCNPJ, aModelo, aSerie, aNRCTe, aCodigo, aPathLogErro);
    const QString digitos = Czro(aUF, 2) + aDtEmissao.mid(2, 2) + aDtEmissao.mid(5, 2) + aCNPJ + aModelo +
                            Czro(aSerie, 3) + Czro(aNRCTe, 9) + Czro(aCodigo, 9);
    return digitos + DigVerificador(digitos, 9, false);
}

QString TKitCTEUtils::CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ,
                                   const QString& aModelo, const QString& aSerie, const QString& aNRCTe,
                                   const QString& aTipoEmissao, const QString& aCodigo, const QString& aPathLogErro)
{
    const TDateTime emissao = XsdDateTimeParaDateTime(aDtEmissao, aPathLogErro);
    ChecarData(aDtEmissao, aPathLogErro);
    ChecarCamposDaChave(aUF, aCNPJ, aModelo, aSerie, aNRCTe, aCodigo, aPathLogErro);
    const QString digitos = Czro(aUF, 2) + FormatDateTime("yymm", emissao) + aCNPJ + aModelo + Czro(aSerie, 3) +
                            Czro(aNRCTe, 9) + Czro(aTipoEmissao, 1) + Czro(aCodigo, 8);
    return digitos + DigVerificador(digitos, 9, false);
}

QString TKitCTEUtils::DigVerificador(const QString& aValor, int aBase, bool aResto)
{
    return QString::number(DigitoModulo11(aValor, aBase, aResto));
}

QString TKitCTEUtils::CalcularCodigoBarrasAdic(const QString& aCUF, const QString& aTpEmis, const QString& aCNPJ,
                                               const QString& aVCT, const QString& aICMSp, const QString& aICMSs,
                                               const QString& aDD, const QString& aPathLogErro)
{
    if (aCUF.trimmed().size() != 2)
        throw EKitCTeCheckParams("O parâmetro aCUF deve ter 2 caracteres.", aPathLogErro);
    if (aTpEmis.trimmed().size() != 1)
        throw EKitCTeCheckParams("O parâmetro aTpEmis deve ter 1 caracter.", aPathLogErro);
    if (!PossuiSomenteNros(aCNPJ))
        throw EKitCTeCheckParams(CreateFmt, QString("O parâmetro aCNPJ (%1) deve ser um número Inteiro").arg(aCNPJ),
                                 aPathLogErro);
    if (aICMSp != "1" && aICMSp != "2")
        throw EKitCTeCheckParams("O valor do parâmetro aICMSp deve ser \"1\" ou \"2\".", aPathLogErro);
    if (aICMSs != "1" && aICMSs != "2")
        throw EKitCTeCheckParams("O valor do parâmetro aICMSs deve ser \"1\" ou \"2\".", aPathLogErro);
    if (aDD.trimmed().size() > 2)
        throw EKitCTeCheckParams("O parâmetro aDD não deve ter mais de 2 caracteres.", aPathLogErro);
    const QString codigo = Czro(aCUF, 2) + aTpEmis + Czro(aCNPJ, 14) + Czro(aVCT, 14) + aICMSp + aICMSs + Czro(aDD, 2);
    return codigo + DigVerificador(codigo, 9, false);
}

QString TKitCTEUtils::Czro(const QString& aTexto, int aQtde)
{
    return aTexto.rightJustified(aQtde, '0');
}

bool TKitCTEUtils::PossuiSomenteNros(const QString& aTexto)
{
    return !aTexto.isEmpty() && std::ranges::all_of(aTexto, [](QChar c) { return c.isNumber(); });
}

QString TKitCTEUtils::VersaoManualToStr(TVersaoManualCTe aVersao)
{
    switch (aVersao) {
    case vm300:
        return "3.00";
    case vm300a:
        return "3.00a";
    case vm400:
        return "4.00";
    default:
        return {};
    }
}

QString TKitCTEUtils::GetVersaoManualXML(TVersaoManualCTe aVersao)
{
    return aVersao == vm300a ? "3.00" : VersaoManualToStr(aVersao);
}

TVersaoManualCTe TKitCTEUtils::StrToVersaoManual(const QString& aVersao, const QString& aPathLogErro)
{
    for (const TVersaoManualCTe versao : {vm300, vm300a, vm400})
        if (aVersao == VersaoManualToStr(versao))
            return versao;
    throw EKitCTeVersaoManualException(
        CreateFmt,
        QString("Versão do Manual informada: %1 não é suportada. \rUtilize: 3.00 ou 3.00a ou 4.00").arg(aVersao),
        aPathLogErro);
}

QString TKitCTEUtils::UseTLSToStr(TUseTLS aUseTLS)
{
    return ::UseTLSToStr(aUseTLS);
}

TUseTLS TKitCTEUtils::StrToUseTLS(const QString& aUseTLS, const QString& aPathLog)
{
    for (const TUseTLS modo : {utNoTLSSupport, utUseImplicitTLS, utUseRequireTLS, utUseExplicitTLS})
        if (aUseTLS.toUpper() == ::UseTLSToStr(modo).toUpper())
            return modo;
    throw EKitCTeModoOperacaoException(CreateFmt,
                                       QString("UseTLS informado: %1 não é suportado. \rUtilize: NoTLSSupport, "
                                               "UseImplicitTLS, UseRequireTLS ou UseExplicitTLS")
                                           .arg(aUseTLS),
                                       aPathLog);
}

QString TKitCTEUtils::TipoEventoToStr(TEventoKind aTpEvento)
{
    switch (aTpEvento) {
    case ekEPEC:
        return "epec";
    case ekCCe:
        return "cce";
    case ekMultiModal:
        return "mult";
    case ekDesacordo:
        return "desa";
    case ekComprovanteEntrega:
        return "cent";
    case ekCancelamentoComprovanteEntrega:
        return "canccent";
    case ekCancelamentoDesacordo:
        return "candesa";
    case ekInsucessoEntrega:
    case ekCancelamentoInsucessoEntrega:
        break;
    }
    return {};
}

QString TKitCTEUtils::TpEventoToStr(int aTpEvento, bool aAbreviado)
{
    const Evento* evento = EventoDoTipo(aTpEvento);
    return !evento ? QString() : aAbreviado ? evento->abreviado : evento->nome;
}

TEventoKind TKitCTEUtils::TpEventoToKind(int aTpEvento)
{
    const Evento* evento = EventoDoTipo(aTpEvento);
    return evento ? evento->tipo : ekCCe;
}

bool TKitCTEUtils::isTx2Simplificado(const QString& aTX2)
{
    const QString texto = FileExists(aTX2) ? TKitGovUtils::LoadFromFile(aTX2) : aTX2;
    static const QRegularExpression tipo("(?<=tpCTe_18=)[0-9]{1}", QRegularExpression::CaseInsensitiveOption);
    const QString digito = tipo.match(texto).captured();
    return digito == "5" || digito == "6";
}

bool TKitCTEUtils::isXMlSimplificado(const QString& aXml)
{
    const QString texto = FileExists(aXml) ? TKitGovUtils::LoadFromFile(aXml) : aXml;
    if (GetValueTag("CTeSimp", texto).isEmpty())
        return false;
    const QString tipo = ObterValorTag("tpCTe", ObterValorTagAninhada("infCte", "ide", texto));
    return tipo == "5" || tipo == "6";
}

bool TKitCTEUtils::possuiLogEnvioSimplificado(const QString& aChave, const QString& aDiretorioLog,
                                              const QString& aDiretorioXmlTomadorServico,
                                              TVersaoManualCTe aVersaoManual)
{
    const QString referencia = ComBarraFinal(aDiretorioXmlTomadorServico) + aChave;
    QString envio;
    if (FileExists(referencia))
        for (const QString& linha : TKitGovUtils::LoadFromFile(referencia).split('\n'))
            if (linha.section('=', 0, 0).trimmed() == "env-lot")
                envio = linha.section('=', 1).trimmed();
    const QString log = envio.isEmpty() ? QString() : ComBarraFinal(aDiretorioLog) + envio;
    // A batch before 4.00 may hold several CT-es: only the one of the key decides.
    return isXMlSimplificado(TKitCTeXMLLogs({}).AchaCTeAssinadaLogEnvio(aChave, log, aVersaoManual));
}

QString TKitCTEUtils::GetValueTag(const QString& aTag, const QString& aTxt)
{
    return ObterValorTag(aTag, aTxt);
}

bool TKitCTEUtils::CompareDigValLogsCTe(const QString& aXmlEnvio, const QString& aXmlInfProt)
{
    return GetValueTag("DigestValue", aXmlEnvio) == GetValueTag("digVal", aXmlInfProt);
}

QString TKitCTEUtils::GetDiretoriosEspeciais(int aFolder)
{
    if (aFolder < 0 || aFolder > 4)
        throw EKitCTeException(CreateFmt, QString("Valor inesperado %1. Utilize: %2").arg(aFolder).arg("0,1,2,3 ou 4"),
                               {});
    return PastaEspecial(aFolder);
}

QString TKitCTEUtils::ExpandPath(const QString& aPath)
{
    if (aPath.isEmpty())
        return {};
    return ExpandPathFull(EhCaminhoAbsoluto(aPath) ? aPath : GetActualDir() + aPath);
}

QString TKitCTEUtils::ExpandPathFull(const QString& aPath)
{
    const auto existe = [](const QString& caminho) { return FileExists(caminho) || DirectoryExists(caminho); };
    QString resultado = aPath;
    const QString relativo = aPath.startsWith('\\') || aPath.startsWith('/') ? aPath.mid(1) : aPath;
    if (!EhCaminhoAbsoluto(aPath) && existe(GetActualDir() + relativo))
        resultado = GetActualDir() + relativo;
    else if (!EhCaminhoAbsoluto(aPath) && FileExists(DiretorioAplicacao() + relativo))
        resultado = DiretorioAplicacao() + relativo;
    if (!existe(resultado))
        return resultado;
    resultado = ResolvePath(resultado);
    return DirectoryExists(resultado) ? ComBarraFinal(resultado) : resultado;
}

bool TKitCTEUtils::kitDirectoryExists(const QString& aDirectoryPath)
{
    return DirectoryExists(aDirectoryPath);
}

QString TKitCTEUtils::GetActualDir()
{
    const QString pasta = ProgramFolder();
    if (!kitDirectoryExists(pasta))
        throw EKitCTeDirNotFoundException("Não foi possível encontrar o Diretório Atual: " + pasta, {});
    return pasta;
}

QString TKitCTEUtils::LoadFromFile(const QString& aFileName)
{
    return TKitGovUtils::LoadFromFile(aFileName);
}

void TKitCTEUtils::SaveToFile(const QString& aString, const QString& aFileName)
{
    if (!aFileName.isEmpty())
        TKitGovUtils::SaveToFileUtf8(aString, aFileName);
}

QString ObterValorTag(const QString& tag, const QString& texto)
{
    const qsizetype inicio = texto.indexOf('<' + tag);
    if (inicio < 0)
        return {};
    const qsizetype valor = inicio + tag.size() + 2;
    const qsizetype fim = texto.indexOf("</" + tag + '>', valor);
    return fim < 0 ? QString() : texto.mid(valor, fim - valor);
}

QString ObterValorTagAninhada(const QString& externa, const QString& interna, const QString& texto)
{
    return ObterValorTag(interna, ObterValorTag(externa, texto));
}

QString ObterElemento(const QString& tag, const QString& texto)
{
    return ExtrairElementoComAtributos(tag, texto);
}

QString ObterIdCTe(const QString& texto)
{
    const qsizetype id = texto.indexOf("Id=\"CTe");
    if (id < 0)
        throw EKitCteObterNotaIDException(
            "Não foi possível encontrar o ID da Nota, formato do ID no arquivo não está correto", {});
    return texto.mid(id + 7, 44);
}

QLocale FormatoBrasileiro()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

QString ModoOperacaoToStr(TModoOperacao modo)
{
    return ModosOperacao[modo];
}

TModoOperacao StrToModoOperacao(const QString& texto)
{
    const auto modo = std::ranges::find(ModosOperacao, texto.toUpper());
    if (modo == std::end(ModosOperacao))
        throw EKitCTeModoOperacaoException(
            CreateFmt,
            QString("Modo de Operação informado: %1 não é suportado. \rUtilize: NORMAL, FSDA, SVCRS, SVCSP ou EPEC")
                .arg(texto),
            {});
    return TModoOperacao(modo - std::begin(ModosOperacao));
}

QString RemoverAcentos(const QString& texto)
{
    static const QString acentuadas = "áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇºª";
    static const QString simples = "aeiouaeiouaeiouaeiouaoncAEIOUAEIOUAEIOUAEIOUAONCoa";
    QString resultado = texto;
    for (QChar& letra : resultado)
        if (const qsizetype posicao = acentuadas.indexOf(letra); posicao >= 0)
            letra = simples[posicao];
    return resultado;
}

QString EscaparXml(const QString& texto)
{
    return Substituir(texto, {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}});
}

QString DecodificarEntidades(const QString& texto)
{
    return Substituir(texto, {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}});
}

QString CorrigirEntidadesDuplas(const QString& texto)
{
    return Substituir(texto, {{"&amp;apos;", "&apos;"},
                              {"&amp;quot;", "&quot;"},
                              {"&amp;lt;", "&lt;"},
                              {"&amp;gt;", "&gt;"},
                              {"&amp;amp;", "&amp;"}});
}

void ExtrairXmlEscapado(QString& texto)
{
    const qsizetype inicio = texto.indexOf("&lt;");
    if (inicio < 0) {
        texto.clear();
        return;
    }
    texto.remove(0, inicio);
    if (const qsizetype real = texto.indexOf('<'); real >= 0)
        texto.truncate(real);
    texto = DecodificarEntidades(texto);
}

TDateTime XsdDateTimeParaDateTime(const QString& texto, const QString& pastaLogErro)
{
    if (IsBlank(texto))
        throw EKitCTeCheckParams("Data esta vazia!", pastaLogErro);
    QString resto = texto.startsWith('-') ? texto.mid(1) : texto;
    const auto grupo = [&resto] {
        qsizetype fim = 0;
        while (fim < resto.size() && resto[fim].isDigit())
            ++fim;
        const int valor = fim ? resto.left(fim).toInt() : 0;
        if (fim)
            resto.remove(0, std::min(fim + 1, resto.size()));
        return valor;
    };
    const int ano = grupo(), mes = grupo(), dia = grupo(), hora = grupo(), minuto = grupo();
    int segundo = 0, milissegundo = 0;
    if (resto.contains('.')) {
        segundo = grupo();
        // The fraction's own digits, so that leading zeros keep their place: ".05" is 50 ms, not 500.
        qsizetype digitos = 0;
        while (digitos < resto.size() && resto[digitos].isDigit())
            ++digitos;
        milissegundo = (resto.left(std::min<qsizetype>(digitos, 3)) + "000").left(3).toInt();
    } else
        segundo = grupo();
    try {
        return EncodeDate(ano, mes, dia) + EncodeTime(hora, minuto, segundo, milissegundo);
    } catch (const Exception&) {
        throw EKitCTeException("xsdDateTime não está no formato \"[-]YYYY-MM-DDThh:mm:ss.zzzzzzz[Z|(+|-)hh:mm]\".",
                               pastaLogErro);
    }
}

QStringList DividirTexto(const QString& texto, const QString& delimitadores)
{
    return SepararTexto(texto, delimitadores);
}

void IncluirBarraFinal(QString& caminho)
{
    caminho = ComBarraFinal(caminho);
}

QString DiretorioAplicacao()
{
    const QString pasta = ProgramFolder();
    if (!DirectoryExists(pasta))
        throw EKitCTeDirNotFoundException(CreateFmt,
                                          QString("Não foi possível encontrar o Diretório Atual: %1").arg(pasta), {});
    return pasta;
}

void ListarArquivos(const QString& pasta, const QString& mascara, bool recursivo, const QString& pastaLogErro,
                    QStringList& lista)
{
    const QString base = TKitGovUtils::FixSlash(pasta);
    try {
        for (const QString& nome :
             QDir(ResolvePath(base)).entryList({mascara}, QDir::Files | QDir::Hidden | QDir::System))
            lista << base + nome;
        if (recursivo)
            for (const QString& nome : QDir(ResolvePath(base)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                ListarArquivos(base + nome, mascara, true, pastaLogErro, lista);
    } catch (const EKitCTeException&) {
        throw;
    } catch (const Exception& erro) {
        throw EKitCTeException("Não foi possível percorrer os arquivos das pastas " + erro.Message(), pastaLogErro);
    }
}

TKitDecodeChaveNFeTransportada DecodificarChaveNFe(const QString& chave, const QString& pastaLogErro)
{
    if (chave.size() != 44)
        throw EKitCTeException(CreateFmt,
                               QString("A Chave da NFe Transportada %1 deve possuir exatamente 44 dígitos.").arg(chave),
                               pastaLogErro);
    return {chave.mid(0, 2),  chave.mid(2, 4),  chave.mid(6, 14), chave.mid(20, 2), chave.mid(22, 3),
            chave.mid(25, 9), chave.mid(34, 1), chave.mid(35, 8), chave.mid(43, 1)};
}

bool ChaveNFeTransportadaValida(const QString& chave, const QString& pastaLogErro)
{
    const TKitDecodeChaveNFeTransportada partes = DecodificarChaveNFe(chave, pastaLogErro);
    const std::pair<const QString*, const char*> inteiros[] = {
        {&partes.cUF, "O Código da UF Emitente \"%1\" deve ser um número Inteiro."},
        {&partes.CNPJ, "O CNPJ/CPF do Emitente \"%1\" deve ser um número Inteiro."},
        {&partes.Modelo, "O Código do Modelo do Documento Fiscal \"%1\" deve ser um número Inteiro."},
        {&partes.Serie, "A Série do Documento Fiscal \"%1\" deve ser um número Inteiro."},
        {&partes.nNF, "O Número da Nota Fiscal \"%1\" deve ser um número Inteiro."},
        {&partes.cNF, "O Código (controle do sistema) Nota Fiscal \"%1\" deve ser um número Inteiro."},
        {&partes.tpEmis, "O Tipo de Emissão \"%1\" deve ser um número Inteiro."},
    };
    for (const auto& [parte, motivo] : inteiros) {
        if (parte == &partes.Serie && parte->isEmpty())
            continue;
        if (!TryStrToInt(parte->trimmed()))
            throw EKitCTeException(CreateFmt,
                                   QString("Falha ao montar chave da NFe Transportada para validação - Motivo: %1")
                                       .arg(QString(motivo).arg(*parte)),
                                   pastaLogErro);
    }
    return partes.cDV == TKitCTEUtils::DigVerificador(DigitosDaChave(partes), 9, false);
}

void TKitStringParse::SetText(const QString& text)
{
    fText = text;
    if (!fDelimiter.isEmpty() && !fText.endsWith(fDelimiter))
        fText += fDelimiter;
}

int TKitStringParse::Count() const
{
    return fDelimiter.isEmpty() ? 0 : static_cast<int>(fText.count(fDelimiter));
}

QString TKitStringParse::GetItem(int aPosicao) const
{
    if (aPosicao < 1 || fDelimiter.isEmpty())
        return {};
    QString resto = fText.endsWith(fDelimiter) ? fText : fText + fDelimiter;
    QString item;
    for (int i = 0; i < aPosicao; ++i) {
        const qsizetype fim = resto.indexOf(fDelimiter);
        if (fim < 0)
            return {};
        item = resto.left(fim);
        resto.remove(0, fim + 1);
    }
    return item;
}

} // namespace cte
