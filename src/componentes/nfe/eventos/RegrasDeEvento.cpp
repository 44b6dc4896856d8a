/*
 * Checks the fields of an NF-e event request and puts its date into XML form. Each check goes
 * through Exigir, which throws at the first broken rule, so the order of the calls decides which
 * message the user sees. Conferir runs the sequence for a whole Cabecalho, while Comum runs a
 * shorter one whose failures have exception types of their own. A date that passed DataHora can
 * then go to DataHoraXml. Regras holds logErro by reference, so that string must outlive it.
 */
#include "componentes/nfe/eventos/RegrasDeEvento.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QRegularExpression>

namespace eventos {

namespace {

// Shared by the check and by DataHoraXml, so a text accepted for its shape is also written without
// being parsed.
constexpr char MascaraDataHora[] = "####-##-##T##:##:##";

bool SoDigitos(const QString& texto)
{
    // An empty text equals its own digits and passes, which is why the callers refuse blanks
    // separately.
    return OnlyDigits(texto) == texto;
}

bool EstadoOuNacional(int codigo)
{
    // Both ends of a range count: 35 stands alone, 34 falls in a gap, and 92 lies outside, so it
    // needs Orgaos::SoNacional92.
    const std::pair<int, int> faixas[] = {{11, 17}, {21, 29}, {31, 33}, {35, 35}, {41, 43}, {50, 53}, {90, 91}};
    return std::ranges::any_of(faixas, [&](auto faixa) { return codigo >= faixa.first && codigo <= faixa.second; });
}

} // namespace

void Regras::Chave(const QString& chave) const
{
    Exigir(!Trim(chave).isEmpty(), "Chave da NF-e está vazia.");
    Exigir(SoDigitos(chave), "Chave da NF-e deve conter apenas números.");
    Exigir(chave.size() == 44, "Chave da NF-e deve conter exatamente 44 dígitos.");
}

void Regras::ChaveSemPonto(const QString& chave) const
{
    using Erro = EKitNFeEventosChaveInvalidException;
    Exigir<Erro>(!Trim(chave).isEmpty(), "Chave da NF-e está vazia");
    Exigir<Erro>(chave.size() == 44, "Chave da NF-e deve conter exatamente 44 dígitos");
    Exigir<Erro>(SoDigitos(chave), "Chave da NF-e deve conter apenas números");
}

void Regras::Orgao(const QString& codigo, Orgaos aceitos, bool autor) const
{
    Exigir(!Trim(codigo).isEmpty(), autor ? "Favor Preencher Órgão Autor." : "Favor Preencher Órgão.");
    Exigir(codigo.size() == 2, autor ? "Código do Órgão Autor deve conter exatamente 2 dígitos"
                                     : "Código do Órgão deve conter exatamente 2 dígitos");
    // Two characters that are no number, such as "AB", become 0, which neither branch below
    // accepts.
    const int valor = StrToIntDef(codigo, 0);
    Exigir(aceitos == Orgaos::SoNacional92 ? valor == 92 : EstadoOuNacional(valor),
           autor ? "Código do Órgão Autor incorreto." : "Código do Órgão incorreto.");
}

void Regras::Sequencia(int sequencia, int maxima) const
{
    // The message knows just the limits 20 and 99; another value of maxima would be reported as
    // 99.
    Exigir(sequencia >= 1 && sequencia <= maxima,
           maxima == 20 ? "Sequência mínima de 1 e máxima de 20." : "Sequência mínima de 1 e máxima de 99.");
}

bool Regras::DataHoraValida(const QString& dataHora)
{
    // Blank passes because DataHoraXml writes the present moment for it.
    return Trim(dataHora).isEmpty() || SeguePadrao(dataHora, MascaraDataHora) || TryStrToDateTime(dataHora);
}

bool Regras::FusoValido(const QString& fuso)
{
    // "-03:00" matches; "-3:00" and an empty text do not, so FusoOuPadrao has to be applied before
    // this check.
    static const QRegularExpression formato(R"(^[+-]\d\d:\d\d$)");
    return formato.match(fuso).hasMatch();
}

void Regras::Emissor(const QString& cnpj) const
{
    Exigir(!Trim(cnpj).isEmpty(), "Favor preencher CNPJ.");
    Exigir(SoDigitos(cnpj), "CNPJ deve conter apenas números.");
    Exigir(cnpj.size() == 11 || cnpj.size() == 14, "CNPJ deve conter 14 dígitos ou 11 dígitos quando for CPF.");
}

void Regras::VersaoAplicativo(const QString& versao) const
{
    Exigir(!versao.isEmpty() && versao.size() <= 20, "O Tamanho do campo Versão Aplicativo deve ser de 1 a 20.");
}

void Regras::Conferir(const Cabecalho& cabecalho, const QString& cnpj) const
{
    Chave(cabecalho.chave);
    Orgao(cabecalho.orgao, cabecalho.orgaos);
    // The author is held to the state ranges even when the event's own Órgão must be 92.
    if (cabecalho.orgaoAutor)
        Orgao(*cabecalho.orgaoAutor, Orgaos::Estados, true);
    Sequencia(cabecalho.sequencia, cabecalho.maxima);
    DataHora(cabecalho.dataHora);
    // Set outraDataInvalida together with outraData, or a failure carries an empty message.
    if (cabecalho.outraData)
        DataHora(*cabecalho.outraData, cabecalho.outraDataInvalida);
    Fuso(cabecalho.fuso);
    Emissor(cnpj);
}

void Regras::Comum(const QString& fuso, const QString& dataHora, const QString& chave) const
{
    Fuso<EKitNFeEventosFusoHorarioInvalidException>(fuso);
    DataHora<EKitNFeEventosDataHoraInvalidException>(dataHora);
    ChaveSemPonto(chave);
    if (Trim(dataHora).isEmpty())
        return;
    // From this day on the authority refuses events of notes whose key names an unknown emission type.
    const TDateTime dia = StrToDate(FormatarDataXml(dataHora.left(10), logErro));
    // Index 34 is the 35th digit, which exists because ChaveSemPonto has already required 44. A 3
    // there passes for an event of 1 May 2022 and is refused from 2 May on; a 1 passes on either
    // day.
    Exigir<EKitNFeEventosTpEmisInvalidException>(
        dia < EncodeDate(2022, 5, 2) || QString("124567").contains(chave[34]),
        "A chave de acesso da NF-e informada no evento está com código de tpEmis inválido");
}

QString FusoOuPadrao(const QString& fuso)
{
    return fuso.isEmpty() ? "-03:00" : fuso;
}

QString DataHoraXml(const QString& dataHora, const QString& fuso)
{
    // The quotes keep the T literal, and minutes are "nn" because "mm" is the month.
    constexpr char Formato[] = "yyyy-mm-dd\"T\"hh:nn:ss";
    // The present moment is written as the clock of the event's zone reads it: this machine's own clock under
    // another zone's offset would name another instant.
    if (Trim(dataHora).isEmpty())
        return TKitGovUtils::DataHoraNoFuso(Now(), fuso);
    // "2024-11-05T10:00:00" with "-03:00" becomes "2024-11-05T10:00:00-03:00": the zone is
    // appended and the clock is not shifted.
    if (SeguePadrao(dataHora, MascaraDataHora))
        return dataHora + fuso;
    return FormatDateTime(Formato, StrToDateTime(dataHora)) + fuso;
}

bool ServeDeNome(const QString& valor)
{
    // Digits cannot hold a path separator or a dot, so the value cannot change the folder or the
    // extension.
    return IsDigits(valor);
}

} // namespace eventos
